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

    // Waits for the lock of the store in that place. A change that cannot have it at once shows the wait
    // cursor while it waits.
    StoreLock(const Host& host, Place place, Wait wait = Wait::ForChange);
    ~StoreLock();

    // Success while the lock is held. ERROR_BUSY when another process kept it for longer than the patience
    // of `wait`. outcome::kNoLock when this program may neither make nor open the lock (a sandbox, or a lock
    // that shuts it out): it may change nothing that other programs share.
    const Status& Held() const { return m_status; }

    // The mutex's name, which every process that uses the module must make alike. Empty for the user's store
    // when the user cannot be told.
    static std::wstring NameOf(const Host& host, Place place);

private:
    UniqueFile m_mutex; // a kernel handle, closed as any other
    Status m_status;
};

} // namespace qv
