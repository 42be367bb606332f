/*
 * Draws on a device context with a font, pen and brush that the canvas owns. The context is
 * fetched on demand: GetHandle calls CreateHandle, where a derived class passes one to SetHandle,
 * which saves the context's own objects and selects the canvas's. Later changes to font, pen or
 * brush are selected at once if a context is open, and otherwise wait for the next SetHandle.
 * Methods that paint get the context and then call Changed.
 */
#include "graphics/Canvas.h"

#include "core/ClassBuilder.h"
#include "graphics/Graphic.h"
#include "graphics/GraphicErrors.h"
#include "windowing/DeviceContext.h"
#include "windowing/Drawing.h"
#include "windowing/TextDrawing.h"

const TClass& TCanvas::StaticClass() {
    static const TClass& cls = TClassBuilder<TCanvas, TPersistent>("TCanvas").Build();
    return cls;
}

TCanvas::TCanvas()
    : FFont(std::make_unique<TFont>()),
      FPen(std::make_unique<TPen>()),
      FBrush(std::make_unique<TBrush>()),
      FCopyMode(SRCCOPY) {
    // Callers change these objects directly, so the canvas learns of it only through their events.
    FFont->OnChange = TNotifyEvent::Bind<&TCanvas::FontChanged>(this);
    FPen->OnChange = TNotifyEvent::Bind<&TCanvas::PenChanged>(this);
    FBrush->OnChange = TNotifyEvent::Bind<&TCanvas::BrushChanged>(this);
}

// Puts the context's original objects back while the font, pen and brush still exist; as members
// they are destroyed after this body.
TCanvas::~TCanvas() { SetHandle(nullptr); }

HDC TCanvas::GetHandle() {
    if (!FHandle) CreateHandle();
    return FHandle;
}

HDC TCanvas::RequireHandle() {
    HDC dc = GetHandle();
    // CreateHandle may leave the canvas without a context; drawing then raises an error, while
    // GetHandle just returns null.
    if (!dc) throw EInvalidGraphicOperation("Canvas does not allow drawing");
    return dc;
}

void TCanvas::SetHandle(HDC dc) {
    if (dc == FHandle) return;
    if (FHandle) {
        // The canvas's objects must not stay selected in a context it is letting go of. The
        // context itself is not deleted here; that is left to whoever made it.
        SelectObject(FHandle, FOldFont);
        SelectObject(FHandle, FOldPen);
        SelectObject(FHandle, FOldBrush);
        FOldFont = FOldPen = FOldBrush = nullptr;
    }
    FHandle = dc;
    if (!FHandle) return;
    // Has to happen before the Select calls below, or the canvas's own objects would be saved as
    // the originals.
    FOldFont = GetCurrentObject(FHandle, OBJ_CURRENT_FONT);
    FOldPen = GetCurrentObject(FHandle, OBJ_CURRENT_PEN);
    FOldBrush = GetCurrentObject(FHandle, OBJ_CURRENT_BRUSH);
    SelectFont();
    SelectPen();
    SelectBrush();
}

void TCanvas::SelectFont() {
    SelectObject(FHandle, FFont->Handle());
    // Text colour belongs to the context, not to the GDI font, so it is set along with it.
    SetTextColor(FHandle, ColorToRGB(FFont->GetColor()));
}

void TCanvas::SelectPen() {
    SelectObject(FHandle, FPen->Handle());
    SetROP2(FHandle, PenModeToROP2(FPen->GetMode()));
}

// The background colour and mode follow the brush, so text and hatches sit on the brush's
// colour, or on what is there when the brush is clear.
void TCanvas::SelectBrush() {
    SelectObject(FHandle, FBrush->Handle());
    const COLORREF colour = ColorToRGB(FBrush->GetColor());
    if (FBrush->GetStyle() == bsSolid) {
        SetBkColor(FHandle, colour);
        SetBkMode(FHandle, OPAQUE);
    } else {
        // Inverts the three colour bytes and clears the top one: 0x0000FF becomes 0xFFFF00.
        SetBkColor(FHandle, ~colour & 0xFFFFFF);
        SetBkMode(FHandle, TRANSPARENT);
    }
}

