// The stand-in's preferences window, whose Apply and Edit beside its list of saved profiles use the exports
// as a host does, and tell the user what the exports leave unsaid.
#include "harness/host_test.h"

#include "host/settings.h"
#include "standin/app/control_ids.h"
#include "standin/app/preferences.h"

namespace qv::test
{
namespace
{

namespace prefs = standin::prefs;

class PreferencesWindow : public HostTest
{
protected:
    PreferencesWindow()
    {
        Bytes devMode = host.DefaultDevMode();
        View(devMode).Set(dm::dmCopies, 11);
        host.StoreProfile(MakeHeader("R", 1), {{"Default DevMode", devMode}, {"HvMark", Bytes{1}}});
        host.StoreProfile(MakeHeader("S", 2), {{"Default DevMode", devMode}});
        host.StoreProfile(MakeHeader("T", 3), {{"Default DevMode", host.DefaultDevMode()}});
        host.Values().Write("HvMark", Bytes{9});
        window.TheHost().Settings().Set(settings::strAppliedProfile, "T");
    }

    // As another program's Delete leaves it.
    void DeleteElsewhere(const std::string& name) const
    {
        std::vector<ProfileHeader> headers = host.StoredHeaders();
        const auto gone = std::ranges::find(headers, name, [](const ProfileHeader& header) {
            return std::string(TextOf(header.strProfileName));
        });
        ASSERT_NE(gone, headers.end());
        const std::string prefix = Format("QVP_%04u", gone->nProfRegNum);
        headers.erase(gone);
        host.Values().Write("QvProfileData", BytesOf(headers));
        host.Values().WriteNumber("QvProfileCount", static_cast<u32>(headers.size()));
        for (const std::string& value : host.Values().Names())
            if (value.starts_with(prefix))
                host.Values().Delete(value);
    }

    static void Choose(const Dialog& window, const std::string& name)
    {
        const std::vector<std::string> names = window.Choices(prefs::Profiles);
        const auto found = std::ranges::find(names, name);
        ASSERT_NE(found, names.end()) << name;
        window.Choose(prefs::Profiles, static_cast<int>(found - names.begin()));
    }

    // The window's own host, which the exports are given.
    standin::Preferences window{TheModule(), host.Name()};
};

TEST_F(PreferencesWindow, ApplyAndEditOfAProfileThatAnotherProgramDeletedSaySoAndRecordNothing)
{
    standin::Host& own = window.TheHost();
    const Bytes current = own.DevMode().ToBytes();
    ExpectDialog([&](Dialog preferences) {
        const std::string title = preferences.Title();
        for (const int button : {prefs::ApplyProfile, prefs::EditProfile})
        {
            SCOPED_TRACE(button);
            const std::string name = button == prefs::ApplyProfile ? "R" : "S";
            Choose(preferences, name);
            DeleteElsewhere(name);
            ExpectMessageBox(IDOK);
            preferences.Click(button);
            ASSERT_FALSE(messageBoxes.empty());
            EXPECT_EQ(messageBoxes.back().text,
                      "Another program has deleted the profile \"" + name + "\" in the meantime.");
            EXPECT_EQ(messageBoxes.back().caption, title);
            EXPECT_EQ(messageBoxes.back().owner, preferences.Window());
            EXPECT_THAT(preferences.Choices(prefs::Profiles), testing::Not(testing::Contains(name)));
        }
        preferences.Click(IDCANCEL);
    });
    window.Run(false);
    EXPECT_EQ(messageBoxes.size(), 2U);
    EXPECT_EQ(own.Settings().Get(settings::strAppliedProfile), "T");
    EXPECT_TRUE(own.DevMode() == current);
    EXPECT_EQ(host.Values().Read("HvMark"), Bytes{9});
}

// What the module cannot read is not applied either, nor recorded as applied; what it can is both.
TEST_F(PreferencesWindow, ApplyRecordsOnlyWhatWasApplied)
{
    host.Values().Write("QVP_0002", Bytes(sizeof(ProfileValueHeader), 'A'));
    standin::Host& own = window.TheHost();
    ExpectDialog([&](Dialog preferences) {
        Choose(preferences, "S");
        ExpectMessageBox(IDOK);
        preferences.Click(prefs::ApplyProfile);
        EXPECT_EQ(own.Settings().Get(settings::strAppliedProfile), "T");
        EXPECT_EQ(own.DevMode().Get(dm::dmCopies), 1);

        Choose(preferences, "R");
        preferences.Click(prefs::ApplyProfile);
        EXPECT_EQ(preferences.Text(prefs::AppliedProfile), "R");
        preferences.Click(IDCANCEL);
    });
    window.Run(false);
    ASSERT_EQ(messageBoxes.size(), 1U);
    EXPECT_EQ(messageBoxes[0].text,
              "The profile \"S\" could not be applied: its settings cannot be read, or another program is "
              "changing the profiles. Nothing has been applied.");
    EXPECT_EQ(own.Settings().Get(settings::strAppliedProfile), "R");
    EXPECT_EQ(own.DevMode().Get(dm::dmCopies), 11);
    EXPECT_EQ(host.Values().Read("HvMark"), Bytes{1});
}

} // namespace
} // namespace qv::test
