/*
 * Moves pixels between plain 32-bit memory and GDI bitmap handles, and draws them through a
 * temporary bitmap. Reading and creating handles share one layout for 1-bit rows, so a black and
 * white picture survives the trip both ways. Masked drawing builds two buffers from the pixels and
 * sends both through the plain stretch, which creates and frees its own GDI objects on each call.
 */
#include "graphics/PixelBuffer.h"

#include <cstring>

#include "core/Format.h"
#include "graphics/GraphicErrors.h"
#include "windowing/DeviceContext.h"
#include "windowing/Drawing.h"
#include "windowing/GdiObjects.h"

TPixelBuffer::TPixelBuffer(int width, int height, uint32_t fill)
    : Width(width), Height(height), Pixels(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

TPixelBuffer PixelsFromRows(int width, int height, const uint8_t* rows, size_t stride) {
    TPixelBuffer result(width, height);
    for (int y = 0; y < height; ++y)
        std::memcpy(&result.At(0, y), rows + static_cast<size_t>(y) * stride, static_cast<size_t>(width) * 4);
    return result;
}

void CheckPictureSize(int64_t width, int64_t height) {
    // Dividing the limit rather than multiplying the sizes keeps the test free of overflow. A
    // width of 8192 allows a height up to 67108864 / 8192 = 8192; a zero width or height passes.
    if (width < 0 || height < 0 || (width > 0 && height > kMaxPixels / width))
        throw EInvalidGraphicOperation(Format("Picture size %dx%d is out of range", width, height));
}

namespace {
// Rows of 1-bit bitmaps are padded to whole 16-bit words: 17 pixels need (17 + 15) / 16 * 2 = 4
// bytes.
size_t MonoRowBytes(int width) { return static_cast<size_t>((width + 15) / 16 * 2); }

bool IsLight(uint32_t argb) {
    const uint32_t r = argb >> 16 & 0xFF, g = argb >> 8 & 0xFF, b = argb & 0xFF;
    // The weights add up to 1000, so grey 128 gives 128000 and is light, while grey 127 is dark.
    return r * 299 + g * 587 + b * 114 >= 128000;
}
}  // namespace

TPixelBuffer ReadBitmapPixels(HBITMAP bitmap) {
    BITMAP info;
    // A null or unreadable handle gives an empty buffer of 0 by 0.
    if (!bitmap || GetObject(bitmap, sizeof(info), &info) == 0) return {};
    TPixelBuffer result(info.bmWidth, info.bmHeight);
    if (info.bmBitsPixel == 1) {
        const size_t rowBytes = MonoRowBytes(info.bmWidth);
        std::vector<uint8_t> bits(rowBytes * static_cast<size_t>(info.bmHeight));
        GetBitmapBits(bitmap, static_cast<LONG>(bits.size()), bits.data());
        for (int y = 0; y < info.bmHeight; ++y)
            for (int x = 0; x < info.bmWidth; ++x) {
                // The leftmost pixel is the top bit of its byte: x = 10 tests 0x20 in the row's
                // second byte.
                const bool white = bits[y * rowBytes + x / 8] & (0x80 >> (x % 8));
                result.At(x, y) = white ? 0xFFFFFFFFu : 0xFF000000u;
            }
        return result;
    }
    GetBitmapBits(bitmap, static_cast<LONG>(result.Pixels.size() * 4), result.Pixels.data());
    for (uint32_t& p : result.Pixels) p |= 0xFF000000u;
    return result;
}

HBITMAP CreateBitmapFromPixels(const TPixelBuffer& pixels, bool monochrome) {
    if (!monochrome) return CreateBitmap(pixels.Width, pixels.Height, 1, 32, pixels.Pixels.data());
    const size_t rowBytes = MonoRowBytes(pixels.Width);
    std::vector<uint8_t> bits(rowBytes * static_cast<size_t>(pixels.Height), 0);
    for (int y = 0; y < pixels.Height; ++y)
        for (int x = 0; x < pixels.Width; ++x)
            if (IsLight(pixels.At(x, y))) bits[y * rowBytes + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    return CreateBitmap(pixels.Width, pixels.Height, 1, 1, bits.data());
}

void StretchPixels(HDC dc, const RECT& dest, const TPixelBuffer& pixels, const RECT& source, bool monochrome,
                   DWORD rop) {
    if (pixels.Width == 0 || pixels.Height == 0) return;
    const auto limited = [](const RECT& r) {
        return RECT{DrawingCoordinate(r.left), DrawingCoordinate(r.top), DrawingCoordinate(r.right),
                    DrawingCoordinate(r.bottom)};
    };
    const RECT to = limited(dest), from = limited(source);
    HBITMAP bitmap = CreateBitmapFromPixels(pixels, monochrome);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    StretchBlt(dc, to.left, to.top, to.right - to.left, to.bottom - to.top, memory, from.left, from.top,
               from.right - from.left, from.bottom - from.top, rop);
    // The bitmap must leave the memory context before it can be deleted, so the old object goes
    // back first.
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
}

// The mask keeps what is under transparent pixels (AND with white) and the colour image adds
// nothing there (XOR with black).
void StretchPixelsMasked(HDC dc, const RECT& dest, const TPixelBuffer& pixels,
                         const std::function<bool(uint32_t pixel)>& transparent) {
    TPixelBuffer mask(pixels.Width, pixels.Height);
    TPixelBuffer colour = pixels;
    for (size_t i = 0; i < colour.Pixels.size(); ++i) {
        const bool clear = transparent(colour.Pixels[i]);
        mask.Pixels[i] = clear ? 0xFFFFFFFFu : 0xFF000000u;
        if (clear) colour.Pixels[i] = 0xFF000000u;
    }
    const RECT source{0, 0, pixels.Width, pixels.Height};
    // The mask must go first. For an opaque pixel it blackens the destination, and XOR with black
    // then yields the colour itself; in the other order the AND would wipe the colour out.
    StretchPixels(dc, dest, mask, source, false, SRCAND);
    StretchPixels(dc, dest, colour, source, false, SRCINVERT);
}
