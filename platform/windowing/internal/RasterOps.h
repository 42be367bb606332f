#pragma once
// Exact pixel operations on the images DCs draw on: binary (pen) and ternary (blit) raster
// operations, brush patterns, and loops over the pixels a drawing covers.
#include <QImage>
#include <QRegion>
#include <optional>
#include "windowing/internal/GdiInternals.h"

constexpr QRgb RgbMask = 0x00FFFFFF;

inline QRgb ToRgb(COLORREF c) {
    return 0xFF000000u | (QRgb(GetRValue(c)) << 16) | (QRgb(GetGValue(c)) << 8) | GetBValue(c);
}
inline COLORREF ToColorref(QRgb p) { return RGB(qRed(p), qGreen(p), qBlue(p)); }
// A colour on a monochrome surface: white when light, black otherwise.
inline QRgb SnapMono(QRgb p) { return qGray(p) >= 128 ? 0xFFFFFFFFu : 0xFF000000u; }

// R2_xxx: mode - 1 is the truth table of (pen bit, destination bit) at index pen * 2 + dst.
inline QRgb Rop2(int mode, QRgb pen, QRgb dst) {
    const unsigned table = unsigned(mode - 1) & 0x0F;
    QRgb out = 0;
    for (unsigned i = 0; i < 4; ++i) {
        if (table & (1u << i)) {
            const QRgb p = (i & 2) ? pen : ~pen;
            const QRgb d = (i & 1) ? dst : ~dst;
            out |= p & d;
        }
    }
    return 0xFF000000u | (out & RgbMask);
}

// Ternary code: the truth table of (pattern, source, destination) at index p * 4 + s * 2 + d.
inline QRgb Rop3(unsigned code, QRgb pat, QRgb src, QRgb dst) {
    QRgb out = 0;
    for (unsigned i = 0; i < 8; ++i) {
        if (code & (1u << i)) {
            const QRgb p = (i & 4) ? pat : ~pat;
            const QRgb s = (i & 2) ? src : ~src;
            const QRgb d = (i & 1) ? dst : ~dst;
            out |= p & s & d;
        }
    }
    return 0xFF000000u | (out & RgbMask);
}
inline unsigned Rop3Code(DWORD rop) { return (rop >> 16) & 0xFF; }
inline bool Rop3UsesPattern(unsigned code) { return ((code >> 4) & 0x0F) != (code & 0x0F); }
inline bool Rop3UsesSource(unsigned code) { return ((code >> 2) & 0x33) != (code & 0x33); }

// The colour a brush gives at an image pixel (none where a hatch leaves the background transparent).
std::optional<QRgb> BrushPixel(const BrushObject* brush, const Target& t, int x, int y);

// Calls fn(x, y, pixel) for every pixel of `area` that the target's clipping lets through.
template <typename Fn>
void ForEachPixel(Target& t, const QRegion& area, Fn&& fn) {
    const QRegion region = area & t.clip & QRect(QPoint(0, 0), t.image->size());
    for (const QRect& r : region) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(t.image->scanLine(y));
            for (int x = r.left(); x <= r.right(); ++x) fn(x, y, line[x]);
        }
    }
}

// The same for the image pixels a mask covers (alpha not 0). The mask is in logical image
// coordinates with its (0, 0) at `origin`; each of its pixels covers the image pixels of one
// logical pixel.
template <typename Fn>
void ForEachMaskPixel(Target& t, const QImage& mask, QPoint origin, Fn&& fn) {
    ForEachPixel(t, ToPixels(t, QRect(origin, mask.size())), [&](int x, int y, QRgb& pixel) {
        const QPoint at = ToLogicalPixel(t, x, y) - origin;
        if (qAlpha(mask.pixel(at.x(), at.y())) != 0) fn(x, y, pixel);
    });
}

// Pen colour with the DC's binary raster operation over a mask.
void PaintMaskWithPen(Target& t, const QImage& mask, QPoint origin, COLORREF color);
// Brush with the DC's binary raster operation over a mask.
void PaintMaskWithBrush(Target& t, const QImage& mask, QPoint origin, const BrushObject* brush);
// A blank mask for a rectangle of the image, in logical image coordinates.
QImage NewMask(QSize size);
