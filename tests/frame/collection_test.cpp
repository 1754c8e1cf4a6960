// The collection, its one item and the feature set, as the host gets them from the class factory.
#include "harness/host_test.h"

namespace qv::test
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class Collection : public HostTest
{
public:
    std::unique_ptr<CApiCtrlSetCollection> collection =
        TheModule().Make<CApiCtrlSetCollection>("CControlSetProfil");
};

TEST_F(Collection, HasThePageAsItsOnlyItem)
{
    for (const auto& [flags, count] :
         {std::pair{0x10000U, 1U}, {0x10001, 1}, {1, 0}, {2, 0}, {0, 0xFFFFFFFF}, {4, 0xFFFFFFFF}})
        EXPECT_EQ(collection->GetItemCount(flags), count) << flags;
    EXPECT_EQ(collection->GetItem(1, 0x10000), nullptr);
    EXPECT_EQ(collection->GetItem(0, 0), nullptr);

    CApiControlSet* page = collection->GetItem(0, 0x10000);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetCollection(), collection.get());
    EXPECT_THAT((std::array{page->GetKind(), page->GetId(), page->GetNameId()}), ElementsAre(2, 2500, 11));
    EXPECT_STREQ(page->GetName(), L"Profile");
}

TEST_F(Collection, ItsItemTakesTheIconFromTheHostsResourcesOnceThereIsAHost)
{
    CApiControlSet* page = collection->GetItem(0, 0x10000);
    bool loaded = false;
    SIZE size{1, 1};
    EXPECT_EQ(page->GetIcon(&loaded), nullptr);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(page->CreatePage(&size)->cx, 0);

    collection->SetDriverUIManager(&host);
    EXPECT_NE(page->GetIcon(&loaded), nullptr);
    EXPECT_TRUE(loaded);
}

// Answers with one block, and calls back from within a discard, as a host may.
class ReenteringHost : public TestHost
{
public:
    explicit ReenteringHost(CApiCtrlSetCollection& listener) : m_listener(listener) {}

    PrivateDataBlock block{};

    PrivateDataBlock* GetPrivateData(u16 moduleId, u32) override
    {
        EXPECT_FALSE(m_discarding) << "Asked while the chain is not whole";
        return moduleId == 40000 ? &block : nullptr;
    }

    void DiscardPrivateData(u16 moduleId, u32) override
    {
        told.discardedBlocks.push_back(moduleId);
        m_discarding = true;
        m_listener.InvalidateDevMode();
        m_discarding = false;
    }

private:
    CApiCtrlSetCollection& m_listener;
    bool m_discarding = false;
};

TEST_F(Collection, HasAMalformedBlockOfItsOwnDiscarded)
{
    constexpr u32 kTag = 0x48765064;
    ReenteringHost driver(*collection);
    collection->SetDriverUIManager(&driver);
    const auto discarded = [&](u32 tag, u16 layout, u32 size) {
        driver.told = {};
        driver.block = {.dwTag = tag, .wModuleId = 40000, .wLayoutVersion = layout, .dwSize = size};
        collection->CheckPrivateData(&driver);
        return driver.told.discardedBlocks;
    };

    EXPECT_THAT(discarded(kTag, 256, 16), IsEmpty());
    EXPECT_THAT(discarded(kTag, 300, 16), ElementsAre(40000));
    EXPECT_THAT(discarded(kTag, 256, 32), ElementsAre(40000));
    EXPECT_THAT(discarded(0, 256, 16), ElementsAre(40000));

    host.Host::DiscardPrivateData(40000, 0);
    collection->CheckPrivateData(&host);
    EXPECT_THAT(host.told.discardedBlocks, IsEmpty()) << "There is no block";
}

TEST_F(Collection, AConversionKeepsTheHostsExceptionFromItAndTheTargetAsItIs)
{
    struct ThrowingHost : TestHost
    {
        PrivateDataBlock* FindPrivateData(const DEVMODEW*, u16) override { throw 1; }
    } throwing;
    Bytes target = host.DefaultDevMode();
    host.Block(40000).Set(Field<u16>{8}, 330);

    collection->ConvertPrivateData(&host, host.GetDevMode(), AsDevMode(target));
    collection->ConvertPrivateData(nullptr, host.GetDevMode(), AsDevMode(target));
    collection->ConvertPrivateData(&host, nullptr, AsDevMode(target));
    const DebugOutput log;
    collection->ConvertPrivateData(&throwing, host.GetDevMode(), AsDevMode(target));

    EXPECT_EQ(target, host.DefaultDevMode());
    EXPECT_THAT(
        log.lines,
        ElementsAre("Hv User  : Enter -->> CControlSetProfil::ConvertPrivateData\n  \n",
                    "Hv User  :  *** CControlSetProfil::ConvertPrivateData() Caught any exception! \n",
                    "Hv User  : Leave <<-- CControlSetProfil::ConvertPrivateData\n \n"));
}

using FeatureSet = HostTest;

TEST_F(FeatureSet, KnowsItsTypeAndTouchesNoStoredValue)
{
    struct NoDriver : CApiFeatureSetHost
    {
        CApiDriverUIManager* GetDriverUIManager() override { return nullptr; }
    } noDriver;

    for (CApiFeatureSetHost* given : std::array<CApiFeatureSetHost*, 3>{&host, &noDriver, nullptr})
    {
        const auto features = TheModule().Make<CApiCommonFeatureSet>("CProfil");
        features->Init(given);
        EXPECT_TRUE(features->IsType(4));
        EXPECT_FALSE(features->IsType(3));
        EXPECT_EQ(features->GetNumber(), 0U);
        features->SetNumber(5);
        EXPECT_EQ(features->GetNumber(), 5U);
    }
    EXPECT_THAT(host.told.reads, IsEmpty());
    EXPECT_THAT(host.told.writes, IsEmpty());
}

} // namespace
} // namespace qv::test
