// Pictures of what the tour sees.
#include "tour/screenshot.h"

#include "support/bytes.h"
#include "support/masked_bitmap.h"
#include "tour/user.h"

#include <png.h>

#include <utility>

namespace tour
{
namespace
{

using namespace qv;

// Waits until a window's area of the screen holds still, then writes it as a PNG. The pixels come
// from the screen and not from the window, so whatever lies in front of it is in the picture too.
// At 24 bits they already have the blue, green, red order that libpng is told to expect.
constexpr u16 kBitsPerPixel = 24;
constexpr DWORD kStillMilliseconds = 200;

// Rows from the top, each padded to whole words.
Bytes PixelsOf(const RECT& area)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    const WindowDC screen;
    const UniqueBitmap bitmap = CreateTopDownDIB(width, height, kBitsPerPixel);
    BitBlt(BitmapDC(screen, bitmap.get()), 0, 0, width, height, screen, area.left, area.top, SRCCOPY);

    BITMAP copy{};
    GetObjectW(bitmap.get(), sizeof(copy), &copy);
    // bmWidthBytes includes the padding: a row of 101 pixels has 303 bytes and takes 304.
    return ConstView(copy.bmBits, static_cast<std::size_t>(copy.bmWidthBytes) * height).ToBytes();
}

} // namespace

void SaveScreenshot(HWND window, const std::filesystem::path& file)
{
    RECT area{};
    GetWindowRect(window, &area);

    // Nothing tells when another program's painting has reached the screen, except that it stops changing.
    Bytes pixels;
    WaitUntil("the window has been painted", [&] {
        Sleep(kStillMilliseconds);
        // The first round has no former picture, so at least two are taken, 200 ms or more apart.
        const Bytes former = std::exchange(pixels, PixelsOf(area));
        return !pixels.empty() && pixels == former;
    });

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<u32>(area.right - area.left),
                    .height = static_cast<u32>(area.bottom - area.top),
                    .format = PNG_FORMAT_BGR};
    // The row length with its padding, recovered from the total. Being positive, it tells libpng
    // that the top row comes first.
    const auto stride = static_cast<i32>(pixels.size() / image.height);
    const Unique<std::FILE*, std::fclose> out(_wfopen(file.c_str(), L"wb"));
    if (!out || !png_image_write_to_stdio(&image, out.get(), 0, pixels.data(), stride, nullptr))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace tour
