// The page's system-wide Alt + letter keys.
#include "page/hot_keys.h"

#include "host/resource_ids.h"

namespace qv
{
namespace
{

using namespace ctl::page;

// In the order of registration. Where two buttons share a key, the first has it.
constexpr HotKey kGerman[] = {
    {49266, 'H', Add},    {49254, 'B', Edit},  {76, 'L', Delete},          {49267, 'I', Import},
    {49257, 'E', Export}, {49242, 'Z', Apply}, {49272, 'N', RenewHotKeys}, {49282, 'R', Apply},
};
constexpr HotKey kSpanish[] = {
    {49265, 'G', Add},    {49257, 'E', Edit},   {76, 'L', Delete},
    {49267, 'I', Import}, {49257, 'E', Export}, {49280, 'P', Apply},
};
constexpr HotKey kFrench[] = {
    {49268, 'J', Add},    {49271, 'M', Edit},   {49283, 'S', Delete},
    {49267, 'I', Import}, {49257, 'E', Export}, {49280, 'P', Apply},
};
constexpr HotKey kSwedish[] = {
    {76, 'L', Add},       {49282, 'R', Edit},   {49284, 'T', Delete},
    {49267, 'I', Import}, {49257, 'E', Export}, {49286, 'V', Apply},
};
constexpr HotKey kEnglish[] = {
    {49253, 'A', Add},    {49257, 'E', Edit},   {49256, 'D', Delete},       {49285, 'U', Apply},
    {49267, 'I', Import}, {49288, 'X', Export}, {49272, 'N', RenewHotKeys}, {49280, 'P', Apply},
};

std::span<const HotKey> KeysOf(Language language)
{
    switch (language)
    {
    case Language::German:
        return kGerman;
    case Language::Spanish:
        return kSpanish;
    case Language::French:
        return kFrench;
    case Language::Swedish:
        return kSwedish;
    default:
        return kEnglish;
    }
}

} // namespace

void PageHotKeys::RegisterPageHotKeys(HWND page, Language language)
{
    m_keys = KeysOf(language);
    for (const HotKey& key : m_keys)
        RegisterHotKey(page, key.id, MOD_ALT, key.letter);
}

void PageHotKeys::UnregisterPageHotKeys(HWND page) const
{
    for (const HotKey& key : m_keys)
        UnregisterHotKey(page, key.id);
}

std::optional<int> PageHotKeys::ButtonOf(WPARAM id) const
{
    for (const HotKey& key : m_keys)
        if (static_cast<WPARAM>(key.id) == id)
            return key.button;
    return std::nullopt;
}

} // namespace qv
