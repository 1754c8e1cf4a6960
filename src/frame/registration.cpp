// The module's entry in the host's module registry.
#include "frame/registration.h"

#include "support/debug_log.h"
#include "support/system.h"
#include "support/text.h"

namespace qv
{
namespace
{

// Register writes whole names such as "FeatureSet2", while Unregister passes prefix and number
// apart, so both must lead the host to the same entry.
constexpr char kEntryPrefix[] = "FeatureSet";
// The %s is stored as it stands; nothing here fills it in.
constexpr char kDefaultFilePattern[] = "VTPF60_%s.dll";

// The first entry is the host's own feature set. Only the removal looks at it.
constexpr u32 kHostEntry = 1;
// Starting here keeps Register from ever writing to FeatureSet1, even if that entry is absent.
constexpr u32 kFirstModuleEntry = 2;

struct Entry
{
    u32 number;
    std::optional<FeatureSetRecord> ours; // nothing: the entry is free
};

std::string EntryName(u32 number)
{
    return kEntryPrefix + std::to_string(number);
}

// The first entry from `number` on that is this module's, or free.
Entry FindEntry(CApiModuleManager& manager, u32 number)
{
    // Ends at this module's entry or the first gap. If FeatureSet2 is another module's and
    // FeatureSet3 does not exist, a search from 2 gives number 3 with no record.
    for (;; ++number)
    {
        // Zeroed on each pass, so nothing of the previous entry remains in the record.
        FeatureSetRecord record{};
        if (!manager.GetModuleRegistryEntry(EntryName(number).c_str(), &record))
            return {number, std::nullopt};
        if (record.nModuleId == kModuleId)
            return {number, record};
    }
}

std::wstring ModulePath(CApiModuleManager& manager)
{
    // One character longer than the size passed to the call, so the last zero still ends the text
    // when a long path is cut.
    wchar_t path[MAX_PATH + 1]{};
    if (manager.IsNarrowPlatform())
    {
        char narrow[MAX_PATH + 1]{};
        GetModuleFileNameA(ModuleInstance(), narrow, MAX_PATH);
        manager.AnsiToWide(path, narrow, 0);
    }
    else
    {
        GetModuleFileNameW(ModuleInstance(), path, MAX_PATH);
    }
    return std::wstring(TextOf(path));
}

std::string FilePattern(CApiModuleManager& manager)
{
    // Tested before the call, since a manager without this slot has no such operation in its
    // table.
    const bool hasSlot = manager.m_tag == CApiModuleManager::kTag && manager.m_version >= 1;
    const char* pattern = hasSlot ? manager.GetModuleNamePattern(kDefaultFilePattern) : nullptr;
    return pattern ? pattern : kDefaultFilePattern;
}

} // namespace

ModuleResult Register(CApiModuleManager& manager)
{
    if (!manager.CanInstallModule())
        return ModuleResult::InstallRefused;
    // An existing entry gives its own number, so installing again overwrites it and adds no second
    // one.
    const u32 number = FindEntry(manager, kFirstModuleEntry).number;

    FeatureSetRecord record{};
    record.nSize = sizeof(record);
    record.nModuleId = kModuleId;
    record.nFlags = FeatureSetRecord::kEnabled | FeatureSetRecord::kHasCollection;
    record.wPrivateDataId = PRIVATE_DATA_ID_PROFIL;
    record.nFileVersion = manager.GetModuleVersion(ModulePath(manager).c_str());
    // Both file fields get the same pattern, because this one library holds both classes.
    SetText(record.strFeatureSetFile, FilePattern(manager));
    SetText(record.strCollectionFile, FilePattern(manager));
    SetText(record.strFeatureSetClass, kFeatureSetClass);
    SetText(record.strCollectionClass, kCollectionClass);

    if (!manager.SetModuleRegistryEntry(EntryName(number).c_str(), &record))
    {
        DebugLog("HvProfil, InstallModule(): SetModuleRegistryEntry() failed!\n");
        return ModuleResult::EntryRefused;
    }
    DebugLog("HvProfil, InstallModule(): SetModuleRegistryEntry() successful!\n");
    return ModuleResult::Done;
}

ModuleResult Unregister(CApiModuleManager& manager)
{
    const Entry entry = FindEntry(manager, kHostEntry);
    if (!entry.ours)
        return ModuleResult::NotRegistered;
    // The call reports no result, so Done means that an entry was found and its deletion
    // requested.
    manager.DeleteModuleRegistryEntry(kEntryPrefix, entry.number);
    return ModuleResult::Done;
}

void ReportStatus(CApiModuleManager& manager, ModuleStatusRecord& record)
{
    const std::wstring path = ModulePath(manager);
    CopyText(record.szPath, path);
    record.bFilled = 1;
    // The version of the file now loaded. It differs from nRegisteredVersion when the file was
    // replaced without a new Install.
    record.nFileVersion = manager.GetModuleVersion(path.c_str());
    // This status and the zero version stand unless the search below finds an entry.
    record.status = ModuleStatus::NotRegistered;
    record.nRegisteredVersion = 0;

    if (const auto ours = FindEntry(manager, kFirstModuleEntry).ours)
    {
        record.status =
            ours->nFlags & FeatureSetRecord::kEnabled ? ModuleStatus::Enabled : ModuleStatus::Disabled;
        record.nRegisteredVersion = ours->nFileVersion;
    }
}

} // namespace qv
