#pragma once
// Logical units to the pixels of an image kept at a device pixel ratio. Every edge rounds to
// the nearest pixel boundary, so areas that meet in logical units meet in pixels too: no gap
// and no pixel shared, at integer and fractional ratios alike.
#include <QRect>
#include <QRegion>
#include <algorithm>
#include <climits>
#include <cmath>

inline bool IsUnitScale(qreal scale) { return scale == 1; }

inline int ScaledEdge(int v, qreal scale) {
    if (IsUnitScale(scale)) return v;
    // Far-away coordinates (from a file) stay far away without overflowing.
    static constexpr double kLimit = INT_MAX / 2;
    return int(std::clamp(std::floor(double(v) * scale + 0.5), -kLimit, kLimit));
}

inline QPoint ScaledPoint(QPoint p, qreal scale) { return QPoint(ScaledEdge(p.x(), scale), ScaledEdge(p.y(), scale)); }

inline QRect ScaledRect(const QRect& r, qreal scale) {
    if (IsUnitScale(scale) || r.isEmpty()) return r;
    const QPoint a = ScaledPoint(r.topLeft(), scale);
    const QPoint b = ScaledPoint(QPoint(r.left() + r.width(), r.top() + r.height()), scale);
    return QRect(a, b - QPoint(1, 1));
}

inline QRegion ScaledRegion(const QRegion& region, qreal scale) {
    if (IsUnitScale(scale)) return region;
    QRegion out;
    for (const QRect& r : region) out += ScaledRect(r, scale);
    return out;
}

// The logical pixel an image pixel belongs to: the inverse of ScaledEdge's rounding.
inline int LogicalCoordinate(int pixel, qreal scale) {
    if (IsUnitScale(scale)) return pixel;
    return int(std::ceil((double(pixel) + 0.5) / scale)) - 1;
}

// The logical rectangle that covers an area of image pixels.
inline QRect LogicalBounds(const QRect& r, qreal scale) {
    if (IsUnitScale(scale) || r.isEmpty()) return r;
    return QRect(QPoint(LogicalCoordinate(r.left(), scale), LogicalCoordinate(r.top(), scale)),
                 QPoint(LogicalCoordinate(r.right(), scale), LogicalCoordinate(r.bottom(), scale)));
}
