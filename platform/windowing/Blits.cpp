// Bit-block transfers with ternary raster operations and the monochrome colour rules.
#include "windowing/Drawing.h"
#include "windowing/RasterOps.h"

namespace {
QRect Normalized(const Target& t, int x, int y, int width, int height)
{
    return ToImageRect(t, std::min(x, x + width), std::min(y, y + height), std::max(x, x + width),
                       std::max(y, y + height));
}
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                int srcHeight, DWORD rop)
{
    auto d = ResolveTarget(dest);
    if (!d)
        return FALSE;
    const unsigned code = Rop3Code(rop);
    const QRect area = Normalized(*d, x, y, width, height);
    QImage block;
    bool srcMono = false;
    QRgb srcBk = 0;
    if (Rop3UsesSource(code)) {
        auto s = ResolveTarget(src);
        if (!s)
            return FALSE;
        const QPoint from = ToImage(*s, std::min(srcX, srcX + srcWidth), std::min(srcY, srcY + srcHeight));
        block = s->image->copy(QRect(from, QSize(std::abs(srcWidth), std::abs(srcHeight))));
        block = block.mirrored((width < 0) != (srcWidth < 0), (height < 0) != (srcHeight < 0));
        if (block.size() != area.size())
            block = block.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        srcMono = s->mono;
        srcBk = ToRgb(s->dc->state.bkColor) & RgbMask;
    }
    const QRgb destText = ToRgb(d->dc->state.textColor);
    const QRgb destBk = ToRgb(d->dc->state.bkColor);
    const auto* brush = d->dc->state.brush.as<BrushObject>();
    ForEachPixel(*d, area, [&](int px, int py, QRgb& pixel) {
        QRgb source = 0;
        if (!block.isNull()) {
            source = block.pixel(px - area.left(), py - area.top());
            if (srcMono && !d->mono)
                source = (source & RgbMask) ? destBk : destText;
            else if (!srcMono && d->mono)
                source = (source & RgbMask) == srcBk ? 0xFFFFFFFFu : 0xFF000000u;
        }
        const QRgb pattern = Rop3UsesPattern(code) ? BrushPixel(brush, *d, px, py).value_or(pixel) : 0;
        pixel = Rop3(code, pattern, source, pixel);
        if (d->mono)
            pixel = SnapMono(pixel);
    });
    Present(*d, area);
    return TRUE;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop)
{
    return StretchBlt(dest, x, y, width, height, src, srcX, srcY, width, height, rop);
}
