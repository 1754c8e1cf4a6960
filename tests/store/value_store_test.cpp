// The value store: the bytes that it leaves in each place, and what it does when a place refuses.
#include "harness/handmade_file.h"
#include "harness/host_test.h"
#include "harness/lock_waits.h"

#include "store/store_lock.h"
#include "store/value_store.h"

namespace qv::test
{
namespace
{

using handmade::Dword;
using handmade::Join;
using handmade::Padded;
using testing::ElementsAre;
using testing::IsEmpty;

// The store tests pass this as the key name to `DeleteValue` and `GetValueSize`; the deletion
// tests also pass another name and null, to see where those lead.
constexpr char kKey[] = "PrinterDriverData";
// The largest u32. Passed as the profile number, it makes the store look the number up from the
// profile's name; with another number the name is ignored.
constexpr u32 kByName = 4294967295;

// One entry of a profile's directory, built by hand so that the expected bytes do not depend on
// the module's own structures. It takes 260 + 4 + 4 = 268 bytes. A name of 259 characters still
// leaves room for its closing zero; one of 260 fills the field and has none.
Bytes DirectoryEntry(std::string_view name, u32 type, u32 size)
{
    return Join({Padded(name, 260), Dword(type), Dword(size)});
}

// What a host gets when it reads a value in the two steps that it has to.
struct Fetched
{
    Bytes data;
    // No value here is stored with type 99, so a type that the read never filled in can be told
    // from a reported 0.
    u32 type = 99;
};

// The first call passes no buffer and returns the size; the second fills a buffer of that size and
// reports the size and type. An empty answer skips the second call, so the data stays empty and
// the type stays 99.
Fetched Fetch(CApiHVPROFQVP& store, u32 number, const char* name, const char* profile = "")
{
    Fetched fetched{Bytes(store.ReadProfileValue(profile, number, name, nullptr, nullptr, nullptr))};
    u32 size = 0;
    if (!fetched.data.empty())
        store.ReadProfileValue(profile, number, name, fetched.data.data(), &size, &fetched.type);
    // The second call's own size decides the length, so a read that delivers nothing after a size
    // was promised yields empty data and not a run of zeros.
    fetched.data.resize(size);
    return fetched;
}

// `WriteProfileValue` is expected to return 0 even where a test has the write refused, so a
// passing `Put` does not show that anything was stored. Tests have to look at the host's values or
// use `WriteOneValue`, which does report failure.
void Put(CApiHVPROFQVP& store, u32 number, const std::string& name, const Bytes& data, u32 type = REG_BINARY)
{
    EXPECT_EQ(store.WriteProfileValue("", number, name.c_str(), data.data(), data.size(), type), 0);
}

class ValueStore : public HostTest
{
public:
    // The store is bound as a host would bind it, but with an invalid printer handle. A null
    // collection is allowed and changes its behaviour: the user's choice of place no longer
    // counts, and reads report the stored type.
    static std::unique_ptr<CApiHVPROFQVP> Open(const void* printerName, CApiCtrlSetCollection* collection)
    {
        auto store = TheModule().Make<CApiHVPROFQVP>("HVPROFQVP");
        EXPECT_EQ(store->Init(nullptr, printerName, INVALID_HANDLE_VALUE, collection), 0);
        return store;
    }

