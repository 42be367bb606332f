#pragma once
// A drawing surface over a device context, with a pen, a brush and a font that are kept
// selected into the context as they change.
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "graphics/Brush.h"
#include "graphics/Font.h"
#include "graphics/Pen.h"
#include "windowing/WinTypes.h"

class TGraphic;

// A ternary raster operation (SRCCOPY, SRCINVERT, ...) used by CopyRect and Draw.
using TCopyMode = DWORD;

class TCanvas : public TPersistent {
    OI_DECLARE_CLASS(TCanvas)
public:
    TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    ~TCanvas() override;

    // The device context, made on demand by canvases that own one. Setting it (a control
    // does while painting) puts back the objects that the previous context had selected.
    HDC GetHandle();
    void SetHandle(HDC dc);
    bool HandleAllocated() const { return FHandle != nullptr; }

    TFont& Font() { return *FFont; }
    TPen& Pen() { return *FPen; }
    TBrush& Brush() { return *FBrush; }
    TCopyMode GetCopyMode() const { return FCopyMode; }
    void SetCopyMode(TCopyMode mode) { FCopyMode = mode; }
    POINT GetPenPos();
    void SetPenPos(POINT p) { MoveTo(p.x, p.y); }

    // Rectangles exclude their right and bottom edges.
    void FillRect(const RECT& rect);
    void FrameRect(const RECT& rect);
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const RECT& rect) { Rectangle(rect.left, rect.top, rect.right, rect.bottom); }
    void Ellipse(int left, int top, int right, int bottom);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polyline(std::span<const POINT> points);
    void Polygon(std::span<const POINT> points);

    // Text in the font's colour, on the brush's colour unless the brush is clear.
    void TextOut(int x, int y, std::string_view text);
    // Text clipped to `rect`; a solid brush fills the rectangle first.
    void TextRect(const RECT& rect, int x, int y, std::string_view text);
    SIZE TextExtent(std::string_view text);
    int TextWidth(std::string_view text) { return TextExtent(text).cx; }
    int TextHeight(std::string_view text) { return TextExtent(text).cy; }

    // The graphic at its own size with its top-left corner at (x, y); nothing when empty.
    void Draw(int x, int y, const TGraphic* graphic);
    void StretchDraw(const RECT& rect, const TGraphic* graphic);
    // Copies `sourceRect` of `source` into `destRect`, scaling, with the copy mode.
    void CopyRect(const RECT& destRect, TCanvas& source, const RECT& sourceRect);

    TColor GetPixel(int x, int y);
    void SetPixel(int x, int y, TColor color);

    // Called after every drawing operation of this canvas (a bitmap learns that it changed).
    TNotifyEvent OnChange;

protected:
    // Gives a canvas that owns its context the chance to make it (calling SetHandle).
    virtual void CreateHandle() {}

private:
    HDC RequireHandle();
    void Changed() { OnChange(this); }
    void SelectFont();
    void SelectPen();
    void SelectBrush();
    void FontChanged(TObject* sender);
    void PenChanged(TObject* sender);
    void BrushChanged(TObject* sender);

    HDC FHandle = nullptr;
    // What the context had selected before this canvas selected its own.
    HGDIOBJ FOldFont = nullptr;
    HGDIOBJ FOldPen = nullptr;
    HGDIOBJ FOldBrush = nullptr;
    std::unique_ptr<TFont> FFont;
    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
    TCopyMode FCopyMode;
};
