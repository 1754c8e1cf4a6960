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
    // name's case does not matter. Null for another name. For another version also null, after a message box
    // "Driver version mismatch!" with no owner, which waits until the user answers it.
    void* GetClass(const char* className, qv::u32 interfaceVersion);

    qv::ModuleResult InstallModule(qv::CApiModuleManager* manager, qv::u32 reserved);
    qv::ModuleResult RunQVModuleCmd(qv::ModuleCommand command, qv::CApiModuleManager* manager,
                                    qv::u32 reserved, ...);

    // Shows the profile page as a modal dialog. Returns 0.
    int RunProfile(HWND parent, qv::CApiCtrlSetCollection* collection, void* reserved, void* reserved2);

    // Asks for a name, and saves the current settings under it. Not 0 when a profile was saved.
    qv::u32 RunSaveAsProfile(HWND parent, qv::CApiCtrlSetCollection* collection, void* reserved);

    // The two halves of applying a profile, without a window: its printer values and its device mode. Both
    // return 0.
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
