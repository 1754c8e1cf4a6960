// The pictures from which a profile's icon is chosen.
#include "dialogs/profile_icons.h"

#include "support/image.h"

namespace qv
{

SIZE ProfileIcons::Size()
{
    return Decoded(0).size;
}

HBITMAP ProfileIcons::Bitmap(u32 index)
{
    return index < m_icons.size() ? Decoded(index).bitmap.get() : nullptr;
}

void ProfileIcons::Draw(HDC dc, u32 index, POINT at)
{
    if (!Bitmap(index))
        return;
    Icon& icon = Decoded(index);
    if (!icon.masked)
        icon.masked.emplace().Create(icon.bitmap.get());
    icon.masked->Draw(dc, at);
}

ProfileIcons::Icon& ProfileIcons::Decoded(u32 index)
{
    std::optional<Icon>& icon = m_icons.at(index);
    if (icon)
        return *icon;

    const auto id = static_cast<u16>(res::FirstProfileIcon + index);
    const std::optional<Image> image = Image::FromResource(m_resources, res::PictureType, id);
    icon = image ? Icon{image->Size(), image->MakeBitmap(WindowDC()), {}} : Icon{};
    return *icon;
}

} // namespace qv
