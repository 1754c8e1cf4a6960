// Asking the user for the profile file to import from or to export to.
#include "page/file_dialogs.h"

#include "host/text_ids.h"
#include "support/system.h"

namespace qv
{
namespace
{

template <class Text>
struct DialogTexts
{
    Text filter;
    Text title;
    Text defaultExtension;
};

template <class Request, class Text>
std::optional<Text> Ask(BOOL(WINAPI* show)(Request*), HWND owner, DWORD flags, const DialogTexts<Text>& texts)
{
    typename Text::value_type path[MAX_PATH]{};
    typename Text::value_type fileTitle[MAX_PATH]{};
    Request request{};
    request.lStructSize = sizeof(request);
    request.hwndOwner = owner;
    request.lpstrFilter = texts.filter.c_str();
    request.nFilterIndex = 1;
    request.lpstrFile = path;
    request.nMaxFile = MAX_PATH;
    request.lpstrFileTitle = fileTitle;
    request.nMaxFileTitle = MAX_PATH;
    request.lpstrTitle = texts.title.c_str();
    request.lpstrDefExt = texts.defaultExtension.c_str();
    request.Flags = flags;

    const ActivationScope commonControls;
    return show(&request) ? std::optional<Text>(TextOf(path)) : std::nullopt;
}

std::wstring FilterEntry(const std::wstring& description, const wchar_t* pattern)
{
    return Format(L"%s (%s)", description.c_str(), pattern) + L'\0' + pattern + L'\0';
}

} // namespace

std::optional<PlatformText> AskForProfileFile(HWND owner, const Host& host, TextMode mode, Transfer transfer)
{
    const bool importing = transfer == Transfer::Import;
    const DWORD flags =
        OFN_LONGNAMES | OFN_PATHMUSTEXIST | (importing ? OFN_FILEMUSTEXIST : OFN_NOREADONLYRETURN);
    // Given any default extension, the dialog adds that of the chosen filter.
    const DialogTexts<std::wstring> texts{
        FilterEntry(host.Text(text::ProfileFiles), L"*.qvp") + FilterEntry(host.Text(text::AllFiles), L"*.*"),
        host.Text(importing ? text::ImportTitle : text::ExportTitle), importing ? L"*.qvp" : L"*.txt"};

    if (mode.narrow)
    {
        const DialogTexts<std::string> narrow{mode.ToNarrow(texts.filter), mode.ToNarrow(texts.title),
                                              mode.ToNarrow(texts.defaultExtension)};
        const auto path = Ask(importing ? GetOpenFileNameA : GetSaveFileNameA, owner, flags, narrow);
        return path ? std::optional(PlatformText::Narrow(*path)) : std::nullopt;
    }
    const auto path = Ask(importing ? GetOpenFileNameW : GetSaveFileNameW, owner, flags, texts);
    return path ? std::optional(PlatformText::Wide(*path)) : std::nullopt;
}

} // namespace qv
