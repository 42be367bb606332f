// Bit-block transfers with ternary raster operations and the monochrome colour rules.
#include "windowing/Drawing.h"
#include "windowing/internal/RasterOps.h"

namespace {
QRect Normalized(const Target& t, int x, int y, int width, int height) {
    return ToImageRect(t, std::min(x, x + width), std::min(y, y + height), std::max(x, x + width),
                       std::max(y, y + height));
}
}  // namespace

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth, int srcHeight,
                DWORD rop) {
    auto d = ResolveTarget(dest);
    if (!d) return FALSE;
    const unsigned code = Rop3Code(rop);
    const QRect area = Normalized(*d, x, y, width, height);
    // The source is sampled per destination pixel (nearest pixel, mirrored as the signs of the
    // sizes say), so that no source rectangle, however large, is ever copied out whole.
    const QImage* source = nullptr;
    QImage overlapCopy;
    QPoint from;
    const int srcW = std::abs(srcWidth);
    const int srcH = std::abs(srcHeight);
    const bool flipX = (width < 0) != (srcWidth < 0);
    const bool flipY = (height < 0) != (srcHeight < 0);
    bool srcMono = false;
    QRgb srcBk = 0;
    if (Rop3UsesSource(code)) {
        auto s = ResolveTarget(src);
        if (!s) return FALSE;
        from = ToImage(*s, std::min(srcX, srcX + srcWidth), std::min(srcY, srcY + srcHeight));
        source = s->image;
        if (s->image == d->image) {
            // Reading and writing one image: read from a copy of the part the source covers,
            // which is never larger than the image itself.
            const QRect covered = QRect(from, QSize(srcW, srcH)) & s->image->rect();
            overlapCopy = s->image->copy(covered);
            from -= covered.topLeft();
            source = &overlapCopy;
        }
        srcMono = s->mono;
        srcBk = ToRgb(s->dc->state.bkColor) & RgbMask;
    }
    auto sample = [&](int px, int py) -> QRgb {
        int dx = px - area.left();
        int dy = py - area.top();
        if (flipX) dx = area.width() - 1 - dx;
        if (flipY) dy = area.height() - 1 - dy;
        const qint64 sx = from.x() + (2 * qint64(dx) + 1) * srcW / (2 * qint64(area.width()));
        const qint64 sy = from.y() + (2 * qint64(dy) + 1) * srcH / (2 * qint64(area.height()));
        if (sx < 0 || sy < 0 || sx >= source->width() || sy >= source->height()) return 0;
        return source->pixel(int(sx), int(sy));
    };
    const QRgb destText = ToRgb(d->dc->state.textColor);
    const QRgb destBk = ToRgb(d->dc->state.bkColor);
    const auto* brush = d->dc->state.brush.as<BrushObject>();
    ForEachPixel(*d, area, [&](int px, int py, QRgb& pixel) {
        QRgb value = 0;
        if (source) {
            value = sample(px, py);
            if (srcMono && !d->mono)
                value = (value & RgbMask) ? destBk : destText;
            else if (!srcMono && d->mono)
                value = (value & RgbMask) == srcBk ? 0xFFFFFFFFu : 0xFF000000u;
        }
        const QRgb pattern = Rop3UsesPattern(code) ? BrushPixel(brush, *d, px, py).value_or(pixel) : 0;
        pixel = Rop3(code, pattern, value, pixel);
        if (d->mono) pixel = SnapMono(pixel);
    });
    Present(*d, area);
    return TRUE;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
    return StretchBlt(dest, x, y, width, height, src, srcX, srcY, width, height, rop);
}
