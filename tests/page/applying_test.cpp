// The page's Apply and OK, and what the host is told when the page changes something.
#include "page/page_fixture.h"

#include "support/stream_cipher.h"

namespace qv::test
{
namespace
{

constexpr u32 kProfilesPageId = 5999;

class Applying : public PageFixture
{
protected:
    void ApplyByOk(const std::string& name)
    {
        OnPage([&](Dialog page) {
            page.SelectRow(kRows, name);
            page.Click(IDOK);
        });
    }

    // The control ids of the notifications since the last call.
    Ids TakeNotifications()
    {
        Ids controls;
        for (const PSHNOTIFY& notification : std::exchange(host.told.notifications, {}))
        {
            EXPECT_EQ(notification.hdr.hwndFrom, nullptr);
            EXPECT_EQ(static_cast<int>(notification.hdr.code), -200);
            EXPECT_EQ(notification.lParam, LPARAM{0xFFFFFF38});
            controls.push_back(static_cast<int>(notification.hdr.idFrom));
        }
        return controls;
    }

    void EnableLogin()
    {
        host.Capabilities().Set(Flag<u32>{206, Bit{23}}, true);
        host.Capabilities().Set(Field<u16>{298}, 6);
        host.ModelInfo().Set(Field<u8>{1020}, 1);
        host.ModelInfo().Set(Text<char, 32>{2182}, "anna");
        host.ModelInfo().Set(Text<char, 32>{1040}, "short");
        host.ModelInfo().Set(Text<char, 32>{2053}, "the long one");
    }

