// Applying a profile through the built module's exports: its device mode, and where its values go.
#include "harness/handmade_file.h"
#include "harness/host_test.h"

namespace qv::test
{
namespace
{

using handmade::Dword;
using handmade::Poke;
using handmade::Word;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Byte offsets into the public DEVMODEW: dmDriverExtra at 70, dmCopies at 86, dmDefaultSource at
// 88. That part is 220 bytes long, so the module's private data starts at 220, and the tests add
// 220 to reach a field of the main block.
constexpr Field<u16> kDriverExtra{70};
constexpr Field<i16> kCopies{86};
constexpr Field<i16> kSource{88};
// Of the main block.
constexpr Field<u16> kLayout{8};
constexpr Field<u16> kPrintSize{376};
constexpr Flag<u32> kPrintSizeMissing{380, Bit{31}};
constexpr Field<u16> kBin{404};

// The export returns 0 whether or not anything was applied, even for an unknown name or an
// unreadable value. A test therefore has to look at the host's device mode and counters to learn
// what happened.
void ApplyDevMode(TestHost& host, const char* name)
{
    EXPECT_EQ(TheModule().RestoreDevModeFromProfile(host.Collection(), nullptr, name), 0);
}

void ApplyValues(TestHost& host, const char* name)
{
    EXPECT_EQ(TheModule().RestoreProfilePrinterReg(host.Collection(), nullptr, name), 0);
}

// The tests put a profile into the store directly with StoreProfile or let the module make one
// through Saved. They then run an export and compare the host's state, and what it was told, with
// the expectation.
class Apply : public HostTest
{
public:
    // The default settings, but for what shows that they were applied.
    Bytes SevenCopies() const
    {
        Bytes devMode = host.DefaultDevMode();
        View(devMode).Set(kCopies, 7);
        return devMode;
    }

    // The device mode that the module stores when the user saves the current settings.
    Bytes Saved(const std::string& name)
    {
        ExpectDialog([&](Dialog header) {
            header.Type(1038, name);
            header.Click(IDOK);
        });
        EXPECT_NE(TheModule().RunSaveAsProfile(nullptr, host.Collection(), nullptr), 0U);
        const u32 number = host.StoredHeaders().back().nProfRegNum;
        return host.Values().Read(Format("QVP_%04u_Default DevMode", number)).value();
    }
};

TEST_F(Apply, AProfileOfOneModelNamesTheSameOptionsOnTheOther)
{
    // A choice as one model numbers it. Print size and bin numbers differ between the two models,
    // so a stored profile holds common numbers instead: print size 1 on the color model is stored
    // as 1005 and comes out as 4 on the mono model. The source goes through the public
    // dmDefaultSource and keeps its number if the other model has it.
    struct Choice
    {
        u16 printSize;
        u16 bin;
        i16 source;
    };
    const struct
    {
        const char* name;
        Choice onColor;
        u16 storedPrintSize;
        u16 storedBin;
        Choice onMono;
        bool missing;
    } cases[] = {
        {"Legal, face up, tray 2", {1, 1, 258}, 1005, 1002, {4, 2, 258}, false},
        // It falls back to its paper, which is A5, the first bin and the first source.
        {"A3, finisher, tray 3", {3, 2, 259}, 1008, 1003, {1, 0, 257}, true},
        {"Second custom size", {9, 0, 7}, 2001, 1001, {8, 0, 7}, false},
    };
    TestHost mono{standin::SampleMono()};
    // The paper has to be set before the saves, because the stored device mode carries it and the
    // A3 case falls back to it: print size 3 is stored as 1008, the mono model finds no match, and
    // A5 gives its print size 1.
    standin::SetPaper(host.DevMode(), standin::SampleColor(), DMPAPER_A5);
    u32 number = 0;
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.name);
        host.Settings().Set(kPrintSize, each.onColor.printSize);
        host.Settings().Set(kBin, each.onColor.bin);
        host.DevMode().Set(kSource, each.onColor.source);
        const Bytes stored = Saved(each.name);
        EXPECT_EQ(ConstView(stored).From(220).Get(kPrintSize), each.storedPrintSize);
        EXPECT_EQ(ConstView(stored).From(220).Get(kBin), each.storedBin);

