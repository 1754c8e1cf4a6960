// The headers of one printer's profiles: the only writer of "QvProfileCount" and "QvProfileData".
#pragma once

#include "host/module_classes.h"
#include "host/value_names.h"
#include "store/place.h"
#include "store/store_lock.h"

#include <functional>
#include <list>

namespace qv
{

class ProfileChange;

inline constexpr CountedList kStoredProfiles{value::kProfileCount, value::kProfileData, kMaxProfiles, true};

// The name and the comment of profile 0 in the user-interface language, as a header holds them.
ProfileHeader FactoryDefaultHeader(const Host& host, UINT codePage);

class CProfilLinkFromToReg final : public CApiProfilLinkFromToReg
{
public:
    // Unbound, for the host, which goes on with Init.
    CProfilLinkFromToReg() = default;
    CProfilLinkFromToReg(const Host& host, UINT codePage);
    CProfilLinkFromToReg(const CProfilLinkFromToReg&) = delete;
    CProfilLinkFromToReg& operator=(const CProfilLinkFromToReg&) = delete;

    u32 GetCount() override;
    bool Load() override;
    bool Save() override;
    void Init(PrivateDataBlock* settings, DEVMODEW* devMode, CApiDriverUIManager* driver,
              CApiCtrlSetCollection* collection, u32 codePage) override;
    ProfileHeaderNode* GetHead() override;
    ProfileHeaderNode* Find(const char* name) override;
    ProfileHeaderNode* Add(ProfileHeader* header, u8 perUser) override;
    void SetRemoved(u8) override {}
    void SetAdded(u8) override {}
    i32 Move(const char* name, const char* after) override;

    // The module's own list behind the interface, or null for a host's own implementation of it. A host of
    // another compiler carries type information that this build cannot read, so only tables are compared.
    static CProfilLinkFromToReg* OwnList(CApiProfilLinkFromToReg* list);

    // While a change of the module's own works on the list, only that change loads it. A host's callback in
    // the middle of the change may reach the page that shows the list, or the host's own list that the change
    // works on; a Load there would put the stored list in the place of the half-made change's, which the
    // change would then save. Load does nothing then, and returns false.
    void HoldFor(const ProfileChange* change) { m_pHolder = change; }
    bool IsHeld() const { return m_pHolder != nullptr; }
    bool LoadFor(const ProfileChange& change);

    // Save, within a change that holds the store's lock already (`held`, of this list's place): a change of
    // the module's own, which loaded the list under it.
    bool SaveUnder(const StoreLock& held);

    const std::list<ProfileHeaderNode>& Profiles() const { return m_profiles; }
    bool Remove(const char* name);
    // The lowest number from 1 that no profile has, and that `alsoTaken` does not call taken.
    u32 GetAvailableRegNum(const std::function<bool(u32)>& alsoTaken = {}) const;
    // Gives a list that was loaded and found empty its first header, and saves it unless the stored list is
    // damaged: merely looking writes nothing over what it cannot read. True when it gave the header.
    bool AddFactoryDefaultIfEmpty();
    // The same, in memory only, for a change that goes on to save the list.
    void AddFactoryDefault();

    // A list that was loaded from the other place is loaded anew.
    void SetSharedStore(bool shared);
    // A client cannot change the printer's shared profiles. Save then writes nothing, yet returns true.
    bool IsReadOnly() const;
    // Whether the list holds what is stored, which it has to before it can be saved.
    bool IsLoaded() const { return m_state == State::Loaded; }
    // Where its headers are stored, which is also where its profiles' values are.
    Place StorePlace() const;

private:
    using Iterator = std::list<ProfileHeaderNode>::iterator;

    enum class State
    {
        NotLoaded,
        Unreadable, // saving would put an empty list in the place of the stored one
        Loaded,
    };

    HostValues Values() const;
    bool LoadStored();
    Iterator Position(std::string_view name);
    ProfileHeaderNode& Append(ProfileHeader& header, const ProfileHeader& factoryDefault);
    void RenameUniquely(ProfileHeader& header);
    // Whether the stored list is still the one that Load read, or Save wrote. Under the store's lock.
    bool IsAsLoaded() const;
    // Under the store's lock.
    bool WriteHeaders(const std::vector<ProfileHeader>& headers) const;
    void Relink();

    Host m_host;
    UINT m_nCodePage = CP_ACP;
    bool m_bShared = false;
    State m_state = State::NotLoaded;
    bool m_bDamaged = false; // the stored values claim headers that they do not hold
    Bytes m_loadedHeaders;   // the headers as the store held them at Load, before any was renamed
    ProfileHeaderNode m_head{};
    std::list<ProfileHeaderNode> m_profiles;  // Relink chains them for the host
    const ProfileChange* m_pHolder = nullptr; // the change that works on the list, while one does
};

} // namespace qv
