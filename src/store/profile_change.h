// One change of a printer's stored profiles, made so that other processes and a sudden end leave them whole.
#pragma once

#include "store/profile_list.h"
#include "store/store_lock.h"
#include "store/value_store.h"

namespace qv
{

// Several programs may change one printer's profiles, and any of them may end between two writes. So a change
// takes the store's lock, works on the list as it is stored at that moment, and writes in an order that
// leaves the old profiles or the new ones whole after every single write:
//
//   1. a new profile's values, under a number that neither the list nor a stored directory uses;
//   2. the list (whose own two values are written in an order that readers see whole, see CountedList);
//   3. only then the values of the profiles that the list no longer names.
//
// Nothing is ever written over a stored profile's values. A process that ends half-way leaves at most a
// directory that no header names, whose number is not given out again.
//
// The lock is held for the life of the object, which therefore never spans a dialog or a message box.
class ProfileChange : Pinned
{
public:
    // Takes the lock and loads the list anew; an empty list gets the factory default's header. `list` and
    // `store` are bound to the printer of `host`, and to one place.
    ProfileChange(const Host& host, CProfilLinkFromToReg& list, const HVPROFQVP& store);
    // Without a Commit, the values that it stored are taken back and the list is loaded as it is stored.
    ~ProfileChange();

    // Whether the change may go on. It may not when another process kept the lock for too long, when the
    // stored list exists but cannot be read, or when this user may not change it; nothing has been written
    // then.
    const Status& Begun() const { return m_status; }

    // Stores a new profile's values under a number that neither the list nor a stored directory uses, and
    // gives that number. The list does not name it yet.
    Status StoreValues(std::span<const ProfileValue> values, u32& number);
    // Writes the list as it is now in memory. After a failure the list is loaded as it is stored, and the
    // values that StoreValues wrote are taken back.
    Status Commit();

private:
    void TakeBack();

    CProfilLinkFromToReg& m_list;
    const HVPROFQVP& m_store;
    StoreLock m_lock;
    Status m_status;
    bool m_bSettled = false;   // committed, or taken back
    std::vector<u32> m_stored; // numbers that StoreValues wrote, and no stored header names yet
};

} // namespace qv
