#pragma once
// Pixels of a bitmap or icon as plain memory: rows top-down, each pixel 0xAARRGGBB.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "windowing/WinTypes.h"

// The largest picture accepted from a file or made by resizing: 64 Mpixels.
inline constexpr int64_t kMaxPixels = 64LL * 1024 * 1024;

// Coordinates a file gives may lie anywhere in the int range. Drawn ones are kept within a
// quarter of it, far beyond any surface, so that a rectangle's size and its origin plus its
// size both fit in an int.
inline constexpr int64_t kDrawingLimit = INT32_MAX / 4;
// `v` rounded to the nearest int within kDrawingLimit.
inline int DrawingCoordinate(double v) {
    return static_cast<int>(std::lround(std::clamp<double>(v, -kDrawingLimit, kDrawingLimit)));
}

struct TPixelBuffer {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;

    TPixelBuffer() = default;
    TPixelBuffer(int width, int height, uint32_t fill = 0xFF000000u);
    uint32_t At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
    uint32_t& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
};

// Copies 32-bit pixel rows that lie `stride` bytes apart.
TPixelBuffer PixelsFromRows(int width, int height, const uint8_t* rows, size_t stride);

// Raises EInvalidGraphicOperation for negative sizes or more than kMaxPixels.
void CheckPictureSize(int64_t width, int64_t height);

// The pixels of a bitmap handle (alpha set to opaque).
TPixelBuffer ReadBitmapPixels(HBITMAP bitmap);
// A new bitmap handle holding the pixels; monochrome keeps only black (dark) and white.
HBITMAP CreateBitmapFromPixels(const TPixelBuffer& pixels, bool monochrome);
// Draws the pixels of `source` (in pixel coordinates) scaled into `dest` of the context with
// the raster operation, through a temporary bitmap.
void StretchPixels(HDC dc, const RECT& dest, const TPixelBuffer& pixels, const RECT& source, bool monochrome,
                   DWORD rop);
// Draws the pixels scaled into `dest`, leaving the context as it is under every pixel for
// which `transparent` holds.
void StretchPixelsMasked(HDC dc, const RECT& dest, const TPixelBuffer& pixels,
                         const std::function<bool(uint32_t pixel)>& transparent);
