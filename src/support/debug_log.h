// The debug log and the call tracer. Both are silent unless the registry's debug switch is on.
#pragma once

#include "support/pinned.h"

namespace qv
{

// Reads the switch once per process.
bool IsDebugLogOn();

// Sends one line of at most 511 characters to the debugger. The format supplies the line end.
[[gnu::format(ms_printf, 1, 2)]] void DebugLog(const char* format, ...);

// Brackets an operation with an "Enter" and a "Leave" line, indented by call depth. Without a name it
// writes nothing, but still counts as a level.
class TraceScope : Pinned
{
public:
    explicit TraceScope(const char* name);
    ~TraceScope();

private:
    const char* m_name;
};

} // namespace qv
