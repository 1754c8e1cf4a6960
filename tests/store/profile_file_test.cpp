// The profile file's bytes and fields, against layouts that are spelt out here.
#include "store/profile_file.h"

#include "devmode/rebuild.h"
#include "harness/handmade_file.h"

#include <gtest/gtest.h>

namespace qv
{
namespace
{

using namespace test::handmade;
using Scalars = std::vector<ProfileDwordEntry>;
using Buffers = std::vector<ProfileBufferEntry>;

constexpr std::size_t kMain = 220;

struct Kind
{
    Bytes allOnes; // the field's bytes with every bit of it set
    u32 taken;     // the entry's value for those
    Bytes fromTwo; // the field's bytes after the import of the value 2
};
const Kind kU8{{0xFF}, 0xFF, {2}};
const Kind kBoolean{{0xFF}, 0xFF, {1}};
const Kind kU16{{0xFF, 0xFF}, 0xFFFF, {2}};
const Kind kI16{{0xFF, 0xFF}, 0xFFFFFFFF, {2}};
const Kind kU32{{0xFF, 0xFF, 0xFF, 0xFF}, 0xFFFFFFFF, {2}};
const Kind kNibble{{0x0F}, 15, {2}};
const Kind kBit0{{0x01}, 1, {0}};
const Kind kBit2{{0x04}, 1, {0}};
const Kind kBit27{{0, 0, 0, 0x08}, 1, {0, 0, 0, 0x08}};

const struct
{
    u32 id;
    std::size_t offset;
    const Kind& kind;
} kScalarFields[] = {
    {6, 76, kI16},
    {7, 78, kI16},
    {8, 80, kI16},
    {9, 82, kI16},
    {10, 84, kI16},
    {11, 86, kI16},
    {12, 88, kI16},
    {13, 90, kI16},
    {14, 92, kI16},
    {15, 94, kI16},
    {16, 96, kI16},
    {17, 98, kI16},
    {18, 100, kI16},
    {20, 188, kU32},
    {21, 192, kU32},
    {22, 196, kU32},
    {23, 200, kU32},
    {32, kMain + 20, kBoolean},
    {35, kMain + 62, kU16},
    {63, kMain + 368, kU16},
    {64, kMain + 370, kU16},
    {65, kMain + 372, kU16},
    {68, kMain + 400, kU16},
    {70, kMain + 404, kU16},
    {71, kMain + 406, kU16},
    {85, kMain + 476, kBoolean},
    {86, kMain + 477, kBoolean},
    {88, kMain + 484, kU16},
    {89, kMain + 486, kI16},
    {90, kMain + 488, kI16},
    {92, kMain + 496, kU16},
    {96, kMain + 532, kU32},
    {97, kMain + 536, kU32},
    {98, kMain + 540, kU32},
    {99, kMain + 544, kU32},
    {100, kMain + 548, kBoolean},
    {101, kMain + 549, kBoolean},
    {102, kMain + 550, kU8},
    {104, kMain + 612, kU32},
    {106, kMain + 672, kNibble},
    {110, kMain + 676, kU16},
    {111, kMain + 678, kU16},
    {126, kMain + 848, kBit0},
    {127, kMain + 898, kBit0},
    {128, kMain + 2012, kBit0},
    {206, kMain + 2020, kBit2},
    {115, kMain + 16, kBit27},
};

const struct
{
    u32 id;
    std::size_t offset; // in the main block
    std::size_t size;
} kRangeFields[] = {
    {31, 16, 4},      {33, 22, 20},     {34, 42, 20},   {36, 64, 4},    {37, 68, 8},      {38, 76, 12},
    {39, 88, 20},     {40, 108, 8},     {41, 116, 12},  {42, 128, 20},  {43, 148, 8},     {51, 156, 84},
    {52, 240, 12},    {53, 252, 4},     {54, 256, 16},  {61, 272, 48},  {62, 320, 48},    {66, 376, 12},
    {67, 392, 8},     {69, 402, 2},     {72, 408, 2},   {73, 412, 16},  {74, 428, 2},     {81, 430, 2},
    {82, 432, 2},     {83, 436, 8},     {84, 444, 32},  {87, 480, 4},   {91, 492, 4},     {93, 500, 12},
    {94, 512, 12},    {95, 524, 8},     {103, 552, 60}, {105, 616, 32}, {107, 648, 2},    {108, 652, 20},
    {109, 672, 4},    {112, 680, 144},  {113, 824, 8},  {114, 832, 8},  {116, 902, 4},    {117, 940, 2},
    {119, 952, 1},    {118, 938, 1},    {120, 997, 1},  {121, 996, 1},  {122, 1030, 2},   {123, 1032, 4},
    {202, 2662, 2},   {203, 2296, 164}, {124, 1038, 2}, {125, 2022, 1}, {129, 2460, 200}, {204, 2096, 100},
    {205, 2196, 100},
};

Bytes Blank()
{
    return DevMode({Block(1, 2700)});
}

Bytes BlankWith(std::size_t offset, const Bytes& bytes)
{
    Bytes devMode = Blank();
    Poke(devMode, offset, bytes);
    return devMode;
}

Bytes ImportedOnBlank(const FileProfile& profile)
{
    return RebuildProfile({.factoryDefault = Blank(), .devModeSize = 2920, .paperIds = {2}}, profile)
        .back()
        .data;
}

template <class Entries>
std::vector<u32> IdsOf(const Entries& entries)
{
    std::vector<u32> ids;
    for (const auto& entry : entries)
        ids.push_back(entry.id);
    return ids;
}

// Two profiles: one with something in every section, and one with nothing.
Bytes SampleFile()
{
    return Join({Header(2, "Model 7", 0x0605, 17),
                 FileRecord({.name = "Draft",
                             .numbers = Join({Number(6, 2), Number(13, 0xFFFFFFFD)}),
                             .buffers = Join({Buffer(69, {7, 8}), Buffer(201, Block(20000, 20, 9))}),
                             .values = Join({Value("HvA", {1, 2, 3}, 0), Value("HvB", Dword(5), 4)}),
                             .setup = Value("_Setup", {4, 5}),
                             .comment = "Saves toner",
                             .icon = 44,
                             .color = 0x00FF8000,
                             .model = "Model 7a"}),
                 FileRecord({.name = "Plain"})});
}

TEST(ProfileFileFields, EachNumberTravelsUnderItsId)
{
    for (const auto& [id, offset, kind] : kScalarFields)
    {
        SCOPED_TRACE(id);
        EXPECT_EQ(BuildScalarSection(BlankWith(offset, kind.allOnes), Blank()), (Scalars{{id, kind.taken}}));
        EXPECT_EQ(ImportedOnBlank({.scalars = {{id, 2}}}), BlankWith(offset, kind.fromTwo));
        EXPECT_EQ(ImportedOnBlank({.scalars = {{id, 0xFFFFFFFF}}}),
                  BlankWith(offset, &kind == &kBoolean ? Bytes{1} : kind.allOnes));
    }
}

TEST(ProfileFileFields, EachRangeTravelsUnderItsIdAndNoFurtherThanItReaches)
{
    for (const auto& [id, offset, size] : kRangeFields)
    {
        SCOPED_TRACE(id);
        const Bytes bytes(size, 0xAB);
        EXPECT_EQ(BuildBlockSection(BlankWith(kMain + offset, bytes), Blank()), (Buffers{{id, bytes}}));
        EXPECT_EQ(ImportedOnBlank({.buffers = {{id, Bytes(size + 1, 0xAB)}}}),
                  BlankWith(kMain + offset, bytes));
    }
}

TEST(ProfileFileFields, StandInTheirFixedOrder)
{
    Bytes devMode = Join({Bytes(222, 0xFF), Block(1, 2700, 0xFF), Block(20000, 16)});
    Poke(devMode, 68, Join({Word(222), Word(2716)}));

    std::vector<u32> scalarIds{1, 2, 3, 4, 5};
    std::ranges::copy(IdsOf(kScalarFields), std::back_inserter(scalarIds));
    EXPECT_EQ(IdsOf(BuildScalarSection(devMode, Blank())), scalarIds);

    std::vector<u32> bufferIds{19};
    std::ranges::copy(IdsOf(kRangeFields), std::back_inserter(bufferIds));
    bufferIds.push_back(201);
    EXPECT_EQ(IdsOf(BuildBlockSection(devMode, Blank())), bufferIds);
}

TEST(ProfileFileFields, TheFormNameGoesAsATextAndTheOtherBlocksGoAlways)
{
    const Bytes reference =
        DevMode({Block(30000, 20), Block(1, 2700), Block(20000, 24, 1), Block(10000, 20, 2)});
    const Buffers blocks{{201, Block(20000, 24, 1)}, {201, Block(10000, 20, 2)}};

    Bytes devMode = reference;
    Poke(devMode, 110, {'x', 0}); // behind the terminator
    EXPECT_EQ(BuildScalarSection(devMode, reference), Scalars{});
    EXPECT_EQ(BuildBlockSection(devMode, reference), blocks);

    Poke(devMode, 102, {'A', 0, '5', 0});
    EXPECT_EQ(BuildBlockSection(devMode, reference).front(),
              (ProfileBufferEntry{19, {'A', 0, '5', 0, 0, 0}}));
}

TEST(ProfileFileFields, WhatAMainBlockLacksIsNoDifference)
{
    const Bytes full = DevMode({Block(1, 2700, 7)});
    const Bytes shorter = DevMode({Block(1, 2000, 7)});
    const Bytes without = DevMode({Block(2, 2700)});

    EXPECT_EQ(BuildScalarSection(shorter, full), (Scalars{{4, 2000}}));
    EXPECT_EQ(BuildBlockSection(shorter, full), Buffers{});
    EXPECT_EQ(BuildScalarSection(full, without), Scalars{});
    EXPECT_EQ(BuildBlockSection(full, without), Buffers{});
}

TEST(ProfileFile, IsWrittenToTheByte)
{
    const ProfileFile file{
        .header = {.wDriverVersion = 0x0605, .wLanguage = 17, .strModelName = "Model 7"},
        .profiles = {{.record = {"Draft", 44, 0x00FF8000, "Saves toner", 0, {}, "Model 7a"},
                      .scalars = {{6, 2}, {13, 0xFFFFFFFD}},
                      .buffers = {{69, {7, 8}}, {201, Block(20000, 20, 9)}},
                      .values = {{"HvA", {1, 2, 3}, 0}, {"HvB", {5, 0, 0, 0}, 4}},
                      .setup = {4, 5}},
                     {.record = {"Plain"}}}};
    EXPECT_EQ(WriteProfileFile(file), SampleFile());
}

TEST(ProfileFile, IsReadFromHandmadeBytes)
{
    const ProfileFile file = ReadProfileFile(SampleFile()).value();
    EXPECT_EQ(file.header.wDriverVersion, 0x0605);
    EXPECT_EQ(TextOf(file.header.strModelName), "Model 7");
    ASSERT_EQ(file.profiles.size(), 2u);
    EXPECT_EQ(TextOf(file.profiles[1].record.strProfileName), "Plain");

    const FileProfile& draft = file.profiles[0];
    EXPECT_EQ(TextOf(draft.record.strProfileInfo), "Saves toner");
    EXPECT_EQ(draft.record.nProfileIcon, 44u);
    EXPECT_EQ(draft.record.rgbIconColor, 0x00FF8000u);
    EXPECT_EQ(draft.scalars, (Scalars{{6, 2}, {13, 0xFFFFFFFD}}));
    EXPECT_EQ(draft.buffers, (Buffers{{69, {7, 8}}, {201, Block(20000, 20, 9)}}));
    ASSERT_EQ(draft.values.size(), 2u);
    EXPECT_EQ(draft.values[1].name, "HvB");
    EXPECT_EQ(draft.values[1].data, Dword(5));
}

TEST(ProfileFile, ANegativeCountMeansNoProfiles)
{
    EXPECT_TRUE(ReadProfileFile(Join({Header(0xFFFF), FileRecord({"Unlisted"})})).value().profiles.empty());
}

TEST(ProfileFile, CutShortAtAnyByteIsRefused)
{
    const Bytes whole = SampleFile();
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(ReadProfileFile(Peek(whole, 0, size))) << size;
}

TEST(ProfileFile, WithAnythingThatDoesNotFitIsRefused)
{
    const auto withRecord = [](const Profile& profile) {
        // Enough follows for a reader that minds only the file's end.
        return Join({Header(2), FileRecord(profile), FileRecord({"Next"})});
    };
    const auto patched = [](std::size_t offset, const Bytes& bytes) {
        Bytes file = SampleFile();
        Poke(file, offset, bytes);
        return file;
    };
    const Bytes longValue = Join({Padded("HvA", 260), Dword(3), Dword(3), {1, 2}});

    const std::pair<const char*, Bytes> cases[] = {
        {"another signature", patched(0, {'q'})},
        {"a signature that does not end", patched(3, {'X'})},
        {"more records than there are", patched(12, Word(0x7FFF))},
        {"sizes whose sum wraps round", patched(144 + 556, Join({Dword(0xFFFFFFF8), Dword(62)}))},
        {"half a number", withRecord({.numbers = Dword(6)})},
        {"half a buffer's header", withRecord({.buffers = Dword(69)})},
        {"a buffer too long", withRecord({.buffers = Join({Dword(69), Dword(3), {1, 2}})})},
        {"a buffer of 4 GB", withRecord({.buffers = Join({Dword(69), Dword(0xFFFFFFFF)})})},
        {"half a value's header", withRecord({.values = Padded("HvA", 267)})},
        {"a value too long", withRecord({.values = longValue})},
        {"a setup too long", withRecord({.setup = longValue})},
    };
    ASSERT_TRUE(ReadProfileFile(withRecord({})));
    for (const auto& [fault, bytes] : cases)
        EXPECT_FALSE(ReadProfileFile(bytes)) << fault;
}

} // namespace
} // namespace qv
