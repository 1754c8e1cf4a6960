// The page object: all that is done with a printer's profiles, with or without the page's window.
//
// The collection owns one for its life, and each export makes one for its call. The operations are defined by
// subject: control_set.cpp (binding to the host), apply.cpp, edit.cpp, transfer.cpp, summary_node.cpp,
// printer_rename.cpp, and page/open_page.cpp for the two that open the window.
#pragma once

#include "controlset/connection.h"
#include "controlset/page_view.h"
#include "controlset/tree_list.h"
#include "store/outcomes.h"
#include "store/profile_list.h"
#include "store/store_lock.h"
#include "store/value_store.h"

#include <memory>

namespace qv
{

class ManageProfile;
class ProfileChange;

// A host text as a message box shows it: as its narrow copy reads, except where the texts are Vietnamese,
// which does not survive the way through its code page. Whose language counts varies by message.
inline std::wstring AsShownIn(TextMode mode, Language language, const std::wstring& text)
{
    return language == Language::Vietnamese ? text : mode.ThroughCodePage(text);
}

class ApiControlSetProfil final : public CApiControlSet
{
public:
    enum class Applied
    {
        Yes,
        Nothing, // it has no device mode
        Gone,    // no profile of that name is stored any more; the list in memory is the stored one
        NotRead, // its values, its device mode among them, are missing or damaged: nothing is applied
    };

    // `resources` serves until the host names its own resource module.
    explicit ApiControlSetProfil(HMODULE resources = nullptr) : m_hResModule(resources) {}
    ApiControlSetProfil(const ApiControlSetProfil&) = delete;
    ApiControlSetProfil& operator=(const ApiControlSetProfil&) = delete;
    ~ApiControlSetProfil();

    // The host's interface.
    void* WindowsDeletingDestructor(u32 flags) override;
    u32 GetKind() override { return kKind; }
    u32 GetId() override { return kId; }
    u32 GetNameId() override;
    u32 GetStyle() override { return 0; }
    const wchar_t* GetName() override { return L"Profile"; }
    SIZE* CreatePage(SIZE* size) override;
    SIZE* GetDefaultSize(SIZE* size) override;
    void SetPosition(u32, u32) override {}
    void SetOffset(u32 x, u32 y) override;
    u32 GetOffsetX() override { return m_nOffsetX; }
    u32 GetOffsetY() override { return m_nOffsetY; }
    HICON GetIcon(bool* loaded) override;
    bool QueryOption(bool) override { return false; }
    bool QueryWord(u16) override { return true; }
    bool QueryObject(void*) override { return false; }
    void SyncPrinterBinding(u32) override;
    bool StorePrinterName(u32) override;
    bool IsAvailable() override { return true; }
    bool IsVisible() override { return true; }
    void SetCollection(CApiCtrlSetCollection* collection) override { m_host = Host(collection); }
    CApiCtrlSetCollection* GetCollection() override { return m_host.Collection(); }
    void DevModeChanged(void*) override {}
    void NotifyChange(void*) override {}
    bool IsReady() override { return true; }
    void SetFlag(bool flag) override { m_bHostFlag = flag; }
    bool GetFlag() override { return m_bHostFlag; }
    u32 ReadData(u32, void*, u32) override { return kNoData; }
    u32 WriteData(u32, void*, u32) override { return kNoData; }
    bool CanFinish() override { return true; }
    bool CanAccept(void*) override { return true; }
    void Notify() override {}
    void Reset() override {}
    TreeListNode* GetSummaryNode() override;
    // The slot behind the interface's: a host text into two buffers of 260 units.
    virtual bool LoadResString(u32 id, wchar_t* wide, char* narrow);

    // The bodies of RunProfile and RunSaveAsProfile.
    int RunProfileDialog(HWND parent);
    bool RunSaveAs(HWND parent);

    // Binding. Everything further down needs one of these two to have succeeded. They fail when the host
    // lacks one of its records. `hostList` takes the place of a list of the object's own, and stays the
    // host's.
    bool InitControlSet(CProfilLinkFromToReg* hostList = nullptr);
    bool InitForPage();
    // The page's window is going; what InitForPage made goes with it.
    void ReleaseFromPage();
    // Makes the user's choice of store the one for headers, values, summary and bindings alike.
    bool SwitchProfileStore(bool shared);

    // Applying. A profile is known by its name: what is applied is the profile that is stored under that name
    // when it is applied, read under the store's lock, whatever a list in memory says.
    Applied ApplyProfileDevMode(const std::string& name, u8 unlocked);
    void RestoreProfilePrinterRegData(const std::string& name);
    // Both halves, as the page applies a profile: what the administrator has locked survives. Tells the user
    // when nothing could be applied.
    Applied ApplyProfile(const std::string& name);
    void StoreLoginValues() const;

