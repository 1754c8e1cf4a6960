// The outcome of an operation whose failure the user is told about.
#pragma once

#include "support/win32.h"

namespace qv
{

// True for success; otherwise it holds the Windows error whose text explains the failure.
class [[nodiscard]] Status
{
public:
    Status() = default;
    explicit Status(DWORD error) : m_error(error) {}

    // For the host's writes, which give no reason.
    static Status OfWrite(bool accepted) { return Status(accepted ? ERROR_SUCCESS : ERROR_WRITE_FAULT); }
    // After a Windows call has failed.
    static Status LastError()
    {
        const DWORD error = GetLastError();
        return Status(error != ERROR_SUCCESS ? error : ERROR_WRITE_FAULT);
    }

    explicit operator bool() const { return m_error == ERROR_SUCCESS; }
    DWORD Error() const { return m_error; }

private:
    DWORD m_error = ERROR_SUCCESS;
};

} // namespace qv
