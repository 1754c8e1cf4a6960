// The exact lines of the debug log and the tracer, and the switch that turns them on.
#include "harness/pretend.h"

#include "support/debug_log.h"

#include <gmock/gmock.h>

namespace qv::test
{
namespace
{

using testing::ElementsAre;

TEST(DebugLog, PrefixesALineAndCutsItTo511Characters)
{
    DebugOutput output;
    DebugLog("%s = %d\n", "count", 7);
    DebugLog("no line end");
    DebugLog("%s", std::string(600, 'x').c_str());

    EXPECT_THAT(output.lines, ElementsAre("Hv User  : count = 7\n", "Hv User  : no line end",
                                          "Hv User  : " + std::string(500, 'x')));
}

TEST(DebugLog, TheTracerIndentsByDepthAndTakesANameAsText)
{
    DebugOutput output;
    {
        const TraceScope outer("Outer()");
        {
            const TraceScope inner("100%s");
        }
        const TraceScope nameless(nullptr);
        const TraceScope deepest("Deepest()");
    }

    EXPECT_THAT(output.lines, ElementsAre("Hv User  : Enter -->> Outer()  \n",     //
                                          "Hv User  : Enter  -->> 100%s  \n",      //
                                          "Hv User  : Leave  <<-- 100%s \n",       //
                                          "Hv User  : Enter   -->> Deepest()  \n", //
                                          "Hv User  : Leave   <<-- Deepest() \n",  //
                                          "Hv User  : Leave <<-- Outer() \n"));
}

// All that a freshly loaded module writes while it makes a collection. The switch is flipped once it has
// loaded.
std::vector<std::string> LinesOfOneLife(const std::optional<Bytes>& debugSwitch)
{
    // Under another name the module is loaded anew, and has not read the switch yet.
    const std::filesystem::path copy = std::filesystem::temp_directory_path() / "fresh_module.dll";
    EXPECT_TRUE(
        CopyFileW(standin::BesideProgram("VTPF60_" QV_MODULE_SUFFIX ".dll").c_str(), copy.c_str(), FALSE));
    const ScopeExit tidy([&] {
        DeleteFileW(copy.c_str());
        DebugSwitchKey().WriteNumber("Debug", 1);
    });
    debugSwitch ? DebugSwitchKey().Write("Debug", *debugSwitch) : DebugSwitchKey().Delete("Debug");

    DebugOutput output;
    if (const standin::UniqueLibrary module{LoadLibraryW(copy.c_str())})
    {
        DebugSwitchKey().WriteNumber("Debug", output.lines.empty());
        const auto getClass = std::bit_cast<decltype(&GetClass)>(GetProcAddress(module.get(), "GetClass"));
        delete static_cast<CApiCtrlSetCollection*>(getClass("CControlSetProfil", 14));
    }
    return output.lines;
}

TEST(DebugLog, IsOnOnlyWhenTheSwitchWasOneAtTheFirstLook)
{
    EXPECT_THAT(LinesOfOneLife(Bytes{1, 0, 0, 0}),
                ElementsAre("Hv User  : HvProfile - DLL_PROCESS_ATTACH\n",
                            "Hv User  : Enter -->> CControlSetProfil::CControlSetProfil(hSetModule)  \n",
                            "Hv User  : Leave <<-- CControlSetProfil::CControlSetProfil(hSetModule) \n",
                            "Hv User  : HvProfile - DLL_PROCESS_DETACH\n"));

    const std::optional<Bytes> off[] = {std::nullopt, Bytes{0, 0, 0, 0}, Bytes{2, 0, 0, 0},
                                        Bytes{1, 0, 0, 0, 0}};
    for (const std::optional<Bytes>& debugSwitch : off)
        EXPECT_THAT(LinesOfOneLife(debugSwitch), ElementsAre()) << testing::PrintToString(debugSwitch);
}

} // namespace
} // namespace qv::test
