// Drawing probed pixel by pixel: raster operations, monochrome blits, text layout,
// clipping, edges and painting of windows.
#include <algorithm>
#include <vector>

#include "TestWindows.h"
#include "UiDriver.h"

namespace {
constexpr COLORREF White = 0xFFFFFF;
constexpr COLORREF Black = 0x000000;
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);

// A memory DC with a white colour bitmap, freed with the fixture.
class Canvas {
public:
    // CreateBitmap without bits leaves the pixels undefined, so the constructor paints the whole
    // bitmap white before a test reads or counts anything.
    Canvas(int width, int height)
        : dc(CreateCompatibleDC(nullptr)), bitmap(CreateBitmap(width, height, 1, 32, nullptr)) {
        // SelectObject hands back the bitmap the DC held before; it is kept because the destructor
        // has to put it back.
        old = SelectObject(dc, bitmap);
        RECT all{0, 0, width, height};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~Canvas() {
        // A bitmap cannot be deleted while a DC holds it, so the old one goes back first.
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    // A copy would free the same DC and bitmap a second time.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    // Ink: any pixel that is not white, in a rectangle.
    int Ink(RECT r) const {
        // Right and bottom are exclusive. A pixel outside the clip region reads as CLR_INVALID,
        // which differs from White and so would count as ink.
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += GetPixel(dc, x, y) != White;
        return n;
    }
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
};

class DrawingTest : public WindowTest {
protected:
    int objectsBefore = 0;
    void SetUp() override {
        WindowTest::SetUp();
        // Counted after the base set-up, so that objects made there are not charged to the test.
        objectsBefore = CountGdiObjects();
    }
    void TearDown() override {
        // Compared before the base class tears down. A Canvas local to the test body is already
        // gone by now, so a difference means a pen, brush, region, bitmap or DC was left behind.
        EXPECT_EQ(CountGdiObjects(), objectsBefore);
        WindowTest::TearDown();
    }
};

TEST_F(DrawingTest, XorLineDrawnTwiceDisappearsAndLineToSkipsItsEndPoint) {
    TestWindow& top = Create(WS_POPUP | WS_VISIBLE, {0, 0, 120, 120});
    TestWindow& grid = Create(WS_CHILD | WS_VISIBLE, {10, 10, 110, 110}, top.hwnd);
    ProcessMessages();
    HDC dc = GetDC(grid.hwnd);
    HPEN pen = CreatePen(PS_SOLID, 1, White);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    // The XOR of a white pen on a white ground is 0xFFFFFF ^ 0xFFFFFF = 0, black; a second pass
    // turns 0 back into 0xFFFFFF.
    SetROP2(dc, R2_XORPEN);
    auto line = [&] {
        MoveToEx(dc, 40, 0, nullptr);
        LineTo(dc, 40, 50);
    };
    line();
    EXPECT_EQ(GetPixel(dc, 40, 10), Black);
    EXPECT_EQ(GetPixel(dc, 40, 49), Black);
    // LineTo leaves out its end point: from (40, 0) to (40, 50) it paints rows 0 to 49, and row 50
    // stays white.
    EXPECT_EQ(GetPixel(dc, 40, 50), White);
    line();
    for (int y = 0; y < 50; ++y) ASSERT_EQ(GetPixel(dc, 40, y), White) << y;
    // A diagonal XOR line is exact too.
    SetROP2(dc, R2_NOT);
    // R2_NOT inverts the screen whatever the pen colour. Both passes have to hit exactly the same
    // pixels, since one touched in a single pass would stay black.
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, 37, 23);
    // LineTo moved the current position to (37, 23), so the start must be set again.
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, 37, 23);
    RECT area{0, 0, 40, 25};
    int changed = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) changed += GetPixel(dc, x, y) != White;
    EXPECT_EQ(changed, 0);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    ReleaseDC(grid.hwnd, dc);
}

