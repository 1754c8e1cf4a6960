// Decoding and drawing pictures: the image kit and masked bitmaps, checked pixel by pixel.
#include "harness/gdi_objects.h"
#include "support/image.h"
#include "support/masked_bitmap.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <string_view>
#include <vector>

namespace qv
{
namespace
{

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Data = std::vector<u8>;
using Colors = std::vector<COLORREF>;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kTeal = RGB(0, 128, 128);

// A PNG file put together by hand, so that libpng is not checked against itself.
struct Png
{
    enum ColorType : u8
    {
        Grey = 0,
        Rgb = 2,
        Palette = 3,
        GreyAlpha = 4,
        Rgba = 6,
    };

    // By default a picture is two pixels wide and one high, with eight bits for each of red, green
    // and blue.
    ColorType type = Rgb;
    u8 depth = 8;
    Data rows; // each begins with its filter byte
    Data palette;
    Data transparency;
    bool interlaced = false;
    u32 width = 2;
    u32 height = 1;

    // Builds the signature, the header, the optional colour tables, the compressed rows and the
    // end marker. Nothing checks that rows matches the header, which lets a test build a picture
    // whose size and data disagree.
    Data File() const
    {
        Data header;
        AppendNumber(header, width);
        AppendNumber(header, height);
        header.insert(header.end(), {depth, type, 0, 0, interlaced});

        // compressBound gives the worst case. compress then puts the true length into size, and
        // the surplus is cut off.
        uLongf size = compressBound(rows.size());
        Data compressed(size);
        compress(compressed.data(), &size, rows.data(), rows.size());
        compressed.resize(size);

        Data file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        AppendChunk(file, "IHDR", header);
        // PNG wants the palette before the transparency, and both before the pixel data.
        if (!palette.empty())
            AppendChunk(file, "PLTE", palette);
        if (!transparency.empty())
            AppendChunk(file, "tRNS", transparency);
        AppendChunk(file, "IDAT", compressed);
        AppendChunk(file, "IEND", {});
        return file;
    }

    static void AppendNumber(Data& data, u32 number)
    {
        // Highest byte first, as PNG stores its numbers: 900 becomes 0, 0, 3, 132.
        for (const int shift : {24, 16, 8, 0})
            data.push_back(static_cast<u8>(number >> shift));
    }

    static void AppendChunk(Data& file, std::string_view name, Data content)
    {
        // The length counts the content alone, so it is written before the name is put in front.
        // The checksum at the end covers name and content but not the length. A chunk is thus 12
        // bytes longer than its content.
        AppendNumber(file, content.size());
        content.insert(content.begin(), name.begin(), name.end());
        file.insert(file.end(), content.begin(), content.end());
        AppendNumber(file, crc32(0, content.data(), content.size()));
    }
};

// A blue surface to draw on.
class Canvas
{
public:
    Canvas(int width, int height) : m_size{width, height}, m_bitmap(CreateTopDownDIB(width, height, 32))
    {
        for (int i = 0; i < width * height; ++i)
            SetPixel(Dc(), i % width, i / width, kBlue);
    }

    HDC Dc() const { return m_dc; }

