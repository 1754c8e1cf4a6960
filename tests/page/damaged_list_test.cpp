// A stored list that the page cannot use shows as the factory default alone, and merely opening the page
// writes nothing over it: the other profiles' headers may still be had from it, and only a change that the
// user makes writes a list.
#include "harness/stored_profiles.h"
#include "page/page_fixture.h"

#include <chrono>

namespace qv::test
{
namespace
{

using std::chrono::milliseconds;
using DamagedList = PageFixture;

TEST_F(DamagedList, OpeningThePageWritesNothingAndShowsWhatCanBeBelieved)
{
    StoreProfiles({"A", "B"});
    const Bytes whole = host.Values().Read("QvProfileData").value();
    Bytes many; // some 8 MB
    for (u32 number = 0; number < 15000; ++number)
        Append(many, BytesOf(MakeHeader(Format("P%u", number), number)));

    const struct
    {
        const char* what;
        std::optional<u32> count;
        std::optional<Bytes> data;
        u32 type;
        Names rows; // none: no more than a list can hold
    } cases[] = {
        {"a count without data", 3, std::nullopt, REG_BINARY, {kFactory}},
        {"a text for data", 3, Bytes{'A', 'B', 0}, REG_SZ, {kFactory}},
        {"a few bytes of data", 3, Bytes(10, 1), REG_BINARY, {kFactory}},
        {"whole headers without a count", std::nullopt, whole, REG_BINARY, {kFactory, "A", "B"}},
        {"a count far beyond what a list holds", 0x7FFFFFFF, many, REG_BINARY, {}},
    };
    for (const auto& [what, count, data, type, rows] : cases)
    {
        SCOPED_TRACE(what);
        host.Values().Delete("QvProfileCount");
        host.Values().Delete("QvProfileData");
        if (count)
            host.Values().WriteNumber("QvProfileCount", *count);
        if (data)
            host.Values().Write("QvProfileData", *data, type);
        const auto stored = host.Snapshot();

        Names shown;
        const auto start = std::chrono::steady_clock::now();
        VisitPage([&](Dialog page) { shown = page.Column(kRows); });
        const auto took = std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start);

        EXPECT_TRUE(host.Snapshot() == stored);
        if (rows.empty())
        {
            EXPECT_LE(shown.size(), kMostListed);
            EXPECT_LT(took.count(), 2000) << "milliseconds to open";
        }
        else
            EXPECT_EQ(shown, rows);
    }
}

// The first look of a user at their own store gives it an empty list, but only where it has none at all.
TEST_F(DamagedList, AUsersOwnHeadersWithoutACountAreTheirList)
{
    host.ConnectAsClient(Place::PerUser);
    StoreProfiles({"A", "B"}, Place::PerUser);
    host.Values(Place::PerUser).Delete("QvProfileCount");
    const std::optional<Bytes> stored = host.Values(Place::PerUser).Read("QvProfileData");

    Names shown;
    VisitPage([&](Dialog page) { shown = page.Column(kRows); });
    EXPECT_EQ(shown, (Names{kFactory, "A", "B"}));
    EXPECT_EQ(host.Values(Place::PerUser).Read("QvProfileData"), stored);
    EXPECT_FALSE(host.Values(Place::PerUser).Has("QvProfileCount"));
}

} // namespace
} // namespace qv::test