TEST_F(DrawingTest, MonochromeBlitsTakeTheDestinationColours) {
    Canvas canvas(8, 8);
    // Row of 2 pixels: black then white (1 = white).
    const BYTE bits[2] = {0x40, 0x00};
    // The top bit of a byte is the leftmost pixel: 0x40 is 01000000, so pixel 0 has bit 0 and
    // pixel 1 has bit 1. The second byte pads the row to 16 bits.
    HBITMAP mono = CreateBitmap(2, 1, 1, 1, bits);
    HDC src = CreateCompatibleDC(canvas.dc);
    HGDIOBJ old = SelectObject(src, mono);
    SetTextColor(canvas.dc, Red);
    SetBkColor(canvas.dc, Blue);
    // From monochrome to colour, 0 bits become the destination's text colour and 1 bits its
    // background colour, here red and then blue.
    BitBlt(canvas.dc, 0, 0, 2, 1, src, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(canvas.dc, 0, 0), Red);
    EXPECT_EQ(GetPixel(canvas.dc, 1, 0), Blue);
    // SRCAND of a mask keeps the destination where the mask is white.
    SetTextColor(canvas.dc, Black);
    SetBkColor(canvas.dc, White);
    // With black text on a white background the mask expands to 0x000000 and 0xFFFFFF. ANDed with
    // the white canvas, the first clears the pixel and the second leaves it.
    BitBlt(canvas.dc, 0, 1, 2, 1, src, 0, 0, SRCAND);
    EXPECT_EQ(GetPixel(canvas.dc, 0, 1), Black);
    EXPECT_EQ(GetPixel(canvas.dc, 1, 1), White);
    // Colour to monochrome: the source's background colour becomes white.
    SetBkColor(canvas.dc, Blue);
    // Row 0 of the canvas is still red and blue from the first blit. Blue matches the background
    // and becomes 1, red becomes 0, so the bitmap holds the same pattern as before.
    BitBlt(src, 0, 0, 2, 1, canvas.dc, 0, 0, SRCCOPY);
    SetTextColor(canvas.dc, Black);
    SetBkColor(canvas.dc, White);
    // The result is read by blitting it to an untouched part of the canvas, in black and white so
    // that the bits show directly.
    BitBlt(canvas.dc, 4, 4, 2, 1, src, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(canvas.dc, 4, 4), Black);
    EXPECT_EQ(GetPixel(canvas.dc, 5, 4), White);
    // A compatible bitmap of a DC holding a monochrome bitmap is monochrome.
    HBITMAP compatible = CreateCompatibleBitmap(src, 4, 4);
    BITMAP info;
    GetObject(compatible, sizeof info, &info);
    EXPECT_EQ(info.bmBitsPixel, 1);
    EXPECT_EQ(info.bmWidth, 4);
    // Deleting must fail while the DC still holds the bitmap, and succeed below once the old one
    // is back and the DC is gone.
    EXPECT_FALSE(DeleteObject(mono));
    SelectObject(src, old);
    DeleteDC(src);
    EXPECT_TRUE(DeleteObject(mono));
    DeleteObject(compatible);
}

