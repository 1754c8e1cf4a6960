// The host's current device mode, which moves whenever the contract allows it to.
#pragma once

#include "standin/common.h"

#include <array>
#include <utility>

namespace standin
{

// The last few places are kept, filled with poison. Whoever reads through a stale pointer gets nonsense, and
// whoever writes through one is found out.
class MovingDevMode
{
public:
    explicit MovingDevMode(Bytes devMode) : m_current(std::move(devMode)) {}

    View Current() { return m_current; }

    // `devMode` may be the current one.
    void MoveTo(ConstView devMode)
    {
        Bytes& grave = m_former[m_moves++ % m_former.size()];
        m_written = m_written || IsDisturbed(grave);
        grave = std::exchange(m_current, devMode.ToBytes());
        std::ranges::fill(grave, kPoison);
    }

    bool WasWrittenAfterMove() const { return m_written || std::ranges::any_of(m_former, IsDisturbed); }

private:
    static constexpr u8 kPoison = 0xDD;

    static bool IsDisturbed(const Bytes& grave)
    {
        return std::ranges::any_of(grave, [](u8 byte) { return byte != kPoison; });
    }

    Bytes m_current;
    std::array<Bytes, 8> m_former;
    std::size_t m_moves = 0;
    bool m_written = false;
};

} // namespace standin
