// The profile module as a host gets hold of it: registered, found through its entry, and loaded.
#pragma once

#include "host/exports.h"
#include "standin/module_manager.h"

namespace standin
{

class Module : Pinned
{
public:
    // Throws when the module is missing or does not register.
    explicit Module(ModuleManager& manager);

    HMODULE Handle() const { return m_library.get(); }

    // An object of the class factory, by its interface; null for an unknown class.
    template <class Interface>
    std::unique_ptr<Interface> Make(const char* className) const
    {
        return std::unique_ptr<Interface>(static_cast<Interface*>(GetClass(className, kInterfaceVersion)));
    }

private:
    // Stands for an export, and has the type that host/exports.h gives it.
    template <class Function>
    class Export
    {
    public:
        Export(const Module* module, const char* name) : m_module(module), m_name(name) {}
        operator Function*() const { return std::bit_cast<Function*>(m_module->Find(m_name)); }

    private:
        const Module* m_module;
        const char* m_name;
    };

    FARPROC Find(const char* name) const;

    UniqueLibrary m_library;

public:
    // Called like functions. One that the module lacks throws.
    const Export<decltype(::GetClass)> GetClass{this, "GetClass"};
    const Export<decltype(::InstallModule)> InstallModule{this, "InstallModule"};
    const Export<decltype(::RunQVModuleCmd)> RunQVModuleCmd{this, "RunQVModuleCmd"};
    const Export<decltype(::RunProfile)> RunProfile{this, "RunProfile"};
    const Export<decltype(::RunSaveAsProfile)> RunSaveAsProfile{this, "RunSaveAsProfile"};
    const Export<decltype(::RestoreProfilePrinterReg)> RestoreProfilePrinterReg{this,
                                                                                "RestoreProfilePrinterReg"};
    const Export<decltype(::RestoreDevModeFromProfile)> RestoreDevModeFromProfile{
        this, "RestoreDevModeFromProfile"};
    const Export<decltype(::EditProfileDialog)> EditProfileDialog{this, "EditProfileDialog"};
};

} // namespace standin