TEST_F(DrawingTest, DrawTextCentresVerticallyAndUnderlinesThePrefix) {
    Canvas canvas(120, 60);
    SetBkMode(canvas.dc, TRANSPARENT);
    TEXTMETRIC tm;
    GetTextMetrics(canvas.dc, &tm);
    RECT r{0, 0, 120, 40};
    // With DT_VCENTER the return value is the distance from the rectangle's top to the bottom of
    // the text, not the text height alone. For a height of 16 in 40 rows, top is 12 and the result
    // 28.
    const int offset = DrawText(canvas.dc, "&Hill", &r, DT_SINGLELINE | DT_VCENTER);
    const int top = (40 - tm.tmHeight) / 2;
    EXPECT_EQ(offset, top + tm.tmHeight);
    EXPECT_EQ(canvas.Ink({0, 0, 120, top}), 0);
    EXPECT_EQ(canvas.Ink({0, top + tm.tmHeight, 120, 40}), 0);
    EXPECT_GT(canvas.Ink({0, top, 120, top + tm.tmAscent}), 0);
    // The underline: a full row of ink under "H", below the baseline, none under "ill".
    SIZE h;
    GetTextExtentPoint32(canvas.dc, "H", &h);
    SIZE hill;
    GetTextExtentPoint32(canvas.dc, "Hill", &hill);
    int underlineRow = -1;
    // Searches the rows of the descent, where the letters of "Hill" leave no ink of their own. One
    // missing pixel is allowed in the width of "H".
    for (int y = top + tm.tmAscent; y < top + tm.tmHeight && underlineRow < 0; ++y) {
        if (canvas.Ink({0, y, h.cx, y + 1}) >= h.cx - 1) underlineRow = y;
    }
    // An assertion that ends the test, because the row serves as a coordinate from here on.
    ASSERT_GE(underlineRow, 0);
    EXPECT_EQ(canvas.Ink({h.cx + 1, underlineRow, hill.cx, underlineRow + 1}), 0);

    // Without the prefix mark: no underline; "&&" is one ampersand.
    Canvas plain(120, 60);
    SetBkMode(plain.dc, TRANSPARENT);
    DrawText(plain.dc, "&Hill", &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // The ampersand is now drawn as a character and shifts "Hill" to the right, but the row that
    // held the underline stays empty under the first letter's width.
    EXPECT_EQ(plain.Ink({0, underlineRow, h.cx, underlineRow + 1}), 0);
    RECT calc{0, 0, 0, 0};
    // DT_CALCRECT draws nothing and writes the needed size into the rectangle.
    // GetTextExtentPoint32 gives "&" no special meaning, so "A&B" there measures what "A&&B"
    // should display.
    DrawText(plain.dc, "A&&B", &calc, DT_SINGLELINE | DT_CALCRECT);
    SIZE one;
    GetTextExtentPoint32(plain.dc, "A&B", &one);
    EXPECT_EQ(calc.right, one.cx);
    EXPECT_EQ(calc.bottom, tm.tmHeight);
}

namespace {
// Every pixel of a canvas, row by row.
std::vector<COLORREF> PixelsOf(const Canvas& canvas, int width, int height) {
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(canvas.dc, x, y));
    return pixels;
}

// What lies under a text: its ground, stripes of ground and white across the text's middle, or
// a white box (the text drawn opaque on white).
enum class Under { Ground, Stripes, WhiteBox };

// The text drawn in `ink` with `font` over `ground` and what `under` adds, clipped at `right`.
std::vector<COLORREF> Drawn(HFONT font, const char* text, COLORREF ink, COLORREF ground, Under under, int right) {
    constexpr int kWidth = 120, kHeight = 24;
    Canvas canvas(kWidth, kHeight);
    HBRUSH brush = CreateSolidBrush(ground);
    RECT all{0, 0, kWidth, kHeight};
    FillRect(canvas.dc, &all, brush);
    DeleteObject(brush);
    if (under == Under::Stripes)
        for (int x = 0; x < kWidth; x += 3) SetPixel(canvas.dc, x, kHeight / 2, White);
    const HGDIOBJ old = SelectObject(canvas.dc, font);
    SetBkMode(canvas.dc, under == Under::WhiteBox ? OPAQUE : TRANSPARENT);
    SetBkColor(canvas.dc, White);
    SetTextColor(canvas.dc, ink);
    RECT r{0, 0, right, kHeight};
    DrawText(canvas.dc, text, &r, DT_SINGLELINE | DT_VCENTER);
    SelectObject(canvas.dc, old);
    return PixelsOf(canvas, kWidth, kHeight);
}
}  // namespace

