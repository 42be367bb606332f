/*
 * Builds a form with six controls from a layout text, shows it and compares pixels of its client
 * area with the expected colours. Both tests load the same layout and paint the same two-coloured
 * picture into its image control, so a pixel's colour tells whether the picture, its transparent
 * part or the form behind it was drawn. Messages are processed after showing and after changes of
 * transparency or picture, before pixels are read.
 */
#include <gtest/gtest.h>

#include "TestForm.h"
#include "UiDriver.h"
#include "windowing/Windows.h"

namespace {
// The coordinates in the tests follow from this text: Image1 starts at (16,40), and Panel1 covers
// x 96 to 216 and y 8 to 72.
const char* kDemo = R"(object TestForm: TTestForm
  Left = 192
  Top = 108
  Width = 447
  Height = 283
  Caption = 'Form1'
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  object Label1: TLabel
    Left = 208
    Top = 96
    Width = 32
    Height = 13
    Caption = 'Label1'
  end
  object SpeedButton1: TSpeedButton
    Left = 224
    Top = 8
    Width = 89
    Height = 25
  end
  object Image1: TImage
    Left = 16
    Top = 40
    Width = 30
    Height = 32
    AutoSize = True
  end
  object Button1: TButton
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    Caption = 'Button1'
    TabOrder = 0
  end
  object Panel1: TPanel
    Left = 96
    Top = 8
    Width = 121
    Height = 65
    Caption = 'Panel1'
    TabOrder = 1
  end
  object BitBtn1: TBitBtn
    Left = 272
    Top = 56
    Width = 75
    Height = 25
    Caption = 'Move Image'
    TabOrder = 2
  end
end
)";

// A 30 x 32 picture: red all round a yellow middle at (5,5)-(25,27).
void PaintYellowOnRed(TImage& image) {
    TBitmap& bitmap = image.GetPicture()->Bitmap();
    bitmap.SetSize(30, 32);
    bitmap.Canvas().Brush().SetColor(clRed);
    bitmap.Canvas().FillRect({0, 0, 30, 32});
    bitmap.Canvas().Brush().SetColor(clYellow);
    // Leaves a red border 5 pixels wide on each side, as 30 - 25 and 32 - 27 are both 5.
    bitmap.Canvas().FillRect({5, 5, 25, 27});
}
}  // namespace

TEST(DemoControls, SixControlsFromALayout) {
    TTestForm form(nullptr, kDemo);
    auto* image = static_cast<TImage*>(form.FindComponent("Image1"));
    // Stops the test here, since the next line dereferences the pointer.
    ASSERT_NE(image, nullptr);
    PaintYellowOnRed(*image);
    form.Show();
    HWND hwnd = form.Handle();
    UiDriver::ProcessMessages();
    UiDriver::Screenshot(hwnd, "controls_demo_form");
    // The corner (16,40) plus the picture's 30 x 32 gives (46,72).
    EXPECT_EQ(image->BoundsRect(), (RECT{16, 40, 46, 72}));
    // Client point (17,41) is the picture's (1,1), in the red border; (30,55) below is its
    // (14,15), in the yellow middle.
    EXPECT_EQ(ClientPixel(hwnd, 17, 41), RGB(255, 0, 0));
    EXPECT_EQ(ClientPixel(hwnd, 30, 55), RGB(255, 255, 0));
    // Button faces are the button colour; the panel's too.
    EXPECT_EQ(ClientPixel(hwnd, 100, 60), GetSysColor(COLOR_BTNFACE));
    auto* bitBtn = static_cast<TBitBtn*>(form.FindComponent("BitBtn1"));
    EXPECT_EQ(bitBtn->GetTabOrder(), 2);
    // "Move Image" moves the picture as the demo does.
    image->SetLeft(image->GetLeft() + 10);
    image->SetTop(image->GetTop() + 10);
    // The image now starts at (26,50), so this is the picture's (1,1) again, while the old point
    // (17,41) lies outside it and shows the form.
    EXPECT_EQ(ClientPixel(hwnd, 27, 51), RGB(255, 0, 0));
    EXPECT_EQ(ClientPixel(hwnd, 17, 41), GetSysColor(COLOR_BTNFACE));
}

TEST(DemoControls, ATransparentImageLeavesItsBackgroundColourUndrawn) {
    {
        TTestForm form(nullptr, kDemo);
        auto* image = static_cast<TImage*>(form.FindComponent("Image1"));
        // Red, the bottom-left pixel's colour, is the background.
        PaintYellowOnRed(*image);
        form.Show();
        HWND hwnd = form.Handle();
        // The second true checks that transparency comes back after it was switched off, and it
        // leaves the image transparent for the new picture below.
        for (bool transparent : {true, false, true}) {
            image->SetTransparent(transparent);
            UiDriver::ProcessMessages();
            EXPECT_EQ(ClientPixel(hwnd, 17, 41), transparent ? GetSysColor(COLOR_BTNFACE) : RGB(255, 0, 0))
                << transparent;
            // Yellow isn't the background colour, so it's drawn in both states.
            EXPECT_EQ(ClientPixel(hwnd, 30, 55), RGB(255, 255, 0)) << transparent;
        }
        // A new picture is drawn transparent too.
        TBitmap other;
        other.SetSize(30, 32);
        other.Canvas().Brush().SetColor(clBlue);
        other.Canvas().FillRect({0, 0, 30, 32});
        image->GetPicture()->Assign(&other);
        UiDriver::ProcessMessages();
        UiDriver::Screenshot(hwnd, "controls_transparent_image");
        // The new picture is blue throughout, its bottom-left pixel included, so even the middle
        // goes undrawn and the form shows through.
        EXPECT_EQ(ClientPixel(hwnd, 30, 55), GetSysColor(COLOR_BTNFACE));
    }
    // The form's host goes while Qt is still up.
    UiDriver::ProcessMessages();
}
