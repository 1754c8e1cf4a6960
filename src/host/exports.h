// The functions that the module exports, undecorated. A host finds them with GetProcAddress, and can take
// their types from here with decltype.
//
// Profile names are narrow texts in the code page of the user-interface language. The last five functions
// work through the host's own collection, and keep nothing once they have returned.
#pragma once

#include "host/module_classes.h"

extern "C"
{
    // Makes a "CProfil", "CControlSetProfil", "CProfilLinkFromToReg" or "HVPROFQVP" (module_classes.h); the
    // name's case does not matter. Null for another name. For any version but 14 also null, after a message
    // box with no owner, which waits until the user answers it: caption "Driver version mismatch!", and as
    // text the two versions in hundredths, "Driver Version:\t0.13\nModule Version:\t0.14" for a request
    // of 13.
    void* GetClass(const char* className, qv::u32 interfaceVersion);

    qv::ModuleResult InstallModule(qv::CApiModuleManager* manager, qv::u32 reserved);
    qv::ModuleResult RunQVModuleCmd(qv::ModuleCommand command, qv::CApiModuleManager* manager,
                                    qv::u32 reserved, ...);

    // Shows the profile page as a modal dialog. Returns 0.
    int RunProfile(HWND parent, qv::CApiCtrlSetCollection* collection, void* reserved, void* reserved2);

    // Asks for a name, and saves the current settings under it. Not 0 when a profile was saved.
    qv::u32 RunSaveAsProfile(HWND parent, qv::CApiCtrlSetCollection* collection, void* reserved);

    // The two halves of applying a profile, without a window: its printer values and its device mode. Both
    // return 0. Neither records the applied profile, which only the page's Apply and OK write into the
    // settings (settings::strAppliedProfile, which GetSummary names): RestoreDevModeFromProfile leaves there
    // the name that the restored device mode carried, that of the profile in effect when this one was saved.
    int RestoreProfilePrinterReg(qv::CApiCtrlSetCollection* collection, void* reserved,
                                 const char* profileName);
    int RestoreDevModeFromProfile(qv::CApiCtrlSetCollection* collection, void* reserved,
                                  const char* profileName);

    // Edits a profile's name, comment, icon and color, and saves the list. 1 when the user accepted.
    // `list` is null, or a loaded list from GetClass, which stays the host's. `replacedName` receives the new
    // name when the profile took the place of another of that name, and is empty otherwise.
    int EditProfileDialog(HWND parent, qv::CApiCtrlSetCollection* collection,
                          qv::CApiProfilLinkFromToReg* list, const char* profileName, char* replacedName,
                          int replacedNameSize);
}
