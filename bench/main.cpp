// The benchmark of the built module; scripts/bench describes its arguments. A missed target is only printed.
// It fails when an operation has not done its work.
#include "bench/memory.h"
#include "bench/speed.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <process.h>
#include <set>

namespace qv::bench
{
namespace
{

// With a printer's name and a kind of host: how the program calls itself, to have a process that has done
// nothing yet.
constexpr char kPageMemoryOption[] = "--page-memory";
constexpr char kBareHost[] = "bare";
constexpr char kPrintingHost[] = "printing";

void MeasureMemory(Printer& full, int rounds)
{
    std::printf("\n%-32s%8s%8s\n", "", "size", "target");
    MeasureFile();
    const std::string name = '"' + full.NarrowName() + '"';
    for (const char* kind : {kBareHost, kPrintingHost})
        EXPECT_EQ(_spawnl(_P_WAIT, _pgmptr, "bench", kPageMemoryOption, name.c_str(), kind, nullptr), 0);
    std::printf("\n");
    MeasureGrowth(full, rounds);
}

struct Measurement
{
    const char* name;
    void (*run)(Printer& full, int rounds);
    int rounds;
};

constexpr Measurement kMeasurements[] = {
    {"apply", MeasureApply, 101}, {"save", MeasureSave, 41},     {"import", MeasureImport, 15},
    {"open", MeasureOpen, 41},    {"select", MeasureSelect, 21}, {"memory", MeasureMemory, 200},
};

void Measure(std::set<std::string> names)
{
    const bool quick = names.erase("--quick") != 0;
    for (const std::string& name : names)
        if (std::ranges::count(kMeasurements, name, &Measurement::name) == 0)
            throw std::runtime_error("There is no measurement named " + name);

    Printer full(1, kProfiles);
    if (names != std::set<std::string>{"memory"})
        PrintSpeedHeading();
    for (const Measurement& measurement : kMeasurements)
        if ((names.empty() || names.contains(measurement.name)) && !testing::Test::HasFailure())
            measurement.run(full, quick ? 1 : measurement.rounds);
}

} // namespace
} // namespace qv::bench

int main(int argc, char** argv)
{
    using namespace qv;
    testing::InitGoogleTest(&argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try
    {
        if (arguments.size() == 3 && arguments[0] == bench::kPageMemoryOption)
            bench::MeasurePageMemory(ToWide(arguments[1], CP_ACP), arguments[2] == bench::kPrintingHost
                                                                       ? bench::HostKind::Printing
                                                                       : bench::HostKind::Bare);
        else
            bench::Measure({arguments.begin(), arguments.end()});
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return testing::Test::HasFailure() ? 1 : 0;
}
