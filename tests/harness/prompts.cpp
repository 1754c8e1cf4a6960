// Answers Windows' own prompts in the user's place.
#include "harness/prompts.h"

#include <gtest/gtest.h>

namespace qv::test
{
namespace
{

constexpr std::size_t kCustomColorCount = 16;

std::string Recorded(const char* text)
{
    return TextOrEmpty(text);
}

std::string Recorded(const wchar_t* text)
{
    return ToNarrow(TextOrEmpty(text), CP_UTF8);
}

template <class Char>
std::vector<std::string> RecordedList(const Char* texts)
{
    std::vector<std::string> list;
    for (; texts && *texts; texts += std::char_traits<Char>::length(texts) + 1)
        list.push_back(Recorded(texts));
    return list;
}

void Put(char* buffer, DWORD capacity, const std::wstring& text)
{
    CopyText(BufferOf(buffer, capacity), ToNarrow(text, CP_ACP), CP_ACP);
}

void Put(wchar_t* buffer, DWORD capacity, const std::wstring& text)
{
    CopyText(BufferOf(buffer, capacity), text);
}

template <class Answer>
Answer Next(std::deque<Answer>& answers, Answer cancel, const std::string& prompt)
{
    if (answers.empty())
    {
        ADD_FAILURE() << "Unexpected " << prompt;
        return cancel;
    }
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

} // namespace

template <class Char>
int Prompts::AnswerMessage(HWND owner, const Char* text, const Char* caption, UINT flags)
{
    messageBoxes.push_back({Recorded(text), Recorded(caption), flags, owner, sizeof(Char) == 1});
    const MessageAnswer answer = Next(m_messageAnswers, MessageAnswer{IDCANCEL, {}},
                                      "message box \"" + Recorded(caption) + "\": " + Recorded(text));
    if (answer.meanwhile)
        answer.meanwhile();
    return answer.answer;
}

template <class Request>
BOOL Prompts::AnswerFile(Request& request, bool save)
{
    fileDialogs.push_back({save, sizeof(*request.lpstrFile) == 1, Recorded(request.lpstrTitle),
                           RecordedList(request.lpstrFilter), Recorded(request.lpstrInitialDir),
                           Recorded(request.lpstrDefExt), request.Flags});
    const std::filesystem::path path = Next(m_fileAnswers, {}, "file dialog " + Recorded(request.lpstrTitle));
    if (path.empty())
        return FALSE;

    const std::size_t length = path.native().size();
    const std::size_t dotted = path.extension().native().size();
    Put(request.lpstrFile, request.nMaxFile, path);
    Put(request.lpstrFileTitle, request.nMaxFileTitle, path.filename());
    request.nFileOffset = static_cast<WORD>(length - path.filename().native().size());
    request.nFileExtension = static_cast<WORD>(dotted ? length - dotted + 1 : 0);
    return TRUE;
}

template <class Request>
BOOL Prompts::AnswerColor(Request& request)
{
    const ColorAnswer answer = Next(m_colorAnswers, {}, "color dialog");
    if (answer.meanwhile)
        answer.meanwhile(request.rgbResult, {request.lpCustColors, kCustomColorCount});
    request.rgbResult = answer.color.value_or(request.rgbResult);
    return answer.color.has_value();
}

Prompts::Prompts()
    : m_patches{
          REPLACE_IMPORT(MessageBoxA, [this](auto... arguments) { return AnswerMessage(arguments...); }),
          REPLACE_IMPORT(MessageBoxW, [this](auto... arguments) { return AnswerMessage(arguments...); }),
          REPLACE_IMPORT(GetOpenFileNameA, [this](auto* request) { return AnswerFile(*request, false); }),
          REPLACE_IMPORT(GetOpenFileNameW, [this](auto* request) { return AnswerFile(*request, false); }),
          REPLACE_IMPORT(GetSaveFileNameA, [this](auto* request) { return AnswerFile(*request, true); }),
          REPLACE_IMPORT(GetSaveFileNameW, [this](auto* request) { return AnswerFile(*request, true); }),
          REPLACE_IMPORT(ChooseColorA, [this](auto* request) { return AnswerColor(*request); }),
          REPLACE_IMPORT(ChooseColorW, [this](auto* request) { return AnswerColor(*request); }),
      }
{
}

Prompts::~Prompts()
{
    EXPECT_TRUE(m_messageAnswers.empty()) << "An expected message box was not shown";
    EXPECT_TRUE(m_fileAnswers.empty()) << "An expected file dialog was not shown";
    EXPECT_TRUE(m_colorAnswers.empty()) << "An expected color dialog was not shown";
}

} // namespace qv::test