// A string drawn again over one colour takes the pixels its first drawing gave, kept per ink
// and ground colour and as far as they showed; over a ground of several colours it is drawn
// anew. Each result is checked against a font of its own that has drawn nothing yet.
TEST_F(DrawingTest, TextDrawnAgainGivesThePixelsOfAFirstDrawing) {
    LOGFONT logFont{};
    GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof logFont, &logFont);
    HFONT kept = CreateFontIndirect(&logFont);
    const auto fresh = [&](COLORREF ink, COLORREF ground, Under under, int right) {
        HFONT font = CreateFontIndirect(&logFont);
        std::vector<COLORREF> pixels = Drawn(font, "Height: 42", ink, ground, under, right);
        DeleteObject(font);
        return pixels;
    };
    constexpr COLORREF Face = RGB(212, 208, 200);
    constexpr int Whole = 120, Cut = 30;
    struct Case {
        COLORREF ink, ground;
        Under under;
        int right;
    };
    const Case cases[] = {
        {Black, Face, Under::Ground, Whole},   {Black, Face, Under::Ground, Whole},
        {Blue, Face, Under::Ground, Whole},    {Black, White, Under::Ground, Whole},
        {Black, Face, Under::Stripes, Whole},  {Red, Black, Under::Ground, Whole},
        {Black, Face, Under::Ground, Cut},     {Blue, White, Under::Ground, Cut},
        {Blue, White, Under::Ground, Whole},   {Black, Face, Under::WhiteBox, Whole},
        {Black, Face, Under::WhiteBox, Whole}, {Black, Face, Under::Ground, Whole},
    };
    for (const Case& c : cases) {
        const std::vector<COLORREF> pixels = Drawn(kept, "Height: 42", c.ink, c.ground, c.under, c.right);
        EXPECT_EQ(pixels, fresh(c.ink, c.ground, c.under, c.right))
            << "ink " << c.ink << " ground " << c.ground << " under " << int(c.under) << " right " << c.right;
        EXPECT_NE(std::count(pixels.begin(), pixels.end(), c.ink), 0);
    }
    DeleteObject(kept);
}

TEST_F(DrawingTest, EllipsisAndWordBreaksKeepTextInsideItsRectangle) {
    Canvas canvas(200, 100);
    RECT narrow{0, 0, 60, 20};
    // DT_NOCLIP matters here: with clipping, ink right of 60 would be missing even if the text had
    // not been shortened.
    DrawText(canvas.dc, "a rather long value text", &narrow, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP);
    EXPECT_EQ(canvas.Ink({60, 0, 200, 20}), 0);
    RECT wrap{0, 0, 60, 0};
    // DT_CALCRECT keeps the width of 60 as the limit for breaking and extends the height, so more
    // than one line height proves that a break took place.
    const int height = DrawText(canvas.dc, "one two three four", &wrap, DT_WORDBREAK | DT_CALCRECT);
    TEXTMETRIC tm;
    GetTextMetrics(canvas.dc, &tm);
    EXPECT_GT(height, tm.tmHeight);
    EXPECT_LE(wrap.right, 60);
}