    // The built module's store, as a host holds it.
    std::unique_ptr<CApiHVPROFQVP> Open()
    {
        return Open(host.options.printerName.c_str(), host.Collection());
    }
    // The store as the module holds it.
    HVPROFQVP Own() { return HVPROFQVP(host.Bridge()); }
};

// The second write of HvCount gives two bytes as REG_BINARY. Its entry remains first and keeps
// type 4 from the first write, while its size becomes 2; the data is replaced whole.
TEST_F(ValueStore, StoresValuesAndTheirDirectoryByteForByte)
{
    const auto store = Open();
    Put(*store, 5, "HvCount", {7, 0, 0, 0}, REG_DWORD);
    Put(*store, 5, "Default DevMode", {1, 2, 3});
    Put(*store, 5, "HvCount", {8, 9});

    // An entry keeps its place and its first type.
    EXPECT_EQ(host.Values().Read("QVP_0005"),
              Join({DirectoryEntry("HvCount", 4, 2), DirectoryEntry("Default DevMode", 3, 3)}));
    EXPECT_EQ(host.Values().Type("QVP_0005"), 3U);
    EXPECT_EQ(host.Values().Read("QVP_0005_HvCount"), (Bytes{8, 9}));
    EXPECT_EQ(host.Values().Read("QVP_0005_Default DevMode"), (Bytes{1, 2, 3}));

    // The user's choice of profiles was absent.
    EXPECT_EQ(host.Values(Place::PerUser).Read("QvClientProfile"), Bytes{0});
    EXPECT_EQ(host.Values(Place::PerUser).Type("QvClientProfile"), 3U);
}

// A choice that is not the one byte that the module writes may be another program's: it is left as it is,
// and the user works with the printer's shared profiles.
TEST_F(ValueStore, LeavesAChoiceThatItCannotReadAsItIs)
{
    // Both profiles bear number 1, one in each place, so the names found and the place written to
    // are what show which store was picked.
    host.options.clientConnection = true;
    host.StoreProfile(MakeHeader("Shared", 1));
    host.StoreProfile(MakeHeader("Own", 1), {}, Place::PerUser);
    const struct
    {
        const char* what;
        Bytes data;
        u32 type;
    } cases[] = {
        {"a DWORD 7", {7, 0, 0, 0}, REG_DWORD},
        {"two bytes", {1, 1}, REG_BINARY},
        {"a text", {'1', 0}, REG_SZ},
    };
    // The shape of the choice matters, not just its content: the DWORD 7 here selects the
    // printer's profiles, whereas a single binary byte 7 selects the user's own in the test of
    // places below.
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.what);
        host.Values(Place::PerUser).Write("QvClientProfile", each.data, each.type);
        const auto store = Open(host.Name().c_str(), host.Collection());
        auto list = TheModule().Make<CApiProfilLinkFromToReg>("CProfilLinkFromToReg");
        list->Init(host.GetSettings(), host.GetDevMode(), &host, host.Collection(), CP_ACP);
        EXPECT_TRUE(list->Load());
        EXPECT_TRUE(list->Find("Shared") && !list->Find("Own"));
        Put(*store, 1, "HvA", {1});
        EXPECT_EQ(host.Values().Read("QVP_0001_HvA"), Bytes{1});
        // The page is cancelled so that nothing the user confirmed can account for a change of the
        // choice; what follows then covers loading, writing and showing the dialog together.
        ExpectDialog([](Dialog page) { page.Click(IDCANCEL); });
        TheModule().RunProfile(nullptr, host.Collection(), nullptr, nullptr);
        EXPECT_EQ(host.Values(Place::PerUser).Read("QvClientProfile"), each.data);
        EXPECT_EQ(host.Values(Place::PerUser).Type("QvClientProfile"), each.type);
    }
}

// A host's write reads the profile's directory and writes it anew: another program's change may not come
// between, so it waits for the store's lock, and writes nothing when it cannot have it.
TEST_F(ValueStore, AHostsWritesAndDeletionsWaitForTheStoresLock)
{
    const auto store = Open();
    // Written before the lock is taken, since afterwards this write would be held up too. It gives
    // the later deletion something to remove.
    Put(*store, 1, "HvKept", {1});
    const ShortPatience patience;
    const std::wstring lockName = StoreLock::NameOf(host.Bridge(), Place::Printer);
    HeldLock other(lockName);
    const auto before = host.Snapshot();
    Put(*store, 1, "HvNew", {2});
    EXPECT_FALSE(store->DeleteValue(kKey, "QVP_0001_HvKept"));
    // One wait for the write and one for the deletion. Neither skips the lock, and neither tries a
    // second time.
    EXPECT_EQ(patience.waits.size(), 2U);
    EXPECT_EQ(host.Snapshot(), before);

    other.Release();
    Put(*store, 1, "HvNew", {2});
    EXPECT_TRUE(store->DeleteValue(kKey, "QVP_0001_HvKept"));
    EXPECT_EQ(host.Values().Read("QVP_0001_HvNew"), Bytes{2});
    EXPECT_FALSE(host.Values().Has("QVP_0001_HvKept"));
}

