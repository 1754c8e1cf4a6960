// The headers of one printer's profiles.
#include "store/profile_list.h"

#include "host/text_ids.h"
#include "support/debug_log.h"
#include "support/guarded.h"

#include <cstring>
#include <utility>

namespace qv
{

ProfileHeader FactoryDefaultHeader(const Host& host, UINT codePage)
{
    ProfileHeader header{};
    SetText(header.strProfileName, ToNarrow(host.Text(text::FactoryDefaultName), codePage), codePage);
    SetText(header.strProfileInfo, ToNarrow(host.Text(text::FactoryDefaultComment), codePage), codePage);
    return header;
}

CProfilLinkFromToReg::CProfilLinkFromToReg(const Host& host, UINT codePage)
    : m_host(host), m_nCodePage(codePage), m_bShared(host.Collection() && SettleSharedProfiles(host))
{
}

void CProfilLinkFromToReg::Init(PrivateDataBlock* /*settings*/, DEVMODEW* /*devMode*/,
                                CApiDriverUIManager* /*driver*/, CApiCtrlSetCollection* collection,
                                u32 codePage)
{
    m_host = Host(collection);
    m_nCodePage = codePage;
    m_bShared = Guarded(false, [&] { return SettleSharedProfiles(m_host); });
}

u32 CProfilLinkFromToReg::GetCount()
{
    return Guarded(0U, [&] { return Values().ReadNumber(value::kProfileCount); });
}

bool CProfilLinkFromToReg::Load()
{
    // Reached from a host's callback in the middle of the change that holds this list: the change's list
    // stays as the change has made it so far.
    return !m_pHolder && LoadStored();
}

bool CProfilLinkFromToReg::LoadFor(const ProfileChange& change)
{
    return (!m_pHolder || m_pHolder == &change) && LoadStored();
}

bool CProfilLinkFromToReg::LoadStored()
{
    if (!m_host.Collection())
        return false;
    m_state = State::Unreadable;
    m_bDamaged = false;
    m_profiles.clear();
    Guarded([&] {
        std::optional<ListContents<ProfileHeader>> stored = kStoredProfiles.Read<ProfileHeader>(Values());
        if (!stored)
            return;
        const ByteSpan read = BytesOf(stored->records);
        m_loadedHeaders.assign(read.begin(), read.end());
        const ProfileHeader factoryDefault = FactoryDefaultHeader(m_host, m_nCodePage);
        for (ProfileHeader& header : stored->records)
            Append(header, factoryDefault);
        m_bDamaged = stored->damaged;
        m_state = State::Loaded;
    });
    Relink();
    return m_state == State::Loaded && !m_profiles.empty();
}

bool CProfilLinkFromToReg::Save()
{
    return Guarded(false, [&] {
        // A host that saves a list of its own takes the lock here. A list that another program has changed
        // since the Load would put back what that program deleted, and drop what it added: the host has to
        // load it again and redo.
        const StoreLock lock(m_host, StorePlace());
        return SaveUnder(lock);
    });
}

bool CProfilLinkFromToReg::SaveUnder(const StoreLock& held)
{
    return Guarded(false, [&] {
        if (m_state != State::Loaded)
            return false;
        std::vector<ProfileHeader> headers(m_profiles.begin(), m_profiles.end());
        headers.resize(std::min(headers.size(), kMaxProfiles));
        if (IsReadOnly())
            return !headers.empty();
        if (!held.Held() || !IsAsLoaded() || !WriteHeaders(headers))
            return false;
        const ByteSpan written = BytesOf(headers);
        m_loadedHeaders.assign(written.begin(), written.end());
        m_bDamaged = false;
        return !headers.empty();
    });
}

ProfileHeaderNode* CProfilLinkFromToReg::GetHead()
{
    return m_state == State::NotLoaded ? nullptr : &m_head;
}

ProfileHeaderNode* CProfilLinkFromToReg::Find(const char* name)
{
    const auto position = name ? Position(name) : m_profiles.end();
    return position == m_profiles.end() ? nullptr : &*position;
}

ProfileHeaderNode* CProfilLinkFromToReg::Add(ProfileHeader* header, u8 /*perUser*/)
{
    if (!header || m_state == State::NotLoaded)
        return nullptr;
    return Guarded<ProfileHeaderNode*>(nullptr, [&] {
        ProfileHeaderNode& node = Append(*header, FactoryDefaultHeader(m_host, m_nCodePage));
        Relink();
        return &node;
    });
}

i32 CProfilLinkFromToReg::Move(const char* name, const char* after)
{
    if (!name || !after)
        return 0;
    const auto moved = Position(name);
    if (moved == m_profiles.end())
        return 0;
    // Out of the list while `after` is looked for, so that the first of two namesakes goes behind the second.
    const auto former = std::next(moved);
    std::list<ProfileHeaderNode> held;
    held.splice(held.begin(), m_profiles, moved);
    auto place = m_profiles.begin();
    if (*after != '\0')
    {
        const auto anchor = Position(after);
        if (anchor == m_profiles.end())
        {
            m_profiles.splice(former, held);
            return 0;
        }
        place = std::next(anchor);
    }
    m_profiles.splice(place, held);
    Relink();
    return 1;
}

bool CProfilLinkFromToReg::Remove(const char* name)
{
    const auto position = Position(name);
    if (position == m_profiles.end())
        return false;
    m_profiles.erase(position);
    Relink();
    return true;
}

u32 CProfilLinkFromToReg::GetAvailableRegNum(const std::function<bool(u32)>& alsoTaken) const
{
    u32 number = kFactoryDefaultNumber + 1;
    while (std::ranges::find(m_profiles, number, &ProfileHeader::nProfRegNum) != m_profiles.end() ||
           (alsoTaken && alsoTaken(number)))
        ++number;
    DebugLog("GetAvailableRegNum = %d\n", number);
    return number;
}

bool CProfilLinkFromToReg::AddFactoryDefaultIfEmpty()
{
    if (m_state == State::NotLoaded || !m_profiles.empty())
        return false;
    // Merely looking writes nothing over a list that cannot be read or is damaged, nor waits on a window's
    // thread for another program's change. The header then stands in this list alone, so that the profile can
    // be applied, until the user changes the list or the next look stores it.
    if (m_state == State::Loaded && !m_bDamaged)
    {
        const StoreLock lock(m_host, StorePlace(), StoreLock::Wait::ForTidying);
        if (lock.Held() && Load())
            return false; // another process has given it a first header since
        AddFactoryDefault();
        if (lock.Held() && m_state == State::Loaded && !m_bDamaged)
            SaveUnder(lock);
        return true;
    }
    AddFactoryDefault();
    return true;
}

void CProfilLinkFromToReg::AddFactoryDefault()
{
    if (m_state == State::NotLoaded || !m_profiles.empty())
        return;
    ProfileHeader header{}; // number 0 gets its name and comment from Add
    Add(&header, m_host.IsClientConnection());
}

void CProfilLinkFromToReg::SetSharedStore(bool shared)
{
    const Place former = PlaceOfProfiles(m_host, std::exchange(m_bShared, shared));
    if (m_state != State::NotLoaded && PlaceOfProfiles(m_host, shared) != former)
        Load();
}

bool CProfilLinkFromToReg::IsReadOnly() const
{
    return m_bShared && m_host.IsClientConnection();
}

Place CProfilLinkFromToReg::StorePlace() const
{
    return PlaceOfProfiles(m_host, m_bShared);
}

HostValues CProfilLinkFromToReg::Values() const
{
    return {m_host, StorePlace()};
}

CProfilLinkFromToReg::Iterator CProfilLinkFromToReg::Position(std::string_view name)
{
    return std::ranges::find(m_profiles, name,
                             [](const ProfileHeader& header) { return TextOf(header.strProfileName); });
}

// The factory default is named in the language of whoever looks at the list, and no other profile may pass
// for it.
ProfileHeaderNode& CProfilLinkFromToReg::Append(ProfileHeader& header, const ProfileHeader& factoryDefault)
{
    const bool hasNumberZero = header.nProfRegNum == kFactoryDefaultNumber;
    if (!hasNumberZero && TextOf(header.strProfileName) == TextOf(factoryDefault.strProfileName))
        RenameUniquely(header);
    const ProfileHeader& named =
        hasNumberZero || TextOf(header.strProfileName) == value::kFactoryDefault ? factoryDefault : header;

    ProfileHeaderNode& node = m_profiles.emplace_back();
    SetText(node.strProfileName, TextOf(named.strProfileName), m_nCodePage);
    SetText(node.strProfileInfo, TextOf(named.strProfileInfo), m_nCodePage);
    node.nProfileIcon = header.nProfileIcon;
    node.rgbIconColor = header.rgbIconColor;
    node.nProfRegNum = header.nProfRegNum;
    return node;
}

void CProfilLinkFromToReg::RenameUniquely(ProfileHeader& header)
{
    const std::string taken(TextOf(header.strProfileName));
    std::string name;
    for (int attempt = 0; name.empty() || Position(name) != m_profiles.end(); ++attempt)
    {
        const std::string suffix = Format(" (%d)", attempt);
        name = std::string(CutText(taken, sizeof(header.strProfileName) - 1 - suffix.size(), m_nCodePage)) +
               suffix;
    }
    SetText(header.strProfileName, name);
}

bool CProfilLinkFromToReg::IsAsLoaded() const
{
    const std::optional<ListContents<ProfileHeader>> stored = kStoredProfiles.Read<ProfileHeader>(Values());
    if (!stored)
        return false;
    const ByteSpan bytes = BytesOf(stored->records);
    return stored->damaged == m_bDamaged && std::ranges::equal(bytes, m_loadedHeaders);
}

bool CProfilLinkFromToReg::WriteHeaders(const std::vector<ProfileHeader>& headers) const
{
    CountedList::Writer write;
    if (StorePlace() != Place::PerUser)
    {
        const HANDLE printer = NullIfInvalid(m_host.Driver().GetWritablePrinterHandle());
        if (!printer)
            return false;
        write = [this, printer](const char* name, ByteSpan data, u32 type) {
            return m_host.Driver().WritePrinterDataByHandle(printer, name, type, data.data(),
                                                            static_cast<u32>(data.size()));
        };
    }
    if (!headers.empty())
        return kStoredProfiles.Write(Values(), headers, write);

    // A count of 0 says it all. Whatever data it hides stays, for there is none to put in its place.
    constexpr u32 kNone = 0;
    return write ? write(kStoredProfiles.countName, BytesOf(kNone), REG_DWORD)
                 : Values().Write(kStoredProfiles.countName, BytesOf(kNone), REG_DWORD);
}

void CProfilLinkFromToReg::Relink()
{
    ProfileHeaderNode* previous = &m_head;
    for (ProfileHeaderNode& node : m_profiles)
    {
        previous->pNext = &node;
        previous = &node;
    }
    previous->pNext = nullptr;
}

CProfilLinkFromToReg* CProfilLinkFromToReg::OwnList(CApiProfilLinkFromToReg* list)
{
    // Under either C++ ABI an object with virtual operations begins with the address of its table.
    const auto tableOf = [](const void* object) {
        const void* table = nullptr;
        std::memcpy(&table, object, sizeof table);
        return table;
    };
    const CProfilLinkFromToReg own;
    return list && tableOf(list) == tableOf(&own) ? static_cast<CProfilLinkFromToReg*>(list) : nullptr;
}

} // namespace qv
