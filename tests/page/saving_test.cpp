// Saving the current settings as a profile, by the page's Add and by RunSaveAsProfile.
#include "page/page_fixture.h"

#include "support/spooler.h"

namespace qv::test
{
namespace
{

constexpr u32 kAddTitle = 3506;
constexpr Flag<u16> kFirstMark{2012, Bit{0}};
constexpr Flag<u16> kSecondMark{2020, Bit{2}};

// ListedValues shows what a save took along, and RefuseEachWrite shows that a save which fails at
// any write leaves the store as it was.
class Saving : public PageFixture
{
protected:
    // In the order of the profile's directory.
    Names ListedValues(const char* directory, Place place = Place::Printer) const
    {
        Names names;
        for (const auto& entry : RecordsOf<ProfileValueHeader>(host.Values(place).Read(directory).value()))
        {
            names.emplace_back(entry.strValueName);
            // Each entry must carry the same type number, also one that was a plain number at its
            // source, such as HvCPSCount.
            EXPECT_EQ(entry.nType, 3U) << entry.strValueName;
        }
        return names;
    }

    // Tries to save under `name` with each write refused in turn, and returns how many there are.
    int RefuseEachWrite(const std::string& name, bool replacing, Place place)
    {
        // Clearing `told` limits the counts and the notifications to this one save. The boxes are
        // expected in the order in which they come: the replace question first, then the report of
        // the error.
        const auto save = [&](bool refused) {
            host.told = {};
            if (replacing)
                ExpectMessageBox(IDYES);
            if (refused)
                ExpectMessageBox();
            return SaveAs(name);
        };
        // A rehearsal counts the writes, and is then taken back.
        const auto before = host.Snapshot(place);
        EXPECT_TRUE(save(false));
        // Writes to names that begin with QvProfileApp are left out of the number, so the loop
        // below makes one attempt for each of the others.
        const int writes = static_cast<int>(std::ranges::count_if(
            host.told.writes, [](const Access& write) { return !write.name.starts_with("QvProfileApp"); }));
        // Everything is deleted before the snapshot is written back. Writing alone would leave the
        // values that the rehearsal added, and the comparisons with `before` would fail.
        for (const std::string& value : host.Values(place).Names())
            host.Values(place).Delete(value);
        for (const auto& [value, data] : before)
            host.Values(place).Write(value, data);

        // Nothing is restored between the rounds: each one checks that the store equals `before`,
        // which is also the state that the next one needs.
        for (int refused = 1; refused <= writes; ++refused)
        {
            SCOPED_TRACE(Format("write %d", refused));
            host.refuseWrite = Nth(refused);
            EXPECT_FALSE(save(true));
            ExpectLastError(ERROR_WRITE_FAULT, kAddTitle);
            EXPECT_TRUE(host.Snapshot(place) == before);
            EXPECT_THAT(host.told.notifications, IsEmpty());
        }
        // Lifts the refusal, so that a second call in the same test can rehearse with all writes
        // allowed.
        host.refuseWrite = {};
        return writes;
    }
};

TEST_F(Saving, StoresTheHeaderAndAMarkedModelIndependentDeviceMode)
{
    standin::SetPaper(host.DevMode(), host.PrinterModel(), DMPAPER_LETTER);
    // Taken before the save, to show at the end that the marks and the converted paper go into the
    // stored copy alone and leave the current device mode unchanged to the byte.
    const Bytes current = host.DevMode().ToBytes();
    VisitPage([&](Dialog page) {
        ExpectHeader("Letters", "For the post");
        page.Click(kAdd);
        EXPECT_EQ(page.Column(kRows), (Names{kFactory, "Letters"}));
        EXPECT_EQ(page.SelectedRows(kRows), Ids{1});
        EXPECT_EQ(page.Text(kComment), "For the post");
        EXPECT_EQ(EnabledButtonsOf(page), (Ids{kAdd, kDelete, kEdit, kImport, kApply, kExport}));
    });

    // The factory default is stored as a header too, so one saved profile makes a count of 2, and
    // the profile's own header is at index 1 with number 1.
    EXPECT_EQ(host.Values().ReadNumber("QvProfileCount"), 2U);
    const ProfileHeader header = host.StoredHeaders().at(1);
    EXPECT_STREQ(header.strProfileName, "Letters");
    EXPECT_STREQ(header.strProfileInfo, "For the post");
    EXPECT_EQ(header.nProfRegNum, 1U);

    const Bytes stored = host.Values().Read("QVP_0001_Default DevMode").value();
    const ConstView settings = FindPrivateBlock(ConstView(stored), PRIVATE_DATA_ID_MAIN);
    EXPECT_EQ(stored.size(), 9436U);
    // DMPAPER_LETTER is 1, so the stored paper is 1001.
    EXPECT_EQ(settings.Get(Field<u16>{376}), 1000 + DMPAPER_LETTER);
    EXPECT_TRUE(settings.Get(kFirstMark) && settings.Get(kSecondMark));
    EXPECT_TRUE(host.DevMode().ToBytes() == current);
    // The directory of the profile's values has the bare name QVP_0001, without a value's name
    // behind it, and is written once.
    EXPECT_EQ(std::ranges::count(host.told.writes, Access{Place::Printer, "QVP_0001"}), 1);
}

TEST_F(Saving, ACancelledSaveChangesNothing)
{
    StoreProfiles({"A"});
    // The page is opened before the snapshot is taken, so that whatever its first opening stores
    // is not mistaken for a change made by the cancelled saves.
    VisitPage();
    const auto stored = host.Snapshot();
    const Bytes current = host.DevMode().ToBytes();
    host.options.pageId = 5999;

    ExpectDialog([](Dialog header) { header.Click(IDCANCEL); });
    EXPECT_EQ(TheModule().RunSaveAsProfile(nullptr, host.Collection(), nullptr), 0U);
    // A is already stored, so this save gets as far as the replace question and is stopped there,
    // whereas the one before ended in the header dialog.
    ExpectMessageBox(IDNO);
    EXPECT_FALSE(SaveAs("A"));

    EXPECT_TRUE(host.Snapshot() == stored);
    EXPECT_TRUE(host.DevMode().ToBytes() == current);
    EXPECT_THAT(host.told.notifications, IsEmpty());
}

TEST_F(Saving, TextAsBlackIsDroppedOnAColorDeviceUnlessItPrintsMonochrome)
{
    constexpr Flag<u16> kTextAsBlack{648, Bit{10}};
    // Saving with mode 2 keeps the flag and with mode 1 clears it. The check reads the current
    // settings, not the stored profile, so the save changes the former; the flag is set anew in
    // each round.
    for (const int colorMode : {2, 1})
    {
        host.Settings().Set(Bits<u16>{408, Bit{0}, Bit{2}}, colorMode);
        host.Settings().Set(kTextAsBlack, true);
        EXPECT_TRUE(SaveAs(Format("Mode %d", colorMode)));
        EXPECT_EQ(host.Settings().Get(kTextAsBlack), colorMode == 2);
    }
}

TEST_F(Saving, ARestrictedModelIsRestrictedFirst)
{
    host.ModelInfo().Set(Flag<u32>{16, Bit{18}}, true);
    // The current settings hold 30 here, and the stored profile must hold 0.
    host.Settings().Set(Field<i16>{486}, 30);
    EXPECT_TRUE(SaveAs("A"));
    const Bytes stored = host.Values().Read("QVP_0001_Default DevMode").value();
    EXPECT_EQ(FindPrivateBlock(ConstView(stored), PRIVATE_DATA_ID_MAIN).Get(Field<i16>{486}), 0);
}

TEST_F(Saving, ALocalPrinterGivesTheDriversValuesFromItsKey)
{
    // Values are taken by their prefix: HvAnything comes along, while a prefix in other case, an
    // empty value and PrinterName stay behind. The remaining names in the expected list are on the
    // printer from the start.
    host.Values().Write("HvAnything", Bytes{1, 2, 3});
    host.Values().Write("hvOtherCase", Bytes{4});
    host.Values().Write("HvEmpty", {});
    host.Values().Write("PrinterName", Bytes{5});
    EXPECT_TRUE(SaveAs("A"));

    EXPECT_THAT(ListedValues("QVP_0001"),
                testing::UnorderedElementsAre("Default DevMode", "HvAnything", "HvCPSCount", "HvCPSData",
                                              "HvFormToTray", "QVColorData2", "_Setup"));
    EXPECT_EQ(host.Values().Read("QVP_0001_HvAnything"), (Bytes{1, 2, 3}));
    // The value Setup is listed as _Setup, and the separator before it makes the two underscores
    // in the stored name.
    EXPECT_EQ(host.Values().Read("QVP_0001__Setup"), host.Values().Read("Setup"));
    EXPECT_EQ(host.Values().Type("QVP_0001_HvCPSCount"), 3U);
}

TEST_F(Saving, AKeyThatOnlyOpensForReadingIsReadFromVistaOn)
{
    // Refuses the request for full access only and passes any other on, as with a key that the
    // user may read but not change.
    const auto readOnly = REPLACE_IMPORT(
        RegOpenKeyExW, [](HKEY root, const wchar_t* path, DWORD options, REGSAM access, HKEY* key) {
            return access == KEY_ALL_ACCESS ? ERROR_ACCESS_DENIED
                                            : REAL_IMPORT(RegOpenKeyExW)(root, path, options, access, key);
        });
    EXPECT_TRUE(SaveAs("Vista"));
    // In force from here to the end of the test, so the first save must come before it. That save,
    // number 1, still has the driver's values; number 2 has nothing but the device mode.
    const auto windows = PretendWindows(kWindowsXP);
    EXPECT_TRUE(SaveAs("XP"));

    EXPECT_THAT(ListedValues("QVP_0001"), testing::Contains("HvFormToTray"));
    EXPECT_THAT(ListedValues("QVP_0002"), ElementsAre("Default DevMode"));
}

TEST_F(Saving, AServersPrinterIsAskedForTheKnownValuesByName)
{
    // The order matters: the list is compared with the directory entry by entry, behind the device
    // mode and _Setup.
    std::istringstream known(
        "HvColorListCheck HvColorListLength HvColorList HvCPSCount HvCPSData HvWMarkCount HvWMarkData "
        "HvPredefWMarkReverse HvSecurityPkgSWMCount HvSecurityPkgSWMData HvPredefSecPkgSWMReverse "
        "HvSecurityWmarkCount HvSecurityWmarkData HvSecurityPkgIDTCount HvSecurityPkgIDTData "
        "HvManageListCount HvManageList HvManageListA HvManageList2 HvManageList2A HvUBOXCount HvUBOXData2A "
        "HvUBOXData2 HvUBOXData HvUBoxSortInfo HvUBOXTime HvVMBCount HvVMBData HvVMBData2 HvVMBTime "
        "HvManageUserIDListCount HvManageUserIDSupport HvManageUserIDList HvManageUserIDListA "
        "HvUserIDSortInfo HvPrologEpilogCount HvPrologEpilogData HvOverlayCount HvOverlayData HvFontSub "
        "QVColorData2 HvFormToTray");
    Names expected{"Default DevMode", "_Setup"};
    for (std::string name; known >> name;)
    {
        // Names the printer lacks get a value, since otherwise they could not show up in the
        // directory. Those it has are left as they are.
        if (!host.Values().Has(name))
            host.Values().WriteNumber(name, 0);
        expected.push_back(name);
    }
    // On a local printer the prefix would be enough to take this one along. Here it has to be
    // missing from the directory, as it is not among the known names.
    host.Values().Write("HvUnknown", Bytes{1});
    host.serverName = LR"(\\server)";

    EXPECT_TRUE(SaveAs("A"));
    EXPECT_EQ(ListedValues("QVP_0001"), expected);
}

TEST_F(Saving, AClientsOwnProfileTakesTheValuesOfThePerUserKey)
{
    const ServerPrinter server(host, "LPT1:");
    host.serverName = LR"(\\server)";
    host.ConnectAsClient(Place::PerUser);
    // The key is named after the printer \\server\queue with each backslash turned into a comma.
    standin::RegistryKey(HKEY_CURRENT_USER, R"(SOFTWARE\Halvern Osel\,,server,queue)")
        .Write("HvMine", Bytes{7});
    // The printer's shared values, which a save to the user's own store must leave alone.
    const auto shared = host.Snapshot();

    EXPECT_TRUE(SaveAs("A"));
    EXPECT_EQ(ListedValues("QVP_0001", Place::PerUser), (Names{"Default DevMode", "HvMine"}));
    EXPECT_EQ(host.StoredNames(Place::PerUser), (Names{kFactory, "A"}));
    EXPECT_TRUE(host.Snapshot() == shared);
}

TEST_F(Saving, ReplacesAProfileOnceTheUserAgrees)
{
    // With 2 and 3 in use, the replacement of A is stored under the free number 1, and all that
    // belonged to 3 goes, its binding included.
    host.StoreProfile(MakeHeader("A", 3), {{"HvOld", Bytes{1}}});
    host.StoreProfile(MakeHeader("B", 2));
    BindApplications({2, 3});
    const DebugOutput log;
    VisitPage([&](Dialog page) {
        ExpectHeader("A", "Second try");
        // Cancel leads back to the header dialog with the typed name and comment still in it; only
        // the Yes given there lets the save go on.
        ExpectMessageBox(IDCANCEL);
        ExpectDialog([&](Dialog header) {
            EXPECT_EQ(header.Text(kName), "A");
            EXPECT_EQ(header.Text(kComment), "Second try");
            ExpectMessageBox(IDYES);
            header.Click(IDOK);
        });
        page.Click(kAdd);
        // The old A leaves its place and the new one is added at the end, so B moves up to row 1
        // and the selection follows A to row 2.
        EXPECT_EQ(page.Column(kRows), (Names{kFactory, "B", "A"}));
        EXPECT_EQ(page.SelectedRows(kRows), Ids{2});
    });

    EXPECT_THAT(messageBoxes.at(0).text, testing::HasSubstr("\"A\""));
    EXPECT_EQ(messageBoxes.at(0).caption, host.Utf8Text(kAddTitle));
    // The second button is the default, so pressing Enter at once answers No and replaces nothing.
    EXPECT_EQ(messageBoxes.at(0).flags, UINT{MB_YESNOCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2});
    EXPECT_EQ(host.StoredHeaders().at(2).nProfRegNum, 1U);
    EXPECT_THAT(StoredValuesOf(3), IsEmpty());
    EXPECT_THAT(log.lines, testing::Contains("Hv User  : DeleteProfilePrinterRegData - A\n"));
    ASSERT_EQ(StoredBindings().size(), 1U);
    EXPECT_STREQ(StoredBindings()[0].strProfileName, "B");
}

// Were it written over the old one in place, a process that ended half-way would leave a profile that is part
// old and part new.
TEST_F(Saving, AReplacementTakesANewNumberAndInheritsNeitherValuesNorBindings)
{
    // The old A holds number 1 until its replacement is stored, which therefore gets 2. HvOld
    // existed only in the old profile and must not be carried over.
    host.StoreProfile(MakeHeader("A", 1), {{"HvOld", Bytes{1}}});
    BindApplications({1});
    ExpectMessageBox(IDYES);
    const DebugOutput log;
    EXPECT_TRUE(SaveAs("A"));

    EXPECT_THAT(log.lines, testing::Contains("Hv User  : DeleteProfilePrinterRegData - A\n"));
    EXPECT_EQ(host.StoredHeaders().at(1).nProfRegNum, 2U);
    EXPECT_THAT(ListedValues("QVP_0002"), testing::Not(testing::Contains("HvOld")));
    EXPECT_THAT(StoredValuesOf(1), IsEmpty());
    EXPECT_THAT(StoredBindings(), IsEmpty());
}

TEST_F(Saving, AReplacementWithTheFormerHeaderIsSummarizedAfresh)
{
    StoreProfiles({"A"});
    host.DevMode().Set(kCopies, 5);
    // Matches a summary line made of the label with text id 451 and this number.
    const auto copies = [&](const char* number) {
        return testing::Contains(ElementsAre(host.Utf8Text(451), number));
    };
    VisitPage([&](Dialog page) {
        page.SelectRows(kRows, {1});
        EXPECT_THAT(page.Rows(kSummary), copies("11"));
        // Name and comment are those already stored, and the row stays at 1, so the header differs
        // in its number alone. The summary must still go from the old 11 copies to the 5 of the
        // current device mode.
        ExpectHeader("A", "About A");
        ExpectMessageBox(IDYES);
        page.Click(kAdd);
        ASSERT_EQ(host.StoredHeaders().at(1).nProfRegNum, 2U);
        EXPECT_EQ(page.SelectedRows(kRows), Ids{1});
        EXPECT_THAT(page.Rows(kSummary), copies("5"));
    });
}

TEST_F(Saving, TheTwentyFifthProfileIsTheLast)
{
    // Together with the factory default these are 25 headers, which leaves room for one more.
    StoreManyProfiles(24);
    const auto before = host.Snapshot();
    // The factory default counts, whether it has a row or not.
    for (const bool hidesFactoryDefault : {false, true})
    {
        SCOPED_TRACE(hidesFactoryDefault);
        // Puts the count and the headers back to the 24 profiles for the second round. Values of
        // the profile "Last" stay behind, but no header names them.
        for (const auto& [name, data] : before)
            host.Values().Write(name, data);
        host.ModelInfo().Set(Flag<u32>{4448, Bit{0}}, hidesFactoryDefault);
        VisitPage([&](Dialog page) {
            ExpectHeader("Last");
            page.Click(kAdd);
            // The stored count is 26 either way; hiding the factory default only takes its row
            // from the page.
            EXPECT_EQ(page.Column(kRows).size(), hidesFactoryDefault ? 25U : 26U);
            EXPECT_EQ(EnabledButtonsOf(page), (Ids{kDelete, kEdit, kApply, kExport}));
            // Neither shows a dialog.
            page.Send(WM_COMMAND, kAdd);
            page.Send(WM_COMMAND, kImport);
        });
        EXPECT_EQ(TheModule().RunSaveAsProfile(nullptr, host.Collection(), nullptr), 0U);
        EXPECT_EQ(host.Values().ReadNumber("QvProfileCount"), 26U);
    }
}

TEST_F(Saving, ARefusedWriteLeavesThePrintersValuesAsTheyWere)
{
    StoreProfiles({"A"});
    standin::StoreProfileValue(host.Values(), 1, "HvOld", Bytes{1});
    BindApplications({1});
    VisitPage();
    host.options.pageId = 5999;
    // The note of the numbers, six values, their directory and the headers; a new profile also changes the
    // count.
    EXPECT_EQ(RefuseEachWrite("B", false, Place::Printer), 10);
    EXPECT_EQ(RefuseEachWrite("A", true, Place::Printer), 9);
}

TEST_F(Saving, ARefusedWriteLeavesTheUsersValuesAsTheyWere)
{
    host.ConnectAsClient(Place::PerUser);
    host.UserValues().Write("HvMine", Bytes{7});
    StoreProfiles({"A"}, Place::PerUser);
    // The sum is that of the printer's store with two values, the device mode and HvMine, in place
    // of six: 6 writes for a new profile and 5 for a replacement, which leaves the count as it is.
    EXPECT_EQ(RefuseEachWrite("B", false, Place::PerUser), 6);
    EXPECT_EQ(RefuseEachWrite("A", true, Place::PerUser), 5);
}

TEST_F(Saving, AfterAFailureThePageShowsWhatIsStoredAndCanTryAgain)
{
    StoreProfiles({"A", "B"});
    VisitPage([&](Dialog page) {
        // Only the write of the headers fails, after the user has agreed to replace A. The page
        // must then still show the old A in its old place.
        host.refuseWrite = Named("QvProfileData");
        ExpectHeader("A");
        ExpectMessageBox(IDYES);
        ExpectMessageBox();
        page.Click(kAdd);
        EXPECT_EQ(page.Column(kRows), (Names{kFactory, "A", "B"}));

        // The same page stays open: its next Add has to work on the stored list, with nothing left
        // over from the failed one.
        host.refuseWrite = {};
        ExpectHeader("C");
        page.Click(kAdd);
    });
    EXPECT_EQ(host.StoredNames(), (Names{kFactory, "A", "B", "C"}));
}

TEST_F(Saving, AValueFileThatCannotBeMadeIsReportedInWindowsWords)
{
    const auto windows = UseNarrowPlatform();
    const auto full = REPLACE_IMPORT(CreateFileA, [](const char* path, DWORD access, auto... others) {
        // Files opened for anything but writing go to the real function, so the page can still
        // read what it needs.
        if (access != GENERIC_WRITE)
            return REAL_IMPORT(CreateFileA)(path, access, others...);
        // CreateFileA reports failure by INVALID_HANDLE_VALUE, not null, and leaves the reason as
        // the thread's last error. The message box must give the text for exactly that code.
        SetLastError(ERROR_DISK_FULL);
        return INVALID_HANDLE_VALUE;
    });
    ExpectMessageBox();
    EXPECT_FALSE(SaveAs("A"));
    ExpectLastError(ERROR_DISK_FULL, kAddTitle);
    EXPECT_EQ(host.StoredNames(), Names{kFactory});
}

TEST_F(Saving, AnUnreadableListIsNotOverwritten)
{
    StoreProfiles({"A"});
    const auto stored = host.Snapshot();
    host.refuseRead = Named("QvProfileData");
    VisitPage([&](Dialog page) {
        // No header dialog is expected, only the error: the save ends before it asks for a name.
        // Were the unread list taken for an empty one, storing a new profile would drop A from it.
        ExpectMessageBox();
        page.Click(kAdd);
    });
    ExpectLastError(ERROR_READ_FAULT, kAddTitle);
    EXPECT_TRUE(host.Snapshot() == stored);
}

} // namespace
} // namespace qv::test
