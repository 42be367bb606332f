// Bitmaps: colour (32 bits per pixel) and monochrome, held as RGB32 images.
#include <cstring>
#include "windowing/internal/DeviceScale.h"
#include "windowing/internal/GdiInternals.h"

namespace {
// Converts between packed rows of bits and RGB32 images, in which a monochrome bitmap is only a
// flag over the same 32-bit pixels. Callers give sizes and coordinates in logical pixels; an image
// may hold more by its scale, so access goes through LogicalPixel and SetLogicalPixel unless the
// scale is one. Creation and SetBitmapBits feed ReadBits, and GetBitmapBits draws on WriteBits.
// All take the row length from RowBytes, which pads to an even byte count: 17 pixels at 1 bit take
// 4 bytes, and 3 pixels at 24 bits take 10.
int RowBytes(int width, int bitsPerPixel) {
    if (bitsPerPixel == 1) return (width + 15) / 16 * 2;
    if (bitsPerPixel == 24) return (width * 3 + 1) / 2 * 2;
    return width * 4;
}

// Logical pixel (x, y) reads as the first image pixel it covers and writes to all of them.
QRgb LogicalPixel(const BitmapObject& b, int x, int y) {
    return b.image.pixel(ScaledEdge(x, b.scale), ScaledEdge(y, b.scale));
}

void SetLogicalPixel(BitmapObject& b, int x, int y, QRgb value) {
    if (IsUnitScale(b.scale)) {
        reinterpret_cast<QRgb*>(b.image.scanLine(y))[x] = value;
        return;
    }
    const QRect block = ScaledRect(QRect(x, y, 1, 1), b.scale);
    // QRect's bottom and right are inclusive, hence the <= in both loops.
    for (int py = block.top(); py <= block.bottom(); ++py)
        for (int px = block.left(); px <= block.right(); ++px) b.image.setPixel(px, py, value);
}

// The logical pixel (x, y) of `row` in the layout of GetBitmapBits.
QRgb BitsPixel(const BYTE* row, int bitsPerPixel, int x) {
    // The leftmost pixel is the highest bit: x = 10 tests byte 1 with the mask 0x20.
    if (bitsPerPixel == 1) return (row[x / 8] & (0x80 >> (x % 8))) ? 0xFFFFFFFFu : 0xFF000000u;
    const BYTE* p = row + x * (bitsPerPixel / 8);
    // The bytes lie blue, green, red. The fourth byte of a 32-bit pixel is ignored, and qRgb makes
    // the result opaque.
    return qRgb(p[2], p[1], p[0]);
}

void ReadBits(BitmapObject& b, int bitsPerPixel, const BYTE* bits) {
    const QSize size = LogicalSize(b);
    const int rowBytes = RowBytes(size.width(), bitsPerPixel);
    const bool unit = IsUnitScale(b.scale);
    for (int y = 0; y < size.height(); ++y) {
        // Widening before the multiplication keeps the offset of a late row in a large bitmap from
        // overflowing int.
        const BYTE* row = bits + std::size_t(y) * std::size_t(rowBytes);
        // At one image pixel per logical pixel a row is written straight into the image.
        QRgb* line = unit ? reinterpret_cast<QRgb*>(b.image.scanLine(y)) : nullptr;
        for (int x = 0; x < size.width(); ++x) {
            const QRgb value = BitsPixel(row, bitsPerPixel, x);
            if (line != nullptr)
                line[x] = value;
            else
                SetLogicalPixel(b, x, y, value);
        }
    }
}

void WriteBits(const BitmapObject& b, BYTE* bits) {
    const int bitsPerPixel = b.mono ? 1 : 32;
    const QSize size = LogicalSize(b);
    const int rowBytes = RowBytes(size.width(), bitsPerPixel);
    const bool unit = IsUnitScale(b.scale);
    for (int y = 0; y < size.height(); ++y) {
        BYTE* row = bits + std::size_t(y) * std::size_t(rowBytes);
        // The loop below only sets bits in monochrome rows and skips the fourth byte of colour
        // pixels, so clearing first gives the unset bits, that byte and the row padding a defined
        // zero.
        std::memset(row, 0, std::size_t(rowBytes));
        const QRgb* line = unit ? reinterpret_cast<const QRgb*>(b.image.constScanLine(y)) : nullptr;
        for (int x = 0; x < size.width(); ++x) {
            const QRgb pixel = line != nullptr ? line[x] : LogicalPixel(b, x, y);
            if (b.mono) {
                // Any colour but black becomes a set bit. The mask drops the alpha byte, which is
                // 0xFF even in black pixels.
                if (pixel & 0x00FFFFFF) row[x / 8] = BYTE(row[x / 8] | (0x80 >> (x % 8)));
            } else {
                BYTE* p = row + x * 4;
                p[0] = BYTE(qBlue(pixel));
                p[1] = BYTE(qGreen(pixel));
                p[2] = BYTE(qRed(pixel));
            }
        }
    }
}

// Counts logical pixels, so the buffer a caller needs does not grow with the bitmap's scale.
LONG ByteCount(const BitmapObject& b) {
    const QSize size = LogicalSize(b);
    return LONG(RowBytes(size.width(), b.mono ? 1 : 32) * size.height());
}
}  // namespace

