// Decodes PNG pictures with libpng and hands their pixels to GDI.
#include "support/image.h"

#include "support/masked_bitmap.h"

#include <png.h>

#include <utility>

namespace qv
{
namespace
{

// A damaged header must not make us allocate gigabytes.
constexpr u32 kMaxSide = 4096;

u8 Premultiplied(u8 color, u8 alpha)
{
    return (color * alpha + 127) / 255;
}

} // namespace

Image::Image(SIZE size, std::vector<Pixel> pixels) : m_size(size), m_pixels(std::move(pixels)) {}

std::optional<Image> Image::Decode(std::span<const u8> png)
{
    png_image reader{.version = PNG_IMAGE_VERSION};
    const ScopeExit release([&] { png_image_free(&reader); });
    if (!png_image_begin_read_from_memory(&reader, png.data(), png.size()))
        return std::nullopt;
    if (reader.width > kMaxSide || reader.height > kMaxSide)
        return std::nullopt;

    reader.format = PNG_FORMAT_BGRA;
    reader.flags |= PNG_IMAGE_FLAG_16BIT_sRGB; // or 16-bit colours would count as linear, and come out pale
    std::vector<Pixel> pixels(reader.width * reader.height);
    if (!png_image_finish_read(&reader, nullptr, pixels.data(), 0, nullptr))
        return std::nullopt;
    return Image({static_cast<LONG>(reader.width), static_cast<LONG>(reader.height)}, std::move(pixels));
}

std::optional<Image> Image::FromResource(HMODULE module, const char* type, u16 id)
{
    const HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(id), type);
    const void* bytes = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    if (!bytes)
        return std::nullopt;
    return Decode({static_cast<const u8*>(bytes), SizeofResource(module, resource)});
}

UniqueBitmap Image::MakeBitmap(HDC dc) const
{
    return ToBitmap(dc, m_pixels, 24);
}

void Image::SetTransparentColor(COLORREF color)
{
    for (Pixel& pixel : m_pixels)
    {
        if (RGB(pixel.red, pixel.green, pixel.blue) == color)
            pixel.alpha = 0;
    }
}

void Image::Draw(HDC target, POINT at) const
{
    std::vector<Pixel> premultiplied = m_pixels;
    for (auto& [blue, green, red, alpha] : premultiplied)
    {
        blue = Premultiplied(blue, alpha);
        green = Premultiplied(green, alpha);
        red = Premultiplied(red, alpha);
    }

    const UniqueBitmap bitmap = ToBitmap(target, premultiplied, 32);
    const BitmapDC source(target, bitmap.get());
    const BLENDFUNCTION blend{
        .BlendOp = AC_SRC_OVER, .SourceConstantAlpha = 255, .AlphaFormat = AC_SRC_ALPHA};
    AlphaBlend(target, at.x, at.y, m_size.cx, m_size.cy, source, 0, 0, m_size.cx, m_size.cy, blend);
}

UniqueBitmap Image::ToBitmap(HDC dc, std::span<const Pixel> pixels, u16 bitsPerPixel) const
{
    UniqueBitmap bitmap = CreateTopDownDIB(m_size.cx, m_size.cy, bitsPerPixel);
    const BITMAPINFO format = TopDownFormat(m_size.cx, m_size.cy, 32);
    if (!bitmap || !SetDIBits(dc, bitmap.get(), 0, m_size.cy, pixels.data(), &format, DIB_RGB_COLORS))
        return nullptr;
    return bitmap;
}

} // namespace qv
