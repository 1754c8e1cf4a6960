// What the import makes of a profile from a file. The single fields are in store/profile_file_test.cpp.
#include "devmode/rebuild.h"

#include "harness/handmade_file.h"
#include "support/text.h"

#include <gtest/gtest.h>

namespace qv
{
namespace
{

using namespace test::handmade;
using NamedBytes = std::vector<std::pair<std::string, Bytes>>;

class Rebuild : public testing::Test
{
protected:
    Bytes DevModeOf(const FileProfile& profile) const { return RebuildProfile(target, profile).back().data; }

    // All but the device mode.
    NamedBytes ValuesOf(const FileProfile& profile) const
    {
        NamedBytes values;
        for (const ProfileValue& value : RebuildProfile(target, profile))
            values.emplace_back(value.name, value.data);
        EXPECT_EQ(values.back().first, "Default DevMode");
        values.pop_back();
        return values;
    }

    void SetPrinterPapers(const Bytes& papers)
    {
        target.customPapers = RecordsOf<CustomPaperRecord>(papers);
        target.customPaperCount = target.customPapers.size();
    }

    const Bytes main = Block(1, 2700);
    ImportTarget target{
        .factoryDefault = DevMode({main, Block(20000, 40), Block(60004, 40)}),
        .devModeSize = 3000,
        .paperIds = {1, 9, 11},
        .cutText = [](std::string_view text, std::size_t maxBytes) { return CutText(text, maxBytes, 932); },
    };
};

TEST_F(Rebuild, APaperThatThePrinterLacksBecomesTheLanguagesUsualOne)
{
    const struct
    {
        u16 langId;
        u32 paper, expected;
    } cases[] = {{1033, 11, 11}, {1033, 8, 1}, {2057, 8, 9}, {1031, 305, 9}, {1031, 306, 306}, {1031, 0, 0}};
    for (const auto& [langId, paper, expected] : cases)
    {
        target.langId = langId;
        EXPECT_EQ(Peek(DevModeOf({.scalars = {{7, paper}}}), 78, 2), Word(expected)) << paper;
    }
}

TEST_F(Rebuild, TheResolutionIsLimitedToThePrinters)
{
    const struct
    {
        u8 modelType;
        std::vector<u16> offered;
        u32 asked, expected;
    } cases[] = {
        {1, {300, 600, 1200}, 1200, 600}, {2, {1200, 600}, 1200, 600}, {7, {1199, 1200}, 1200, 1199},
        {3, {1200, 600}, 2400, 1200},     {3, {600}, 400, 400},        {3, {200}, 600, 300},
        {3, {600}, 0xFFFFFFFC, 0xFFFC},
    };
    for (const auto& [modelType, offered, asked, expected] : cases)
    {
        target.modelType = model::Type{modelType};
        target.resolutions = offered;
        const Bytes devMode = DevModeOf({.scalars = {{13, asked}, {16, asked}}});
        EXPECT_EQ(Peek(devMode, 90, 2), Word(expected)) << asked;
        EXPECT_EQ(Peek(devMode, 96, 2), Word(expected)) << asked;
    }
}

TEST_F(Rebuild, WhatDoesNotSuitIsSkipped)
{
    Bytes untagged = Block(20000, 40, 1);
    untagged[0] = 'x';
    Bytes tiny = Block(60004, 16);
    Poke(tiny, 12, Dword(8));

    EXPECT_EQ(DevModeOf({.scalars = {{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {19, 7}, {31, 7}, {999, 7}},
                         .buffers = {{6, {7, 7}},
                                     {999, {7}},
                                     {201, {}},
                                     {201, untagged},
                                     {201, tiny},
                                     {201, Peek(Block(20000, 44, 1), 0, 40)},
                                     {201, Peek(Block(60004, 400, 1), 0, 40)},
                                     {201, Block(20000, 44, 1)},
                                     {201, Block(30000, 40, 1)},
                                     {201, Block(1, 2700, 1)}}}),
              target.factoryDefault);
}

TEST_F(Rebuild, ABlockOfTheSameSizeReplacesThePrinters)
{
    EXPECT_EQ(DevModeOf({.buffers = {{201, Join({Block(20000, 40, 1), Bytes(8, 9)})}}}),
              DevMode({main, Block(20000, 40, 1), Block(60004, 40)}));
}

TEST_F(Rebuild, TheHostPlacesTheResizableBlockUnlessItSpoilsTheDeviceMode)
{
    const FileProfile profile{.buffers = {{201, Block(60004, 20, 1)}}};
    Bytes answer = DevMode({main, Block(20000, 40), Block(60004, 40, 2)});
    target.setPlugInData = [&](ConstView block, View devMode) {
        EXPECT_EQ(block.ToBytes(), Block(60004, 20, 1));
        devMode.Fill(answer);
    };
    EXPECT_EQ(DevModeOf(profile), answer);

    Poke(answer, 70, Word(60000));
    EXPECT_EQ(DevModeOf(profile), target.factoryDefault);
}

TEST_F(Rebuild, AFormNameAlwaysEnds)
{
    EXPECT_EQ(Peek(DevModeOf({.buffers = {{19, Bytes(80, 'x')}}}), 102, 66),
              Join({Bytes(62, 'x'), Bytes(4)}));
}

TEST_F(Rebuild, AFactoryDefaultOfAnotherSizeStillGivesASoundDeviceMode)
{
    target.devModeSize = 3100;
    EXPECT_EQ(DevModeOf({}), Join({target.factoryDefault, Bytes(100)}));
    target.devModeSize = 2960;
    EXPECT_EQ(DevModeOf({}), DevMode({main, Block(20000, 40)}));
    target.devModeSize = 2268;
    EXPECT_EQ(DevModeOf({}), target.factoryDefault);
}

TEST_F(Rebuild, OnlyAProfilesOwnValuesAreTaken)
{
    FileProfile profile{.values = {{"HvA", {1}}, {"QVColorData2", {2}}, {"HvA", {3}}}};
    for (const char* name : {"IDTPassword", "QvProfileData", "Default DevMode", "_Setup", "Setup", "hvA", "",
                             "QVColorData22", "xHvCPSData", "HvQVP_0001"})
        profile.values.push_back({name, {9}});
    profile.values.push_back({"Hv" + std::string(258, 'x'), {9}});

    EXPECT_EQ(ValuesOf(profile), (NamedBytes{{"HvA", {3}}, {"QVColorData2", {2}}}));
}

TEST_F(Rebuild, AWatermarkThatWaitsForItsDiagonalGetsAnAngle)
{
    const auto mark = [](u8 wantsDiagonal, u32 angle, std::size_t size) {
        Bytes record = Join({Bytes(312, 7), {wantsDiagonal, 7, 7, 7}, Dword(angle)});
        record.resize(size, 7);
        return record;
    };
    const auto imported = [&](u32 count, const Bytes& data) {
        return ValuesOf({.values = {{"HvWMarkCount", Dword(count)}, {"HvWMarkData", data}}}).back().second;
    };
    const Bytes marks = Join({mark(2, 10, 948), mark(1, 10, 948)});

    EXPECT_EQ(imported(2, marks), Join({mark(2, 10, 948), mark(0, 52, 948)}));
    EXPECT_EQ(imported(0, marks), marks);
    EXPECT_EQ(imported(1, mark(1, 10, 320)), mark(0, 52, 320));
    EXPECT_EQ(imported(1, mark(1, 10, 319)), mark(1, 10, 319));
    EXPECT_EQ(ValuesOf({.values = {{"HvWMarkData", marks}, {"HvWMarkCount", Dword(2)}}}).front().second,
              marks);
}

TEST_F(Rebuild, ACustomPaperIsMergedIntoThePrintersList)
{
    const Bytes card = Paper("Card", 10, 20);
    const Bytes tag = Paper("Tag", 30, 40);
    const std::string full = std::string(29, 'x') + "_0";
    const std::string doubleByte = std::string(28, 'x') + "\x82\xA0";
    const struct
    {
        const char* name;
        Bytes printer, paper, expected;
        u32 expectedId;
    } cases[] = {
        {"known", Join({tag, card}), card, Join({tag, card}), 307},
        {"new", Join({Paper("\xC4", 1, 1), tag}), card, Join({card, tag, Paper("\xC4", 1, 1)}), 306},
        {"name taken", Join({card, tag}), Paper("Card", 10, 21), Join({card, Paper("Card_0", 10, 21), tag}),
         307},
        {"imported before", Join({card, Paper("Card_0", 11, 20)}), Paper("Card", 11, 20),
         Join({card, Paper("Card_0", 11, 20)}), 307},
        {"name cut between characters", Paper(doubleByte, 1, 1), Paper(doubleByte, 2, 2),
         Join({Paper(std::string(28, 'x') + "_0", 2, 2), Paper(doubleByte, 1, 1)}), 306},
        {"name the same after the cut", Paper(full, 1, 1), Paper(full, 2, 2),
         Join({Paper(full, 1, 1), Paper(full, 2, 2)}), 307},
        {"one name twice in the printer's list", Join({Paper("D", 1, 1), Paper("D", 2, 2)}), card,
         Join({card, Paper("D", 2, 2), Paper("D", 1, 1)}), 306},
        {"met after the renaming", Join({Paper("Card_0", 10, 21), card, Paper("Card_0", 10, 21)}),
         Paper("Card", 10, 21), Join({Paper("Card_0", 10, 21), card, Paper("Card_0", 10, 21)}), 308},
    };
    for (const auto& [name, printer, paper, expected, expectedId] : cases)
    {
        SCOPED_TRACE(name);
        SetPrinterPapers(printer);
        const Bytes filler = Paper("Other", 5, 5);
        FileProfile profile{
            .scalars = {{7, 309}},
            .values = {{"HvCPSCount", Dword(4)}, {"HvCPSData", Join({filler, filler, filler, paper})}}};
        const Bytes count = Dword(expected.size() / 48);

        EXPECT_EQ(Peek(DevModeOf(profile), 78, 2), Word(expectedId));
        EXPECT_EQ(ValuesOf(profile), (NamedBytes{{"HvCPSCount", count}, {"HvCPSData", expected}}));
        std::ranges::reverse(profile.values);
        EXPECT_EQ(ValuesOf(profile), (NamedBytes{{"HvCPSData", expected}, {"HvCPSCount", count}}));
    }
}

TEST_F(Rebuild, WithNothingToMergeTheCustomPapersStayAsTheyCame)
{
    const Bytes card = Paper("Card", 10, 20);
    const auto expectUnchanged = [&](u32 paperId) {
        const FileProfile profile{.scalars = {{7, paperId}}, .values = {{"HvCPSData", card}}};
        EXPECT_EQ(ValuesOf(profile), (NamedBytes{{"HvCPSData", card}})) << paperId;
        EXPECT_EQ(Peek(DevModeOf(profile), 78, 2), Word(paperId));
    };

    expectUnchanged(306);
    target.customPaperCount = 2; // with no data behind it
    expectUnchanged(306);
    SetPrinterPapers(Paper("A", 1, 1));
    expectUnchanged(9);
    expectUnchanged(307);
}

} // namespace
} // namespace qv
