// The administrator's lock on the settings, and the password that lifts it. The host sets both.
#pragma once

#include "bridge/host.h"

namespace qv
{

bool IsLocked(const Host& host);
// The lock may or may not extend to the list of bindings.
bool AreBindingsLocked(const Host& host);

// The stored password in plain text; empty when none is set.
std::string ReadStoredPassword(const Host& host);
// The host holds a copy of the stored password, and an entry has to match both.
bool IsAdminPassword(const Host& host, std::string_view entry);
// Removes both. When the host refuses the write, both stay.
void ClearAdminPassword(const Host& host);

// Lifts the lock in the host's records, for as long as the host keeps them. Nothing is stored.
void LiftLock(const Host& host);

} // namespace qv
