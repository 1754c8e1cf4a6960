// The module's memory, its growth and its file.
#include "bench/memory.h"

#include "harness/gdi_objects.h"
#include "host/model_info.h"
#include "host/resource_ids.h"
#include "support/spooler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <list>
#include <malloc.h>
#include <psapi.h>

namespace qv::bench
{
namespace
{

using Count = long long;

constexpr double kMegabyte = 1024 * 1024;

void PrintSize(const char* what, double bytes, double targetMegabytes)
{
    std::printf("%-32s%5.2f MB%5.1f MB  %s\n", what, bytes / kMegabyte, targetMegabytes,
                bytes <= targetMegabytes * kMegabyte ? "met" : "MISSED");
}

// With the pages of the DLLs that have been touched.
double WorkingSet()
{
    PROCESS_MEMORY_COUNTERS counters{};
    EXPECT_TRUE(GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters)));
    EXPECT_NE(counters.WorkingSetSize, 0U);
    return static_cast<double>(counters.WorkingSetSize);
}

Count BytesInUse(HANDLE heap)
{
    Count bytes = 0;
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
            bytes += entry.cbData;
    return bytes;
}

// Where the module's and the stand-in's own allocations are. Wine's libraries have another C library.
HANDLE OwnHeap()
{
    return std::bit_cast<HANDLE>(_get_heap_handle());
}

Count BytesInOtherHeaps()
{
    HANDLE heaps[64];
    Count bytes = 0;
    for (const HANDLE heap : std::span(heaps).first(GetProcessHeaps(std::size(heaps), heaps)))
        bytes += heap == OwnHeap() ? 0 : BytesInUse(heap);
    return bytes;
}

// Wine has no counter for these, so every value that a handle can have is tried.
Count KernelHandles()
{
    Count count = 0;
    DWORD flags = 0;
    for (ULONG_PTR value = 4; value <= 0xFFFF; value += 4)
        count += GetHandleInformation(std::bit_cast<HANDLE>(value), &flags) ? 1 : 0;
    return count;
}

// Counts the printers that are opened and closed during its life.
class PrinterHandles : Pinned
{
public:
    PrinterHandles()
        : m_patches{
              REPLACE_IMPORT(OpenPrinterA,
                             [this](auto... all) { return Note(REAL_IMPORT(OpenPrinterA)(all...), opened); }),
              REPLACE_IMPORT(OpenPrinterW,
                             [this](auto... all) { return Note(REAL_IMPORT(OpenPrinterW)(all...), opened); }),
              REPLACE_IMPORT(ClosePrinter,
                             [this](auto... all) { return Note(REAL_IMPORT(ClosePrinter)(all...), closed); }),
          }
    {
    }

    Count opened = 0;
    Count closed = 0;

private:
    static BOOL Note(BOOL succeeded, Count& counter)
    {
        counter += succeeded ? 1 : 0;
        return succeeded;
    }

    test::ImportPatch m_patches[3];
};

constexpr const char* kResources[] = {"own heap, bytes", "Wine's heaps, bytes", "GDI objects",
                                      "printer handles", "kernel handles"};
using Usage = std::array<Count, std::size(kResources)>;

Usage GrowthOver(int rounds, const PrinterHandles& printers, const std::function<void()>& round)
{
    const auto usage = [&] {
        return Usage{BytesInUse(OwnHeap()), BytesInOtherHeaps(), test::CountGdiObjects(),
                     printers.opened - printers.closed, KernelHandles()};
    };
    // The first rounds fill the caches of fonts and window classes, and the host's former device modes.
    for (int warmUp = 0; warmUp < std::min(rounds, 10); ++warmUp)
        round();
    const Usage before = usage();
    for (int count = 0; count < rounds; ++count)
        round();
    Usage growth = usage();
    std::ranges::transform(growth, before, growth.begin(), std::minus());
    return growth;
}

// A figure of 0 means something only when a leak would show.
void ExpectLeaksToShow(const PrinterHandles& printers, const std::wstring& printerName)
{
    std::list<std::tuple<UniqueBrush, UniquePrinter, UniqueFile>> kept;
    const Usage growth = GrowthOver(1, printers, [&] {
        kept.emplace_back(CreateSolidBrush(0), OpenPrinterByName(PrinterName::Wide(printerName)),
                          CreateEventW(nullptr, FALSE, FALSE, nullptr));
    });
    for (std::size_t i = 0; i < growth.size(); ++i)
        EXPECT_GT(growth[i], 0) << kResources[i];
}

