// What the module's four dialogs share.
#include "dialogs/base_dlg.h"

#include "host/model_info.h"
#include "host/text_ids.h"
#include "support/debug_log.h"
#include "support/system.h"

namespace qv
{
namespace
{

constexpr int kSmallPoints = 8;
constexpr int kLargePoints = 9;
// The templates are laid out for the small font.
constexpr int kExtraHeightOfLargeFont = 2;

constexpr char kNarrowFace[] = "Sans Serif";
constexpr char kEarlyPlatformFace[] = "MS Sans Serif";

struct ScriptFont
{
    Language language;
    int points;
    BYTE charSet;
    const char* face = nullptr; // only the double-byte languages have one of their own...
    u16 nativeFace = 0;         // ...which the narrow platform knows by this text alone
};

constexpr ScriptFont kScriptFonts[] = {
    {Language::Arabic, kLargePoints, ARABIC_CHARSET},
    {Language::Farsi, kLargePoints, ARABIC_CHARSET},
    {Language::Bulgarian, kSmallPoints, RUSSIAN_CHARSET},
    {Language::Russian, kSmallPoints, RUSSIAN_CHARSET},
    {Language::Czech, kSmallPoints, EASTEUROPE_CHARSET},
    {Language::Hungarian, kSmallPoints, EASTEUROPE_CHARSET},
    {Language::Polish, kSmallPoints, EASTEUROPE_CHARSET},
    {Language::Romanian, kSmallPoints, EASTEUROPE_CHARSET},
    {Language::Greek, kLargePoints, GREEK_CHARSET},
    {Language::Hebrew, kLargePoints, HEBREW_CHARSET},
    {Language::Thai, kLargePoints, THAI_CHARSET},
    {Language::Turkish, kLargePoints, TURKISH_CHARSET},
    {Language::Japanese, kLargePoints, SHIFTJIS_CHARSET, "Ms UI Gothic", text::JapaneseFace},
    {Language::Korean, kLargePoints, HANGUL_CHARSET, "Gulim", text::KoreanFace},
    {Language::SimplifiedChinese, kLargePoints, GB2312_CHARSET, "Simsun", text::SimplifiedChineseFace},
    {Language::TraditionalChinese, kLargePoints, CHINESEBIG5_CHARSET, "PMingliu",
     text::TraditionalChineseFace},
};

ScriptFont ScriptFontOf(Language language)
{
    for (const ScriptFont& font : kScriptFonts)
        if (font.language == language)
            return font;
    return {language, kSmallPoints, DEFAULT_CHARSET};
}

void LogFont(const char* prefix, HFONT font)
{
    DebugLog("%sm_hSmallFont = %d    Error = %d\n", prefix, static_cast<int>(HandleToLong(font)),
             static_cast<int>(GetLastError()));
}

} // namespace

BaseDlg::BaseDlg()
{
    if (const UINT system = GetACP(); IsOneOf(system, {932, 936, 949, 950, 1256, 1250, 1251}))
        m_nCodePage = system;
}

void BaseDlg::Init(const Host& host)
{
    m_host = host;
    m_hResModule = host.Driver().GetResourceModule();
    m_bNarrow = host.IsNarrow();
}

void BaseDlg::SetDlgTexts(std::span<const DlgItemText> items, DlgTitleText title)
{
    const FontSpec font = SelectFont();
    if (!m_hSmallFont)
        m_hSmallFont = CreateDialogFont(font);

    const bool keepTemplateFont = KeepsTemplateFont();
    for (const DlgItemText& item : items)
    {
        LogFont("", m_hSmallFont.get());
        if (font.points == kLargePoints)
            GrowControl(item.control, 0, kExtraHeightOfLargeFont);
        if (!keepTemplateFont)
            SetFont(Item(item.control), m_hSmallFont.get(), true);
        SetItemText(item.control, item.text);
    }

    for (std::size_t entry = 0; entry < title.table.size(); ++entry)
        LogFont(m_bNarrow ? "" : "????", m_hSmallFont.get());
    SetWindowTextIn({m_bNarrow, title.codePage}, m_hDlg, m_host.Text(title.text));
}

void BaseDlg::SetItemText(int control, u16 text) const
{
    SetWindowTextIn(Mode(), Item(control), m_host.Text(text, Host::kLongTextCapacity));
}

Language BaseDlg::OverrideOrHostLanguage() const
{
    const View modelInfo = m_host.Model();
    return LanguageOf(modelInfo.Get(model::bOverrideLanguage) ? modelInfo.Get(model::wOverrideLanguage)
                                                              : m_host.LangId());
}

FontSpec BaseDlg::SelectListFont()
{
    bool segoeUI = false;
    // Asking makes the host's own language the dialog's, and the script's font below is that language's.
    if (IsVistaOrLater())
        segoeUI = UsesSegoeUI();
    const char* westernFace = segoeUI ? kSegoeUIFace : kNarrowFace;
    const ScriptFont script = ScriptFontOf(UILanguage());
    return {script.face ? script.face : westernFace, script.points, script.charSet};
}

int BaseDlg::ShowMessage(u16 text, u16 caption, UINT flags) const
{
    return MessageBoxIn(Mode(), m_hDlg, m_host.Text(text), m_host.Text(caption),
                        flags | ReadingFlags(IsArabicOrHebrew(UILanguage())));
}

int BaseDlg::ShowWideMessage(const std::wstring& text, u16 caption, UINT flags) const
{
    return MessageBoxIn(WideMode(), m_hDlg, text, m_host.Text(caption),
                        flags | ReadingFlags(IsArabicOrHebrew(UILanguage())));
}

void BaseDlg::ShowBigHelp(const HELPINFO& help, u32 dialogId) const
{
    m_host.ShowBigHelp(static_cast<HWND>(help.hItemHandle), dialogId, help.iCtrlId);
}

void BaseDlg::MarkAsDefault(int button) const
{
    SendMessageW(Item(button), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

FontSpec BaseDlg::SelectFont()
{
    m_nLangID = m_host.GetUILanguage();
    if (const ScriptFont script = ScriptFontOf(UILanguage()); script.face)
        return {m_bNarrow ? NarrowText(script.nativeFace) : script.face, script.points, script.charSet};

    const bool english = UILanguage() == Language::English;
    if (IsVistaOrLater())
    {
        if (english)
            return {kSegoeUIFace};
        // Asking makes the host's own language the dialog's, in place of the model's: the reading order of
        // the dialog's message boxes follows it. English keeps the model's, for it is never asked.
        const bool segoeUI = UsesSegoeUI();
        if (segoeUI)
            return {kSegoeUIFace};
    }
    if (m_bNarrow)
        return {kNarrowFace};
    const bool early = m_host.Sheet().GetPlatformKind() == CApiSheetUIManager::kEarlyPlatform;
    return {english && early ? kEarlyPlatformFace : kSansSerifFace};
}

// The host's own language decides, and is the dialog's language from then on.
bool BaseDlg::UsesSegoeUI()
{
    m_nLangID = m_host.LangId();
    return UseSegoeUI(m_nLangID);
}

// On the narrow platform the template's font serves the Western languages.
bool BaseDlg::KeepsTemplateFont() const
{
    using enum Language;
    return m_bNarrow && IsOneOf(OverrideOrHostLanguage(), {Danish, German, English, Spanish, Finnish, French,
                                                           Italian, Dutch, Norwegian, Portuguese, Swedish});
}

void BaseDlg::GrowControl(int control, int dx, int dy) const
{
    const RECT rect = GetControlRect(m_hDlg, control);
    MoveWindow(Item(control), rect.left, rect.top, rect.right - rect.left + dx, rect.bottom - rect.top + dy,
               TRUE);
}

} // namespace qv
