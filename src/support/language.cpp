// The language table.
#include "support/language.h"

namespace qv
{
namespace
{

enum Trait : unsigned
{
    kRightToLeft = 1,
    kDoubleByte = 2,
    kRefusesOverride = 4,
    kSegoeUI = 8,
};

struct LanguageRow
{
    Language language;
    u32 codePage;
    unsigned traits = 0;
};

constexpr u32 kWestern = 1252;

constexpr LanguageRow kLanguages[] = {
    {Language::Arabic, 1256, kRightToLeft | kRefusesOverride},
    {Language::Bulgarian, 1251},
    {Language::Czech, 1250},
    {Language::German, kWestern, kSegoeUI},
    {Language::Greek, 1253, kRefusesOverride},
    {Language::English, kWestern, kSegoeUI},
    {Language::Spanish, kWestern, kSegoeUI},
    {Language::French, kWestern, kSegoeUI},
    {Language::Hebrew, 1255, kRightToLeft | kRefusesOverride},
    {Language::Hungarian, 1250},
    {Language::Italian, kWestern, kSegoeUI},
    {Language::Japanese, 932, kDoubleByte | kRefusesOverride},
    {Language::Korean, 949, kDoubleByte | kRefusesOverride},
    {Language::Dutch, kWestern, kSegoeUI},
    {Language::Polish, 1250},
    {Language::Portuguese, kWestern, kSegoeUI},
    {Language::Romanian, 1250},
    {Language::Russian, 1251, kRefusesOverride},
    {Language::Slovak, 852}, // not 1250: stored Slovak names are in this one
    {Language::Thai, 874, kRefusesOverride},
    {Language::Turkish, 1254},
    {Language::Lithuanian, 1257},
    {Language::Farsi, 1256, kRightToLeft},
    {Language::Vietnamese, 1258, kRefusesOverride},
    {Language::SimplifiedChinese, 936, kDoubleByte | kRefusesOverride},
    {Language::TraditionalChinese, 950, kDoubleByte | kRefusesOverride},
};

LanguageRow RowOf(Language language)
{
    for (const LanguageRow& row : kLanguages)
        if (row.language == language)
            return row;
    return {language, kWestern};
}

bool Has(Language language, Trait trait)
{
    return (RowOf(language).traits & trait) != 0;
}

} // namespace

u32 CodePageOf(Language language)
{
    return RowOf(language).codePage;
}

bool IsRightToLeftLanguage(Language language)
{
    return Has(language, kRightToLeft);
}

bool IsArabicOrHebrew(Language language)
{
    return language == Language::Arabic || language == Language::Hebrew;
}

bool IsDoubleByteLanguage(Language language)
{
    return Has(language, kDoubleByte);
}

bool YieldsToOverride(Language language)
{
    return !Has(language, kRefusesOverride);
}

bool UseSegoeUI(u16 langId)
{
    constexpr u16 kFrenchCanada = 0x0C0C;
    constexpr u16 kPortuguesePortugal = 0x0816;
    return Has(LanguageOf(langId), kSegoeUI) && langId != kFrenchCanada && langId != kPortuguesePortugal;
}

} // namespace qv
