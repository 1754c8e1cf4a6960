// One change of a printer's stored profiles.
#include "store/profile_change.h"

#include "host/model_info.h"
#include "store/outcomes.h"
#include "support/guarded.h"

namespace qv
{
namespace
{

bool IsListed(const std::vector<ProfileHeader>& headers, u32 number)
{
    return std::ranges::find(headers, number, &ProfileHeader::nProfRegNum) != headers.end();
}

std::vector<ProfileHeader> HeadersOf(const CProfilLinkFromToReg& list)
{
    return {list.Profiles().begin(), list.Profiles().end()};
}

bool SameText(const ProfileHeader& a, const ProfileHeader& b)
{
    return TextOf(a.strProfileName) == TextOf(b.strProfileName) &&
           TextOf(a.strProfileInfo) == TextOf(b.strProfileInfo);
}

} // namespace

ProfileChange::ProfileChange(const Host& host, CProfilLinkFromToReg& list, const HVPROFQVP& store)
    : m_host(host), m_list(list), m_store(store), m_place(list.StorePlace()), m_lock(host, m_place),
      m_status(m_lock.Held())
{
    if (!m_status)
        return;
    if (list.IsReadOnly())
    {
        m_status = Status(ERROR_ACCESS_DENIED);
        return;
    }
    list.LoadFor(*this);
    if (!list.IsLoaded())
        m_status = Status(ERROR_READ_FAULT);
    // Values in one place and headers in another would name half a profile.
    else if (store.Values().Where() != m_place)
        m_status = Status(ERROR_INVALID_STATE);
    list.AddFactoryDefault();
    if (!m_status)
        return;
    m_hold.Hold(list, *this);
    m_loaded = HeadersOf(list);
    Heal();
}

ProfileChange::~ProfileChange()
{
    Guarded([&] {
        if (!m_bSettled)
            TakeBack();
        if (!m_status)
            return; // it has written nothing
        DeleteGone();
        ClearNote();
    });
}

Status ProfileChange::StoreValues(std::span<const ProfileValue> values, u32& number,
                                  std::optional<u32> replaces, bool bindingsFollow)
{
    if (!m_status)
        return m_status;
    // Any number may be one that a binding which cannot be read names, and the application would then print
    // with the new profile. Damaged bindings name what their whole records name.
    if (!StoredBindings())
        return Status(outcome::kBindingsUnreadable);
    number = m_list.GetAvailableRegNum([&](u32 candidate) {
        return IsNoted(candidate) || IsBound(candidate) || m_store.HasDirectory(candidate);
    });

    std::vector<Pending> note = m_note;
    note.push_back({number, 0});
    if (replaces && *replaces != kFactoryDefaultNumber)
    {
        // One that the note names already, for what an earlier change left, gets this change's successor.
        const u32 successor = bindingsFollow ? number : 0;
        const auto noted = std::ranges::find(note, *replaces, &Pending::nProfRegNum);
        if (noted == note.end())
            note.push_back({*replaces, successor});
        else
            noted->nSuccessor = successor;
        if (bindingsFollow)
            m_successors[*replaces] = number;
    }
    if (const Status status = WriteNote(std::move(note)); !status)
        return status;
    // Even when the store takes back what it wrote, it is taken back once more with the rest of the change.
    m_stored.push_back(number);
    return m_store.StoreNewProfileValues(number, values);
}

Status ProfileChange::Commit()
{
    if (!m_status)
        return m_status;
    const std::vector<ProfileHeader> listed = HeadersOf(m_list);
    BindingMoves moves;
    std::vector<Pending> note = m_note;
    for (const ProfileHeader& former : m_loaded)
    {
        const u32 number = former.nProfRegNum;
        if (number == kFactoryDefaultNumber || IsListed(listed, number) || moves.gone.contains(number))
            continue;
        const auto successor = m_successors.find(number);
        moves.gone[number] =
            successor == m_successors.end() ? std::nullopt : std::optional(successor->second);
        if (!IsNoted(number))
            note.push_back({number, successor == m_successors.end() ? 0 : successor->second});
    }
    for (const ProfileHeader& header : listed)
        for (const ProfileHeader& former : m_loaded)
            if (former.nProfRegNum == header.nProfRegNum && !SameText(former, header))
                moves.renamed.insert(header.nProfRegNum);
    // So that their bindings take the new name even where the change ends before it writes them.
    for (const u32 number : moves.renamed)
        if (IsBound(number) && !IsNoted(number))
            note.push_back({number, 0});

    // Whatever leaves the list is noted before the list goes without it.
    Status status = note.size() == m_note.size() ? Status() : WriteNote(std::move(note));
    if (status)
        status = Status::OfWrite(m_list.SaveUnder(m_lock));
    m_bSettled = true;
    if (!status)
    {
        TakeBack();
        // Where the host refused even putting the old list back, readers may find the new one: what it no
        // longer names stays noted, and the next change finishes it from the list as stored.
        const std::vector<ProfileHeader> stored = HeadersOf(m_list);
        for (const auto& [number, successor] : moves.gone)
            if (IsNoted(number) && (!m_list.IsLoaded() || !IsListed(stored, number)))
                m_leftovers.push_back({number, successor.value_or(0)});
        return status;
    }
    m_bCommitted = true;
    // The bindings go before the values, so that none is ever left on a number that is free again. Where
    // they cannot, the values stay noted for the next change.
    const bool relinked = RelinkBindings(listed, moves);
    for (const auto& [number, successor] : moves.gone)
        if (relinked)
            m_gone.push_back(number);
        else
            m_leftovers.push_back({number, successor.value_or(0)});
    // Bindings that still carry an old name get it with the next change.
    if (!relinked)
        for (const u32 number : moves.renamed)
            if (IsNoted(number))
                m_leftovers.push_back({number, 0});
    return status;
}

void ProfileChange::DeleteValues(u32 number)
{
    const auto gone = std::ranges::find(m_gone, number);
    if (!m_bCommitted || gone == m_gone.end())
        return;
    m_gone.erase(gone);
    if (!m_store.DeleteProfileValues(number))
        m_leftovers.push_back({number, 0});
}

void ProfileChange::DeleteGone()
{
    while (!m_gone.empty())
        DeleteValues(m_gone.front());
}

// What a change that ended has left: a noted number that no header names was a new profile that never got
// its header, or an old one whose header had gone before its values.
void ProfileChange::Heal()
{
    const std::optional<StoredValue> stored = m_store.Values().ReadValue(value::kProfilePending);
    if (!stored)
    {
        m_status = Status(ERROR_READ_FAULT); // whatever it notes might be written over
        return;
    }
    m_note = RecordsOf<Pending>(stored->data);
    if (m_note.empty())
        return;

    // The list as stored, for its own reader would not say that it claims headers that it lacks.
    const auto headers = kStoredProfiles.Read<ProfileHeader>(HostValues(m_host, m_place));
    if (!headers || headers->damaged)
    {
        m_leftovers = m_note;
        return;
    }
    const std::vector<ProfileHeader>& listed = headers->records;
    BindingMoves moves;
    for (const Pending& pending : m_note)
    {
        if (IsListed(listed, pending.nProfRegNum))
            moves.renamed.insert(pending.nProfRegNum); // its bindings may not carry its header's name yet
        else if (pending.nProfRegNum != kFactoryDefaultNumber)
            moves.gone[pending.nProfRegNum] = pending.nSuccessor != 0 && IsListed(listed, pending.nSuccessor)
                                                  ? std::optional(pending.nSuccessor)
                                                  : std::nullopt;
    }
    if (!RelinkBindings(listed, moves))
        m_leftovers = m_note; // nothing is finished
    else
        for (const auto& [number, successor] : moves.gone)
            if (!m_store.DeleteProfileValues(number))
                m_leftovers.push_back({number, successor.value_or(0)});
    ClearNote();
}

std::optional<std::set<u32>> ProfileChange::NotedNumbers(const HostValues& values)
{
    const std::optional<Bytes> stored = values.Read(value::kProfilePending);
    if (!stored)
        return std::nullopt;
    std::set<u32> numbers;
    for (const Pending& pending : RecordsOf<Pending>(*stored))
        numbers.insert(pending.nProfRegNum);
    return numbers;
}

Status ProfileChange::WriteNote(std::vector<Pending> note)
{
    const Status status = m_store.Values().WriteValue(value::kProfilePending, BytesOf(note));
    if (status)
        m_note = std::move(note);
    return status;
}

// Keeps what is left unfinished, for the next change.
void ProfileChange::ClearNote()
{
    if (m_note.size() == m_leftovers.size())
        return;
    if (!m_leftovers.empty())
        std::ignore = WriteNote(m_leftovers);
    else if (m_store.Values().DeleteValue(value::kDriverDataKey, value::kProfilePending))
        m_note.clear();
}

// A list write that the host refused half-way, and refused to put back, may have left readers the new list:
// so the list is read as stored first, and the values of a profile that it names stay. Where it cannot be
// read, they all stay noted, for the next change to judge from the list as it reads then.
void ProfileChange::TakeBack()
{
    m_list.LoadFor(*this);
    m_list.AddFactoryDefault();
    const std::vector<ProfileHeader> stored = HeadersOf(m_list);
    for (const u32 number : m_stored)
    {
        if (m_list.IsLoaded() && IsListed(stored, number))
            continue;
        if (!m_list.IsLoaded() || !m_store.DeleteProfileValues(number))
            m_leftovers.push_back({number, 0});
    }
    m_stored.clear();
}

// Bindings that cannot be read cannot be moved either, and are not written over: what they may name stays
// noted.
bool ProfileChange::RelinkBindings(const std::vector<ProfileHeader>& listed, const BindingMoves& moves)
{
    if (moves.gone.empty() && moves.renamed.empty())
        return true;
    const std::optional<ListContents<AppProfileEntry>>& stored = StoredBindings();
    if (!stored || stored->damaged)
        return false; // one of them may still name a gone number
    std::optional<std::vector<AppProfileEntry>> moved =
        MovedBindings(stored->records, listed, moves, m_host.Model().Get(model::bHideFactoryDefault));
    if (!moved || std::ranges::equal(BytesOf(*moved), BytesOf(stored->records)))
        return true;
    if (!WriteStoredBindings(HostValues(m_host, m_place), *moved))
        return false;
    m_bindings = ListContents<AppProfileEntry>{std::move(*moved)};
    return true;
}

bool ProfileChange::IsNoted(u32 number) const
{
    return std::ranges::find(m_note, number, &Pending::nProfRegNum) != m_note.end();
}

bool ProfileChange::IsBound(u32 number)
{
    const std::optional<ListContents<AppProfileEntry>>& bindings = StoredBindings();
    return bindings && std::ranges::find(bindings->records, number, &AppProfileEntry::nProfRegNum) !=
                           bindings->records.end();
}

const std::optional<ListContents<AppProfileEntry>>& ProfileChange::StoredBindings()
{
    if (!m_bindings)
        m_bindings = ReadStoredBindingRecords(HostValues(m_host, m_place));
    return *m_bindings;
}

} // namespace qv
