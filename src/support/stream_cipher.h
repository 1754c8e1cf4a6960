// The cipher of the driver's stored passwords: a text padded to a fixed length, under RC4 with a fixed key.
//
// Other components of the driver read and write the same blocks, so key, pad and layout are a contract with
// them. With a key that every installation shares, this obscures a password; it does not protect it.
#pragma once

#include "support/bytes.h"

#include <array>

namespace qv
{

class CStreamCipher
{
public:
    // RC4's key schedule. The key is not empty.
    void SetKey(const u8* key, u32 length);
    // Combines the buffer with the key stream, going on from where the last call stopped.
    void Crypt(u8* buffer, u32 length);

    // Fills a block of n bytes. Returns n, or -1, with nothing written, for a text longer than the block.
    i32 EncipherString(u8* out, const char* text, i32 n);
    // Returns the length of the text, or -1, with `out` all zeros, for a block that holds no terminator.
    i32 DecipherString(char* out, const u8* in, i32 n);

    // A stored value of only zeros is an empty value, not a block.
    static bool IsNonZero(const u8* buffer, u32 length);

private:
    void CryptWithDriverKey(std::span<u8> block);

    std::array<u8, 256> m_state{};
    u8 m_i = 0;
    u8 m_j = 0;
};

} // namespace qv
