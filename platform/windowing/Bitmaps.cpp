// Bitmaps: colour (32 bits per pixel) and monochrome, held as RGB32 images.
#include <cstring>
#include "windowing/internal/GdiInternals.h"

namespace {
int RowBytes(int width, int bitsPerPixel) {
    if (bitsPerPixel == 1) return (width + 15) / 16 * 2;
    if (bitsPerPixel == 24) return (width * 3 + 1) / 2 * 2;
    return width * 4;
}

void ReadBits(BitmapObject& b, int bitsPerPixel, const BYTE* bits) {
    const int rowBytes = RowBytes(b.image.width(), bitsPerPixel);
    for (int y = 0; y < b.image.height(); ++y) {
        const BYTE* row = bits + std::size_t(y) * std::size_t(rowBytes);
        auto* line = reinterpret_cast<QRgb*>(b.image.scanLine(y));
        for (int x = 0; x < b.image.width(); ++x) {
            if (bitsPerPixel == 1) {
                line[x] = (row[x / 8] & (0x80 >> (x % 8))) ? 0xFFFFFFFFu : 0xFF000000u;
            } else {
                const BYTE* p = row + x * (bitsPerPixel / 8);
                line[x] = qRgb(p[2], p[1], p[0]);
            }
        }
    }
}

void WriteBits(const BitmapObject& b, BYTE* bits) {
    const int bitsPerPixel = b.mono ? 1 : 32;
    const int rowBytes = RowBytes(b.image.width(), bitsPerPixel);
    for (int y = 0; y < b.image.height(); ++y) {
        BYTE* row = bits + std::size_t(y) * std::size_t(rowBytes);
        std::memset(row, 0, std::size_t(rowBytes));
        const auto* line = reinterpret_cast<const QRgb*>(b.image.constScanLine(y));
        for (int x = 0; x < b.image.width(); ++x) {
            if (b.mono) {
                if (line[x] & 0x00FFFFFF) row[x / 8] = BYTE(row[x / 8] | (0x80 >> (x % 8)));
            } else {
                BYTE* p = row + x * 4;
                p[0] = BYTE(qBlue(line[x]));
                p[1] = BYTE(qGreen(line[x]));
                p[2] = BYTE(qRed(line[x]));
            }
        }
    }
}

LONG ByteCount(const BitmapObject& b) { return LONG(RowBytes(b.image.width(), b.mono ? 1 : 32) * b.image.height()); }
}  // namespace

HBITMAP CreateBitmap(int width, int height, UINT, UINT bitsPerPixel, const void* bits) {
    if (width < 0 || height < 0 || (bitsPerPixel != 1 && bitsPerPixel != 24 && bitsPerPixel != 32)) return nullptr;
    auto b = std::make_unique<BitmapObject>();
    b->image = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    b->image.fill(0xFF000000u);
    b->mono = bitsPerPixel == 1;
    if (bits) ReadBits(*b, int(bitsPerPixel), static_cast<const BYTE*>(bits));
    return AddObject(std::move(b));
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    DeviceContextData* d = LookupDC(dc);
    const bool mono = d && d->kind == DcKind::Memory && d->state.bitmap.as<BitmapObject>()->mono;
    return CreateBitmap(width, height, 1, mono ? 1 : 32, nullptr);
}

LONG GetBitmapBits(HBITMAP bitmap, LONG size, void* bits) {
    auto* b = LookupAs<BitmapObject>(bitmap, GdiKind::Bitmap);
    if (!b) return 0;
    const LONG needed = ByteCount(*b);
    if (!bits) return needed;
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
