// A newcomer's first five minutes with standin.exe and the module, from the outside. It expects the sample
// printers not to exist yet, and leaves its screenshots in the folder that is its one argument.
#include "host/resource_ids.h"
#include "standin/app/control_ids.h"
#include "standin/common.h"
#include "tour/screenshot.h"
#include "tour/user.h"

#include <cstdio>
#include <optional>

namespace tour
{
namespace
{

namespace prefs = standin::prefs;
namespace page = qv::ctl::page;
namespace header = qv::ctl::header;
namespace bindings = qv::ctl::bindings;
namespace editor = qv::ctl::editor;

// What the preferences window shows: a text for each of some controls.
using Settings = std::vector<std::pair<int, std::wstring>>;

// The two printers have this paper and this bin at different places in their lists.
const Settings kDraft = {
    {prefs::Paper, L"A5"},        {prefs::Orientation, L"Portrait"},  {prefs::Duplex, L"Long edge"},
    {prefs::Copies, L"1"},        {prefs::Color, L"Black and white"}, {prefs::Bin, L"Face-up bin"},
    {prefs::Watermark, L"DRAFT"},
};
// Differs from kDraft in every control, so applying Draft afterwards has to bring back each one; a
// setting left alone would show.
const Settings kHandouts = {
    {prefs::Paper, L"Letter"},   {prefs::Orientation, L"Landscape"}, {prefs::Duplex, L"Short edge"},
    {prefs::Copies, L"12"},      {prefs::Color, L"Color"},           {prefs::Bin, L"Standard bin"},
    {prefs::Watermark, L"None"},
};
// In the order of the list. Draft and Handouts must stay neighbours, since SelectRows extends a
// selection downwards row by row.
const Texts kAllProfiles = {L"Factory Default", L"Draft", L"Handouts"};
// One row of the bindings list: name, program, profile. ExpectRow finds the row by the first cell.
const Texts kBinding = {L"Notes", L"notepad.exe", L"Draft"};

// Positions in the icon list box, counted from 0.
constexpr int kDraftIcon = 12;
constexpr int kHandoutsIcon = 30;

// The steps share one running program and the printers' stored state, and each starts with the
// windows the one before left open, so they only work in the order of kSteps. The preferences
// window is found once per start; the page and the bindings window are looked up at each use. An
// expectation that is not met throws, which ends the tour.
class Tour
{
public:
    explicit Tour(std::filesystem::path screenshots) : m_screenshots(std::move(screenshots)) {}

    // The "None" at the start holds only on a printer to which no profile was ever applied, hence
    // the demand for new sample printers.
    void ChangeSettings()
    {
        Start(L"Sample Color");
        Preferences().ExpectText(prefs::AppliedProfile, L"None");
        Set(kDraft);
        Photograph(Preferences(), "preferences");
    }

    void SaveFromPreferences()
    {
        Preferences().Click(prefs::SaveAs);
        FillHeader(L"Draft", L"For proofreading.", kDraftIcon);
        Preferences().ExpectText(prefs::Profiles, L"Draft");
    }

    // Changes the preferences before it opens the page, so that Add has the new settings to store;
    // the 12 copies in the summary show that it did. The page stays open for ApplyDraft.
    void SaveFromPage()
    {
        Set(kHandouts);
        OpenPage().Click(page::Add);
        FillHeader(L"Handouts", L"A dozen sets in color.", kHandoutsIcon);
        Page().ExpectColumn(page::ProfileList, 0, kAllProfiles);
        Page().ExpectRow(page::Summary, {L"Copies:", L"12"});
    }

    // Runs once per printer. Both times it finds the profile page open and leaves it open for the
    // step that follows.
    void ApplyDraft()
    {
        Page().SelectRows(page::ProfileList, {L"Draft"});
        Page().ExpectRow(page::Summary, {L"Output bin:", L"Face-up bin"});
        Photograph(Page(), "profile-page");
        Page().Click(page::Apply);
        ExpectDraftApplied();
    }

    void Export()
    {
        Page().SelectRows(page::ProfileList, {L"Draft", L"Handouts"});
        Page().Click(page::Export);
        Find(L"Export Profiles").EnterFileName(m_file);
        WaitUntil("the file is there", [&] { return std::filesystem::exists(m_file + L".qvp"); });
        // Cancel closes the page but does not take back what Apply did: Restart still expects
        // Draft on this printer.
        Page().CloseWith(page::Cancel);
        Quit();
    }

    void Import()
    {
        Start(L"Sample Mono");
        // The other printer starts with the factory profile alone, so whatever else shows up later
        // came from the file.
        OpenPage().ExpectColumn(page::ProfileList, 0, {L"Factory Default"});
        Page().Click(page::Import);
        Find(L"Import Profiles").EnterFileName(m_file + L".qvp");
        // The question has the same title as the file dialog. EnterFileName returns only when that
        // dialog is gone, so this cannot find the old window.
        const Window otherModel = Find(L"Import Profiles");
        Photograph(otherModel, "other-model");
        otherModel.CloseWith(IDYES);
        Page().ExpectColumn(page::ProfileList, 0, kAllProfiles);
    }

    void BindApplication()
    {
        OpenBindings().Click(bindings::Add);
        const Window binding = Find(L"Add Application");
        // Typed before the application is chosen, so the row expected below also shows that the
        // choice leaves the name alone.
        binding.Type(editor::Name, L"Notes");
        binding.Choose(editor::KnownApps, L"Notepad");
        binding.SelectRows(editor::Profiles, {L"Draft"});
        Photograph(binding, "binding-editor");
        binding.CloseWith(editor::Ok);

        Bindings().ExpectRow(bindings::List, kBinding);
        Photograph(Bindings(), "bindings");
        Bindings().CloseWith(bindings::Ok);
        Page().CloseWith(page::Cancel);
        Quit();
    }

