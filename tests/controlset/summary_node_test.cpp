// The line that the host shows for the module: the name of the applied profile.
#include "harness/host_test.h"

namespace qv::test
{
namespace
{

constexpr Text<char, 32> kApplied{906};

class SummaryNode : public HostTest
{
public:
    SummaryNode()
    {
        collection->SetUIManager(&host);
        collection->SetDriverUIManager(&host);
        host.StoreProfile(MakeHeader("Draft", 1));
    }

    // The node's value for that applied name.
    std::wstring Shown(std::string_view applied)
    {
        host.Settings().Set(kApplied, applied);
        const TreeListNode* node = collection->GetSummary();
        return node ? node->pszText : L"(no node)";
    }

    std::unique_ptr<CApiCtrlSetCollection> collection =
        TheModule().Make<CApiCtrlSetCollection>("CControlSetProfil");
};

TEST_F(SummaryNode, IsOneNodeWithTheTitleAndTheAppliedName)
{
    host.texts[11] = std::wstring(200, L'T');
    host.Settings().Set(kApplied, "Draft");

    // The host chains the node to those of other modules.
    TreeListNode foreign{};
    collection->GetSummary()->pNext = &foreign;
    const TreeListNode* node = collection->GetSummary();

    EXPECT_EQ(node->pszName, std::wstring(127, L'T'));
    EXPECT_STREQ(node->pszText, L"Draft");
    EXPECT_EQ(ConstView(node, 48).From(16).ToBytes(), Bytes(32));
}

TEST_F(SummaryNode, KeepsTheNameOfAProfileThatExistsAndReplacesAnyOther)
{
    // Draft is in the stored list, and the factory default goes by its fixed name and by its text
    // 1940, here Standard, unless the model hides it. An unlisted name stays only if the host is a
    // client and also accepts such names, which helps neither an empty name nor a hidden factory
    // default.
    const struct
    {
        const char* applied;
        bool kept;
        bool hidesFactoryDefault = false;
        bool client = false;
        bool acceptsUnlisted = false;
    } cases[] = {
        {"Draft", true},
        {"draft", false},
        {"", false},
        {"Standard", true},
        {"Factory Default", true},
        {"Draft", true, true},
        {"Standard", false, true},
        {"Standard", false, true, true, true},
        {"Gone", false, false, false, true},
        {"Gone", false, false, true, false},
        {"Gone", true, false, true, true},
        {"", false, false, true, true},
    };
    host.texts = {{1940, L"Standard"}, {562, L"&Keines"}};
    for (const auto& each : cases)
    {
        SCOPED_TRACE(&each - cases);
        host.ModelInfo().Set(Field<u32>{4448}, each.hidesFactoryDefault);
        host.options.clientConnection = each.client;
        host.options.acceptsUnlistedProfile = each.acceptsUnlisted;

        const std::string expected = each.kept ? each.applied : "Keines";
        EXPECT_EQ(Shown(each.applied), ToWide(expected, CP_ACP));
        EXPECT_EQ(host.Settings().Get(kApplied), expected);
    }
}

TEST_F(SummaryNode, FollowsTheListItsPlaceAndTheDeviceMode)
{
    EXPECT_EQ(Shown("Later"), L"None");
    host.StoreProfile(MakeHeader("Later", 2));
    // This replaces the device mode in which the name had become None, so the node has to take the
    // name from the host's current device mode and not through an older pointer.
    host.ResetDevMode(1);
    EXPECT_EQ(Shown("Later"), L"Later");

    host.StoreProfile(MakeHeader("Own", 1), {}, Place::PerUser);
    host.ConnectAsClient(Place::PerUser);
    EXPECT_EQ(Shown("Own"), L"Own");
    EXPECT_EQ(Shown("Later"), L"None");

    // With the list unreadable the name cannot be checked, so it is left as it is and not replaced
    // by None.
    host.refuseRead = Named("QvProfileData");
    EXPECT_EQ(Shown("Own"), L"Own");
}

TEST_F(SummaryNode, SpeaksTheLanguageAndCutsTheNameToItsField)
{
    host.options.language = 1041;
    // In code page 932 these two bytes are one character whose second byte equals a backslash, so
    // the name must not be handled byte by byte.
    host.StoreProfile(MakeHeader("\x95\x5C", 2));
    EXPECT_EQ(Shown("\x95\x5C"), L"\u8868");

    const std::wstring none(20, L'\u7121');
    // 20 characters take 40 bytes in code page 932, too many for the 32-byte field. 15 of them
    // need 30 bytes and a terminator; a 16th would leave no room for it. The node still shows all
    // 20, and the nines at 938, right behind the field, must survive.
    host.texts[562] = none + L"(&N)";
    host.Settings().Sub({938, 10}).Fill(Bytes(10, 9));
    EXPECT_EQ(Shown("Gone"), none);
    EXPECT_EQ(host.Settings().Get(kApplied), ToNarrow(none.substr(0, 15), 932));
    EXPECT_EQ(host.Settings().Sub({938, 10}).ToBytes(), Bytes(10, 9));
}

TEST_F(SummaryNode, HasNoValueOnTheNarrowPlatformAndIsAbsentWithoutTheHostsRecords)
{
    host.options.platformKind = 3;
    EXPECT_EQ(Shown("Gone"), L"");
    EXPECT_EQ(host.Settings().Get(kApplied), "Gone");

    for (const Record record : {Record::DevMode, Record::Settings, Record::ModelInfo, Record::Capabilities})
    {
        host.withheld = {record};
        EXPECT_EQ(collection->GetSummary(), nullptr);
    }
    // The records are given back first, so that the missing driver manager is the sole reason for
    // the last null.
    host.withheld.clear();
    collection->SetDriverUIManager(nullptr);
    EXPECT_EQ(collection->GetSummary(), nullptr);
}

} // namespace
} // namespace qv::test
