// Which template, code page and reading direction the profile page gets for a language.
#pragma once

#include "support/language.h"

namespace qv
{

struct PageLocale
{
    u16 langId = 0;
    u16 templateId = 0;
    u32 codePage = 0;
    bool rightToLeft = false;
};

struct PagePlatform
{
    bool legacy; // the narrow platform, or Windows NT 4.0
    bool hasSegoeUI;
};

// `uiLangId` is the host's language or the model's override of it.
PageLocale ChoosePageLocale(u16 uiLangId, u16 hostLangId, PagePlatform platform);

} // namespace qv