    // Both printers must still have their profiles and Draft applied, but the binding was made on
    // Sample Mono only, so the list of Sample Color has to be empty.
    void Restart()
    {
        for (const auto& [printer, applications] :
             {std::pair(L"Sample Color", Texts{}), std::pair(L"Sample Mono", Texts{kBinding.front()})})
        {
            Start(printer);
            ExpectDraftApplied();
            OpenPage().ExpectColumn(page::ProfileList, 0, kAllProfiles);
            OpenBindings().ExpectColumn(bindings::List, 0, applications);
            if (!applications.empty())
                Bindings().ExpectRow(bindings::List, kBinding);
            Bindings().CloseWith(bindings::Cancel);
            Page().CloseWith(page::Cancel);
            Quit();
        }
    }

    // Takes the whole desktop, since the window a step waited for may not be there. Only the
    // handle is used, so no process is needed.
    void PhotographScreen() const { Photograph({GetDesktopWindow(), nullptr}, "failure"); }

private:
    void Start(const std::wstring& printer)
    {
        // Replacing the former Program would terminate its process, so Quit has to come first.
        m_program.emplace(qv::Format(LR"("%s" --printer "%s")", standin::BesideProgram("standin.exe").c_str(),
                                     printer.c_str()));
        m_preferences = Find(printer + L" Preferences");
    }

    void Quit() const
    {
        // OK, not Cancel: what the steps set has to be there at the next start.
        Preferences().CloseWith(IDOK);
        m_program->WaitForExit();
    }

    Window Find(const std::wstring& title) const { return m_program->WaitForWindow(title); }
    // It can be read while the page stands in front of it.
    Window Preferences() const { return m_preferences.value(); }
    // The lookup waits until the window is visible and enabled, so it also covers the moment after
    // a dialog in front of it has closed.
    Window Page() const { return Find(L"Print Profiles"); }
    Window Bindings() const { return Find(L"Application Profiles"); }

    Window OpenPage() const
    {
        Preferences().Click(prefs::OpenPage);
        return Page();
    }

    Window OpenBindings() const
    {
        Page().Click(page::Bindings);
        return Bindings();
    }

    void Set(const Settings& settings) const
    {
        for (const auto& [control, text] : settings)
        {
            // The number of copies is an edit field; the other controls in the lists are
            // drop-downs.
            if (control == prefs::Copies)
                Preferences().Type(control, text);
            else
                Preferences().Choose(control, text);
        }
    }

    void FillHeader(const std::wstring& name, const std::wstring& comment, int icon) const
    {
        const Window dialog = Find(L"Add Profile");
        dialog.Type(header::Name, name);
        dialog.Type(header::Comment, comment);
        dialog.ClickItem(header::Icons, icon);
        Photograph(dialog, "add-profile");
        dialog.CloseWith(header::Ok);
    }

    // Compares all of kDraft, not just the profile's name, so a profile that is named but only
    // partly applied fails. It reads without clicking, so the page may be open.
    void ExpectDraftApplied() const
    {
        Preferences().ExpectText(prefs::AppliedProfile, L"Draft");
        for (const auto& [control, text] : kDraft)
            Preferences().ExpectText(control, text);
    }

    void Photograph(const Window& window, const std::string& name) const
    {
        // The number keeps apart pictures of the same name, as 02-add-profile.png and
        // 03-add-profile.png, and sorts them in the order of the tour.
        SaveScreenshot(window.Handle(),
                       m_screenshots / qv::Format("%02d-%s.png", ++m_pictures, name.c_str()));
    }

    std::filesystem::path m_screenshots;
    std::wstring m_file = std::filesystem::temp_directory_path() / "tour"; // the dialog adds the extension
    std::optional<Program> m_program;
    std::optional<Window> m_preferences;
    mutable int m_pictures = 0;
};

// The order is part of the tour: Import needs the file from Export, and ApplyDraft stands here
// twice, once for each printer.
constexpr std::pair<const char*, void (Tour::*)()> kSteps[] = {
    {"Start on Sample Color, and change its settings", &Tour::ChangeSettings},
    {"Save them as the profile Draft", &Tour::SaveFromPreferences},
    {"Change them again, and add Handouts on the profile page", &Tour::SaveFromPage},
    {"Apply Draft: the first settings are back", &Tour::ApplyDraft},
    {"Export both profiles to a file", &Tour::Export},
    {"Start on Sample Mono, and import the file", &Tour::Import},
    {"Apply Draft there: the same paper and bin, from other lists", &Tour::ApplyDraft},
    {"Bind an application to Draft", &Tour::BindApplication},
    {"Restart on both printers: everything is still there", &Tour::Restart},
};

bool TakeTour(Tour& tour)
{
    for (const auto& [title, step] : kSteps)
    {
        std::printf("%-64s", title);
        try
        {
            (tour.*step)();
        }
        catch (const std::exception& error)
        {
            std::printf("FAILED: %s\n", error.what());
            tour.PhotographScreen();
            // The steps behind this one build on it, so going on would only add failures that say
            // nothing new.
            return false;
        }
        std::puts("ok");
    }
    return true;
}

} // namespace
} // namespace tour

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fputs("Usage: tour FOLDER\n", stderr);
        return 2;
    }
    // Without a buffer, a step's title is on the screen while the step is still running, not only
    // with its "ok".
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    tour::Tour tour(argv[1]);
    return TakeTour(tour) ? EXIT_SUCCESS : EXIT_FAILURE;
}
