// What survives an apply and a reset. The user's settings are all ones and the profile's all zeros, so that
// the whole block shows which bits came from where.
#include "devmode/kept_settings.h"

#include "harness/host_test.h"
#include "harness/raw_fields.h"

namespace qv::test
{
namespace
{

using namespace raw;

// A field without a value names a place whose content is to survive; with a value, as in U16(500,
// 2), it also says what to put there. The offsets from here to kAlways count from the start of the
// main block.
const Values kBooklet = {BitsAt(64, 0, 3), BitsAt(66, 0, 13), U16(1002)};
const Values kBinding = {BitsAt(68, 0, 11), U32(72)};
const Values kBookletConflicts = {BitAt(16, 7), BitAt(16, 15), BitAt(16, 28)};
const Values kTonerLite = {BitsAt(16, 20, 23), U8(550)};
const Values kSheetLayout = {BitsAt(504, 0, 3), U16(502), U16(508), BitAt(16, 7)};
const Values kPageCount = {U16(500)};
const Values kScalingAndSheets = {BytesAt(512, 12),  U16(376),           U32(380), U16(384),
                                  U16(386),          BitsAt(148, 0, 1),  U16(152), U16(154),
                                  BitsAt(116, 0, 3), U16(120),           U16(122), BitsAt(124, 0, 6),
                                  BitsAt(128, 0, 2), BytesAt(2196, 100), U16(144), U16(146)};
const Values kStoredJob = {BitsAt(252, 0, 30), BitAt(156, 0),  BytesAt(160, 80), BitAt(898, 0), U8(938),
                           BitsAt(240, 0, 20), BitAt(240, 22), BitAt(268, 0),    BitAt(848, 1)};
const Values kExtended = {BytesAt(1040, 644), BytesAt(1684, 130), BitsAt(1816, 0, 8), U16(1820),
                          U8(1822),           U16(1824),          U32(1828)};
// The byte at 1001 comes back as 1.
const Values kUsersOwn = {BytesAt(1836, 7), U16(1844), U8(1846), U16(1848), BitAt(1001, 0)};
const Values kAlways = kUsersOwn + Values{U8(1000)};

// These three lie in blocks of their own, 20000, 50000 and 60003, and start behind the 16-byte
// block header.
const Values kWatermark = {BytesAt(16, 282)};
const Values kPoster = {BytesAt(16, 288)};
const Values kSecurityPackage = {BytesAt(16, 188)};

Value ModelFlag(unsigned bit)
{
    return BitAt(16, bit, 1);
}

class KeptSettingsTest : public HostTest
{
protected:
    // Builds the user's and the profile's device mode from the same default, then paints the
    // user's blocks with ones and the profile's with zeros. The fields passed in are put last, so
    // they win over the paint and the terminators.
    void Prepare(const Values& modelInfo, const Values& current = {}, const Values& profile = {})
    {
        host.ModelInfo().Fill(With(standin::MakeModelInfo(), modelInfo));
        m_profile = m_before = host.DefaultDevMode();
        for (const u16 id : {1, 20000, 50000, 60003})
        {
            Paint(Before(id), 0xFF);
            Paint(Profile(id), 0x00);
        }
        // Every text fills its field, up to the terminator.
        Put(Before(1), Values{U8(239), U16(1682)} + current);
        Put(Before(20000), {U16(102), U8(143), U16(234), U8(275)});
        Put(Before(50000), {U8(295)});
        Put(Before(60003), {U16(102), U8(183)});
        Put(Profile(1), profile);
        host.ReplaceDevMode(m_before);
    }

    // Returns what KeepSecurityPackage says.
    bool Apply()
    {
        // The order matters: the object has to be made while the user's device mode is still in
        // place, since it takes the settings to keep from there. Once the profile's device mode
        // has replaced it, AfterDevMode puts back the user's own settings and tells the host, and
        // WriteBack returns the locked ones.
        const KeptSettings kept(host.Bridge());
        host.ReplaceDevMode(m_profile);
        kept.AfterDevMode();
        const bool keptPackage = kept.KeepSecurityPackage();
        kept.WriteBack();
        return keptPackage;
    }

    void ExpectKept(u16 id, const Values& fields)
    {
        // The expectation is the profile's whole block with the given fields taken from the
        // user's, so a bit that is kept without being listed fails as well. An empty list means
        // that the block is the profile's alone.
        EXPECT_EQ(Differences(host.Block(id), WithFieldsOf(Profile(id), Before(id), fields)), "")
            << "block " << id;
    }

    View Before(u16 id) { return FindPrivateBlock(View(m_before), id); }
    View Profile(u16 id) { return FindPrivateBlock(View(m_profile), id); }

