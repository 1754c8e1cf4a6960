// What the parts of the catalogue share while they word one device mode.
#include "summary/listing.h"

namespace qv::summary
{

// Values become words here, and finished rows are collected up to a limit. The search stops at the
// first match, so a word for kAnyOther hides those behind it.
std::optional<TextId> FindWord(std::span<const Word> words, u32 value)
{
    for (const Word& word : words)
        if (word.value == value || word.value == kAnyOther)
            return word.text;
    return std::nullopt;
}

void Listing::AddRow(std::wstring name, std::wstring value)
{
    if (m_rows.size() < kMaxRows)
        m_rows.push_back({ForRow(std::move(name)), ForRow(std::move(value))});
}

void Listing::AddChange(std::wstring name, std::wstring value)
{
    // The change is noted even if the row is then refused for lack of room.
    NoteChange();
    AddRow(std::move(name), std::move(value));
}

std::wstring Listing::WordFor(std::span<const Word> words, u32 value) const
{
    return Text(FindWord(words, value).value_or(kNoText));
}

std::wstring Listing::NameOf(ConstView option) const
{
    return Text(option.Get(option::wNameId));
}

} // namespace qv::summary
