// Export and import, worked through the page of the built module.
#include "harness/handmade_file.h"
#include "harness/host_test.h"

#include <fstream>

namespace qv::test
{
namespace
{

using namespace handmade;
using testing::ElementsAre;
using Names = std::vector<std::string>;
namespace fs = std::filesystem;

// These are control identifiers on the page: the first three are buttons that get clicked, and
// kProfiles is the list whose rows are selected and read.
constexpr int kImport = 109;
constexpr int kApply = 110;
constexpr int kExport = 111;
constexpr int kProfiles = 1149;
constexpr u32 kDriverVersion = 0x0100;
// The second button is the default, which in a yes/no question is No, so pressing Enter by reflex
// does not accept.
constexpr UINT kQuestion = MB_ICONEXCLAMATION | MB_DEFBUTTON2;

// Reads the file in binary, so that line ends arrive unchanged. A file that cannot be opened gives
// empty bytes and no error.
Bytes Contents(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator(file), {}};
}

// A profile that can be told by its one value.
Bytes Marked(const std::string& name, u8 mark)
{
    return FileRecord({.name = name, .values = Value("HvMark", {mark})});
}

// A file from the test's own model, so that nothing is asked about it.
Bytes FileOf(std::initializer_list<Bytes> records)
{
    // The count in the header comes from the list itself. A test that needs the two to disagree
    // has to build the file with Header and Join.
    return Join({Header(records.size(), "Sample Color", kDriverVersion), Join(records)});
}

// Converted to UTF-8 because the texts held in messageBoxes are compared in that encoding.
std::string ErrorText(DWORD error)
{
    return ToNarrow(SystemErrorText(error), CP_UTF8);
}

// Runs commands on the page against a scratch folder and compares the messages, the file and the
// stored values afterwards. Dialogs are scripted ahead: a test queues the expected answers, and
// the module's call then uses them up. The file at `path` is both what an export writes and what
// an import reads, so a file left by one step is met by the next.
class Transfer : public HostTest
{
protected:
    Transfer() { fs::create_directories(folder); }
    ~Transfer() override { fs::remove_all(folder); }

    // The script for the page has to be registered before RunProfile, which opens the page and
    // runs `steps` inside its call. A page that the steps leave open is cancelled, so that the
    // call can end.
    void OnPage(TestHost& printer, const Steps& steps)
    {
        ExpectDialog([&](Dialog page) {
            steps(page);
            if (page.IsOpen())
                page.Click(IDCANCEL);
        });
        TheModule().RunProfile(nullptr, printer.Collection(), nullptr, nullptr);
    }

    // Each of `answers` goes to one message box, and messageBoxes then holds just those.
    void Command(Dialog page, int button, const std::vector<int>& answers)
    {
        messageBoxes.clear();
        // `path` is read at this moment, so a test can point it elsewhere between two commands.
        ExpectFileDialog(path);
        for (const int answer : answers)
            ExpectMessageBox(answer);
        page.Click(button);
        // The count makes an empty `answers` a check of its own: the command must finish without
        // asking or reporting anything.
        EXPECT_EQ(messageBoxes.size(), answers.size());
    }

    // Replaces what the file held. The stream closes on return, so the contents are complete
    // before a command opens the file.
    void Put(const Bytes& contents) const
    {
        std::ofstream file(path, std::ios::binary);
        std::ranges::copy(contents, std::ostreambuf_iterator(file));
    }

    // Works on a page that is already open, for tests that look at the list between imports or
    // import several times on one page.
    void Import(Dialog page, const Bytes& file, const std::vector<int>& answers = {})
    {
        Put(file);
        Command(page, kImport, answers);
    }

    // Opens a page of its own for the one import, so the list is loaded afresh from what is
    // stored.
    void Import(const Bytes& file, const std::vector<int>& answers = {})
    {
        OnPage(host, [&](Dialog page) { Import(page, file, answers); });
    }

    // `rows` are positions in the list and not profile numbers. Row 0 is the factory default, so
    // {1} is the first profile behind it.
    void Export(const std::vector<int>& rows, const std::vector<int>& answers = {})
    {
        OnPage(host, [&](Dialog page) {
            page.SelectRows(kProfiles, rows);
            Command(page, kExport, answers);
        });
    }