// The per-user place needs three things at once: a collection, a client connection and a choice
// other than 0. Take one away and the values go to the printer. With a collection the reported
// type is 0, although the value itself is stored with type 4.
TEST_F(ValueStore, WorksInThePlaceThatConnectionAndChoicePick)
{
    const struct
    {
        bool collection;
        bool client;
        u8 choice;
        Place place;
        u32 reportedType;
    } cases[] = {
        {true, false, 0, Place::Printer, 0}, {true, false, 1, Place::Printer, 0},
        {true, true, 0, Place::Printer, 0},  {true, true, 1, Place::PerUser, 0},
        {true, true, 7, Place::PerUser, 0},  {false, true, 1, Place::Printer, 4},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(
            Format("collection %d, client %d, choice %d", each.collection, each.client, each.choice));
        host.options.clientConnection = each.client;
        host.Values(Place::PerUser).Write("QvClientProfile", Bytes{each.choice});
        const Place other = each.place == Place::Printer ? Place::PerUser : Place::Printer;
        // Taken after the choice is written, because the choice itself lies in the per-user place
        // and would otherwise count as a change there.
        const auto untouched = host.Snapshot(other);
        const auto store = Open(host.Name().c_str(), each.collection ? host.Collection() : nullptr);

        Put(*store, 1, "HvA", {1, 2, 3, 4}, REG_DWORD);
        EXPECT_EQ(host.Values(each.place).Read("QVP_0001_HvA"), (Bytes{1, 2, 3, 4}));
        EXPECT_EQ(host.Values(each.place).Type("QVP_0001_HvA"), 4U);
        EXPECT_EQ(host.Snapshot(other), untouched);
        // A single entry: 260 bytes of name, 4 of type and 4 of size.
        EXPECT_EQ(store->GetValueSize(kKey, "QVP_0001"), 268U);
        EXPECT_EQ(Fetch(*store, 1, "HvA").data, (Bytes{1, 2, 3, 4}));
        EXPECT_EQ(Fetch(*store, 1, "HvA").type, each.reportedType);

        EXPECT_TRUE(store->DeleteValue(kKey, "QVP_0001_HvA"));
        EXPECT_TRUE(store->DeleteValue(kKey, "QVP_0001"));
        EXPECT_TRUE(store->DeleteValue(kKey, "QVP_0001")) << "An absent value counts as deleted";
        EXPECT_FALSE(host.Values(each.place).Has("QVP_0001_HvA"));
        EXPECT_EQ(store->GetValueSize(kKey, "QVP_0001"), 0U);
    }
}

// The place is settled when the store is opened. If it were looked up again at each write, a
// switch in between would split one profile's values over two places.
TEST_F(ValueStore, KeepsItsPlaceWhenTheUserSwitches)
{
    host.ConnectAsClient(Place::PerUser);
    const auto store = Open();
    host.ConnectAsClient(Place::Printer);

    Put(*store, 1, "HvA", {1});
    EXPECT_TRUE(host.Values(Place::PerUser).Has("QVP_0001_HvA"));
    EXPECT_FALSE(host.Values().Has("QVP_0001_HvA"));
}

// Each value holds its own profile's number, so the byte read tells which profile answered. Of two
// profiles named Draft the first wins, giving 7. Names are compared with case, so "draft" matches
// none and the read falls to number 0.
TEST_F(ValueStore, LooksANumberUpByNameOnlyWhenAskedTo)
{
    host.StoreProfile(MakeHeader("Draft", 7), {{"HvA", {7}}});
    host.StoreProfile(MakeHeader("Draft", 8), {{"HvA", {8}}});
    host.Values().Write("QVP_0000_HvA", Bytes{0});
    const auto store = Open();

    EXPECT_EQ(Fetch(*store, kByName, "HvA", "Draft").data, Bytes{7});
    EXPECT_EQ(Fetch(*store, 8, "HvA", "Draft").data, Bytes{8});
    EXPECT_EQ(Fetch(*store, kByName, "HvA", "draft").data, Bytes{0});
}

