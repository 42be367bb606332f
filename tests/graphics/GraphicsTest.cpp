/*
 * Covers the way of a picture from drawing to disk and back, together with the extension lookup
 * that file loading relies on. A bitmap is painted through its canvas, handed to a picture, saved
 * and loaded into a second picture, whose pixels are then compared. The last test feeds damaged
 * bytes to the loader and expects an exception and an empty bitmap.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "graphics/Colors.h"
#include "graphics/GraphicFormats.h"
#include "graphics/Icon.h"
#include "graphics/Metafile.h"
#include "graphics/Picture.h"

namespace {

TEST(PictureFormats, FiltersAndDefaultExtensionsPerGraphicClass) {
    EXPECT_EQ(GraphicFilter(&TGraphic::StaticClass()),
              "All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|"
              "Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf");
    EXPECT_EQ(GraphicFilter(&TBitmap::StaticClass()), "Bitmaps (*.bmp)|*.bmp");
    EXPECT_EQ(GraphicFilter(&TIcon::StaticClass()), "Icons (*.ico)|*.ico");
    EXPECT_EQ(GraphicFilter(&TMetafile::StaticClass()),
              "All (*.emf;*.wmf)|*.emf;*.wmf|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf");
    // The base class stands for no single format, so it has no default extension.
    EXPECT_EQ(GraphicExtension(&TGraphic::StaticClass()), "");
    EXPECT_EQ(GraphicExtension(&TBitmap::StaticClass()), "bmp");
    EXPECT_EQ(GraphicExtension(&TIcon::StaticClass()), "ico");
    EXPECT_EQ(GraphicExtension(&TMetafile::StaticClass()), "emf");
    EXPECT_EQ(GraphicClassOfExtension("BMP"), &TBitmap::StaticClass());
    try {
        GraphicClassOfExtension("gif");
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Unknown picture file extension (.gif)");
    }
}

TEST(BitmapCanvas, DrawsAndKeepsItsPixelsThroughABmpFile) {
    TBitmap bitmap;
    bitmap.SetSize(40, 30);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush().SetColor(clWhite);
    canvas.FillRect(RECT{0, 0, 40, 30});
    canvas.Brush().SetColor(clRed);
    canvas.FillRect(RECT{5, 5, 15, 15});
    canvas.Pen().SetColor(clWhite);
    canvas.Pen().SetMode(pmXor);
    // The line at y = 20 lies below the red square, whose last row is 14, so it crosses only white
    // and turns black.
    canvas.MoveTo(0, 20);
    canvas.LineTo(40, 20);
    EXPECT_EQ(canvas.GetPixel(10, 10), clRed);
    EXPECT_EQ(canvas.GetPixel(10, 20), clBlack);  // white XOR white
    EXPECT_EQ(canvas.GetPixel(30, 25), clWhite);

    const std::filesystem::path file = std::filesystem::temp_directory_path() / "graphics-roundtrip.bmp";
    TPicture picture;
    picture.SetGraphic(&bitmap);
    picture.SaveToFile(file.string());
    TPicture loaded;
    loaded.LoadFromFile(file.string());
    // Removed before the checks, so a failed assertion doesn't leave the file behind.
    std::filesystem::remove(file);
    // Shows that loading the .bmp file produced a `TBitmap`, before the pixels are read through
    // `Bitmap()`.
    ASSERT_NE(dynamic_cast<TBitmap*>(loaded.GetGraphic()), nullptr);
    EXPECT_EQ(loaded.GetWidth(), 40);
    EXPECT_EQ(loaded.GetHeight(), 30);
    TCanvas& back = loaded.Bitmap().Canvas();
    EXPECT_EQ(back.GetPixel(10, 10), clRed);
    EXPECT_EQ(back.GetPixel(10, 20), clBlack);
}

TEST(BitmapFiles, MalformedFilesAreRefusedCleanly) {
    // In order: no data, a signature without headers, a header cut off after 30 bytes, and a wrong
    // signature. The third claims a width and height of 0x7FFFFFFF, so a size calculated from it
    // in 32 bits would overflow.
    const std::vector<std::vector<uint8_t>> bad = {
        {},
        {'B', 'M'},
        {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F,
         1, 0, 24, 0},
        {'X', 'Y', 1, 2, 3},
    };
    for (const auto& bytes : bad) {
        TBitmap bitmap;
        EXPECT_THROW(bitmap.LoadFromBytes(bytes), Exception) << bytes.size();
        EXPECT_TRUE(bitmap.GetEmpty());
    }
}

}  // namespace
