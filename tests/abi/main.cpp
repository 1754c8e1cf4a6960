// A host built by a Windows compiler, in the Windows C++ ABI, that drives the shipped module over a printer
// of the spooler. It is written against host/ alone, as any host's author would write it, and has no C
// runtime. Each line of its output is one check, and the last line counts them.
#include "abi/foreign_list.h"
#include "abi/host.h"
#include "abi/printer.h"
#include "abi/record_layouts.h"
#include "abi/slot_map.h"
#include "host/exports.h"
#include "host/settings.h"
#include "host/text_ids.h"
#include "host/value_names.h"

// Built with GCC's layout this program would agree with the module whatever slot 0 does, and prove nothing.
static_assert(QV_WINDOWS_CXX_ABI, "the host has to be built for the Windows C++ ABI");

namespace abi
{
namespace
{

// One name for the whole run: the printer is installed, opened by the store, stored in device
// modes and removed under it.
constexpr wchar_t kPrinterName[] = L"Windows ABI Host Printer";
// What a driver's installer registers. The host would later load the file that the entry names.
constexpr wchar_t kModuleFile[] = L"VTPF60_" QV_MODULE_SUFFIX L".dll";
// High enough for a small loss to add up: one pointer lost in each round makes 1600 bytes in a
// 64-bit process.
constexpr int kRounds = 200;

// The module's exports, with the types of host/exports.h.
class Module
{
public:
    // A failed load leaves a null handle, which Run checks before it looks for any export. The
    // destructor unloads the code that the module's objects run, so each object has to be ended
    // before its Module goes. A copy would unload the library a second time, so there is none.
    Module() : m_library(LoadLibraryW(kModuleFile)) {}
    ~Module() { FreeLibrary(m_library); }
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    HMODULE Handle() const { return m_library; }

    // The class name and Interface have to belong together, as the cast checks nothing. The caller
    // owns the object and ends it with delete, which runs the module's own code through the
    // virtual destructor.
    template <class Interface>
    Interface* Make(const char* className) const
    {
        return static_cast<Interface*>(
            Export<decltype(::GetClass)>("GetClass")(className, kInterfaceVersion));
    }

    // Callers pass the decltype of a declaration in host/exports.h, which gives the type without
    // calling or linking the function. An export that the module lacks comes back as null.
    template <class Function>
    Function* Export(const char* name) const
    {
        return reinterpret_cast<Function*>(GetProcAddress(m_library, name));
    }

private:
    HMODULE m_library;
};

// A host's printer with its managers and collection.
struct Host
{
    explicit Host(HANDLE printer) : driver(kPrinterName, printer) {}

