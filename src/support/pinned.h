// The base of scope guards and other objects that can be neither copied nor moved.
#pragma once

namespace qv
{

class Pinned
{
public:
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

protected:
    Pinned() = default;
    ~Pinned() = default;
};

} // namespace qv
