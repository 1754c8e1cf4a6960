// The fixture of the summary's tests.
#include "summary/summary_test.h"

namespace qv::test
{

u32 IdHost::LoadString(u32 id, wchar_t* buffer, u32 capacity, void*, u8, u8)
{
    // An entry in texts wins over the bracketed id.
    CopyText({buffer, capacity}, texts.contains(id) ? texts[id] : Format(L"<%u>", id));
    // Measured in the buffer and not in the source text, so the length agrees with what the caller
    // finds there.
    return lstrlenW(buffer);
}

u32 IdHost::LoadOptionString(u32 id, wchar_t* buffer, u32 capacity)
{
    // The prefix tells this text from the one LoadString gives for the same id.
    CopyText({buffer, capacity}, Format(L"renamed <%u>", id));
    return lstrlenW(buffer);
}

void IdHost::ToWideText(wchar_t* out, const wchar_t* text)
{
    // The prefix makes it visible in a row that its text came through this call. No capacity is
    // passed in, so the caller's buffer must have room for 1024 characters.
    CopyText({out, 1024}, Format(L"wide %s", text));
}

Change Public(Scalar field, u32 value)
{
    // Captures by value, as all these changes do, because it runs only when Arrange calls it. It
    // also looks the device mode up at that moment, after Arrange has replaced it.
    return [=](SummaryTest& test) { test.host.DevMode().Set(field, value); };
}

Change Main(Scalar field, u32 value)
{
    return InBlock(1, field, value);
}

Change MainReal(std::size_t offset, double value)
{
    return [=](SummaryTest& test) { test.host.Settings().Set(Field<double>{offset}, value); };
}

Change MainText(std::size_t offset, std::string text)
{
    return [=](SummaryTest& test) { test.host.Settings().From(offset).Fill({text.data(), text.size()}); };
}

Change InBlock(u16 moduleId, Scalar field, u32 value)
{
    return [=](SummaryTest& test) { test.host.Block(moduleId).Set(field, value); };
}

Change Default(Scalar field, u32 value)
{
    // Positions count from byte 220 of the factory default, so U16(12) lands on byte 232. Arrange
    // stores the factory default after the changes, which is how this one takes effect.
    return [=](SummaryTest& test) { View(test.factoryDefault).From(220).Set(field, value); };
}

Change Caps(Scalar field, u32 value)
{
    return [=](SummaryTest& test) { test.host.Capabilities().Set(field, value); };
}

Change ModelInfo(Scalar field, u32 value)
{
    return [=](SummaryTest& test) { test.host.ModelInfo().Set(field, value); };
}

Change Device(Scalar field, u32 value)
{
    return InOption(Feature::Device, 0, field, value);
}

Change InOption(Feature feature, u32 index, Scalar field, u32 value)
{
    return [=](SummaryTest& test) { test.host.Option(feature, index).Set(field, value); };
}

Change Speaking(u16 language)
{
    return [=](SummaryTest& test) { test.host.options.language = language; };
}

Change HostText(u32 id, std::wstring text)
{
    return [=](SummaryTest& test) { test.host.texts[id] = text; };
}

Change WideRows()
{
    return [](SummaryTest& test) {
        test.host.ModelInfo().Set(U8(4453), 1);
        test.host.Values().Write("CustomMediaName", Bytes(64, 'x'));
    };
}

std::string RowText(const std::wstring& name, const std::wstring& value)
{
    return ToNarrow(value.empty() ? name : name + L'|' + value, CP_UTF8);
}

void SummaryTest::Arrange(const Changes& changes)
{
    const standin::Model& model = host.PrinterModel();
    // The settings are part of the device mode, so it has to be replaced before the bit below is
    // set.
    host.ReplaceDevMode(host.DefaultDevMode());
    host.Settings().Set(BitAt(380, 31), 1); // the print size's row would count as a change
    host.ModelInfo().Fill(standin::MakeModelInfo());
    host.Capabilities().Fill(standin::MakeCapabilities(model));
    for (const auto& [feature, records] : standin::MakeOptionRecords(model))
        host.Options(feature) = records;
    // Needs the option records from the loop above. Position 4 of feature 3 gets the name id
    // 30004. The ids are 16 bits wide, so 6 is the highest feature whose ids fit, from 60000 on.
    for (const u32 feature : {3, 4, 5, 6})
        for (u32 position = 0; position < host.GetOptionCount(Feature{feature}); ++position)
            host.Option(Feature{feature}, position).Set(U16(12), 10000 * feature + position);
    host.options.language = LANG_ENGLISH;
    host.options.systemKind = 2;
    // Replaces the whole map, which also drops texts that an earlier HostText put there.
    host.texts = {{2709, L";"}};
    host.binPositions.clear();
    host.withheld.clear();
    host.Values().Delete("QVColorData2");
    factoryDefault = host.DefaultDevMode();

    // Run in the given order on the restored state, so a later change to the same field wins.
    for (const Change& change : changes)
        change(*this);
    // Comes last so that number 0 includes what Default changed.
    StoreDevMode(0, factoryDefault);
}

void SummaryTest::StoreDevMode(u32 number, ConstView devMode, Place place)
{
    standin::StoreProfileValue(host.Values(place), number, "Default DevMode", devMode.ToBytes());
}

Rows SummaryTest::List(summary::Subject subject)
{
    Rows rows;
    for (const SummaryRow& row : summary::Summarize(host.Bridge(), subject).rows)
        rows.push_back(RowText(row.name, row.value));
    return rows;
}

Rows SummaryTest::ListChanges(summary::Subject subject)
{
    const Rows rows = List(subject);
    const auto heading = std::ranges::find(rows, "[<8582>]");
    // A list without the heading gives a row of its own, since an empty result would pass for
    // kHiddenChange.
    return heading == rows.end() ? Rows{"no heading"} : Rows(heading + 1, rows.end());
}

void SummaryTest::ExpectChanges(const std::vector<Case>& cases)
{
    for (const Case& each : cases)
    {
        // Starts each case afresh, so that its rows do not depend on the cases before it.
        Arrange(each.changes);
        EXPECT_EQ(ListChanges(), each.rows) << each.what;
    }
}

} // namespace qv::test
