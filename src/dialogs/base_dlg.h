// What the module's four dialogs share: the host, the language with its code page and fonts, control texts
// from a table, and message boxes. Their templates and texts are all the host's.
#pragma once

#include "bridge/host.h"
#include "support/list_view.h"
#include "support/window.h"

#include <span>

namespace qv
{

struct DlgItemText
{
    int control;
    u16 text;
};

struct DlgTitleText
{
    u16 text;
    UINT codePage; // of the title on the narrow platform
    // The texts that the dialog takes along with its title: titles, column heads, messages. Each is loaded
    // where it is used; the log has a line for each.
    std::span<const u16> table;
};

class BaseDlg : public DialogWindow
{
protected:
    BaseDlg();

    // Comes before everything below.
    void Init(const Host& host);

    // Chooses the dialog's language and font, and gives the controls their texts in that font.
    void SetDlgTexts(std::span<const DlgItemText> items, DlgTitleText title);
    // Changes one control's text later on.
    void SetItemText(int control, u16 text) const;

    Language UILanguage() const { return LanguageOf(m_nLangID); }
    // The model's override language whenever one is set, even where the host's would not yield to it.
    Language OverrideOrHostLanguage() const;
    void SelectCodePage() { m_nCodePage = CodePageOf(UILanguage()); }
    // From Windows Vista on this puts the dialog's language back to the host's own.
    FontSpec SelectListFont();

    TextMode Mode() const { return {m_bNarrow, m_nCodePage}; }
    // For the calls that are wide on every platform.
    TextMode WideMode() const { return {false, m_nCodePage}; }
    std::string NarrowText(u16 text) const { return Mode().ToNarrow(m_host.Text(text)); }

    // Both return the user's answer.
    int ShowMessage(u16 text, u16 caption, UINT flags) const;
    int ShowWideMessage(const std::wstring& text, u16 caption, UINT flags) const;
    void ShowBigHelp(const HELPINFO& help, u32 dialogId) const;

    // Moves the right and the bottom edge.
    void GrowControl(int control, int dx, int dy) const;
    // Draws the default button's frame; which button Enter presses stays the template's choice.
    void MarkAsDefault(int button) const;

    Host m_host;
    HMODULE m_hResModule = nullptr;
    UINT m_nCodePage = CP_ACP; // of every narrow text in the dialog
    u16 m_nLangID = LANG_ENGLISH;
    bool m_bNarrow = false;
    UniqueFont m_hSmallFont; // made by the first SetDlgTexts

private:
    FontSpec SelectFont();
    bool UsesSegoeUI();
    bool KeepsTemplateFont() const;
};

// The faces of Western text: the older one, and that of Windows Vista and later.
inline constexpr char kSansSerifFace[] = "Microsoft Sans Serif";
inline constexpr char kSegoeUIFace[] = "Segoe UI";

} // namespace qv
