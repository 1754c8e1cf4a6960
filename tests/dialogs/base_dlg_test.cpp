// What the language and the platform decide in every dialog: template, fonts and reading direction.
#include "bindings_fixture.h"
#include "host/resource_ids.h"
#include "host/text_ids.h"

#include <functional>

namespace qv::test
{
namespace
{

using DialogLanguage = BindingsFixture;

// The tests set both fields together in each case: the flag is nonzero exactly when the override
// language is, so a 0 in a table's override column means that the host's own language is left to
// count.
constexpr Field<u8> kOverrideFlag{252};
constexpr Field<u16> kOverrideLanguage{256};
constexpr int kPassword = 1061; // in the password prompt

// "face, points, charset"
std::string FontOf(HWND control)
{
    // Zeroed, because a control without a font of its own answers WM_GETFONT with null; GetObjectA
    // then fills in nothing, and the result ", 0, 0" matches no expectation.
    LOGFONTA font{};
    GetObjectA(std::bit_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font), &font);
    // A negative lfHeight is the character height in pixels, so it is negated and scaled to
    // points. At 96 pixels an inch, -11 gives 11 * 72 / 96 = 8.25, which MulDiv rounds to 8, and
    // -12 gives 9.
    return Format("%s, %d, %d", font.lfFaceName,
                  MulDiv(-font.lfHeight, 72, GetDeviceCaps(WindowDC(), LOGPIXELSY)), font.lfCharSet);
}

// Each case opens the bindings dialog anew. The Add button shows the font of the dialog and the
// list shows the list font, which is chosen separately and can differ in face, size and character
// set.
TEST_F(DialogLanguage, ChoosesTheFonts)
{
    const struct
    {
        // The whole id counts, not just the primary language in its low ten bits: 0x040C and
        // 0x0C0C share the primary language 0x0C, yet on the same Windows and platform they expect
        // different fonts.
        u16 language;
        WindowsRelease windows;
        u32 platform;
        const char* button; // null: the template's
        const char* list;
        u16 overriding = 0; // 0: none
    } cases[] = {
        {0x0409, kWindowsVista, 2, "Segoe UI, 8, 1", "Segoe UI, 8, 1"},
        {0x0409, kWindowsXP, 2, "Microsoft Sans Serif, 8, 1", "Sans Serif, 8, 1"},
        {0x0409, kWindowsXP, 1, "MS Sans Serif, 8, 1", "Sans Serif, 8, 1"},
        {0x0407, kWindowsXP, 1, "Microsoft Sans Serif, 8, 1", "Sans Serif, 8, 1"},
        // Overridden: from Vista on the list font follows the host's own language, before it the override.
        {0x0407, kWindowsVista, 2, "Ms UI Gothic, 9, 128", "Segoe UI, 8, 1", 0x0411},
        {0x0407, kWindowsXP, 2, "Ms UI Gothic, 9, 128", "Ms UI Gothic, 9, 128", 0x0411},
        {0x040C, kWindowsVista, 2, "Segoe UI, 8, 1", "Segoe UI, 8, 1"},
        {0x0C0C, kWindowsVista, 2, "Microsoft Sans Serif, 8, 1", "Sans Serif, 8, 1"},
        {0x0408, kWindowsVista, 2, "Microsoft Sans Serif, 8, 1", "Sans Serif, 9, 161"},
        {0x0411, kWindowsVista, 2, "Ms UI Gothic, 9, 128", "Ms UI Gothic, 9, 128"},
        {193, kWindowsXP, 2, "PMingliu, 9, 136", "PMingliu, 9, 136"},
        {0x0412, kWindows98, 3, "Native, 9, 129", "Gulim, 9, 129"},
        {0x0419, kWindows98, 3, "Sans Serif, 8, 1", "Sans Serif, 8, 204"},
        {0x0407, kWindows98, 3, nullptr, "Sans Serif, 8, 1"},
        {0x0406, kWindows98, 3, nullptr, "Sans Serif, 8, 1"},
        {0x0409, kWindows98, 3, nullptr, "Sans Serif, 8, 1"},
        {0x040A, kWindows98, 3, nullptr, "Sans Serif, 8, 1"},
        {0x040B, kWindows98, 3, nullptr, "Sans Serif, 8, 1"},
        {0x040C, kWindows98, 3, nullptr, "Sans Serif, 8, 1"},
        {0x0410, kWindows98, 3, nullptr, "Sans Serif, 8, 1"},
        {0x0413, kWindows98, 3, nullptr, "Sans Serif, 8, 1"},
        {0x0414, kWindows98, 3, nullptr, "Sans Serif, 8, 1"},
        {0x0416, kWindows98, 3, nullptr, "Sans Serif, 8, 1"},
        {0x041D, kWindows98, 3, nullptr, "Sans Serif, 8, 1"},
        {0x0415, kWindows98, 3, "Sans Serif, 8, 1", "Sans Serif, 8, 238"},
    };
    // The Korean case on platform 3 expects its button font under this face name, so the text has
    // to be in place before a dialog opens.
    host.texts[1888] = L"Native";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Format("language %#x, override %#x, platform %u", c.language, c.overriding, c.platform));
        // The result is held in a local so that it lives until the dialog of this iteration has
        // closed.
        const auto windows = PretendWindows(c.windows);
        host.options.language = c.language;
        // Written in each iteration, also when there is no override: otherwise the 0x0411 of one
        // case would still be in force in the next.
        host.ModelInfo().Set(kOverrideFlag, c.overriding != 0);
        host.ModelInfo().Set(kOverrideLanguage, c.overriding);
        host.options.platformKind = c.platform;
        InBindingsAlone([&](Dialog bindings) {
            // Where no face is given, the button must report the same font as the dialog window
            // itself, whatever the template names.
            EXPECT_EQ(FontOf(bindings.Item(kAdd)), c.button ? c.button : FontOf(bindings.Window()));
            EXPECT_EQ(FontOf(bindings.Item(kList)), c.list);
            // The label has to arrive intact in whichever font and language the case has chosen.
            EXPECT_EQ(bindings.Text(kAdd), host.Utf8Text(1752));
            bindings.Click(IDCANCEL);
        });
    }
}

