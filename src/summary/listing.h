// What the parts of the catalogue share while they word one device mode.
#pragma once

#include "summary/summary_row.h"
#include "summary/wording.h"

#include <span>
#include <vector>

namespace qv::summary
{

// A device mode with its main block.
struct Settings
{
    explicit Settings(ConstView whole) : devMode(whole), main(FindPrivateBlock(whole, PRIVATE_DATA_ID_MAIN))
    {
    }

    ConstView devMode;
    ConstView main;
};

// The text for one value of a setting. A list of them may end with one for kAnyOther.
struct Word
{
    u32 value;
    TextId text;
};
inline constexpr u32 kAnyOther = UINT32_MAX;

std::optional<TextId> FindWord(std::span<const Word> words, u32 value);

// The rows so far, and the means to word more.
class Listing : public Wording
{
public:
    static constexpr std::size_t kMaxRows = 128;

    using Wording::Wording;

    // A row beyond kMaxRows is refused.
    void AddRow(std::wstring name = {}, std::wstring value = {});
    // A row that keeps the summary from saying that nothing was changed.
    void AddChange(std::wstring name, std::wstring value = {});
    // The same effect, for a change that has no row on this model.
    void NoteChange() { m_hasChanges = true; }

    // Empty for a value without a word, and for an absent option.
    std::wstring WordFor(std::span<const Word> words, u32 value) const;
    std::wstring NameOf(ConstView option) const;

    bool HasChanges() const { return m_hasChanges; }
    std::vector<SummaryRow> TakeRows() { return std::move(m_rows); }

private:
    std::vector<SummaryRow> m_rows;
    bool m_hasChanges = false;
};

} // namespace qv::summary
