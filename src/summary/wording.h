// How the summary turns the host's texts into the names and values of its rows.
#pragma once

#include "bridge/host.h"
#include "support/text.h"

#include <optional>
#include <string>

namespace qv::summary
{

inline constexpr u16 kNoText = 0;

// One of the host's texts. Japanese words a few of them differently.
struct TextId
{
    constexpr TextId(u16 anyLanguage, u16 japanese = kNoText) : id(anyLanguage), japaneseId(japanese) {}

    u16 id;
    u16 japaneseId;
};

// The host's texts come from its dialogs, some with a colon and some without. A style evens that out.
enum class Style
{
    Plain,
    LocalColonBehind, // the language's own colon, unless the text has one
    ColonBehind,      // ":", unless the text has one
    ForcedColonBehind,

    // As their namesakes, but in a right-to-left language the colon goes in front.
    LocalColon,
    Colon,
    SpacedColon, // French puts a blank before it
    BareColon,   // the mnemonic is taken out first
    ForcedColon,
    ForcedColonExceptFarsi,

    // As Plain and LocalColon, and then a narrow right-to-left row has its colon moved to the front.
    Turned,
    TurnedLocalColon,
};

// Lives for one listing. All texts are wide here; those of narrow rows are fitted to the code page at the
// end.
class Wording
{
public:
    explicit Wording(const Host& host);

    TextMode Mode() const { return m_mode; }
    bool IsRightToLeft() const { return IsRightToLeftLanguage(m_language); }

    // Empty for kNoText.
    std::wstring Text(TextId text) const;
    std::wstring Label(TextId text, Style style) const;
    std::wstring Heading(TextId text) const;

    std::wstring StripColon(std::wstring text) const;
    std::wstring AppendColon(std::wstring text) const;
    // By the rule of the rows' width, and by the wide rule whatever their width.
    std::wstring StripMnemonic(std::wstring text) const;
    std::wstring StripMnemonicW(std::wstring text) const;

    // The text as a row holds it: without its mnemonic, and cut to a row's length.
    std::wstring ForRow(std::wstring text) const;

private:
    std::wstring Dress(std::wstring label, Style style) const;
    std::wstring MoveColonToFront(std::wstring_view label) const;
    bool EndsWithColon(std::wstring_view text) const;
    const std::wstring& LocalColon() const;

    Host m_host;
    Language m_language;
    TextMode m_mode;
    mutable std::optional<std::wstring> m_localColon;
};

std::wstring RemoveLineBreaks(std::wstring_view text);

} // namespace qv::summary
