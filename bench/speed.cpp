// The five operations and their floors. What is set up or checked is outside the time that is taken.
#include "bench/speed.h"

#include "harness/prompts.h"
#include "host/public_fields.h"
#include "host/resource_ids.h"
#include "host/value_names.h"
#include "store/store_lock.h"
#include "store/value_store.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

namespace qv::bench
{
namespace
{

using test::TheModule;
namespace page = ctl::page;

using Milliseconds = double;
using Run = std::function<Milliseconds()>;

// The ticks become milliseconds in floating point, because 1000.0 comes first in the product:
// 25,000 ticks at 10,000,000 a second are 2.5 ms. The counter's zero point is arbitrary, so only
// the difference of two calls means anything.
Milliseconds Now()
{
    LARGE_INTEGER ticks{};
    LARGE_INTEGER perSecond{};
    QueryPerformanceCounter(&ticks);
    QueryPerformanceFrequency(&perSecond);
    return 1000.0 * ticks.QuadPart / perSecond.QuadPart;
}

// Whatever `work` does is counted, so callers prepare names and expected values before it and
// check the outcome after it.
Milliseconds Time(const std::function<void()>& work)
{
    const Milliseconds start = Now();
    work();
    return Now() - start;
}

// Takes a copy, so that sorting leaves the caller's order alone. The list must have at least one
// entry. Of five times both indexes are 2, the middle one; of four they are 2 and 1, and the
// result is the mean of those two.
Milliseconds Median(std::vector<Milliseconds> times)
{
    std::ranges::sort(times);
    return (times[times.size() / 2] + times[(times.size() - 1) / 2]) / 2;
}

// Taking turns, the two share whatever else the machine is busy with.
void Compare(const char* name, double target, int rounds, const Run& operation, const Run& floor)
{
    std::vector<Milliseconds> operations;
    std::vector<Milliseconds> floors;
    for (int round = 0; round < rounds; ++round)
    {
        operations.push_back(operation());
        floors.push_back(floor());
    }
    // Medians keep a few slow rounds from moving the ratio. With a target of 2, an operation of 3
    // ms over a floor of 2 ms gives 1.5x and is met. A miss changes a word in the line and fails
    // nothing.
    const double ratio = Median(operations) / Median(floors);
    std::printf("%-8s%9.2f ms%9.2f ms%7.2fx%7.1fx  %s\n", name, Median(operations), Median(floors), ratio,
                target, ratio <= target ? "met" : "MISSED");
}

// The names and sizes of all the values in the printer's key, which also holds every profile's copies. The
// registry lists a key one value a call, and that is the only way to find the driver's values in it.
std::vector<std::pair<std::string, u32>> ListPrinterKey(const Printer& printer)
{
    const std::wstring path = ToWide(
        Format(R"(%s\%s\%s)", value::kPrintersKey, printer.NarrowName().c_str(), value::kDriverDataKey),
        CP_ACP);
    // A key that does not open gives an empty list and no error; the floor of a save then finds
    // nothing to copy.
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return {};
    const UniqueKey key(opened);
    std::vector<std::pair<std::string, u32>> listed;
    for (DWORD index = 0;; ++index)
    {
        wchar_t name[MAX_PATH];
        // RegEnumValueW takes the room for the name from `length` and puts the name's own length
        // there, so it is set anew for each value. No data buffer is passed, yet `size` still
        // receives the size of the data, which a later read needs.
        DWORD length = MAX_PATH;
        DWORD size = 0;
        if (RegEnumValueW(key.get(), index, name, &length, nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS)
            break;
        listed.emplace_back(ToNarrow(std::wstring_view(name, length), CP_ACP), size);
    }
    return listed;
}

// Reads each value of `from` once, and writes it once under the name that it has in `to`.
void CopyValues(Printer& printer, const Values& from, const Values& to)
{
    // The two lists are matched by position and not by name, so they must have the same order, as
    // CopiesIn leaves it. The size to read is that of the expected data.
    for (std::size_t i = 0; i < from.size(); ++i)
        printer.Write(to[i].first, printer.Read(from[i].first, from[i].second.size()));
}

std::string DevModeName(u32 number)
{
    return Format(value::kProfileValueFormat, number, value::kDevMode);
}

// A variant's number of copies is its own number.
int VariantOf(ConstView devMode)
{
    return devMode.Get(dm::dmCopies);
}

// Looks in the printer's key and not through the host. A value that is not there gives empty
// bytes.
Bytes StoredDevMode(const Printer& printer, u32 number)
{
    return printer.PrinterValues().Read(DevModeName(number)).value_or(Bytes());
}

// A profile carries the setup, but it is neither applied nor imported.
Values WithoutSetup(Values values)
{
    std::erase_if(values, [](const auto& each) { return each.first == value::kSetup; });
    return values;
}

// Row 0 is the factory default and stays unselected, so the file gets profiles 1 to 25. The answer
// to the file dialog has to be arranged before the click that brings the dialog up.
void ExportAll(Printer& printer, const std::filesystem::path& file)
{
    DialogDriver driver;
    test::Prompts prompts;
    WithPage(printer, driver, [&](Dialog dialog) {
        std::vector<int> rows;
        for (int row = 1; row <= kProfiles; ++row)
            rows.push_back(row);
        dialog.SelectRows(page::ProfileList, rows);
        prompts.ExpectFileDialog(file);
        dialog.Click(page::Export);
    });
}

// GetUpdateRect returns zero for a window that has nothing left to paint. Checked right after a
// time is taken, this shows that the time included the painting and did not leave it for later.
void ExpectPainted(const Dialog& dialog)
{
    EXPECT_TRUE(dialog.IsOpen());
    for (const HWND window : {dialog.Window(), dialog.Item(page::ProfileList), dialog.Item(page::Summary)})
        EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE)) << "The page is not painted yet";
}

// The comment contains the variant's number, so it tells which profile the page shows. It must
// have reached both its own control and row 1 of the summary, and the row count shows that the
// summary was filled beyond that.
void ExpectDetails(const Dialog& dialog, int variant)
{
    EXPECT_EQ(dialog.Text(page::Comment), ProfileComment(variant));
    EXPECT_EQ(dialog.Cell(page::Summary, 1, 0), ProfileComment(variant));
    EXPECT_GT(dialog.List(page::Summary).RowCount(), 10);
}

// Goes up and down with the keys between the last two rows, which show the same profiles on both printers.
Milliseconds TimeRowChange(Printer& printer)
{
    // The selection starts on the last row, so changes 0, 2, 4 go up to profile 24 and changes 1,
    // 3, 5 go back down to 25.
    constexpr int kChanges = 10;
    std::vector<Milliseconds> times;
    DialogDriver driver;
    WithPage(printer, driver, [&](Dialog dialog) {
        const ListView list = dialog.List(page::ProfileList);
        // Done before the first timed key, so that bringing the last row into view is not part of
        // a time.
        list.Send(LVM_ENSUREVISIBLE, list.RowCount() - 1);
        dialog.SelectRows(page::ProfileList, {list.RowCount() - 1});
        for (int change = 0; change < kChanges; ++change)
        {
            const bool up = change % 2 == 0;
            times.push_back(Time([&] { dialog.Press(up ? VK_UP : VK_DOWN); }));
            ExpectPainted(dialog);
            ExpectDetails(dialog, up ? kProfiles - 1 : kProfiles);
        }
    });
    // The list is empty when the page never came up, which WithPage has reported by then; Median
    // needs an entry.
    return times.empty() ? 0 : Median(times);
}

} // namespace

