// "CControlSetProfil": the module's collection, whose one control set is the page object.
#pragma once

#include "controlset/control_set.h"

namespace qv
{

// Answers the host through two managers it only borrows, one page object it owns, and a pointer to
// the module's block. CheckPrivateData, DevModeChanged and InvalidateDevMode fetch that pointer
// anew, because it points into a device mode that the host may move. Setting the driver manager
// hands this collection to the page object once more.
class CControlSetProfil final : public CApiCtrlSetCollection
{
public:
    explicit CControlSetProfil(HINSTANCE module);
    ~CControlSetProfil() override;

    void SetNumber(u32 number) override { m_nNumber = number; }
    u32 GetNumber() override { return m_nNumber; }
    u32 GetItemCount(u32 flags) override;
    void SetUIManager(CApiSheetUIManager* sheet) override;
    CApiControlSet* GetItem(u32 index, u32 flags) override;
    CApiSheetUIManager* GetSheetUIManager() override { return m_pSheetUIManager; }
    void SetDriverUIManager(CApiDriverUIManager* driver) override;
    CApiDriverUIManager* GetDriverUIManager() override { return m_pDriverUIManager; }
    void CheckPrivateData(CApiDriverUIManager* driver) override;
    void VerifyPrivateData(CApiDriverUIManager* driver) override;
    void NotifyItem(void*) override {}
    void DevModeChanged(CApiDriverUIManager* driver) override;
    void PrivateDataChanged(u32 moduleId) override;
    void InvalidateDevMode() override;
    void Refresh() override {}
    void NotifyHost(void*) override {}
    void ConvertPrivateData(CApiDriverUIManager* driver, const DEVMODEW* source, DEVMODEW* target) override;
    void Flush() override {}
    TreeListNode* GetSummary() override;

private:
    // A null driver leaves m_pBlock null.
    void FetchBlock(CApiDriverUIManager* driver);

    // The module's block in the current device mode, as last fetched.
    const PrivateDataBlock* m_pBlock = nullptr;
    u32 m_nNumber = 0;
    // Null when the constructor could not allocate it; GetItem and GetSummary then return null.
    std::unique_ptr<ApiControlSetProfil> m_pItem;
    CApiSheetUIManager* m_pSheetUIManager = nullptr;
    CApiDriverUIManager* m_pDriverUIManager = nullptr;
    // True only while DiscardPrivateData runs; InvalidateDevMode then clears m_pBlock instead of
    // asking the driver.
    bool m_bDiscarding = false;
};

} // namespace qv