void Cancel(Dialog dialog)
{
    dialog.Click(IDCANCEL);
}

void OpenEveryDialog(standin::Host& host, DialogDriver& driver)
{
    WithPage(host, driver, [&](Dialog page) {
        page.SelectRow(ctl::page::ProfileList, ProfileName(2));
        driver.ExpectDialog(Cancel);
        page.Click(ctl::page::Edit);
        driver.ExpectDialog([&](Dialog bindings) {
            driver.ExpectDialog(Cancel);
            bindings.Click(ctl::bindings::Add);
            SendMessageW(bindings.Item(ctl::bindings::Lock), WM_MOUSEMOVE, 0, 0); // makes the tooltip
            driver.ExpectDialog(Cancel);
            bindings.Click(ctl::bindings::Lock);
            Cancel(bindings);
        });
        page.Click(ctl::page::Bindings);
    });
}

void OpenEveryTemplate(standin::Host& host, DialogDriver& driver)
{
    for (const u16 id :
         {res::PageSegoeUI, res::HeaderDialog, res::BindingsDialog, res::EditorDialog, res::PasswordDialog})
    {
        driver.ExpectDialog(Cancel);
        DialogBoxParamW(host.GetResourceModule(), MAKEINTRESOURCEW(id), nullptr, EmptyDialogProc, 0);
    }
}

} // namespace

void MeasurePageMemory(const std::wstring& printerName, HostKind kind)
{
    // A host has a window of its own up, and has paid for the fonts and the common controls with that.
    standin::Host host(printerName);
    const UniqueWindow sheet(CreateDialogParamW(host.GetResourceModule(), MAKEINTRESOURCEW(res::PageSegoeUI),
                                                nullptr, EmptyDialogProc, 0));
    ShowWindow(sheet.get(), SW_SHOW);
    Dialog(sheet.get()).Settle();
    EXPECT_TRUE(IsWindowVisible(sheet.get()));
    // The module imports the file and color dialogs, and with them the shell's libraries, which a printing
    // application has loaded for its print dialog already.
    const Unique<HMODULE, FreeLibrary> dialogs(kind == HostKind::Printing ? LoadLibraryW(L"comdlg32.dll")
                                                                          : nullptr);
    EXPECT_EQ(dialogs != nullptr, kind == HostKind::Printing);

    const double before = WorkingSet();
    DialogDriver driver; // loads the module
    WithPage(host, driver, [&](Dialog page) {
        if (kind == HostKind::Printing)
            PrintSize("page, in a printing host", WorkingSet() - before, 3.5);
        else
            PrintSize("page, in a bare host", WorkingSet() - before, 4.5);
        EXPECT_EQ(page.List(ctl::page::ProfileList).RowCount(), kProfiles + 1);
    });
}

void MeasureGrowth(const Printer& full, int rounds)
{
    // Locked, so that there is a password to ask for, but with Add still leading to the editor.
    standin::Host host(full.Name());
    host.Lock("secret");
    host.ModelInfo().Set(model::bLockBindings, false);

    DialogDriver driver;
    const PrinterHandles printers;
    const Usage real = GrowthOver(rounds, printers, [&] { OpenEveryDialog(host, driver); });
    const Usage empty = GrowthOver(rounds, printers, [&] { OpenEveryTemplate(host, driver); });
    ExpectLeaksToShow(printers, full.Name());

    std::printf("%-24s%12s%18s\n", Format("growth over %d rounds", rounds).c_str(), "five dialogs",
                "empty templates");
    for (std::size_t i = 0; i < real.size(); ++i)
        std::printf("%-24s%12lld%18lld\n", kResources[i], real[i], empty[i]);
}

void MeasureFile()
{
    wchar_t path[MAX_PATH]{};
    GetModuleFileNameW(test::TheModule().Handle(), path, MAX_PATH);
    PrintSize("the DLL's file", static_cast<double>(std::filesystem::file_size(path)), 1.5);
}

} // namespace qv::bench