QSize LogicalSize(const BitmapObject& b) { return LogicalBounds(b.image.rect(), b.scale).size(); }

QImage LogicalImage(const BitmapObject& b) {
    // A deep copy, so later drawing into the bitmap does not show in the result.
    if (IsUnitScale(b.scale)) return b.image.copy();
    const QSize size = LogicalSize(b);
    QImage out(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) out.setPixel(x, y, LogicalPixel(b, x, y));
    return out;
}

HBITMAP CreateBitmap(int width, int height, UINT, UINT bitsPerPixel, const void* bits) {
    if (width < 0 || height < 0 || (bitsPerPixel != 1 && bitsPerPixel != 24 && bitsPerPixel != 32)) return nullptr;
    auto b = std::make_unique<BitmapObject>();
    // A zero width or height becomes one, since a QImage without pixels is null and cannot be
    // filled or drawn on.
    b->image = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    b->image.fill(0xFF000000u);
    // 24 bits is only a layout for the initial bits: such a bitmap is kept, and later read and
    // set, as 32 bits per pixel.
    b->mono = bitsPerPixel == 1;
    if (bits) ReadBits(*b, int(bitsPerPixel), static_cast<const BYTE*>(bits));
    return AddObject(std::move(b));
}

HBITMAP CreateScaledBitmap(int width, int height, UINT bitsPerPixel, double scale) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(scale >= 1) || (bitsPerPixel != 1 && bitsPerPixel != 32)) return nullptr;
    HBITMAP handle = CreateBitmap(width, height, 1, bitsPerPixel, nullptr);
    if (!handle || IsUnitScale(scale)) return handle;
    // AddObject has taken ownership by now, so the bitmap is reached through its handle and its
    // image replaced in place.
    auto* b = LookupAs<BitmapObject>(handle, GdiKind::Bitmap);
    b->scale = scale;
    b->image = QImage(ScaledEdge(b->image.width(), scale), ScaledEdge(b->image.height(), scale), QImage::Format_RGB32);
    b->image.fill(0xFF000000u);
    return handle;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    DeviceContextData* d = LookupDC(dc);
    // Only a memory DC holding a monochrome bitmap yields a monochrome one; an unknown DC or one
    // of another kind yields colour.
    const bool mono = d && d->kind == DcKind::Memory && d->state.bitmap.as<BitmapObject>()->mono;
    return CreateBitmap(width, height, 1, mono ? 1 : 32, nullptr);
}

LONG GetBitmapBits(HBITMAP bitmap, LONG size, void* bits) {
    auto* b = LookupAs<BitmapObject>(bitmap, GdiKind::Bitmap);
    if (!b) return 0;
    const LONG needed = ByteCount(*b);
    if (!bits) return needed;
    // A buffer that is too short gets nothing at all, not a part of the rows.
    if (size < needed) return 0;
    WriteBits(*b, static_cast<BYTE*>(bits));
    return needed;
}

LONG SetBitmapBits(HBITMAP bitmap, DWORD size, const void* bits) {
    auto* b = LookupAs<BitmapObject>(bitmap, GdiKind::Bitmap);
    if (!b || !bits || LONG(size) < ByteCount(*b)) return 0;
    ReadBits(*b, b->mono ? 1 : 32, static_cast<const BYTE*>(bits));
    return ByteCount(*b);
}
