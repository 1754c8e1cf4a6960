// The fixed settings of a restricted model.
#include "devmode/restricted.h"

#include "harness/host_test.h"
#include "harness/raw_fields.h"

namespace qv::test
{
namespace
{

using namespace raw;

class RestrictedTest : public HostTest
{
protected:
    void Force(const Values& capabilities, const Values& main = {}, const Values& modelInfo = {})
    {
        host.Capabilities().Fill(With(Bytes(310), capabilities));
        host.ModelInfo().Fill(With(standin::MakeModelInfo(), modelInfo));
        host.ReplaceDevMode(host.DefaultDevMode());
        Put(host.Settings(), main);
        ForceRestrictedSettings(host.Bridge());
    }
};

TEST_F(RestrictedTest, SetsTheFixedValuesAndNothingElse)
{
    const Values fixed = {BitAt(16, 4, 0),      BitsAt(16, 20, 23, 0),
                          U32(532, 600),        BitAt(528, 0, 0),
                          U16(406, 0x1234),     U16(524, 2),
                          U32(540, 3),          U32(536, 600),
                          U8(548, 0),           U8(549, 0),
                          U8(550, 0),           U16(486, 0),
                          U16(488, 0),          U32(560, 0),
                          BytesAt(564, 48, 0),  BitsAt(552, 0, 4, 3),
                          U32(556, 2),          U32(612, 0),
                          BitsAt(616, 4, 7, 3), U32(620, 640),
                          U32(624, 330),        U32(628, 300),
                          U32(632, 600),        U32(636, 150),
                          U32(640, 60),         U32(644, 22),
                          BitsAt(412, 0, 3, 1), BitAt(420, 0, 0),
                          BitsAt(416, 0, 2, 1), BitsAt(424, 0, 3, 1)};
    Put(host.Capabilities(), {U16(44, 0x1234)});

    for (const u8 pattern : {0x00, 0xFF})
    {
        Paint(host.Settings(), pattern);
        Put(host.DevMode(), {U16(90, 300), U16(96, 300), U32(188, 3)});
        Bytes expected = With(host.DevMode(), {U16(90, 600), U16(96, 600), U32(188, 1)});
        Put(FindPrivateBlock(View(expected), 1), fixed);

        ForceRestrictedSettings(host.Bridge());

        EXPECT_EQ(Differences(host.DevMode(), expected), "");
    }
}

TEST_F(RestrictedTest, NamesThePublicQualityWhereTheModelDoes)
{
    const struct
    {
        u32 high, medium, low, draft;
        i16 expected;
    } cases[] = {{7, 7, 7, 0, -4}, {0, 7, 7, 0, -3}, {0, 0, 7, 0, -2}, {7, 0, 0, 7, -1}, {0, 0, 0, 0, 600}};
    for (const auto& c : cases)
    {
        Force({BitAt(198, 21, 1), U16(44, 7), U16(32, c.high), U16(34, c.medium), U16(36, c.low),
               U16(38, c.draft)});
        EXPECT_EQ(host.DevMode().Get(Field<i16>{90}), c.expected);
    }
}

TEST_F(RestrictedTest, AHalftoneThatMayBeChosenOnlyHasToBeAvailable)
{
    const auto record = [](u32 type, u32 selectable, const Values& states) {
        return With(Bytes(46), Values{U16(12, type), U16(14, selectable)} + states);
    };
    host.Options(Feature::Halftone) = {record(9, 1, {U16(38, 2)}),
                                       record(0, 1, {U16(38, 1), U16(40, 2), U16(42, 2)}), record(11, 1, {}),
                                       record(3, 0, {U16(38, 2)})};
    const Value renders = BitAt(194, 31, 1);
    const Value offers = BitAt(202, 15, 1);

    const struct
    {
        const char* name;
        Values capabilities;
        u32 type, before, after;
        bool fixed;
    } cases[] = {
        {"available", {renders, offers}, 0, 2, 2, false},
        {"not available", {renders, offers}, 0, 0, 1, false},
        {"out of range, on a compatible type", {renders, offers}, 13, 4, 1, false},
        {"a type without a record", {renders, offers}, 7, 2, 0, false},
        {"none is available", {offers}, 11, 2, 2, false},
        {"not selectable", {renders, offers}, 3, 0, 3, true},
        {"not rendered on the host", {offers}, 0, 2, 3, true},
        {"not offered", {renders}, 0, 2, 3, true},
    };
    for (const auto& c : cases)
    {
        Force(c.capabilities, {U32(540, c.before), U32(536, 300)}, {U8(193, c.type)});
        EXPECT_EQ(host.Settings().Get(Field<u32>{540}), c.after) << c.name;
        EXPECT_EQ(host.Settings().Get(Field<u32>{536}), c.fixed ? 600u : 300u) << c.name;
    }
}

TEST_F(RestrictedTest, OnlyLaterEnginesKeepASecureJob)
{
    const struct
    {
        u32 storesJobs, family, generation, before, after;
    } cases[] = {
        {1, 1, 42, 0x50000A, 0x400001}, {1, 2, 38, 0x10000A, 1},        {1, 2, 41, 0x10000A, 1},
        {1, 2, 39, 0x10000A, 0x10000A}, {1, 2, 42, 0x10000A, 0x10000A}, {0, 1, 0, 0x10000A, 0x10000A},
        {1, 1, 0, 0x100009, 0x100009},
    };
    for (const auto& c : cases)
    {
        Force({BitAt(190, 9, c.storesJobs), BitsAt(194, 5, 8, c.family), U16(250, c.generation)},
              {U32(240, c.before)});
        EXPECT_EQ(host.Settings().Get(Field<u32>{240}), c.after) << c.family << ' ' << c.generation;
    }
}

TEST_F(RestrictedTest, AWatermarkStaysOnlyBesideASecurityPackageThatIsOff)
{
    const auto watermarkStays = [&] {
        Put(host.Block(20000), {U32(20, 1)});
        ForceRestrictedSettings(host.Bridge());
        return host.Block(20000).Get(Field<u32>{20}) == 1;
    };

    EXPECT_TRUE(watermarkStays());
    Put(host.Block(60003), {U32(20, 1)});
    EXPECT_FALSE(watermarkStays());
    host.DiscardPrivateData(60003, 0);
    EXPECT_FALSE(watermarkStays());
}

} // namespace
} // namespace qv::test