    // Looks at the last box only. Earlier boxes of the same command stay in messageBoxes, where a
    // test can reach them by index. The ASSERT leaves just this function, and the test goes on
    // after it.
    void ExpectLastMessage(const std::string& text, u32 titleId, UINT flags = MB_OK | MB_ICONEXCLAMATION)
    {
        ASSERT_FALSE(messageBoxes.empty());
        EXPECT_EQ(messageBoxes.back().text, text);
        EXPECT_EQ(messageBoxes.back().caption, host.Utf8Text(titleId));
        EXPECT_EQ(messageBoxes.back().flags, flags);
    }

    // Stores the profile directly, without the page. The device mode is included because an export
    // leaves out a profile that has none.
    void StoreMarked(const std::string& name, u32 number, u8 mark)
    {
        host.StoreProfile(MakeHeader(name, number),
                          {{"Default DevMode", host.DefaultDevMode()}, {"HvMark", {mark}}});
    }

    // Each stored profile behind the factory default, as "name number mark".
    Names Stored(Place place = Place::Printer) const
    {
        // A header with number 0 is skipped. A profile without HvMark shows the mark 0, so "B 5 0"
        // means profile 5 with no such value.
        Names stored;
        for (const ProfileHeader& header : host.StoredHeaders(place))
            if (const u32 number = header.nProfRegNum)
                stored.push_back(Format(
                    "%s %u %u", header.strProfileName, number,
                    host.Values(place).Read(Format("QVP_%04u_HvMark", number)).value_or(Bytes{0}).at(0)));
        return stored;
    }

