// The stored passwords' cipher: it is RC4, and its blocks are laid out as the driver's other components
// expect.
#include "support/stream_cipher.h"

#include "cipher_settings.h"

#include <gmock/gmock.h>

namespace qv
{
namespace
{

using testing::Each;
using testing::ElementsAre;

Bytes Crypted(std::string_view key, Bytes data)
{
    const Bytes keyBytes(key.begin(), key.end());
    CStreamCipher cipher;
    cipher.SetKey(keyBytes.data(), keyBytes.size());
    // In two calls, since the second must go on where the first stopped.
    cipher.Crypt(data.data(), 3);
    cipher.Crypt(data.data() + 3, data.size() - 3);
    return data;
}

// A block as another component of the driver would write it.
Bytes BlockOf(std::string_view text, std::size_t size)
{
    Bytes block(text.begin(), text.end());
    block.resize(size);
    for (std::size_t k = 0; k < size; ++k)
        block[k] ^= kCipherPad[k % 32];
    return Crypted(kCipherKey, block);
}

TEST(StreamCipher, AgreesWithThePublishedVectorsOfRc4)
{
    EXPECT_THAT(Crypted("Key", {'P', 'l', 'a', 'i', 'n', 't', 'e', 'x', 't'}),
                ElementsAre(0xBB, 0xF3, 0x16, 0xE8, 0xD9, 0x40, 0xAF, 0x0A, 0xD3));

    // RFC 6229, the 40-bit key: the stream's start, and where the state's index has wrapped.
    const Bytes stream = Crypted("\1\2\3\4\5", Bytes(264));
    EXPECT_THAT(ConstView(stream).First(8).ToBytes(),
                ElementsAre(0xB2, 0x39, 0x63, 0x05, 0xF0, 0x3D, 0xC0, 0x27));
    EXPECT_THAT(ConstView(stream).From(256).ToBytes(),
                ElementsAre(0x1C, 0xFC, 0xF6, 0x2B, 0x03, 0xED, 0xDB, 0x64));
}

TEST(StreamCipher, WritesAndReadsPaddedBlocks)
{
    const std::pair<std::string, i32> cases[] = {
        {"", 32}, {"p\xE4ss", 32}, {std::string(31, 'x'), 32}, {"secret", 65}, {std::string(64, 'x'), 65}};
    CStreamCipher cipher; // one for all: every operation starts afresh
    for (const auto& [text, size] : cases)
    {
        SCOPED_TRACE(text);
        Bytes block(size);
        EXPECT_EQ(cipher.EncipherString(block.data(), text.c_str(), size), size);
        EXPECT_EQ(block, BlockOf(text, size));

        std::string out(size, '#');
        EXPECT_EQ(cipher.DecipherString(out.data(), block.data(), size), std::ssize(text));
        EXPECT_EQ(out, text + std::string(size - text.size(), '\0'));
    }
}

TEST(StreamCipher, TextThatFillsTheBlockIsWrittenButReadsAsEmpty)
{
    CStreamCipher cipher;
    Bytes block(32);
    EXPECT_EQ(cipher.EncipherString(block.data(), std::string(32, 'x').c_str(), 32), 32);

    std::string out(32, '#');
    EXPECT_EQ(cipher.DecipherString(out.data(), block.data(), 32), -1);
    EXPECT_THAT(out, Each('\0'));
}

TEST(StreamCipher, RefusesBadArgumentsWithoutWriting)
{
    CStreamCipher cipher;
    Bytes block(32, 0xEE);
    EXPECT_EQ(cipher.EncipherString(block.data(), std::string(33, 'x').c_str(), 32), -1);
    EXPECT_EQ(cipher.EncipherString(block.data(), "", 0), -1);
    EXPECT_EQ(cipher.EncipherString(block.data(), nullptr, 32), -1);
    EXPECT_EQ(cipher.EncipherString(nullptr, "", 32), -1);
    EXPECT_THAT(block, Each(0xEE));

    std::string out(32, '#');
    EXPECT_EQ(cipher.DecipherString(out.data(), block.data(), -1), -1);
    EXPECT_EQ(cipher.DecipherString(out.data(), nullptr, 32), -1);
    EXPECT_EQ(cipher.DecipherString(nullptr, block.data(), 32), -1);
    EXPECT_THAT(out, Each('#'));
}

TEST(StreamCipher, TellsABlockFromAnEmptyValue)
{
    const u8 value[] = {0, 0, 1};
    EXPECT_TRUE(CStreamCipher::IsNonZero(value, 3));
    EXPECT_FALSE(CStreamCipher::IsNonZero(value, 2));
    EXPECT_FALSE(CStreamCipher::IsNonZero(nullptr, 3));
}

} // namespace
} // namespace qv
