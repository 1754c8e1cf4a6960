// The walk along a device mode's private blocks, on sound chains and on damaged ones.
#include "host/private_blocks.h"

#include <gmock/gmock.h>

namespace qv
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// Lays out a device mode in memory, 220 public bytes and three private blocks behind them, and
// checks what the lookup by id, the list behind the main block and the whole walk make of it. Each
// damage case starts from fresh bytes, so the ids found tell where the walk stopped. The second
// block starts at 236, behind the public part and the first block's 16 bytes.
constexpr std::size_t kSecondBlock = 220 + 16;
constexpr Field<u16> kPublicSize{68};
constexpr Field<u16> kPrivateSize{70};
constexpr Field<u32> kSecondBlockSize{kSecondBlock + 12};

// The blocks 10000, 1 and 40000, of 16, 24 and 16 bytes.
Bytes ThreeBlocks()
{
    Bytes devMode(220);
    View(devMode).Set(kPublicSize, 220);
    // 16 + 24 + 16 = 56, so the bytes end exactly where the sizes say, at 276.
    View(devMode).Set(kPrivateSize, 56);
    Append(devMode, Bytes{'d', 'P', 'v', 'H', 0x10, 0x27, 0, 0, 0, 1, 0, 0, 16, 0, 0, 0});
    Append(devMode, Bytes{'d', 'P', 'v', 'H', 0x01, 0x00, 0, 0, 0, 1, 0, 0, 24, 0, 0, 0});
    Append(devMode, Bytes(8));
    Append(devMode, Bytes{'d', 'P', 'v', 'H', 0x40, 0x9C, 0, 0, 0, 1, 0, 0, 16, 0, 0, 0});
    return devMode;
}

std::vector<u16> Ids(const std::vector<ConstView>& blocks)
{
    std::vector<u16> ids;
    for (const ConstView block : blocks)
        ids.push_back(block.Get(Field<u16>{4}));
    return ids;
}

TEST(PrivateBlocks, AreFoundInPlaceWithTheirOwnSize)
{
    Bytes devMode = ThreeBlocks();
    const View main = FindPrivateBlock(View(devMode), 1);
    // The address is compared, not the bytes: a copy would fail here.
    EXPECT_EQ(main.Data(), &devMode[kSecondBlock]);
    EXPECT_EQ(main.Size(), 24u);
    EXPECT_FALSE(FindPrivateBlock(View(devMode), 20000));
    EXPECT_THAT(Ids(BlocksBehindMain(ConstView(devMode))), ElementsAre(40000));

    // Turns id 1 into 2. With no main block left, 40000 no longer counts as behind one.
    devMode[kSecondBlock + 4] = 2;
    EXPECT_THAT(BlocksBehindMain(ConstView(devMode)), IsEmpty());
}

TEST(PrivateBlocks, WalkEndsAtTheFirstDamage)
{
    // After the first block 40 private bytes remain, so 41 is one too many. 0xFFFFFFF0 is -16 in
    // 32 bits and would lead from 236 back to 220, again and again. With 55 private bytes the last
    // block has 15 of its 16 and is left out, yet the device mode counts as sound. A public size
    // of 236 skips the first block, but 236 + 56 is more than the 276 bytes there.
    const struct
    {
        const char* name;
        void (*damage)(Bytes&);
        std::vector<u16> found;
        bool sound;
    } cases[] = {
        {"none", [](Bytes&) {}, {10000, 1, 40000}, true},
        {"no tag", [](Bytes& b) { b[kSecondBlock] = 'x'; }, {10000}, false},
        {"size 0", [](Bytes& b) { View(b).Set(kSecondBlockSize, 0); }, {10000}, false},
        {"size 15", [](Bytes& b) { View(b).Set(kSecondBlockSize, 15); }, {10000}, false},
        {"one byte too long", [](Bytes& b) { View(b).Set(kSecondBlockSize, 41); }, {10000}, false},
        {"size that leads back", [](Bytes& b) { View(b).Set(kSecondBlockSize, 0xFFFFFFF0); }, {10000}, false},
        {"private part ends in a block", [](Bytes& b) { View(b).Set(kPrivateSize, 55); }, {10000, 1}, true},
        {"no private part", [](Bytes& b) { View(b).Set(kPrivateSize, 0); }, {}, false},
        {"fewer bytes than claimed", [](Bytes& b) { b.pop_back(); }, {10000, 1}, false},
        {"longer public part", [](Bytes& b) { View(b).Set(kPublicSize, 236); }, {1, 40000}, false},
        {"public part past the end", [](Bytes& b) { View(b).Set(kPublicSize, 9000); }, {}, false},
        {"no bytes", [](Bytes& b) { b.clear(); }, {}, false},
    };
    for (const auto& [name, damage, found, sound] : cases)
    {
        SCOPED_TRACE(name);
        Bytes devMode = ThreeBlocks();
        damage(devMode);
        EXPECT_EQ(Ids(PrivateBlocks(ConstView(devMode))), found);
        EXPECT_EQ(IsSoundDevMode(devMode), sound);
    }
}

} // namespace
} // namespace qv
