// The page object: its plain answers to the host, its binding to the printer, and its messages.
#include "controlset/control_set.h"

#include "controlset/page_locale.h"
#include "devmode/kept_settings.h"
#include "host/resource_ids.h"
#include "host/text_ids.h"
#include "store/store_lock.h"
#include "support/debug_log.h"
#include "support/guarded.h"
#include "support/system.h"
#include "support/window.h"

namespace qv
{

ApiControlSetProfil::~ApiControlSetProfil()
{
    // A window that is still open calls back while it closes, so it goes before the rest.
    m_pPage.reset();
}

u32 ApiControlSetProfil::GetNameId()
{
    return text::ControlSetName;
}

SIZE* ApiControlSetProfil::GetDefaultSize(SIZE* size)
{
    constexpr SIZE kDefaultSize{155, 150};
    if (size)
        *size = kDefaultSize;
    return size;
}

void ApiControlSetProfil::SetOffset(u32 x, u32 y)
{
    m_nOffsetX = x;
    m_nOffsetY = y;
}

HICON ApiControlSetProfil::GetIcon(bool* loaded)
{
    Guarded([&] { FetchResourceModule(); });
    const HICON icon = LoadIconA(m_hResModule, MAKEINTRESOURCEA(res::WindowIcon));
    if (icon && loaded)
        *loaded = true;
    return icon;
}

void* ApiControlSetProfil::WindowsDeletingDestructor(u32 flags)
{
    if (flags & 1)
        delete this;
    else
        this->~ApiControlSetProfil();
    return this;
}

bool ApiControlSetProfil::LoadResString(u32 id, wchar_t* wide, char* narrow)
{
    return wide && narrow && Guarded(false, [&] {
               const std::wstring text = m_host.Text(id);
               CopyText({wide, Host::kTextCapacity}, text);
               CopyText({narrow, Host::kTextCapacity}, m_mode.ToNarrow(text), m_mode.codePage);
               return true;
           });
}

bool ApiControlSetProfil::RunSaveAs(HWND parent)
{
    if (!MayRunCommand() || !InitControlSet() || !SaveAsProfile(parent))
        return false;
    NotifyProfilesChanged();
    return true;
}

bool ApiControlSetProfil::InitControlSet(CProfilLinkFromToReg* hostList)
{
    if (m_bInitialized)
        return true;
    if (!m_host.HasRecords())
        return false;
    GetPageTemplateId();
    Bind(hostList);
    List().AddFactoryDefaultIfEmpty();
    return true;
}

bool ApiControlSetProfil::InitForPage()
{
    if (!m_host.HasRecords())
        return false;
    DebugLog("OnInit m_hPrinter = %x\n", static_cast<UINT>(HandleToUlong(m_host.PrinterHandleForStore())));
    Bind(nullptr);
    if (m_mode.narrow)
        FollowPrinterRename();
    CheckFactoryDefaultDevMode();
    return true;
}

void ApiControlSetProfil::ReleaseFromPage()
{
    if (m_bInitialized && m_mode.narrow)
        Guarded([&] { RecordPrinterName(); });
    m_bInitialized = false;
    m_pProfileList = nullptr;
    m_ownList.reset();
    m_store.reset();
}

bool ApiControlSetProfil::SwitchProfileStore(bool shared)
{
    if (!ReportFailure(PageWindow(), text::PageTitle, Status::OfWrite(SetSharedProfiles(m_host, shared))))
        return false;
    m_bSharedStore = shared;
    m_host.Driver().SetClientProfileMode(m_bSharedStore);
    CreateProfileStore();
    List().SetSharedStore(shared);
    List().AddFactoryDefaultIfEmpty();
    return true;
}

std::string ApiControlSetProfil::FactoryDefaultName() const
{
    return FactoryDefaultHeader(m_host, m_mode.codePage).strProfileName;
}

void ApiControlSetProfil::NotifySheet(UINT_PTR control) const
{
    // The host looks for the code in the parameter as well.
    constexpr auto kCode = static_cast<UINT>(PSN_SETACTIVE);
    PSHNOTIFY notification{{nullptr, control, kCode}, kCode};
    SendMessageA(m_host.Sheet().GetPageWindow(), WM_NOTIFY, 0, AsParam(&notification));
}

void ApiControlSetProfil::NotifyProfilesChanged() const
{
    if (m_host.Sheet().GetPageId() == CApiSheetUIManager::kNotifiedPageId)
        NotifySheet();
}

int ApiControlSetProfil::ShowMessage(HWND owner, const std::wstring& text, u16 titleId, UINT flags) const
{
    return MessageBoxIn(m_mode, owner, AsShown(text), AsShown(m_host.Text(titleId)), flags);
}

bool ApiControlSetProfil::MayRunCommand() const
{
    return !m_host.Sheet().IsCommandBlocked() && m_host.HasRecords() && m_host.Driver().GetPrinterHandle();
}

void ApiControlSetProfil::FetchResourceModule()
{
    if (m_host.HasDriver())
        m_hResModule = m_host.Driver().GetResourceModule();
}

u16 ApiControlSetProfil::GetPageTemplateId()
{
    const bool narrow = m_host.IsNarrow();
    const PageLocale locale = ChoosePageLocale(m_host.GetUILanguage(), m_host.LangId(),
                                               {.legacy = narrow || IsNT4(), .hasSegoeUI = IsVistaOrLater()});
    m_mode = {narrow, locale.codePage};
    m_wLangID = locale.langId;
    m_bRightToLeft = locale.rightToLeft;
    return locale.templateId;
}

void ApiControlSetProfil::Bind(CProfilLinkFromToReg* hostList)
{
    m_connection = Connection::Of(m_host);
    m_bSharedStore = SettleSharedProfiles(m_host);
    CreateProfileStore();
    EnsurePerUserList();

    if (hostList)
    {
        // The user may have switched stores since the host loaded it, and its numbers would then name the
        // values of other profiles.
        m_pProfileList = hostList;
        List().SetSharedStore(m_bSharedStore);
    }
    else
    {
        m_pProfileList = &m_ownList.emplace(m_host, m_mode.codePage);
        List().Load();
    }
    m_bInitialized = true;
}

void ApiControlSetProfil::CreateProfileStore()
{
    m_store.emplace(m_host, INVALID_HANDLE_VALUE);
}

// The first use by this user. Hosts rely on the reset, in which they store the factory default. Headers
// without a count are a list all the same, which a process left that ended between the two writes.
void ApiControlSetProfil::EnsurePerUserList() const
{
    const HostValues perUser(m_host, Place::PerUser);
    const auto exists = [&] {
        return m_host.Driver().ClientDataExists(value::kProfileCount) ||
               perUser.Size(value::kProfileData) != 0;
    };
    if (exists())
        return;
    {
        // On the window's thread, and the next look does it: another program of this user that holds the lock
        // writes the list itself, and the page's opening stores a factory default that a reset did not.
        const StoreLock lock(m_host, Place::PerUser, StoreLock::Wait::ForTidying);
        if (!lock.Held() || exists())
            return;
        perUser.Write(value::kProfileCount, {});
        perUser.Write(value::kProfileData, {});
    }
    m_host.Driver().ResetDevMode(1);
    m_host.Driver().UpdateDevMode(m_host.Driver().GetDevMode());
}

// A factory default of another size is from another version of the driver. The reset has the host store it
// anew.
void ApiControlSetProfil::CheckFactoryDefaultDevMode() const
{
    const std::string devModeName =
        Format(value::kProfileValueFormat, kFactoryDefaultNumber, value::kDevMode);
    if (Store().Values().GetValueSize(devModeName.c_str()) == m_host.DevMode().Size())
        return;
    Store().Values().DeleteValue(value::kDriverDataKey,
                                 Format(value::kDirectoryFormat, kFactoryDefaultNumber).c_str());
    ResetKeepingSettings(m_host);
}

bool ApiControlSetProfil::ReportFailure(HWND owner, u16 titleId, Status status, std::string_view name) const
{
    if (status)
        return true;
    std::wstring text = outcome::OutcomeText(status.Error(), m_mode.ToWide(name));
    if (text.empty())
        text = SystemErrorText(status.Error());
    MessageBoxIn(m_mode, owner, text, m_host.Text(titleId),
                 MB_OK | MB_ICONEXCLAMATION | ReadingFlags(m_bRightToLeft));
    return static_cast<bool>(status);
}

} // namespace qv
