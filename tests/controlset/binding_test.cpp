// The page object binds itself to the host: first use, language, and the printer's name.
#include "harness/handmade_file.h"
#include "harness/host_test.h"

#include "store/value_store.h"

namespace qv::test
{
namespace
{

using handmade::Padded;
using testing::ElementsAre;

constexpr Field<i16> kCopies{86};
constexpr u32 kNarrow = 3;

class Binding : public HostTest
{
public:
    // Either restore export does no more than that for a name that no profile has.
    void Bind() { TheModule().RestoreDevModeFromProfile(host.Collection(), nullptr, "Unknown"); }

    CApiControlSet& PageObject()
    {
        collection->SetUIManager(&host);
        collection->SetDriverUIManager(&host);
        return *collection->GetItem(0, 0x10000);
    }

    std::unique_ptr<CApiCtrlSetCollection> collection =
        TheModule().Make<CApiCtrlSetCollection>("CControlSetProfil");
};

TEST_F(Binding, AUsersFirstUseResetsTheSettingsOnce)
{
    // A missing per-user key is what marks a first use. The reset turns the two copies into the
    // default's one and the key gets its three values, so the second Bind finds the key and leaves
    // the copies at two.
    host.Values(Place::PerUser).DeleteKey();
    host.DevMode().Set(kCopies, 2);

    Bind();
    EXPECT_EQ(host.DevMode().Get(kCopies), 1);
    EXPECT_EQ(host.told.devModeUpdates, 1);
    EXPECT_EQ(host.Snapshot(Place::PerUser),
              (std::map<std::string, Bytes>{
                  {"QvClientProfile", {0}}, {"QvProfileCount", {}}, {"QvProfileData", {}}}));
    EXPECT_EQ(host.Values(Place::PerUser).Type("QvProfileCount"), 3U);

    host.DevMode().Set(kCopies, 2);
    Bind();
    EXPECT_EQ(host.DevMode().Get(kCopies), 2);
}

TEST_F(Binding, AProfileIsAppliedToTheSettingsThatTheFirstUseLeft)
{
    Bytes stored = host.DefaultDevMode();
    View(stored).Set(kCopies, 7);
    host.StoreProfile(MakeHeader("Draft", 1), {{"Default DevMode", stored}});
    host.Values(Place::PerUser).DeleteKey();
    host.Settings().Set(Field<u8>{901}, 1);

    // Here the reset and the apply happen in one call. The reset may put the device mode elsewhere
    // in memory, so the sheet's own state, byte 901 and the 40 bytes at 956, has to be read after
    // it and through a fresh pointer.
    TheModule().RestoreDevModeFromProfile(host.Collection(), nullptr, "Draft");

    EXPECT_EQ(host.told.devModeResets, 1);
    EXPECT_EQ(host.DevMode().Get(kCopies), 7);
    EXPECT_EQ(host.Settings().Get(Field<u8>{901}), 1);
    EXPECT_EQ(host.Settings().Sub({956, 40}).ToBytes(), Bytes(40)) << "Read where the settings used to be";
}

TEST_F(Binding, APrinterWithoutProfilesGetsTheFactoryDefaultAndNothingElse)
{
    // Language 1049 takes code page 1251, in which the five Cyrillic letters are the bytes C7 E0
    // E2 EE E4. The record is 32 bytes of name, 512 of comment and 12 zero bytes. The second Bind
    // finds the list and must not add another record.
    host.options.language = 1049;
    host.texts = {{1940, L"\u0417\u0430\u0432\u043E\u0434"}, {1941, L"Comment"}};
    Bind();
    Bind();
    EXPECT_EQ(host.Values().ReadNumber("QvProfileCount"), 1U);
    EXPECT_EQ(host.Values().Read("QvProfileData"),
              handmade::Join({Padded("\xC7\xE0\xE2\xEE\xE4", 32), Padded("Comment", 512), Bytes(12)}));
}

TEST_F(Binding, AnUnreadableListIsNotTakenForAnEmptyOne)
{
    host.StoreProfile(MakeHeader("Draft", 1));
    // An empty list would be replaced by one that holds just the factory default, and Draft would
    // be lost. A failed read therefore has to leave the stored list as it is.
    host.refuseRead = Named("QvProfileData");
    Bind();
    EXPECT_THAT(host.StoredNames(), ElementsAre("Factory Default", "Draft"));
}

TEST_F(Binding, AnEditWithoutTheHostsListFindsTheProfile)
{
    host.StoreProfile(MakeHeader("Draft", 1), {{"Default DevMode", host.DefaultDevMode()}});
    ExpectDialog([](Dialog header) {
        header.Type(1038, "Final");
        header.Click(IDOK);
    });
    EXPECT_EQ(TheModule().EditProfileDialog(nullptr, host.Collection(), nullptr, "Draft", nullptr, 0), 1);
    EXPECT_THAT(host.StoredNames(), ElementsAre("Factory Default", "Final"));
}

TEST_F(Binding, TheLanguagePicksThePagesTemplateAndCodePage)
{
    // A row that ends after the code page runs on Windows Vista, on platform 2 and without an
    // overriding language. The same language can take another template on an older system: 1033
    // has 11123 on Vista and 11124 on XP.
    const struct
    {
        u16 language;
        u16 templateId;
        UINT codePage;
        WindowsRelease windows = kWindowsVista;
        u32 platform = 2;
        u16 overriding = 0;
        bool overrideCleared = false;
    } cases[] = {
        {1025, 11128, 1256},
        {1065, 11128, 1256},
        {1037, 11128, 1255},
        {1041, 11126, 932},
        {1042, 11127, 949},
        {192, 11129, 936},
        {193, 11130, 950},
        {1026, 11124, 1251},
        {1049, 11124, 1251},
        {1027, 11124, 1252},
        {1029, 11124, 1250},
        {1038, 11124, 1250},
        {1045, 11124, 1250},
        {1048, 11124, 1250},
        {1032, 11124, 1253},
        {1051, 11124, 852},
        {1054, 11124, 874},
        {1055, 11124, 1254},
        {1063, 11124, 1257},
        {1066, 11124, 1258},
        {1033, 11123, 1252},
        {1031, 11123, 1252},
        {1034, 11123, 1252},
        {1040, 11123, 1252},
        {1043, 11123, 1252},
        {1036, 11123, 1252},
        {3084, 11124, 1252},
        {1046, 11123, 1252},
        {2070, 11124, 1252},
        {1053, 11124, 1252},
        {1033, 11124, 1252, kWindowsXP},
        {1031, 11125, 1252, kWindowsNT4},
        {1051, 11125, 852, kWindows98, kNarrow},
        {1041, 11126, 932, kWindows98, kNarrow},
        // The model's language counts, but for the font of a Western page and for a script of its own.
        {1031, 11124, 1250, kWindowsVista, 2, 1029},
        {1053, 11123, 1252, kWindowsVista, 2, 1033},
        {1053, 11124, 1252, kWindowsVista, 2, 1040},
        {1031, 11123, 1252, kWindowsVista, 2, 1053},
        {1031, 11124, 1252, kWindowsVista, 2, 1027},
        {1065, 11123, 1252, kWindowsVista, 2, 1033},
        {1041, 11126, 932, kWindowsVista, 2, 1040, true},
        {1066, 11124, 1258, kWindowsVista, 2, 1040, true},
    };

    u16 asked = 0;
    // Replaces both the narrow and the wide dialog function, hence the open type of the name. The
    // template comes as a number in the low word of that pointer, and the null result means that
    // no real window is made.
    const auto noWindow = [&](HINSTANCE, const auto* name, auto...) -> HWND {
        asked = LOWORD(name);
        return nullptr;
    };
    const auto narrow = REPLACE_IMPORT(CreateDialogParamA, noWindow);
    const auto wide = REPLACE_IMPORT(CreateDialogParamW, noWindow);
    // No two of the code pages make the same bytes of this.
    const std::wstring sample = L"\u00E9\u00F0\u010D\u011F\u0105\u01B0\u0416\u03A9\u05D0\u0639\u0E01\u8868";
    host.texts[1940] = sample;

    for (const auto& each : cases)
    {
        SCOPED_TRACE(Format("language %d, overridden by %d", each.language, each.overriding));
        const auto windows = PretendWindows(each.windows);
        host.options.language = each.language;
        host.options.platformKind = each.platform;
        host.ModelInfo().Set(Field<u8>{252}, each.overriding != 0);
        host.ModelInfo().Set(Field<u16>{256}, each.overriding);

        SIZE size{};
        PageObject().CreatePage(&size);
        EXPECT_EQ(asked, each.templateId);
        EXPECT_EQ(host.ModelInfo().Get(Field<u8>{252}) != 0, each.overriding && !each.overrideCleared);

        // The factory default's name is stored in the code page of the moment, so the list of the
        // row before has to go. Bind then makes it anew from text 1940, and the bytes of the
        // sample tell which code page was used.
        host.Values().Delete("QvProfileCount");
        host.Values().Delete("QvProfileData");
        Bind();
        EXPECT_THAT(host.StoredNames(), ElementsAre(ToNarrow(sample, each.codePage)));
    }
}

TEST_F(Binding, TheStoreGetsThePrintersNameWhenHostAndSystemDisagreeOnThePlatform)
{
    // The euro sign's narrow byte is not its wide character's low one.
    TestHost named{standin::SampleColor(), L"\u20AC " + host.Name()};
    // First the host alone reports the narrow platform, and the deletion must still work. Then the
    // host reports platform 2 while the system pretends to be Windows 98; the value lands in a
    // file, so there the system decides and not the host.
    named.options.platformKind = kNarrow;
    EXPECT_TRUE(HVPROFQVP(named.Bridge()).DeleteValue("PrinterDriverData", "Setup"));
    EXPECT_FALSE(named.Values().Has("Setup"));

    named.options.platformKind = 2;
    const auto windows = PretendWindows(kWindows98);
    const DriverDirectory directory;
    EXPECT_TRUE(HVPROFQVP(named.Bridge()).WriteOneValue(1, {"HvA", {1}}));
    EXPECT_EQ(directory.Files(), (FileContents{{ToNarrow(named.Name(), CP_UTF8) + "_QVP_0001_HvA", {1}}}));
}

// The narrow platform's value files bear the printer's name.
class Rename : public Binding
{
public:
    // The members declared below are ready before this body runs, so it already works under the
    // pretended Windows 98. A slash cannot stand in a file name, so the files of Old/1 start with
    // Old_1, while the recorded PrinterName keeps the slash.
    Rename()
    {
        host.options.platformKind = kNarrow;
        host.ReportPrinterName(L"Old/1");
        host.StoreProfile(MakeHeader("Draft", 1));
        host.Values().Write("PrinterName", Padded("Old/1", 260));
        for (const auto& [name, data] : FilesOf("Old_1"))
            directory.Write(name, data);
    }
    // Members of this class are destroyed before those of its base. The collection belongs to the
    // base, so it is released here, while the pretended system and the directory still exist.
    ~Rename() override { collection.reset(); }

