// The benchmark's printers and profiles.
#include "bench/workload.h"

#include "host/public_fields.h"
#include "host/resource_ids.h"
#include "host/settings.h"
#include "host/value_names.h"

#include <gtest/gtest.h>

namespace qv::bench
{
namespace
{

// More than a size: DriverValues takes an entry of exactly this size for a number and stores the
// variant in it, where other entries get a repeated letter.
constexpr std::size_t kNumber = sizeof(u32);
constexpr std::size_t kList = 1024; // for those whose records the module knows nothing of

constexpr std::pair<const char*, std::size_t> kDriverValues[] = {
    // clang-format off
    {"Setup", 256},
    {"HvColorListCheck", kNumber}, {"HvColorListLength", kNumber}, {"HvColorList", kList},
    {"HvCPSCount", kNumber}, {"HvCPSData", kProfiles * sizeof(CustomPaperRecord)},
    {"HvWMarkCount", kNumber}, {"HvWMarkData", watermark::kPredefinedCount * watermark::kSize},
    {"HvPredefWMarkReverse", kNumber},
    {"HvSecurityPkgSWMCount", kNumber},
    {"HvSecurityPkgSWMData", security_watermark::kPredefinedCount * security_watermark::kSize},
    {"HvPredefSecPkgSWMReverse", kNumber},
    {"HvSecurityWmarkCount", kNumber}, {"HvSecurityWmarkData", kList},
    {"HvSecurityPkgIDTCount", kNumber}, {"HvSecurityPkgIDTData", kList},
    {"HvManageListCount", kNumber}, {"HvManageList", kList}, {"HvManageListA", kList},
    {"HvManageList2", kList}, {"HvManageList2A", kList},
    {"HvUBOXCount", kNumber}, {"HvUBOXData2A", kList}, {"HvUBOXData2", kList}, {"HvUBOXData", kList},
    {"HvUBoxSortInfo", kNumber}, {"HvUBOXTime", 16},
    {"HvVMBCount", kNumber}, {"HvVMBData", kList}, {"HvVMBData2", kList}, {"HvVMBTime", 16},
    {"HvManageUserIDListCount", kNumber}, {"HvManageUserIDSupport", kNumber},
    {"HvManageUserIDList", kList}, {"HvManageUserIDListA", kList}, {"HvUserIDSortInfo", kNumber},
    {"HvPrologEpilogCount", kNumber}, {"HvPrologEpilogData", kList},
    {"HvOverlayCount", kNumber}, {"HvOverlayData", kList},
    {"HvFontSub", kList},
    {"QVColorData2", color_data::kSize},
    {"HvFormToTray", 64},
    // clang-format on
};
// Ties the table to the count that the header states, so that a value added or dropped here does
// not go unnoticed.
static_assert(std::size(kDriverValues) == 43);

} // namespace

// Variant 3 gives a number the bytes 03 00 00 00 and fills the other values with 'D'; variant 25
// fills them with 'Z'. The fill is one byte, so variants 256 apart would share it.
Values DriverValues(int variant)
{
    Values values;
    for (const auto& [name, size] : kDriverValues)
        values.emplace_back(name, size == kNumber ? ConstView(BytesOf(variant)).ToBytes()
                                                  : Bytes(size, static_cast<u8>('A' + variant)));
    return values;
}

// Renames in its own copy and keeps the order and the data; CopyValues relies on the order. The
// setup has another name inside a profile, which is put in its place before the number is added.
Values CopiesIn(u32 number, Values values)
{
    for (auto& [name, data] : values)
        name = Format(value::kProfileValueFormat, number,
                      name == value::kSetup ? value::kProfileSetup : name.c_str());
    return values;
}

std::string ProfileName(int variant)
{
    return Format("Profile %d", variant);
}

// ExpectDetails recognises a profile by this text, so it has to differ from variant to variant.
std::string ProfileComment(int variant)
{
    return Format("Two-sided letters, %d copies of each", variant);
}

// The list is first written directly, with the factory default alone; the profiles are then saved
// one by one through the module's dialog. With the default arguments, 1 and 0, the loop does not
// run. Otherwise the printer is left with the values of variant `last`.
Printer::Printer(int first, int last) : TemporaryPrinter(standin::SampleColor()), Host(Name())
{
    const ProfileHeader factoryDefault = test::MakeHeader(value::kFactoryDefault, kFactoryDefaultNumber);
    PrinterValues().WriteNumber(value::kProfileCount, 1);
    PrinterValues().Write(value::kProfileData, BytesOf(factoryDefault));
    for (int variant = first; variant <= last; ++variant)
    {
        SetUp(variant);
        SaveAs(variant);
    }
}

void Printer::SetUp(int variant)
{
    for (const auto& [name, data] : DriverValues(variant))
        Write(name, data);
    standin::SetPaper(DevMode(), PrinterModel(), DMPAPER_LETTER);
    standin::SetColor(DevMode(), false);
    // VariantOf reads the variant back from here. The other settings below are the same for all
    // variants.
    DevMode().Set(dm::dmCopies, variant);
    DevMode().Set(dm::dmDuplex, DMDUP_VERTICAL);
    DevMode().Set(dm::dmOrientation, DMORIENT_LANDSCAPE);
    Settings().Set(settings::wNumPage, 2);
}

void Printer::SaveAs(int variant, const std::function<void()>& atOk)
{
    DialogDriver driver;
    // The steps are registered first, because RunSaveAsProfile opens the dialog itself and returns
    // only when it has closed.
    driver.ExpectDialog([&](Dialog header) {
        header.Type(ctl::header::Name, ProfileName(variant));
        header.Type(ctl::header::Comment, ProfileComment(variant));
        header.Choose(ctl::header::Icons, variant);
        atOk();
        header.Send(WM_COMMAND, ctl::header::Ok);
    });
    EXPECT_TRUE(test::TheModule().RunSaveAsProfile(nullptr, Collection(), nullptr));
}

void Printer::DropProfilesFrom(u32 number) const
{
    const standin::RegistryKey key = PrinterValues();
    const std::string first = Format(value::kDirectoryFormat, number);
    // The names are compared as text, so this needs names that sort in the order of their numbers.
    for (const std::string& name : key.Names())
        if (name.starts_with(value::kProfilePrefix) && name >= first)
            key.Delete(name);

    std::vector<ProfileHeader> headers = Headers();
    // The factory default counts as entry 0: a `number` of 1 leaves just that, and 25 leaves
    // entries 0 to 24. It must not exceed the number of stored entries, or resize would add blank
    // ones.
    headers.resize(number);
    key.WriteNumber(value::kProfileCount, number);
    key.Write(value::kProfileData, BytesOf(headers));
}

// The caller has to know the size, and the result keeps it. A failed read is recorded under the
// value's name, and the run goes on with the buffer as it is.
Bytes Printer::Read(const std::string& name, std::size_t size)
{
    Bytes data(size);
    auto capacity = static_cast<u32>(size);
    EXPECT_TRUE(ReadPrinterData(name.c_str(), data.data(), &capacity)) << name;
    return data;
}

void Printer::Write(const std::string& name, const Bytes& data)
{
    // Numbers are stored as REG_BINARY too, like the rest.
    EXPECT_TRUE(WritePrinterData(name.c_str(), REG_BINARY, data.data(), static_cast<u32>(data.size())))
        << name;
}

void Printer::ExpectValues(const Values& expected) const
{
    // Read from the key and not through the host. A missing value is unequal to any data, even
    // empty data. A mismatch is reported by name, without printing the bytes, and the loop goes on
    // to the next value.
    for (const auto& [name, data] : expected)
        EXPECT_TRUE(PrinterValues().Read(name) == data) << name << " is not what it should be";
}

// Entry 0 is the factory default. If the list is missing, the result is empty.
std::vector<ProfileHeader> Printer::Headers() const
{
    return RecordsOf<ProfileHeader>(PrinterValues().Read(value::kProfileData).value_or(Bytes()));
}

void WithPage(standin::Host& host, DialogDriver& driver, const DialogDriver::Steps& steps)
{
    bool shown = false;
    // RunProfile returns only after the page has closed, so the locals captured here outlive the
    // steps. Without `shown`, a page that never opened would pass unnoticed, together with the
    // checks in `steps`.
    driver.ExpectDialog([&](Dialog page) {
        steps(page);
        shown = true;
        page.Send(WM_COMMAND, ctl::page::Cancel);
    });
    test::TheModule().RunProfile(nullptr, host.Collection(), nullptr, nullptr);
    EXPECT_TRUE(shown);
}

INT_PTR CALLBACK EmptyDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/)
{
    if (message == WM_COMMAND && wParam == IDCANCEL)
        EndDialog(dialog, 0);
    // Nonzero for WM_INITDIALOG lets Windows set the first focus; zero for other messages leaves
    // them to the default handling.
    return message == WM_INITDIALOG;
}

} // namespace qv::bench
