// The module's handle on its host: the raw interfaces of host/, with views for pointers and strings for
// buffers.
#pragma once

#include "host/interfaces.h"
#include "support/language.h"
#include "support/spooler.h"

#include <string>
#include <vector>

namespace qv
{

// Views of the host's own memory, as long as their headers say. Null gives the empty view.
View ViewOf(DEVMODEW* devMode);
View ViewOf(PrivateDataBlock* block);

// A view as the pointer that the host's operations take.
DEVMODEW* AsDevMode(View devMode);
const PrivateDataBlock* AsBlock(ConstView block);

// Holds nothing but the collection, and fetches everything afresh: the host may move its device mode in any
// call that sets, resets or updates it. A view from here is therefore not kept across such a call.
class Host
{
public:
    static constexpr u32 kTextCapacity = 260;
    static constexpr u32 kLongTextCapacity = 400;

    Host() = default;
    explicit Host(CApiCtrlSetCollection* collection) : m_collection(collection) {}

    CApiCtrlSetCollection* Collection() const { return m_collection; }
    bool HasDriver() const { return m_collection && m_collection->GetDriverUIManager(); }
    // Whether there is a current device mode with its settings, and model information.
    bool HasRecords() const;

    // These two throw when there is no such manager, and so does everything below.
    CApiDriverUIManager& Driver() const;
    CApiSheetUIManager& Sheet() const;

    View DevMode() const;
    View Settings() const;
    View Block(u16 moduleId) const;
    View Model() const;
    ConstView Capabilities() const;
    ConstView CurrentPaper() const;
    // The one record of Feature::Device.
    ConstView Device() const;

    ConstView Option(Feature feature, u32 index) const;
    // The whole list. An option that the host lacks is an empty view, so that the positions stay.
    std::vector<ConstView> Options(Feature feature) const;
    // The position that the sheet gives a bin in its own list, if it has an opinion.
    std::optional<u32> OutputBinPosition(u32 binId) const;

    // Empty for an id without a text.
    std::wstring Text(u32 id, u32 capacity = kTextCapacity) const;

    // The host's own language.
    u16 LangId() const;
    // The language that dialogs speak: the model's override, where the host's language yields to it. Where it
    // does not, the override is switched off in the host's record.
    u16 GetUILanguage() const;

    bool IsNarrow() const;
    bool IsClientConnection() const;

    // In the form of the host's platform.
    PrinterName Printer() const;
    std::string PrinterNameA() const;
    // The key of the per-user store under HKEY_CURRENT_USER.
    std::string PerUserKey() const;
    // The handle that a value store is given: the host's in the printers folder, and elsewhere
    // INVALID_HANDLE_VALUE, so that the store opens one with all the access that it can get.
    HANDLE PrinterHandleForStore() const;

    // The exports of the resource module. One that it lacks is not called.
    void ShowSmallHelp(HWND window, u32 dialogId) const;
    // Does nothing, and returns false, on the narrow platform.
    bool ShowBigHelp(HWND window, u32 dialogId, int control) const;
    void ReLayOut(HWND dialog, u32 dialogId) const;

private:
    CApiCtrlSetCollection* m_collection = nullptr;
};

} // namespace qv