TEST_F(DrawingTest, ClippingProtectsExcludedAreasAndSavedStatesComeBack) {
    Canvas canvas(40, 40);
    HBRUSH red = CreateSolidBrush(Red);
    // The saved state covers both the clip region and the text colour changed below.
    const int saved = SaveDC(canvas.dc);
    // The canvas minus an inner square cannot be described by one rectangle, hence COMPLEXREGION.
    EXPECT_EQ(ExcludeClipRect(canvas.dc, 10, 10, 20, 20), COMPLEXREGION);
    SetTextColor(canvas.dc, Blue);
    RECT all{0, 0, 40, 40};
    FillRect(canvas.dc, &all, red);
    EXPECT_EQ(GetPixel(canvas.dc, 5, 5), Red);
    // GetPixel refuses points outside the clip region. Whether the fill spared them can be seen
    // after RestoreDC, where the pixel must still be white.
    EXPECT_EQ(GetPixel(canvas.dc, 15, 15), CLR_INVALID);
    RestoreDC(canvas.dc, saved);
    EXPECT_EQ(GetPixel(canvas.dc, 15, 15), White);
    EXPECT_EQ(GetTextColor(canvas.dc), Black);

    HRGN region = CreateRectRgn(0, 0, 10, 40);
    SelectClipRgn(canvas.dc, region);
    // SelectClipRgn works with a copy, so the region can be deleted at once.
    DeleteObject(region);
    IntersectClipRect(canvas.dc, 0, 0, 40, 5);
    RECT box;
    EXPECT_EQ(GetClipBox(canvas.dc, &box), SIMPLEREGION);
    // Columns 0 to 10 over the full height, cut to rows 0 to 5, leave a plain 10 by 5 rectangle.
    EXPECT_EQ(box, (RECT{0, 0, 10, 5}));
    SelectClipRgn(canvas.dc, nullptr);
    DeleteObject(red);
}

