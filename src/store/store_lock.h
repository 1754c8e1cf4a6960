// The lock that lets one change at a time into a store of profiles, whichever process makes it.
#pragma once

#include "store/place.h"
#include "support/handles.h"
#include "support/status.h"

namespace qv
{

// Several programs may have one printer's profiles open at once. Each change of a store's profiles holds this
// lock around its reads and writes, and never across a dialog or a message box, so that none waits for long.
//
// It is a named kernel mutex: one for the printer's data, and one for each user's own store of that printer.
// A mutex whose owner dies is handed to the next waiter, so the lock of a process that ended mid-change is
// taken over. The same thread may take it again while it holds it. Whoever may use the printer may wait for
// the lock and release it, and nothing more; a low-integrity program too, once another has made it.
class StoreLock : Pinned
{
public:
    // How long a change waits for another process's, before it gives up and writes nothing.
    static constexpr DWORD kPatienceMs = 10'000;
    // How long work that only tidies waits on a window's thread, before it leaves the tidying to the next.
    static constexpr DWORD kTidyingPatienceMs = 200;

    enum class Wait
    {
        ForChange,  // a change that the user asked for: up to kPatienceMs
        ForTidying, // work that the next one may do as well: up to kTidyingPatienceMs
    };

    // What the lock is taken for. The mutex lets its owner in again, so a host's callback in the middle of a
    // change (a message pumped, the module called back) would start a second change on the half-made first
    // one. One change of a store at a time on a thread is therefore this class's own rule.
    enum class Use
    {
        Change, // writes: refused as busy while a change of the same store is open on this thread
        Look,   // only reads, which every stored state between two writes allows
    };

    // Waits for the lock of the store in that place. A change that cannot have it at once shows the wait
    // cursor while it waits.
    StoreLock(const Host& host, Place place, Wait wait = Wait::ForChange, Use use = Use::Change);
    ~StoreLock();

    // Success while the lock is held. ERROR_BUSY when another process kept it for longer than the patience
    // of `wait`; outcome::kChangeOpen when a change of this store is open on this thread already, and this is
    // another change. outcome::kNoLock when this
    // program may neither make nor open the lock (a sandbox, or a lock that shuts it out): it may change
    // nothing that other programs share.
    const Status& Held() const { return m_status; }

    // The mutex's name, which every process that uses the module must make alike. It names the store and not
    // the way the host reached it: the printer's key, and for a user's own store the user whose registry
    // hive holds it. Empty for the user's store when the user cannot be told.
    static std::wstring NameOf(const Host& host, Place place);

private:
    std::wstring m_name;
    UniqueFile m_mutex; // a kernel handle, closed as any other
    Status m_status;
    // The change that was open on this thread before this one; changes nest only as far as this chain.
    const StoreLock* m_outer = nullptr;
    bool m_bOpenChange = false; // this is the innermost link of the chain while it lives
};

} // namespace qv