    // The driver has to be declared first: the sheet keeps a reference to its counters, and the
    // collection and the feature-set host keep pointers to it. Members are made in this order and
    // destroyed in reverse, so nothing here refers to a member that is not there yet or is gone
    // already.
    Driver driver;
    Sheet sheet{driver.told};
    Collection collection{&driver, &sheet};
    FeatureSetHost featureSetHost{&driver};
};

// A view of the host's live device mode and not a copy: writing through it changes the current
// settings, and a later SetDevMode changes what it shows.
View SettingsOf(Driver& driver)
{
    return {driver.GetSettings(), dm::kPrivateSize};
}

const char* AppliedProfile(View settings)
{
    // Points into the settings, so the text changes with them.
    return reinterpret_cast<const char*>(settings.Data() + settings::strAppliedProfile.offset);
}

// InstallModule and RunQVModuleCmd, through a module manager of the host's.
void CheckRegistration(const Module& module)
{
    const auto install = module.Export<decltype(::InstallModule)>("InstallModule");
    const auto command = module.Export<decltype(::RunQVModuleCmd)>("RunQVModuleCmd");
    // A fresh manager that knows just entry 1, the host's own. The steps below build on one
    // another through it: install, ask, remove, ask again, remove again, install again.
    ModuleManager manager;

    Check(install(&manager, 0) == ModuleResult::Done, "registration: InstallModule returns 0");
    const FeatureSetRecord* entry = manager.Entry(2);
    // The entry is read through this pointer below, so without it the rest of the function has
    // nothing to look at.
    if (!Check(entry, "registration: the entry is FeatureSet2, the first free one from 2"))
        return;

    // The record as the contract gives it, byte by byte.
    u8 expected[sizeof(FeatureSetRecord)]{};
    // The array starts as zeros and is filled by offset, without the members of FeatureSetRecord.
    // Bytes 140 to 143 and 154 to 159 are never set, so the comparison also demands that the
    // module leaves zeros there.
    const View record(expected, sizeof(expected));
    record.Set(Field<u32>{0}, sizeof(FeatureSetRecord));
    CopyText(reinterpret_cast<char*>(expected + 4), 32, ModuleManager::kNamePattern);
    CopyText(reinterpret_cast<char*>(expected + 36), 32, "CProfil");
    CopyText(reinterpret_cast<char*>(expected + 68), 32, ModuleManager::kNamePattern);
    CopyText(reinterpret_cast<char*>(expected + 100), 32, "CControlSetProfil");
    record.Set(Field<u32>{132}, 1232);
    record.Set(Field<u32>{136}, 0x300);
    record.Set(Field<u64>{144}, ModuleManager::kModuleVersion);
    record.Set(Field<u16>{152}, 40000);
    // The ranges follow one another without a gap, from byte 0 to byte 159, so together they
    // compare the whole record, and a difference is reported under the name of its field.
    const struct
    {
        std::size_t offset;
        std::size_t size;
        const char* field;
    } fields[] = {
        {0, 4, "the size, 160"},
        {4, 32, "the host's file-name pattern"},
        {36, 32, "the feature set's class, CProfil"},
        {68, 32, "the host's file-name pattern again"},
        {100, 32, "the collection's class, CControlSetProfil"},
        {132, 4, "the module id, 1232"},
        {136, 4, "the flags, 0x300"},
        {140, 4, "zeros"},
        {144, 8, "the version that the host reported"},
        {152, 2, "the private block's id, 40000"},
        {154, 6, "zeros"},
    };
    // The message gives the last byte and not the end: the class name at 36 with 32 bytes is
    // reported as bytes 36 to 67.
    for (const auto& each : fields)
        Check(EqualBytes(reinterpret_cast<const u8*>(entry) + each.offset, expected + each.offset, each.size),
              "registration: bytes %d to %d of the entry hold %s", static_cast<int>(each.offset),
              static_cast<int>(each.offset + each.size - 1), each.field);

    wchar_t path[MAX_PATH];
    GetModuleFileNameW(module.Handle(), path, MAX_PATH);
    Check(Equal(manager.versionAskedFor, path), "registration: the host is asked for the version of %ls",
          path);
    // Two questions are right, as the record holds the pattern twice, at bytes 4 and 68. This has
    // to be checked before command 601 installs again further down.
    Check(manager.patternQuestions == 2 && Equal(manager.defaultPattern, "VTPF60_%s.dll"),
          "registration: the host is asked for the name pattern once for each copy, with the default %s",
          manager.defaultPattern);

    // The status record, with its gaps marked.
    constexpr u8 kUntouched = 0xEE;
    u8 status[sizeof(ModuleStatusRecord)];
    // The marker makes visible which bytes the module writes. The path's 260 wide characters take
    // 520 bytes and the byte field sits at 520, while the 8-byte version starts at 528. Bytes 521
    // to 527 therefore belong to no field, and the first and last of them are looked at below.
    memset(status, kUntouched, sizeof(status));
    const View report(status, sizeof(status));
    Check(command(ModuleCommand::Status, &manager, 0, status) == ModuleResult::Done &&
              report.Get(Field<u32>{536}) == 901 && report.Get(Field<u8>{520}) == 1 &&
              report.Get(Field<u64>{528}) == ModuleManager::kModuleVersion &&
              report.Get(Field<u64>{544}) == ModuleManager::kModuleVersion,
          "registration: command 604 reports 901, the file's and the entry's version");
    Check(Equal(reinterpret_cast<const wchar_t*>(status), path) && status[521] == kUntouched &&
              status[527] == kUntouched,
          "registration: command 604 gives the module's path, and leaves the bytes between the fields");
    Check(command(ModuleCommand::Status, &manager, 0, nullptr) == ModuleResult::BadArgument,
          "registration: command 604 without a record returns 65535");

    Check(command(ModuleCommand::Remove, &manager, 0) == ModuleResult::Done && manager.deletedEntry == 2 &&
              !manager.Entry(2),
          "registration: command 602 has entry 2 deleted");
    // The status buffer is not filled with the marker again and still holds the version from the
    // first report at 544. A 0 there shows that the module clears the field when no entry is
    // registered.
    Check(command(ModuleCommand::Status, &manager, 0, status) == ModuleResult::Done &&
              report.Get(Field<u32>{536}) == 903 && report.Get(Field<u64>{544}) == 0,
          "registration: command 604 then reports 903, and no registered version");
    // The entry went with the command before, so the same command now has nothing to remove.
    Check(command(ModuleCommand::Remove, &manager, 0) == ModuleResult::NotRegistered,
          "registration: command 602 without an entry returns 11");
    Check(command(ModuleCommand::Install, &manager, 0) == ModuleResult::Done && manager.Entry(2),
          "registration: command 601 writes the entry again");
    // 603 lies between the numbers of known commands, 602 and 604, and the cast hands it over
    // although it is no named command here.
    Check(command(ModuleCommand{603}, &manager, 0) == ModuleResult::UnknownCommand,
          "registration: command 603 returns 10");
}

// Every operation of every interface, through a recorder.
void CheckSlots()
{
    // The callback runs once for each finding. A null misplaced name means that the interface has
    // its operations where they belong; otherwise it names the operation that answered in the
    // wrong slot.
    slots::CheckEverySlot([](const slots::Finding& found) {
        if (found.misplaced)
            Check(false, "slots: %s: %s answers in slot %d, not %d", found.interfaceName, found.misplaced,
                  static_cast<int>(found.slot), static_cast<int>(found.expected));
        else
            Check(true, "slots: %s: the destructor and the listed operations fill slots 0 to %d",
                  found.interfaceName, static_cast<int>(found.operations));
    });
}

void CheckFeatureSet(const Module& module, Host& host)
{
    CApiProfil* profil = module.Make<CApiProfil>("CProfil");
    if (!Check(profil, "CProfil: GetClass makes one"))
        return;
    Check(profil->GetNumber() == 0, "CProfil: GetNumber is 0 at first");
    // The module reaches the driver manager through this host object, so Init comes before Update
    // and GetState.
    profil->Init(&host.featureSetHost);
    profil->Update();
    profil->SetNumber(7);
    Check(profil->GetNumber() == 7 && profil->GetState() == 0,
          "CProfil: after Init, GetNumber gives what SetNumber kept, and GetState 0");
    Check(profil->IsType(CApiProfil::kKind) && !profil->IsType(3), "CProfil: IsType is true for 4 only");
    // Goes through slot 0 of the object's table, so the module itself frees what it allocated.
    delete profil;
}

void CheckCollection(const Module& module, Host& host)
{
    CApiCtrlSetCollection* collection = module.Make<CApiCtrlSetCollection>("CControlSetProfil");
    if (!Check(collection, "CControlSetProfil: GetClass makes one"))
        return;
    collection->SetNumber(7);
    Check(collection->GetNumber() == 7, "CControlSetProfil: GetNumber gives what SetNumber kept");
    // The argument is a set of flags and not an index: each kind has its own count, and asking for
    // no kind at all gives 0xFFFFFFFF, which cannot be mistaken for an empty kind.
    Check(collection->GetItemCount(CApiCtrlSetCollection::kControlSets) == 1 &&
              collection->GetItemCount(1) == 0 && collection->GetItemCount(2) == 0 &&
              collection->GetItemCount(0) == 0xFFFFFFFF,
          "CControlSetProfil: GetItemCount is 1 for control sets, 0 for flags 1 and 2, and all ones for 0");
    // The index comes first here and the flag second: the first call asks for index 1 of a single
    // item, the second for a valid index without a kind.
    Check(!collection->GetItem(1, CApiCtrlSetCollection::kControlSets) && !collection->GetItem(0, 0),
          "CControlSetProfil: GetItem has no second item, and none without the flag");
    // Both managers have to be set before GetSummary, whose texts are the host's and whose profile
    // name comes from the host's settings.
    collection->SetUIManager(&host.sheet);
    collection->SetDriverUIManager(&host.driver);
    Check(collection->GetSheetUIManager() == &host.sheet && collection->GetDriverUIManager() == &host.driver,
          "CControlSetProfil: gives back the managers that it was handed");

    // The default device mode names no applied profile, so the summary falls back to the None
    // text. CheckApply asks the same question after "Draft" is applied, so this check has to run
    // before it.
    const TreeListNode* summary = collection->GetSummary();
    Check(summary && Equal(summary->pszName, Driver::TextOf(text::ControlSetName)) &&
              Equal(summary->pszText, L"None") && !summary->pNext,
          "CControlSetProfil: GetSummary names no profile with text 562, without its mnemonic");

    // The collection owns its page object, which a host therefore cannot delete.
    static_assert(!std::is_destructible_v<CApiControlSet>);
    CApiControlSet* page = collection->GetItem(0, CApiCtrlSetCollection::kControlSets);
    if (!Check(page, "CControlSetProfil: GetItem gives its page object"))
        return;
    Check(page->GetKind() == 2 && page->GetId() == 2500 && page->GetNameId() == text::ControlSetName &&
              page->GetStyle() == 0 && Equal(page->GetName(), L"Profile"),
          "page object: kind 2, id 2500, name text 11, style 0, name \"Profile\"");
    SIZE size{};
    // The call has to fill the caller's structure and also return its address.
    Check(page->GetDefaultSize(&size) == &size && size.cx == 155 && size.cy == 150,
          "page object: the default size is 155 by 150");
    page->SetOffset(3, 4);
    page->SetFlag(true);
    Check(page->GetOffsetX() == 3 && page->GetOffsetY() == 4 && page->GetFlag(),
          "page object: keeps its offset and flag");
    Check(!page->QueryOption(true) && page->QueryWord(0) && !page->QueryObject(nullptr) &&
              page->IsAvailable() && page->IsVisible() && page->IsReady() && page->CanFinish() &&
              page->CanAccept(nullptr) && page->ReadData(0, nullptr, 0) == 0xFFFFFFFF &&
              page->WriteData(0, nullptr, 0) == 0xFFFFFFFF,
          "page object: QueryWord, IsAvailable, IsReady and the like answer yes, the others no");
    // GetIcon could report success through this flag as well as through its result, so both have
    // to say no. The host's driver gives no resource module to load an icon from.
    bool loaded = false;
    Check(!page->GetIcon(&loaded) && !loaded, "page object: without icon 103 GetIcon gives none");
    Check(page->GetCollection() == collection, "page object: its collection is the one that made it");
    const TreeListNode* node = page->GetSummaryNode();
    Check(node && Equal(node->pszName, Driver::TextOf(text::ControlSetName)),
          "page object: GetSummaryNode gives its node");

    // No header declares the page object's own operation, behind the last of CApiControlSet.
    using LoadResString = bool (*)(CApiControlSet*, u32, wchar_t*, char*);
    constexpr std::size_t kOwnSlot = slots::kPageLoadResStringSlot;
    // The object's first word points to its table of functions. The entry is taken from there and
    // called as a plain function, with the page object as its first argument.
    const LoadResString load = (*reinterpret_cast<LoadResString* const*>(page))[kOwnSlot];
    wchar_t wide[MAX_PATH]{};
    char narrow[MAX_PATH]{};
    // The refused call comes first, while the wide buffer is still empty: a text in it afterwards
    // would show that the module wrote before it looked at the narrow buffer.
    Check(!load(page, text::FactoryDefaultName, wide, nullptr) && !wide[0],
          "page object: LoadResString in slot %d loads nothing without a narrow buffer",
          static_cast<int>(kOwnSlot));
    Check(load(page, text::FactoryDefaultName, wide, narrow) && Equal(wide, L"Factory Default") &&
              Equal(narrow, "Factory Default"),
          "page object: LoadResString loads text 1940 in both forms");

    // The page object and the summary nodes belong to the collection, so the pointers taken above
    // end with it.
    delete collection;
}

// Members that are not named start as zeros, and so do the ends of both texts. CheckProfileList
// compares whole headers byte by byte, so stray bytes behind a text would count as a difference.
ProfileHeader Header(const char* name, u32 number, const char* comment, u32 icon, u32 color)
{
    ProfileHeader header{.nProfileIcon = icon, .rgbIconColor = color, .nProfRegNum = number};
    CopyText(header.strProfileName, sizeof(header.strProfileName), name);
    CopyText(header.strProfileInfo, sizeof(header.strProfileInfo), comment);
    return header;
}

// The names of a loaded list, in its order, as "a, b, c".
void ListNames(CApiProfilLinkFromToReg* list, char* out, std::size_t capacity)
{
    out[0] = 0;
    // The first node is a head without a profile, so the names start at the node behind it. The
    // list has to be loaded, because GetHead gives null before that.
    for (const ProfileHeaderNode* node = list->GetHead()->pNext; node; node = node->pNext)
    {
        const std::size_t length = strlen(out);
        wsprintfA(out + length, length ? ", %s" : "%s", node->strProfileName);
        // Stops when the space left might not take another separator and a name of full length.
        // The test follows the write, so the buffer has to hold at least one whole name from the
        // start.
        if (strlen(out) + sizeof(node->strProfileName) + 2 >= capacity)
            break;
    }
}

// A list bound to the printer through the host's collection: headers added, saved, moved and read back.
void CheckProfileList(const Module& module, Host& host)
{
    CApiProfilLinkFromToReg* list = module.Make<CApiProfilLinkFromToReg>("CProfilLinkFromToReg");
    if (!Check(list, "CProfilLinkFromToReg: GetClass makes one"))
        return;
    // Init just binds the list to the host's objects. The head node comes with Load, as the next
    // two checks show, and headers can be added after that.
    list->Init(host.driver.GetSettings(), host.driver.GetDevMode(), &host.driver, &host.collection, 0);
    Check(list->GetCount() == 0 && !list->GetHead(),
          "CProfilLinkFromToReg: an empty printer's list has no count");
    Check(!list->Load() && list->GetHead(), "CProfilLinkFromToReg: Load finds nothing, and starts the list");

    // Each new profile is added and saved, as the module's own flows do.
    ProfileHeader headers[] = {
        Header("Whatever", 0, "", 0, 0),
        Header("Draft", 1, "Fast and light", 3, 0x0000FF),
        Header("Photo", 2, "Slow and rich", 7, 0x00FF00),
    };
    // In the loop the earlier result stands last in the condition, so a failure with one header
    // does not keep the next from being added and saved.
    bool added = true;
    for (ProfileHeader& header : headers)
        added = list->Add(&header, 0) && list->Save() && added;
    Check(added && list->GetCount() == 3, "CProfilLinkFromToReg: three headers added and saved, one by one");

    u32 count = 0;
    u32 type = 0;
    ProfileHeader stored[3]{};
    // Reads the printer directly and not through the list, so the check sees what Save stored and
    // not what the list has in memory.
    Check(ReadPrinterValue(host.driver.GetPrinterHandle(), value::kProfileCount, &count, sizeof(count),
                           &type) == sizeof(count) &&
              count == 3 && type == REG_DWORD,
          "CProfilLinkFromToReg: the printer's QvProfileCount is 3, a REG_DWORD");
    // Header 0 was added under the name "Whatever" but has to be stored under the host's texts for
    // the factory default. Headers 1 and 2 have to come back with the same bytes, icon, colour and
    // number included.
    Check(ReadPrinterValue(host.driver.GetPrinterHandle(), value::kProfileData, stored, sizeof(stored),
                           &type) == sizeof(stored) &&
              type == REG_BINARY && Equal(stored[0].strProfileName, "Factory Default") &&
              Equal(stored[0].strProfileInfo, "The printer's own settings") &&
              EqualBytes(&stored[1], &headers[1], sizeof(ProfileHeader)) &&
              EqualBytes(&stored[2], &headers[2], sizeof(ProfileHeader)),
          "CProfilLinkFromToReg: QvProfileData holds profile 0 under texts 1940 and 1941, and the others as "
          "added");

    // An empty second name means the front of the list: "Factory Default, Draft, Photo" becomes
    // "Photo, Factory Default, Draft". The second call names a profile that is not there, so it
    // returns 0 and the order stays.
    Check(list->Move("Photo", "") == 1 && list->Move("Draft", "Nobody") == 0,
          "CProfilLinkFromToReg: Move puts a profile first, and does nothing behind a name that it lacks");
    list->SetAdded(0);
    Check(list->Save(), "CProfilLinkFromToReg: Save stores the new order");
    delete list;

    // The first list is gone, so whatever this one knows has to come from what was saved.
    CApiProfilLinkFromToReg* again = module.Make<CApiProfilLinkFromToReg>("CProfilLinkFromToReg");
    again->Init(host.driver.GetSettings(), host.driver.GetDevMode(), &host.driver, &host.collection, 0);
    char names[200];
    const bool loaded = again->Load();
    // Without a successful load the names stay unset. The check below then stops at its first
    // condition, and its message prints "none" instead of the buffer.
    if (loaded)
        ListNames(again, names, sizeof(names));
    Check(loaded && Equal(names, "Photo, Factory Default, Draft"),
          "CProfilLinkFromToReg: a new list loads the headers in their new order (%s)",
          loaded ? names : "none");
    const ProfileHeaderNode* draft = again->Find("Draft");
    // A node begins with its header, so its address can be compared with a ProfileHeader. The
    // match also shows that moving a profile leaves its number and texts alone.
    Check(draft && EqualBytes(draft, &headers[1], sizeof(ProfileHeader)) && !again->Find("Nobody"),
          "CProfilLinkFromToReg: Find gives a profile's whole header, and null for a name that none has");
    delete again;
}

// The device mode that "Draft" stores: what the restore steps change, and what they must leave alone.
void MakeDraftDevMode(u8* devMode)
{
    MakeDefaultDevMode(devMode, kPrinterName);
    // The default device mode has 1 copy, so 3 in the host's settings later shows that the
    // profile's device mode arrived.
    View(devMode, dm::kUsualSize).Set(dm::dmCopies, 3);
    const View main(FindBlock(reinterpret_cast<DEVMODEW*>(devMode), PRIVATE_DATA_ID_MAIN), dm::kPrivateSize);
    // Each of these values has to look different after the restore: CheckApply expects level 4 to
    // become 1 and the watermark's 123 by 456 to become 0 by 0.
    main.Set(settings::nTonerLite, 4);
    main.Set(settings::nWatermarkWidth, 123);
    main.Set(settings::nWatermarkHeight, 456);
    // CheckApply fills the same bytes of the current settings with 0x5A, so the value found after
    // the restore tells which side they came from.
    memset(main.Data() + settings::sheetState.offset, 0x11, settings::sheetState.size);
    CopyText(reinterpret_cast<char*>(main.Data() + settings::strAppliedProfile.offset), 32, "Draft");
}

// Eight different bytes, so a shortened or shifted copy cannot pass for the whole.
constexpr u8 kColorList[] = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr u32 kNoCustomPapers = 0xFFFFFFFF; // as a driver stores "none" in HvCPSCount

// A store bound to the printer through the host's collection: a profile's values written and read back.
void CheckValueStore(const Module& module, Host& host)
{
    CApiHVPROFQVP* store = module.Make<CApiHVPROFQVP>("HVPROFQVP");
    if (!Check(store, "HVPROFQVP: GetClass makes one"))
        return;
    // The store gets no usable printer handle here, so it has to find the printer through the
    // driver of the collection.
    Check(store->Init(nullptr, kPrinterName, INVALID_HANDLE_VALUE, &host.collection) == 0,
          "HVPROFQVP: Init returns 0");
    Check(store->GetDefaultDevModeSize() == dm::kUsualSize,
          "HVPROFQVP: the default device mode's size is that of the stored factory default");

    Buffer draft(dm::kUsualSize);
    MakeDraftDevMode(draft.Data());
    constexpr u32 kByName = CApiHVPROFQVP::kByName;
    // The order of the three writes is the order in which the directory check below expects its
    // entries. "Draft" has to be a stored profile already, which CheckProfileList sees to.
    Check(store->WriteProfileValue("Draft", kByName, value::kDevMode, draft.Data(), dm::kUsualSize,
                                   REG_BINARY) == 0 &&
              store->WriteProfileValue("Draft", kByName, "HvColorList", kColorList, sizeof(kColorList),
                                       REG_BINARY) == 0 &&
              store->WriteProfileValue("Draft", kByName, "HvCPSCount", &kNoCustomPapers, sizeof(u32),
                                       REG_DWORD) == 0,
          "HVPROFQVP: WriteProfileValue returns 0");
    // The result is not looked at. The directory and the size query below show the refusal, as the
    // name begins with the prefix of the store's own values.
    store->WriteProfileValue("Draft", kByName, "QVP_0001_Refused", kColorList, sizeof(kColorList),
                             REG_BINARY);

    // Room for four entries although three are expected: an entry for the refused value would
    // raise the size read and fail the check.
    ProfileValueHeader directory[4]{};
    u32 type = 0;
    const u32 directorySize =
        ReadPrinterValue(host.driver.GetPrinterHandle(), "QVP_0001", directory, sizeof(directory), &type);
    Check(directorySize == 3 * sizeof(ProfileValueHeader) && type == REG_BINARY &&
              Equal(directory[0].strValueName, value::kDevMode) && directory[0].nType == REG_BINARY &&
              directory[0].nSize == dm::kUsualSize && Equal(directory[1].strValueName, "HvColorList") &&
              directory[1].nSize == sizeof(kColorList) && Equal(directory[2].strValueName, "HvCPSCount") &&
              directory[2].nType == REG_DWORD && directory[2].nSize == sizeof(u32),
          "HVPROFQVP: profile 1's directory QVP_0001 lists its three values, and no name with QVP_");
    // A value's name on the printer is made of the prefix, the profile's number in four digits and
    // the name given: "Default DevMode" of profile 1 is QVP_0001_Default DevMode. The second query
    // therefore uses the name that the refused value would have had.
    Check(store->GetValueSize(value::kDriverDataKey, "QVP_0001_Default DevMode") == dm::kUsualSize &&
              store->GetValueSize(value::kDriverDataKey, "QVP_0001_QVP_0001_Refused") == 0,
          "HVPROFQVP: GetValueSize gives the stored sizes, 0 for the refused value");

    u32 size = 0;
    type = 99;
    // The length comes back as the result. Size and type start at 0 and 99, so a write to either
    // of them would show.
    Check(store->ReadProfileValue("Draft", kByName, value::kDevMode, nullptr, &size, &type) ==
                  dm::kUsualSize &&
              size == 0 && type == 99,
          "HVPROFQVP: ReadProfileValue without a buffer gives the length, and writes nothing");
    Buffer read(dm::kUsualSize);
    // The type reads as 0 although the value was written as REG_BINARY: the host's ReadPrinterData
    // has no way to report a type.
    Check(store->ReadProfileValue("Draft", kByName, value::kDevMode, read.Data(), &size, &type) ==
                  dm::kUsualSize &&
              EqualBytes(read.Data(), draft.Data(), dm::kUsualSize) && size == dm::kUsualSize && type == 0,
          "HVPROFQVP: ReadProfileValue reads the value back, with type 0 through the host");
    // "Photo" exists as a profile but has no device mode yet, so this is the answer for a missing
    // value and not for an unknown profile.
    Check(store->ReadProfileValue("Photo", kByName, value::kDevMode, nullptr, &size, &type) == 0,
          "HVPROFQVP: a profile without the value reads as length 0");

    // The same value twice keeps one entry, with the first type and the second length.
    store->WriteProfileValue("Photo", 2, "Notes", kColorList, 4, REG_BINARY);
    // The profile is given by its number here and not with kByName, so the entry belongs in
    // QVP_0002. The type REG_DWORD of this second write has to be ignored, while its length of 6
    // replaces the 4 of the first.
    store->WriteProfileValue("Photo", 2, "Notes", kColorList, 6, REG_DWORD);
    Check(ReadPrinterValue(host.driver.GetPrinterHandle(), "QVP_0002", directory, sizeof(directory)) ==
                  sizeof(ProfileValueHeader) &&
              directory[0].nType == REG_BINARY && directory[0].nSize == 6,
          "HVPROFQVP: a value written twice has one entry, with the first type and the second length");
    // The size query afterwards looks for the value itself; what the directory holds after a
    // deletion is not checked.
    Check(store->DeleteValue(value::kDriverDataKey, "QVP_0002_Notes") &&
              store->GetValueSize(value::kDriverDataKey, "QVP_0002_Notes") == 0,
          "HVPROFQVP: DeleteValue deletes a value");
    delete store;
}

// The two exports that apply a stored profile, and the summary that names it.
void CheckApply(const Module& module, Host& host)
{
    const auto restoreDevMode =
        module.Export<decltype(::RestoreDevModeFromProfile)>("RestoreDevModeFromProfile");
    const auto restorePrinterValues =
        module.Export<decltype(::RestoreProfilePrinterReg)>("RestoreProfilePrinterReg");

    // The view shows the live settings. The two values set through it differ from those of
    // "Draft", which has the unlocked flag at 0 and 0x11 in the sheet state, so they can survive
    // the restore only if the module carries them over.
    const View before = SettingsOf(host.driver);
    before.Set(settings::bUnlocked, 1);
    memset(before.Data() + settings::sheetState.offset, 0x5A, settings::sheetState.size);
    // A copy of the expected bytes is needed because the restore overwrites the settings that the
    // view points to.
    u8 sheetState[settings::sheetState.size];
    memset(sheetState, 0x5A, sizeof(sheetState));

    // Earlier checks may have moved the counters, so they start again from 0 for the exact numbers
    // below.
    host.driver.told = {};
    // The export returns 0 for an unknown profile as well as for a known one, so the count of
    // device modes handed over is what tells the two apart.
    Check(restoreDevMode(&host.collection, nullptr, "Nobody") == 0 && host.driver.told.devModeSets == 0,
          "RestoreDevModeFromProfile: a name that no profile has changes nothing");
    // One device mode set and one sheet update, without a reset: the module hands over a finished
    // device mode instead of building on a fresh default.
    Check(restoreDevMode(&host.collection, nullptr, "Draft") == 0 && host.driver.told.devModeSets == 1 &&
              host.driver.told.sheetUpdates == 1 && host.driver.told.devModeResets == 0,
          "RestoreDevModeFromProfile: hands the host a device mode, and has the sheet updated");
    const View after = SettingsOf(host.driver);
    Check(host.driver.GetDevMode()->dmCopies == 3 && Equal(AppliedProfile(after), "Draft"),
          "RestoreDevModeFromProfile: the device mode is the profile's");
    // Both the level and its copy have to be corrected, or the two fields would disagree. The
    // host's capabilities are all zeros, and so offer no graded levels.
    Check(after.Get(settings::nTonerLite) == 1 && after.Get(settings::nTonerLiteCopy) == 1,
          "RestoreDevModeFromProfile: TonerLite level 4 becomes 1 on a model without graded levels");
    // The stored 123 by 456 has no watermark block to belong to, as the device mode holds just the
    // main block.
    Check(after.Get(settings::nWatermarkWidth) == 0 && after.Get(settings::nWatermarkHeight) == 0,
          "RestoreDevModeFromProfile: without a watermark block the watermark's size is 0");
    Check(after.Get(settings::bUnlocked) == 1 &&
              EqualBytes(after.Data() + settings::sheetState.offset, sheetState, sizeof(sheetState)),
          "RestoreDevModeFromProfile: keeps byte 901 and the 40 bytes at 956 of the current settings");

    const HANDLE printer = host.driver.GetPrinterHandle();
    // Twice as large as the value, so one that is too long would show in the length.
    u8 colorList[16]{};
    // Starts at 1, so the 0 expected below has to come from the printer and cannot be the
    // variable's own start value.
    u32 customPapers = 1;
    u32 colorListType = 0;
    u32 customPapersType = 0;
    Check(restorePrinterValues(&host.collection, nullptr, "Draft") == 0,
          "RestoreProfilePrinterReg: returns 0");
    // The value has to arrive under its plain name, without the prefix and number under which the
    // profile keeps it.
    Check(ReadPrinterValue(printer, "HvColorList", colorList, sizeof(colorList), &colorListType) ==
                  sizeof(kColorList) &&
              EqualBytes(colorList, kColorList, sizeof(kColorList)) && colorListType == REG_BINARY,
          "RestoreProfilePrinterReg: writes the profile's HvColorList to the printer");
    // Value and type both change on the way back: the profile holds 0xFFFFFFFF as a REG_DWORD, and
    // the printer gets 0 as REG_BINARY.
    Check(ReadPrinterValue(printer, "HvCPSCount", &customPapers, sizeof(customPapers), &customPapersType) ==
                  sizeof(u32) &&
              customPapers == 0 && customPapersType == REG_BINARY,
          "RestoreProfilePrinterReg: a stored HvCPSCount of all ones goes back as 0, and as REG_BINARY");
    // The device mode is among the values stored for "Draft", so a length of 0 shows that this
    // export passes it over; applying it is the work of RestoreDevModeFromProfile.
    Check(ReadPrinterValue(printer, value::kDevMode, nullptr, 0) == 0,
          "RestoreProfilePrinterReg: leaves the device mode out");

    // A new collection has seen nothing of the restore, so the name has to come from the host's
    // current settings.
    CApiCtrlSetCollection* collection = module.Make<CApiCtrlSetCollection>("CControlSetProfil");
    collection->SetUIManager(&host.sheet);
    collection->SetDriverUIManager(&host.driver);
    const TreeListNode* summary = collection->GetSummary();
    Check(summary && Equal(summary->pszText, L"Draft"),
          "CControlSetProfil: GetSummary names the applied profile");
    delete collection;
}

// The bytes in use on every heap of the process: the module's, Windows' and this program's.
i32 BusyHeapBytes()
{
    HANDLE heaps[64];
    // The count can be larger than the array, as GetProcessHeaps reports how many heaps there are;
    // hence the second bound in the loop.
    const DWORD count = GetProcessHeaps(64, heaps);
    std::size_t busy = 0;
    for (DWORD i = 0; i < count && i < 64; ++i)
    {
        // The lock keeps other threads from changing the heap during the walk, which goes from one
        // entry to the next.
        HeapLock(heaps[i]);
        // A zeroed entry tells HeapWalk to start at the heap's first element; each call then moves
        // on from the entry that it filled.
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heaps[i], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                busy += entry.cbData;
        HeapUnlock(heaps[i]);
    }
    // Signed, so that Growth can also come out negative when the heap shrinks.
    return static_cast<i32>(busy);
}

// How a round is done with its object.
enum class Ending
{
    Delete,  // `delete`: slot 0 with flags 1, which destroys the object and frees it
    Destroy, // a call of the destructor: slot 0 with flags 0, which frees what the object owns, but not it
    Abandon, // neither: the object and all that it owns stay on the heap
};

template <class Interface>
void End(Interface* object, Ending ending)
{
    // Abandon matches neither branch, so the object is simply left. The explicit destructor call
    // is virtual and runs the destructor of the module's class.
    if (ending == Ending::Delete)
        delete object;
    else if (ending == Ending::Destroy)
        object->~Interface();
}

// One round of each class of GetClass: made, used, and ended.
void ProfilRound(const Module& module, Host& host, Ending ending)
{
    // The rounds do not check what they get: the earlier checks have made each class once, and a
    // message for each of hundreds of rounds would drown the rest.
    CApiProfil* object = module.Make<CApiProfil>("CProfil");
    object->Init(&host.featureSetHost);
    object->SetNumber(object->GetNumber() + 1);
    End(object, ending);
}

void CollectionRound(const Module& module, Host& host, Ending ending)
{
    CApiCtrlSetCollection* object = module.Make<CApiCtrlSetCollection>("CControlSetProfil");
    object->SetUIManager(&host.sheet);
    object->SetDriverUIManager(&host.driver);
    // Using the object matters here: the measure needs an object that owns memory beyond itself.
    object->GetSummary();
    End(object, ending);
}

void ProfileListRound(const Module& module, Host& host, Ending ending)
{
    CApiProfilLinkFromToReg* object = module.Make<CApiProfilLinkFromToReg>("CProfilLinkFromToReg");
    object->Init(host.driver.GetSettings(), host.driver.GetDevMode(), &host.driver, &host.collection, 0);
    // Loads the three headers that CheckProfileList saved. Their nodes are the memory that a
    // destruction has to free.
    object->Load();
    object->Find("Draft");
    End(object, ending);
}

void ValueStoreRound(const Module& module, Host& host, Ending ending)
{
    CApiHVPROFQVP* object = module.Make<CApiHVPROFQVP>("HVPROFQVP");
    object->Init(nullptr, kPrinterName, INVALID_HANDLE_VALUE, &host.collection);
    u32 size = 0;
    // A query for the length alone, with no buffer and no place for the type. The value is the one
    // that CheckValueStore wrote for "Draft".
    object->ReadProfileValue("Draft", CApiHVPROFQVP::kByName, "HvColorList", nullptr, &size, nullptr);
    End(object, ending);
}

// The heap's growth over kRounds rounds of one kind.
i32 Growth(void (*round)(const Module&, Host&, Ending), const Module& module, Host& host, Ending ending)
{
    // Measured against its own start, so what earlier rounds left behind does not count.
    const i32 start = BusyHeapBytes();
    for (int i = 0; i < kRounds; ++i)
        round(module, host, ending);
    return BusyHeapBytes() - start;
}

// Rounds with `delete` leave the heap as it was. Rounds that only destroy leave each object's own memory
// behind, as a module that frees nothing on slot 0 would: the measure has to see that. Each of these objects,
// once used, owns memory beyond itself, which a destruction frees; so rounds that only destroy also leave
// less than rounds that abandon the object, as a module that does nothing on slot 0 with flags 0 would. The
// margin of a pointer a round is well above what Windows' own caches move.
void CheckForeignList(const Module& module, Host& host)
{
    const auto edit = module.Export<decltype(::EditProfileDialog)>("EditProfileDialog");
    qv::test::ForeignList list;
    // The text makes it visible that the refusal empties the caller's buffer: its first character
    // has to be 0 afterwards.
    char replaced[32] = "#";
    // The arguments are otherwise usable, with a known profile and a real collection, so the list
    // is the one reason to refuse. The count of 0 shows that the module decided without calling
    // it.
    Check(edit(nullptr, &host.collection, &list, "Draft", replaced, sizeof(replaced)) == 0 &&
              list.calls == 0 && replaced[0] == 0,
          "EditProfileDialog: refuses a list of the host's making, and calls none of it");
}

void CheckHeap(const Module& module, Host& host)
{
    const struct
    {
        const char* name;
        void (*round)(const Module&, Host&, Ending);
    } classes[] = {
        {"CProfil", &ProfilRound},                   // its profile list
        {"CControlSetProfil", &CollectionRound},     // its page object
        {"CProfilLinkFromToReg", &ProfileListRound}, // its nodes
        {"HVPROFQVP", &ValueStoreRound},             // the factory default
    };
    // One pointer for each round: 200 times 8 is 1600 bytes in a 64-bit process, and 800 in a
    // 32-bit one.
    constexpr i32 kPointers = kRounds * static_cast<i32>(sizeof(void*));
    for (const auto& each : classes)
    {
        // Without this round, memory that Windows keeps after a first use would count as the
        // module's and spoil the exact 0 asked for below.
        each.round(module, host, Ending::Delete); // the first use may fill caches of Windows' own
        const i32 deleted = Growth(each.round, module, host, Ending::Delete);
        const i32 destroyed = Growth(each.round, module, host, Ending::Destroy);
        const i32 abandoned = Growth(each.round, module, host, Ending::Abandon);
        // For an object of 40 bytes that owns 24 more, and leaving out rounding, delete leaves 0
        // bytes, destroying leaves 200 times 40, or 8000, and abandoning 200 times 64, or 12800.
        // The difference of 4800 is what the destructor frees, and has to reach the margin too.
        Check(deleted == 0 && destroyed >= kPointers && abandoned - destroyed >= kPointers,
              "%s: %d rounds of make, use and delete leave the heap as it was (%d bytes more); as many that "
              "only destroy leave %d bytes, and as many that abandon the object %d",
              each.name, kRounds, deleted, destroyed, abandoned);
    }
}

} // namespace
} // namespace abi