        mono.StoreProfile(MakeHeader(each.name, ++number), {{"Default DevMode", stored}});
        ApplyDevMode(mono, each.name);
        EXPECT_EQ(mono.Settings().Get(kPrintSize), each.onMono.printSize);
        EXPECT_EQ(mono.Settings().Get(kPrintSizeMissing), each.missing);
        EXPECT_EQ(mono.Settings().Get(kBin), each.onMono.bin);
        EXPECT_EQ(mono.DevMode().Get(kSource), each.onMono.source);
    }
}

TEST_F(Apply, KeepsTheSheetsOwnStateAndReadsNoOtherValue)
{
    // Fives mark what comes from the profile, the 1 and the nines what the sheet already holds.
    // The sheet keeps byte 901 and the 40 bytes from 956 to 995. The marked ranges reach beyond
    // that, to 900, 955 and 996, so a copy that starts too early or runs too long shows up.
    Bytes stored = SevenCopies();
    Poke(stored, 220 + 900, {5, 5});
    Poke(stored, 220 + 955, Bytes(42, 5));
    host.StoreProfile(MakeHeader("Draft", 3), {{"HvA", {1}}, {"Default DevMode", stored}});
    host.Settings().Set(Field<u8>{901}, 1);
    host.Settings().Sub({955, 42}).Fill(Bytes(42, 9));

    ApplyDevMode(host, "Draft");

    Bytes expected = stored;
    Poke(expected, 220 + 901, {1});
    Poke(expected, 220 + 956, Bytes(40, 9));
    EXPECT_EQ(host.DevMode().ToBytes(), expected);
    EXPECT_EQ(host.told.devModeSets, 1);
    EXPECT_EQ(host.told.sheetUpdates, 1);
    EXPECT_THAT(host.told.reads, Not(Contains(Access{Place::Printer, "QVP_0003_HvA"})));
}

TEST_F(Apply, LeavesTheSettingsAloneWithoutASoundDeviceMode)
{
    const auto poked = [&](std::size_t offset, const Bytes& bytes) {
        Bytes devMode = SevenCopies();
        Poke(devMode, offset, bytes);
        return devMode;
    };
    // The full size is 220 + 9216 = 9436 bytes, so 9435 is one short. Offset 70 holds the size of
    // the private part; 220, 224 and 232 lie in the main block's header. A main block of 9217
    // bytes would end one byte behind the private part.
    const ProfileValues cases = {
        {"Empty", {}},
        {"Three bytes", {1, 2, 3}},
        {"One byte short", ConstView(SevenCopies()).First(9435).ToBytes()},
        {"Huge private part", poked(70, Word(0xFFFF))},
        {"No private part", poked(70, Word(0))},
        {"Main block without tag", poked(220, {0})},
        {"Main block of another module", poked(224, Word(2))},
        {"Main block of size 0", poked(232, Dword(0))},
        {"Main block past the end", poked(232, Dword(9217))},
    };
    u32 number = 0;
    for (const auto& [name, devMode] : cases)
        host.StoreProfile(MakeHeader(name, ++number), {{"Default DevMode", devMode}});
    host.StoreProfile(MakeHeader("Other spelling", 20), {{"Default Devmode", SevenCopies()}});
    host.StoreProfile(MakeHeader("Unreadable", 21), {{"Default DevMode", SevenCopies()}});
    host.refuseRead = Named("QVP_0021_Default DevMode");
    host.DevMode().Set(kCopies, 2);
    const Bytes before = host.DevMode().ToBytes();

    // An unknown name must not fall to the factory default, as it does in the value store.
    std::vector<std::string> names = host.StoredNames();
    names.front() = "Unknown";
    for (const std::string& name : names)
    {
        ApplyDevMode(host, name.c_str());
        EXPECT_TRUE(host.DevMode() == before) << name;
    }
    EXPECT_EQ(host.told.devModeSets, 0);
}

