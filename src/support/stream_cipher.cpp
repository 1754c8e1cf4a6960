// The cipher of the driver's stored passwords.
#include "support/stream_cipher.h"

#include "cipher_settings.h"

#include <numeric>

namespace qv
{
namespace
{

u8 PadAt(std::size_t position)
{
    return kCipherPad[position % kCipherPad.size()];
}

} // namespace

void CStreamCipher::SetKey(const u8* key, u32 length)
{
    m_i = m_j = 0;
    std::iota(m_state.begin(), m_state.end(), u8{0});
    u8 other = 0;
    for (std::size_t k = 0; k < m_state.size(); ++k)
    {
        other = static_cast<u8>(other + m_state[k] + key[k % length]);
        std::swap(m_state[k], m_state[other]);
    }
}

void CStreamCipher::Crypt(u8* buffer, u32 length)
{
    for (u8& byte : std::span(buffer, length))
    {
        ++m_i;
        m_j = static_cast<u8>(m_j + m_state[m_i]);
        std::swap(m_state[m_i], m_state[m_j]);
        byte ^= m_state[static_cast<u8>(m_state[m_i] + m_state[m_j])];
    }
}

i32 CStreamCipher::EncipherString(u8* out, const char* text, i32 n)
{
    if (!out || !text || n <= 0 || std::strlen(text) > static_cast<std::size_t>(n))
        return -1;
    const std::string_view plain = text;
    const std::span block(out, static_cast<std::size_t>(n));
    for (std::size_t k = 0; k < block.size(); ++k)
        block[k] = static_cast<u8>(PadAt(k) ^ (k < plain.size() ? plain[k] : 0));
    CryptWithDriverKey(block);
    return n;
}

i32 CStreamCipher::DecipherString(char* out, const u8* in, i32 n)
{
    if (!out || !in || n <= 0)
        return -1;
    Bytes block(in, in + n);
    CryptWithDriverKey(block);
    for (std::size_t k = 0; k < block.size(); ++k)
        block[k] ^= PadAt(k);

    const auto terminator = std::find(block.begin(), block.end(), 0);
    if (terminator == block.end())
    {
        std::fill_n(out, n, '\0');
        return -1;
    }
    View(out, block.size()).Fill(block);
    return static_cast<i32>(terminator - block.begin());
}

bool CStreamCipher::IsNonZero(const u8* buffer, u32 length)
{
    return buffer && std::any_of(buffer, buffer + length, [](u8 byte) { return byte != 0; });
}

void CStreamCipher::CryptWithDriverKey(std::span<u8> block)
{
    const ByteSpan key = ConstView(kCipherKey.data(), kCipherKey.size()).Span();
    SetKey(key.data(), static_cast<u32>(key.size()));
    Crypt(block.data(), static_cast<u32>(block.size()));
}

} // namespace qv