void TCanvas::FontChanged(TObject*) {
    if (FHandle) SelectFont();
}
void TCanvas::PenChanged(TObject*) {
    if (FHandle) SelectPen();
}
void TCanvas::BrushChanged(TObject*) {
    if (FHandle) SelectBrush();
}

POINT TCanvas::GetPenPos() {
    POINT p;
    // MoveToEx reports the old position only while setting a new one, so the pen goes to the
    // origin and straight back. The second call can use FHandle because RequireHandle has just
    // filled it.
    MoveToEx(RequireHandle(), 0, 0, &p);
    MoveToEx(FHandle, p.x, p.y, nullptr);
    return p;
}

void TCanvas::FillRect(const RECT& rect) {
    ::FillRect(RequireHandle(), &rect, FBrush->Handle());
    Changed();
}
void TCanvas::FrameRect(const RECT& rect) {
    ::FrameRect(RequireHandle(), &rect, FBrush->Handle());
    Changed();
}
void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    ::Rectangle(RequireHandle(), left, top, right, bottom);
    Changed();
}
void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    ::Ellipse(RequireHandle(), left, top, right, bottom);
    Changed();
}
// Paints nothing, so no change is announced.
void TCanvas::MoveTo(int x, int y) { MoveToEx(RequireHandle(), x, y, nullptr); }
void TCanvas::LineTo(int x, int y) {
    ::LineTo(RequireHandle(), x, y);
    Changed();
}
void TCanvas::Polyline(std::span<const POINT> points) {
    ::Polyline(RequireHandle(), points.data(), static_cast<int>(points.size()));
    Changed();
}
void TCanvas::Polygon(std::span<const POINT> points) {
    ::Polygon(RequireHandle(), points.data(), static_cast<int>(points.size()));
    Changed();
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
    ::TextOut(RequireHandle(), x, y, text);
    // Leaves the pen where the text ends: text 30 wide drawn at x = 10 moves it to 40.
    MoveTo(x + TextWidth(text), y);
    Changed();
}

void TCanvas::TextRect(const RECT& rect, int x, int y, std::string_view text) {
    // The rectangle is filled behind the text only for a solid brush; text outside it is cut off
    // in either case.
    const UINT options = ETO_CLIPPED | (FBrush->GetStyle() == bsSolid ? ETO_OPAQUE : 0);
    ExtTextOut(RequireHandle(), x, y, options, &rect, text);
    Changed();
}

SIZE TCanvas::TextExtent(std::string_view text) {
    SIZE size;
    GetTextExtentPoint32(RequireHandle(), text, &size);
    return size;
}

void TCanvas::Draw(int x, int y, const TGraphic* graphic) {
    if (!graphic || graphic->GetEmpty()) return;
    // The rectangle has the graphic's own size, so nothing is scaled: 16 by 16 at (5, 5) gives 5,
    // 5, 21, 21.
    graphic->Draw(*this, RECT{x, y, x + graphic->GetWidth(), y + graphic->GetHeight()});
    Changed();
}

void TCanvas::StretchDraw(const RECT& rect, const TGraphic* graphic) {
    if (!graphic || graphic->GetEmpty()) return;
    graphic->Draw(*this, rect);
    Changed();
}

void TCanvas::CopyRect(const RECT& destRect, TCanvas& source, const RECT& sourceRect) {
    // Scales when the two rectangles differ in size. The source canvas also needs a context, and
    // raises the same error without one.
    StretchBlt(RequireHandle(), destRect.left, destRect.top, destRect.right - destRect.left,
               destRect.bottom - destRect.top, source.RequireHandle(), sourceRect.left, sourceRect.top,
               sourceRect.right - sourceRect.left, sourceRect.bottom - sourceRect.top, FCopyMode);
    Changed();
}

TColor TCanvas::GetPixel(int x, int y) { return static_cast<TColor>(::GetPixel(RequireHandle(), x, y)); }
void TCanvas::SetPixel(int x, int y, TColor color) {
    ::SetPixel(RequireHandle(), x, y, ColorToRGB(color));
    Changed();
}
