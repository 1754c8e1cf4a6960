// The page object's two operations that open its window.
#include "page/profile_page.h"

#include "support/guarded.h"

namespace qv
{
namespace
{

ProfilePage& NewPage(std::unique_ptr<PageView>& slot, ApiControlSetProfil& owner)
{
    auto page = std::make_unique<ProfilePage>(owner);
    ProfilePage& made = *page;
    slot = std::move(page);
    return made;
}

} // namespace

int ApiControlSetProfil::RunProfileDialog(HWND parent)
{
    if (!MayRunCommand())
        return 0;
    FetchResourceModule();
    const u16 templateId = GetPageTemplateId();
    return NewPage(m_pPage, *this).ShowModal(parent, templateId);
}

SIZE* ApiControlSetProfil::CreatePage(SIZE* size)
{
    Guarded([&] {
        if (PageWindow())
            return;
        FetchResourceModule();
        const u16 templateId = GetPageTemplateId();
        NewPage(m_pPage, *this).ShowModeless(templateId);
    });
    RECT rect{};
    GetWindowRect(PageWindow(), &rect);
    if (size)
        *size = {rect.right - rect.left, rect.bottom - rect.top};
    return size;
}

} // namespace qv
