#pragma once
// Exact pixel operations on the images DCs draw on: binary (pen) and ternary (blit) raster
// operations, brush patterns, and loops over the pixels a drawing covers.
#include <QImage>
#include <QRegion>
#include <algorithm>
#include <cwchar>
#include <optional>
#include <type_traits>
#include "windowing/internal/DeviceScale.h"
#include "windowing/internal/GdiInternals.h"

constexpr QRgb RgbMask = 0x00FFFFFF;

inline QRgb ToRgb(COLORREF c) {
    return 0xFF000000u | (QRgb(GetRValue(c)) << 16) | (QRgb(GetGValue(c)) << 8) | GetBValue(c);
}
inline COLORREF ToColorref(QRgb p) { return RGB(qRed(p), qGreen(p), qBlue(p)); }
// A colour on a monochrome surface: white when light, black otherwise.
inline QRgb SnapMono(QRgb p) { return qGray(p) >= 128 ? 0xFFFFFFFFu : 0xFF000000u; }

// Bit by bit: a where x has a 1, b where it has a 0.
constexpr QRgb Mux(QRgb x, QRgb a, QRgb b) { return (x & a) | (~x & b); }
// All ones when bit i of a truth table is set.
constexpr QRgb TableBit(unsigned table, unsigned i) { return (table >> i) & 1u ? ~QRgb(0) : 0; }

// R2_xxx: mode - 1 is the truth table of (pen bit, destination bit) at index pen * 2 + dst.
constexpr QRgb Rop2(int mode, QRgb pen, QRgb dst) {
    const unsigned table = unsigned(mode - 1) & 0x0F;
    const QRgb out =
        Mux(pen, Mux(dst, TableBit(table, 3), TableBit(table, 2)), Mux(dst, TableBit(table, 1), TableBit(table, 0)));
    return 0xFF000000u | (out & RgbMask);
}

// Ternary code: the truth table of (pattern, source, destination) at index p * 4 + s * 2 + d.
constexpr QRgb Rop3(unsigned code, QRgb pat, QRgb src, QRgb dst) {
    const auto bit = [code](unsigned i) { return TableBit(code, i); };
    const QRgb withPattern = Mux(src, Mux(dst, bit(7), bit(6)), Mux(dst, bit(5), bit(4)));
    const QRgb withoutPattern = Mux(src, Mux(dst, bit(3), bit(2)), Mux(dst, bit(1), bit(0)));
    return 0xFF000000u | (Mux(pat, withPattern, withoutPattern) & RgbMask);
}
inline unsigned Rop3Code(DWORD rop) { return (rop >> 16) & 0xFF; }
inline bool Rop3UsesPattern(unsigned code) { return ((code >> 4) & 0x0F) != (code & 0x0F); }
inline bool Rop3UsesSource(unsigned code) { return ((code >> 2) & 0x33) != (code & 0x33); }

// The colour a brush gives at an image pixel (none where a hatch leaves the background transparent).
std::optional<QRgb> BrushPixel(const BrushObject* brush, const Target& t, int x, int y);

// Calls fn(y, first, last, line) for each row piece [first, last] of `area` (image pixels) that
// the target's clipping lets through, with `line` the row's pixels.
template <typename Fn>
void ForEachSpan(Target& t, const QRect& area, Fn&& fn) {
    // Intersections worked out here: this runs for every primitive and every piece of the clip.
    const int left = std::max(area.left(), 0), top = std::max(area.top(), 0);
    const int right = std::min(area.right(), t.image->width() - 1);
    const int bottom = std::min(area.bottom(), t.image->height() - 1);
    if (left > right || top > bottom) return;
    uchar* bits = nullptr;
    for (const QRect& c : t.clip) {
        const int first = std::max(c.left(), left), last = std::min(c.right(), right);
        const int from = std::max(c.top(), top), to = std::min(c.bottom(), bottom);
        if (first > last || from > to) continue;
        if (!bits) bits = t.image->bits();
        const qsizetype stride = t.image->bytesPerLine();
        for (int y = from; y <= to; ++y) fn(y, first, last, reinterpret_cast<QRgb*>(bits + y * stride));
    }
}

template <typename Fn>
void ForEachSpan(Target& t, const QRegion& area, Fn&& fn) {
    for (const QRect& r : area) ForEachSpan(t, r, fn);
}

// Calls fn(x, y, pixel) for every pixel of `area` that the target's clipping lets through.
template <typename Area, typename Fn>
void ForEachPixel(Target& t, const Area& area, Fn&& fn) {
    ForEachSpan(t, area, [&](int y, int first, int last, QRgb* line) {
        for (int x = first; x <= last; ++x) fn(x, y, line[x]);
    });
}

// Gives every pixel of `area` that the clipping lets through one colour, a row at a time with
// the C library's wide-character fill (on this platform a fill of 32-bit words).
template <typename Area>
void FillSpans(Target& t, const Area& area, QRgb color) {
    static_assert(sizeof(wchar_t) == sizeof(QRgb));
    ForEachSpan(t, area, [&](int, int first, int last, QRgb* line) {
        const auto count = std::size_t(last - first + 1);
        // A call costs more than a few stores: narrow pieces (grid lines, edges) are written here.
        if (count <= 4)
            std::fill_n(line + first, count, color);
        else
            std::wmemset(reinterpret_cast<wchar_t*>(line + first), static_cast<wchar_t>(color), count);
    });
}

