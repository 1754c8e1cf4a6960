// What depends on the user-interface language: code page, reading direction and mnemonic style.
#pragma once

#include "support/types.h"

#include <initializer_list>

namespace qv
{

// The primary language: the low byte of the host's LANGID. The host has numbers of its own for Chinese.
enum class Language : u8
{
    Arabic = 1,
    Bulgarian = 2,
    Catalan = 3,
    Czech = 5,
    Danish = 6,
    German = 7,
    Greek = 8,
    English = 9,
    Spanish = 10,
    Finnish = 11,
    French = 12,
    Hebrew = 13,
    Hungarian = 14,
    Italian = 16,
    Japanese = 17,
    Korean = 18,
    Dutch = 19,
    Norwegian = 20,
    Polish = 21,
    Portuguese = 22,
    Romanian = 24,
    Russian = 25,
    Slovak = 27,
    Swedish = 29,
    Thai = 30,
    Turkish = 31,
    Lithuanian = 39,
    Farsi = 41,
    Vietnamese = 42,
    SimplifiedChinese = 192,
    TraditionalChinese = 193,
};

constexpr Language LanguageOf(u16 langId)
{
    return static_cast<Language>(langId & 0xFF);
}

template <class T, class U>
constexpr bool IsOneOf(T value, std::initializer_list<U> choices)
{
    for (const U choice : choices)
        if (value == static_cast<T>(choice))
            return true;
    return false;
}

// 1252 for a language that needs no other.
u32 CodePageOf(Language language);

// Arabic, Farsi and Hebrew.
bool IsRightToLeftLanguage(Language language);
// Many message boxes and a few templates turn round for these two only, and not for Farsi.
bool IsArabicOrHebrew(Language language);
// Japanese, Korean and Chinese.
bool IsDoubleByteLanguage(Language language);

// Whether the model's override language may take this language's place. It may not for most of the
// languages with a script of their own.
bool YieldsToOverride(Language language);

// Whether dialogs use Segoe UI, where Windows has it.
bool UseSegoeUI(u16 langId);

} // namespace qv