    Bytes m_before;
    Bytes m_profile;
};

TEST_F(KeptSettingsTest, EachLockKeepsItsFieldsAndNoOthers)
{
    // The user's blocks are painted with ones, so a row that puts no current value has the booklet
    // bit at 64 set. The duplex lock keeps the binding only without a booklet; with one, the
    // conflicting bits and the poster block are kept instead. If the user has two pages a sheet, a
    // profile's page count of four stays, but a count of one gives way to the two.
    const struct
    {
        const char* name;
        Values modelInfo, current, profile;
        Values main, poster, watermark;
    } cases[] = {
        {"no lock"},
        {"color", {ModelFlag(7)}, {}, {}, {BitsAt(408, 0, 2)}},
        {"duplex", {ModelFlag(14)}, {BitAt(64, 0, 0)}, {BitAt(64, 0, 1)}, kBooklet + kBinding},
        {"duplex with a booklet", {ModelFlag(14)}, {}, {}, kBooklet + kBookletConflicts, kPoster},
        {"the profile asks to keep the booklet",
         {},
         {},
         {BitAt(1816, 6, 1)},
         kBooklet + kBookletConflicts,
         kPoster},
        {"extended settings", {U8(2833, 1)}, {BitAt(1816, 6, 0)}, {BitAt(1816, 6, 1)}, kExtended},
        {"extended settings that ask to keep the booklet",
         {U8(2833, 1)},
         {},
         {},
         kExtended + kBooklet + kBookletConflicts,
         kPoster},
        {"TonerLite", {ModelFlag(19)}, {}, {}, kTonerLite},
        {"one page a sheet", {ModelFlag(15)}, {U16(500, 1)}, {U16(500, 4)}, kSheetLayout + kPageCount},
        {"two pages, profile one",
         {ModelFlag(15)},
         {U16(500, 2)},
         {U16(500, 1)},
         kSheetLayout + kPageCount + kScalingAndSheets,
         kPoster},
        {"two pages, profile four",
         {ModelFlag(15)},
         {U16(500, 2)},
         {U16(500, 4)},
         kSheetLayout + kScalingAndSheets,
         kPoster},
        {"stored jobs", {ModelFlag(16)}, {}, {}, kStoredJob},
        {"watermark", {ModelFlag(23)}, {}, {}, {}, {}, kWatermark},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Prepare(c.modelInfo, c.current, c.profile);
        host.told = {};

        EXPECT_FALSE(Apply());

        ExpectKept(1, kAlways + c.main);
        ExpectKept(50000, c.poster);
        ExpectKept(20000, c.watermark);
        ExpectKept(60003, {});
        EXPECT_EQ(host.told.devModeUpdates, 1);
    }
}

TEST_F(KeptSettingsTest, TheSecurityPackageStaysOnARestrictedModelOrWithALockedSecureJob)
{
    // The job kind goes into bits 0 to 19 at 240. Kind 10 keeps the package if flag 16 locks the
    // stored jobs; kind 9 does not, nor does kind 10 without the lock. Flag 18 needs no such kind.
    const struct
    {
        Values modelInfo;
        u32 jobKind;
        bool kept;
    } cases[] = {{{ModelFlag(18)}, 1, true},
                 {{ModelFlag(16)}, 10, true},
                 {{ModelFlag(16)}, 9, false},
                 {{}, 10, false}};
    for (const auto& c : cases)
    {
        Prepare(c.modelInfo, {BitsAt(240, 0, 19, c.jobKind)});
        EXPECT_EQ(Apply(), c.kept);
        ExpectKept(60003, c.kept ? kSecurityPackage : Values());
    }
}

TEST_F(KeptSettingsTest, ABlockThatDidNotExistIsLeftToTheProfile)
{
    Prepare({ModelFlag(14), ModelFlag(16), ModelFlag(23)}, {BitsAt(240, 0, 19, 10)});
    for (const u16 id : {20000, 50000, 60003})
    {
        // The three locks would keep the poster, security and watermark blocks, but without a
        // block of the user's there is nothing to write back. 0x55 differs from both paints, so a
        // block that was cleared or filled would show.
        host.DiscardPrivateData(id, 0);
        Paint(Profile(id), 0x55);
    }

    EXPECT_FALSE(Apply());

    for (const u16 id : {20000, 50000, 60003})
        ExpectKept(id, {});
}

TEST_F(KeptSettingsTest, RestrictionsWinOverWhatIsKept)
{
    Prepare({ModelFlag(18), ModelFlag(19)});
    Apply();
    // The TonerLite lock brings back the user's ones in bits 20 to 23, yet they must be 0 in the
    // end, so the model's restrictions have to be applied after the locked fields return.
    EXPECT_EQ(host.Settings().Get(Bits<u32>{16, Bit{20}, Bit{23}}), 0u);
    EXPECT_EQ(host.Settings().Get(Field<u32>{532}), 600u);
}

// The host hears of the user's own settings, and the locked ones are written back only after that.
TEST_F(KeptSettingsTest, TheHostIsToldBetweenTheUsersSettingsAndTheLocks)
{
    struct WatchingHost : TestHost
    {
        Bytes heard;
        void UpdateDevMode(DEVMODEW* current) override
        {
            heard = Settings().ToBytes();
            TestHost::UpdateDevMode(current);
        }
    } watching;
    const Values user = {U8(1836, 7), BitsAt(16, 20, 23, 5)};
    watching.ModelInfo().Fill(With(standin::MakeModelInfo(), {ModelFlag(19)}));
    Put(watching.Settings(), user);
    const KeptSettings kept(watching.Bridge());
    watching.ReplaceDevMode(watching.DefaultDevMode());

    kept.AfterDevMode();
    kept.WriteBack();

    const Bytes defaults = watching.DefaultDevMode();
    const Bytes profile = FindPrivateBlock(ConstView(defaults), PRIVATE_DATA_ID_MAIN).ToBytes();
    // Byte 1836 is the user's own and is in place when the host hears of the change. Bits 20 to 23
    // at 16 belong to the lock and still have the profile's value then; they return with
    // WriteBack.
    EXPECT_EQ(Differences(watching.heard, With(profile, {U8(1836, 7)})), "");
    EXPECT_EQ(Differences(watching.Settings(), With(profile, user)), "");
}

TEST_F(KeptSettingsTest, AutomaticColorNeedsTheCapability)
{
    for (const bool capable : {false, true})
    {
        Put(host.Capabilities(), {BitAt(214, 12, capable)});
        Prepare({}, {}, {U16(408, 0x0C)});
        Apply();
        // 0x0C has bits 2 and 3 set; without the capability bit 2 is cleared and 0x08 remains.
        EXPECT_EQ(host.Settings().Get(Field<u16>{408}), capable ? 0x0C : 0x08);
    }
}

TEST_F(KeptSettingsTest, DirectPrintingIsTakenFromAUserWhoMayNotChangeSettings)
{
    const auto survives = [&](const Values& modelInfo) {
        Prepare(modelInfo, {}, {BitAt(16, 27, 1)});
        Apply();
        return host.Settings().Get(Flag<u32>{16, Bit{27}});
    };
    EXPECT_TRUE(survives({U8(193, 0)}));

    host.options.canChangeSettings = false;
    for (u32 type = 0; type <= 14; ++type)
        EXPECT_EQ(survives({U8(193, type)}), !IsOneOf(type, {0, 13, 1, 2, 3, 9})) << type;
    // Bit 2 at 232 lets type 3 keep the setting, but not type 9, though both lose it in the loop
    // above.
    EXPECT_TRUE(survives({U8(193, 3), BitAt(232, 2, 1)}));
    EXPECT_FALSE(survives({U8(193, 9), BitAt(232, 2, 1)}));
}

TEST_F(KeptSettingsTest, AnOldLayoutsInsertPagesAreUnpacked)
{
    // The old layout packs nine bits a page: three pages each in the words at 128, 132 and 136,
    // and the tenth at 140. At 128 they start at bit 3, because bits 0 to 2 are a field of their
    // own. 511 has the nine bits set, the largest number that fits.
    const Values oldLayout = {
        U16(8, 325),           BitsAt(128, 3, 11, 1),  BitsAt(128, 12, 20, 2), BitsAt(128, 21, 29, 3),
        BitsAt(132, 0, 8, 4),  BitsAt(132, 9, 17, 5),  BitsAt(132, 18, 26, 6), BitsAt(136, 0, 8, 7),
        BitsAt(136, 9, 17, 8), BitsAt(136, 18, 26, 9), BitsAt(140, 0, 8, 511)};
    std::vector<u16> unpacked = {1, 2, 3, 4, 5, 6, 7, 8, 9, 511};
    unpacked.resize(50);
    const auto pages = [&] { return RecordsOf<u16>(host.Settings().Sub({2196, 100})); };

    Prepare({ModelFlag(15)}, oldLayout);
    Apply();
    EXPECT_EQ(pages(), unpacked) << "the user's, which are kept";

    // 2294 is the last of the 50 page numbers, 2196 + 2 * 49. Unpacking has to clear it along with
    // the others behind the tenth.
    Prepare({}, {}, oldLayout + Values{U16(2294, 77)});
    Apply();
    EXPECT_EQ(pages(), unpacked) << "the profile's";

    // Layout 326 is not unpacked, so the packed numbers are ignored and the profile's zeros stay.
    Prepare({}, {}, oldLayout + Values{U16(8, 326)});
    Apply();
    EXPECT_EQ(pages(), std::vector<u16>(50));
}

TEST_F(KeptSettingsTest, AResetKeepsOnlyTheUsersOwnSettings)
{
    for (const bool extended : {false, true})
    {
        // Flags 14 and 23 keep duplex and watermark in an apply but count for nothing in a reset.
        // The comparison is with a fresh default instead of the painted profile, because a reset
        // starts from the default.
        Prepare({U8(2833, extended), ModelFlag(14), ModelFlag(23)});
        m_profile = host.DefaultDevMode();
        host.told = {};

        ResetKeepingSettings(host.Bridge());

        ExpectKept(1, extended ? kUsersOwn + kExtended : kUsersOwn);
        ExpectKept(20000, {});
        EXPECT_EQ(host.told.devModeResets, 1);
        EXPECT_EQ(host.told.devModeUpdates, 1);
    }
}

} // namespace
} // namespace qv::test