void PrintSpeedHeading()
{
    // The widths follow the lines that Compare prints: 9 places and " ms" make 12, 7 places and
    // "x" make 8.
    std::printf("%-8s%12s%12s%8s%8s\n", "", "operation", "floor", "ratio", "target");
}

void MeasureApply(Printer& full, int rounds)
{
    int variant = kProfiles;
    const auto applyNext = [&](const std::function<Milliseconds()>& apply) {
        // Operation and floor step the same counter in turn: the first round uses variants 1 and
        // 2, the next 3 and 4, and 25 is followed by 1. So neither finds its own values already in
        // place, and as 25 is odd, both get round to all the variants when there are enough
        // rounds.
        variant = variant % kProfiles + 1;
        const Milliseconds time = apply();
        full.ExpectValues(WithoutSetup(DriverValues(variant)));
        EXPECT_EQ(VariantOf(full.DevMode()), variant);
        return time;
    };
    // Reads `variant` after applyNext has moved it on, so this and the floor have to be run
    // through applyNext.
    const auto operation = [&] {
        const std::string name = ProfileName(variant);
        return Time([&] {
            TheModule().RestoreDevModeFromProfile(full.Collection(), nullptr, name.c_str());
            TheModule().RestoreProfilePrinterReg(full.Collection(), nullptr, name.c_str());
        });
    };
    const auto floor = [&] {
        const Values values = WithoutSetup(DriverValues(variant));
        const Values copies = CopiesIn(variant, values);
        return Time([&] {
            // One read and one setting of the device mode, then 42 values, the 43 less the setup,
            // each read and written once.
            Bytes devMode = full.Read(DevModeName(variant), full.DevMode().Size());
            full.SetDevMode(AsDevMode(devMode));
            CopyValues(full, copies, values);
        });
    };
    Compare(
        "apply", 2, rounds, [&] { return applyNext(operation); }, [&] { return applyNext(floor); });
}

