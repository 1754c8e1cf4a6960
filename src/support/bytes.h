// Bounded views of other people's records, and the descriptors that name a position in one.
//
// A view knows its size. A field that does not lie wholly inside it reads as zero and is not written, so a
// null record behaves as one that holds only zeros. Nothing here needs Windows.
#pragma once

#include "support/types.h"

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qv
{

static_assert(std::endian::native == std::endian::little, "every record is little-endian");

using Bytes = std::vector<u8>;
using ByteSpan = std::span<const u8>;

// A whole number, floating-point number or plain struct.
template <class T>
struct Field
{
    using Value = T;
    std::size_t offset;
};

struct Bit
{
    unsigned index;
};

// One bit of a word of type T.
template <std::unsigned_integral T>
struct Flag
{
    using Value = bool;
    std::size_t offset;
    Bit bit;
};

// The bits `first` to `last`, both included, of a word of type T, taken as a number.
template <std::unsigned_integral T>
struct Bits
{
    using Value = T;
    std::size_t offset;
    Bit first;
    Bit last;
};

// A text of N units that ends at its terminator or at the field's end. Wide units are stored in 16 bits.
template <class Char, std::size_t N>
struct Text
{
    using Value = std::basic_string<Char>;
    using Unit = std::conditional_t<std::is_same_v<Char, char>, char, u16>;
    static constexpr std::size_t kMaxLength = N - 1;
    std::size_t offset;
};

// Bytes that are only carried or compared.
struct Range
{
    std::size_t offset;
    std::size_t size;
};

// Any whole-number Field, Flag or Bits of up to 32 bits, so that one table can list them all. It reads as a
// u32; a signed field is sign-extended.
struct Scalar
{
    using Value = u32;

    template <std::integral T>
    constexpr Scalar(Field<T> field)
        : word{field.offset, sizeof(T)}, width(8 * sizeof(T)), isSigned(std::is_signed_v<T>)
    {
        static_assert(sizeof(T) <= sizeof(u32));
    }
    template <class T>
    constexpr Scalar(Flag<T> flag) : word{flag.offset, sizeof(T)}, shift(flag.bit.index), width(1)
    {
    }
    template <class T>
    constexpr Scalar(Bits<T> bits)
        : word{bits.offset, sizeof(T)}, shift(bits.first.index), width(bits.last.index - bits.first.index + 1)
    {
    }

    constexpr u32 Mask() const { return static_cast<u32>(((u64{1} << width) - 1) << shift); }

    Range word;
    unsigned shift = 0;
    unsigned width;
    bool isSigned = false;
};

class ConstView
{
public:
    constexpr ConstView() = default;
    constexpr ConstView(ByteSpan bytes) : m_bytes(bytes) {}
    ConstView(const Bytes& bytes) : m_bytes(bytes) {}
    // A null `data` gives the empty view.
    ConstView(const void* data, std::size_t size) : m_bytes(static_cast<const u8*>(data), data ? size : 0) {}

    explicit operator bool() const { return !m_bytes.empty(); }
    std::size_t Size() const { return m_bytes.size(); }
    ByteSpan Span() const { return m_bytes; }
    Bytes ToBytes() const { return {m_bytes.begin(), m_bytes.end()}; }

    bool Holds(Range range) const { return range.offset <= Size() && range.size <= Size() - range.offset; }
    // Empty unless the whole range lies inside.
    ConstView Sub(Range range) const
    {
        return Holds(range) ? m_bytes.subspan(range.offset, range.size) : ByteSpan{};
    }
    // All that lies behind the first `offset` bytes.
    ConstView From(std::size_t offset) const { return m_bytes.subspan(std::min(offset, Size())); }
    // The first `size` bytes, or as many as there are.
    ConstView First(std::size_t size) const { return m_bytes.first(std::min(size, Size())); }

    template <class T>
    T Get(Field<T> field) const
    {
        static_assert(std::is_trivially_copyable_v<T>);
        T value{};
        if (Holds({field.offset, sizeof(T)}))
            std::memcpy(&value, &m_bytes[field.offset], sizeof(T));
        return value;
    }
    template <class T>
    bool Get(Flag<T> flag) const
    {
        return Get(Scalar(flag)) != 0;
    }
    template <class T>
    T Get(Bits<T> bits) const
    {
        return static_cast<T>(Get(Scalar(bits)));
    }
    u32 Get(Scalar scalar) const
    {
        const u32 value = (Word(scalar.word) & scalar.Mask()) >> scalar.shift;
        const bool negative = scalar.isSigned && (value >> (scalar.width - 1)) != 0;
        return negative ? value | ~scalar.Mask() : value;
    }
    template <class Char, std::size_t N>
    std::basic_string<Char> Get(Text<Char, N> text) const
    {
        using Unit = typename Text<Char, N>::Unit;
        const ConstView field = Sub({text.offset, N * sizeof(Unit)});
        std::basic_string<Char> result;
        while (const Unit unit = field.Get(Field<Unit>{result.size() * sizeof(Unit)}))
            result.push_back(static_cast<Char>(unit));
        return result;
    }

    friend bool operator==(ConstView a, ConstView b)
    {
        return std::equal(a.m_bytes.begin(), a.m_bytes.end(), b.m_bytes.begin(), b.m_bytes.end());
    }

protected:
    u32 Word(Range word) const
    {
        u32 value = 0;
        if (Holds(word))
            std::memcpy(&value, &m_bytes[word.offset], word.size);
        return value;
    }

private:
    ByteSpan m_bytes;
};

// A view that can also write. Like a pointer it is passed by value, and being const does not stop it.
class View : public ConstView
{
public:
    constexpr View() = default;
    View(std::span<u8> bytes) : ConstView(ByteSpan(bytes)), m_data(bytes.data()) {}
    View(Bytes& bytes) : View(std::span<u8>(bytes)) {}
    View(void* data, std::size_t size) : ConstView(data, size), m_data(static_cast<u8*>(data)) {}

    u8* Data() const { return m_data; }
    View Sub(Range range) const { return Holds(range) ? View(m_data + range.offset, range.size) : View(); }
    View From(std::size_t offset) const { return offset < Size() ? Sub({offset, Size() - offset}) : View(); }
    View First(std::size_t size) const { return {m_data, std::min(size, Size())}; }

    // Overwrites the front with `source`, as far as both reach.
    void Fill(ConstView source) const
    {
        if (const std::size_t size = std::min(Size(), source.Size()))
            std::memmove(m_data, source.Span().data(), size);
    }

    template <class T, std::convertible_to<T> Given = T>
    void Set(Field<T> field, Given value) const
    {
        const T stored = static_cast<T>(value);
        Sub({field.offset, sizeof(T)}).Fill({&stored, sizeof(T)});
    }
    // Serves Flag and Bits too. The bits of `value` that the field has no room for are dropped.
    void Set(Scalar scalar, u32 value) const
    {
        const u32 word = (Word(scalar.word) & ~scalar.Mask()) | ((value << scalar.shift) & scalar.Mask());
        Sub(scalar.word).Fill({&word, sizeof(word)});
    }
    // Writes the text, cut to fit, and its terminator. What lies behind the terminator stays.
    template <class Char, std::size_t N>
    void Set(Text<Char, N> text, std::type_identity_t<std::basic_string_view<Char>> value) const
    {
        using Unit = typename Text<Char, N>::Unit;
        const View field = Sub({text.offset, N * sizeof(Unit)});
        const std::size_t length = std::min(value.size(), N - 1);
        for (std::size_t i = 0; i <= length; ++i)
            field.Set(Field<Unit>{i * sizeof(Unit)}, i < length ? static_cast<Unit>(value[i]) : Unit{});
    }

    // Each Take gives a field the value that it has in `source`, unless either view lacks the field.
    void Take(Range range, ConstView source) const { Sub(range).Fill(source.Sub(range)); }
    void Take(Scalar scalar, ConstView source) const
    {
        if (source.Holds(scalar.word))
            Set(scalar, source.Get(scalar));
    }
    template <class Char, std::size_t N>
    void Take(Text<Char, N> text, ConstView source) const
    {
        if (source.Holds({text.offset, N * sizeof(typename Text<Char, N>::Unit)}))
            Set(text, source.Get(text));
    }

private:
    u8* m_data = nullptr;
};

// A row in a table of fields that are all given their values at once.
struct FixedValue
{
    Scalar field;
    u32 value;
};

inline void SetAll(View record, std::span<const FixedValue> values)
{
    for (const FixedValue& fixed : values)
        record.Set(fixed.field, fixed.value);
}

// The bytes of a number or a plain struct.
template <class T>
ByteSpan BytesOf(const T& value)
{
    static_assert(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>);
    return ConstView(&value, sizeof(T)).Span();
}

// The bytes of an array of plain structs.
template <class T>
ByteSpan BytesOf(const std::vector<T>& records)
{
    static_assert(std::is_trivially_copyable_v<T>);
    return ConstView(records.data(), records.size() * sizeof(T)).Span();
}

// The whole records that `data` holds, `limit` at most. A stored count is passed as the limit: it is never
// believed beyond the data that backs it.
template <class T>
std::vector<T> RecordsOf(ConstView data, std::size_t limit = SIZE_MAX)
{
    std::vector<T> records(std::min(limit, data.Size() / sizeof(T)));
    View(records.data(), records.size() * sizeof(T)).Fill(data);
    return records;
}

inline void Append(Bytes& bytes, ByteSpan more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
}

// The text in a character array of a stored record, which may lack its terminator.
template <class Char, std::size_t N>
std::basic_string_view<Char> TextOf(const Char (&field)[N])
{
    const std::basic_string_view<Char> whole(field, N);
    return whole.substr(0, whole.find(Char{}));
}

// Fills a character array of a stored record: the text, cut to fit, and zeros behind it.
template <class Char, std::size_t N>
void SetText(Char (&field)[N], std::type_identity_t<std::basic_string_view<Char>> text)
{
    const std::size_t length = std::min(text.size(), N - 1);
    std::char_traits<Char>::move(field, text.data(), length);
    std::fill(field + length, field + N, Char{});
}

inline bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

} // namespace qv