    // `folder` has to stay declared before `path`, which is built from it. Both are ready when the
    // constructor's body creates the directory.
    const fs::path folder = fs::temp_directory_path() / host.Name();
    fs::path path = folder / "profiles.qvp";
};

// Takes two profiles from one model to another through a file. Importing must store them without
// touching the current settings; fitting them to the second printer happens when they are applied.
TEST_F(Transfer, ProfilesFromTheColorPrinterApplyFittedOnTheMonoPrinter)
{
    const auto save = [&](const std::string& name) {
        ExpectDialog([&](Dialog header) {
            header.Type(1038, name);
            header.Click(IDOK);
        });
        TheModule().RunSaveAsProfile(nullptr, host.Collection(), nullptr);
    };
    standin::SetPaper(host.DevMode(), standin::SampleColor(), DMPAPER_A3);
    host.GetDevMode()->dmPrintQuality = host.GetDevMode()->dmYResolution = 1200;
    host.GetDevMode()->dmDuplex = DMDUP_VERTICAL;
    save("Plans");
    // Back to the defaults, so that "Cards" does not inherit the resolution and duplex set for
    // "Plans".
    host.ReplaceDevMode(host.DefaultDevMode());
    host.GetDevMode()->dmPaperSize = 306; // the postcard
    save("Cards");
    Export({1, 2});

    TestHost mono{standin::SampleMono()};
    const auto apply = [&](const std::string& name) {
        OnPage(mono, [&](Dialog page) {
            page.SelectRow(kProfiles, name);
            page.Click(kApply);
        });
        return *mono.GetDevMode();
    };
    OnPage(mono, [&](Dialog page) {
        const Bytes settings = mono.DevMode().ToBytes();
        // The one Yes accepts a file from another model. Afterwards the last imported profile, row
        // 2, is selected.
        Command(page, kImport, {IDYES});
        EXPECT_THAT(page.Column(kProfiles), ElementsAre("Factory Default", "Plans", "Cards"));
        EXPECT_THAT(page.SelectedRows(kProfiles), ElementsAre(2));
        EXPECT_EQ(mono.DevMode().ToBytes(), settings);
    });
    // The paper list still has its one entry here. Applying "Cards" further down is what raises
    // the count to 2.
    EXPECT_EQ(mono.Values().ReadNumber("HvCPSCount"), 1u);
    EXPECT_FALSE(mono.Values().Has("QVP_0001__Setup"));

    // The settings were A3 at 1200 on both axes. Paper, resolution and colour change to what this
    // printer gets, while duplex comes through as saved.
    const DEVMODEW plans = apply("Plans");
    EXPECT_EQ(plans.dmPaperSize, DMPAPER_LETTER);
    EXPECT_EQ(plans.dmPrintQuality, 600);
    EXPECT_EQ(plans.dmYResolution, 600);
    EXPECT_EQ(plans.dmDuplex, DMDUP_VERTICAL);
    EXPECT_EQ(plans.dmColor, DMCOLOR_MONOCHROME);

    EXPECT_EQ(apply("Cards").dmPaperSize, 306);
    EXPECT_EQ(mono.Values().ReadNumber("HvCPSCount"), 2u);
    // The postcard's entry stands in front of the one that was there before. Each entry is 32 + 4
    // + 4 + 8 = 48 bytes.
    EXPECT_EQ(mono.Values().Read("HvCPSData"),
              Join({Padded("Postcard", 32), Dword(1000), Dword(1480), Bytes(8), Padded("Shipping label", 32),
                    Dword(1020), Dword(1520), Bytes(8)}));
}

TEST_F(Transfer, TheSampleFileImports)
{
    // Only `path` moves to the sample. The destructor removes `folder`, so the sample itself is
    // left in place.
    path = fs::path(QV_SAMPLES) / "office.qvp";
    OnPage(host, [&](Dialog page) { Command(page, kImport, {}); });
    EXPECT_THAT(host.StoredNames(),
                ElementsAre("Factory Default", "Everyday draft", "Handout", "A3 presentation"));

    TheModule().RestoreDevModeFromProfile(host.Collection(), nullptr, "A3 presentation");
    EXPECT_EQ(host.GetDevMode()->dmPaperSize, DMPAPER_A3);
    EXPECT_EQ(host.GetDevMode()->dmOrientation, DMORIENT_LANDSCAPE);
}

// Compares the whole file, so any change in the order, padding or count of what an export writes
// shows up here.
TEST_F(Transfer, AnExportIsExactToTheByte)
{
    // The first 220 + 4096 = 4316 bytes come from the default device mode, and the final size of
    // 9436 leaves 5120 behind them. The word at 86 is expected in the file as Number(11, 3), the
    // two bytes at 622 as buffer 69, and the appended block as buffer 201.
    Bytes devMode = Peek(host.DefaultDevMode(), 0, 220 + 4096);
    Append(devMode, Block(20000, 20, 9));
    devMode.resize(9436);
    Poke(devMode, 86, Word(3));
    Poke(devMode, 220 + 402, {7, 8});
    ProfileHeader header = MakeHeader("Draft", 4, "Saves toner");
    // The file must not carry these characters: the expected record has only "Draft" and "Saves
    // toner".
    header.strProfileName[20] = header.strProfileInfo[20] = 'x'; // behind the terminators
    header.nProfileIcon = 44;
    header.rgbIconColor = 0x00FF8000;
    ProfileValues values{{"_Setup", {4, 5}}, {"Default DevMode", devMode}};
    Bytes section3;
    // Counts down to 1, so the names are stored in an order that is not sorted, and the file must
    // keep that order. The test against 0 ends the loop before the unsigned index could wrap.
    for (u8 index = 101; index > 0; --index)
    {
        values.emplace_back(Format("Hv%d", index), Bytes{index});
        Append(section3, Value(values.back().first, {index}, 0));
    }
    host.StoreProfile(header, values);
    StoreMarked("Not chosen", 1, 1);
    // Without a device mode it would be written as if it had the factory default's settings.
    host.StoreProfile(MakeHeader("Bare", 2), {{"HvMark", {2}}});

    // Fifty thousand ones as the old file: if any of them outlived the export, the comparison
    // would fail.
    Put(Bytes(50000, 1));
    // Row 1 is "Draft", whose number is 4, and row 3 is "Bare". Yes allows the overwrite, and OK
    // closes the message about "Bare".
    Export({1, 3}, {IDYES, IDOK});
    ExpectLastMessage(
        "The settings of the profile \"Bare\" are missing or cannot be read, so it cannot be used. "
        "It has been left out of the file.",
        1937);
    // The header counts 1 although two rows were chosen, because "Bare" is not written.
    EXPECT_EQ(Contents(path),
              Join({Header(1, "Sample Color", kDriverVersion, 9),
                    FileRecord({.name = "Draft",
                                .numbers = Number(11, 3),
                                .buffers = Join({Buffer(69, {7, 8}), Buffer(201, Block(20000, 20, 9))}),
                                .values = section3,
                                .setup = Value("_Setup", {4, 5}),
                                .comment = "Saves toner",
                                .icon = 44,
                                .color = 0x00FF8000,
                                .model = "Sample Color"})}));
}

// The two bytes at offset 10 of the file follow the locale's default language. Several locales
// share one code, and an empty answer from the system gives 0.
TEST_F(Transfer, AnExportNamesTheUsersLanguage)
{
    StoreMarked("Plain", 1, 1);
    const std::pair<const char*, u32> cases[] = {{"0411", 17},  {"0404", 193}, {"0c04", 193}, {"1404", 193},
                                                 {"0804", 192}, {"1004", 192}, {"", 0}};
    for (const auto& [locale, code] : cases)
    {
        // Only this one locale query is answered by the test; others go to the real function. The
        // result counts the terminator as GetLocaleInfoA does, so "0411" returns 5.
        const auto patch = REPLACE_IMPORT(GetLocaleInfoA, [&](LCID id, LCTYPE type, char* out, int capacity) {
            return type == LOCALE_IDEFAULTLANGUAGE ? lstrlenA(lstrcpynA(out, locale, capacity)) + 1
                                                   : REAL_IMPORT(GetLocaleInfoA)(id, type, out, capacity);
        });
        // Without this the second round would meet the overwrite question, for which no answer is
        // queued.
        fs::remove(path);
        Export({1});
        EXPECT_EQ(Peek(Contents(path), 10, 2), Word(code));
    }
}

// Follows the model name that a universal driver writes to files and compares on import. The
// imported files hold no profiles, so the only thing that varies is whether the question about
// another model appears.
TEST_F(Transfer, AUniversalDriverGoesByItsModelsName)
{
    StoreMarked("Plain", 1, 1);
    host.options.universalDriver = true;
    // The header's name fills bytes 16 to 143. The first record starts at 144, and its own name
    // field lies 572 bytes into it.
    const auto expectNames = [&](const std::string& inHeader, const std::string& inRecord) {
        fs::remove(path);
        Export({1});
        EXPECT_EQ(Peek(Contents(path), 16, 128), Padded(inHeader, 128));
        EXPECT_EQ(Peek(Contents(path), 144 + 572, 128), Padded(inRecord, 128));
    };

    // With no name known, the header's field is empty and a file of any model is taken without a
    // question.
    expectNames("", "");
    Import(Header(0, "Any", kDriverVersion));

    // A stored name reaches the header but not the record. From here on even a file named "Sample
    // Color" is asked about.
    host.Values().Write("UniversalModelName", BytesOf(L"Stored"));
    expectNames("Stored", "");
    Import(Header(0, "Stored", kDriverVersion));
    Import(Header(0, "Sample Color", kDriverVersion), {IDNO});

    // The name given by the host goes before the stored one, so a file named "Stored" now counts
    // as another model's.
    host.options.universalModelName = L"Told";
    Import(Header(0, "Told", kDriverVersion));
    Import(Header(0, "Stored", kDriverVersion), {IDNO});

    // 200 characters are cut to 127, which leaves room for the terminator in the 128-byte fields.
    host.options.universalModelName = std::wstring(200, L'x');
    expectNames(std::string(127, 'x'), std::string(127, 'x'));
}

TEST_F(Transfer, AnExportAsksBeforeItOverwritesOrLeavesOutTheFactoryDefault)
{
    StoreMarked("Draft", 1, 1);
    // Row 0 is the factory default. No to the question about it ends the export before a file is
    // created.
    Export({0, 1}, {IDNO});
    ExpectLastMessage(host.Utf8Text(1920), 1937, MB_YESNO | MB_ICONEXCLAMATION);
    EXPECT_FALSE(fs::exists(path));

    Put({1, 2, 3});
    Export({1}, {IDNO});
    ExpectLastMessage(host.Utf8Text(1947), 1937, MB_YESNO | MB_ICONEXCLAMATION);
    EXPECT_EQ(Contents(path), (Bytes{1, 2, 3}));
}

TEST_F(Transfer, AFailedExportIsReportedAndLeavesTheOldFileAlone)
{
    StoreMarked("Draft", 1, 1);
    Put({1, 2, 3});
    // Yes accepts the overwrite, and the failure comes after it. The old bytes must still be
    // there, and the single entry in the folder shows that no partial file was left beside them.
    const auto expectFailure = [&](DWORD error) {
        Export({1}, {IDYES, IDOK});
        ExpectLastMessage(ErrorText(error), 1937);
        EXPECT_EQ(Contents(path), (Bytes{1, 2, 3}));
        EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder)), 1);
    };
    {
        // Half of the data really is written before the failure, so there is something to clean
        // up.
        const auto fullDisk = REPLACE_IMPORT(
            WriteFile, [](HANDLE file, const void* data, DWORD size, DWORD* written, OVERLAPPED*) {
                REAL_IMPORT(WriteFile)(file, data, size / 2, written, nullptr);
                SetLastError(ERROR_DISK_FULL);
                return FALSE;
            });
        expectFailure(ERROR_DISK_FULL);
    }
    {
        // Holding the file open makes replacing it fail, while Contents can still read it.
        const std::ifstream inUse(path);
        expectFailure(ERROR_ACCESS_DENIED);
    }
    host.refuseRead = Named("QVP_0001_HvMark");
    expectFailure(ERROR_READ_FAULT);
    host.refuseRead = {};
    // Cuts the stored device mode short at 1000 bytes. "Draft" cannot be exported after this,
    // which is why the next step stores a second profile.
    host.Values().Write("QVP_0001_Default DevMode", Peek(host.DefaultDevMode(), 0, 1000));
    expectFailure(ERROR_INVALID_DATA);

    path = folder / "no such folder" / "profiles.qvp";
    StoreMarked("Second", 2, 2);
    // There is no old file in a missing folder, so no overwrite question comes and OK is the only
    // answer.
    Export({2}, {IDOK});
    ExpectLastMessage(ErrorText(ERROR_PATH_NOT_FOUND), 1937);
}