void MeasureSave(Printer& full, int rounds)
{
    const Values values = DriverValues(kProfiles);
    const Values copies = CopiesIn(kProfiles, values);
    // Gives the printer the data of variant 25, which is what `copies` expects of each save below.
    full.SetUp(kProfiles);

    const auto operation = [&] {
        // Leaves entries 0 to 24 in the list, so that the save adds number 25 afresh and meets no
        // profile of the same name.
        full.DropProfilesFrom(kProfiles);
        Milliseconds start = 0;
        // The clock starts once the dialog is filled in and stops when SaveAs returns, so opening
        // the dialog and typing are left out.
        full.SaveAs(kProfiles, [&] { start = Now(); });
        const Milliseconds time = Now() - start;
        full.ExpectValues(copies);
        EXPECT_EQ(VariantOf(StoredDevMode(full, kProfiles)), kProfiles);
        EXPECT_EQ(std::ssize(full.Headers()), kProfiles + 1);
        return time;
    };
    // Reads the stored list once, as a change must, lists the printer's key once, to find the values, and
    // then reads and writes each of them once.
    std::set<std::string> carried;
    for (const auto& [name, data] : values)
        carried.insert(name);
    std::vector<Milliseconds> listings;
    const auto floor = [&] {
        full.DropProfilesFrom(kProfiles);
        const Milliseconds time = Time([&] {
            full.Read(value::kProfileCount, sizeof(u32));
            full.Read(value::kProfileData, kProfiles * sizeof(ProfileHeader));
            // Timed a second time inside the floor's own time, so that the listing's share can be
            // printed below.
            const Milliseconds start = Now();
            const auto listed = ListPrinterKey(full);
            listings.push_back(Now() - start);
            Values found;
            // The key lists the profiles' copies as well; only the driver's own names are read,
            // with the size that the listing gave.
            for (const auto& [name, size] : listed)
                if (carried.contains(name))
                    found.emplace_back(name, full.Read(name, size));
            for (const auto& [name, data] : CopiesIn(kProfiles, found))
                full.Write(name, data);
        });
        full.ExpectValues(copies);
        return time;
    };
    Compare("save", 1.5, rounds, operation, floor);
    std::printf("%-8s%9.2f ms of the floor: one listing of the printer's key\n", "", Median(listings));
    std::vector<Milliseconds> locks;
    // A single lock is quickly taken, so there are many more samples: 41 rounds give 4,100. The
    // lock goes out of scope inside the lambda, which puts its release in the time too.
    for (int round = 0; round < 100 * rounds; ++round)
        locks.push_back(Time([&] { const StoreLock lock(Host(full.Collection()), Place::Printer); }));
    std::printf("%-8s%9.3f ms of the save: taking and releasing the store's lock once\n", "", Median(locks));
    // As a save finds no note of a change that ended, notes its new number, and deletes the note at its end.
    const HVPROFQVP store(Host(full.Collection()));
    const u32 note[] = {kProfiles, 0};
    std::vector<Milliseconds> notes;
    for (int round = 0; round < 10 * rounds; ++round)
        notes.push_back(Time([&] {
            store.Values().ReadValue(value::kProfilePending);
            std::ignore = store.Values().WriteValue(value::kProfilePending, BytesOf(note));
            store.Values().DeleteValue(value::kDriverDataKey, value::kProfilePending);
        }));
    std::printf("%-8s%9.3f ms of the save: reading, writing and deleting the note once\n", "", Median(notes));
    // Drops the copies that the last floor wrote and saves profile 25 again, so that the next
    // measurement finds `full` complete.
    operation(); // the floor leaves values without a profile
}

