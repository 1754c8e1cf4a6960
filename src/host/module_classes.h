// The interfaces of the objects that GetClass makes. Operations stand in slot order.
//
// The host owns such an object, and deletes it through its virtual destructor. No operation throws.
#pragma once

#include "host/interfaces.h"
#include "host/records.h"

namespace qv
{

// One line of the host's summary. The module owns the node and its texts.
struct TreeListNode
{
    wchar_t* pszName; // 128 characters, or null
    wchar_t* pszText; // likewise
    u32 nKind;
    i32 nValue;
    u8 bFlag;
    u8 reserved[7];
    TreeListNode* pNext;
    TreeListNode* pChild;
};
static_assert(sizeof(TreeListNode) == 48);

class CApiCommonFeatureSet
{
public:
    QV_INTERFACE_OPENS(CApiCommonFeatureSet)

    virtual void Init(CApiFeatureSetHost* host) = 0;
    virtual void Update() = 0;
    virtual void SetNumber(u32 number) = 0;
    virtual u32 GetNumber() = 0;
    virtual u32 GetState() = 0;
    virtual bool IsType(u32 kind) = 0;

    QV_INTERFACE_CLOSES(CApiCommonFeatureSet)
};

// "CProfil": the module's feature set.
class CApiProfil : public CApiCommonFeatureSet
{
public:
    static constexpr u32 kKind = 4;

    bool IsType(u32 kind) override { return kind == kKind; }
};

// An item of a collection. "CControlSetProfil" has one: the profile page, which adds an operation of its own
// behind GetSummaryNode, in the slot after it:
//     bool LoadResString(u32 id, wchar_t* wide, char* narrow)
// loads a host text into two buffers of 260 units; false, and nothing loaded, when either is null.
class CApiControlSet
{
public:
    QV_EXTENSIBLE_INTERFACE_OPENS(CApiControlSet)

    virtual u32 GetKind() = 0;
    virtual u32 GetId() = 0;
    // The id of the host's text that names the control set.
    virtual u32 GetNameId() = 0;
    virtual u32 GetStyle() = 0;
    virtual const wchar_t* GetName() = 0;
    // Makes the page as a modeless dialog, unless it exists. Fills and returns `size`. The window is a hidden
    // top-level window of the calling thread, with neither parent nor owner and not a child of GetPageWindow:
    // a dialog (class "#32770") titled with the host's text 8524, which the host finds among its thread's
    // windows and shows. Its template serves the modal page too when it is WS_POPUP, not WS_CHILD, and has no
    // WS_VISIBLE.
    virtual SIZE* CreatePage(SIZE* size) = 0;
    virtual SIZE* GetDefaultSize(SIZE* size) = 0;
    virtual void SetPosition(u32 x, u32 y) = 0;
    virtual void SetOffset(u32 x, u32 y) = 0;
    virtual u32 GetOffsetX() = 0;
    virtual u32 GetOffsetY() = 0;
    // Sets `loaded` when there is an icon, and leaves it alone otherwise.
    virtual HICON GetIcon(bool* loaded) = 0;
    virtual bool QueryOption(bool option) = 0;
    virtual bool QueryWord(u16 word) = 0;
    virtual bool QueryObject(void* object) = 0;
    // The printer behind the sheet has changed, or was renamed.
    virtual void SyncPrinterBinding(u32 reserved) = 0;
    // The user leaves the page.
    virtual bool StorePrinterName(u32 reserved) = 0;
    virtual bool IsAvailable() = 0;
    virtual bool IsVisible() = 0;
    virtual void SetCollection(CApiCtrlSetCollection* collection) = 0;
    virtual CApiCtrlSetCollection* GetCollection() = 0;
    virtual void DevModeChanged(void* reserved) = 0;
    virtual void NotifyChange(void* reserved) = 0;
    virtual bool IsReady() = 0;
    virtual void SetFlag(bool flag) = 0;
    virtual bool GetFlag() = 0;
    virtual u32 ReadData(u32 id, void* data, u32 size) = 0;
    virtual u32 WriteData(u32 id, void* data, u32 size) = 0;
    virtual bool CanFinish() = 0;
    virtual bool CanAccept(void* reserved) = 0;
    virtual void Notify() = 0;
    virtual void Reset() = 0;
    // Valid until the next call; null when the host lacks a record.
    virtual TreeListNode* GetSummaryNode() = 0;

