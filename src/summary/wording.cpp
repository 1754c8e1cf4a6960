// How the summary turns the host's texts into the names and values of its rows.
#include "summary/wording.h"

#include "host/model_info.h"
#include "host/summary_text_ids.h"
#include "support/mnemonic.h"

namespace qv::summary
{
namespace
{

constexpr std::size_t kMaxRowText = 255; // bytes of a narrow row, characters of a wide one

TextMode RowMode(const Host& host, Language language)
{
    const bool wide = language == Language::Vietnamese || host.Model().Get(model::bWideRows);
    return {.narrow = !wide, .codePage = CodePageOf(language)};
}

std::wstring Beginning(const std::wstring& label)
{
    return label.starts_with(L':') ? label : L':' + label;
}

std::wstring Ending(const std::wstring& label, const wchar_t* colon)
{
    return label.ends_with(L':') ? label : label + colon;
}

} // namespace

Wording::Wording(const Host& host)
    : m_host(host), m_language(LanguageOf(host.LangId())), m_mode(RowMode(host, m_language))
{
}

std::wstring Wording::Text(TextId text) const
{
    const u16 id = m_language == Language::Japanese && text.japaneseId != kNoText ? text.japaneseId : text.id;
    return id != kNoText ? m_host.Text(id) : std::wstring();
}

std::wstring Wording::Label(TextId text, Style style) const
{
    return Dress(Text(text), style);
}

std::wstring Wording::Heading(TextId text) const
{
    return L'[' + (m_mode.narrow ? StripColon(m_mode.ThroughCodePage(Text(text))) : Text(text)) + L']';
}

std::wstring Wording::StripColon(std::wstring text) const
{
    if (EndsWithColon(text))
        text.pop_back();
    return text;
}

std::wstring Wording::AppendColon(std::wstring text) const
{
    // The code page may turn a colon of another script into the plain one.
    if (EndsWithColon(text) || m_mode.ThroughCodePage(text).ends_with(L':'))
        return text;
    return text + (m_language == Language::French ? L" " : L"") + LocalColon();
}

std::wstring Wording::StripMnemonic(std::wstring text) const
{
    if (m_mode.narrow)
        return m_mode.ToWide(StripRowMnemonic(m_mode.ToNarrow(text), m_language));
    return StripMnemonicW(std::move(text));
}

std::wstring Wording::StripMnemonicW(std::wstring text) const
{
    return StripRowMnemonic(std::move(text), m_language);
}

std::wstring Wording::ForRow(std::wstring text) const
{
    if (!m_mode.narrow)
        return StripMnemonicW(std::move(text)).substr(0, kMaxRowText);
    const std::string narrow = StripRowMnemonic(m_mode.ToNarrow(text), m_language);
    return m_mode.ToWide(CutText(narrow, kMaxRowText, m_mode.codePage));
}

std::wstring Wording::Dress(std::wstring label, Style style) const
{
    switch (style)
    {
    case Style::Plain:
        break;
    case Style::LocalColonBehind:
        return AppendColon(label);
    case Style::ColonBehind:
        return Ending(label, L":");
    case Style::ForcedColonBehind:
        return label + L':';
    case Style::LocalColon:
        return IsRightToLeft() ? Beginning(label) : AppendColon(label);
    case Style::Colon:
        return IsRightToLeft() ? Beginning(label) : Ending(label, L":");
    case Style::SpacedColon:
        return m_language == Language::French ? Ending(label, L" :") : Dress(label, Style::Colon);
    case Style::BareColon:
        return Dress(StripMnemonicW(label), Style::Colon);
    case Style::ForcedColon:
        return IsRightToLeft() ? L':' + label : label + L':';
    case Style::ForcedColonExceptFarsi:
        return IsArabicOrHebrew(m_language) ? L':' + label : label + L':';
    case Style::Turned:
        return m_mode.narrow && IsRightToLeft() ? MoveColonToFront(label) : label;
    case Style::TurnedLocalColon:
        return Dress(Dress(label, Style::LocalColon), Style::Turned);
    }
    return label;
}

std::wstring Wording::MoveColonToFront(std::wstring_view label) const
{
    return L':' + StripColon(m_mode.ThroughCodePage(label));
}

bool Wording::EndsWithColon(std::wstring_view text) const
{
    return !text.empty() && (text.back() == L':' || LocalColon().starts_with(text.back()));
}

const std::wstring& Wording::LocalColon() const
{
    if (!m_localColon)
        m_localColon = Text(text::Colon);
    return *m_localColon;
}

std::wstring RemoveLineBreaks(std::wstring_view text)
{
    std::wstring joined;
    for (const wchar_t unit : text)
    {
        if (unit == L'\n' && joined.ends_with(L'\r'))
            joined.pop_back();
        else
            joined.push_back(unit);
    }
    return joined;
}

} // namespace qv::summary
