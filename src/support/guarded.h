// The module runs inside other people's programs: whatever the host or Windows calls ends in one of these.
#pragma once

namespace qv
{

// Runs `operation`, and turns any exception into `failure`.
template <class Result, class Operation>
Result Guarded(Result failure, Operation operation) noexcept
{
    try
    {
        return operation();
    }
    catch (...)
    {
        return failure;
    }
}

// The same for an operation without a result.
template <class Operation>
void Guarded(Operation operation) noexcept
{
    Guarded(false, [&] {
        operation();
        return true;
    });
}

} // namespace qv