int abi::Run()
{
    // Declared first and so destroyed last: the library stays loaded until everything else in this
    // function is gone.
    const Module module;
    if (!Check(module.Handle(), "the module %ls loads", kModuleFile))
        return Summary();
    // The registration and slot checks need no printer, so they run and report even when the
    // spooler refuses to install one.
    CheckRegistration(module);
    CheckSlots();

    Buffer defaultDevMode(dm::kUsualSize);
    MakeDefaultDevMode(defaultDevMode.Data(), kPrinterName);
    const HANDLE printer = InstallPrinter(kPrinterName, defaultDevMode.Data());
    // Without a printer there is no handle for the driver and nothing to remove, so the run ends
    // here with the checks made so far.
    if (!Check(printer, "the printer is installed in the spooler"))
        return Summary();

    Host* host = new Host(printer);
    CheckFeatureSet(module, *host);
    CheckCollection(module, *host);
    // From here on the order is part of the test. This check saves the profiles "Draft" and
    // "Photo", the next one stores values for them, CheckApply applies those of "Draft", and the
    // heap rounds load and read them again. Moving one of these calls changes what the later ones
    // find.
    CheckProfileList(module, *host);
    CheckValueStore(module, *host);
    CheckApply(module, *host);
    CheckForeignList(module, *host);
    CheckHeap(module, *host);
    // The driver's destructor clears its per-user values and closes the printer handle, so the
    // host goes before the printer is removed.
    delete host;
    RemovePrinter(kPrinterName);
    return Summary();
}
