// The page object carries profiles to and from profile files, and asks the user what has to be asked.
#include "controlset/control_set.h"

#include "controlset/manage_profile.h"
#include "host/text_ids.h"
#include "support/debug_log.h"
#include "support/window.h"

#include <utility>

namespace qv
{
namespace
{

constexpr int kMaxOwnProfiles = kMaxProfiles - 1;

void LogHeader(const ProfileHeader& header)
{
    DebugLog("strProfileName = %s\n", header.strProfileName);
    DebugLog("strProfileInfo = %s\n", header.strProfileInfo);
    DebugLog("nProfileIcon = %d\n", header.nProfileIcon);
    DebugLog("rgbIconColor = %lu\n", COLORREF{header.rgbIconColor});
    DebugLog("nProfRegNum = %d\n", header.nProfRegNum);
}

} // namespace

// The page's rows during an import. Showing a profile means building its summary, so they catch up only when
// the user gets to see them: behind a message, and at the end.
class ApiControlSetProfil::ImportRows
{
public:
    ImportRows(PageView& page, bool hidesFactoryDefault)
        : m_page(page), m_count(page.RowCount() + (hidesFactoryDefault ? 1 : 0))
    {
    }

    bool IsFull() const { return m_count > kMaxOwnProfiles; }

    void Add(const std::string& name, bool replacing)
    {
        m_unshown = name;
        m_count += replacing ? 0 : 1;
    }