    // With a file of another printer, which never moves.
    static FileContents FilesOf(const std::string& printer)
    {
        // Old_12 starts with Old_1 too, so a match without the underscore behind the name would
        // take its file along.
        return {
            {printer + "_QVP_0001_HvA", {1}}, {printer + "_QVP_0002_HvB", {2}}, {"Old_12_QVP_0001_HvA", {3}}};
    }

    void OpenPage()
    {
        SIZE size{};
        ASSERT_GT(PageObject().CreatePage(&size)->cx, 0);
    }

    const ImportPatch windows = PretendWindows(kWindows98);
    DriverDirectory directory;
};

TEST_F(Rename, TheFilesFollowWhileThePageIsOpenAndLeavingItRecordsTheName)
{
    OpenPage();
    host.ReportPrinterName(L"New|2");
    PageObject().SyncPrinterBinding(0);
    EXPECT_EQ(directory.Files(), FilesOf("New_2"));

    // Deleting the value first shows that StorePrinterName writes it. It records the reported name
    // with its bar, not the form used for files, padded to 260 bytes.
    host.Values().Delete("PrinterName");
    EXPECT_TRUE(PageObject().StorePrinterName(0));
    EXPECT_EQ(host.Values().Read("PrinterName"), Padded("New|2", 260));
    EXPECT_EQ(host.Values().Type("PrinterName"), 3U);
}

TEST_F(Rename, TheFilesFollowOneRenameAfterAnother)
{
    // This rename comes before the page opens, so it shows as a difference between the reported
    // name and the recorded Old/1. The later ones have to start from the name that the files bear
    // by then: Third from Second, Fourth from Third.
    host.ReportPrinterName(L"Second");
    OpenPage();
    EXPECT_EQ(directory.Files(), FilesOf("Second"));

    for (const std::string name : {"Third", "Fourth"})
    {
        host.ReportPrinterName(ToWide(name, CP_ACP));
        PageObject().SyncPrinterBinding(0);
        EXPECT_EQ(directory.Files(), FilesOf(name));
    }
}

} // namespace
} // namespace qv::test
