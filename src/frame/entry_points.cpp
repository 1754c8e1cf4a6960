// The exports that work through the host's collection, each on a page object of its own. See host/exports.h.
#include "host/exports.h"

#include "controlset/control_set.h"
#include "host/settings.h"
#include "support/debug_log.h"
#include "support/guarded.h"

#include <new>

using namespace qv;

namespace
{

// Returns whether `operation` ran and succeeded. `logName` is for the exports that report a lack of memory.
template <class Operation>
bool WithPageObject(CApiCtrlSetCollection* collection, const char* logName, Operation operation)
{
    const std::unique_ptr<ApiControlSetProfil> object(new (std::nothrow) ApiControlSetProfil());
    if (!object)
    {
        if (logName)
            DebugLog("%s error - cannot allocate!\n", logName);
        return false;
    }
    object->SetCollection(collection);
    return Guarded(false, [&] { return object->GetHost().HasDriver() && operation(*object); });
}

} // namespace

int RunProfile(HWND parent, CApiCtrlSetCollection* collection, void* /*reserved*/, void* /*reserved2*/)
{
    WithPageObject(collection, "RunProfile",
                   [&](ApiControlSetProfil& object) { return object.RunProfileDialog(parent) != 0; });
    return 0;
}

u32 RunSaveAsProfile(HWND parent, CApiCtrlSetCollection* collection, void* /*reserved*/)
{
    return WithPageObject(collection, "RunSaveAsProfile",
                          [&](ApiControlSetProfil& object) { return object.RunSaveAs(parent); });
}

int RestoreProfilePrinterReg(CApiCtrlSetCollection* collection, void* /*reserved*/, const char* profileName)
{
    WithPageObject(collection, nullptr, [&](ApiControlSetProfil& object) {
        if (!profileName || !object.InitControlSet())
            return false;
        object.RestoreProfilePrinterRegData(profileName);
        return true;
    });
    return 0;
}

int RestoreDevModeFromProfile(CApiCtrlSetCollection* collection, void* /*reserved*/, const char* profileName)
{
    WithPageObject(collection, nullptr, [&](ApiControlSetProfil& object) {
        // Taken first: the initialisation may reset the settings.
        const u8 unlocked = object.GetHost().Settings().Get(settings::bUnlocked);
        return profileName && object.InitControlSet() &&
               object.ApplyProfileDevMode(profileName, unlocked) == ApiControlSetProfil::Applied::Yes;
    });
    return 0;
}

int EditProfileDialog(HWND parent, CApiCtrlSetCollection* collection, CApiProfilLinkFromToReg* list,
                      const char* profileName, char* replacedName, int replacedNameSize)
{
    return WithPageObject(collection, nullptr, [&](ApiControlSetProfil& object) {
        // A host may pass one buffer for both names.
        const std::string name = TextOrEmpty(profileName);
        const std::span<char> buffer = BufferOf(replacedName, replacedNameSize);
        std::ranges::fill(buffer, '\0');

        CProfilLinkFromToReg* hostList = CProfilLinkFromToReg::OwnList(list);
        if (!profileName || (list && !hostList) || !object.InitControlSet(hostList))
            return false;
        const std::optional<std::string> replaced = object.EditProfileHeader(parent, name);
        if (replaced)
            CopyText(buffer, *replaced, object.Mode().codePage);
        return replaced.has_value();
    });
}