// Two names are refused without a trace: one that contains the prefix of a profile's values, which
// could pass for profile 2's, and one of 260 characters, which leaves no room for the closing zero
// in its directory entry.
TEST_F(ValueStore, RefusesANameThatPassesForAProfilesOrDoesNotFitTheDirectory)
{
    const auto store = Open();
    const auto before = host.Snapshot();
    Put(*store, 1, "HvQVP_0002_X", {1});
    Put(*store, 1, std::string(260, 'n'), {1});
    EXPECT_EQ(host.Snapshot(), before);

    const std::string longest(259, 'n');
    Put(*store, 1, longest, {1});
    EXPECT_EQ(host.Values().Read("QVP_0001"), DirectoryEntry(longest, 3, 1));
    EXPECT_EQ(host.Values().Read("QVP_0001_" + longest), Bytes{1});

    // Deletes the values that the directory lists and the directory too, so that the snapshot from
    // before the first write fits again.
    Own().DeleteProfileValues(1);
    EXPECT_FALSE(host.Values().Has("QVP_0001_" + longest));
    EXPECT_EQ(host.Snapshot(), before);
}

TEST_F(ValueStore, TriesAPerUserWriteThreeTimes)
{
    host.ConnectAsClient(Place::PerUser);
    const HVPROFQVP store = Own();

    // The count lives in the lambda, hence `mutable`: the first two attempts are refused and the
    // third goes through.
    host.refuseWrite = [refusals = 2](const Access&) mutable { return refusals-- > 0; };
    EXPECT_TRUE(store.Values().WriteValue("Late", Bytes{1}));
    EXPECT_EQ(host.Values(Place::PerUser).Read("Late"), Bytes{1});

    // Forgets the attempts of the first half, so that the three counted below belong to "Never"
    // alone.
    host.told = {};
    host.refuseWrite = Always();
    EXPECT_FALSE(store.Values().WriteValue("Never", Bytes{1}));
    EXPECT_EQ(host.told.writes.size(), 3U);
}

// Writing a value takes two writes, the data and the directory, and either may be refused. With
// HvNew and the directory refused, no QVP_0001_HvNew may stay behind; with HvOld, the old bytes 1,
// 2 must still be there.
TEST_F(ValueStore, AFailedWriteIsReportedAndLeavesTheProfileAsItWas)
{
    for (const Place place : {Place::Printer, Place::PerUser})
    {
        host.ConnectAsClient(place);
        host.StoreProfile(MakeHeader("Draft", 1), {{"HvOld", {1, 2}}}, place);
        const auto before = host.Snapshot(place);
        for (const std::string name : {"HvOld", "HvNew"})
        {
            for (const std::string& refused : {"QVP_0001_" + name, std::string("QVP_0001")})
            {
                SCOPED_TRACE(name + " with " + refused + " refused");
                host.refuseWrite = Named(refused);
                EXPECT_FALSE(Own().WriteOneValue(1, {name, {3, 4, 5}}));
                Put(*Open(), 1, name, {3, 4, 5});
                EXPECT_EQ(host.Snapshot(place), before);
            }
        }

        // A directory that cannot be read must not be taken for an empty one.
        host.refuseWrite = {};
        // Writing is allowed again by now, so the failure can come only from the unreadable
        // directory. Taking it for empty would write a directory with HvNew alone and lose the
        // entry of HvOld.
        host.refuseRead = Named("QVP_0001");
        EXPECT_FALSE(Own().WriteOneValue(1, {"HvNew", {3}}));
        EXPECT_EQ(host.Snapshot(place), before);
        host.refuseRead = {};
    }
}

// Two values and their directory make three writes, and each is refused in turn. Whatever was
// written before the refusal has to be gone again, or number 2 would keep values that belong to no
// stored profile.
TEST_F(ValueStore, StoresANewProfilesValuesWholeOrNotAtAll)
{
    host.StoreProfile(MakeHeader("Draft", 1), {{"HvOld", {1}}});
    const HVPROFQVP store = Own();
    const auto before = host.Snapshot();
    const ProfileValue values[] = {{"HvKept", {3, 3}}, {"HvNew", {4}}};
    EXPECT_TRUE(store.HasDirectory(1));
    EXPECT_FALSE(store.HasDirectory(2));

    for (int refused = 1; refused <= 3; ++refused)
    {
        host.refuseWrite = Nth(refused);
        EXPECT_FALSE(store.StoreNewProfileValues(2, values)) << refused;
        EXPECT_EQ(host.Snapshot(), before) << refused;
    }
    host.refuseWrite = {};
    EXPECT_TRUE(store.StoreNewProfileValues(2, values));
    EXPECT_EQ(host.Values().Read("QVP_0002"),
              Join({DirectoryEntry("HvKept", 3, 2), DirectoryEntry("HvNew", 3, 1)}));
    EXPECT_EQ(host.Values().Read("QVP_0002_HvKept"), (Bytes{3, 3}));
    EXPECT_EQ(host.Values().Read("QVP_0001_HvOld"), Bytes{1});
    EXPECT_TRUE(store.HasDirectory(2));
}

