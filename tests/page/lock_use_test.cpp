// The store's lock as other programs meet it: the name by which they all find it, a change that holds it
// around each write of the store and lets it go at the end, and the order of a change's writes, which leaves
// no value that no directory lists.
#include "harness/lock_waits.h"
#include "harness/stored_profiles.h"
#include "page/page_fixture.h"

#include <sddl.h>

namespace qv::test
{
namespace
{

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::Not;

constexpr DWORD kOthersPatienceMs = 5000;

std::wstring UserSid()
{
    HANDLE token = nullptr;
    EXPECT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
    const UniqueFile owned(token);
    DWORD needed = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &needed);
    std::vector<BYTE> user(needed);
    wchar_t* text = nullptr;
    EXPECT_TRUE(GetTokenInformation(token, TokenUser, user.data(), needed, &needed) &&
                ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &text));
    const UniqueLocalMemory freed(text);
    return text ? text : L"";
}

// What every program that uses the module has to call the lock of a store: the printer's name in capitals,
// since printer names do not tell case apart, with commas for its backslashes, which would name a namespace;
// for a user's own store behind the user's SID. Where the per-user lock moves into a namespace of its own,
// only its line here changes.
std::wstring LockName(const std::wstring& printerName, Place place)
{
    std::wstring printer = printerName;
    std::ranges::replace(printer, L'\\', L',');
    CharUpperBuffW(printer.data(), static_cast<DWORD>(printer.size()));
    const std::map<Place, std::wstring> names{
        {Place::Printer, L"Global\\HvProfileStore." + printer},
        {Place::PerUser, L"Global\\HvProfileStore." + UserSid() + L"." + printer},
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

using LockUse = PageFixture;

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
        {"a server's printer's", true, Place::Printer},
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
        // The user's own store may get its first list under its lock on the way.
        const std::wstring expected = LockName(host.options.printerName, place);
        const std::wstring otherPlace =
            LockName(host.options.printerName, place == Place::Printer ? Place::PerUser : Place::Printer);

        std::vector<std::string> unlocked;
        host.refuseWrite = [&](const Access& access) {
            if (IsChangeOfProfiles(access.name) &&
                IsLockFree(LockName(host.options.printerName, access.place)))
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
    const auto list = TheModule().Make<CApiProfilLinkFromToReg>("CProfilLinkFromToReg");
    list->Init(host.GetSettings(), host.GetDevMode(), &host, host.Collection(), 1252);
    ASSERT_TRUE(list->Load());
    ProfileHeader header = MakeHeader("B", 2);
    list->Add(&header, 0);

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