// A file is checked to its end before anything is stored. The header promises two records, so even
// the cut right after a complete first record must be refused.
TEST_F(Transfer, ADamagedOrEmptyFileChangesNothing)
{
    StoreMarked("Draft", 1, 1);
    const Bytes first = Marked("New", 2);
    const Bytes whole = Join({Header(2, "Another model"), first, Marked("Draft", 3)});
    OnPage(host, [&](Dialog page) {
        // Forgets what was recorded so far, so that the check on writes below covers only the
        // imports on this page.
        host.told = {};
        // The reader's own test cuts at every byte.
        for (const std::size_t size : {0uLL, 3uLL, 143uLL, 144uLL, 144 + first.size(), whole.size() - 1})
        {
            // The header names another model, yet the one answer is for the refusal: the damage is
            // found before the question about the model is asked.
            Import(page, Peek(whole, 0, size), {IDOK});
            ExpectLastMessage(host.Utf8Text(1789), 1936);
        }
        // A complete file without profiles and a file that does not exist both end without a
        // message.
        Import(page, FileOf({}));
        fs::remove(path);
        Command(page, kImport, {});

        EXPECT_THAT(host.told.writes, testing::IsEmpty());
        EXPECT_THAT(page.Column(kProfiles), ElementsAre("Factory Default", "Draft"));
    });
    EXPECT_THAT(Stored(), ElementsAre("Draft 1 1"));
}

