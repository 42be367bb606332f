// Image lists: images added whole, with a mask or a mask colour, drawn by index; strips
// from a layout.
#include <gtest/gtest.h>

#include "WrappedControlsForm.h"
#include "core/TypInfo.h"
#include "graphics/Bitmap.h"

namespace {

// A 4 x 3 image: blue with a green left column.
std::unique_ptr<TBitmap> Sample() {
    auto image = std::make_unique<TBitmap>();
    image->SetSize(4, 3);
    image->Canvas().Brush().SetColor(clBlue);
    image->Canvas().FillRect({0, 0, 4, 3});
    image->Canvas().Brush().SetColor(clLime);
    image->Canvas().FillRect({0, 0, 1, 3});
    return image;
}

std::unique_ptr<TBitmap> Surface() {
    auto surface = std::make_unique<TBitmap>();
    surface->SetSize(20, 10);
    surface->Canvas().Brush().SetColor(clRed);
    surface->Canvas().FillRect({0, 0, 20, 10});
    return surface;
}

}  // namespace

TEST(ImageList, DrawsImagesByIndexLeavingTransparentPixels) {
    TImageList images(nullptr);
    images.SetWidth(4);
    images.SetHeight(3);
    auto sample = Sample();
    EXPECT_EQ(images.Add(*sample), 0);
    EXPECT_EQ(images.AddMasked(*sample, clLime), 1);
    TBitmap mask;
    mask.SetSize(4, 3);
    mask.Canvas().Brush().SetColor(clBlack);
    mask.Canvas().FillRect({0, 0, 4, 3});
    mask.Canvas().SetPixel(3, 2, clWhite);
    EXPECT_EQ(images.Add(*sample, &mask), 2);
    EXPECT_EQ(images.Count(), 3);

    auto surface = Surface();
    TCanvas& canvas = surface->Canvas();
    images.Draw(canvas, 1, 1, 0);
    images.Draw(canvas, 6, 1, 1);
    images.Draw(canvas, 11, 1, 2);
    // Opaque image 0: the green column is drawn.
    EXPECT_EQ(ColorToRGB(canvas.GetPixel(1, 1)), RGB(0, 255, 0));
    EXPECT_EQ(ColorToRGB(canvas.GetPixel(4, 3)), RGB(0, 0, 255));
    EXPECT_EQ(ColorToRGB(canvas.GetPixel(5, 1)), RGB(255, 0, 0));
    // Image 1: the mask colour lets the surface through.
    EXPECT_EQ(ColorToRGB(canvas.GetPixel(6, 2)), RGB(255, 0, 0));
    EXPECT_EQ(ColorToRGB(canvas.GetPixel(7, 2)), RGB(0, 0, 255));
    // Image 2: only the mask's white pixel is transparent.
    EXPECT_EQ(ColorToRGB(canvas.GetPixel(11, 1)), RGB(0, 255, 0));
    EXPECT_EQ(ColorToRGB(canvas.GetPixel(14, 3)), RGB(255, 0, 0));
    EXPECT_EQ(ColorToRGB(canvas.GetPixel(13, 3)), RGB(0, 0, 255));

    EXPECT_THROW(images.Draw(canvas, 0, 0, 3), EListError);
    // A new size empties the list.
    SetOrdProp(&images, GetPropInfo(&images, "Width"), 9);
    EXPECT_EQ(images.Count(), 0);
}

using ImageListLayout = WrappedControlsFixture;

TEST_F(ImageListLayout, StripsAreSplitIntoWidthWideImages) {
    auto* images = Find<TImageList>("PropImages");
    ASSERT_EQ(images->Count(), 3);
    auto surface = Surface();
    TCanvas& canvas = surface->Canvas();
    images->Draw(canvas, 0, 0, 2);
    // The white surround (the bottom-left pixel's colour) is transparent.
    EXPECT_EQ(ColorToRGB(canvas.GetPixel(4, 4)), RGB(0, 0, 255));
    EXPECT_EQ(ColorToRGB(canvas.GetPixel(1, 1)), RGB(255, 0, 0));

    TImageList opaque(nullptr);
    opaque.SetWidth(9);
    opaque.SetHeight(9);
    EXPECT_TRUE(opaque.ReadLayoutValue("Bitmap", ":/squares.bmp"));
    EXPECT_EQ(opaque.Count(), 3);
    opaque.Draw(canvas, 0, 0, 1);
    EXPECT_EQ(ColorToRGB(canvas.GetPixel(1, 1)), RGB(255, 255, 255));
    EXPECT_EQ(ColorToRGB(canvas.GetPixel(4, 4)), RGB(0, 255, 0));
    EXPECT_THROW(opaque.ReadLayoutValue("Bitmap", ":/no/such/strip.bmp"), Exception);
    EXPECT_FALSE(opaque.ReadLayoutValue("Pixels", "x"));
}