    std::string StoredPassword(Place place) const
    {
        const Bytes block = host.Values(place).Read("QvUserLoginPassClient").value();
        EXPECT_EQ(block.size(), 65U);
        std::string text(block.size(), '\0');
        CStreamCipher().DecipherString(text.data(), block.data(), static_cast<i32>(block.size()));
        return text.c_str();
    }
};

TEST_F(Applying, BringsTheSavedSettingsBackAndKeepsWhatIsKept)
{
    constexpr Field<u8> kAlwaysKept{1836};
    constexpr Field<u8> kCarried{901};
    constexpr Bits<u32> kTonerLite{16, Bit{20}, Bit{23}};
    standin::SetPaper(host.DevMode(), host.PrinterModel(), DMPAPER_LETTER);
    host.DevMode().Set(kCopies, 3);
    host.Values().Write("HvFormToTray", Bytes{1, 2, 3, 4});
    Bytes expected = host.DevMode().ToBytes();
    ASSERT_TRUE(SaveAs("Letters"));

    host.ReplaceDevMode(host.DefaultDevMode());
    host.Values().Write("HvFormToTray", Bytes{9, 9, 9, 9});
    host.ModelInfo().Set(Flag<u32>{16, Bit{19}}, true); // locks TonerLite
    for (const View settings : {host.Settings(), FindPrivateBlock(View(expected), PRIVATE_DATA_ID_MAIN)})
    {
        settings.Set(kAlwaysKept, 7);
        settings.Set(kCarried, 1);
        settings.Set(kTonerLite, 1);
    }
    VisitPage([&](Dialog page) {
        page.SelectRow(kRows, "Letters");
        page.Click(kApply);
        EXPECT_FALSE(page.IsEnabled(kApply));
        page.SelectRow(kRows, kFactory);
        EXPECT_TRUE(page.IsEnabled(kApply));
    });

    // Beyond that the settings differ only by the profile's name and marks.
    const View settings = FindPrivateBlock(View(expected), PRIVATE_DATA_ID_MAIN);
    settings.Set(kAppliedName, "Letters");
    settings.Set(Flag<u16>{2012, Bit{0}}, true);
    settings.Set(Flag<u16>{2020, Bit{2}}, true);
    EXPECT_THAT(host.DevMode().ToBytes(), testing::ElementsAreArray(expected));
    EXPECT_EQ(host.Values().Read("HvFormToTray"), (Bytes{1, 2, 3, 4}));
    VisitPage([](Dialog page) { EXPECT_EQ(page.SelectedRows(kRows), Ids{1}); });
}

TEST_F(Applying, ALockedSecurityPackageKeepsThePrintersValues)
{
    host.StoreProfile(MakeHeader("A", 1), {{"Default DevMode", host.DefaultDevMode()}, {"HvMark", Bytes{1}}});
    host.ModelInfo().Set(Flag<u32>{16, Bit{18}}, true);
    ApplyByOk("A");
    EXPECT_EQ(host.Settings().Get(kAppliedName), "A");
    EXPECT_FALSE(host.Values().Has("HvMark"));
}

// A damaged profile is refused with a message: see the stale rows' tests.
TEST_F(Applying, AProfileWithoutADeviceModeGivesItsValues)
{
    host.StoreProfile(MakeHeader("Bare", 2), {{"HvMark", Bytes{2}}});
    host.Values().Write("QVColorData2", Bytes(1728, 5));
    host.Settings().Set(kAppliedName, "Former");

    ApplyByOk("Bare");
    EXPECT_EQ(host.told.devModeSets, 0);
    EXPECT_EQ(host.Settings().Get(kAppliedName), "Bare");
    EXPECT_EQ(host.Values().Read("HvMark"), Bytes{2});
    Bytes colorData(1728, 5);
    std::fill_n(colorData.begin(), 8, 0);
    EXPECT_EQ(host.Values().Read("QVColorData2"), colorData);
}

TEST_F(Applying, ApplyTellsTheHostsPageAndOkLeavesThatToTheHost)
{
    StoreProfiles({"A", "B"});
    host.options.pageId = 42;
    OnPage([&](Dialog page) {
        page.SelectRows(kRows, {});
        page.Send(WM_COMMAND, kApply);
        EXPECT_EQ(TakeNotifications(), Ids{1016});
        EXPECT_THAT(host.told.changedPages, IsEmpty());

        page.SelectRow(kRows, "A");
        page.Click(kApply);
        EXPECT_EQ(host.DevMode().Get(kCopies), 11);
        EXPECT_EQ(TakeNotifications(), Ids{1016});

        page.SelectRow(kRows, "B");
        page.Press(VK_RETURN);
    });
    EXPECT_EQ(host.DevMode().Get(kCopies), 12);
    EXPECT_THAT(TakeNotifications(), IsEmpty());
    EXPECT_THAT(host.told.changedPages, ElementsAre(42));
}

TEST_F(Applying, AChangedListIsReportedOnlyToThePageThatShowsProfiles)
{
    StoreProfiles({"A", "B", "C"});
    const auto deleteAndClose = [&](int button) {
        OnPage([&](Dialog page) {
            page.SelectRows(kRows, {1});
            ExpectMessageBox(IDYES);
            page.Click(kDelete);
            page.Click(button);
        });
        return TakeNotifications();
    };
    EXPECT_THAT(deleteAndClose(IDCANCEL), IsEmpty());
    EXPECT_TRUE(SaveAs("D"));
    EXPECT_THAT(TakeNotifications(), IsEmpty());

    host.options.pageId = kProfilesPageId;
    VisitPage();
    OnPage([](Dialog page) {
        page.SelectRows(kRows, {});
        page.Click(IDOK);
    });
    EXPECT_THAT(TakeNotifications(), IsEmpty());
    EXPECT_EQ(deleteAndClose(IDCANCEL), Ids{0});
    EXPECT_EQ(deleteAndClose(IDOK), Ids{0});
    EXPECT_TRUE(SaveAs("E"));
    EXPECT_EQ(TakeNotifications(), Ids{0});
}

TEST_F(Applying, StoresTheLoginWithItsPasswordEnciphered)
{
    EnableLogin();
    VisitPage([](Dialog page) { page.Click(kApply); });
    EXPECT_EQ(host.Values().Read("QvUserLoginIDClient"), (Bytes{'a', 'n', 'n', 'a', 0, 0, 0}));
    EXPECT_EQ(StoredPassword(Place::Printer), "short");

    host.options.clientLoginStore = true;
    host.Capabilities().Set(Field<u16>{258}, 1);
    ApplyByOk(kFactory);
    EXPECT_EQ(StoredPassword(Place::PerUser), "the long one");
    EXPECT_EQ(StoredPassword(Place::Printer), "short");
}

TEST_F(Applying, StoresTheLoginOrElseTheAccountCode)
{
    const Bytes code{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    constexpr Field<u8> kLoginOn{1020};
    constexpr Flag<u32> kAccounting{202, Bit{0}};
    const Names login{"QvUserLoginIDClient", "QvUserLoginPassClient"};
    const Names account{"QvJobAccountClient"};
    const struct
    {
        std::vector<FixedValue> model;
        std::vector<FixedValue> capabilities;
        Names written;
    } cases[] = {
        {{}, {}, login},
        {{}, {{Field<u16>{298}, 0}}, {}},
        {{}, {{Flag<u32>{206, Bit{23}}, 0}}, account},
        {{{Field<u8>{1021}, 1}}, {}, account},
        {{{Field<u8>{1022}, 1}}, {}, account},
        {{{kLoginOn, 0}}, {{kAccounting, 0}, {Flag<u32>{190, Bit{12}}, 1}}, account},
        {{{kLoginOn, 0}}, {{kAccounting, 0}}, {}},
        {{{kLoginOn, 0}, {Flag<u32>{16, Bit{2}}, 0}}, {}, {}},
        {{{kLoginOn, 0}, {Flag<u32>{16, Bit{4}}, 1}}, {}, {}},
        {{{kLoginOn, 0}, {Field<u8>{21}, 1}}, {}, {}},
    };
    EnableLogin();
    host.Capabilities().Set(kAccounting, true);
    host.ModelInfo().Set(Flag<u32>{16, Bit{2}}, true);
    host.ModelInfo().From(22).Fill(code);
    const Bytes model = host.ModelInfo().ToBytes();
    const Bytes capabilities = host.Capabilities().ToBytes();

    VisitPage([&](Dialog page) {
        for (const auto& each : cases)
        {
            host.ModelInfo().Fill(model);
            host.Capabilities().Fill(capabilities);
            SetAll(host.ModelInfo(), each.model);
            SetAll(host.Capabilities(), each.capabilities);
            host.told = {};
            page.Send(WM_COMMAND, kApply);

            Names written;
            for (const Access& write : host.told.writes)
                if (write.name.ends_with("Client"))
                    written.push_back(write.name);
            EXPECT_EQ(written, each.written) << "case " << &each - cases;
        }
    });
    EXPECT_EQ(host.Values().Read("QvJobAccountClient"), code);
}

} // namespace
} // namespace qv::test