TEST_F(Transfer, AFileOfAnotherModelOrVersionNeedsAYes)
{
    // Differs from the host's model only in the case of one letter, which is enough to be asked.
    Import(Join({Header(1, "Sample color", kDriverVersion), Marked("A", 1)}), {IDNO});
    ExpectLastMessage(host.Utf8Text(1945), 1936, MB_YESNOCANCEL | kQuestion);
    Import(Join({Header(1, "Sample Color", kDriverVersion + 1), Marked("B", 2)}), {IDCANCEL});
    // The name fills its field of 128 with no terminator behind it. After Yes the import still
    // goes through, and as neither A nor B was stored, C takes number 1.
    Import(Join({Header(1, std::string(128, 'x')), Marked("C", 3)}), {IDYES});
    EXPECT_THAT(Stored(), ElementsAre("C 1 3"));
}

TEST_F(Transfer, AProfileOfTheSameNameIsReplacedKeptOrEndsTheImport)
{
    StoreMarked("A", 1, 1);
    StoreMarked("B", 2, 1);
    StoreMarked("C", 3, 1);
    host.texts[2121] = L"Replace %s?";

    // D is stored as 4 before the question about A. Cancel ends the import there: D stays, and E
    // is not reached.
    Import(FileOf({Marked("D", 2), Marked("A", 2), Marked("E", 2)}), {IDCANCEL});
    ExpectLastMessage("Replace A?", 1936, MB_YESNOCANCEL | kQuestion);
    EXPECT_THAT(Stored(), ElementsAre("A 1 1", "B 2 1", "C 3 1", "D 4 2"));

    // A is kept. B takes 5, as 1 to 4 are in use, and frees 2, which E then takes; C takes 6. B's
    // record brings no values, so its old mark is gone and reads as 0. The question about C has no
    // Cancel button, C being the last record.
    Import(FileOf({Marked("A", 3), FileRecord({"B"}), Marked("E", 3), Marked("C", 3)}), {IDNO, IDYES, IDYES});
    ExpectLastMessage("Replace C?", 1936, MB_YESNO | kQuestion);
    // A replacement takes a number that neither the list nor a stored profile uses; the one that it frees is
    // given out again.
    EXPECT_THAT(Stored(), ElementsAre("A 1 1", "D 4 2", "B 5 0", "E 2 3", "C 6 3"));
    // Five profiles and the factory default.
    EXPECT_EQ(host.Values().ReadNumber("QvProfileCount"), 6u);

    // The second F meets the first one from the same file. The first takes the free 3, so the
    // replacement gets 7, but it carries the values, comment and icon of the first record.
    Import(
        FileOf({FileRecord({.name = "F", .values = Value("HvMark", {4}), .comment = "First", .icon = 4}),
                FileRecord({.name = "F", .values = Value("HvMark", {5}), .comment = "Second", .icon = 5})}),
        {IDYES});
    EXPECT_EQ(Stored().back(), "F 7 4");
    EXPECT_EQ(TextOf(host.StoredHeaders().back().strProfileInfo), "First");
    EXPECT_EQ(host.StoredHeaders().back().nProfileIcon, 4u);
}