    // A page may be open for long. Were it to save the list as it loaded it, the profiles that others have
    // added since would be lost, and their numbers given out again.
    void ReloadList() const;

    // Changing the list. Each of these tells the user of a failure, and then leaves the list as it is stored.
    bool SaveAsProfile(HWND owner);
    // Nothing when the user cancelled or the list was not saved. Otherwise the name of the profile that had
    // to make room, which is empty when none had to. `nowNamed`, if given, gets the name under which the
    // edited profile is stored afterwards, which is empty when another program has deleted it; the user is
    // then told so. A host's name that no profile has is passed over without a word.
    std::optional<std::string> EditProfileHeader(HWND owner, const std::string& name,
                                                 std::string* nowNamed = nullptr);
    bool DeleteProfiles(const std::vector<std::string>& names);
    // Puts the profiles, in this order, behind the one named `after`, or first when that is empty.
    bool MoveProfiles(const std::vector<std::string>& names, std::string after);
    // Needs the page's window. The profiles that were taken before a failure stay.
    bool ImportProfiles(const PlatformText& path);
    void ExportProfiles(const std::vector<std::string>& names, const PlatformText& path);

    // What the page's window asks.
    const Host& GetHost() const { return m_host; }
    HMODULE ResourceModule() const { return m_hResModule; }
    TextMode Mode() const { return m_mode; }
    u16 LangId() const { return m_wLangID; }
    Language PageLanguage() const { return LanguageOf(m_wLangID); }
    bool IsRightToLeft() const { return m_bRightToLeft; }
    // From Vista on, the choice of the page's font drops the model's override language.
    void DropLanguageOverride() { m_wLangID = m_host.LangId(); }
    const Connection& GetConnection() const { return m_connection; }
    bool UsesSharedStore() const { return m_bSharedStore; }
    CProfilLinkFromToReg& List() const { return *m_pProfileList; }
    const HVPROFQVP& Store() const { return m_store.value(); }
    std::string FactoryDefaultName() const;
    void MarkProfilesChanged() { m_bProfilesChanged = true; }
    bool ProfilesChanged() const { return m_bProfilesChanged; }

    // Sends PSN_SETACTIVE to the host's page, on which it reads the settings and the profiles again.
    void NotifySheet(UINT_PTR control = 0) const;
    // The same, if the host's page is the one that shows profiles.
    void NotifyProfilesChanged() const;

    // A message box in the page's text mode. The caller adds the reading direction, whose rule varies.
    int ShowMessage(HWND owner, const std::wstring& text, u16 titleId, UINT flags) const;
    // Tells the user, unless `status` is success: in the module's own words for its own outcomes, naming
    // the profile `name`, and otherwise in Windows' own. Returns whether it is success.
    bool ReportFailure(HWND owner, u16 titleId, Status status, std::string_view name = {}) const;

    // The header that is stored under `name` at this moment, looked up under the store's lock in the list as
    // stored; the list in memory is that list afterwards. kProfileGone when no stored profile has that name.
    Status LookUpStored(const std::string& name, ProfileHeader& found,
                        StoreLock::Wait wait = StoreLock::Wait::ForChange) const;

private:
    static constexpr u32 kKind = 2;
    static constexpr u32 kId = 2500;
    static constexpr u32 kNoData = 0xFFFFFFFF;

    // control_set.cpp
    bool MayRunCommand() const;
    void FetchResourceModule();
    // Also settles language, code page, text mode and reading direction.
    u16 GetPageTemplateId();
    void Bind(CProfilLinkFromToReg* hostList);
    void CreateProfileStore();
    void EnsurePerUserList() const;
    void CheckFactoryDefaultDevMode() const;
    HWND PageWindow() const { return m_pPage ? m_pPage->Window() : nullptr; }
    // A host text as the page's message boxes show it, by the page's language.
    std::wstring AsShown(const std::wstring& text) const { return AsShownIn(m_mode, PageLanguage(), text); }

    // printer_rename.cpp
    std::optional<std::string> RecordedPrinterName() const;
    void RecordPrinterName() const;
    void MoveValueFilesFrom(const std::string& oldName) const;
    void FollowPrinterRename() const;

