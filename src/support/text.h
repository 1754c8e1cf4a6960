// Narrow and wide text: conversion, cutting between characters, formatting and comparison.
#pragma once

#include "support/bytes.h"
#include "support/win32.h"

#include <span>
#include <string>
#include <string_view>

namespace qv
{

std::wstring ToWide(std::string_view text, UINT codePage);
std::string ToNarrow(std::wstring_view text, UINT codePage);

// The low byte of each unit: how the narrow platform's host spreads a narrow name over a wide text.
std::string LowBytes(std::wstring_view text);

// The longest front of `text` within `maxBytes` that does not end inside a double-byte character.
std::string_view CutText(std::string_view text, std::size_t maxBytes, UINT codePage);

// As SetText in bytes.h, but cuts between the characters of the code page.
template <std::size_t N>
void SetText(char (&field)[N], std::string_view text, UINT codePage)
{
    SetText(field, CutText(text, N - 1, codePage));
}

// Fills a caller's buffer with as much of the text as fits, and terminates it.
void CopyText(std::span<char> buffer, std::string_view text, UINT codePage);
void CopyText(std::span<wchar_t> buffer, std::wstring_view text);

// The buffer that a Windows structure or a host describes by a pointer and a signed capacity.
template <class Char>
std::span<Char> BufferOf(Char* buffer, int capacity)
{
    return {buffer, buffer && capacity > 0 ? static_cast<std::size_t>(capacity) : 0};
}

// A text that the host hands over by pointer; null counts as empty.
template <class Char>
std::basic_string<Char> TextOrEmpty(const Char* text)
{
    return text ? text : std::basic_string<Char>();
}

[[gnu::format(ms_printf, 1, 2)]] std::string Format(const char* format, ...);
// As on Windows, %s takes a wide text here. The host's format texts rely on that.
std::wstring Format(const wchar_t* format, ...);

// Negative, zero or positive. Only ASCII letters are folded, and bytes compare as unsigned.
int CompareNoCase(std::string_view a, std::string_view b);

// Windows' own words for an error code.
std::wstring SystemErrorText(DWORD error);

// A printer's name or a file's path, for the A or the W call as `isNarrow` says. The other form is converted
// with the system's code page.
struct PlatformText
{
    static PlatformText Narrow(std::string text);
    static PlatformText Wide(std::wstring text);

    bool isNarrow = false;
    std::string narrow;
    std::wstring wide;
};

// How one dialog or page talks to Windows: the logic works with one kind of text, and the choice between the
// A and the W call is made from this at the edge.
struct TextMode
{
    bool narrow = false;
    UINT codePage = CP_ACP;

    std::wstring ToWide(std::string_view text) const { return qv::ToWide(text, codePage); }
    std::string ToNarrow(std::wstring_view text) const { return qv::ToNarrow(text, codePage); }
    // The text as its narrow copy reads: without the characters that the code page lacks.
    std::wstring ThroughCodePage(std::wstring_view text) const { return ToWide(ToNarrow(text)); }
};

} // namespace qv
