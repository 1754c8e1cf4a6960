// The fixture of the summary's tests: a host whose every text shows its id, and changes to its records as
// data.
#pragma once

#include "harness/host_test.h"
#include "summary/catalogue.h"

namespace qv::test
{

// Text 114 reads "<114>", and the language's own colon is ";". An option's name has the id
// 10000 * feature + position.
class IdHost : public TestHost
{
public:
    u32 LoadString(u32 id, wchar_t* buffer, u32 capacity, void*, u8, u8) override;
    u32 LoadOptionString(u32 id, wchar_t* buffer, u32 capacity) override;
    void ToWideText(wchar_t* out, const wchar_t* text) override;
};

// Positions are spelt as numbers, so that a wrong one in host/ shows.
constexpr Scalar U8(std::size_t offset)
{
    return Field<u8>{offset};
}
constexpr Scalar U16(std::size_t offset)
{
    return Field<u16>{offset};
}
constexpr Scalar U32(std::size_t offset)
{
    return Field<u32>{offset};
}
constexpr Scalar BitAt(std::size_t offset, unsigned bit)
{
    return Flag<u32>{offset, Bit{bit}};
}
constexpr Scalar BitsAt(std::size_t offset, unsigned first, unsigned last)
{
    return Bits<u32>{offset, Bit{first}, Bit{last}};
}

class SummaryTest;
using Change = std::function<void(SummaryTest&)>;
using Changes = std::vector<Change>;

// Of the current device mode.
Change Public(Scalar field, u32 value);
Change Main(Scalar field, u32 value = 1);
Change MainReal(std::size_t offset, double value);
Change MainText(std::size_t offset, std::string text);
Change InBlock(u16 moduleId, Scalar field, u32 value = 1);
// Of the factory default's main block.
Change Default(Scalar field, u32 value = 1);
// Of the host's records.
Change Caps(Scalar field, u32 value = 1);
Change ModelInfo(Scalar field, u32 value = 1);
Change Device(Scalar field, u32 value = 1);
Change InOption(Feature feature, u32 index, Scalar field, u32 value);
Change Speaking(u16 language);
Change HostText(u32 id, std::wstring text);
Change WideRows();

// A row is "name|value" in UTF-8, or its name alone when the value is empty.
using Rows = std::vector<std::string>;
std::string RowText(const std::wstring& name, const std::wstring& value);

struct Case
{
    std::string what;
    Changes changes;
    Rows rows;
};

class SummaryTest : public testing::Test
{
public:
    SummaryTest() { Arrange({}); }

    // Puts host and factory default back as they were at first, and makes the changes.
    void Arrange(const Changes& changes);
    void StoreDevMode(u32 number, ConstView devMode, Place place = Place::Printer);

    Rows List(summary::Subject subject = {});
    // What follows the heading of the changes. Unless it is asked for, the print size is left out.
    Rows ListChanges(summary::Subject subject = {});
    void ExpectChanges(const std::vector<Case>& cases);

    IdHost host;
    Bytes factoryDefault;
};

inline const Rows kNoChanges{"<1944>"};
// A change that counts, though it has no row.
inline const Rows kHiddenChange{};

} // namespace qv::test
