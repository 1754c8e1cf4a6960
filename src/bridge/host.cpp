// The module's handle on its host.
#include "bridge/host.h"

#include "host/capabilities.h"
#include "host/model_info.h"
#include "host/resource_ids.h"
#include "host/value_names.h"
#include "support/system.h"

#include <stdexcept>

namespace qv
{
namespace
{

// Turns the host's raw pointers into views with a length, and its text buffers into strings.
// Nearly every accessor goes through Driver or Sheet, where Required turns a missing collection or
// manager into an exception, so callers can chain calls without checks of their own. Code that
// must not throw asks HasDriver or HasRecords first. Help and layout go another way, through
// functions looked up by name in the resource module.
template <class Manager>
Manager& Required(Manager* manager)
{
    if (!manager)
        throw std::runtime_error("the host gives no manager");
    return *manager;
}

// The function type is built from the argument types, with the collection added at the end:
// ShowBigHelp calls a function of HWND, u32, int and collection. Changing an argument's type
// therefore changes the signature called, and the compiler cannot notice a mismatch.
template <class... Arguments>
void CallResourceExport(const Host& host, const char* name, Arguments... arguments)
{
    using Export = void (*)(Arguments..., CApiCtrlSetCollection*);
    if (const FARPROC address = GetProcAddress(host.Driver().GetResourceModule(), name))
        std::bit_cast<Export>(address)(arguments..., host.Collection());
}

} // namespace

// The length is read from the header itself, so null has to be ruled out first. A dmSize of 220
// with 2940 extra bytes gives a view of 3160.
View ViewOf(DEVMODEW* devMode)
{
    return devMode ? View(devMode, std::size_t{devMode->dmSize} + devMode->dmDriverExtra) : View();
}

View ViewOf(PrivateDataBlock* block)
{
    return block ? View(block, block->dwSize) : View();
}

// Neither copies nor checks a length: the pointer lives only as long as the bytes behind the view.
DEVMODEW* AsDevMode(View devMode)
{
    return reinterpret_cast<DEVMODEW*>(devMode.Data());
}

const PrivateDataBlock* AsBlock(ConstView block)
{
    return reinterpret_cast<const PrivateDataBlock*>(block.Span().data());
}

bool Host::HasRecords() const
{
    // HasDriver comes first because Driver would throw, and a missing manager is to give false
    // here.
    return HasDriver() && Driver().GetDevMode() && Driver().GetSettings() && Driver().GetModelInfo();
}

CApiDriverUIManager& Host::Driver() const
{
    return Required(Required(m_collection).GetDriverUIManager());
}

CApiSheetUIManager& Host::Sheet() const
{
    return Required(Required(m_collection).GetSheetUIManager());
}

View Host::DevMode() const
{
    return ViewOf(Driver().GetDevMode());
}

View Host::Settings() const
{
    return ViewOf(Driver().GetSettings());
}

View Host::Block(u16 moduleId) const
{
    return ViewOf(Driver().GetPrivateData(moduleId, 0));
}

View Host::Model() const
{
    return {Driver().GetModelInfo(), model::kSize};
}

ConstView Host::Capabilities() const
{
    return {Driver().GetCapabilities(), caps::kSize};
}

ConstView Host::CurrentPaper() const
{
    return {Driver().GetCurrentPaper(), option::kSize};
}

ConstView Host::Device() const
{
    return {Driver().GetOption(Feature::Device, 0), device::kSize};
}

ConstView Host::Option(Feature feature, u32 index) const
{
    return {Driver().GetOption(feature, index), option::kSize};
}

std::vector<ConstView> Host::Options(Feature feature) const
{
    std::vector<ConstView> options(Driver().GetOptionCount(feature));
    for (u32 index = 0; index < options.size(); ++index)
        options[index] = Option(feature, index);
    return options;
}

std::optional<u32> Host::OutputBinPosition(u32 binId) const
{
    // Carries the question in and the answer out: the bin's id goes in, and its position replaces
    // it. Without a positive size the content is ignored.
    u32 answer = binId;
    const int size = Sheet().GetDefaultPlugInData(CApiSheetUIManager::kOutputBinQueryId, &answer,
                                                  CApiSheetUIManager::kOutputBinQuery);
    return size > 0 ? std::optional(answer) : std::nullopt;
}

std::wstring Host::Text(u32 id, u32 capacity) const
{
    std::wstring text(capacity, L'\0');
    Driver().LoadString(id, text.data(), capacity, nullptr, 0, 0);
    // The buffer starts out as zeros, so an id that loads nothing is cut at 0. Without a
    // terminator, a capacity of 260 keeps 259 characters. The capacity must be at least 1.
    text.resize(std::min<std::size_t>(text.find(L'\0'), capacity - 1));
    return text;
}

u16 Host::LangId() const
{
    return Driver().GetLanguage();
}

u16 Host::GetUILanguage() const
{
    const u16 langId = LangId();
    const View modelInfo = Model();
    // The write goes through the view into the host's own record, and before the read below, which
    // then finds the flag cleared and returns langId.
    if (!YieldsToOverride(LanguageOf(langId)))
        modelInfo.Set(model::bOverrideLanguage, 0);
    return modelInfo.Get(model::bOverrideLanguage) ? modelInfo.Get(model::wOverrideLanguage) : langId;
}

bool Host::IsNarrow() const
{
    return Sheet().GetPlatformKind() == CApiSheetUIManager::kNarrowPlatform;
}

bool Host::IsClientConnection() const
{
    return Driver().IsClientConnection();
}

PrinterName Host::Printer() const
{
    std::wstring name = TextOrEmpty(Driver().GetPrinterName());
    return IsNarrow() ? PrinterName::Narrow(LowBytes(name)) : PrinterName::Wide(std::move(name));
}

std::string Host::PrinterNameA() const
{
    char name[MAX_PATH]{};
    Driver().GetPrinterNameA(name);
    return std::string(TextOf(name));
}

std::string Host::PerUserKey() const
{
    // The spooler's key names have commas for backslashes, which would otherwise separate keys:
    // \\server\printer becomes ,,server,printer.
    return Format(value::kPerUserKey, WithCommas(PrinterNameA()).c_str());
}

HANDLE Host::PrinterHandleForStore() const
{
    return IsExplorerProcess() ? Driver().GetPrinterHandle() : INVALID_HANDLE_VALUE;
}

void Host::ShowSmallHelp(HWND window, u32 dialogId) const
{
    CallResourceExport(*this, res::SmallHelpExport, window, dialogId);
}

// The result speaks of the platform alone: it is also true when the resource module has no such
// export.
bool Host::ShowBigHelp(HWND window, u32 dialogId, int control) const
{
    if (IsNarrow())
        return false;
    CallResourceExport(*this, res::BigHelpExport, window, dialogId, control);
    return true;
}

void Host::ReLayOut(HWND dialog, u32 dialogId) const
{
    CallResourceExport(*this, res::ReLayOutExport, dialog, dialogId);
}

} // namespace qv
