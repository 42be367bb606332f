/*
 * Loads the sample icon and metafiles, compares size and saved bytes with the source, then draws
 * them on bitmap surfaces and probes chosen pixels. The probes depend on the geometry written in
 * SampleFiles.cpp, so a shape moved there has to be followed here. Two metafile tests share
 * LoadAndDraw for the common checks and go on with the surface it returns; the others load for
 * themselves.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "SampleFiles.h"
#include "Surface.h"
#include "graphics/Icon.h"
#include "graphics/Metafile.h"
#include "windowing/Windows.h"

namespace {

TEST(Icon, ReadDrawnWithTransparencyAndWrittenBackUnchanged) {
    const std::vector<uint8_t> file = SampleIcon();
    TIcon icon;
    icon.LoadFromBytes(file);
    EXPECT_EQ(icon.GetWidth(), 16);
    EXPECT_EQ(icon.GetHeight(), 16);
    EXPECT_EQ(icon.SaveToBytes(), file);
    std::stringstream stream;
    icon.SaveToStream(stream);
    TIcon fromStream;
    fromStream.LoadFromStream(stream);
    EXPECT_EQ(fromStream.SaveToBytes(), file);

    auto surface = MakeSurface(40, 20, clBlue);
    TCanvas& canvas = surface->Canvas();
    // With the icon at (2,2), surface pixel (4,10) is icon pixel (2,8) in the red half, and
    // (14,10) is icon pixel (12,8) in the transparent half, where the blue ground has to show.
    canvas.Draw(2, 2, &icon);
    EXPECT_EQ(canvas.GetPixel(4, 10), clRed);
    EXPECT_EQ(canvas.GetPixel(14, 10), clBlue) << "transparent half";
    // The 16 x 8 target keeps the width and halves the height, so the colour still changes at x =
    // 20 + 8 = 28.
    canvas.StretchDraw(RECT{20, 0, 36, 8}, &icon);
    EXPECT_EQ(canvas.GetPixel(22, 4), clRed);
    EXPECT_EQ(canvas.GetPixel(33, 4), clBlue);
}

// Both sample metafiles are 96 x 48 pixels and come back byte for byte; returns them drawn
// at their own size on white.
std::unique_ptr<TBitmap> LoadAndDraw(TMetafile& metafile, const std::vector<uint8_t>& file, bool enhanced) {
    // The checks here are EXPECT because the ASSERT forms return without a value and do not
    // compile in a function that returns one.
    metafile.LoadFromBytes(file);
    EXPECT_EQ(metafile.GetEnhanced(), enhanced);
    EXPECT_EQ(metafile.GetWidth(), 96);
    EXPECT_EQ(metafile.GetHeight(), 48);
    EXPECT_EQ(metafile.SaveToBytes(), file);
    auto surface = MakeSurface(96, 48, clWhite);
    surface->Canvas().Draw(0, 0, &metafile);
    return surface;
}

TEST(Metafile, EnhancedMetafileSizeDrawingAndBytes) {
    TMetafile metafile;
    auto surface = LoadAndDraw(metafile, SampleEmf(), true);
    TCanvas& canvas = surface->Canvas();
    EXPECT_EQ(canvas.GetPixel(20, 20), clRed);
    EXPECT_EQ(canvas.GetPixel(0, 20), clBlue) << "outline";
    EXPECT_EQ(canvas.GetPixel(75, 25), clGreen) << "stretched bitmap";
    // (55,5) lies in the gap between the rectangle, which ends at x = 48, and the bitmap, which
    // starts at x = 60.
    EXPECT_EQ(canvas.GetPixel(55, 5), clWhite);
    EXPECT_TRUE(HasColour(canvas, RECT{50, 30, 96, 48}, clBlack)) << "text";

    // Scaled to twice the size, at an offset.
    auto large = MakeSurface(220, 110, clWhite);
    // The target is 192 x 96, so sample point p lands at 10 + 2p: (20,20) at (50,50), (75,25) at
    // (160,60) and (55,5) at (120,20).
    large->Canvas().StretchDraw(RECT{10, 10, 202, 106}, &metafile);
    EXPECT_EQ(large->Canvas().GetPixel(10 + 40, 10 + 40), clRed);
    EXPECT_EQ(large->Canvas().GetPixel(10 + 150, 10 + 50), clGreen);
    EXPECT_EQ(large->Canvas().GetPixel(5, 5), clWhite);
    EXPECT_EQ(large->Canvas().GetPixel(10 + 110, 10 + 10), clWhite);
}

TEST(Metafile, WindowsMetafileMapsItsWindowAndReusesObjectSlots) {
    TMetafile metafile;
    auto surface = LoadAndDraw(metafile, SampleWmf(), false);
    TCanvas& canvas = surface->Canvas();
    EXPECT_EQ(canvas.GetPixel(20, 20), clBlue);
    // Pixel (75,20) is logical (750,200). It is yellow only if the second brush took slot 0, which
    // the next select record names.
    EXPECT_EQ(canvas.GetPixel(75, 20), clYellow);
    EXPECT_EQ(canvas.GetPixel(55, 5), clWhite);
    EXPECT_TRUE(HasColour(canvas, RECT{50, 25, 96, 48}, clBlack)) << "text";
}

TEST(Metafile, WithoutAPlaceableHeaderTheWindowOrTheDrawingGivesThePictureItsSize) {
    struct Case {
        TWmfSample Kind;
        int Width, Height;
    };
    // A logical unit is a pixel: the window (960 x 480), else the box round the two
    // rectangles and the text's origin, (0,0)-(900,480).
    for (const Case& c : {Case{TWmfSample::Bare, 960, 480}, Case{TWmfSample::BareWithoutWindow, 900, 480}}) {
        const std::vector<uint8_t> file = SampleWmf(c.Kind);
        TMetafile metafile;
        metafile.LoadFromBytes(file);
        EXPECT_FALSE(metafile.GetEnhanced());
        EXPECT_EQ(metafile.GetWidth(), c.Width);
        EXPECT_EQ(metafile.GetHeight(), c.Height);
        EXPECT_EQ(metafile.SaveToBytes(), file);
        // A tenth of either width keeps the scale at 10 units per pixel, so the same two probes
        // fit both cases.
        auto surface = MakeSurface(c.Width / 10, 48, clWhite);
        surface->Canvas().StretchDraw(RECT{0, 0, c.Width / 10, 48}, &metafile);
        EXPECT_EQ(surface->Canvas().GetPixel(20, 20), clBlue) << c.Width;
        EXPECT_EQ(surface->Canvas().GetPixel(75, 20), clYellow) << c.Width;
    }
}

TEST(Metafile, PlayingLeavesTheCanvasAsItWas) {
    TMetafile metafile;
    metafile.LoadFromBytes(SampleEmf());
    auto surface = MakeSurface(96, 48, clWhite);
    TCanvas& canvas = surface->Canvas();
    // Counted before drawing, so that a brush, pen or font left over from playback shows as a
    // difference.
    const int objects = CountGdiObjects();
    canvas.Draw(0, 0, &metafile);
    EXPECT_EQ(CountGdiObjects(), objects);
    // The rectangle's inside proves the canvas's own brush is back in use and its corner the pen;
    // its place at (60,0) also shows that no mapping was left behind.
    canvas.Brush().SetColor(clLime);
    canvas.Pen().SetColor(clLime);
    canvas.Rectangle(60, 0, 70, 8);
    EXPECT_EQ(canvas.GetPixel(65, 4), clLime);
    EXPECT_EQ(canvas.GetPixel(60, 0), clLime);
}

TEST(Metafile, AssignSharesTheSameContent) {
    TMetafile original;
    original.LoadFromBytes(SampleWmf());
    TMetafile copy;
    copy.Assign(&original);
    EXPECT_EQ(copy.SaveToBytes(), original.SaveToBytes());
    // Emptying the original must not reach the copy, which keeps its 96 pixels of width.
    original.Assign(nullptr);
    EXPECT_TRUE(original.GetEmpty());
    EXPECT_EQ(copy.GetWidth(), 96);
}

}  // namespace