// The same for the image pixels a mask covers (alpha not 0). The mask is in logical image
// coordinates with its (0, 0) at `origin`; each of its pixels covers the image pixels of one
// logical pixel.
template <typename Fn>
void ForEachMaskPixel(Target& t, const QImage& mask, QPoint origin, Fn&& fn) {
    ForEachSpan(t, ToPixels(t, QRect(origin, mask.size())), [&](int y, int first, int last, QRgb* line) {
        const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(LogicalCoordinate(y, t.scale) - origin.y()));
        for (int x = first; x <= last; ++x) {
            if (qAlpha(row[LogicalCoordinate(x, t.scale) - origin.x()]) != 0) fn(x, y, line[x]);
        }
    });
}

// Calls fn with the binary raster operation `mode` as a function of (pen, destination), made
// for that mode once, so that no pixel goes through the truth table.
template <typename Fn>
decltype(auto) WithRop2(int mode, Fn&& fn) {
    const auto op = [&](auto code) {
        return fn([](QRgb pen, QRgb dst) { return Rop2(decltype(code)::value, pen, dst); });
    };
    switch (mode) {
        case 1: return op(std::integral_constant<int, 1>{});
        case 2: return op(std::integral_constant<int, 2>{});
        case 3: return op(std::integral_constant<int, 3>{});
        case 4: return op(std::integral_constant<int, 4>{});
        case 5: return op(std::integral_constant<int, 5>{});
        case 6: return op(std::integral_constant<int, 6>{});
        case 7: return op(std::integral_constant<int, 7>{});
        case 8: return op(std::integral_constant<int, 8>{});
        case 9: return op(std::integral_constant<int, 9>{});
        case 10: return op(std::integral_constant<int, 10>{});
        case 11: return op(std::integral_constant<int, 11>{});
        case 12: return op(std::integral_constant<int, 12>{});
        case 13: return op(std::integral_constant<int, 13>{});
        case 14: return op(std::integral_constant<int, 14>{});
        case 15: return op(std::integral_constant<int, 15>{});
        default: return op(std::integral_constant<int, 16>{});
    }
}

// The same for a ternary code as a function of (pattern, source, destination): the codes that
// drawing uses are made for their code, any other goes through the truth table.
template <typename Fn>
decltype(auto) WithRop3(unsigned code, Fn&& fn) {
    const auto op = [&](auto fixed) {
        return fn([](QRgb pat, QRgb src, QRgb dst) { return Rop3(decltype(fixed)::value, pat, src, dst); });
    };
    switch (code) {
        case 0x00: return op(std::integral_constant<unsigned, 0x00>{});  // BLACKNESS
        case 0x11: return op(std::integral_constant<unsigned, 0x11>{});  // NOTSRCERASE
        case 0x22: return op(std::integral_constant<unsigned, 0x22>{});
        case 0x33: return op(std::integral_constant<unsigned, 0x33>{});  // NOTSRCCOPY
        case 0x44: return op(std::integral_constant<unsigned, 0x44>{});  // SRCERASE
        case 0x55: return op(std::integral_constant<unsigned, 0x55>{});  // DSTINVERT
        case 0x5A: return op(std::integral_constant<unsigned, 0x5A>{});  // PATINVERT
        case 0x66: return op(std::integral_constant<unsigned, 0x66>{});  // SRCINVERT
        case 0x88: return op(std::integral_constant<unsigned, 0x88>{});  // SRCAND
        case 0xB8: return op(std::integral_constant<unsigned, 0xB8>{});
        case 0xBB: return op(std::integral_constant<unsigned, 0xBB>{});  // MERGEPAINT
        case 0xC0: return op(std::integral_constant<unsigned, 0xC0>{});  // MERGECOPY
        case 0xCC: return op(std::integral_constant<unsigned, 0xCC>{});  // SRCCOPY
        case 0xE2: return op(std::integral_constant<unsigned, 0xE2>{});
        case 0xEE: return op(std::integral_constant<unsigned, 0xEE>{});  // SRCPAINT
        case 0xF0: return op(std::integral_constant<unsigned, 0xF0>{});  // PATCOPY
        case 0xFB: return op(std::integral_constant<unsigned, 0xFB>{});  // PATPAINT
        case 0xFF: return op(std::integral_constant<unsigned, 0xFF>{});  // WHITENESS
        default: return fn([code](QRgb pat, QRgb src, QRgb dst) { return Rop3(code, pat, src, dst); });
    }
}

// Pen colour with the DC's binary raster operation over a mask.
void PaintMaskWithPen(Target& t, const QImage& mask, QPoint origin, COLORREF color);
// Brush with the DC's binary raster operation over a mask.
void PaintMaskWithBrush(Target& t, const QImage& mask, QPoint origin, const BrushObject* brush);
// Brush with the DC's binary raster operation over a rectangle in logical image coordinates.
void PaintAreaWithBrush(Target& t, const QRect& area, const BrushObject* brush);
// A blank mask for a rectangle of the image, in logical image coordinates.
QImage NewMask(QSize size);
