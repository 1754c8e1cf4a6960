// The byte views never read or write outside their bytes, or outside a field.
#include "support/bytes.h"

#include <gmock/gmock.h>

namespace qv
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

TEST(View, FieldThatDoesNotFitReadsAsZeroAndIsNotWritten)
{
    Bytes memory{1, 2, 3, 4, 5, 6, 7, 8};
    const Bytes other(16, 0xEE);
    // Covers six of the eight bytes, so a read past its end would find 7 or 8 and not zero.
    const View view(memory.data(), 6);
    // Bytes 2 to 5, lowest first. This is the last offset at which four bytes fit.
    EXPECT_EQ(view.Get(Field<u32>{2}), 0x06050403u);

    // The last two would fit if offset and size were added with wrap-around.
    for (const std::size_t offset : std::initializer_list<std::size_t>{3, 6, 7, SIZE_MAX - 3, SIZE_MAX})
    {
        // Offset 3 is the first to fail, as 3 + 4 = 7 exceeds 6. SIZE_MAX - 3 plus 4 wraps to 0,
        // and SIZE_MAX plus 4 wraps to 3.
        SCOPED_TRACE(offset);
        // These bits lie in the first byte, which at offset 3 is still inside the view, but the
        // whole u32 has to fit.
        const Bits<u32> bits{offset, Bit{0}, Bit{7}};
        EXPECT_EQ(view.Get(Field<u32>{offset}), 0u);
        EXPECT_EQ(view.Get(bits), 0u);
        EXPECT_EQ(view.Get(Text<char, 4>{offset}), "");
        EXPECT_FALSE(view.Sub({offset, 4}));

        view.Set(Field<u32>{offset}, 0xFFFFFFFF);
        view.Set(bits, 0xFF);
        view.Set(Text<char, 4>{offset}, "a");
        view.Take(Range{offset, 4}, other);
        EXPECT_THAT(memory, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    }
}

TEST(View, NullRecordHoldsOnlyZeros)
{
    // The stated size of 100 counts for nothing when the pointer is null.
    const View view(nullptr, 100);
    view.Set(Field<u32>{4}, 7);
    EXPECT_FALSE(view);
    EXPECT_EQ(view.Get(Field<u32>{4}), 0u);
}

TEST(View, PartsEndWhereTheViewEnds)
{
    Bytes memory{1, 2, 3, 4};
    const View view(memory.data(), 3);
    // From(1) leaves two bytes, and First(9) is cut to those.
    EXPECT_THAT(view.From(1).First(9).ToBytes(), ElementsAre(2, 3));
    EXPECT_THAT(ConstView(view).From(1).First(9).ToBytes(), ElementsAre(2, 3));
    EXPECT_FALSE(view.From(4));
    EXPECT_FALSE(ConstView(view).From(4));

    // Only two of the three nines fit; the 4 lies behind the view.
    view.From(1).Fill(Bytes{9, 9, 9});
    EXPECT_THAT(memory, ElementsAre(1, 9, 9, 4));
}

TEST(View, BitsLeaveTheirNeighboursAlone)
{
    Bytes memory{0x0F, 0xF0, 0xAA};
    const View view(memory);
    const Bits<u16> bits{0, Bit{6}, Bit{9}};

    // The two bytes read as 0xF00F. 0xB shifted left by 6 is 0x2C0, which makes 0xF2CF, stored as
    // CF F2.
    view.Set(bits, 0x7B); // only the 0xB fits
    EXPECT_THAT(memory, ElementsAre(0xCF, 0xF2, 0xAA));
    EXPECT_EQ(view.Get(bits), 0xB);

    view.Set(Flag<u8>{2, Bit{7}}, false);
    EXPECT_THAT(memory, ElementsAre(0xCF, 0xF2, 0x2A));
}

TEST(View, ScalarExtendsTheSignOfSignedFieldsOnly)
{
    const Bytes memory{0xFC, 0xFF, 0xFF, 0xFF};
    const ConstView view(memory);
    // As an i16 the bytes FC FF are -4, which keeps its value when widened to 32 bits.
    EXPECT_EQ(view.Get(Scalar(Field<i16>{0})), 0xFFFFFFFCu);
    EXPECT_EQ(view.Get(Scalar(Field<u16>{0})), 0xFFFCu);
    EXPECT_EQ(view.Get(Scalar(Field<u32>{0})), 0xFFFFFFFCu);
}

TEST(View, TextEndsAtItsFieldsEnd)
{
    Bytes memory{'a', 'b', 'c', 'd', 'e', 'f'};
    const View view(memory);
    EXPECT_EQ(view.Get(Text<char, 3>{1}), "bcd");
    // Both reads fill their field without meeting a zero, so the field's end has to stop them.
    EXPECT_EQ(view.Get(Text<wchar_t, 2>{0}), L"\x6261\x6463");

    // Of three characters the last is kept for the terminator, which here overwrites the 'd'.
    view.Set(Text<char, 3>{1}, "WXYZ");
    EXPECT_THAT(memory, ElementsAre('a', 'W', 'X', 0, 'e', 'f'));
    view.Set(Text<wchar_t, 2>{0}, L"\x3042\x3044");
    EXPECT_THAT(memory, ElementsAre(0x42, 0x30, 0, 0, 'e', 'f'));
}

TEST(View, TakesOnlyWhatTheSourceHoldsWhole)
{
    Bytes memory{1, 2, 3, 4};
    const Bytes source{7, 8, 9};
    const View view(memory);
    view.Take(Field<u16>{0}, source);
    // The source has only the first of these two bytes, and not even that 9 is copied.
    view.Take(Field<u16>{2}, source);
    view.Take(Range{2, 2}, source);
    view.Take(Text<char, 2>{2}, source);
    EXPECT_THAT(memory, ElementsAre(7, 8, 3, 4));
}

TEST(Records, CountIsNotBelievedBeyondTheData)
{
    const Bytes data{1, 0, 2, 0, 3};
    // Five bytes hold two whole u16 records; the odd byte at the end is dropped.
    EXPECT_THAT(RecordsOf<u16>(data, 0xFFFFFFFF), ElementsAre(1, 2));
    EXPECT_THAT(RecordsOf<u16>(data, 1), ElementsAre(1));
    EXPECT_THAT(RecordsOf<u64>(data), IsEmpty());
}

TEST(Records, TextNeedsNoTerminatorButIsWrittenWithOne)
{
    char field[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(TextOf(field), "abcd");
    SetText(field, "vwxyz");
    EXPECT_THAT(field, ElementsAre('v', 'w', 'x', 0));
    // The rest of the field is cleared too, so nothing of "vwx" stays behind the terminator.
    SetText(field, "q");
    EXPECT_THAT(field, ElementsAre('q', 0, 0, 0));
}

} // namespace
} // namespace qv
