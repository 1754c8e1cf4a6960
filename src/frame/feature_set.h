// "CProfil": the object by which the host knows that the driver has profiles. It hands out nothing.
#pragma once

#include "store/profile_list.h"
#include "support/guarded.h"

#include <memory>

namespace qv
{

class CProfil final : public CApiProfil
{
public:
    void Init(CApiFeatureSetHost* host) override
    {
        m_pHost = host;
        if (!host)
            return;
        Guarded([&] {
            CApiDriverUIManager* driver = host->GetDriverUIManager();
            m_pProfileList = std::make_unique<CProfilLinkFromToReg>();
            m_pProfileList->Init(driver ? driver->GetSettings() : nullptr,
                                 driver ? driver->GetDevMode() : nullptr, driver, nullptr, CP_ACP);
        });
    }
    void Update() override {}
    void SetNumber(u32 number) override { m_nNumber = number; }
    u32 GetNumber() override { return m_nNumber; }
    u32 GetState() override { return 0; }

private:
    std::unique_ptr<CProfilLinkFromToReg> m_pProfileList; // without a collection it reads and writes nothing
    CApiFeatureSetHost* m_pHost = nullptr;                // the host's
    u32 m_nNumber = 0;
};

} // namespace qv