TEST_F(Apply, AShortDeviceModeReachesTheHostWholeInTheCurrentSize)
{
    // The main block ends before the watermark's extent, whose place the next block's data takes.
    Bytes stored = handmade::DevMode({handmade::Block(1, 920), handmade::Block(30000, 1128, 0x77)});
    View(stored).Set(kCopies, 7);
    host.StoreProfile(MakeHeader("Old", 1), {{"Default DevMode", stored}});
    const DebugOutput log;

    ApplyDevMode(host, "Old");

    // The stored private part has just two blocks of 920 + 1128 = 2048 bytes, yet the host gets
    // the current 9216 bytes with nine blocks. Block 30000 is cut from 1128 to 512 bytes: a
    // 16-byte header and 496 bytes of the stored data.
    EXPECT_EQ(host.DevMode().Get(kCopies), 7);
    EXPECT_EQ(host.DevMode().Get(kDriverExtra), 9216);
    EXPECT_EQ(PrivateBlocks(host.DevMode()).size(), 9U);
    EXPECT_EQ(host.Block(30000).From(16).ToBytes(), Bytes(496, 0x77));
    EXPECT_THAT(log.lines,
                Contains("Hv User  : ApiControlSetProfil::RestorePlugIns() - avoid ERROR - not enough "
                         "devmode space!\n"));
}

TEST_F(Apply, TheNarrowPlatformReadsTheFileAndNamesTheDevice)
{
    // The value store holds the default settings and the file holds seven copies, so the copies
    // tell which of the two was read.
    const auto windows = PretendWindows(kWindows98);
    const DriverDirectory directory;
    host.options.platformKind = 3;
    host.StoreProfile(MakeHeader("Draft", 1), {{"Default DevMode", host.DefaultDevMode()}});
    const std::string name = "A printer whose name is longer than the field";
    host.ReportPrinterName(ToWide(name, CP_ACP));
    directory.Write(name + "_QVP_0001_Default DevMode", SevenCopies());

    ApplyDevMode(host, "Draft");

    EXPECT_EQ(host.DevMode().Get(kCopies), 7);
    EXPECT_STREQ(host.GetDevMode()->dmDeviceName, L"A printer whose name is longer ");
}

TEST_F(Apply, TheExportsEndWhenTheHostLacksSomething)
{
    host.StoreProfile(MakeHeader("Draft", 1), {{"Default DevMode", SevenCopies()}, {"HvA", {1}}});
    const auto both = [](CApiCtrlSetCollection* collection, const char* name) {
        EXPECT_EQ(TheModule().RestoreDevModeFromProfile(collection, nullptr, name), 0);
        EXPECT_EQ(TheModule().RestoreProfilePrinterReg(collection, nullptr, name), 0);
    };
    standin::HostCollection noDriver(nullptr, &host);
    standin::HostCollection noSheet(&host, nullptr);

    both(nullptr, "Draft");
    both(&noDriver, "Draft");
    both(&noSheet, "Draft");
    both(host.Collection(), nullptr);
    for (const Record record : {Record::DevMode, Record::Settings, Record::ModelInfo})
    {
        host.withheld = {record};
        both(host.Collection(), "Draft");
    }
    EXPECT_EQ(host.told.devModeSets, 0);
    EXPECT_THAT(host.told.writes, IsEmpty());
}

// The printer's values.