// The sizes in the directory are not relied on: HvHuge claims 4294967295 bytes and yields its 2,
// HvShort claims 1 and yields its 4. The name without a closing zero ends at 260 characters, and
// the last 100 bytes, short of a whole entry of 268, are dropped.
TEST_F(ValueStore, BelievesADamagedDirectoryOnlyAsFarAsTheDataGoes)
{
    const std::string unterminated(260, 'u');
    host.Values().Write("QVP_0001",
                        Join({DirectoryEntry("HvHuge", 3, 0xFFFFFFFF), DirectoryEntry("HvShort", 3, 1),
                              DirectoryEntry(unterminated, 0x41414141, 9), Padded("HvCut", 100)}));
    host.Values().Write("QVP_0001_HvHuge", Bytes{1, 2});
    host.Values().Write("QVP_0001_HvShort", Bytes{3, 4, 5, 6});
    const HVPROFQVP store = Own();

    std::vector<std::pair<std::string, Bytes>> found;
    // Kept in a variable of its own: a loop straight over `.value()` of the temporary would,
    // before C++23, run over an object already destroyed.
    const auto directory = store.EnumProfileRegValue(1);
    for (const ProfileValueHeader& entry : directory.value())
    {
        const ProfileValue value = store.ReadOneValue(1, entry).value();
        found.emplace_back(value.name, value.data);
    }
    EXPECT_EQ(found, (ProfileValues{{"HvHuge", {1, 2}}, {"HvShort", {3, 4, 5, 6}}, {unterminated, {}}}));
}

// The smaller of the two wins. The data holds three headers, one more than this test adds: a count
// of 2 gives 2, and a count of 4294967295 gives 3 and no read past the data.
TEST_F(ValueStore, CachesTheHeadersThatBothCountAndDataVouchFor)
{
    host.StoreProfile(MakeHeader("Draft", 1));
    host.StoreProfile(MakeHeader("Draft", 2));
    for (const auto& [count, expected] : {std::pair{0U, 0U}, {2U, 2U}, {0xFFFFFFFFU, 3U}})
    {
        host.Values().WriteNumber("QvProfileCount", count);
        EXPECT_EQ(Own().LoadProfileHeaders().size(), expected) << count;
    }

    HVPROFQVP store = Own();
    store.LoadProfileHeaders();
    // Stored after the headers were loaded, so the search, which works on the loaded copy, does
    // not find it. Here the last of two equal names is found, while a read by name in the store
    // takes the first.
    host.StoreProfile(MakeHeader("Later", 3));
    EXPECT_EQ(store.FindProfileHeader("Later"), nullptr);
    ASSERT_NE(store.FindProfileHeader("Draft"), nullptr);
    EXPECT_EQ(store.FindProfileHeader("Draft")->nProfRegNum, 2U) << "The last of its name";
}

// Deletion outside the per-user store.

ImportPatch RefuseRegistryKeys(std::vector<std::wstring>& asked)
{
    // Notes each path asked for and refuses the key, so no deletion reaches the real registry. The
    // list is held by reference and must outlive the patch; callers therefore declare it first.
    return REPLACE_IMPORT(RegCreateKeyExW, [&asked](HKEY, const wchar_t* path, auto...) {
        asked.emplace_back(path);
        return ERROR_ACCESS_DENIED;
    });
}