// Starts from 23 profiles. P1 is replaced under 24 and frees 1, "Factory Default" is passed over,
// A takes 1 and B takes 25. C would be one too many, so the message comes once and D is not tried.
TEST_F(Transfer, TheImportStopsAtTheLimit)
{
    for (u32 number = 1; number <= 23; ++number)
        host.StoreProfile(MakeHeader(Format("P%u", number), number));
    host.texts[2122] = L"At most %d";
    const Bytes file = FileOf({Marked("P1", 1), Marked("Factory Default", 1), Marked("A", 1), Marked("B", 1),
                               Marked("C", 1), Marked("D", 1)});
    const auto before = host.Snapshot();

    for (const u8 hidesFactoryDefault : {0, 1})
    {
        // Puts the values back as they were before the first round, removing those that the
        // previous import added.
        for (const std::string& name : host.Values().Names())
            host.Values().Delete(name);
        for (const auto& [name, data] : before)
            host.Values().Write(name, data);
        // The limit must come out the same whether or not the model hides the factory default.
        host.ModelInfo().Set(Field<u8>{4448}, hidesFactoryDefault);
        Import(file, {IDYES, IDOK});
        ExpectLastMessage("At most 25", 1936);
        EXPECT_EQ(Stored().size(), 25u);
        EXPECT_EQ(Stored().back(), "B 25 1");
        EXPECT_FALSE(host.Values().Read("QVP_0026").has_value()) << "values that no header names";
    }
}

// An empty name and both names of the factory default, the English one and the host's own text,
// are dropped without a message. Names of 32 and comments of 512 characters lose their last one to
// the terminator.
TEST_F(Transfer, NamesAndValuesThatAreNotTheFilesToChooseAreLeftOut)
{
    host.texts[1940] = L"Werkseinstellung";
    host.Values().Write("IDTPassword", Bytes{1});
    Import(FileOf({Marked("", 1), Marked("Factory Default", 1), Marked("Werkseinstellung", 1),
                   FileRecord({.name = std::string(32, 'n'),
                               .values = Join({Value("IDTPassword", {2}), Value("HvMark", Dword(2), 4)}),
                               .comment = std::string(512, 'c'),
                               .icon = 0x80000000,
                               .color = 0x123456})}));

    const std::string name(31, 'n');
    ASSERT_THAT(Stored(), ElementsAre(name + " 1 2"));
    EXPECT_EQ(TextOf(host.StoredHeaders()[1].strProfileInfo), std::string(511, 'c'));
    EXPECT_EQ(host.StoredHeaders()[1].rgbIconColor, 0x123456u);
    // The type given in the file is not taken over.
    EXPECT_EQ(host.Values().Type("QVP_0001_HvMark"), REG_BINARY);

    // Restoring the profile copies its values to the printer, which is where a password from the
    // file would do its damage. The printer's own value must still be there.
    TheModule().RestoreProfilePrinterReg(host.Collection(), nullptr, name.c_str());
    EXPECT_EQ(host.Values().Read("HvMark"), Dword(2));
    EXPECT_EQ(host.Values().Read("IDTPassword"), Bytes{1});
}