    // apply.cpp
    // What is applied of a stored profile, read whole under the store's lock, so that no other program
    // deletes or replaces it half-way through the read.
    struct StoredProfile
    {
        u32 number = 0;
        std::vector<ProfileValueHeader> directory;
        Bytes devMode;                    // empty when it has none, or it was not asked for
        std::vector<ProfileValue> copies; // of the printer's values, to write back, if they were asked for
    };
    Status ReadStoredProfile(const std::string& name, bool withDevMode, bool withCopies,
                             StoredProfile& profile) const;
    Applied ApplyStoredDevMode(StoredProfile& profile, u8 unlocked);
    void ResetColorDataIfAbsent(const StoredProfile& profile) const;
    void SetAppliedProfile(std::string_view name, UINT codePage) const;

    // edit.cpp
    // What a change reports when the stored list differs from what the user was asked about.
    static constexpr DWORD kNameTaken = outcome::kNameTaken;
    static constexpr DWORD kListFull = outcome::kListFull;

    struct NewProfile
    {
        ProfileHeader header;
        // The number that the stored profile of that name had when the user agreed to replace it. The change
        // asks again when another one is stored under that name by then.
        std::optional<u32> replaces;
    };
    // A question about replacing a profile is asked again when another program has saved one of that name
    // since the user answered it; the user is told so first.
    enum class Asking
    {
        First,
        Again,
    };
    std::optional<NewProfile> AddProfileWithDialog(HWND owner, ProfileHeader entries);
    std::optional<NewProfile> ConfirmReplace(HWND owner, NewProfile profile);
    int AskToReplace(HWND owner, std::string_view name, Asking asking) const;
    Status AddNewProfile(NewProfile& profile);
    // `gone` gets the names of those that were no longer stored.
    Status RemoveProfiles(const std::vector<std::string>& names, std::vector<std::string>& gone);
    Status ChangeProfileHeader(const std::string& name, const ProfileHeader& edited,
                               std::optional<u32> askedAbout, std::optional<u32>& replaced);
    std::wstring ReplaceQuestion(std::string_view name, Asking asking) const;
    std::optional<u32> NumberOf(const std::string& name) const;
    // The number of the profile that is stored under `name` at this moment, for a question about it. When the
    // lock cannot be had at once, the list in memory answers: the change that follows checks under the lock.
    std::optional<u32> StoredNumberOf(const std::string& name) const;
    Status CheckListWritable() const;
    // Tells the user, unless `status` is success; a full list in the host's own words.
    bool ReportStoreFailure(HWND owner, u16 titleId, Status status) const;
    // Stores header and values whole, under a new number, or changes nothing. `askedAbout` is the number of
    // the profile of that name that the user agreed to replace, if any. That profile is replaced, and
    // `replaced` gets its number; its bindings follow to the new one, or go. Where the stored profile of that
    // name is another one, or none when the user was asked about one, the change ends with kNameTaken.
    Status StoreProfile(ProfileHeader& header, std::span<const ProfileValue> values,
                        std::optional<u32> askedAbout, bool bindingsFollow, std::optional<u32>& replaced);
    // Once the change has stored the list without that profile.
    void DeleteProfilePrinterRegData(ProfileChange& change, const std::string& name,
                                     std::optional<u32> number) const;

    // transfer.cpp
    class ImportRows;
    // False, once the user has been told or asked, for a file that is not to be imported.
    bool OpenForImport(ManageProfile& source, const PlatformText& path) const;
    bool IsOtherModelProfile(std::string_view modelName, u16 driverVersion) const;
    // `askedAbout` gets the number of the stored profile that the user agreed to replace.
    int AskToImport(const ProfileHeader& header, bool isLast, ImportRows& rows, Asking asking,
                    std::optional<u32>& askedAbout) const;
    Status AddImportedProfile(ProfileHeader header, const std::optional<std::vector<ProfileValue>>& values,
                              std::optional<u32> askedAbout, ImportRows& rows);
    int ShowImportMessage(const std::wstring& text, UINT buttons) const;

    // summary_node.cpp
    bool ProfileExists(const std::string& name, UINT codePage) const;
    std::string NoProfileName(Language language, UINT codePage) const;

    Host m_host;
    HMODULE m_hResModule;
    u32 m_nOffsetX = 0;
    u32 m_nOffsetY = 0;
    bool m_bHostFlag = false;

    TextMode m_mode;
    u16 m_wLangID = 0;
    bool m_bRightToLeft = false;

    bool m_bInitialized = false;
    Connection m_connection;
    bool m_bSharedStore = true;
    bool m_bProfilesChanged = false;
    std::optional<HVPROFQVP> m_store;
    std::optional<CProfilLinkFromToReg> m_ownList;
    CProfilLinkFromToReg* m_pProfileList = nullptr; // the host's, or m_ownList

    CTreeList m_summaryTree;
    std::unique_ptr<PageView> m_pPage;
};

} // namespace qv
