/*
 * Saves bitmaps to BMP bytes and reads them back at several colour depths, then exercises
 * resizing, handle sharing, assignment and loading from program resources. Pictures are painted
 * through the bitmap's own canvas and compared pixel by pixel, so the checks depend on canvas
 * reads and writes working. The depth is set before saving and the comparison uses the already
 * converted original, which keeps colour reduction apart from errors of the file format.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Surface.h"
#include "graphics/XpmFormat.h"
#include "windowing/Windows.h"

namespace {

// Four colours in quarters, a white pixel and a black pixel: representable at every depth
// when the colours are black and white only.
std::unique_ptr<TBitmap> Pattern(bool blackAndWhite) {
    // The odd size of 13 by 7 leaves padding bits or bytes in the rows at the depths below 32
    // bits, so a wrong row length shows up as shifted pixels.
    auto bitmap = MakeSurface(13, 7, clWhite);
    TCanvas& canvas = bitmap->Canvas();
    const TColor colours[4] = {clBlack, blackAndWhite ? clWhite : clRed, blackAndWhite ? clBlack : clTeal,
                               blackAndWhite ? clWhite : 0x123456};
    // The index adds 2 for the lower part and 1 for the right part: pixel (7, 4) gives 2 + 1 = 3,
    // the last colour.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x) canvas.SetPixel(x, y, colours[(y < 3 ? 0 : 2) + (x < 6 ? 0 : 1)]);
    canvas.SetPixel(12, 6, clWhite);
    canvas.SetPixel(0, 0, clBlack);
    return bitmap;
}

void ExpectSamePixels(TBitmap& a, TBitmap& b) {
    // The sizes are asserted first because the loops run over the size of `a` and would otherwise
    // read outside a smaller `b`.
    ASSERT_EQ(a.GetWidth(), b.GetWidth());
    ASSERT_EQ(a.GetHeight(), b.GetHeight());
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            ASSERT_EQ(a.Canvas().GetPixel(x, y), b.Canvas().GetPixel(x, y)) << x << "," << y;
}

TEST(BitmapFiles, EachDepthIsWrittenAndReadBack) {
    struct Case {
        TPixelFormat Format;
        int BitCount;
        bool BlackAndWhite;
    };
    for (const Case& c : std::vector<Case>{{pf1bit, 1, true},
                                           {pf4bit, 4, false},
                                           {pf8bit, 8, false},
                                           {pf24bit, 24, false},
                                           {pf32bit, 32, false},
                                           {pfDevice, 24, false}}) {
        // The black and white variant is for one bit per pixel; the coloured one has five distinct
        // colours, which fit a 16-entry palette without loss.
        auto original = Pattern(c.BlackAndWhite);
        original->SetPixelFormat(c.Format);
        const std::vector<uint8_t> bytes = original->SaveToBytes();
        // A BMP starts with a 14-byte file header and a 40-byte info header. The size is asserted
        // before the fixed offsets below are read.
        ASSERT_GE(bytes.size(), 54u);
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[28], c.BitCount) << c.BitCount;
        // Rows are padded to whole 4-byte units: at 4 bits, 13 pixels take 52 bits, and (52 + 31)
        // / 32 * 4 gives 8 bytes.
        const size_t rowBytes = (13 * c.BitCount + 31) / 32 * 4;
        // Byte 46 is the low byte of the header's count of used colours, and each palette entry
        // takes 4 bytes. Depths above 8 bits have no palette here.
        const size_t palette = c.BitCount <= 8 ? bytes[46] * 4u : 0;
        EXPECT_EQ(bytes.size(), 54 + palette + rowBytes * 7) << c.BitCount;

        TBitmap loaded;
        loaded.LoadFromBytes(bytes);
        // `pfDevice` has no depth of its own in the file: it is written with 24 bits and so comes
        // back as `pf24bit`.
        EXPECT_EQ(loaded.GetPixelFormat(), c.BitCount == 24 ? pf24bit : c.Format) << c.BitCount;
        EXPECT_EQ(loaded.GetMonochrome(), c.BitCount == 1);
        ExpectSamePixels(*original, loaded);
    }
}

TEST(BitmapFiles, TooManyColoursForThePaletteTakeTheNearestFixedColour) {
    auto bitmap = MakeSurface(20, 1, clWhite);
    // The greys step by 12 per channel, from 0 up to 216 at x = 18. With the near-red pixel set
    // next, that makes 20 distinct colours, more than the 16 a 4-bit palette can hold.
    for (int x = 0; x < 20; ++x) bitmap->Canvas().SetPixel(x, 0, static_cast<TColor>(x * 0x0C0C0C));
    bitmap->Canvas().SetPixel(19, 0, 0x0000FE);
    bitmap->SetPixelFormat(pf4bit);
    TBitmap loaded;
    loaded.LoadFromBytes(bitmap->SaveToBytes());
    EXPECT_EQ(loaded.Canvas().GetPixel(0, 0), clBlack);
    // 0x0000FE is one step of red away from `clRed`, so it ends up as exactly that colour.
    EXPECT_EQ(loaded.Canvas().GetPixel(19, 0), clRed);
}

TEST(Bitmap, ResizingKeepsPixelsAndMonochromeKeepsBlackAndWhite) {
    auto bitmap = MakeSurface(4, 4, clRed);
    // One side grows while the other shrinks: (3, 2) lies in the part that is kept, and column 5
    // is new and must be white.
    bitmap->SetSize(6, 3);
    EXPECT_EQ(bitmap->Canvas().GetPixel(3, 2), clRed);
    EXPECT_EQ(bitmap->Canvas().GetPixel(5, 0), clWhite);
    bitmap->Canvas().SetPixel(0, 0, 0x202020);
    bitmap->Canvas().SetPixel(1, 0, 0xE0E0E0);
    // Going monochrome turns the dark grey into black and the light grey into white instead of
    // mapping all non-white pixels to black.
    bitmap->SetMonochrome(true);
    EXPECT_EQ(bitmap->GetPixelFormat(), pf1bit);
    EXPECT_EQ(bitmap->Canvas().GetPixel(0, 0), clBlack);
    EXPECT_EQ(bitmap->Canvas().GetPixel(1, 0), clWhite);
    bitmap->SetWidth(0);
    EXPECT_TRUE(bitmap->GetEmpty());
    EXPECT_EQ(bitmap->Handle(), nullptr);
}

TEST(Bitmap, HandleIsFreedFromTheCanvasForOtherContexts) {
    auto bitmap = MakeSurface(8, 8, clBlue);
    HBITMAP handle = bitmap->Handle();
    HDC dc = CreateCompatibleDC(nullptr);
    // A bitmap can be selected into only one memory context at a time, so this succeeds only if
    // `Handle()` has taken it out of the canvas's own context.
    HGDIOBJ old = SelectObject(dc, handle);
    ASSERT_NE(old, nullptr) << "the canvas no longer holds the bitmap";
    EXPECT_EQ(GetPixel(dc, 3, 3), RGB(0, 0, 255));
    // The bitmap has to leave this context before the canvas can select it again for the drawing
    // below.
    SelectObject(dc, old);
    DeleteDC(dc);
    bitmap->Canvas().SetPixel(3, 3, clLime);
    EXPECT_EQ(bitmap->Canvas().GetPixel(3, 3), clLime);
}

TEST(Bitmap, AssignCopiesPixels) {
    auto original = MakeSurface(5, 5, clFuchsia);
    TBitmap copy;
    copy.Assign(original.get());
    // Painting the original after the copy shows that later changes to it don't reach the copy.
    original->Canvas().SetPixel(1, 1, clBlack);
    EXPECT_EQ(copy.Canvas().GetPixel(1, 1), clFuchsia);
    copy.Assign(nullptr);
    EXPECT_TRUE(copy.GetEmpty());
}

TEST(Bitmap, LoadsFromProgramResourcesByNameOrPath) {
    for (const std::string name : {"TESTBITMAP", "TESTBITMAP.bmp", ":/TESTBITMAP.bmp"}) {
        TBitmap bitmap;
        bitmap.LoadFromResourceName(name);
        EXPECT_EQ(bitmap.GetWidth(), 3) << name;
        EXPECT_EQ(bitmap.GetHeight(), 2) << name;
        EXPECT_EQ(bitmap.Canvas().GetPixel(2, 0), clRed) << name;
        EXPECT_EQ(bitmap.Canvas().GetPixel(0, 1), clBlue) << name;
    }
    TBitmap bitmap;
    EXPECT_THROW(bitmap.LoadFromResourceName("NOSUCHBITMAP"), EInvalidGraphicOperation);
    // The failed lookup leaves the bitmap empty.
    EXPECT_TRUE(bitmap.GetEmpty());
}

TEST(Bitmap, LoadsXpmResourcesAtTheSmallestDepthThatHoldsTheirColours) {
    TBitmap colours;
    colours.LoadFromResourceName("TESTXPM");
    ASSERT_EQ(colours.GetWidth(), 3);
    ASSERT_EQ(colours.GetHeight(), 2);
    EXPECT_EQ(colours.GetPixelFormat(), pf4bit);
    EXPECT_FALSE(colours.GetMonochrome());
    // Four distinct colours are too many for one bit per pixel, so 4 bits is the next depth. Rows
    // come first in the table, hence `expected[y][x]`.
    const TColor expected[2][3] = {{clRed, clWhite, clBlue}, {clLime, clBlue, clRed}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(colours.Canvas().GetPixel(x, y), expected[y][x]) << x << "," << y;

    TBitmap mono;
    mono.LoadFromResourceName(":/TESTMONO.xpm");
    EXPECT_EQ(mono.GetPixelFormat(), pf1bit);
    EXPECT_TRUE(mono.GetMonochrome());
    EXPECT_EQ(mono.Canvas().GetPixel(0, 0), clBlack);
    EXPECT_EQ(mono.Canvas().GetPixel(1, 0), clWhite);
    EXPECT_EQ(mono.Canvas().GetPixel(1, 1), clBlack);
}

TEST(Bitmap, ReadsMalformedXpmAsInvalidGraphic) {
    // The header promises 2 by 2 pixels with one colour and one character per pixel, but only one
    // row of pixels follows.
    const std::string text = "/* XPM */\nstatic const char* x[] = {\"2 2 1 1\", \"a c #FF0000\", \"aa\"};";
    EXPECT_THROW(DecodeXpm(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())), EInvalidGraphic);
}

}  // namespace
