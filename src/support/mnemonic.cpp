// Taking the keyboard mnemonic out of a label.
#include "support/mnemonic.h"

namespace qv
{
namespace
{

constexpr std::size_t kBracketedLength = 4; // "(&X)"

bool BracketsMnemonic(Language language)
{
    return IsRightToLeftLanguage(language) || IsDoubleByteLanguage(language);
}

template <class Char>
std::basic_string<Char> EraseAtFirst(std::basic_string<Char> text, const Char* mark, std::size_t count)
{
    if (const std::size_t at = text.find(mark); at != text.npos)
        text.erase(at, count);
    return text;
}

} // namespace

std::string StripMnemonic(std::string text, Language language)
{
    if (language == Language::Thai)
        return EraseAtFirst(std::move(text), "(&", kBracketedLength);
    return StripRowMnemonic(std::move(text), language);
}

std::string StripRowMnemonic(std::string text, Language language)
{
    if (BracketsMnemonic(language))
        return EraseAtFirst(std::move(text), "(&", kBracketedLength);
    return EraseAtFirst(std::move(text), "&", 1);
}

std::wstring StripRowMnemonic(std::wstring text, Language language)
{
    if (BracketsMnemonic(language))
        return EraseAtFirst(std::move(text), L"(&", kBracketedLength);
    std::wstring result;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != L'&')
            result += text[i];
        else if (text[i + 1] == L'&')
            result += L"&&";
    }
    return result;
}

std::wstring StripCaptionMnemonic(std::wstring text, Language language)
{
    if (BracketsMnemonic(language))
        return EraseAtFirst(std::move(text), L"(&", kBracketedLength);
    if (text.find(L"&&") != text.npos)
        return EraseAtFirst(std::move(text), L"&&", 1);
    if (const std::size_t at = text.find(L'&'); at != text.npos && text[at + 1] != L' ')
        text.erase(at, 1);
    return text;
}

} // namespace qv
