// One change of a printer's stored profiles, made so that other processes and a sudden end leave them whole.
#pragma once

#include "store/app_profiles.h"
#include "store/profile_list.h"
#include "store/store_lock.h"
#include "store/value_store.h"

namespace qv
{

// Several programs may change one printer's profiles, and any of them may end between two writes. So a change
// takes the store's lock, works on the list as it is stored at that moment, and writes in an order that
// leaves the old profiles or the new ones whole after every single write:
//
//   1. the note, "QvProfilePending": the numbers whose values the change is about to write or delete;
//   2. a new profile's values, under a number that neither the list, a stored directory nor a binding uses;
//   3. the list (whose own two values are written in an order that readers see whole, see CountedList);
//   4. the bindings of the profiles that the list no longer names, or whose header changed;
//   5. only then the values of the profiles that the list no longer names;
//   6. the note, cleared.
//
// Nothing is ever written over a stored profile's values. A process that ends half-way leaves at most values
// whose number is noted, and the next change finishes its work before its own: a noted number that no header
// names loses its bindings, its values and then its directory; one that a header names is kept. A number
// that was never noted, such as a directory that a host wrote itself, is never touched.
//
// The lock, the list, the values and the bindings are all of the list's place. The lock is held for the life
// of the object, which therefore never spans a dialog or a message box.
class ProfileChange : Pinned
{
public:
    // Takes the lock, loads the list anew and finishes what a change that ended left; an empty list gets the
    // factory default's header. `list` and `store` are bound to the printer of `host`, and to one place.
    ProfileChange(const Host& host, CProfilLinkFromToReg& list, const HVPROFQVP& store);
    // Without a Commit, the values that it stored are taken back and the list is loaded as it is stored.
    // After one, the values of the profiles that the list no longer names are deleted, as far as DeleteValues
    // has not deleted them yet. The note is cleared last.
    ~ProfileChange();

    // Whether the change may go on. It may not when another process kept the lock for too long, when the
    // stored list exists but cannot be read, or when this user may not change it; nothing has been written
    // then.
    const Status& Begun() const { return m_status; }

    // Stores a new profile's values under a number that neither the list, a stored directory, a stored
    // binding nor the note uses, and gives that number. The list does not name it yet. A profile that the new
    // one is to replace may be named, so that the note of both is written once; `bindingsFollow` moves its
    // bindings to the new number, where they are otherwise dropped. outcome::kBindingsUnreadable, with
    // nothing written, when the stored bindings cannot be read.
    Status StoreValues(std::span<const ProfileValue> values, u32& number, std::optional<u32> replaces = {},
                       bool bindingsFollow = false);
    // Writes the list as it is now in memory, and then the bindings of what it changed. After a failure the
    // list is loaded as it is stored, and the values that StoreValues wrote are taken back, but for those of
    // a profile that the stored list names.
    Status Commit();
    // After a Commit: deletes the values of a profile that the stored list no longer names. Any other number
    // is left alone.
    void DeleteValues(u32 number);

    // The numbers that the note of that place names. None of them is given out again before a change has
    // finished it, so whatever names one may be kept until then. Nothing when the note cannot be read.
    static std::optional<std::set<u32>> NotedNumbers(const HostValues& values);

private:
    // One entry of the note, "QvProfilePending", which holds as many as its size does (docs/storage.md).
    struct Pending
    {
        u32 nProfRegNum;
        u32 nSuccessor; // a listed number that the bindings of this one follow once it is gone; 0: none
    };
    static_assert(sizeof(Pending) == 8);

    // The list held for the change while it lives (CProfilLinkFromToReg::HoldFor), and let go also where the
    // construction ends in an exception.
    class ListHold : Pinned
    {
    public:
        void Hold(CProfilLinkFromToReg& list, const ProfileChange& change)
        {
            list.HoldFor(&change);
            m_list = &list;
        }
        ~ListHold()
        {
            if (m_list)
                m_list->HoldFor(nullptr);
        }

    private:
        CProfilLinkFromToReg* m_list = nullptr;
    };

    void Heal();
    Status WriteNote(std::vector<Pending> note);
    void ClearNote();
    void TakeBack();
    void DeleteGone();
    // False when the bindings had to change and the host refused, or when they cannot be read.
    bool RelinkBindings(const std::vector<ProfileHeader>& listed, const BindingMoves& moves);
    bool IsNoted(u32 number) const;
    // Whether a whole record of the stored bindings names it.
    bool IsBound(u32 number);
    // The stored bindings, read once, as far as their whole records go; nothing when they cannot be read.
    const std::optional<ListContents<AppProfileEntry>>& StoredBindings();

    Host m_host;
    CProfilLinkFromToReg& m_list;
    const HVPROFQVP& m_store;
    Place m_place;
    StoreLock m_lock;
    ListHold m_hold;
    Status m_status;
    bool m_bSettled = false;             // committed, or taken back
    bool m_bCommitted = false;           // the list is stored
    std::vector<ProfileHeader> m_loaded; // the list as it was stored when the change began
    std::vector<Pending> m_note;         // as it is stored; empty when there is none
    std::vector<Pending> m_leftovers;    // noted, and not finished: for the next change
    std::vector<u32> m_stored;           // numbers that StoreValues wrote
    std::map<u32, u32> m_successors;     // replaced numbers whose bindings follow a new one
    std::vector<u32> m_gone;             // after the Commit: numbers that the list no longer names
    std::optional<std::optional<ListContents<AppProfileEntry>>> m_bindings; // outer: read yet
};

} // namespace qv