    QV_EXTENSIBLE_INTERFACE_CLOSES(CApiControlSet)
};

// "HVPROFQVP": the stored values of one printer and of its profiles.
class CApiHVPROFQVP
{
public:
    // As a profile's number: look the number up by the profile's name. An unknown name gives profile 0.
    static constexpr u32 kByName = 0xFFFFFFFF;

    QV_INTERFACE_OPENS(CApiHVPROFQVP)

    // Comes before any other call, and returns 0. `printerName` is a wide text on Windows NT and a narrow one
    // elsewhere. With INVALID_HANDLE_VALUE the store opens the printer itself; without a collection it talks
    // to the spooler. With one, it writes "QvClientProfile" as one byte 0 into the per-user store when that
    // lacks it, on a client connection or not. It then reads the factory default and keeps it; while none
    // is stored, that asks the spooler, for up to five seconds.
    virtual i32 Init(HWND owner, const void* printerName, HANDLE printer,
                     CApiCtrlSetCollection* collection) = 0;
    // On a client connection that uses the user's own profiles, deletes the value from the per-user store
    // whatever `key` is. Otherwise from the registry, under the printer's key of the spooler's Printers: a
    // null `key` deletes from that key itself, not from its PrinterDriverData, on either platform; a named
    // one from PrinterDriverData on Windows NT whatever the name, and from the subkey of that name, created
    // when missing, on the narrow platform. Pass "PrinterDriverData". A value that is not there counts as
    // deleted, so a null key answers true for a driver value and leaves it. False when a value that exists
    // could not be deleted.
    virtual bool DeleteValue(const char* key, const char* valueName) = 0;
    // 0 for an absent value. `key` is not used: the value is sized where the store's values are.
    virtual u32 GetValueSize(const char* key, const char* valueName) = 0;
    virtual u32 GetDefaultDevModeSize() = 0;
    // Returns the value's length, 0 when it is absent. Ask with a null buffer first: a buffer must hold the
    // whole value. `size` and `type` are written only along with the buffer. Through the host `type` is 0,
    // for the host's reads report none; a store without a collection gives the spooler's type, and a value
    // file of the narrow platform 3.
    virtual u32 ReadProfileValue(const char* profileName, u32 number, const char* valueName, void* buffer,
                                 u32* size, u32* type) = 0;
    // Always returns 0. The value directory keeps the type with which it first listed the value. An apply
    // writes the profile's copies of printer values back as REG_BINARY, whatever their type.
    virtual i32 WriteProfileValue(const char* profileName, u32 number, const char* valueName,
                                  const void* data, u32 size, u32 type) = 0;

    QV_INTERFACE_CLOSES(CApiHVPROFQVP)
};

// "CProfilLinkFromToReg": the headers of one printer's profiles, in the user's order.
class CApiProfilLinkFromToReg
{
public:
    QV_INTERFACE_OPENS(CApiProfilLinkFromToReg)

    // The stored count, not that of the nodes.
    virtual u32 GetCount() = 0;
    // False when no profile is stored or the list cannot be read. Comes before Add and Save, which may
    // follow a false: a list found empty takes headers and saves them, but one that could not be read is not
    // saved, lest it replace the stored headers.
    virtual bool Load() = 0;
    // False when a write is refused, and for a list without headers. Takes the store's lock, and writes
    // nothing when the stored list is no longer the one that the last Load read or Save wrote: Load again and
    // redo the change.
    virtual bool Save() = 0;
    // Comes before any other call. The list needs the collection to read or write anything.
    virtual void Init(PrivateDataBlock* settings, DEVMODEW* devMode, CApiDriverUIManager* driver,
                      CApiCtrlSetCollection* collection, u32 codePage) = 0;
    // The node before the first profile; null before Load.
    virtual ProfileHeaderNode* GetHead() = 0;
    virtual ProfileHeaderNode* Find(const char* name) = 0;
    // Appends a copy. The caller picks nProfRegNum; the module itself takes the lowest from 1 that no header
    // of the list has, since a number in use would share that profile's values. Number 0 is the factory
    // default's, and takes the host's texts for its name and comment. A header that only bears the factory
    // default's name is renamed, in the caller's record too.
    virtual ProfileHeaderNode* Add(ProfileHeader* header, u8 perUser) = 0;
    // These two have no effect: Save stores the headers that the list holds.
    virtual void SetRemoved(u8 removed) = 0;
    virtual void SetAdded(u8 added) = 0;
    // Puts a profile behind the one named `after`, or first when that is empty. 1 when it was moved.
    virtual i32 Move(const char* name, const char* after) = 0;

    QV_INTERFACE_CLOSES(CApiProfilLinkFromToReg)
};

} // namespace qv
