// Painted images of an image list on a window at the screen's device pixel ratio (run once per
// ratio): as sharp as drawing the same picture on the window, the same wherever they land, with
// their transparent pixels showing the window through.
#include <QImage>
#include <set>
#include "RatioTesting.h"
#include "TestWindows.h"
#include "UiDriver.h"
#include "controls/ImgList.h"
#include "graphics/Canvas.h"
#include "graphics/Colors.h"

namespace {
constexpr int kSide = 16;

// A frame, a diagonal and a letter on a clear image: text is drawn at the device resolution, so
// a picture painted at 1x and blown up differs. The letter is not smoothed, so that its edge
// takes no colour from what lies under it.
void PaintSample(TCanvas& canvas) {
    canvas.Brush().SetColor(clBlue);
    canvas.FrameRect({0, 0, kSide, kSide});
    canvas.Pen().SetColor(clRed);
    canvas.MoveTo(1, 14);
    canvas.LineTo(14, 1);
    HDC dc = canvas.GetHandle();
    LOGFONT logFont;
    logFont.lfHeight = -11;
    logFont.lfQuality = NONANTIALIASED_QUALITY;
    HFONT font = CreateFontIndirect(&logFont);
    HGDIOBJ old = SelectObject(dc, font);
    const COLORREF oldColor = SetTextColor(dc, RGB(0, 128, 0));
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    TextOut(dc, 3, 2, "g");
    SetBkMode(dc, oldMode);
    SetTextColor(dc, oldColor);
    SelectObject(dc, old);
    DeleteObject(font);
}

using ImageListRatioTest = WindowTest;
}  // namespace

TEST_F(ImageListRatioTest, APaintedImageIsAsSharpAsDrawingOnTheWindowWhereverItLands) {
    HWND top = Create(WS_POPUP | WS_VISIBLE, {0, 0, 100, 30}).hwnd;
    UiDriver::ProcessMessages();
    HDC dc = GetDC(top);
    const POINT fromList{2, 4}, drawn{22, 4}, odd{43, 5}, black{65, 5};
    {
        TCanvas canvas;
        canvas.SetHandle(dc);
        canvas.Brush().SetColor(clYellow);
        canvas.FillRect({0, 0, 100, 30});
        TImageList images(nullptr);
        images.SetWidth(kSide);
        images.SetHeight(kSide);
        images.AddPainted(
            [](TCanvas& c) {
                c.Brush().SetColor(clBlack);
                c.FillRect({0, 0, kSide, kSide});
            },
            clFuchsia);
        const int sample = images.AddPainted(PaintSample, clFuchsia);
        images.Draw(canvas, fromList.x, fromList.y, sample);
        // The same picture drawn straight onto the window 20 logical pixels further right: a
        // whole number of device pixels at 1.5 too.
        SetViewportOrgEx(dc, drawn.x, drawn.y, nullptr);
        PaintSample(canvas);
        SetViewportOrgEx(dc, 0, 0, nullptr);
        // At a place that lies between device pixels at 1.5.
        images.Draw(canvas, odd.x, odd.y, sample);
        images.Draw(canvas, black.x, black.y, 0);
    }
    ReleaseDC(top, dc);
    const QImage shot(QString::fromStdString(UiDriver::Screenshot(top, AtRatio("ratio-image-list"))));
    const auto block = [&](POINT at) { return shot.copy(Px(at.x), Px(at.y), Px(kSide), Px(kSide)); };
    const QImage picture = block(fromList);
    EXPECT_EQ(picture, block(drawn));
    EXPECT_EQ(picture, block(odd));
    // The clear inside shows the window's yellow; the picture's colours are all there.
    EXPECT_EQ(picture.pixel(Px(12), Px(12)) & 0xFFFFFF, 0xFFFF00u);
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) colours.insert(picture.pixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(colours, (std::set<QRgb>{0xFFFF00, 0x0000FF, 0xFF0000, 0x008000}));
    // An image painted black all over stays black, whatever is transparent in the others.
    const QImage second = block(black);
    for (int y = 0; y < second.height(); ++y)
        for (int x = 0; x < second.width(); ++x) ASSERT_EQ(second.pixel(x, y) & 0xFFFFFF, 0u) << x << "," << y;
    EXPECT_EQ(shot.pixel(Px(black.x) - 1, Px(black.y)) & 0xFFFFFF, 0xFFFF00u);
}
