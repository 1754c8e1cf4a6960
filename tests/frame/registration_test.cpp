// The module's entry in the host's module registry: writing, reporting and removing it.
#include "harness/imports.h"

#include <gmock/gmock.h>

namespace qv::test
{
namespace
{

constexpr u64 kFileVersion = 0x0001'0000'0000'0000; // 1.0.0.0

// The stand-in's manager on an empty key, with answers that a test can change.
class Registration : public testing::Test, public standin::ModuleManager
{
public:
    Registration() : ModuleManager(Entries()) {}
    ~Registration() override { Entries().DeleteKey(); }

    static standin::RegistryKey Entries() { return {HKEY_CURRENT_USER, R"(SOFTWARE\Halvern\TestModules)"}; }
    static Bytes Entry(int number)
    {
        return Entries().Read("FeatureSet" + std::to_string(number)).value_or(Bytes());
    }

    static Bytes StoreEntry(int number, u32 moduleId, u32 flags = 0x300, u64 version = 0)
    {
        Bytes entry(160);
        View(entry).Set(Field<u32>{132}, moduleId);
        View(entry).Set(Field<u32>{136}, flags);
        View(entry).Set(Field<u64>{144}, version);
        Entries().Write("FeatureSet" + std::to_string(number), entry);
        return entry;
    }

    u32 Install() { return static_cast<u32>(TheModule().InstallModule(this, 0)); }
    static u32 Command(u32 command, CApiModuleManager* manager, void* record = nullptr)
    {
        return static_cast<u32>(TheModule().RunQVModuleCmd(ModuleCommand{command}, manager, 0, record));
    }

    // The status and the registered version.
    using Report = std::pair<u32, u64>;
    Report AskStatus()
    {
        Bytes record(552);
        EXPECT_EQ(Command(604, this, record.data()), 0U);
        return {View(record).Get(Field<u32>{536}), View(record).Get(Field<u64>{544})};
    }

    bool IsNarrowPlatform() override { return narrow; }
    bool CanInstallModule() override { return mayInstall; }
    bool SetModuleRegistryEntry(const char* name, const FeatureSetRecord* record) override
    {
        return takesEntries && ModuleManager::SetModuleRegistryEntry(name, record);
    }
    const char* GetModuleNamePattern(const char* usual) override { return pattern ? pattern : usual; }

    bool narrow = false;
    bool mayInstall = true;
    bool takesEntries = true;
    const char* pattern = nullptr;
};

Bytes ExpectedEntry(std::string_view pattern)
{
    Bytes entry(160);
    const auto put = [&](std::size_t offset, std::string_view bytes) {
        std::ranges::copy(bytes, &entry[offset]);
    };
    put(0, "\xA0");
    put(4, pattern);
    put(36, "CProfil");
    put(68, pattern);
    put(100, "CControlSetProfil");
    put(132, "\xD0\x04");
    put(137, "\x03");
    put(150, "\x01");
    put(152, "\x40\x9C");
    return entry;
}

TEST_F(Registration, RegistersReportsAndRemoves)
{
    EXPECT_EQ(AskStatus(), Report(903, 0));
    EXPECT_EQ(Command(602, this), 11U);

    EXPECT_EQ(Command(601, this), 0U);
    EXPECT_EQ(Entry(2), ExpectedEntry("VTPF60_%s.dll"));
    EXPECT_EQ(AskStatus(), Report(901, kFileVersion));

    EXPECT_EQ(Command(602, this), 0U);
    EXPECT_THAT(Entries().Names(), testing::ElementsAre("FeatureSet1"));
    EXPECT_EQ(AskStatus(), Report(903, 0));
}

TEST_F(Registration, TakesTheFirstFreeEntryAndLaterRewritesIt)
{
    const Bytes second = StoreEntry(2, 77);
    const Bytes third = StoreEntry(3, 78);
    EXPECT_EQ(Install(), 0U);
    EXPECT_EQ(Entry(4), ExpectedEntry("VTPF60_%s.dll"));

    StoreEntry(4, 1232, 0x200, 5);
    EXPECT_EQ(AskStatus(), Report(902, 5));

    narrow = true; // the path, and with it the version, comes another way
    EXPECT_EQ(Install(), 0U);
    EXPECT_EQ(Entry(2), second);
    EXPECT_EQ(Entry(3), third);
    EXPECT_EQ(Entry(4), ExpectedEntry("VTPF60_%s.dll"));
    EXPECT_EQ(Entry(5), Bytes());
}

TEST_F(Registration, OnlyRemovalLooksAtTheFirstEntry)
{
    Entries().Delete("FeatureSet1");
    EXPECT_EQ(Install(), 0U);
    EXPECT_EQ(AskStatus(), Report(901, kFileVersion));
    EXPECT_EQ(Command(602, this), 11U);
    EXPECT_NE(Entry(2), Bytes());
}

TEST_F(Registration, OnlyAManagerThatHasTheSlotIsAskedForThePattern)
{
    pattern = "A pattern of well over thirty-one characters %s.dll";
    const struct
    {
        u32 tag;
        u32 version;
        const char* stored;
    } cases[] = {
        {0x48764D4D, 1, "A pattern of well over thirty-o"},
        {0x48764D4D, 0, "VTPF60_%s.dll"},
        {0x4D4D7648, 1, "VTPF60_%s.dll"},
    };
    for (const auto& each : cases)
    {
        m_tag = each.tag;
        m_version = each.version;
        EXPECT_EQ(Install(), 0U);
        EXPECT_EQ(Entry(2), ExpectedEntry(each.stored)) << each.tag << ' ' << each.version;
    }
}

TEST_F(Registration, TheStatusLeavesTheBytesBetweenItsFieldsAlone)
{
    Bytes record(552, 0xEE);
    ASSERT_EQ(Command(604, this, record.data()), 0U);

    const ConstView view = record;
    EXPECT_EQ(view.Get(Text<wchar_t, 260>{0}),
              standin::BesideProgram("VTPF60_" QV_MODULE_SUFFIX ".dll").native());
    EXPECT_THAT(view.From(520).ToBytes(),
                testing::ElementsAreArray<u8>({1,    0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, //
                                               0,    0,    0,    0,    0,    0,    1,    0,    //
                                               0x87, 3,    0,    0,    0xEE, 0xEE, 0xEE, 0xEE, //
                                               0,    0,    0,    0,    0,    0,    0,    0}));
}

TEST_F(Registration, RefusalsAndBadArguments)
{
    takesEntries = false;
    EXPECT_EQ(Install(), 5U);
    takesEntries = true;
    mayInstall = false;
    EXPECT_EQ(Install(), 1U);
    EXPECT_EQ(Entry(2), Bytes());

    for (const u32 command : {0, 600, 603, 605})
        EXPECT_EQ(Command(command, this), 10U) << command;
    EXPECT_EQ(Command(604, this, nullptr), 65535U);

    Bytes record(552);
    for (const u32 command : {601, 602, 604})
        EXPECT_EQ(Command(command, nullptr, record.data()), 65535U) << command;
    EXPECT_EQ(static_cast<u32>(TheModule().InstallModule(nullptr, 0)), 65535U);
}

} // namespace
} // namespace qv::test
