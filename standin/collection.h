// The host's own collection. It has no control sets, and only leads the module to the two managers.
#pragma once

#include "host/interfaces.h"
#include "standin/common.h"

namespace standin
{

class HostCollection : public CApiCtrlSetCollection
{
public:
    HostCollection(CApiDriverUIManager* driver, CApiSheetUIManager* sheet) : m_driver(driver), m_sheet(sheet)
    {
    }

    void SetUIManager(CApiSheetUIManager* sheet) override { m_sheet = sheet; }
    CApiSheetUIManager* GetSheetUIManager() override { return m_sheet; }
    void SetDriverUIManager(CApiDriverUIManager* driver) override { m_driver = driver; }
    CApiDriverUIManager* GetDriverUIManager() override { return m_driver; }

    void SetNumber(u32) override {}
    u32 GetNumber() override { return 0; }
    u32 GetItemCount(u32) override { return 0; }
    CApiControlSet* GetItem(u32, u32) override { return nullptr; }
    void CheckPrivateData(CApiDriverUIManager*) override {}
    void VerifyPrivateData(CApiDriverUIManager*) override {}
    void NotifyItem(void*) override {}
    void DevModeChanged(CApiDriverUIManager*) override {}
    void PrivateDataChanged(u32) override {}
    void InvalidateDevMode() override {}
    void Refresh() override {}
    void NotifyHost(void*) override {}
    void ConvertPrivateData(CApiDriverUIManager*, const DEVMODEW*, DEVMODEW*) override {}
    void Flush() override {}
    TreeListNode* GetSummary() override { return nullptr; }

private:
    CApiDriverUIManager* m_driver;
    CApiSheetUIManager* m_sheet;
};

} // namespace standin