TEST_F(ValueStore, DeletesInTheKeyThatTheSpoolerFilesThePrinterUnder)
{
    const auto windows = PretendWindows(kWindowsXP);
    PretendedSpooler spooler;
    host.ReportPrinterName(LR"(\\server\)" + host.Name());
    const std::wstring withCommas = L",,server," + host.Name();
    const std::wstring printers = LR"(SYSTEM\CurrentControlSet\Control\Print\Printers\)";

    const std::pair<const char*, std::wstring> cases[] = {
        {"LPT1:", host.Name()},       {"HTTP://host", host.Name()}, {R"(\\host\share)", withCommas},
        {"https://host", withCommas}, {"ipp://host", withCommas},
    };
    for (const auto& [port, keyName] : cases)
    {
        spooler.port = port;
        const auto store = Open();
        std::vector<std::wstring> asked;
        const auto refusal = RefuseRegistryKeys(asked);
        EXPECT_FALSE(store->DeleteValue("Other", "Setup"));
        EXPECT_FALSE(store->DeleteValue(nullptr, "Setup"));
        // One path for each deletion: a key name that is not the usual one still leads to
        // PrinterDriverData, and a null one to the printer's own key.
        EXPECT_THAT(asked, ElementsAre(printers + keyName + LR"(\PrinterDriverData)", printers + keyName))
            << port;
    }
}

TEST_F(ValueStore, FallsBackToTheSpoolerForADeletionFromVistaOn)
{
    const auto store = Open();
    std::vector<std::wstring> asked;
    const auto refusal = RefuseRegistryKeys(asked);
    std::vector<std::string> deleted;
    // The patched spooler call reads this by reference, so each assignment below sets the answer
    // to the next deletion.
    DWORD answer = ERROR_SUCCESS;
    const auto spooler = REPLACE_IMPORT(DeletePrinterDataA, [&](HANDLE, char* name) {
        deleted.emplace_back(name);
        return answer;
    });
    {
        const auto windows = PretendWindows(kWindowsXP);
        EXPECT_FALSE(store->DeleteValue(kKey, "Setup"));
        EXPECT_THAT(deleted, IsEmpty());
    }
    const auto windows = PretendWindows(kWindowsVista);
    EXPECT_TRUE(store->DeleteValue(kKey, "Setup"));
    EXPECT_THAT(deleted, ElementsAre("Setup"));
    // The spooler finding no such value counts as a success, as an absent value does elsewhere; a
    // refusal does not.
    answer = ERROR_FILE_NOT_FOUND;
    EXPECT_TRUE(store->DeleteValue(kKey, "Absent"));
    answer = ERROR_ACCESS_DENIED;
    EXPECT_FALSE(store->DeleteValue(kKey, "Setup"));
}

TEST_F(ValueStore, ReportsAValueThatStaysAfterItsDeletion)
{
    {
        const auto refusal =
            REPLACE_IMPORT(RegDeleteValueA, [](HKEY, const char*) { return ERROR_ACCESS_DENIED; });
        EXPECT_FALSE(Open()->DeleteValue(kKey, "Setup"));
    }
    // In the per-user place the refusal comes from the host and not from the registry call, so
    // both ways of deleting are covered.
    host.ConnectAsClient(Place::PerUser);
    host.refuseDeletion = Always();
    EXPECT_FALSE(Open()->DeleteValue(kKey, "QvProfileData"));
}

TEST_F(ValueStore, ClosesTheHandleThatItOpenedAndNoOther)
{
    PretendedSpooler spooler;
    std::vector<HANDLE> closed;
    const auto closing = REPLACE_IMPORT(ClosePrinter, [&](HANDLE printer) {
        closed.push_back(printer);
        return REAL_IMPORT(ClosePrinter)(printer);
    });

    // The store is a temporary and is destroyed at the end of this statement, so its handle must
    // already be closed when the next lines count.
    Put(*Open(), 1, "HvA", {1});
    EXPECT_THAT(spooler.opens, ElementsAre(0xF000C));
    EXPECT_EQ(closed.size(), 1U);

    // The host's handle then stands in.
    spooler.grantsAdministration = false;
    EXPECT_EQ(Fetch(*Open(), 1, "HvA").data, Bytes{1});
    EXPECT_EQ(closed.size(), 1U);
}

