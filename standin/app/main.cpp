// standin.exe: sets the sample printers up, loads the module and shows one printer's preferences.
#include "host/model_info.h"
#include "standin/app/command_line.h"
#include "standin/app/preferences.h"

#include <cstdio>

namespace standin
{
namespace
{

constexpr int kFailure = 1;
constexpr int kBadOption = 2;

void Run(const CommandLine& line)
{
    for (const Model* model : SampleModels())
        if (!ModelOfPrinter(model->name))
            InstallPrinter(model->name, *model);

    InitCommonControls();
    ModuleManager manager;
    const Module module(manager);
    Preferences window(module, line.model->name);

    Host& host = window.TheHost();
    host.options.language = line.language.value_or(host.options.language);
    host.options.clientConnection = line.client;
    host.ModelInfo().Set(model::bBindingsOnClient, true);
    if (line.password)
        host.Lock(*line.password);
    window.Run(line.page);
}

} // namespace
} // namespace standin

int main(int argc, char** argv)
try
{
    const standin::CommandLine line = standin::ParseCommandLine({argv + 1, argv + argc});
    if (line.help)
        std::fputs(standin::kUsage, stdout);
    else
        standin::Run(line);
    return 0;
}
catch (const std::invalid_argument& error)
{
    std::fprintf(stderr, "standin: %s; see --help\n", error.what());
    return standin::kBadOption;
}
catch (const std::exception& error)
{
    std::fprintf(stderr, "standin: %s\n", error.what());
    return standin::kFailure;
}