TEST_F(Apply, ValuesGoWhereConnectionChoiceAndAccessSendThem)
{
    using Names = std::vector<std::string>;
    const Names all = {"HvA", "HvColorListCheck", "QVColorData2"};
    const Names colors = {"HvColorListCheck", "QVColorData2"};
    // A local printer gets the values itself if the user may administer it, whatever the choice
    // says. A client with its own settings gets them all in the user's place, with or without that
    // access. A client with the shared settings gets the two color values there, and HvA goes to
    // the printer only behind a network port and with that access.
    const struct
    {
        const char* title;
        bool client;
        const char* port;
        Place choice;
        bool administrator;
        Names toPrinter;
        Names toUser;
    } cases[] = {
        {"local", false, "LPT1:", Place::Printer, true, all, {}},
        {"local, the choice does not count", false, "LPT1:", Place::PerUser, true, all, {}},
        {"local, no administrator", false, "LPT1:", Place::Printer, false, {}, {}},
        {"client, shared", true, "LPT1:", Place::Printer, true, {}, colors},
        {"client, shared, no administrator", true, "LPT1:", Place::Printer, false, {}, colors},
        {"client, own", true, "LPT1:", Place::PerUser, true, {}, all},
        {"client, own, no administrator", true, "LPT1:", Place::PerUser, false, {}, all},
        {"network port, shared", true, "ipp://server", Place::Printer, true, {"HvA"}, colors},
        {"network port, shared, no administrator",
         true,
         R"(\\server\share)",
         Place::Printer,
         false,
         {},
         colors},
        {"network port, own", true, "http://server", Place::PerUser, true, {}, all},
    };
    PretendedSpooler spooler;
    host.ReportPrinterName(LR"(\\server\)" + host.Name());
    const ProfileValues values = {{"Default DevMode", {1}},
                                  {"HvA", {2}},
                                  {"_Setup", {3}},
                                  {"HvColorListCheck", {4}},
                                  {"QVColorData2", {5}}};
    for (const Place place : {Place::Printer, Place::PerUser})
        host.StoreProfile(MakeHeader("Draft", 1), values, place);

    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.title);
        host.ConnectAsClient(each.choice);
        // Set after ConnectAsClient, so that this line has the last word on the connection and a
        // local case can carry a per-user choice. The counters are cleared once the setup is done,
        // so that they show the export's work alone.
        host.options.clientConnection = each.client;
        spooler.port = each.port;
        spooler.grantsAdministration = each.administrator;
        spooler.opens.clear();
        host.told = {};
        const DebugOutput log;

        ApplyValues(host, "Draft");

        std::map<Place, Names> written;
        for (const Access& write : host.told.writes)
            written[write.place].push_back(write.name);
        EXPECT_EQ(written[Place::Printer], each.toPrinter);
        EXPECT_EQ(written[Place::PerUser], each.toUser);

        // Each value that is taken is read and logged once, whether or not it may be written.
        const auto isCopy = [](const Access& read) { return read.name.starts_with("QVP_0001_"); };
        const auto isTaken = [](const std::string& line) {
            return line.starts_with("Hv User  : RestoreProfilePrinterRegData - ");
        };
        EXPECT_EQ(std::ranges::count_if(host.told.reads, isCopy), std::ranges::count_if(log.lines, isTaken));
        EXPECT_GE(std::ranges::count_if(log.lines, isTaken), std::ssize(host.told.writes));
        EXPECT_LE(std::ranges::count(spooler.opens, 4U), 1) << "One test for administrator access is enough";
    }
}

// Records that are each filled with one of the bytes.
Bytes Records(std::size_t size, const Bytes& fillings)
{
    Bytes records;
    for (const u8 filling : fillings)
        Append(records, Bytes(size, filling));
    return records;
}

