// Narrow and wide text: conversion, cutting between characters, formatting and comparison.
#include "support/text.h"

#include <array>
#include <cstdarg>
#include <cstdio>

namespace qv
{
namespace
{

template <class Char>
int LengthOf(std::basic_string_view<Char> text)
{
    return static_cast<int>(text.size());
}

template <class Char>
void CopyAndTerminate(std::span<Char> buffer, std::basic_string_view<Char> text)
{
    if (!buffer.empty())
        buffer[text.copy(buffer.data(), buffer.size() - 1)] = Char{};
}

int FoldCase(char c)
{
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : static_cast<u8>(c);
}

} // namespace

std::wstring ToWide(std::string_view text, UINT codePage)
{
    // No code page makes more units than it is given bytes.
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(codePage, 0, text.data(), LengthOf(text), wide.data(), LengthOf(text)));
    return wide;
}

std::string ToNarrow(std::wstring_view text, UINT codePage)
{
    const auto convert = [&](char* out, int capacity) {
        return WideCharToMultiByte(codePage, 0, text.data(), LengthOf(text), out, capacity, nullptr, nullptr);
    };
    std::string narrow(convert(nullptr, 0), '\0');
    convert(narrow.data(), LengthOf<char>(narrow));
    return narrow;
}

std::string LowBytes(std::wstring_view text)
{
    std::string narrow;
    for (const wchar_t unit : text)
        narrow.push_back(static_cast<char>(unit));
    return narrow;
}

std::string_view CutText(std::string_view text, std::size_t maxBytes, UINT codePage)
{
    if (text.size() <= maxBytes)
        return text;
    // A trail byte can look like a lead byte, so only a walk from the front finds the boundaries.
    std::size_t end = 0;
    for (;;)
    {
        const std::size_t next = end + (IsDBCSLeadByteEx(codePage, static_cast<BYTE>(text[end])) ? 2 : 1);
        if (next > maxBytes)
            return text.substr(0, end);
        end = next;
    }
}

void CopyText(std::span<char> buffer, std::string_view text, UINT codePage)
{
    if (!buffer.empty())
        CopyAndTerminate(buffer, CutText(text, buffer.size() - 1, codePage));
}

void CopyText(std::span<wchar_t> buffer, std::wstring_view text)
{
    CopyAndTerminate(buffer, text);
}

std::string Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text(std::max(_vscprintf(format, arguments), 0), '\0');
    va_end(arguments);
    va_start(arguments, format);
    _vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    return text;
}

std::wstring Format(const wchar_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::wstring text(std::max(_vscwprintf(format, arguments), 0), L'\0');
    va_end(arguments);
    va_start(arguments, format);
    _vsnwprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    return text;
}

int CompareNoCase(std::string_view a, std::string_view b)
{
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (const int difference = FoldCase(a[i]) - FoldCase(b[i]))
            return difference;
    return LengthOf(a) - LengthOf(b);
}

std::wstring SystemErrorText(DWORD error)
{
    std::array<wchar_t, 512> buffer{};
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                   buffer.data(), buffer.size(), nullptr);
    std::wstring text = buffer.data();
    text.erase(text.find_last_not_of(L" \r\n") + 1);
    return text;
}

PlatformText PlatformText::Narrow(std::string text)
{
    std::wstring wide = ToWide(text, CP_ACP);
    return {true, std::move(text), std::move(wide)};
}

PlatformText PlatformText::Wide(std::wstring text)
{
    std::string narrow = ToNarrow(text, CP_ACP);
    return {false, std::move(narrow), std::move(text)};
}

} // namespace qv
