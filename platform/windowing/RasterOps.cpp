// Brush patterns and raster-operation painting through masks.
#include "windowing/internal/RasterOps.h"

// Gives the brush colour for one device pixel. No value means the pixel is to be left untouched,
// which differs from painting it in the background colour.
std::optional<QRgb> BrushPixel(const BrushObject* brush, const Target& t, int x, int y) {
    if (!brush || brush->brush.lbStyle == BS_NULL) return std::nullopt;
    const DcState& s = t.dc->state;
    QRgb color = ToRgb(brush->brush.lbColor);
    if (!brush->pattern.isNull()) {
        // Patterns line up with the brush origin in device coordinates; a pattern's pixel covers
        // a logical pixel.
        const int w = brush->pattern.width();
        const int h = brush->pattern.height();
        const QPoint at = ToLogicalPixel(t, x, y) - t.origin - s.brushOrg;
        // The remainder of a negative number is negative in C++, so the width is added and the
        // remainder taken again: with a width of 8, x = -3 gives -3, then 5, and stays 5.
        const int px = (at.x() % w + w) % w;
        const int py = (at.y() % h + h) % h;
        const QRgb bit = brush->pattern.pixel(px, py);
        if (brush->brush.lbStyle == BS_HATCHED) {
            // In a hatch pattern the black pixels are the lines and keep the brush colour; the
            // others are gaps, filled with the background colour or skipped in transparent mode.
            if ((bit & RgbMask) != 0) {
                if (s.bkMode == TRANSPARENT) return std::nullopt;
                color = ToRgb(s.bkColor);
            }
        } else if (brush->monoPattern) {
            color = ToRgb((bit & RgbMask) ? s.bkColor : s.textColor);
        } else {
            color = bit;
        }
    }
    return t.mono ? SnapMono(color) : color;
}

QImage NewMask(QSize size) {
    QImage mask(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so it must be cleared before anything is drawn into
    // it.
    mask.fill(Qt::transparent);
    return mask;
}

void PaintMaskWithPen(Target& t, const QImage& mask, QPoint origin, COLORREF color) {
    const QRgb pen = t.mono ? SnapMono(ToRgb(color)) : ToRgb(color);
    WithRop2(t.dc->state.rop2, [&](auto rop) {
        ForEachMaskPixel(t, mask, origin, [&](int, int, QRgb& pixel) { pixel = rop(pen, pixel); });
    });
}

namespace {
// The brush through the DC's binary raster operation over the pixels `each` visits.
template <typename Each>
void PaintWithBrush(Target& t, const BrushObject* brush, Each&& each) {
    WithRop2(t.dc->state.rop2, [&](auto rop) {
        // A brush without a pattern gives every pixel the same colour: asked for once.
        if (brush && brush->pattern.isNull()) {
            if (const auto color = BrushPixel(brush, t, 0, 0))
                each([&](int, int, QRgb& pixel) { pixel = rop(*color, pixel); });
            return;
        }
        each([&](int x, int y, QRgb& pixel) {
            if (const auto color = BrushPixel(brush, t, x, y)) pixel = rop(*color, pixel);
        });
    });
}
}  // namespace

void PaintAreaWithBrush(Target& t, const QRect& area, const BrushObject* brush) {
    PaintWithBrush(t, brush, [&](auto&& fn) { ForEachPixel(t, ToPixels(t, area), fn); });
}

void PaintMaskWithBrush(Target& t, const QImage& mask, QPoint origin, const BrushObject* brush) {
    PaintWithBrush(t, brush, [&](auto&& fn) { ForEachMaskPixel(t, mask, origin, fn); });
}