    void CatchUp()
    {
        if (!m_unshown.empty())
            m_page.ShowNewProfile(std::exchange(m_unshown, {}));
    }

private:
    PageView& m_page;
    int m_count; // the factory default's included, shown or not
    std::string m_unshown;
};

// The profiles that could not be read whole are named one by one, behind what was written or failed. Where
// none could, no file has been written, and one message says so.
void ApiControlSetProfil::ExportProfiles(const std::vector<std::string>& names, const PlatformText& path)
{
    std::vector<ManageProfile::LeftOut> leftOut;
    const Status status = ManageProfile(m_host, m_mode.codePage).ExportProfiles(names, path, leftOut);
    if (!ReportFailure(PageWindow(), text::ExportTitle, status))
        return;
    const auto reason = [&](const ManageProfile::LeftOut& profile) {
        return outcome::OutcomeText(profile.reason, m_mode.ToWide(profile.name));
    };
    const UINT flags = MB_OK | MB_ICONEXCLAMATION | ReadingFlags(m_bRightToLeft);
    // Each name is either in the file or left out.
    if (!leftOut.empty() && leftOut.size() == names.size())
    {
        std::wstring text;
        for (const ManageProfile::LeftOut& profile : leftOut)
            text += (text.empty() ? L"" : L"\n") + reason(profile);
        text += leftOut.size() == 1 ? L" " : L"\n\n";
        ShowMessage(PageWindow(), text + outcome::kNothingExported, text::ExportTitle, flags);
        return;
    }
    for (const ManageProfile::LeftOut& profile : leftOut)
        ShowMessage(PageWindow(), reason(profile) + L" " + outcome::kLeftOutOfFile, text::ExportTitle, flags);
}

bool ApiControlSetProfil::ImportProfiles(const PlatformText& path)
{
    if (!PageWindow() || !ReportFailure(PageWindow(), text::ImportTitle, CheckListWritable()))
        return false;
    ManageProfile source(m_host, m_mode.codePage);
    if (!OpenForImport(source, path))
        return false;

    ImportRows rows(*m_pPage, m_host.Model().Get(model::bHideFactoryDefault));
    const auto tellFull = [&] {
        rows.CatchUp();
        ShowImportMessage(Format(m_host.Text(text::TooManyProfiles).c_str(), kMaxOwnProfiles), MB_OK);
    };
    Status status;
    for (const FileProfile& profile : source.File().profiles)
    {
        if (rows.IsFull())
        {
            tellFull();
            break;
        }
        const ProfileHeader header = source.HeaderOf(profile);
        const bool isLast = &profile == &source.File().profiles.back();
        std::optional<u32> askedAbout;
        int answer = AskToImport(header, isLast, rows, Asking::First, askedAbout);
        if (answer == IDYES)
        {
            const std::optional<std::vector<ProfileValue>> values = source.LoadProfile(profile);
            status = AddImportedProfile(header, values, askedAbout, rows);
            // The stored profile of this name is not the one that the user was asked about.
            while (status.Error() == kNameTaken &&
                   (answer = AskToImport(header, isLast, rows, Asking::Again, askedAbout)) == IDYES)
                status = AddImportedProfile(header, values, askedAbout, rows);
            if (status.Error() == kNameTaken)
                status = {};
        }
        if (status.Error() == kListFull)
        {
            tellFull();
            return true;
        }
        if (answer == IDCANCEL || !status)
            break;
    }
    rows.CatchUp();
    return ReportFailure(PageWindow(), text::ImportTitle, status);
}

bool ApiControlSetProfil::OpenForImport(ManageProfile& source, const PlatformText& path) const
{
    const ManageProfile::Opened opened = source.OpenProfile(path);
    if (opened == ManageProfile::Opened::Refused)
        MessageBoxIn(m_mode, PageWindow(), m_host.Text(text::NotAProfileFile), m_host.Text(text::ImportTitle),
                     MB_OK | MB_ICONEXCLAMATION | ReadingFlags(IsRightToLeftLanguage(PageLanguage())));
    if (opened != ManageProfile::Opened::Whole)
        return false;

    const ProfileFileHeader& header = source.File().header;
    return !IsOtherModelProfile(TextOf(header.strModelName), header.wDriverVersion) ||
           ShowImportMessage(m_host.Text(text::OtherModelQuestion), MB_YESNOCANCEL | MB_DEFBUTTON2) == IDYES;
}

bool ApiControlSetProfil::IsOtherModelProfile(std::string_view modelName, u16 driverVersion) const
{
    if (!m_host.HasRecords())
        return false;
    if (driverVersion != m_host.DevMode().Get(dm::dmDriverVersion))
        return true;
    const std::optional<std::wstring> own = m_host.Driver().IsUniversalDriver()
                                                ? UniversalModelName(m_host)
                                                : TextOrEmpty(m_host.Driver().GetModelName());
    return own && m_mode.ToNarrow(*own) != modelName;
}

// IDYES to take the profile, IDNO to pass over it, IDCANCEL to end the import.
int ApiControlSetProfil::AskToImport(const ProfileHeader& header, bool isLast, ImportRows& rows,
                                     Asking asking, std::optional<u32>& askedAbout) const
{
    LogHeader(header);
    const std::string name = header.strProfileName;
    const std::string reserved = FactoryDefaultName();
    DebugLog("[%s], [%s]\n", reserved.c_str(), name.c_str());
    askedAbout.reset();
    if (name.empty() || name == reserved || name == value::kFactoryDefault)
        return IDNO;
    // Asked about the profile of that name that is stored at this moment.
    askedAbout = StoredNumberOf(name);
    if (!askedAbout)
        return IDYES;

    rows.CatchUp();
    // The import's questions go by the host's language, whose texts they are.
    const Language hostLanguage = LanguageOf(m_host.LangId());
    return MessageBoxIn(m_mode, PageWindow(), AsShownIn(m_mode, hostLanguage, ReplaceQuestion(name, asking)),
                        AsShownIn(m_mode, hostLanguage, m_host.Text(text::ImportTitle)),
                        (isLast ? MB_YESNO : MB_YESNOCANCEL) | MB_ICONEXCLAMATION | MB_DEFBUTTON2 |
                            ReadingFlags(!m_mode.narrow && IsArabicOrHebrew(PageLanguage())));
}

Status ApiControlSetProfil::AddImportedProfile(ProfileHeader header,
                                               const std::optional<std::vector<ProfileValue>>& values,
                                               std::optional<u32> askedAbout, ImportRows& rows)
{
    if (!values)
        return Status(ERROR_INVALID_DATA);
    // An imported profile keeps the bindings of the one that it replaces.
    std::optional<u32> replaced;
    if (const Status status = StoreProfile(header, *values, askedAbout, true, replaced); !status)
        return status;
    rows.Add(header.strProfileName, replaced.has_value());
    return {};
}

// Unlike the page's other messages these go by the host's own language, and keep its wide texts for the
// languages that read from the right.
int ApiControlSetProfil::ShowImportMessage(const std::wstring& text, UINT buttons) const
{
    const Language language = LanguageOf(m_host.LangId());
    // Right-to-left texts are shown whole.
    const auto shown = [&](const std::wstring& wide) {
        return IsRightToLeftLanguage(language) ? wide : AsShownIn(m_mode, language, wide);
    };
    return MessageBoxIn(m_mode, PageWindow(), shown(text), shown(m_host.Text(text::ImportTitle)),
                        buttons | MB_ICONEXCLAMATION |
                            ReadingFlags(!m_mode.narrow && IsArabicOrHebrew(language)));
}

} // namespace qv
