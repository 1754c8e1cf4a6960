// The options of standin.exe.
#include "standin/app/command_line.h"

#include <charconv>

namespace standin
{
namespace
{

constexpr std::size_t kMaxPasswordLength = 16; // all that the module's prompt takes

const Model* ParsePrinter(const std::string& name)
{
    for (const Model* model : SampleModels())
        if (CompareNoCase(name, ToNarrow(model->name, CP_ACP)) == 0)
            return model;
    throw std::invalid_argument("there is no printer \"" + name + '"');
}

u16 ParseLanguage(const std::string& text)
{
    const bool hex = text.starts_with("0x");
    const char* end = text.data() + text.size();
    u16 language = 0; // stays 0 for a number that is too large
    if (std::from_chars(text.data() + (hex ? 2 : 0), end, language, hex ? 16 : 10).ptr != end ||
        language == 0)
        throw std::invalid_argument('"' + text + "\" is not a LANGID");
    return language;
}

std::string ParsePassword(const std::string& password)
{
    if (password.empty() || password.size() > kMaxPasswordLength)
        throw std::invalid_argument(Format("a password has 1 to %d characters", int{kMaxPasswordLength}));
    return password;
}

} // namespace

CommandLine ParseCommandLine(std::span<char* const> arguments)
{
    CommandLine line;
    for (auto next = arguments.begin(); next != arguments.end();)
    {
        const std::string option = *next++;
        const auto value = [&] {
            if (next == arguments.end())
                throw std::invalid_argument(option + " needs a value");
            return std::string(*next++);
        };

        if (option == "--printer")
            line.model = ParsePrinter(value());
        else if (option == "--lang")
            line.language = ParseLanguage(value());
        else if (option == "--client")
            line.client = true;
        else if (option == "--locked")
            line.password = ParsePassword(value());
        else if (option == "--page")
            line.page = true;
        else if (option == "--help")
            line.help = true;
        else
            throw std::invalid_argument("unknown option \"" + option + '"');
    }
    return line;
}

} // namespace standin