void MeasureImport(Printer& full, int rounds)
{
    const auto file = std::filesystem::temp_directory_path() / (full.Name() + L".qvp");
    ExportAll(full, file);
    Values values;
    Values devModes;
    for (int variant = 1; variant <= kProfiles; ++variant)
    {
        // An import has to produce 42 values for each of 25 profiles, 1,050 in all. The device
        // modes are kept apart, because they are checked by their number of copies and not byte
        // for byte.
        std::ranges::move(CopiesIn(variant, WithoutSetup(DriverValues(variant))), std::back_inserter(values));
        devModes.emplace_back(DevModeName(variant), StoredDevMode(full, variant));
    }

    Printer printer;
    const auto importAfresh = [&](const std::function<Milliseconds()>& import) {
        // Back to the factory default alone. This also removes what a floor has written, although
        // no entry in the list refers to it.
        printer.DropProfilesFrom(1);
        const Milliseconds time = import();
        printer.ExpectValues(values);
        for (int variant = 1; variant <= kProfiles; ++variant)
            EXPECT_EQ(VariantOf(StoredDevMode(printer, variant)), variant);
        return time;
    };
    const auto operation = [&] {
        Milliseconds time = 0;
        DialogDriver driver;
        test::Prompts prompts;
        prompts.ExpectFileDialog(file);
        WithPage(printer, driver, [&](Dialog dialog) {
            // Only the import command is timed, with the page already open. Afterwards the page
            // has to show the details of profile 25.
            time = Time([&] { dialog.Send(WM_COMMAND, page::Import); });
            ExpectPainted(dialog);
            ExpectDetails(dialog, kProfiles);
        });
        // Checked here and not in importAfresh, since the floor writes no list of profiles.
        EXPECT_EQ(std::ssize(printer.Headers()), kProfiles + 1);
        return time;
    };
    const auto floor = [&] {
        return Time([&] {
            // Makes 1,075 writes, 25 device modes and 1,050 values, from data that is already in
            // memory.
            for (const Values* list : {&devModes, &values})
                for (const auto& [name, data] : *list)
                    printer.Write(name, data);
        });
    };
    Compare(
        "import", 2, rounds, [&] { return importAfresh(operation); }, [&] { return importAfresh(floor); });
    std::filesystem::remove(file);
}

void MeasureOpen(Printer& full, int rounds)
{
    DialogDriver driver;
    WithPage(full, driver, [](Dialog dialog) {
        dialog.SelectRow(page::ProfileList, ProfileName(1));
        dialog.Click(page::Apply); // from now on the page opens with that profile's details
    });

    // Set by the operation, which Compare runs before the floor in each round, so that the floor
    // opens the same template.
    u16 templateId = 0;
    const auto operation = [&] {
        Milliseconds time = 0;
        const Milliseconds start = Now();
        WithPage(full, driver, [&](Dialog dialog) {
            // Read before the checks, so that neither they nor closing the page are counted.
            time = Now() - start;
            templateId = dialog.TemplateId();
            ExpectPainted(dialog);
            ExpectDetails(dialog, 1);
            EXPECT_EQ(dialog.List(page::ProfileList).RowCount(), kProfiles + 1);
        });
        return time;
    };
    const auto floor = [&] {
        Milliseconds time = 0;
        const Milliseconds start = Now();
        driver.ExpectDialog([&](Dialog dialog) {
            time = Now() - start;
            ExpectPainted(dialog);
            dialog.Send(WM_COMMAND, IDCANCEL);
        });
        // Returns only after the steps above have sent IDCANCEL, and by then `time` is set.
        DialogBoxParamW(full.GetResourceModule(), MAKEINTRESOURCEW(templateId), nullptr, EmptyDialogProc, 0);
        return time;
    };
    Compare("open", 3, rounds, operation, floor);
}

void MeasureSelect(Printer& full, int rounds)
{
    // Holds only variants 24 and 25, so both lists end in the same two rows. The ratio then shows
    // what 26 rows cost against three, and the target allows a fifth more.
    Printer withTwo(kProfiles - 1, kProfiles);
    Compare(
        "select", 1.2, rounds, [&] { return TimeRowChange(full); }, [&] { return TimeRowChange(withTwo); });
}

} // namespace qv::bench