// The password is typed in a Western font, also where the dialog's own font is Japanese or Chinese.
TEST_F(DialogLanguage, ChoosesTemplatesReadingDirectionAndThePasswordsFont)
{
    constexpr char kWestern[] = "Microsoft Sans Serif, 8, 1";
    const struct
    {
        // These are mostly bare primary languages: LANG_ENGLISH is 0x09, where the font test has
        // the full id 0x0409. An override is not followed from every language: Arabic over German
        // gives Arabic's templates, Arabic over Japanese changes nothing.
        u16 language;
        u16 overriding; // 0: none
        // The three templates are not chosen by one rule: Farsi gets 11194 and 11195 like Hebrew,
        // but keeps the prompt 254 and plain messages.
        u16 bindings, editor, prompt;
        // Added to the style of the message box; in this table it is nonzero exactly where the
        // prompt is 653.
        UINT reading;
        const char* password;
    } cases[] = {
        {LANG_ENGLISH, 0, 393, 394, 254, 0, kWestern},
        {LANG_HEBREW, 0, 11194, 11195, 653, 0x180000, kWestern},
        {LANG_FARSI, 0, 11194, 11195, 254, 0, kWestern},
        {LANG_GERMAN, LANG_ARABIC, 11194, 11195, 653, 0x180000, kWestern},
        {LANG_JAPANESE, LANG_ARABIC, 393, 394, 254, 0, kWestern},
        {192, 0, 393, 394, 254, 0, kWestern},
        {193, 0, 393, 394, 254, 0, kWestern},
        {LANG_KOREAN, 0, 393, 394, 254, 0, "Gulim, 9, 129"},
    };
    // The release matters to the German case: before Vista its messages follow the Arabic
    // override, while from Vista on they go back to German, which a later test checks.
    const auto windows = PretendWindows(kWindowsXP);
    // With a password set, the lock button opens the prompt. OK with nothing typed then counts as
    // a wrong password and brings up the message whose reading direction is checked.
    host.Lock("Sesame");
    host.ModelInfo().Set(Field<u32>{1920}, 0); // Add stays possible
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.language);
        host.options.language = c.language;
        host.ModelInfo().Set(kOverrideFlag, c.overriding != 0);
        host.ModelInfo().Set(kOverrideLanguage, c.overriding);
        InBindingsAlone([&](Dialog bindings) {
            EXPECT_EQ(bindings.TemplateId(), c.bindings);
            Open(bindings, kAdd, [&](Dialog editor) {
                EXPECT_EQ(editor.TemplateId(), c.editor);
                editor.Click(IDCANCEL);
            });
            // Announced before the prompt opens, because the box appears while the steps inside
            // the prompt are still running.
            ExpectMessageBox();
            Open(bindings, kLock, [&](Dialog prompt) {
                EXPECT_EQ(prompt.TemplateId(), c.prompt);
                EXPECT_EQ(FontOf(prompt.Item(kPassword)), c.password);
                prompt.Click(IDOK);
            });
            ExpectLastMessage(3424, 8957, MB_ICONEXCLAMATION | c.reading);
            bindings.Click(IDCANCEL);
        });
    }
    // The last case sets no override, and its dialogs must not have switched one on.
    EXPECT_EQ(host.ModelInfo().Get(kOverrideFlag), 0);
}

// What comes before "m_hSmallFont = " in each line of the log that tells of the dialog font, from line
// `from`.
std::vector<std::string> FontLinePrefixes(const std::vector<std::string>& lines, std::size_t from)
{
    constexpr std::string_view kPrefix = "Hv User  : ", kFont = "m_hSmallFont = ";
    std::vector<std::string> prefixes;
    // A line in which the font text begins before the end of the prefix is skipped, as the
    // unsigned difference of the two positions would wrap round.
    for (std::size_t i = from; i < lines.size(); ++i)
        if (const std::size_t at = lines[i].find(kFont); at != std::string::npos && at >= kPrefix.size())
            prefixes.push_back(lines[i].substr(kPrefix.size(), at - kPrefix.size()));
    return prefixes;
}

