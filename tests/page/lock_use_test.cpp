// The store's lock as other programs meet it: the name by which they all find it, a change that holds it
// around each write of the store and lets it go at the end, and the order of a change's writes, which leaves
// no value that no directory lists.
#include "harness/lock_waits.h"
#include "harness/stored_profiles.h"
#include "page/page_fixture.h"

#include "store/store_lock.h"

namespace qv::test
{
namespace
{

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::Not;

constexpr DWORD kOthersPatienceMs = 5000;
constexpr u32 kAddTitle = 3506;
// What a change that is begun while another is open on the same thread tells the user.
constexpr char kChangeOpen[] =
    "This program is changing the profiles at this moment. Try again once that change "
    "is over; nothing has been changed.";

// What every program that uses the module has to call the lock of a store: the name of the store's key in
// capitals, since printer names do not tell case apart, with commas for backslashes, which would name a
// namespace. The printer's key is the spooler's: a server's queue that is not on a network port is filed
// under the queue's name. A user's own store is the printer's name behind the SID of the user whose hive
// holds it. Where the per-user lock moves into a namespace of its own, only its line here changes.
std::wstring LockName(std::wstring store, Place place)
{
    std::ranges::replace(store, L'\\', L',');
    CharUpperBuffW(store.data(), static_cast<DWORD>(store.size()));
    const std::map<Place, std::wstring> names{
        {Place::Printer, L"Global\\HvProfileStore." + store},
        {Place::PerUser, L"Global\\HvProfileStore." + ProcessUserSid() + L"." + store},
    };
    return names.at(place);
}

// The values that a change of the store's profiles writes: the list, and the profiles' own but the factory
// default's, which the host stores when it is asked to.
bool IsChangeOfProfiles(const std::string& name)
{
    return name == "QvProfileCount" || name == "QvProfileData" ||
           (name.starts_with("QVP_") && !name.starts_with("QVP_0000"));
}

class LockUse : public PageFixture
{
protected:
    // A list of the host's own, loaded from the store, with one header added that is not saved yet.
    auto HostsOwnList(ProfileHeader added)
    {
        auto list = TheModule().Make<CApiProfilLinkFromToReg>("CProfilLinkFromToReg");
        list->Init(host.GetSettings(), host.GetDevMode(), &host, host.Collection(), 1252);
        EXPECT_TRUE(list->Load());
        list->Add(&added, 0);
        return list;
    }
};

TEST_F(LockUse, AChangeTakesTheLockOfItsStoreByNameHoldsItForEachWriteAndLetsItGo)
{
    const struct
    {
        const char* what;
        bool server;
        Place place;
    } cases[] = {
        {"the printer's profiles", false, Place::Printer},
        {"a user's own", false, Place::PerUser},
        {"a server's printer's, on its own server", true, Place::Printer},
        {"a user's own of a server's printer", true, Place::PerUser},
    };
    std::optional<ServerPrinter> server;
    int saved = 0;
    for (const auto& [what, onServer, place] : cases)
    {
        SCOPED_TRACE(what);
        if (onServer && !server)
            server.emplace(host, "LPT1:");
        if (place == Place::PerUser)
            host.ConnectAsClient(Place::PerUser);
        else
            host.options.clientConnection = false;
        // Off a network port, \\server\queue is the server's own queue, whose values are filed under "queue";
        // a user's own store names the printer as the host does.
        const std::wstring& printer = host.options.printerName;
        const std::map<Place, std::wstring> locks{
            {Place::Printer, LockName(onServer ? L"queue" : printer, Place::Printer)},
            {Place::PerUser, LockName(printer, Place::PerUser)},
        };
        // The user's own store may get its first list under its lock on the way.
        const std::wstring expected = locks.at(place);
        const std::wstring otherPlace = locks.at(place == Place::Printer ? Place::PerUser : Place::Printer);

        std::vector<std::string> unlocked;
        host.refuseWrite = [&](const Access& access) {
            if (IsChangeOfProfiles(access.name) && IsLockFree(locks.at(access.place)))
                unlocked.push_back(access.name);
            return false;
        };
        LockWaits waits;
        // It starts to wait once the change holds the lock: a program that the change keeps waiting.
        std::future<DWORD> other = waits.OtherProgramWaits(kOthersPatienceMs);
        const std::string name = Format("P%d", ++saved);
        EXPECT_TRUE(SaveAs(name));
        host.refuseWrite = {};

        EXPECT_EQ(host.StoredNames(place).back(), name);
        EXPECT_THAT(waits.Names(), Contains(expected));
        EXPECT_THAT(waits.Names(), Each(AnyOf(expected, otherPlace)));
        EXPECT_THAT(unlocked, IsEmpty()) << "written while no program held the lock";
        EXPECT_EQ(other.get(), static_cast<DWORD>(WAIT_OBJECT_0)) << "the change kept the lock";
    }
}

TEST_F(LockUse, AHostsOwnSaveOfTheListHoldsTheLock)
{
    StoreProfiles({"A"});
    const auto list = HostsOwnList(MakeHeader("B", 2));

    std::vector<bool> locked;
    host.refuseWrite = [&](const Access&) {
        locked.push_back(!IsLockFree(LockName(host.Name(), Place::Printer)));
        return false;
    };
    EXPECT_TRUE(list->Save());
    host.refuseWrite = {};
    EXPECT_EQ(host.StoredNames(), (Names{kFactory, "A", "B"}));
    EXPECT_THAT(locked, Not(IsEmpty()));
    EXPECT_THAT(locked, Each(true));
}

// A server's queue is one store whether a program on the server reaches it by its UNC name or by its local
// one, and a printer's name is one in any case: while one program holds the store's lock under one name, a
// change through the other waits for it and is then told that the store is busy, and writes nothing. On a
// network port the UNC name is a store of its own, filed under its whole name.
TEST_F(LockUse, OneStoreHasOneLockWhicheverNameTheHostGivesItsPrinter)
{
    StoreProfiles({"A"});
    ShortPatience patience;
    const struct
    {
        const char* what;
        const char* port;
        const wchar_t* holdersName;
        const wchar_t* changersName;
        bool oneStore;
    } cases[] = {
        {"the server's own queue, held by its UNC name", "LPT1:", LR"(\\server\queue)", L"queue", true},
        {"the server's own queue, held by its local name", "LPT1:", L"queue", LR"(\\server\queue)", true},
        {"two spellings", "LPT1:", L"Queue", L"QUEUE", true},
        {"another printer", "LPT1:", L"queue", L"queue2", false},
        {"a queue on a network port", R"(\\other\share)", L"queue", LR"(\\server\queue)", false},
    };
    int saved = 0;
    for (const auto& [what, port, holdersName, changersName, oneStore] : cases)
    {
        SCOPED_TRACE(what);
        const ServerPrinter server(host, port);
        host.options.printerName = holdersName;
        HeldLock other(StoreLock::NameOf(host.Bridge(), Place::Printer));
        host.options.printerName = changersName;
        patience.waits.clear();
        const auto before = host.Snapshot();
        const std::string name = Format("P%d", ++saved);
        if (oneStore)
        {
            ExpectMessageBox();
            EXPECT_FALSE(SaveAs(name));
            ExpectLastError(ERROR_BUSY, kAddTitle);
            EXPECT_EQ(patience.waits, std::vector<DWORD>{StoreLock::kPatienceMs});
            EXPECT_TRUE(host.Snapshot() == before);
            other.Release();
        }
        EXPECT_TRUE(SaveAs(name));
        EXPECT_EQ(host.StoredNames().back(), name);
    }
}

// A host's callback in the middle of a change, here while the change writes a new profile's values, may call
// the module again, as a host that pumps messages does. Another change of the store begun there is refused as
// busy and writes nothing, the host's own list included; a look at the store is not a change, and goes
// ahead. The change around it is made whole.
TEST_F(LockUse, AChangeBegunInAHostsCallbackDuringAChangeIsRefusedAsBusy)
{
    StoreProfiles({"A"});
    const auto list = HostsOwnList(MakeHeader("Host's", 7));

    struct
    {
        bool called = false;
        bool saved = true;
        bool listSaved = true;
        i16 appliedCopies = 0;
    } nested;
    host.refuseWrite = [&](const Access& access) {
        if (nested.called || !access.name.ends_with("_Default DevMode"))
            return false;
        nested.called = true;
        ExpectMessageBox();
        nested.saved = SaveAs("Nested");
        nested.listSaved = list->Save();
        EXPECT_EQ(TheModule().RestoreDevModeFromProfile(host.Collection(), nullptr, "A"), 0);
        nested.appliedCopies = host.DevMode().Get(kCopies);
        return false;
    };
    EXPECT_TRUE(SaveAs("Outer"));
    host.refuseWrite = {};

    ASSERT_TRUE(nested.called);
    EXPECT_FALSE(nested.saved);
    ASSERT_FALSE(messageBoxes.empty());
    EXPECT_EQ(messageBoxes.back().text, kChangeOpen);
    EXPECT_EQ(messageBoxes.back().caption, host.Utf8Text(kAddTitle));
    EXPECT_FALSE(nested.listSaved);
    EXPECT_EQ(nested.appliedCopies, 11) << "the look at profile A was refused";
    EXPECT_EQ(host.StoredNames(), (Names{kFactory, "A", "Outer"}));
    EXPECT_THAT(FaultsOfListedProfiles(host), IsEmpty());
    EXPECT_THAT(UnlistedValues(host), IsEmpty());
    EXPECT_FALSE(host.Values().Has("QvProfilePending"));
    EXPECT_TRUE(IsLockFree(StoreLock::NameOf(host.Bridge(), Place::Printer)));

    // Once the change is over, the same calls go ahead.
    EXPECT_TRUE(SaveAs("Nested"));
    EXPECT_EQ(host.StoredNames().back(), "Nested");
}

// The same from the page itself: while its Delete of B writes, the host's callback pumps the page's own
// messages, presses of Apply and of Delete for A. The page's list is the change's until the change ends: the
// Apply is refused as busy rather than reload it, and so is the second Delete, and the first deletes B whole.
TEST_F(LockUse, ThePagesOwnCommandsInAHostsCallbackDuringItsChangeAreRefusedAsBusy)
{
    StoreProfiles({"A", "B"});
    bool pumped = false;
    VisitPage([&](Dialog page) {
        host.refuseWrite = [&](const Access& access) {
            if (pumped || access.name != "QvProfilePending")
                return false;
            pumped = true;
            // The rows follow the change's list, which no longer has B.
            page.SelectRow(kRows, "A");
            ExpectMessageBox();
            page.Send(WM_COMMAND, kApply);
            page.SelectRow(kRows, "A");
            ExpectMessageBox(IDYES);
            ExpectMessageBox();
            page.Send(WM_COMMAND, kDelete);
            return false;
        };
        page.SelectRow(kRows, "B");
        ExpectMessageBox(IDYES);
        page.Click(kDelete);
        host.refuseWrite = {};
        EXPECT_EQ(page.Column(kRows), (Names{kFactory, "A"}));
    });

    ASSERT_TRUE(pumped);
    ASSERT_EQ(messageBoxes.size(), 4U);
    EXPECT_EQ(messageBoxes[1].text, kChangeOpen) << "the Apply";
    EXPECT_EQ(messageBoxes[3].text, kChangeOpen) << "the second Delete";
    EXPECT_EQ(host.StoredNames(), (Names{kFactory, "A"}));
    EXPECT_THAT(FaultsOfListedProfiles(host), IsEmpty());
    EXPECT_THAT(UnlistedValues(host), IsEmpty());
    EXPECT_FALSE(host.Values().Has("QvProfilePending"));
}

// Each write and deletion of the printer's values, in order: "write NAME" and "delete NAME".
class StoreWrites : Pinned
{
public:
    explicit StoreWrites(TestHost& host)
        : m_host(host), m_patches{
                            REPLACE_IMPORT(RegDeleteValueA,
                                           [this](HKEY key, const char* name) {
                                               Deleted(name);
                                               return REAL_IMPORT(RegDeleteValueA)(key, name);
                                           }),
                            REPLACE_IMPORT(RegDeleteValueW,
                                           [this](HKEY key, const wchar_t* name) {
                                               Deleted(ToNarrow(name, CP_UTF8));
                                               return REAL_IMPORT(RegDeleteValueW)(key, name);
                                           }),
                            // Wine's own ends the process; the spooler keeps the printer's values there.
                            REPLACE_IMPORT(DeletePrinterDataA,
                                           [this](HANDLE, char* name) -> DWORD {
                                               Deleted(name);
                                               return m_host.Values().Delete(name) ? ERROR_SUCCESS
                                                                                   : ERROR_FILE_NOT_FOUND;
                                           }),
                        }
    {
        host.refuseWrite = [this](const Access& access) {
            calls.push_back("write " + access.name);
            return false;
        };
    }
    ~StoreWrites() { m_host.refuseWrite = {}; }