TEST_F(Apply, ValuesAreFittedToTheDriversLayoutAndWrittenAsBinary)
{
    // HvWMarkDataOfThree starts with the name of a reordered value but holds three records, and it
    // stays as it is in both layouts. Of the two counts of 0xFFFFFFFF, HvCPSCount is written as 0
    // and HvWMarkCount unchanged. The last name has 38 characters and must arrive uncut.
    const ProfileValues values = {
        {"HvWMarkData", Records(948, {1, 2, 3, 4, 5})},
        {"HvWMarkDataOfThree", Records(948, {1, 2, 3})},
        {"HvSecurityPkgSWMData", Records(1532, {1, 2, 3, 4, 5, 6})},
        {"HvWMarkCount", Dword(0xFFFFFFFF)},
        {"HvCPSCount", Dword(0xFFFFFFFF)},
        {"HvANameOfThirtyTwoCharactersOrEvenMore", {1}},
    };
    host.StoreProfile(MakeHeader("Draft", 1), values);
    // The stored copy becomes a number here, so the type 3, REG_BINARY, expected below shows that
    // the target is written as binary even if the copy has another type.
    host.Values().WriteNumber("QVP_0001_HvWMarkCount", 0xFFFFFFFF);
    std::map<std::string, Bytes> expected = host.Snapshot();
    for (const auto& [name, data] : values)
        expected[name] = data;
    expected["HvCPSCount"] = Dword(0);

    host.Settings().Set(kLayout, 305);
    ApplyValues(host, "Draft");
    EXPECT_EQ(host.Snapshot(), expected);
    EXPECT_EQ(host.Values().Type("HvWMarkCount"), 3U);

    // Layout 305 takes the records in their stored order, and 304 has the first ones reversed:
    // four of HvWMarkData, so that 1 2 3 4 5 becomes 4 3 2 1 5, and six of HvSecurityPkgSWMData.
    // The second apply overwrites the first one's values, so the other expectations still hold.
    host.Settings().Set(kLayout, 304);
    ApplyValues(host, "Draft");
    expected["HvWMarkData"] = Records(948, {4, 3, 2, 1, 5});
    expected["HvSecurityPkgSWMData"] = Records(1532, {6, 5, 4, 3, 2, 1});
    EXPECT_EQ(host.Snapshot(), expected);
}

TEST_F(Apply, OneValuesFailureIsLoggedAndDoesNotStopTheOthers)
{
    host.StoreProfile(MakeHeader("Draft", 1),
                      {{"HvUnreadable", {1}}, {"HvRefused", {2}}, {"HvWMarkLast", {3}}});
    host.refuseRead = Named("QVP_0001_HvUnreadable");
    host.refuseWrite = Named("HvRefused");
    {
        const DebugOutput log;
        ApplyValues(host, "Draft");
        // A value that cannot be read leaves no line. One that can be read is logged before it is
        // written, so HvRefused is named, then followed by the error, and the next value is still
        // handled.
        EXPECT_THAT(log.lines, ElementsAre("Hv User  : RestoreProfilePrinterRegData - HvRefused\n",
                                           "Hv User  : SetPrinterData Error 1\n",
                                           "Hv User  : Found - PRIVATE_DATA_ID_PROLOGEPILOG\n",
                                           "Hv User  : Found - PRIVATE_DATA_ID_WATERMARK\n",
                                           "Hv User  : RestoreProfilePrinterRegData - HvWMarkLast\n"));
    }
    EXPECT_FALSE(host.Values().Has("HvUnreadable"));
    EXPECT_EQ(host.Values().Read("HvWMarkLast"), Bytes{3});

    // Without administrator access nothing is written, and the log still names each value.
    host.Values().Delete("HvWMarkLast");
    // HvRefused would be missing in any case, as refuseWrite still holds, so HvWMarkLast, deleted
    // just before, is the value that shows the lack of access. No error line is expected, because
    // no write is tried.
    PretendedSpooler spooler;
    spooler.grantsAdministration = false;
    const DebugOutput log;
    ApplyValues(host, "Draft");
    EXPECT_FALSE(host.Values().Has("HvRefused") || host.Values().Has("HvWMarkLast"));
    EXPECT_THAT(log.lines, ElementsAre("Hv User  : RestoreProfilePrinterRegData - HvRefused\n",
                                       "Hv User  : Found - PRIVATE_DATA_ID_PROLOGEPILOG\n",
                                       "Hv User  : Found - PRIVATE_DATA_ID_WATERMARK\n",
                                       "Hv User  : RestoreProfilePrinterRegData - HvWMarkLast\n"));
}

} // namespace
} // namespace qv::test
