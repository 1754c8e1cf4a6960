// What the tests of the application bindings share: stored bindings spelt out byte by byte, and the way from
// the page to their dialog.
#pragma once

#include "dialogs/app_profile_dlg.h"
#include "harness/handmade_file.h"
#include "harness/host_test.h"

namespace qv::test
{

// Controls of the page.
constexpr int kProfileRows = 1149;
constexpr int kOpenBindings = 5103;
// These three are the same on the page and in the bindings dialog.
constexpr int kAdd = 106;
constexpr int kDelete = 107;
constexpr int kEdit = 108;
// Of the bindings dialog. The editor's list of profiles has the same id as its list.
constexpr int kList = 1068;
constexpr int kNote = 1069;
constexpr int kLock = 5204;
// Of the editor.
constexpr int kAppName = 1508;
constexpr int kUseKnown = 1518;
constexpr int kKnownApps = 5251;
constexpr int kKnownAppsHint = 1337; // goes with the known applications
constexpr int kUseTyped = 5249;
constexpr int kExecutable = 1061;
constexpr int kBrowse = 1016;

using Strings = std::vector<std::string>;

struct Binding
{
    std::string app;
    std::string executable;
    u32 number = 1;
    std::string profile = "Draft";
    std::string comment = "Saves toner";
    u8 flag = 0;
};

inline Binding ToPhoto(std::string app, std::string executable)
{
    return {std::move(app), std::move(executable), 2, "Photo", "Glossy"};
}

inline Bytes BindingRecords(const std::vector<Binding>& bindings)
{
    using namespace handmade;
    Bytes data;
    for (const Binding& b : bindings)
        Append(data, Join({Padded(b.profile, 32), Padded(b.comment, 512), Padded(b.app, 32),
                           Padded(b.executable, 32), Dword(b.number), Dword(b.flag)}));
    return data;
}

// Those of the bindings dialog's buttons that are enabled.
inline std::string EnabledButtons(Dialog bindings)
{
    std::string names;
    for (const auto& [control, name] :
         {std::pair{IDOK, " OK"}, {kAdd, " Add"}, {kEdit, " Edit"}, {kDelete, " Delete"}})
        if (bindings.IsEnabled(control))
            names += name;
    return names.erase(0, 1);
}

// The printer has the profiles Draft (1) and Photo (2) behind the factory default.
class BindingsFixture : public HostTest
{
public:
    BindingsFixture() { StoreProfiles(Place::Printer); }

    void StoreProfiles(Place place)
    {
        host.StoreProfile(MakeHeader("Draft", 1, "Saves toner"), {}, place);
        host.StoreProfile(MakeHeader("Photo", 2, "Glossy"), {}, place);
    }

    void ConnectAsClient(Place place)
    {
        StoreProfiles(Place::PerUser);
        host.ConnectAsClient(place);
        host.ModelInfo().Set(Flag<u32>{4448, Bit{1}}, true); // the page offers the bindings to a client
    }

    void HideFactoryDefault() { host.ModelInfo().Set(Flag<u32>{4448, Bit{0}}, true); }

    void Store(const std::vector<Binding>& bindings, Place place = Place::Printer)
    {
        host.Values(place).WriteNumber("QvProfileAppCount", bindings.size());
        host.Values(place).Write("QvProfileAppData", BindingRecords(bindings));
    }

    void ExpectStored(const std::vector<Binding>& bindings, Place place = Place::Printer)
    {
        const standin::RegistryKey values = host.Values(place);
        EXPECT_EQ(values.ReadNumber("QvProfileAppCount"), bindings.size());
        EXPECT_EQ(values.Type("QvProfileAppCount"), REG_DWORD);
        EXPECT_EQ(values.Read("QvProfileAppData"), BindingRecords(bindings));
        EXPECT_EQ(values.Type("QvProfileAppData"), REG_BINARY);
    }

    void ExpectLastMessage(u32 text, u32 caption, UINT flags)
    {
        ASSERT_FALSE(messageBoxes.empty());
        EXPECT_EQ(messageBoxes.back().text, host.Utf8Text(text));
        EXPECT_EQ(messageBoxes.back().caption, host.Utf8Text(caption));
        EXPECT_EQ(messageBoxes.back().flags, flags);
    }

    // Works the page of the built module, and closes it.
    void OnPage(const Steps& steps)
    {
        ExpectDialog([&](Dialog page) {
            steps(page);
            page.Click(IDCANCEL);
        });
        TheModule().RunProfile(nullptr, host.Collection(), nullptr, nullptr);
    }

    // Works the dialog that a button opens.
    void Open(Dialog owner, int button, Steps steps)
    {
        ExpectDialog(std::move(steps));
        owner.Click(button);
    }

    void InBindings(const Steps& steps)
    {
        OnPage([&](Dialog page) { Open(page, kOpenBindings, steps); });
    }

    // Without the page, whose re-link would first tidy up what is stored.
    void InBindingsAlone(Steps steps)
    {
        ExpectDialog(std::move(steps));
        CAppProfileDlg().DoModal(nullptr, host.Bridge());
    }

    // Works the editor for a new binding, and then closes the bindings dialog with OK.
    void Adding(const Steps& steps)
    {
        InBindings([&](Dialog bindings) {
            Open(bindings, kAdd, steps);
            bindings.Click(IDOK);
        });
    }

    // The editor's steps that bind a typed executable to Draft.
    static Steps Typing(std::string app, std::string executable)
    {
        return [=](Dialog editor) {
            editor.Type(kAppName, app);
            editor.Click(kUseTyped);
            editor.Type(kExecutable, executable);
            editor.SelectRow(kList, "Draft");
            editor.Click(IDOK);
        };
    }
};

} // namespace qv::test
