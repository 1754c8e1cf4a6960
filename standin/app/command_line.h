// The options of standin.exe.
#pragma once

#include "standin/model.h"

namespace standin
{

inline constexpr char kUsage[] = R"(Usage: standin [options]
Shows the preferences of a sample printer, with the profile module loaded.

  --printer NAME     "Sample Color" (the default) or "Sample Mono"
  --lang LANGID      the language that the module is told, such as 1041 or 0x401; the texts stay English
  --client           use the printer through a client connection, which offers per-user profiles
  --locked PASSWORD  start with the administrator lock on the application bindings; PASSWORD lifts it
  --page             open the profile page at once
  --help             show this text
)";

struct CommandLine
{
    const Model* model = &SampleColor();
    std::optional<u16> language;
    bool client = false;
    std::optional<std::string> password;
    bool page = false;
    bool help = false;
};

// Throws std::invalid_argument, with a message for the user.
CommandLine ParseCommandLine(std::span<char* const> arguments);

} // namespace standin
