// Registering and loading the profile module.
#include "standin/module.h"

namespace standin
{
namespace
{

// What a driver's installer is told to register. From then on the host goes by the entry.
constexpr char kShippedFile[] = "VTPF60_" QV_MODULE_SUFFIX ".dll";

// The pattern is a stored text, and so is not used as a format.
std::string FileOf(const FeatureSetRecord& entry)
{
    constexpr std::string_view kGap = "%s";
    std::string file(TextOf(entry.strCollectionFile));
    if (const std::size_t gap = file.find(kGap); gap != std::string::npos)
        file.replace(gap, kGap.size(), QV_MODULE_SUFFIX);
    return file;
}

} // namespace

Module::Module(ModuleManager& manager) : m_library(LoadBesideProgram(kShippedFile))
{
    const ModuleResult result = InstallModule(&manager, 0);
    const std::optional<FeatureSetRecord> entry = manager.FindModule(kModuleId);
    if (result != ModuleResult::Done || !entry)
        throw std::runtime_error("The profile module did not register itself.");
    m_library = LoadBesideProgram(FileOf(*entry));
}

FARPROC Module::Find(const char* name) const
{
    const FARPROC address = GetProcAddress(Handle(), name);
    if (!address)
        ThrowLastError(std::string("The profile module lacks ") + name);
    return address;
}

} // namespace standin
