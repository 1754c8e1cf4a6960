// Answers Windows' own prompts in the user's place: message boxes, file dialogs and the color dialog.
//
// An answer is queued before the call that asks. A prompt without an answer is cancelled and fails the test,
// and so does an answer that is left over. Wide texts are recorded in UTF-8, narrow ones as they came.
#pragma once

#include "harness/imports.h"

#include <deque>

namespace qv::test
{

struct ShownMessage
{
    std::string text;
    std::string caption;
    UINT flags;
    HWND owner;
    bool narrow;
};

struct ShownFileDialog
{
    bool save;
    bool narrow;
    std::string title;
    std::vector<std::string> filter; // descriptions and patterns in turn
    std::string initialDirectory;
    std::string defaultExtension;
    DWORD flags;
};

class Prompts
{
public:
    Prompts();
    ~Prompts();

    // `meanwhile` runs while the box is shown, before it is answered: what another program does meanwhile.
    void ExpectMessageBox(int answer = IDOK, std::function<void()> meanwhile = {})
    {
        m_messageAnswers.push_back({answer, std::move(meanwhile)});
    }
    // An open or a save dialog. The empty path cancels it.
    void ExpectFileDialog(std::filesystem::path answer) { m_fileAnswers.push_back(std::move(answer)); }
    // No color cancels it. `meanwhile` can look at the request, and change its custom colors.
    void ExpectColorDialog(std::optional<COLORREF> answer,
                           std::function<void(COLORREF proposed, std::span<COLORREF> custom)> meanwhile = {})
    {
        m_colorAnswers.push_back({answer, std::move(meanwhile)});
    }

    std::vector<ShownMessage> messageBoxes;
    std::vector<ShownFileDialog> fileDialogs;

private:
    struct MessageAnswer
    {
        int answer;
        std::function<void()> meanwhile;
    };
    struct ColorAnswer
    {
        std::optional<COLORREF> color;
        std::function<void(COLORREF, std::span<COLORREF>)> meanwhile;
    };

    template <class Char>
    int AnswerMessage(HWND owner, const Char* text, const Char* caption, UINT flags);
    template <class Request>
    BOOL AnswerFile(Request& request, bool save);
    template <class Request>
    BOOL AnswerColor(Request& request);

    std::deque<MessageAnswer> m_messageAnswers;
    std::deque<std::filesystem::path> m_fileAnswers;
    std::deque<ColorAnswer> m_colorAnswers;
    ImportPatch m_patches[8];
};

} // namespace qv::test