// Replacing a profile takes several writes, and each is made to fail in turn. "Old" must then be
// as it was, with nothing remaining of its replacement.
TEST_F(Transfer, ARefusedWriteEndsTheImportAndLeavesNoHalfProfile)
{
    StoreMarked("Old", 1, 1);
    OnPage(host, [&](Dialog page) {
        Import(page, FileOf({Marked("First", 2)}));
        const auto before = host.Snapshot();
        const Bytes file = FileOf({FileRecord({.name = "Old",
                                               .numbers = Number(11, 5),
                                               .values = Join({Value("HvMark", {3}), Value("HvMore", {3})})}),
                                   Marked("Last", 3)});
        // Two values, the device mode, the directory, and the list.
        for (int write = 1; write <= 5; ++write)
        {
            SCOPED_TRACE(write);
            // Refuses the write of this number in the coming import. The same page serves every
            // round, so its list has to recover as well.
            host.refuseWrite = Nth(write);
            Import(page, file, {IDYES, IDOK});
            ExpectLastMessage(ErrorText(ERROR_WRITE_FAULT), 1936);
            EXPECT_EQ(host.Snapshot(), before);
            EXPECT_THAT(page.Column(kProfiles), ElementsAre("Factory Default", "Old", "First"));
        }

        // "Old" takes 3, and "Last" the 1 that it frees.
        host.refuseWrite = Named("QVP_0001_Default DevMode");
        Import(page, file, {IDYES, IDOK});
        EXPECT_THAT(Stored(), ElementsAre("First 2 2", "Old 3 3"));
        EXPECT_FALSE(host.Values().Has("QVP_0001_HvMark"));
        EXPECT_THAT(page.Column(kProfiles), ElementsAre("Factory Default", "First", "Old"));
    });
}

// A binding holds the number of its profile, and a replacement changes that number. Here 2 goes to
// "Unrelated" in the same import, so a binding left at 2 would point to the wrong profile.
TEST_F(Transfer, BindingsFollowAReplacedProfileToItsNewNumber)
{
    StoreMarked("Old", 2, 1);
    const auto binding = [](u32 number) {
        return Join(
            {Padded("Old", 544), Padded("Editor", 32), Padded("edit.exe", 32), Dword(number), Bytes(4)});
    };
    host.Values().WriteNumber("QvProfileAppCount", 1);
    host.Values().Write("QvProfileAppData", binding(2));
    const Bytes file = FileOf({Marked("Old", 2), Marked("Unrelated", 2)});

    // The replacement would be stored under 1. When it fails, the binding must still name 2.
    host.refuseWrite = Named("QVP_0001_HvMark");
    Import(file, {IDYES, IDOK});
    EXPECT_EQ(host.Values().Read("QvProfileAppData"), binding(2));

    host.refuseWrite = {};
    Import(file, {IDYES});
    EXPECT_THAT(Stored(), ElementsAre("Old 1 2", "Unrelated 2 2"));
    EXPECT_EQ(host.Values().Read("QvProfileAppData"), binding(1));
}

// A client is refused when its profiles are the printer's. With profiles per user, numbering
// starts at 1 again although "Shared" has that number, and the printer's values stay untouched.
TEST_F(Transfer, AClientImportsIntoItsOwnProfilesOnly)
{
    StoreMarked("Shared", 1, 1);
    const auto shared = host.Snapshot();

    host.ConnectAsClient(Place::Printer);
    OnPage(host, [&](Dialog page) {
        EnableWindow(page.Item(kImport), TRUE); // as it is on a network port
        Import(page, FileOf({Marked("Shared", 2)}), {IDOK});
        ExpectLastMessage(ErrorText(ERROR_ACCESS_DENIED), 1936);
    });

    host.ConnectAsClient(Place::PerUser);
    Import(FileOf({Marked("Own", 2)}));
    EXPECT_THAT(Stored(Place::PerUser), ElementsAre("Own 1 2"));
    EXPECT_EQ(host.Snapshot(), shared);
}

