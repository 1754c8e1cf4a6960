// Which template, code page and reading direction the profile page gets for a language.
#include "controlset/page_locale.h"

#include "host/resource_ids.h"

namespace qv
{
namespace
{

struct OwnTemplate
{
    Language language;
    u16 templateId;
};

constexpr OwnTemplate kOwnTemplates[] = {
    {Language::Arabic, res::PageRightToLeft},
    {Language::Farsi, res::PageRightToLeft},
    {Language::Hebrew, res::PageRightToLeft},
    {Language::Japanese, res::PageJapanese},
    {Language::Korean, res::PageKorean},
    {Language::SimplifiedChinese, res::PageSimplifiedChinese},
    {Language::TraditionalChinese, res::PageTraditionalChinese},
};

} // namespace

PageLocale ChoosePageLocale(u16 uiLangId, u16 hostLangId, PagePlatform platform)
{
    const Language language = LanguageOf(uiLangId);
    PageLocale locale{uiLangId, platform.legacy ? res::PageLegacy : res::PageStandard, CodePageOf(language),
                      IsRightToLeftLanguage(language)};
    for (const OwnTemplate& own : kOwnTemplates)
        if (own.language == language)
            locale.templateId = own.templateId;

    const bool western = locale.codePage == CodePageOf(Language::English) && language != Language::Catalan;
    if (!western || !platform.hasSegoeUI)
        return locale;

    // The font of a Western page goes by the host's own language, which then replaces any override but
    // English.
    if (language != Language::English)
        locale.langId = hostLangId;
    if (UseSegoeUI(locale.langId))
        locale.templateId = res::PageSegoeUI;
    return locale;
}

} // namespace qv