    // Lists the pixels row by row from the top left: on a canvas three wide, index 3 is the first
    // pixel of the second row.
    Colors Pixels() const
    {
        Colors pixels;
        for (int i = 0; i < m_size.cx * m_size.cy; ++i)
            pixels.push_back(GetPixel(Dc(), i % m_size.cx, i / m_size.cx));
        return pixels;
    }

private:
    SIZE m_size;
    UniqueBitmap m_bitmap;
    // Must stay below m_bitmap, which it uses on construction. Being destroyed first, it is also
    // gone before the bitmap is deleted.
    BitmapDC m_dc{nullptr, m_bitmap.get()};
};

// Red and black over green and teal, where teal is also marked as transparent.
Image Square()
{
    // Each row is a filter byte and two palette indexes: 1 and 2 are red and black, 3 and 0 are
    // green and teal. The single transparency entry makes index 0 fully transparent.
    const Png png{.type = Png::Palette,
                  .rows = {0, 1, 2, 0, 3, 0},
                  .palette = {0, 128, 128, 255, 0, 0, 0, 0, 0, 0, 255, 0},
                  .transparency = {0},
                  .height = 2};
    return Image::Decode(png.File()).value();
}

TEST(Image, DrawsEveryColorTypeAndDepth)
{
    // Index 0 is green and index 1 red, so the bits 1 and 0 at the top of 0x80 give red, then
    // green.
    const Data greenRed{0, 255, 0, 255, 0, 0};
    // In the interlaced cases the two pixels belong to different passes, so each has a filter byte
    // of its own.
    const struct
    {
        const char* name;
        Png png;
        // What the canvas shows after drawing. Small grey depths are stretched to 0 to 255: 0x70
        // begins with the two-bit values 1 and 3, which become 85 and 255. Alpha mixes with the
        // blue below: red at 51 of 255 is one fifth, giving 51 red and 204 blue.
        Colors overBlue;
    } cases[] = {
        {"grey 1", {Png::Grey, 1, {0, 0x40}}, {kBlack, kWhite}},
        {"grey 2", {Png::Grey, 2, {0, 0x70}}, {RGB(85, 85, 85), kWhite}},
        {"grey 4", {Png::Grey, 4, {0, 0x1F}}, {RGB(17, 17, 17), kWhite}},
        {"grey 8, keyed", {Png::Grey, 8, {0, 7, 100}, {}, {0, 7}}, {kBlue, RGB(100, 100, 100)}},
        {"grey 16", {Png::Grey, 16, {0, 64, 64, 255, 255}}, {RGB(64, 64, 64), kWhite}},
        {"grey and alpha 8", {Png::GreyAlpha, 8, {0, 9, 255, 9, 0}}, {RGB(9, 9, 9), kBlue}},
        {"grey and alpha 16", {Png::GreyAlpha, 16, {0, 9, 9, 255, 255, 9, 9, 0, 0}}, {RGB(9, 9, 9), kBlue}},
        {"palette 1", {Png::Palette, 1, {0, 0x80}, greenRed}, {kRed, kGreen}},
        {"palette 4, keyed", {Png::Palette, 4, {0, 0x10}, greenRed, {0}}, {kRed, kBlue}},
        {"rgb 8", {Png::Rgb, 8, {0, 1, 2, 3, 4, 5, 6}}, {RGB(1, 2, 3), RGB(4, 5, 6)}},
        {"rgb 8, interlaced",
         {Png::Rgb, 8, {0, 1, 2, 3, 0, 4, 5, 6}, {}, {}, true},
         {RGB(1, 2, 3), RGB(4, 5, 6)}},
        {"rgb 16, interlaced",
         {Png::Rgb, 16, {0, 0, 0, 128, 128, 128, 128, 0, 255, 255, 0, 0, 0, 0}, {}, {}, true},
         {kTeal, kRed}},
        {"rgba 8", {Png::Rgba, 8, {0, 255, 0, 0, 51, 255, 0, 0, 0}}, {RGB(51, 0, 204), kBlue}},
        {"rgba 16",
         {Png::Rgba, 16, {0, 255, 255, 0, 0, 0, 0, 51, 51, 0, 0, 128, 128, 128, 128, 255, 255}},
         {RGB(51, 0, 204), kTeal}},
    };
    for (const auto& [name, png, overBlue] : cases)
    {
        SCOPED_TRACE(name);
        const auto image = Image::Decode(png.File());
        // The lines below dereference the image, so a failure has to end the test here.
        ASSERT_TRUE(image);
        EXPECT_EQ(image->Size().cx, 2);
        EXPECT_EQ(image->Size().cy, 1);

        const Canvas canvas(2, 1);
        image->Draw(canvas.Dc(), {0, 0});
        EXPECT_THAT(canvas.Pixels(), ElementsAreArray(overBlue));
    }
}

TEST(Image, RefusesDamagedAndHugePictures)
{
    const Png png{.rows = {0, 1, 2, 3, 4, 5, 6}};
    const Data file = png.File();
    ASSERT_TRUE(Image::Decode(file));

    // The end marker has no content, which leaves 4 bytes each for length, name and checksum. The
    // longest cut below still lacks the last byte of the pixel chunk's checksum.
    const size_t pixelsEnd = file.size() - 12; // only the end marker follows
    for (size_t size = 0; size < pixelsEnd; ++size)
        EXPECT_FALSE(Image::Decode(std::span(file).first(size))) << "cut to " << size;

    Data flipped = file;
    // The chunk ends with its 4-byte checksum, preceded by the 4 bytes of zlib's own, so ten bytes
    // back lies in the compressed data. The chunk's checksum is not recomputed and no longer
    // matches.
    flipped[pixelsEnd - 10] ^= 1;
    EXPECT_FALSE(Image::Decode(flipped));

    // The header promises two rows, but the data holds one.
    EXPECT_FALSE(Image::Decode(Png{.rows = png.rows, .height = 2}.File()));
    // Each side is below libpng's default limit of 1,000,000, yet the area is 810,000,000,000
    // pixels, so a limit on the sides alone would let it through.
    EXPECT_FALSE(Image::Decode(Png{.rows = png.rows, .width = 900'000, .height = 900'000}.File()));
}

TEST(Image, ComesFromAModulesResources)
{
    // Declared before the icon, so the module stays loaded for as long as the icon exists.
    const Unique<HMODULE, FreeLibrary> module(LoadLibraryA(QV_RESOURCE_MODULE));
    ASSERT_TRUE(module);

    const auto icon = Image::FromResource(module.get(), "PNGS", 50813);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Size().cx, 32);
    EXPECT_EQ(icon->Size().cy, 32);
    EXPECT_FALSE(Image::FromResource(module.get(), "PNGS", 50812));
}

TEST(Image, LeavesOutTheTransparentColor)
{
    Image image = Square();
    // Adds to the picture's own transparency: red is left out by this call and teal by its alpha,
    // so only black and green appear. The first column stays blue because drawing starts at x = 1.
    image.SetTransparentColor(kRed);

    const Canvas canvas(3, 2);
    image.Draw(canvas.Dc(), {1, 0});
    EXPECT_THAT(canvas.Pixels(), ElementsAre(kBlue, kBlue, kBlack, kBlue, kGreen, kBlue));
}

TEST(Image, MakesAColorBitmapEvenForAFreshMemoryContext)
{
    // A new memory context holds a monochrome bitmap of one pixel, and a bitmap made compatible
    // with it would lose the colours.
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const UniqueBitmap bitmap = Square().MakeBitmap(dc.get());

    const Canvas canvas(2, 2);
    const Selection selected(dc.get(), bitmap.get());
    // A plain copy takes no notice of alpha, so the transparent pixel shows up as teal.
    BitBlt(canvas.Dc(), 0, 0, 2, 2, dc.get(), 0, 0, SRCCOPY);
    EXPECT_THAT(canvas.Pixels(), ElementsAre(kRed, kBlack, kGreen, kTeal));
}

TEST(MaskedBitmap, LeavesOutTheBottomRightColorWhateverTheTargetsColors)
{
    const Canvas canvas(3, 2);
    // When Windows copies between monochrome and colour bitmaps it uses the target's text and
    // background colours. With these unusual ones, a mask drawn without setting its own would come
    // out tinted.
    SetTextColor(canvas.Dc(), kWhite); // as on a selected row
    SetBkColor(canvas.Dc(), kGreen);

    CMaskedBitmap masked;
    // The bitmap passed in is a temporary that is deleted at the end of this statement, so the
    // drawing below has to work without it.
    EXPECT_TRUE(masked.Create(Square().MakeBitmap(canvas.Dc()).get()));
    masked.Draw(canvas.Dc(), {1, 0});

    EXPECT_THAT(canvas.Pixels(), ElementsAre(kBlue, kRed, kBlack, kBlue, kGreen, kBlue));
    EXPECT_EQ(GetTextColor(canvas.Dc()), kWhite);
    EXPECT_EQ(GetBkColor(canvas.Dc()), kGreen);
}

TEST(MaskedBitmap, DrawsAPart)
{
    const Canvas canvas(2, 2);
    CMaskedBitmap masked;
    masked.Create(Square().MakeBitmap(canvas.Dc()).get());

    // The source rectangle gives left, top, right and bottom, so this is the right column: black
    // is drawn, and the teal below it is left out.
    masked.DrawPart(canvas.Dc(), {0, 0}, {1, 0, 2, 2});
    // A single pixel, the green one, moved to the bottom right.
    masked.DrawPart(canvas.Dc(), {1, 1}, {0, 1, 1, 2});
    EXPECT_THAT(canvas.Pixels(), ElementsAre(kBlack, kBlue, kBlue, kGreen));
}

TEST(MaskedBitmap, DrawsNothingWithoutABitmap)
{
    const Canvas canvas(2, 2);
    CMaskedBitmap masked;
    masked.DrawPart(canvas.Dc(), {0, 0}, {0, 0, 2, 2});

    masked.Create(Square().MakeBitmap(canvas.Dc()).get());
    // Passing null succeeds and drops the bitmap from the line before, so Draw leaves the canvas
    // blue.
    EXPECT_TRUE(masked.Create(nullptr));
    masked.Draw(canvas.Dc(), {0, 0});
    EXPECT_THAT(canvas.Pixels(), Each(kBlue));
}

TEST(Pictures, LeaveNoGdiObjectBehind)
{
    const Canvas canvas(2, 2);
    const auto draw = [&] {
        const Image image = Square();
        image.Draw(canvas.Dc(), {0, 0});
        CMaskedBitmap masked;
        masked.Create(image.MakeBitmap(canvas.Dc()).get());
        // The second call replaces a bitmap that is already there, and the count shows whether the
        // first one's objects were released.
        masked.Create(image.MakeBitmap(canvas.Dc()).get());
        masked.Draw(canvas.Dc(), {0, 0});
    };
    draw(); // Windows keeps a few objects from their first use on
    const int before = test::CountGdiObjects();
    draw();
    EXPECT_EQ(test::CountGdiObjects(), before);
}

} // namespace
} // namespace qv
