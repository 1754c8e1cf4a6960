// The profile list: the bytes that it stores, the names that it gives, and damaged or refused values.
#include "harness/handmade_file.h"
#include "harness/host_test.h"
#include "harness/stored_profiles.h"

#include "store/profile_list.h"

#include <cstdio>

namespace qv::test
{
namespace
{

using handmade::Dword;
using handmade::Join;
using handmade::Padded;
using testing::ElementsAre;
using testing::IsEmpty;

using List = std::unique_ptr<CApiProfilLinkFromToReg>;
using Names = std::vector<std::string>;

Bytes Header(std::string_view name, u32 number, std::string_view comment = "", u32 icon = 0, u32 color = 0)
{
    return Join({Padded(name, 32), Padded(comment, 512), Dword(icon), Dword(color), Dword(number)});
}

// As a host walks them.
Names NamesIn(const List& list)
{
    Names names;
    for (const ProfileHeaderNode* node = list->GetHead()->pNext; node; node = node->pNext)
        names.emplace_back(node->strProfileName);
    return names;
}

ProfileHeaderNode* Add(const List& list, std::string_view name, u32 number)
{
    ProfileHeader header = MakeHeader(name, number);
    return list->Add(&header, 0);
}

class ProfileList : public HostTest
{
public:
    List Bound(u32 codePage = 1252)
    {
        List list = TheModule().Make<CApiProfilLinkFromToReg>("CProfilLinkFromToReg");
        list->Init(host.GetSettings(), host.GetDevMode(), &host, host.Collection(), codePage);
        return list;
    }

    List Loaded(u32 codePage = 1252)
    {
        List list = Bound(codePage);
        list->Load();
        return list;
    }