TEST_F(ValueStore, WithoutAHandleToKeepEachReadOpensThePrinterOnce)
{
    host.StoreProfile(MakeHeader("A", 1), {{"HvA", {1}}});
    host.withheld = {Record::PrinterHandle};
    PretendedSpooler spooler;
    spooler.grantsAdministration = false; // so the stores' own opening fails, and a plain one does not
    const HVPROFQVP own = Own();
    const auto outside = Open(host.options.printerName.c_str(), nullptr); // reads from the spooler
    // Drops the openings made while the two stores were set up; only those of the reads are
    // counted.
    spooler.opens.clear();

    EXPECT_EQ(own.EnumProfileRegValue(1).value().size(), 1U);
    EXPECT_EQ(spooler.opens.size(), 1U);
    spooler.opens.clear();
    EXPECT_EQ(Fetch(*outside, 1, "HvA").data, Bytes{1}); // its size, and then the value
    EXPECT_EQ(spooler.opens.size(), 2U);
}

// `Init` is never called here. Each call must still return its plain failure or empty answer,
// without a printer or bridge to work with.
TEST_F(ValueStore, AnswersAHostThatHasNotBoundIt)
{
    const auto store = TheModule().Make<CApiHVPROFQVP>("HVPROFQVP");
    Put(*store, 1, "HvA", {1});
    EXPECT_THAT(Fetch(*store, kByName, "HvA").data, IsEmpty());
    EXPECT_EQ(store->GetValueSize(kKey, "Setup"), 0U);
    EXPECT_FALSE(store->DeleteValue(kKey, "Setup"));
}

TEST_F(ValueStore, WithoutAPrinterOnlyTheListingOfAProfileWritesToTheDebugLog)
{
    host.withheld = {Record::PrinterHandle};
    const auto noPrinter = REPLACE_IMPORT(OpenPrinterW, [](auto...) { return FALSE; });
    const HVPROFQVP store = Own();
    const auto before = host.Snapshot();
    const DebugOutput log;

    EXPECT_FALSE(store.WriteOneValue(1, {"HvA", {1}}));
    EXPECT_FALSE(store.StoreNewProfileValues(1, {}));
    EXPECT_THAT(log.lines, IsEmpty());
    // No list at all, as opposed to an empty one: a caller can tell a printer that could not be
    // reached from a profile without values.
    EXPECT_EQ(store.EnumProfileRegValue(1), std::nullopt);
    EXPECT_THAT(log.lines,
                ElementsAre("Hv User  :  *** HVPROFQVP::EnumProfileRegValue() - error: no printer handle for "
                            "profile!"));
    EXPECT_EQ(host.Snapshot(), before);
}

// The factory default.

TEST_F(ValueStore, TakesTheStoredFactoryDefaultOnceAndBeforeTheSpoolers)
{
    host.Values().Write("QVP_0000_Default DevMode", Bytes(2268, 7));
    const auto store = Open();
    EXPECT_EQ(Own().GetFactoryDefaultDevMode(), Bytes(2268, 7));

    host.Values().Delete("QVP_0000_Default DevMode");
    // The stored default was deleted before this first question, yet its size is still the answer:
    // the store took it while it was being opened. A store opened afterwards finds none and gets
    // the spooler's size, 9436.
    EXPECT_EQ(store->GetDefaultDevModeSize(), 2268U);
    EXPECT_EQ(Open()->GetDefaultDevModeSize(), 9436U);
    EXPECT_EQ(ConstView(Own().GetFactoryDefaultDevMode()).From(220).ToBytes(),
              host.DevMode().From(220).ToBytes());
}

// The spooler may report a size that differs from the device mode's own. With 2268 the copy is cut
// there; with 20000 the part beyond the device mode must be zeros, which is what `resize` appends
// to the expected bytes.
TEST_F(ValueStore, CopiesTheSpoolersDeviceModeOnlyAsFarAsBothSizesReach)
{
    host.Values().Delete("QVP_0000_Default DevMode");
    for (const LONG size : {2268, 20000})
    {
        const auto reported = REPLACE_IMPORT(DocumentPropertiesW, [size](auto...) { return size; });
        Bytes expected = host.DevMode().ToBytes();
        expected.resize(size);
        EXPECT_EQ(ConstView(Own().GetFactoryDefaultDevMode()).From(220).ToBytes(),
                  ConstView(expected).From(220).ToBytes());
    }
}