TEST_F(DrawingTest, ShapesPatternsEdgesAndFocusRectangles) {
    Canvas canvas(60, 60);
    // A null pen draws the rectangle one pixel smaller.
    HGDIOBJ oldPen = SelectObject(canvas.dc, GetStockObject(NULL_PEN));
    HGDIOBJ oldBrush = SelectObject(canvas.dc, GetStockObject(BLACK_BRUSH));
    // With a pen the outline would take row and column 9. Without one the fill ends at 8, so (8,
    // 8) is black and (9, 9) untouched.
    Rectangle(canvas.dc, 0, 0, 10, 10);
    EXPECT_EQ(GetPixel(canvas.dc, 8, 8), Black);
    EXPECT_EQ(GetPixel(canvas.dc, 9, 9), White);
    SelectObject(canvas.dc, oldPen);
    // PATINVERT twice gives back the picture; BLACKNESS ignores the brush.
    PatBlt(canvas.dc, 20, 0, 10, 10, PATINVERT);
    EXPECT_EQ(GetPixel(canvas.dc, 25, 5), White);
    // White inverts the area, so the next two calls turn it black and then white again. It also
    // stays selected for BLACKNESS, which must paint black all the same.
    SelectObject(canvas.dc, GetStockObject(WHITE_BRUSH));
    PatBlt(canvas.dc, 20, 0, 10, 10, PATINVERT);
    EXPECT_EQ(GetPixel(canvas.dc, 25, 5), Black);
    PatBlt(canvas.dc, 20, 0, 10, 10, PATINVERT);
    PatBlt(canvas.dc, 40, 0, 3, 3, BLACKNESS);
    EXPECT_EQ(GetPixel(canvas.dc, 42, 2), Black);
    SelectObject(canvas.dc, oldBrush);

    RECT focus{0, 20, 20, 30};
    DrawFocusRect(canvas.dc, &focus);
    // The frame of a 20 by 10 rectangle has 2 * 20 + 2 * 8 = 56 pixels, and every second one is
    // dotted: 28. Drawing by XOR makes the second call remove them.
    EXPECT_EQ(canvas.Ink(focus), 28);
    DrawFocusRect(canvas.dc, &focus);
    EXPECT_EQ(canvas.Ink(focus), 0);

    RECT edge{30, 20, 50, 40};
    DrawEdge(canvas.dc, &edge, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
    // BF_ADJUST shrinks the rectangle by the two pixels of the edge on each side. The pixels read
    // next go from the outer to the inner ring at the top left, then the same at the bottom right.
    EXPECT_EQ(edge, (RECT{32, 22, 48, 38}));
    EXPECT_EQ(GetPixel(canvas.dc, 30, 20), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(GetPixel(canvas.dc, 31, 21), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(GetPixel(canvas.dc, 49, 39), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(GetPixel(canvas.dc, 48, 38), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(GetPixel(canvas.dc, 40, 30), GetSysColor(COLOR_BTNFACE));
    RECT flat{30, 45, 40, 55};
    DrawEdge(canvas.dc, &flat, EDGE_RAISED, BF_RECT | BF_FLAT);
    EXPECT_EQ(GetPixel(canvas.dc, 30, 45), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(GetPixel(canvas.dc, 39, 54), GetSysColor(COLOR_BTNSHADOW));

    RECT unchecked{0, 40, 13, 53};
    RECT checked{15, 40, 28, 53};
    DrawFrameControl(canvas.dc, &unchecked, DFC_BUTTON, DFCS_BUTTONCHECK);
    DrawFrameControl(canvas.dc, &checked, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
    // The centre of the 13 by 13 box that starts at (0, 40); the next point, 5 right and 8 down in
    // the other box, lies on the tick.
    EXPECT_EQ(GetPixel(canvas.dc, 6, 46), White);
    EXPECT_EQ(GetPixel(canvas.dc, 15 + 5, 40 + 8), Black);
}

TEST_F(DrawingTest, ShapesWithFarAwayCornersCostOnlyTheirPartOnTheBitmap) {
    // Each would need gigabytes if the whole shape were rasterised before clipping.
    constexpr int far = 1 << 24;
    Canvas canvas(40, 40);
    HGDIOBJ oldBrush = SelectObject(canvas.dc, GetStockObject(BLACK_BRUSH));
    Rectangle(canvas.dc, -far, -far, 20, far);
    EXPECT_EQ(GetPixel(canvas.dc, 5, 5), Black);
    // The right side, 20, is exclusive, so the outline's last column is 19.
    EXPECT_EQ(GetPixel(canvas.dc, 19, 5), Black);  // the pen's edge
    EXPECT_EQ(GetPixel(canvas.dc, 25, 5), White);

    Canvas round(40, 40);
    SelectObject(round.dc, GetStockObject(BLACK_BRUSH));
    // The ellipse is centred on the origin with a radius of 16777216, so the whole canvas lies
    // deep inside it.
    Ellipse(round.dc, -far, -far, far, far);
    EXPECT_EQ(round.Ink(RECT{0, 0, 40, 40}), 40 * 40);
    // Corners whose distance exceeds the int range.
    Canvas widest(40, 40);
    SelectObject(widest.dc, GetStockObject(BLACK_BRUSH));
    // The width is 4000000000, above the int maximum of 2147483647, although each coordinate fits.
    Rectangle(widest.dc, -2000000000, -2000000000, 2000000000, 2000000000);
    EXPECT_EQ(widest.Ink(RECT{0, 0, 40, 40}), 40 * 40);
    const POINT triangle[] = {{-far, 0}, {20, 0}, {20, far}};
    Canvas poly(40, 40);
    SelectObject(poly.dc, GetStockObject(BLACK_BRUSH));
    // At row 5 the slanted side is still near x = -far, so the fill reaches from there to the
    // upright side at 20: 15 is inside and 30 outside.
    Polygon(poly.dc, triangle, 3);
    EXPECT_EQ(GetPixel(poly.dc, 15, 5), Black);
    EXPECT_EQ(GetPixel(poly.dc, 30, 5), White);
    SelectObject(canvas.dc, oldBrush);

    // A pen as wide as a file may say covers everything near its lines.
    Canvas wide(40, 40);
    HPEN huge = CreatePen(PS_SOLID, 1 << 30, Black);
    HGDIOBJ oldPen = SelectObject(wide.dc, huge);
    // Without a brush all ink must come from the pen, which spreads half its width to both sides
    // of each line.
    SelectObject(wide.dc, GetStockObject(NULL_BRUSH));
    Rectangle(wide.dc, 5, 5, 30, 30);
    EXPECT_EQ(wide.Ink(RECT{0, 0, 40, 40}), 40 * 40);
    SelectObject(wide.dc, oldPen);
    DeleteObject(huge);
}

TEST_F(DrawingTest, ComboArrowIsABlackTriangleOnARaisedButton) {
    Canvas canvas(16, 16);
    RECT button{0, 0, 16, 16};
    DrawFrameControl(canvas.dc, &button, DFC_SCROLL, DFCS_SCROLLCOMBOBOX);
    EXPECT_EQ(GetPixel(canvas.dc, 1, 1), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(GetPixel(canvas.dc, 15, 15), GetSysColor(COLOR_3DDKSHADOW));
    // The widest row of the arrow is above its tip.
    int widest = 0, tip = 0, widestRow = -1, tipRow = -1;
    // The loops skip two pixels on each side, so the button's own edge is not taken for the arrow.
    for (int y = 2; y < 14; ++y) {
        int row = 0;
        for (int x = 2; x < 14; ++x) row += GetPixel(canvas.dc, x, y) == Black;
        // The strict comparison keeps the first of equally wide rows, while the tip below is
        // overwritten by each further row with ink and ends as the last one.
        if (row > widest) {
            widest = row;
            widestRow = y;
        }
        if (row > 0) {
            tip = row;
            tipRow = y;
        }
    }
    EXPECT_EQ(widest, 7);
    EXPECT_EQ(tip, 1);
    // Rows of 7, 5, 3 and 1 pixels fit these numbers: the tip is three rows below the widest row.
    EXPECT_EQ(tipRow - widestRow, 3);
}

TEST_F(DrawingTest, PaintingErasesWithTheClassBrushAndClipsToTheUpdateRegion) {
    TestWindow& top = Create(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    ProcessMessages();
    EXPECT_EQ(top.Count(WM_PAINT), 1);
    EXPECT_EQ(top.Count(WM_ERASEBKGND), 1);
    top.handler = [](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m != WM_PAINT) return std::nullopt;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        RECT all{0, 0, 100, 100};
        // A system colour can stand in for a brush handle as its index plus one; the added one
        // keeps index 0 from looking like a null handle.
        FillRect(dc, &all, reinterpret_cast<HBRUSH>(std::uintptr_t(COLOR_BTNFACE + 1)));
        EndPaint(h, &ps);
        return 0;
    };
    top.Clear();
    RECT part{0, 0, 50, 100};
    // FALSE asks for no erasing, so BeginPaint must not send WM_ERASEBKGND this time.
    InvalidateRect(top.hwnd, &part, FALSE);
    ProcessMessages();
    EXPECT_EQ(top.Count(WM_PAINT), 1);
    EXPECT_EQ(top.Count(WM_ERASEBKGND), 0);
    HDC dc = GetDC(top.hwnd);
    EXPECT_EQ(GetPixel(dc, 10, 10), GetSysColor(COLOR_BTNFACE));
    // The handler fills all 100 columns, but its DC is clipped to the invalid left half. Column 60
    // therefore keeps the white from the first erase.
    EXPECT_EQ(GetPixel(dc, 60, 10), White);
    ReleaseDC(top.hwnd, dc);
}

TEST_F(DrawingTest, DrawingOutsidePaintShowsAndSiblingsAboveAreProtected) {
    TestWindow& top = Create(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    TestWindow& below = Create(WS_CHILD | WS_VISIBLE, {0, 0, 60, 60}, top.hwnd);
    TestWindow& above = Create(WS_CHILD | WS_VISIBLE, {40, 40, 90, 90}, top.hwnd);
    ProcessMessages();
    HDC dc = GetDC(below.hwnd);
    HBRUSH red = CreateSolidBrush(Red);
    RECT all{0, 0, 60, 60};
    FillRect(dc, &all, red);
    ReleaseDC(below.hwnd, dc);
    DeleteObject(red);
    // What was drawn is in the host's image: other DCs read it back; the sibling above
    // kept its own pixels, and the screenshot shows both.
    HDC again = GetDC(below.hwnd);
    EXPECT_EQ(GetPixel(again, 10, 10), Red);
    EXPECT_EQ(GetPixel(again, 50, 50), CLR_INVALID);
    ReleaseDC(below.hwnd, again);
    HDC aboveDC = GetDC(above.hwnd);
    EXPECT_EQ(GetPixel(aboveDC, 10, 10), White);
    ReleaseDC(above.hwnd, aboveDC);
    UiDriver::Screenshot(top.hwnd, "windowing_siblings");
}

// A DC keeps its text painter between calls: it must follow the pixels it draws on when they
// move, to another bitmap (the first one freed meanwhile) or to a window's image made anew at
// a new size; and a window moved under a kept DC clips where the window is now.
TEST_F(DrawingTest, KeptDrawingStateFollowsBitmapsImagesAndMoves) {
    RECT area{0, 0, 60, 20};
    Canvas canvas(60, 20);
    TextOut(canvas.dc, 2, 2, "Ab");
    EXPECT_GT(canvas.Ink(area), 0);
    HBITMAP second = CreateBitmap(60, 20, 1, 32, nullptr);
    SelectObject(canvas.dc, second);
    DeleteObject(canvas.bitmap);
    canvas.bitmap = second;
    FillRect(canvas.dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    TextOut(canvas.dc, 2, 2, "Ab");
    EXPECT_GT(canvas.Ink(area), 0) << "drawn on the bitmap selected now";

    TestWindow& top = Create(WS_POPUP | WS_VISIBLE, {0, 0, 100, 60});
    TestWindow& child = Create(WS_CHILD | WS_VISIBLE, {0, 0, 80, 30}, top.hwnd);
    ProcessMessages();
    HDC dc = GetDC(child.hwnd);
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, 2, 2, "Ab");
    SetWindowPos(top.hwnd, nullptr, 0, 0, 200, 120, SWP_NOMOVE | SWP_NOZORDER);
    SetWindowPos(child.hwnd, nullptr, 100, 60, 80, 30, SWP_NOSIZE | SWP_NOZORDER);
    ProcessMessages();
    HBRUSH red = CreateSolidBrush(Red);
    RECT all{0, 0, 80, 30};
    FillRect(dc, &all, red);
    SetTextColor(dc, Blue);
    TextOut(dc, 2, 2, "Ab");
    int blue = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 80; ++x) blue += GetPixel(dc, x, y) == Blue;
    EXPECT_GT(blue, 0) << "text drawn into the window's new image";
    EXPECT_EQ(GetPixel(dc, 79, 29), Red) << "the fill covers the window where it is now";
    ReleaseDC(child.hwnd, dc);
    HDC parent = GetDC(top.hwnd);
    EXPECT_EQ(GetPixel(parent, 5, 5), White) << "the child's old place is the parent's again";
    EXPECT_EQ(GetPixel(parent, 99, 59), White) << "and nothing beside it";
    ReleaseDC(top.hwnd, parent);
    DeleteObject(red);
}
}  // namespace

// Handles are found again fast while in use and never once they are gone, however recently
// they were used: a deleted DC, the DCs of a destroyed window and the window itself.
TEST_F(DrawingTest, GoneHandlesAreNotFoundEvenRightAfterUse) {
    HDC memory = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SetTextColor(memory, Red), Black);
    EXPECT_EQ(GetTextColor(memory), Red);
    DeleteDC(memory);
    EXPECT_EQ(GetTextColor(memory), CLR_INVALID);
    EXPECT_EQ(SaveDC(memory), 0);

    TestWindow& top = Create(WS_POPUP | WS_VISIBLE, {0, 0, 60, 40});
    const HWND hwnd = top.hwnd;
    HDC window = GetDC(hwnd);
    EXPECT_EQ(SetTextColor(window, Blue), Black);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    ASSERT_TRUE(DestroyWindow(hwnd));
    EXPECT_EQ(GetTextColor(window), CLR_INVALID);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(IsWindowVisible(hwnd));
}
