// The built module, and the replacing of imports.
#include "harness/imports.h"

#include "standin/host.h"

#include <map>

namespace qv::test
{
namespace
{

std::map<std::string, void*> g_realImports;

const std::multimap<std::string, void**>& Slots()
{
    static const standin::UniqueLibrary resources = standin::LoadBesideProgram(standin::kResourceFile);
    static const auto slots = [] {
        std::multimap<std::string, void**> found;
        for (const HMODULE binary : {GetModuleHandleW(nullptr), TheModule().Handle(), resources.get()})
            for (const Import& import : ImportsOf(binary))
                found.emplace(import.name, import.slot);
        return found;
    }();
    return slots;
}

void* Exchange(void** slot, void* function)
{
    DWORD protection = 0;
    VirtualProtect(slot, sizeof(*slot), PAGE_READWRITE, &protection);
    void* former = std::exchange(*slot, function);
    VirtualProtect(slot, sizeof(*slot), protection, &protection);
    return former;
}

} // namespace

const standin::Module& TheModule()
{
    static standin::ModuleManager manager;
    static const standin::Module module(manager);
    return module;
}

std::vector<Import> ImportsOf(HMODULE binary)
{
    const auto* library = DirectoryOf<IMAGE_IMPORT_DESCRIPTOR>(binary, IMAGE_DIRECTORY_ENTRY_IMPORT);
    std::vector<Import> imports;
    for (; library->Name; ++library)
    {
        void** slot = InBinary<void*>(binary, library->FirstThunk);
        for (const u64* entry = InBinary<u64>(binary, library->OriginalFirstThunk); *entry; ++entry, ++slot)
        {
            const char* name = IMAGE_SNAP_BY_ORDINAL(*entry)
                                   ? ""
                                   : InBinary<char>(binary, *entry + offsetof(IMAGE_IMPORT_BY_NAME, Name));
            imports.push_back({InBinary<char>(binary, library->Name), name, slot});
        }
    }
    return imports;
}

ImportPatch::ImportPatch(const char* name, void* replacement, std::function<void()> atEnd)
    : m_atEnd(std::move(atEnd))
{
    for (auto [entry, end] = Slots().equal_range(name); entry != end; ++entry)
    {
        void** slot = entry->second;
        g_realImports.try_emplace(name, *slot);
        m_former.emplace_back(slot, Exchange(slot, replacement));
    }
}

ImportPatch::~ImportPatch()
{
    for (const auto& [slot, former] : m_former)
        Exchange(slot, former);
    m_atEnd();
}

void* RealImport(const char* name)
{
    return g_realImports.at(name);
}

} // namespace qv::test