// Five waits of 1000 ms each, recorded and not slept through. The assumed 2268 is a size alone:
// the default itself stays empty, as there are no bytes to fill it with.
TEST_F(ValueStore, WaitsFiveTimesForASilentSpoolerAndThenAssumesTheShortSize)
{
    host.Values().Delete("QVP_0000_Default DevMode");
    const auto noSize = REPLACE_IMPORT(DocumentPropertiesW, [](auto...) { return -1; });
    const auto noInfo = REPLACE_IMPORT(GetPrinterW, [](auto...) { return FALSE; });
    const SkippedSleep sleep;

    EXPECT_EQ(Open()->GetDefaultDevModeSize(), 2268U);
    EXPECT_EQ(sleep.waits, std::vector<DWORD>(5, 1000));
    EXPECT_THAT(Own().GetFactoryDefaultDevMode(), IsEmpty());
}

// The narrow platform.

class ValueFilesStore : public ValueStore
{
public:
    // Members are set up after the base class, so the host is built under the real Windows version
    // and only the test itself runs under the pretended one.
    const ImportPatch windows = PretendWindows(kWindows98);
    DriverDirectory directory;
};

// Profile 0's value goes to the printer, profile 1's to a file. The second write is shorter and
// must leave 4 bytes, not 5 with a stale tail. The entry keeps its first type, 3, and unlike in
// the wide store with a collection, the read reports that type.
TEST_F(ValueFilesStore, KeepsValuesInFilesButDirectoriesAndTheFactoryDefaultInThePrinter)
{
    const auto store = Open(host.NarrowName().c_str(), host.Collection());
    Put(*store, 0, "HvA", {9});
    Put(*store, 1, "HvA", {1, 2, 3, 4, 5});
    Put(*store, 1, "HvA", {1, 2, 3, 4}, REG_DWORD);

    EXPECT_EQ(directory.Files(), (FileContents{{host.NarrowName() + "_QVP_0001_HvA", {1, 2, 3, 4}}}));
    EXPECT_EQ(host.Values().Read("QVP_0001"), DirectoryEntry("HvA", 3, 4));
    EXPECT_EQ(host.Values().Read("QVP_0000_HvA"), Bytes{9});
    EXPECT_FALSE(host.Values().Has("QVP_0001_HvA"));
    EXPECT_EQ(Fetch(*store, 1, "HvA").data, (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(Fetch(*store, 1, "HvA").type, 3U);
    EXPECT_THAT(Fetch(*store, 1, "HvAbsent").data, IsEmpty());

    Own().DeleteProfileValues(1);
    EXPECT_THAT(directory.Files(), IsEmpty());
    EXPECT_FALSE(host.Values().Has("QVP_0001"));
}

// Separators, colon, quotes, angle brackets and the bar each become an underscore, in the
// printer's name and the value's alike. The dots may stay: without separators they are plain
// characters of one file name. Reading maps the name the same way and so finds the file.
TEST_F(ValueFilesStore, NoNameLeadsOutOfTheDirectory)
{
    const auto store = Open(R"(A/B "<1|2>")", host.Collection());
    Put(*store, 1, R"(Hv\..\..\up:stream/x)", {1});

    EXPECT_EQ(directory.Files(), (FileContents{{"A_B __1_2___QVP_0001_Hv_.._.._up_stream_x", {1}}}));
    EXPECT_EQ(Fetch(*store, 1, R"(Hv\..\..\up:stream/x)").data, Bytes{1});
}

// The question mark is not replaced, and Windows allows none in a file name, so the file cannot be
// made. No directory may then appear that lists a value without data.
TEST_F(ValueFilesStore, AFileThatCannotBeWrittenIsReportedAndNotListed)
{
    EXPECT_FALSE(Own().WriteOneValue(1, {"Hv?", {1}}));
    EXPECT_FALSE(host.Values().Has("QVP_0001"));
}

TEST_F(ValueStore, WithoutADriverDirectoryTheFilesAreInTheSystemDirectory)
{
    const auto windows = PretendWindows(kWindows98);
    const auto noDriver = REPLACE_IMPORT(GetPrinterDriverA, [](auto...) { return FALSE; });
    Put(*Open(host.NarrowName().c_str(), nullptr), 1, "HvA", {1, 2});
    // This form of `file_size` throws when the file is missing, so a file put elsewhere fails the
    // test as well.
    EXPECT_EQ(std::filesystem::file_size(LR"(C:\windows\system32\)" + host.Name() + L"_QVP_0001_HvA"), 2U);
}

} // namespace
} // namespace qv::test