    Names calls;

private:
    void Deleted(const std::string& name) { calls.push_back("delete " + name); }

    TestHost& m_host;
    ImportPatch m_patches[3];
};

// A process may end between any two writes. Each value of a profile is written while its directory lists it
// already, and deleted while it still does, so that whatever an end leaves is found through a directory.
std::vector<std::string> ValuesOutsideTheirDirectory(const Names& storedBefore, const Names& calls)
{
    std::vector<std::string> faults;
    std::map<std::string, bool> listed; // by directory: stored, and not deleted since
    for (const std::string& name : storedBefore)
        if (name.starts_with("QVP_") && name.size() == 8)
            listed[name] = true;
    for (const std::string& call : calls)
    {
        const std::size_t space = call.find(' ');
        const std::string what = call.substr(0, space);
        const std::string name = call.substr(space + 1);
        if (!name.starts_with("QVP_") || name.size() < 8)
            continue;
        const std::string directory = name.substr(0, 8);
        if (name.size() == 8)
        {
            listed[directory] = what == "write";
            continue;
        }
        if (name[8] == '_' && !listed[directory])
            faults.push_back(call + " while " + directory + " is not stored");
    }
    return faults;
}

TEST_F(LockUse, AProfilesDirectoryIsWrittenBeforeItsValuesAndDeletedAfterThem)
{
    StoreProfiles({"A", "B"});
    const Names storedBefore = host.Values().Names();
    const StoreWrites writes(host);
    VisitPage([&](Dialog page) {
        ExpectHeader("C");
        page.Click(kAdd);
        ExpectHeader("A");
        ExpectMessageBox(IDYES);
        page.Click(kAdd);
        page.SelectRow(kRows, "B");
        ExpectMessageBox(IDYES);
        page.Click(kDelete);
        EXPECT_EQ(page.Column(kRows), (Names{kFactory, "C", "A"}));
    });

    // A new number for C and for A, and the values of the former A and of B gone.
    const auto made = [&](const char* what) {
        return std::ranges::count_if(writes.calls, [&](const std::string& call) {
            return call.starts_with(what) && call.find("_Default DevMode") != std::string::npos;
        });
    };
    EXPECT_EQ(made("write QVP_"), 2);
    EXPECT_EQ(made("delete QVP_"), 2);
    EXPECT_THAT(ValuesOutsideTheirDirectory(storedBefore, writes.calls), IsEmpty())
        << testing::PrintToString(writes.calls);
    EXPECT_THAT(UnlistedValues(host), IsEmpty());
}

} // namespace
} // namespace qv::test
