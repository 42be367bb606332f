/*
 * Paints text, shapes and the sample graphics into a real window, takes a screenshot and reads
 * pixels back from the window. The test fills a TScene and publishes it through g_scene, because
 * the window procedure has no other way to reach it. Handling messages then leads through
 * SceneProc to PaintScene, whose coordinates the pixel checks at the end rely on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SampleFiles.h"
#include "Surface.h"
#include "UiDriver.h"
#include "graphics/Icon.h"
#include "graphics/Metafile.h"
#include "windowing/Windows.h"

namespace {

// What the test window paints: text, shapes and each kind of graphic.
struct TScene {
    std::unique_ptr<TBitmap> Bitmap;
    TIcon Icon;
    TMetafile Emf;
    TMetafile Wmf;
};
// Points at a local of the running test. PaintScene uses it without a null check, so it has to be
// set before the window can paint.
TScene* g_scene = nullptr;

void PaintScene(TCanvas& canvas) {
    canvas.Brush().SetColor(clWhite);
    canvas.FillRect(RECT{0, 0, 420, 200});
    canvas.Font().SetName("宋体");
    canvas.Font().SetSize(12);
    canvas.Font().SetColor(clNavy);
    canvas.Brush().SetStyle(bsClear);
    canvas.TextOut(10, 8, "对象查看器 Object inspector");
    canvas.Font().SetName("MS Sans Serif");
    canvas.Font().SetStyle(TFontStyles{fsBold});
    canvas.Font().SetColor(clMaroon);
    canvas.TextOut(10, 32, "Bitmap, icon, EMF, WMF:");

    canvas.Pen().SetColor(clBlack);
    // The text above was drawn with a clear brush; the shapes need a solid one again to be filled.
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(clYellow);
    canvas.Rectangle(10, 60, 70, 110);
    canvas.Brush().SetColor(clAqua);
    canvas.Ellipse(80, 60, 140, 110);
    const POINT triangle[] = {{150, 110}, {180, 60}, {210, 110}};
    canvas.Brush().SetColor(clLime);
    canvas.Polygon(triangle);
    // Exclusive or with white inverts what lies beneath: yellow (255,255,0) becomes (0,0,255), the
    // blue expected at (40,85). Copy mode has to return before later drawing uses the pen.
    canvas.Pen().SetMode(pmXor);
    canvas.Pen().SetColor(clWhite);
    canvas.MoveTo(10, 85);
    canvas.LineTo(210, 85);
    canvas.Pen().SetMode(pmCopy);

    canvas.Draw(10, 130, g_scene->Bitmap.get());
    canvas.Draw(80, 130, &g_scene->Icon);
    canvas.StretchDraw(RECT{80, 150, 112, 182}, &g_scene->Icon);
    canvas.Draw(130, 130, &g_scene->Emf);
    canvas.Draw(240, 130, &g_scene->Wmf);
    canvas.StretchDraw(RECT{230, 10, 410, 100}, &g_scene->Emf);
}

LRESULT SceneProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        TCanvas canvas;
        canvas.SetHandle(BeginPaint(hwnd, &ps));
        PaintScene(canvas);
        // The canvas gives up the device context before EndPaint ends its use; the canvas itself
        // lives until the return.
        canvas.SetHandle(nullptr);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

TEST(Screenshot, TextShapesAndEveryKindOfGraphicInAWindow) {
    TScene scene;
    scene.Bitmap = MakeSurface(60, 50, clSilver);
    TCanvas& bitmapCanvas = scene.Bitmap->Canvas();
    bitmapCanvas.Brush().SetColor(clPurple);
    bitmapCanvas.Ellipse(5, 5, 55, 45);
    scene.Icon.LoadFromBytes(SampleIcon());
    scene.Emf.LoadFromBytes(SampleEmf());
    scene.Wmf.LoadFromBytes(SampleWmf());
    // Set before the window is created, since a visible window may be asked to paint at once.
    g_scene = &scene;

    WNDCLASS wc;
    wc.lpfnWndProc = SceneProc;
    wc.lpszClassName = "GraphicsScene";
    ASSERT_NE(RegisterClass(wc), 0);
    HWND hwnd = CreateWindowEx(0, "GraphicsScene", "Graphics", WS_POPUP | WS_VISIBLE, 40, 40, 420, 200, nullptr,
                               nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    // Lets the window receive its WM_PAINT, so that the screenshot and the pixel checks find the
    // scene drawn.
    UiDriver::ProcessMessages();
    const std::string png = UiDriver::Screenshot(hwnd, "graphics-scene");
    EXPECT_FALSE(png.empty());

    HDC dc = GetDC(hwnd);
    EXPECT_EQ(GetPixel(dc, 40, 70), RGB(255, 255, 0)) << "rectangle";
    EXPECT_EQ(GetPixel(dc, 40, 85), RGB(0, 0, 255)) << "XOR line over yellow";
    // Probes are the drawing position plus a point in the graphic: (30,155) is bitmap pixel
    // (20,25) inside the ellipse, (84,138) icon pixel (4,8), and the metafile probes are both
    // (20,20) in their pictures.
    EXPECT_EQ(GetPixel(dc, 30, 155), RGB(128, 0, 128)) << "bitmap";
    EXPECT_EQ(GetPixel(dc, 84, 138), RGB(255, 0, 0)) << "icon";
    EXPECT_EQ(GetPixel(dc, 150, 150), RGB(255, 0, 0)) << "enhanced metafile";
    EXPECT_EQ(GetPixel(dc, 260, 150), RGB(0, 0, 255)) << "metafile";
    ReleaseDC(hwnd, dc);

    // The window goes before its class, which cannot be unregistered while a window uses it, and
    // the scene pointer is cleared once nothing can paint.
    DestroyWindow(hwnd);
    UnregisterClass("GraphicsScene", nullptr);
    g_scene = nullptr;
}

}  // namespace
