/*
 * Draws on small in-memory surfaces and reads single pixels back to pin down how pen, brush and
 * font settings reach the screen. Settings stay on a canvas between calls, so several tests change
 * one tool and repeat the same drawing to show the difference. Later tests cover monochrome
 * drawing, scaling, borrowed device contexts and the release of window-system objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Surface.h"
#include "graphics/PixelBuffer.h"
#include "windowing/DeviceContext.h"
#include "windowing/Windows.h"

namespace {

// The three channels differ, so swapped channels or a partly applied pen mode change the value.
// Its 24-bit complement is 0xEDCBA9.
constexpr TColor kGround = 0x123456;

TEST(Canvas, PenModesCombinePenAndScreen) {
    struct Case {
        TPenMode Mode;
        TColor Pen;
        TColor Expected;
    };
    // XOR with white flips each bit: 0x123456 becomes 0xEDCBA9. `pmNot` gives the same result
    // whatever the pen colour, `pmNotXor` with white flips twice and so restores the ground, and
    // `pmNop` draws nothing.
    const std::vector<Case> cases{
        {pmCopy, clRed, clRed},       {pmXor, clWhite, 0xEDCBA9}, {pmNot, clRed, 0xEDCBA9},
        {pmNotXor, clWhite, kGround}, {pmNop, clRed, kGround},
    };
    for (const Case& c : cases) {
        auto surface = MakeSurface(20, 10, kGround);
        TCanvas& canvas = surface->Canvas();
        canvas.Pen().SetColor(c.Pen);
        canvas.Pen().SetMode(c.Mode);
        canvas.MoveTo(0, 5);
        canvas.LineTo(20, 5);
        EXPECT_EQ(canvas.GetPixel(10, 5), c.Expected) << int(c.Mode);
        // Three rows above the line, the surface must be untouched in every mode.
        EXPECT_EQ(canvas.GetPixel(10, 2), kGround) << int(c.Mode);
    }
}

TEST(Canvas, XorLineDrawnTwiceLeavesNoTrace) {
    auto surface = MakeSurface(20, 20, kGround);
    TCanvas& canvas = surface->Canvas();
    canvas.Pen().SetMode(pmXor);
    canvas.Pen().SetColor(clWhite);
    // The second pass undoes the first because (ground XOR white) XOR white is the ground again,
    // which is how rubber-band lines are erased. Both passes must cover the same pixels.
    for (int i = 0; i < 2; ++i) {
        canvas.MoveTo(2, 10);
        canvas.LineTo(18, 10);
    }
    EXPECT_EQ(canvas.GetPixel(10, 10), kGround);
}

TEST(Canvas, ClearBrushLeavesTheInsideOfShapesAndTextBackgrounds) {
    auto surface = MakeSurface(60, 40, kGround);
    TCanvas& canvas = surface->Canvas();
    canvas.Pen().SetColor(clBlue);
    canvas.Brush().SetStyle(bsClear);
    canvas.Rectangle(5, 5, 25, 25);
    EXPECT_EQ(canvas.GetPixel(5, 5), clBlue);
    // Right and bottom are exclusive, so a rectangle to 25 has its last border pixel at 24.
    EXPECT_EQ(canvas.GetPixel(24, 24), clBlue);
    EXPECT_EQ(canvas.GetPixel(15, 15), kGround);
    canvas.TextOut(30, 5, "_");
    // The underscore is drawn low in its cell, so a pixel near the top shows only the text
    // background, which a clear brush leaves alone.
    EXPECT_EQ(canvas.GetPixel(30, 6), kGround);

    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(clYellow);
    canvas.Rectangle(5, 5, 25, 25);
    EXPECT_EQ(canvas.GetPixel(15, 15), clYellow);
    EXPECT_EQ(canvas.GetPixel(25, 25), kGround) << "right and bottom edges are excluded";
    canvas.TextOut(30, 5, "_");
    EXPECT_EQ(canvas.GetPixel(30, 6), clYellow) << "a solid brush fills the text cell";
}

TEST(Canvas, TextTakesTheFontColourAndSize) {
    auto surface = MakeSurface(200, 60, clWhite);
    TCanvas& canvas = surface->Canvas();
    canvas.Font().SetColor(clRed);
    // Without a text background, the colours found in the text area come from the glyphs or from
    // the white surface.
    canvas.Brush().SetStyle(bsClear);
    const SIZE extent = canvas.TextExtent("Wide text");
    ASSERT_GT(extent.cx, 0);
    ASSERT_GT(extent.cy, 0);
    canvas.TextOut(2, 2, "Wide text");
    EXPECT_TRUE(HasColour(canvas, RECT{2, 2, 2 + extent.cx, 2 + extent.cy}, clRed));
    EXPECT_FALSE(HasColour(canvas, RECT{2, 2, 2 + extent.cx, 2 + extent.cy}, clBlack));

    canvas.Font().SetSize(canvas.Font().GetSize() * 2);
    // Doubling the point size need not double the measured text exactly, since glyph sizes are
    // rounded. A factor above 1.5 is enough to show that the measurement uses the new font.
    EXPECT_GT(canvas.TextWidth("Wide text"), extent.cx * 3 / 2) << "the new font is selected at once";
    EXPECT_GT(canvas.TextHeight("Wide text"), extent.cy * 3 / 2);
}

TEST(Canvas, TextRectClipsToTheRectangle) {
    auto surface = MakeSurface(100, 30, clWhite);
    TCanvas& canvas = surface->Canvas();
    canvas.Font().SetColor(clBlack);
    canvas.Brush().SetColor(clAqua);
    // The text is long enough to run past x = 30, so black pixels to the right of the rectangle
    // would mean that clipping failed.
    canvas.TextRect(RECT{10, 5, 30, 25}, 10, 5, "MMMMMMMMMM");
    // The brush fills the whole rectangle, not just the text cell, down to its last pixel at (29,
    // 24).
    EXPECT_EQ(canvas.GetPixel(29, 24), clAqua);
    EXPECT_FALSE(HasColour(canvas, RECT{30, 0, 100, 30}, clBlack));
    EXPECT_TRUE(HasColour(canvas, RECT{10, 5, 30, 25}, clBlack));
}

TEST(Canvas, MonochromeBitmapTakesTextAndBackgroundColours) {
    TBitmap mono;
    mono.SetSize(4, 2);
    mono.SetMonochrome(true);
    TCanvas& strip = mono.Canvas();
    // The strip is made white first and its left half then black, giving two columns of each
    // value.
    strip.Brush().SetColor(clWhite);
    strip.FillRect(RECT{0, 0, 4, 2});
    strip.Brush().SetColor(clBlack);
    strip.FillRect(RECT{0, 0, 2, 2});

    auto surface = MakeSurface(10, 10, clGreen);
    TCanvas& canvas = surface->Canvas();
    canvas.Font().SetColor(clRed);
    canvas.Brush().SetColor(clBlue);
    // Black pixels of a monochrome source take the font colour and white ones the brush colour.
    // Drawn at x = 3, columns 3 and 4 turn red, 5 and 6 turn blue, and 7 lies outside.
    canvas.Draw(3, 3, &mono);
    EXPECT_EQ(canvas.GetPixel(3, 3), clRed);
    EXPECT_EQ(canvas.GetPixel(4, 4), clRed);
    EXPECT_EQ(canvas.GetPixel(5, 3), clBlue);
    EXPECT_EQ(canvas.GetPixel(6, 4), clBlue);
    EXPECT_EQ(canvas.GetPixel(7, 3), clGreen);

    // Raw window-system calls on the canvas's handle count as well, as drawers use them.
    SetTextColor(canvas.GetHandle(), RGB(255, 255, 0));
    // The canvas's font is still red here, so a yellow pixel shows that `Draw` uses the context's
    // current text colour and doesn't set it back from the font.
    canvas.Draw(3, 6, &mono);
    EXPECT_EQ(canvas.GetPixel(3, 6), clYellow);
}

TEST(Canvas, StretchDrawAndCopyRectScale) {
    auto source = MakeSurface(2, 2, clWhite);
    source->Canvas().SetPixel(0, 0, clRed);
    auto surface = MakeSurface(20, 20, clBlack);
    TCanvas& canvas = surface->Canvas();
    // Each source pixel grows to a block of 5 by 5, so (2, 2) falls in the red one and (7, 7) in a
    // white one.
    canvas.StretchDraw(RECT{0, 0, 10, 10}, source.get());
    EXPECT_EQ(canvas.GetPixel(2, 2), clRed);
    EXPECT_EQ(canvas.GetPixel(7, 7), clWhite);
    // Only the red corner pixel is taken as source, so the whole target square is red, up to its
    // last pixel at (19, 19).
    canvas.CopyRect(RECT{10, 10, 20, 20}, source->Canvas(), RECT{0, 0, 1, 1});
    EXPECT_EQ(canvas.GetPixel(19, 19), clRed);
    EXPECT_EQ(canvas.GetPixel(9, 9), clWhite);
}

TEST(Canvas, StretchesSpanningTheWholeIntRangeStillDraw) {
    // Pixel buffers hold alpha, red, green and blue from the top byte down, unlike `TColor`, whose
    // red is the lowest byte.
    TPixelBuffer red(1, 1, 0xFFFF0000u);
    auto surface = MakeSurface(20, 20, clWhite);
    TCanvas& canvas = surface->Canvas();
    // The width is 2^32 - 1, which doesn't fit a 32-bit int, so the scaling has to calculate in a
    // wider type.
    const RECT everything{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    StretchPixels(canvas.GetHandle(), everything, red, RECT{0, 0, 1, 1}, false, SRCCOPY);
    EXPECT_EQ(canvas.GetPixel(0, 0), clRed);
    EXPECT_EQ(canvas.GetPixel(19, 19), clRed);
    // Sampled from far outside the one source pixel, the surface reads black.
    StretchPixels(canvas.GetHandle(), RECT{0, 0, 20, 20}, red, everything, false, SRCCOPY);
    EXPECT_EQ(canvas.GetPixel(10, 10), clBlack);
}

TEST(Canvas, GivenHandleIsDrawnOnAndHandedBackWithItsOwnObjects) {
    HBITMAP bitmap = CreateBitmap(10, 10, 1, 32, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    // The context's own pen and brush are noted before the canvas takes over, to compare them
    // after it lets go.
    HGDIOBJ pen = GetCurrentObject(dc, OBJ_CURRENT_PEN);
    HGDIOBJ brush = GetCurrentObject(dc, OBJ_CURRENT_BRUSH);
    {
        TCanvas canvas;
        canvas.SetHandle(dc);
        canvas.Brush().SetColor(clLime);
        canvas.FillRect(RECT{0, 0, 5, 5});
        // Filling has put the canvas's brush into the context, so the restore checked below has
        // something to undo.
        EXPECT_NE(GetCurrentObject(dc, OBJ_CURRENT_BRUSH), brush);
        canvas.SetHandle(nullptr);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_CURRENT_PEN), pen);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_CURRENT_BRUSH), brush);
    }
    EXPECT_EQ(GetPixel(dc, 2, 2), RGB(0, 255, 0));
    // The bitmap must be deselected before it is deleted, because an object still selected into a
    // context can't be deleted properly.
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    DeleteObject(bitmap);
}

TEST(Canvas, ChangingToolsLeavesNoWindowSystemObjectsBehind) {
    const int before = CountGdiObjects();
    {
        // The surface lives in an inner block so that it and its tools are destroyed before the
        // objects are counted again.
        auto surface = MakeSurface(10, 10, clWhite);
        TCanvas& canvas = surface->Canvas();
        for (int i = 0; i < 5; ++i) {
            // Each pass sets new tool values and then draws with them, so that handles are really
            // created and replaced rather than just described.
            canvas.Pen().SetColor(i);
            canvas.Brush().SetColor(i);
            canvas.Font().SetHeight(-10 - i);
            canvas.Rectangle(0, 0, 5, 5);
            canvas.TextOut(0, 0, "x");
        }
    }
    EXPECT_EQ(CountGdiObjects(), before);
}

}  // namespace
