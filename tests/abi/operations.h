// Every operation of every interface in src/host/, in slot order: X(interface, operation). The list must
// hold them all: an operation that it lacks is checked by nobody, and moves every slot behind it, which a
// host that is already built would not see. An interface's operations stand together, and the first of them
// is in slot 1, behind the destructor. Both a program built for the Windows C++ ABI and one built by GCC
// check their slots against this one list.
#pragma once

// clang-format off
#define QV_EACH_OPERATION(X)                                                                                 \
    X(CApiDriverUIManager, CanChangeSettings)                                                                \
    X(CApiDriverUIManager, GetHelpFileName)                                                                  \
    X(CApiDriverUIManager, GetHelpDirectory)                                                                 \
    X(CApiDriverUIManager, GetModelName)                                                                     \
    X(CApiDriverUIManager, GetPrinterHandle)                                                                 \
    X(CApiDriverUIManager, GetFilePrinterName)                                                               \
    X(CApiDriverUIManager, GetPrinterName)                                                                   \
    X(CApiDriverUIManager, GetSystemKind)                                                                    \
    X(CApiDriverUIManager, GetDevMode)                                                                       \
    X(CApiDriverUIManager, GetPrivateData)                                                                   \
    X(CApiDriverUIManager, SetPlugInData)                                                                    \
    X(CApiDriverUIManager, GetOption)                                                                        \
    X(CApiDriverUIManager, GetOptionCount)                                                                   \
    X(CApiDriverUIManager, DiscardPrivateData)                                                               \
    X(CApiDriverUIManager, ReadPrinterData)                                                                  \
    X(CApiDriverUIManager, WritePrinterData)                                                                 \
    X(CApiDriverUIManager, IsClientConnection)                                                               \
    X(CApiDriverUIManager, ResetDevMode)                                                                     \
    X(CApiDriverUIManager, SetDevMode)                                                                       \
    X(CApiDriverUIManager, GetPrinterInfo)                                                                   \
    X(CApiDriverUIManager, GetModelInfo)                                                                     \
    X(CApiDriverUIManager, GetDevModeSettings)                                                               \
    X(CApiDriverUIManager, GetSettings)                                                                      \
    X(CApiDriverUIManager, GetCapabilities)                                                                  \
    X(CApiDriverUIManager, GetCurrentPaper)                                                                  \
    X(CApiDriverUIManager, GetLanguage)                                                                      \
    X(CApiDriverUIManager, LoadString)                                                                       \
    X(CApiDriverUIManager, FindPrivateData)                                                                  \
    X(CApiDriverUIManager, GetPrinterNameA)                                                                  \
    X(CApiDriverUIManager, ToWideText)                                                                       \
    X(CApiDriverUIManager, AnsiToWide)                                                                       \
    X(CApiDriverUIManager, WideToAnsi)                                                                       \
    X(CApiDriverUIManager, WriteClientData)                                                                  \
    X(CApiDriverUIManager, ReadClientData)                                                                   \
    X(CApiDriverUIManager, GetResourceModule)                                                                \
    X(CApiDriverUIManager, GetWritablePrinterHandle)                                                         \
    X(CApiDriverUIManager, WritePrinterDataByHandle)                                                         \
    X(CApiDriverUIManager, SetClientProfileMode)                                                             \
    X(CApiDriverUIManager, ClientDataExists)                                                                 \
    X(CApiDriverUIManager, DeleteClientData)                                                                 \
    X(CApiDriverUIManager, IsUniversalDriver)                                                                \
    X(CApiDriverUIManager, IsClientLoginStore)                                                               \
    X(CApiDriverUIManager, GetUniversalModelName)                                                            \
    X(CApiDriverUIManager, AcceptsUnlistedProfile)                                                           \
    X(CApiDriverUIManager, UpdateDevMode)                                                                    \
    X(CApiDriverUIManager, ConvertPlugInData)                                                                \
    X(CApiDriverUIManager, WritesSpoolerRegistry)                                                            \
    X(CApiDriverUIManager, LoadOptionString)                                                                 \
    X(CApiDriverUIManager, IsWideRowLayout)                                                                  \
                                                                                                             \
    X(CApiSheetUIManager, UpdateSheet)                                                                       \
    X(CApiSheetUIManager, GetPageWindow)                                                                     \
    X(CApiSheetUIManager, IsCommandBlocked)                                                                  \
    X(CApiSheetUIManager, GetPageId)                                                                         \
    X(CApiSheetUIManager, GetDialogId)                                                                       \
    X(CApiSheetUIManager, GetPlatformKind)                                                                   \
    X(CApiSheetUIManager, CanEditProfiles)                                                                   \
    X(CApiSheetUIManager, GetDefaultPlugInData)                                                              \
    X(CApiSheetUIManager, NotifyPageChanged)                                                                 \
                                                                                                             \
    X(CApiCtrlSetCollection, SetNumber)                                                                      \
    X(CApiCtrlSetCollection, GetNumber)                                                                      \
    X(CApiCtrlSetCollection, GetItemCount)                                                                   \
    X(CApiCtrlSetCollection, SetUIManager)                                                                   \
    X(CApiCtrlSetCollection, GetItem)                                                                        \
    X(CApiCtrlSetCollection, GetSheetUIManager)                                                              \
    X(CApiCtrlSetCollection, SetDriverUIManager)                                                             \
    X(CApiCtrlSetCollection, GetDriverUIManager)                                                             \
    X(CApiCtrlSetCollection, CheckPrivateData)                                                               \
    X(CApiCtrlSetCollection, VerifyPrivateData)                                                              \
    X(CApiCtrlSetCollection, NotifyItem)                                                                     \
    X(CApiCtrlSetCollection, DevModeChanged)                                                                 \
    X(CApiCtrlSetCollection, PrivateDataChanged)                                                             \
    X(CApiCtrlSetCollection, InvalidateDevMode)                                                              \
    X(CApiCtrlSetCollection, Refresh)                                                                        \
    X(CApiCtrlSetCollection, NotifyHost)                                                                     \
    X(CApiCtrlSetCollection, ConvertPrivateData)                                                             \
    X(CApiCtrlSetCollection, Flush)                                                                          \
    X(CApiCtrlSetCollection, GetSummary)                                                                     \
                                                                                                             \
    X(CApiFeatureSetHost, GetDriverUIManager)                                                                \
                                                                                                             \
    X(CApiModuleManager, GetModuleVersion)                                                                   \
    X(CApiModuleManager, IsNarrowPlatform)                                                                   \
    X(CApiModuleManager, GetModuleRegistryEntry)                                                             \
    X(CApiModuleManager, SetModuleRegistryEntry)                                                             \
    X(CApiModuleManager, DeleteModuleRegistryEntry)                                                          \
    X(CApiModuleManager, CanInstallModule)                                                                   \
    X(CApiModuleManager, AnsiToWide)                                                                         \
    X(CApiModuleManager, GetModuleNamePattern)                                                               \
                                                                                                             \
    X(CApiCommonFeatureSet, Init)                                                                            \
    X(CApiCommonFeatureSet, Update)                                                                          \
    X(CApiCommonFeatureSet, SetNumber)                                                                       \
    X(CApiCommonFeatureSet, GetNumber)                                                                       \
    X(CApiCommonFeatureSet, GetState)                                                                        \
    X(CApiCommonFeatureSet, IsType)                                                                          \
                                                                                                             \
    X(CApiProfil, Init)                                                                                      \
    X(CApiProfil, Update)                                                                                    \
    X(CApiProfil, SetNumber)                                                                                 \
    X(CApiProfil, GetNumber)                                                                                 \
    X(CApiProfil, GetState)                                                                                  \
    X(CApiProfil, IsType)                                                                                    \
                                                                                                             \
    X(CApiControlSet, GetKind)                                                                               \
    X(CApiControlSet, GetId)                                                                                 \
    X(CApiControlSet, GetNameId)                                                                             \
    X(CApiControlSet, GetStyle)                                                                              \
    X(CApiControlSet, GetName)                                                                               \
    X(CApiControlSet, CreatePage)                                                                            \
    X(CApiControlSet, GetDefaultSize)                                                                        \
    X(CApiControlSet, SetPosition)                                                                           \
    X(CApiControlSet, SetOffset)                                                                             \
    X(CApiControlSet, GetOffsetX)                                                                            \
    X(CApiControlSet, GetOffsetY)                                                                            \
    X(CApiControlSet, GetIcon)                                                                               \
    X(CApiControlSet, QueryOption)                                                                           \
    X(CApiControlSet, QueryWord)                                                                             \
    X(CApiControlSet, QueryObject)                                                                           \
    X(CApiControlSet, SyncPrinterBinding)                                                                    \
    X(CApiControlSet, StorePrinterName)                                                                      \
    X(CApiControlSet, IsAvailable)                                                                           \
    X(CApiControlSet, IsVisible)                                                                             \
    X(CApiControlSet, SetCollection)                                                                         \
    X(CApiControlSet, GetCollection)                                                                         \
    X(CApiControlSet, DevModeChanged)                                                                        \
    X(CApiControlSet, NotifyChange)                                                                          \
    X(CApiControlSet, IsReady)                                                                               \
    X(CApiControlSet, SetFlag)                                                                               \
    X(CApiControlSet, GetFlag)                                                                               \
    X(CApiControlSet, ReadData)                                                                              \
    X(CApiControlSet, WriteData)                                                                             \
    X(CApiControlSet, CanFinish)                                                                             \
    X(CApiControlSet, CanAccept)                                                                             \
    X(CApiControlSet, Notify)                                                                                \
    X(CApiControlSet, Reset)                                                                                 \
    X(CApiControlSet, GetSummaryNode)                                                                        \
                                                                                                             \
    X(CApiHVPROFQVP, Init)                                                                                   \
    X(CApiHVPROFQVP, DeleteValue)                                                                            \
    X(CApiHVPROFQVP, GetValueSize)                                                                           \
    X(CApiHVPROFQVP, GetDefaultDevModeSize)                                                                  \
    X(CApiHVPROFQVP, ReadProfileValue)                                                                       \
    X(CApiHVPROFQVP, WriteProfileValue)                                                                      \
                                                                                                             \
    X(CApiProfilLinkFromToReg, GetCount)                                                                     \
    X(CApiProfilLinkFromToReg, Load)                                                                         \
    X(CApiProfilLinkFromToReg, Save)                                                                         \
    X(CApiProfilLinkFromToReg, Init)                                                                         \
    X(CApiProfilLinkFromToReg, GetHead)                                                                      \
    X(CApiProfilLinkFromToReg, Find)                                                                         \
    X(CApiProfilLinkFromToReg, Add)                                                                          \
    X(CApiProfilLinkFromToReg, SetRemoved)                                                                   \
    X(CApiProfilLinkFromToReg, SetAdded)                                                                     \
    X(CApiProfilLinkFromToReg, Move)
// clang-format on