    void Store(u32 count, const Bytes& data)
    {
        host.Values().WriteNumber("QvProfileCount", count);
        host.Values().Write("QvProfileData", data);
    }
};

TEST_F(ProfileList, StoresCountAndHeadersByteForByte)
{
    host.texts = {{1940, L"Pr\u00E9r\u00E9glage"}, {1941, L"Usine"}};
    const List list = Bound();
    EXPECT_EQ(host.Values(Place::PerUser).Read("QvClientProfile"), Bytes{0});
    EXPECT_FALSE(list->Load());

    Add(list, "Whatever", 0);
    ProfileHeader header{"Draft\0left over", "Cheap\0left over", 44, 0x00FF8001, 25};
    list->Add(&header, 0);
    EXPECT_TRUE(list->Save());

    EXPECT_EQ(host.Values().Read("QvProfileCount"), (Bytes{2, 0, 0, 0}));
    EXPECT_EQ(host.Values().Type("QvProfileCount"), 4U);
    EXPECT_EQ(host.Values().Read("QvProfileData"),
              Join({Header("Pr\xE9r\xE9glage", 0, "Usine"), Header("Draft", 25, "Cheap", 44, 0x00FF8001)}));
    EXPECT_EQ(host.Values().Type("QvProfileData"), 3U);
    EXPECT_EQ(list->GetCount(), 2U);
}

TEST_F(ProfileList, StoresTheHeadersThatItHoldsWhateverTheFlagsSayAndAtMost26)
{
    host.StoreProfile(MakeHeader("Draft", 1));
    const List list = Loaded();
    for (const u8 flags : {0, 1, 2, 3})
    {
        list->SetAdded(flags & 1);
        list->SetRemoved(flags >> 1);
        EXPECT_TRUE(list->Save());
        EXPECT_EQ(list->GetCount(), 2U);
        EXPECT_THAT(host.StoredNames(), ElementsAre("Factory Default", "Draft"));
    }

    for (u32 number = 2; number <= 30; ++number)
        Add(list, std::to_string(number), number);
    EXPECT_TRUE(list->Save());
    EXPECT_EQ(list->GetCount(), 26U);
    EXPECT_EQ(host.Values().Read("QvProfileData")->size(), 14456U);
    EXPECT_EQ(host.StoredNames().back(), "25");
}

TEST_F(ProfileList, AClientSavesItsOwnListAndLeavesTheSharedOneAlone)
{
    host.StoreProfile(MakeHeader("Shared", 1));
    host.StoreProfile(MakeHeader("Own", 1), {}, Place::PerUser);

    host.ConnectAsClient(Place::Printer);
    List list = Loaded();
    Add(list, "New", 2);
    EXPECT_TRUE(list->Save());
    EXPECT_THAT(NamesIn(list), ElementsAre("Factory Default", "Shared", "New"));
    EXPECT_THAT(host.told.writes, IsEmpty());

    host.ConnectAsClient(Place::PerUser);
    list = Loaded();
    Add(list, "New", 2);
    EXPECT_TRUE(list->Save());
    EXPECT_THAT(host.StoredNames(Place::PerUser), ElementsAre("Factory Default", "Own", "New"));
    EXPECT_EQ(host.Values(Place::PerUser).ReadNumber("QvProfileCount"), 3U);
    EXPECT_THAT(host.StoredNames(), ElementsAre("Factory Default", "Shared"));
}

TEST_F(ProfileList, NoOtherProfilePassesForTheFactoryDefault)
{
    host.texts = {{1940, L"Standard"}, {1941, L"Ab Werk"}};
    const List list = Loaded();
    Add(list, "Standard (0)", 1);
    ProfileHeader header = MakeHeader("Standard", 7, "Mine");
    EXPECT_STREQ(list->Add(&header, 0)->strProfileInfo, "Mine");
    EXPECT_STREQ(header.strProfileName, "Standard (1)");

    const ProfileHeaderNode* english = Add(list, "Factory Default", 4);
    EXPECT_STREQ(english->strProfileInfo, "Ab Werk");
    EXPECT_EQ(english->nProfRegNum, 4U);
    EXPECT_THAT(NamesIn(list), ElementsAre("Standard (0)", "Standard (1)", "Standard"));
}

TEST_F(ProfileList, CutsNamesBetweenDoubleByteCharacters)
{
    const auto repeated = [](int count) {
        std::string text;
        while (count-- > 0)
            text += "\x95\x5C";
        return text;
    };
    host.texts[1940] = std::wstring(20, L'\u8868');
    const List list = Loaded(932);
    Add(list, "", 0);
    Add(list, repeated(15), 1);
    EXPECT_THAT(NamesIn(list), ElementsAre(repeated(15), repeated(13) + " (0)"));
}

TEST_F(ProfileList, MovesAProfileBehindAnotherOrToTheFront)
{
    Store(3, Join({Header("A", 1), Header("B", 2), Header("C", 3)}));
    const struct
    {
        const char* name;
        const char* after;
        i32 result;
        Names order;
    } cases[] = {
        {"C", "", 1, {"C", "A", "B"}},  {"A", "", 1, {"A", "B", "C"}},  {"A", "C", 1, {"B", "C", "A"}},
        {"C", "A", 1, {"A", "C", "B"}}, {"B", "A", 1, {"A", "B", "C"}}, {"B", "B", 0, {"A", "B", "C"}},
        {"B", "c", 0, {"A", "B", "C"}}, {"D", "", 0, {"A", "B", "C"}},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(Format("%s behind %s", each.name, each.after));
        const List list = Loaded();
        EXPECT_EQ(list->Move(each.name, each.after), each.result);
        EXPECT_EQ(NamesIn(list), each.order);
    }

    // The node is out of the list while the one to go behind is looked for: of two namesakes, the first
    // goes behind the second.
    Store(3, Join({Header("B", 1), Header("A", 2), Header("B", 3)}));
    const List list = Loaded();
    EXPECT_EQ(list->Move("B", "B"), 1);
    std::vector<u32> numbers;
    for (const ProfileHeaderNode* node = list->GetHead()->pNext; node; node = node->pNext)
        numbers.push_back(node->nProfRegNum);
    EXPECT_EQ(numbers, (std::vector<u32>{2, 3, 1}));
}

TEST_F(ProfileList, HandsOutTheLowestFreeNumber)
{
    Store(4, Join({Header("D", 4), Header("", 0), Header("B", 2), Header("A", 1)}));
    CProfilLinkFromToReg list(host.Bridge(), 1252);
    list.Load();
    EXPECT_EQ(list.GetAvailableRegNum(), 3U);
    EXPECT_FALSE(list.Remove("a"));
    EXPECT_TRUE(list.Remove("A"));
    EXPECT_EQ(list.GetAvailableRegNum(), 1U);
}

TEST_F(ProfileList, LoadsWhatBothCountAndDataVouchFor)
{
    const Bytes two = Join({Header("A", 1), Header("B", 2)});
    const struct
    {
        u32 count;
        Bytes data;
        Names names;
    } cases[] = {
        {1, two, {"A"}},
        {0xFFFFFFFF, two, {"A", "B"}},
        {0x40000000, two, {"A", "B"}}, // times 556, it is 0 in 32 bits
        {3, Join({two, Padded("Cut", 555)}), {"A", "B"}},
        {0, two, {}},
        {2, {}, {}},
        {1, Bytes(556, 'x'), {std::string(31, 'x')}},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(Format("count %u, %d bytes", each.count, static_cast<int>(each.data.size())));
        Store(each.count, each.data);
        const List list = Bound();
        EXPECT_EQ(list->Load(), !each.names.empty());
        EXPECT_EQ(NamesIn(list), each.names);

        // The next save mends the stored list.
        Add(list, "New", 9);
        EXPECT_TRUE(list->Save());
        EXPECT_EQ(host.StoredNames(), NamesIn(list));
        EXPECT_EQ(list->GetCount(), each.names.size() + 1);
    }
}

// The data behind a count of 0 is not read, and a list of none has nothing to write in its place.
TEST_F(ProfileList, ASaveOfNoHeadersWritesTheCountAlone)
{
    const Bytes hidden = Join({Header("A", 1), Header("B", 2)});
    for (const u32 count : {0U, 1U})
    {
        SCOPED_TRACE(count);
        Store(count, hidden);
        CProfilLinkFromToReg list(host.Bridge(), 1252);
        list.Load();
        list.Remove("A");
        EXPECT_THAT(list.Profiles(), IsEmpty());
        EXPECT_FALSE(list.Save());
        EXPECT_EQ(host.Values().Read("QvProfileCount"), Dword(0));
        EXPECT_EQ(host.Values().Read("QvProfileData"), hidden);
    }
}

TEST_F(ProfileList, NeverSavesOverAListThatItHasNotRead)
{
    host.StoreProfile(MakeHeader("Draft", 1));
    const auto before = host.Snapshot();

    const List unloaded = Bound();
    EXPECT_EQ(unloaded->GetHead(), nullptr);
    EXPECT_EQ(Add(unloaded, "New", 2), nullptr);
    EXPECT_FALSE(unloaded->Save());

    for (const char* unreadable : {"QvProfileCount", "QvProfileData"})
    {
        host.refuseRead = Named(unreadable);
        const List list = Bound();
        EXPECT_FALSE(list->Load());
        host.refuseRead = {};
        Add(list, "New", 2);
        EXPECT_FALSE(list->Save()) << unreadable;
    }
    EXPECT_EQ(host.Snapshot(), before);
}

TEST_F(ProfileList, ARefusedSaveIsReportedAndLeavesOneWholeList)
{
    const Names before = {"A", "B"};
    const std::pair<Names, std::function<void(CProfilLinkFromToReg&)>> changes[] = {
        {{"A", "B", "C"},
         [](auto& list) {
             ProfileHeader header = MakeHeader("C", 3);
             list.Add(&header, 0);
         }},
        {{"B"}, [](auto& list) { list.Remove("A"); }},
    };
    for (const auto& [after, change] : changes)
    {
        const auto saveUnder = [&](Refusal refusal) {
            Store(2, Join({Header("A", 1), Header("B", 2)}));
            CProfilLinkFromToReg list(host.Bridge(), 1252);
            list.Load();
            change(list);
            host.refuseWrite = std::move(refusal);
            EXPECT_FALSE(list.Save());
            host.refuseWrite = {};
        };
        for (const char* refused : {"QvProfileCount", "QvProfileData"})
        {
            saveUnder(Named(refused));
            EXPECT_EQ(host.StoredNames(), before) << refused;
            EXPECT_EQ(host.Values().ReadNumber("QvProfileCount"), 2U) << refused;
        }

        // Here the first write cannot be taken back either.
        saveUnder(FromNth(2));
        EXPECT_THAT(NamesIn(Loaded()), testing::AnyOf(before, after));
    }

    // An empty list hides the headers that it had before. Growing again, it must not show them for a moment.
    for (Refusal refusal : {Named("QvProfileCount"), Named("QvProfileData"), FromNth(2)})
    {
        Store(0, Join({Header("A", 1), Header("B", 2)}));
        CProfilLinkFromToReg list(host.Bridge(), 1252);
        list.Load();
        ProfileHeader header = MakeHeader("C", 3);
        list.Add(&header, 0);
        host.refuseWrite = std::move(refusal);
        EXPECT_FALSE(list.Save());
        host.refuseWrite = {};
        EXPECT_THAT(NamesIn(Loaded()), IsEmpty());
    }

    host.withheld = {Record::WritablePrinterHandle};
    EXPECT_FALSE(Loaded()->Save());
}

// A host that loads the list, lets time pass, and saves it, would write its old copy over what another
// program has stored in between.
TEST_F(ProfileList, AHostsSaveOverAListThatAnotherProgramChangedIsRefused)
{
    const auto storeWithValues = [&](std::string_view name, u32 number) {
        host.StoreProfile(MakeHeader(name, number), {{"HvSample", Bytes{static_cast<u8>(number)}}});
    };
    const struct
    {
        const char* what;
        std::function<void()> other;
        Names stored;
    } cases[] = {
        {"deleted B",
         [&] {
             Store(2, Join({Header("Factory Default", 0), Header("A", 1)}));
             host.Values().Delete("QVP_0002_HvSample");
             host.Values().Delete("QVP_0002");
         },
         {"Factory Default", "A"}},
        {"added D", [&] { storeWithValues("D", 3); }, {"Factory Default", "A", "B", "D"}},
        {"renamed B",
         [&] {
             Store(3, Join({Header("Factory Default", 0), Header("A", 1), Header("E", 2)}));
         },
         {"Factory Default", "A", "E"}},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.what);
        for (const std::string& name : host.Values().Names())
            if (name.starts_with("QvProfile") || (name.starts_with("QVP_") && !name.starts_with("QVP_0000")))
                host.Values().Delete(name);
        storeWithValues("A", 1);
        storeWithValues("B", 2);

        const List list = Loaded();
        standin::StoreProfileValue(host.Values(), 4, "HvSample", Bytes{4}); // the host's new profile C
        each.other();
        const auto before = host.Snapshot();
        Add(list, "C", 4);
        EXPECT_FALSE(list->Save());
        EXPECT_EQ(host.Snapshot(), before);
        EXPECT_THAT(FaultsOfListedProfiles(host), IsEmpty());

        // Load again and redo.
        EXPECT_TRUE(list->Load());
        Add(list, "C", 4);
        EXPECT_TRUE(list->Save());
        Names stored = each.stored;
        stored.push_back("C");
        EXPECT_EQ(host.StoredNames(), stored);
        EXPECT_THAT(FaultsOfListedProfiles(host), IsEmpty());
        // What the host saved last is the list's own, which it may change and save again.
        EXPECT_TRUE(list->Move("C", ""));
        EXPECT_TRUE(list->Save());
        EXPECT_EQ(host.StoredNames().front(), "C");
    }
}

// The lines that outside_host.cpp prints.
Names RunOutsideHost(const std::string& arguments)
{
    const std::string program = standin::BesideProgram("outside_host.exe").string();
    FILE* output = _popen(Format(R"(""%s" %s")", program.c_str(), arguments.c_str()).c_str(), "rt");
    Names lines;
    for (char line[200]; output && std::fgets(line, sizeof(line), output);)
        lines.emplace_back(line);
    EXPECT_EQ(_pclose(output), 0) << arguments;
    return lines;
}

TEST_F(ProfileList, AHostWithOnlyTheExportsReadsBack25ProfilesInANewProcess)
{
    RunOutsideHost(Format(R"(fill "%s")", host.NarrowName().c_str()));

    Names expected;
    for (int number = 25; number >= 1; --number)
        expected.push_back(Format("%d: Profile %d, Comment %d, Value %d\n", number, number, number, number));
    expected.emplace_back("0: Factory Default, The settings that the printer came with., Value 0\n");
    EXPECT_EQ(RunOutsideHost(Format(R"(list "%s")", host.NarrowName().c_str())), expected);
}

} // namespace
} // namespace qv::test
