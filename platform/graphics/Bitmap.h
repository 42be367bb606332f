#pragma once
// Bitmaps: pixels held by a window-system bitmap, with a canvas to draw on them, read from
// and written to BMP files.
#include <memory>

#include "graphics/Canvas.h"
#include "graphics/Graphic.h"

// The bit depth a bitmap is written with; pfDevice writes 24 bits.
enum TPixelFormat : uint8_t { pfDevice, pf1bit, pf4bit, pf8bit, pf24bit, pf32bit };

PTypeInfo TypeInfo_TPixelFormat();

struct TDecodedBmp;

class TBitmap : public TGraphic {
    OI_DECLARE_CLASS(TBitmap)
public:
    TBitmap();
    ~TBitmap() override;

    bool GetEmpty() const override { return FHandle == nullptr; }
    int GetWidth() const override { return FWidth; }
    int GetHeight() const override { return FHeight; }
    // Resizing keeps the pixels that still fit; new pixels are white.
    void SetWidth(int width) { SetSize(width, FHeight); }
    void SetHeight(int height) { SetSize(FWidth, height); }
    void SetSize(int width, int height);
    void Draw(TCanvas& canvas, const RECT& rect) const override;

    void LoadFromBytes(std::span<const uint8_t> data) override;
    std::vector<uint8_t> SaveToBytes() const override;
    // Reads a BMP or XPM image compiled into the program: a resource path (":/...") or a name
    // under ":/" (tried as given, with ".bmp" and with ".xpm").
    void LoadFromResourceName(const std::string& name);
    // Copies another bitmap, draws any other graphic, or empties the bitmap for null.
    void Assign(const TPersistent* source) override;

    TCanvas& Canvas() const;
    // The bitmap for use in other device contexts; the canvas lets go of it first.
    HBITMAP Handle() const;
    bool GetMonochrome() const { return FMonochrome; }
    void SetMonochrome(bool monochrome);
    TPixelFormat GetPixelFormat() const { return FPixelFormat; }
    // Leaving pf1bit makes a monochrome bitmap a colour one; other depths apply on saving.
    void SetPixelFormat(TPixelFormat format);

private:
    friend class TBitmapCanvas;
    // Takes ownership of `handle` (null for an empty bitmap) after the canvas lets go of the old one.
    void ReplaceHandle(HBITMAP handle, int width, int height);
    void TakeDecoded(const TDecodedBmp& bmp);
    void FreeContext() const;
    void CanvasChanged(TObject* sender);

    HBITMAP FHandle = nullptr;
    int FWidth = 0;
    int FHeight = 0;
    bool FMonochrome = false;
    TPixelFormat FPixelFormat = pfDevice;
    // Made on first use (also by const drawing, which reads through it); drawing on it
    // announces a change of the bitmap.
    mutable std::unique_ptr<TCanvas> FCanvas;
};