// One line for each control of a dialog's item table, then one for each text of its title table.
TEST_F(DialogLanguage, LogsTheFontForEachEntryOfItsTables)
{
    host.Lock("Sesame");
    host.ModelInfo().Set(Field<u32>{1920}, 0); // Add stays possible
    // On platform 2 the two tables can be told apart by their prefixes. On platform 3 both are
    // empty, so there the check covers just the sum of the lines, such as 6 + 5 = 11 for the
    // bindings dialog.
    for (const auto& [platform, titlePrefix] : {std::pair{2U, "????"}, std::pair{3U, ""}})
    {
        SCOPED_TRACE(platform);
        host.options.platformKind = platform;
        const DebugOutput log;
        std::size_t seen = 0;
        // Looks at the lines logged since the previous check and then moves `seen` past them. The
        // checks must therefore follow the order in which the dialogs open.
        const auto expectLines = [&](std::size_t items, std::size_t titles) {
            std::vector<std::string> expected(items, "");
            expected.insert(expected.end(), titles, titlePrefix);
            EXPECT_EQ(FontLinePrefixes(log.lines, seen), expected);
            seen = log.lines.size();
        };
        InBindingsAlone([&](Dialog bindings) {
            expectLines(6, 5);
            Open(bindings, kAdd, [&](Dialog editor) {
                expectLines(10, 2);
                editor.Click(IDCANCEL);
            });
            Open(bindings, kLock, [&](Dialog prompt) {
                expectLines(3, 2);
                prompt.Click(IDCANCEL);
            });
            bindings.Click(IDCANCEL);
        });
    }
}

// Shows a message straight after its texts, with no list font in between: the language that choosing the
// dialog's font leaves behind.
class TextsThenMessage : public BaseDlg
{
public:
    // Needs no steps from a test: OnMessage does its work during initialisation and ends the
    // dialog there, so RunModal returns by itself.
    void Run(const Host& host)
    {
        Init(host);
        RunModal(m_hResModule, res::PasswordDialog, nullptr, false);
    }

private:
    bool OnMessage(UINT message, WPARAM, LPARAM) override
    {
        if (message != WM_INITDIALOG)
            return false;
        // Must come before the message: setting the texts chooses the dialog's font, and that
        // choice settles the language in which ShowMessage reads. There are no item texts, just a
        // title.
        SetDlgTexts({}, {text::PasswordTitle, CP_ACP, {}});
        ShowMessage(text::WrongPassword, text::PasswordTitle, MB_ICONEXCLAMATION);
        EndDialog(m_hDlg, 0);
        return true;
    }
};

// From Windows Vista on, choosing the font gives the dialog the host's own language back, and with it the
// reading order of its messages.
TEST_F(DialogLanguage, FromVistaOnTheMessagesReadInTheHostsOwnLanguage)
{
    const auto windows = PretendWindows(kWindowsVista);
    host.Lock("Sesame");
    host.options.language = LANG_GERMAN;
    // Two ways to the same wrong-password message: one straight after the texts, the other through
    // the real prompt, opened from a dialog that has also chosen a list font.
    const std::pair<const char*, std::function<void()>> dialogs[] = {
        {"texts alone", [&] { TextsThenMessage().Run(host.Bridge()); }},
        {"bindings, after the list font",
         [&] {
             InBindingsAlone([&](Dialog bindings) {
                 Open(bindings, kLock, [&](Dialog prompt) { prompt.Click(IDOK); });
                 bindings.Click(IDCANCEL);
             });
         }},
    };
    for (const auto& [name, showWrongPassword] : dialogs)
    {
        SCOPED_TRACE(name);
        // Set again for each dialog, so that the second starts from the same override whatever the
        // first has left behind.
        host.ModelInfo().Set(kOverrideFlag, 1);
        host.ModelInfo().Set(kOverrideLanguage, LANG_ARABIC);
        // Emptied so that the check below cannot be met by the box of the dialog before.
        messageBoxes.clear();
        ExpectMessageBox();
        showWrongPassword();
        // The bare icon style means German reading: on Windows XP the same languages give 0x180000
        // in addition.
        ExpectLastMessage(3424, 8957, MB_ICONEXCLAMATION);
    }
}

TEST_F(DialogLanguage, TheNarrowPlatformHasNoBigHelp)
{
    InBindingsAlone([&](Dialog bindings) {
        const HELPINFO help{.cbSize = sizeof(HELPINFO), .iCtrlId = kAdd, .hItemHandle = bindings.Item(kAdd)};
        ExpectMessageBox(); // the stand-in's help
        bindings.Send(WM_HELP, 0, AsParam(&help));
        // Switched while the dialog is open, so the platform has to be looked up at each request
        // for help and not once at the start. No second box is announced, as none may come.
        host.options.platformKind = 3;
        bindings.Send(WM_HELP, 0, AsParam(&help));
        bindings.Click(IDCANCEL);
    });
    ASSERT_EQ(messageBoxes.size(), 1);
    EXPECT_THAT(messageBoxes[0].text, testing::HasSubstr("25 applications"));
}

} // namespace
} // namespace qv::test
