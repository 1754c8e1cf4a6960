// The library's entry, the class factory and the registration commands. See host/exports.h.
#include "host/exports.h"

#include "frame/collection.h"
#include "frame/feature_set.h"
#include "frame/registration.h"
#include "store/value_store.h"
#include "support/debug_log.h"
#include "support/guarded.h"
#include "support/system.h"

#include <cstdarg>
#include <new>

using namespace qv;

namespace
{

// The host casts the result to the interface, so that is the pointer it has to get.
template <class Interface, class Class>
void* Make()
{
    // When memory runs out, `new` gives null and the cast keeps it null, so GetClass returns null
    // as it does for an unknown name.
    return static_cast<Interface*>(new (std::nothrow) Class());
}

// Stands apart from Make because the collection's constructor needs the module handle, while Make
// passes no arguments.
void* MakeCollection()
{
    return static_cast<CApiCtrlSetCollection*>(new (std::nothrow) CControlSetProfil(ModuleInstance()));
}

// One row per class that GetClass can create; `make` returns a pointer already cast to the
// interface.
struct ExportedClass
{
    const char* name;
    void* (*make)();
};

constexpr ExportedClass kClasses[] = {
    {kFeatureSetClass, Make<CApiProfil, CProfil>},
    {kCollectionClass, MakeCollection},
    {"CProfilLinkFromToReg", Make<CApiProfilLinkFromToReg, CProfilLinkFromToReg>},
    {"HVPROFQVP", Make<CApiHVPROFQVP, HVPROFQVP>},
};

void ReportVersionMismatch(u32 driverVersion)
{
    // The division has to be in floating point: as integers, 14 / 100 would show 0.00 instead of
    // 0.14.
    const auto shown = [](u32 version) { return static_cast<float>(version) / 100; };
    const std::string text = Format("Driver Version:\t%.2f\nModule Version:\t%.2f", shown(driverVersion),
                                    shown(kInterfaceVersion));
    MessageBoxA(nullptr, text.c_str(), "Driver version mismatch!", MB_ICONHAND);
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        // Has to come before any export runs: MakeCollection and the registration code read the
        // handle back through ModuleInstance().
        SetModuleInstance(instance);
        DebugLog("HvProfile - DLL_PROCESS_ATTACH\n");
    }
    else if (reason == DLL_PROCESS_DETACH)
    {
        DebugLog("HvProfile - DLL_PROCESS_DETACH\n");
    }
    return TRUE;
}

// The try block spans the whole function, so an exception from a constructor ends here as null and
// does not cross into the host.
void* GetClass(const char* className, u32 interfaceVersion)
try
{
    // Only an exact match passes; a newer host is refused just as an older one is, before anything
    // is created.
    if (interfaceVersion != kInterfaceVersion)
    {
        ReportVersionMismatch(interfaceVersion);
        return nullptr;
    }
    for (const ExportedClass& exported : kClasses)
        if (className && CompareNoCase(className, exported.name) == 0)
            return exported.make();
    return nullptr;
}
catch (...)
{
    OutputDebugStringA("HvProfil.dll Caught any exception!");
    return nullptr;
}

ModuleResult InstallModule(CApiModuleManager* manager, u32 /*reserved*/)
{
    if (!manager)
        return ModuleResult::BadArgument;
    return Guarded(ModuleResult::EntryRefused, [&] { return Register(*manager); });
}

// Only Status reads the variable argument, a ModuleStatusRecord pointer; Install and Remove may be
// called without it.
ModuleResult RunQVModuleCmd(ModuleCommand command, CApiModuleManager* manager, u32 reserved, ...)
{
    switch (command)
    {
    case ModuleCommand::Install:
        return InstallModule(manager, reserved);
    case ModuleCommand::Remove:
        if (!manager)
            return ModuleResult::BadArgument;
        return Guarded(ModuleResult::BadArgument, [&] { return Unregister(*manager); });
    case ModuleCommand::Status: {
        va_list arguments;
        va_start(arguments, reserved);
        auto* record = va_arg(arguments, ModuleStatusRecord*);
        va_end(arguments);
        if (!manager || !record)
            return ModuleResult::BadArgument;
        // ReportStatus returns nothing, so the lambda supplies Done. BadArgument can therefore
        // also mean that the report itself failed, not just that a pointer was null.
        return Guarded(ModuleResult::BadArgument, [&] {
            ReportStatus(*manager, *record);
            return ModuleResult::Done;
        });
    }
    }
    return ModuleResult::UnknownCommand;
}