// The refusal and the questions decide separately whether to read from right to left: 0x0429 turns
// the refusal but not the questions.
TEST_F(Transfer, MessagesTurnRoundByTheirOwnLanguageLists)
{
    const struct
    {
        u16 language;
        UINT refusal, question;
    } cases[] = {{0x040D, MB_RTLREADING | MB_RIGHT, MB_RTLREADING | MB_RIGHT},
                 {0x0429, MB_RTLREADING | MB_RIGHT, 0}};
    StoreMarked("A", 1, 1);
    host.texts[1945] = L"\u3042"; // in neither language's code page
    host.texts[2121] = L"\u3042";
    for (const auto& [language, refusal, question] : cases)
    {
        host.options.language = language;
        // Two hundred zero bytes are refused as a damaged file.
        Import(Bytes(200), {IDOK});
        ExpectLastMessage(host.Utf8Text(1789), 1936, MB_ICONEXCLAMATION | refusal);
        // Yes accepts the other model, and No keeps the stored A, so the next language meets the
        // same state.
        Import(Join({Header(1), Marked("A", 2)}), {IDYES, IDNO});
        EXPECT_EQ(messageBoxes.at(0).text, host.Utf8Text(1945));
        EXPECT_EQ(messageBoxes.at(0).flags, MB_YESNOCANCEL | kQuestion | question);
        // The question with the profile's name loses the character to "?", while the one about the
        // model, checked above, keeps it.
        ExpectLastMessage("?", 1936, MB_YESNO | kQuestion | question);
    }
}

// On import the model's language is 0x042A, yet both questions lose the character. In the export
// only the host's language set to 0x042A keeps it.
TEST_F(Transfer, OnlyTheHostsOwnVietnameseKeepsTheWideTexts)
{
    const auto windows = PretendWindows(kWindowsXP); // where the page keeps the model's language
    host.ModelInfo().Set(Field<u8>{252}, 1);
    host.ModelInfo().Set(Field<u16>{256}, 0x042A);
    StoreMarked("A", 1, 1);
    host.texts[1945] = L"\u3042"; // in no code page of the two languages
    host.texts[2121] = L"\u3042";
    Import(Join({Header(1), Marked("A", 2)}), {IDYES, IDNO});
    EXPECT_EQ(messageBoxes.at(0).text, "?");
    EXPECT_EQ(messageBoxes.at(1).text, "?");

    host.texts[1947] = L"\u3042";
    Put({1});
    for (const auto& [language, shown] : {std::pair<u16, const char*>{0x0409, "?"}, {0x042A, "\u3042"}})
    {
        host.options.language = language;
        // No leaves the old file in place, so the second language is asked about the overwrite
        // too.
        Export({1}, {IDNO});
        EXPECT_EQ(messageBoxes.at(0).text, shown) << language;
    }
}

// The imported values do not appear among the host's values, but the export must bring them back
// unchanged. That includes the one whose name climbs out of its directory, which must not become a
// file there.
TEST_F(Transfer, TheNarrowPlatformCarriesProfilesThroughItsValueFiles)
{
    const auto windows = PretendWindows(kWindows98);
    host.options.platformKind = 3;
    const Bytes values = Join({Value("HvMark", {1}), Value(R"(Hv\..\..\escaped)", {2})});

    Import(Join({Header(1), FileRecord({.name = "A", .numbers = Number(11, 5), .values = values})}), {IDYES});
    EXPECT_TRUE(messageBoxes.at(0).narrow);
    EXPECT_FALSE(host.Values().Has("QVP_0001_HvMark"));
    EXPECT_FALSE(fs::exists(R"(C:\windows\escaped)"));

    // The file just imported is still at `path`, hence the overwrite question.
    Export({1}, {IDYES});
    const Bytes exported = Contents(path);
    const Bytes tail = Join({values, Value("_Setup", {})});
    // The numbers begin behind the 144 bytes of the header and the 700 of the record's fixed part.
    // The values are compared from the end of the file, so what lies between does not matter.
    EXPECT_EQ(Peek(exported, 144 + 700, 8), Number(11, 5));
    EXPECT_EQ(Peek(exported, exported.size() - tail.size(), tail.size()), tail);
}

} // namespace
} // namespace qv::test
