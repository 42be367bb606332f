// Lines, shapes, fills and pixels. Pens and brushes go through the DC's binary raster
// operation pixel by pixel, so XOR drawing is exact; each pixel is touched once. Lines and
// shapes are laid out in logical image coordinates; each logical pixel they cover paints the
// image pixels under it.
#include <QPainter>
#include <QPolygon>
#include <vector>
#include "windowing/Drawing.h"
#include "windowing/internal/RasterOps.h"

namespace {
std::vector<int> DashPattern(UINT style) {
    switch (style) {
        case PS_DASH: return {18, 6};
        case PS_DOT: return {3, 3};
        case PS_DASHDOT: return {9, 6, 3, 6};
        case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
        default: return {};
    }
}

// Clips the segment from a to b to r (Liang and Barsky's method); false when none of it lies
// inside.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& r) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const QPointF start = a;
    a = start + QPointF(dx, dy) * t0;
    b = start + QPointF(dx, dy) * t1;
    return true;
}

PenObject* PenOf(const Target& t) {
    auto* pen = t.dc->state.pen.as<PenObject>();
    return pen && pen->pen.lopnStyle != PS_NULL ? pen : nullptr;
}

// A polyline in logical image coordinates, each segment without its end point; dashed pens leave
// gaps that an opaque background fills with the background colour.
void Stroke(Target& t, const std::vector<QPoint>& points) {
    PenObject* pen = PenOf(t);
    if (!pen || points.size() < 2) return;
    // No drawing comes near pens this wide; the limit keeps the arithmetic in range.
    constexpr int kMaxPenWidth = 1 << 16;
    const int width = std::min(pen->pen.lopnWidth.x, kMaxPenWidth);
    // Only what can reach the image matters: the masks and the stepping stay within it (the
    // segments of a wide pen are clipped to where they can still touch it), so a line with
    // far-away ends or a huge pen costs no more than one across the image.
    const QRect image = LogicalImageRect(t);
    const QRect reach = width > 1 ? image : image.adjusted(-width - 2, -width - 2, width + 2, width + 2);
    // The points' bounds widened by the pen, taken in 64 bits: points from a file may lie at
    // the ends of the int range.
    qint64 left = points.front().x(), top = points.front().y(), right = left, bottom = top;
    for (const QPoint& p : points) {
        left = std::min<qint64>(left, p.x());
        top = std::min<qint64>(top, p.y());
        right = std::max<qint64>(right, p.x());
        bottom = std::max<qint64>(bottom, p.y());
    }
    const QRect bounds(
        QPoint(int(std::max<qint64>(left - width, reach.left())), int(std::max<qint64>(top - width, reach.top()))),
        QPoint(int(std::min<qint64>(right + width, reach.right())),
               int(std::min<qint64>(bottom + width, reach.bottom()))));
    if (bounds.isEmpty()) return;
    QImage lineMask = NewMask(bounds.size());
    QImage gapMask = NewMask(bounds.size());
    if (width > 1) {
        QPainter p(&lineMask);
        p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QRectF area = QRectF(bounds).adjusted(-width, -width, width, width);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            QPointF a = points[i], b = points[i + 1];
            if (ClipSegment(a, b, area)) p.drawLine(a - QPointF(bounds.topLeft()), b - QPointF(bounds.topLeft()));
        }
    } else {
        const std::vector<int> dashes = DashPattern(pen->pen.lopnStyle);
        int period = 0;
        for (int d : dashes) period += d;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            QPointF a = points[i], b = points[i + 1];
            if (!ClipSegment(a, b, QRectF(bounds).adjusted(0, 0, -1, -1))) continue;
            int x0 = qRound(a.x()), y0 = qRound(a.y());
            const int x1 = qRound(b.x()), y1 = qRound(b.y());
            // The dash pattern goes on where the part cut off at the start left it.
            const qint64 skipped = std::max(std::abs(qint64(x0) - points[i].x()), std::abs(qint64(y0) - points[i].y()));
            const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
            const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
            int err = dx + dy;
            for (qint64 step = skipped; x0 != x1 || y0 != y1; ++step) {
                bool on = true;
                if (period > 0) {
                    int pos = int(step % period);
                    for (std::size_t k = 0; k < dashes.size(); ++k) {
                        if (pos < dashes[k]) {
                            on = k % 2 == 0;
                            break;
                        }
                        pos -= dashes[k];
                    }
                }
                if (bounds.contains(x0, y0))
                    (on ? lineMask : gapMask).setPixel(x0 - bounds.left(), y0 - bounds.top(), 0xFFFFFFFFu);
                const int e2 = 2 * err;
                if (e2 >= dy) {
                    err += dy;
                    x0 += sx;
                }
                if (e2 <= dx) {
                    err += dx;
                    y0 += sy;
                }
            }
        }
    }
    PaintMaskWithPen(t, lineMask, bounds.topLeft(), pen->pen.lopnColor);
    if (t.dc->state.bkMode == OPAQUE) PaintMaskWithPen(t, gapMask, bounds.topLeft(), t.dc->state.bkColor);
    Present(t, ToPixels(t, bounds));
}

std::vector<QPoint> ImagePoints(const Target& t, const POINT* points, int count) {
    std::vector<QPoint> out;
    for (int i = 0; i < count; ++i) out.push_back(ToLogicalImage(t, points[i].x, points[i].y));
    return out;
}

void ClearCovered(QImage& mask, const QImage& covered) {
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (qAlpha(covered.pixel(x, y))) mask.setPixel(x, y, 0);
        }
    }
}

// Fills the inside of a shape with the brush and outlines it with the pen; the outline's
// pixels are taken out of the fill so that no pixel is painted twice.
template <typename Draw>
void FillAndOutline(Target& t, QRect bounds, Draw&& draw, const std::vector<QPoint>* ring) {
    PenObject* pen = PenOf(t);
    // The masks cover only the part of the shape that lies on the image, so a shape with
    // far-away corners costs no more than one the size of the image.
    const QRect area = bounds & LogicalImageRect(t);
    if (area.isEmpty()) {
        if (pen && ring) Stroke(t, *ring);
        return;
    }
    const QPointF shift = QPointF(bounds.topLeft()) - QPointF(area.topLeft());
    QImage fill = NewMask(area.size());
    QImage outline = NewMask(area.size());
    {
        QPainter p(&fill);
        p.translate(shift);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        draw(p);
    }
    if (pen && !ring) {
        QPainter p(&outline);
        p.translate(shift);
        p.setPen(QPen(Qt::white, std::max(1, pen->pen.lopnWidth.x)));
        p.setBrush(Qt::NoBrush);
        draw(p);
    }
    if (pen && ring) {
        QPainter p(&outline);
        p.setPen(QPen(Qt::white, 0));
        QPolygonF polygon;
        for (const QPoint& pt : *ring) polygon << QPointF(pt) - QPointF(area.topLeft());
        p.drawPolyline(polygon);
    }
    ClearCovered(fill, outline);
    PaintMaskWithBrush(t, fill, area.topLeft(), t.dc->state.brush.as<BrushObject>());
    if (pen && !ring) PaintMaskWithPen(t, outline, area.topLeft(), pen->pen.lopnColor);
    if (pen && ring) Stroke(t, *ring);
    Present(t, ToPixels(t, bounds));
}

QRect Bounds(const QRect& r) { return r; }
QRect Bounds(const QRegion& r) { return r.boundingRect(); }

// Brush fills that ignore the raster mode (FillRect, FrameRect).
template <typename Area>
void CopyBrush(Target& t, const Area& area, const BrushObject* brush) {
    // A brush without a pattern gives every pixel the same colour: filled row by row.
    if (brush && brush->pattern.isNull()) {
        if (const auto color = BrushPixel(brush, t, 0, 0)) FillSpans(t, area, *color);
    } else {
        ForEachPixel(t, area, [&](int x, int y, QRgb& pixel) {
            if (const auto color = BrushPixel(brush, t, x, y)) pixel = *color;
        });
    }
    Present(t, Bounds(area));
}
}  // namespace

BOOL MoveToEx(HDC dc, int x, int y, POINT* old) {
    DeviceContextData* d = LookupDC(dc);
    if (!d) return FALSE;
    if (old) *old = POINT{d->state.position.x(), d->state.position.y()};
    d->state.position = QPoint(x, y);
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    auto t = ResolveTarget(dc);
    if (!t) return FALSE;
    const QPoint from = t->dc->state.position;
    Stroke(*t, {ToLogicalImage(*t, from.x(), from.y()), ToLogicalImage(*t, x, y)});
    t->dc->state.position = QPoint(x, y);
    return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
    auto t = ResolveTarget(dc);
    if (!t || !points) return FALSE;
    Stroke(*t, ImagePoints(*t, points, count));
    return TRUE;
}

BOOL Polygon(HDC dc, const POINT* points, int count) {
    auto t = ResolveTarget(dc);
    if (!t || !points || count < 2) return FALSE;
    std::vector<QPoint> ring = ImagePoints(*t, points, count);
    ring.push_back(ring.front());
    QRect bounds(ring.front(), ring.front());
    for (const QPoint& p : ring) bounds |= QRect(p, p);
    const Qt::FillRule rule = t->dc->state.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
    // In floating point: points from a file may lie further apart than int coordinates reach.
    QPolygonF polygon;
    for (const QPoint& p : ring) polygon << QPointF(p) - QPointF(bounds.topLeft());
    FillAndOutline(
        *t, bounds, [&](QPainter& p) { p.drawPolygon(polygon, rule); }, &ring);
    return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    auto t = ResolveTarget(dc);
    if (!t) return FALSE;
    const QRect r = ToLogicalImageRect(*t, std::min(left, right), std::min(top, bottom), std::max(left, right),
                                       std::max(top, bottom));
    if (r.isEmpty()) return TRUE;
    PenObject* pen = PenOf(*t);
    // Without a pen the filled area is one pixel smaller on the right and bottom.
    const QRect inside = (pen ? r.adjusted(1, 1, -1, -1) : r.adjusted(0, 0, -1, -1)) & LogicalImageRect(*t);
    if (!inside.isEmpty()) PaintAreaWithBrush(*t, inside, t->dc->state.brush.as<BrushObject>());
    if (pen) {
        Stroke(*t, {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft(), r.topLeft()});
    }
    Present(*t, ToPixels(*t, r));
    return TRUE;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
    auto t = ResolveTarget(dc);
    if (!t) return FALSE;
    const QRect r = ToLogicalImageRect(*t, std::min(left, right), std::min(top, bottom), std::max(left, right),
                                       std::max(top, bottom));
    if (r.width() < 2 || r.height() < 2) return TRUE;
    const QRect shape(QPoint(0, 0), r.size() - QSize(1, 1));
    FillAndOutline(
        *t, r, [&](QPainter& p) { p.drawEllipse(shape); }, nullptr);
    return TRUE;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    auto t = ResolveTarget(dc);
    BrushObject* b = ResolveBrush(brush);
    if (!t || !rect || !b) return 0;
    CopyBrush(*t, ToImageRect(*t, rect->left, rect->top, rect->right, rect->bottom), b);
    return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    auto t = ResolveTarget(dc);
    BrushObject* b = ResolveBrush(brush);
    if (!t || !rect || !b) return 0;
    const QRect r = ToLogicalImageRect(*t, rect->left, rect->top, rect->right, rect->bottom);
    CopyBrush(*t, ToPixels(*t, QRegion(r) - r.adjusted(1, 1, -1, -1)), b);
    return 1;
}

BOOL InvertRect(HDC dc, const RECT* rect) {
    return rect && PatBlt(dc, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, DSTINVERT);
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
    auto t = ResolveTarget(dc);
    if (!t) return CLR_INVALID;
    const QRect p = ToPixels(*t, QRect(ToLogicalImage(*t, x, y), QSize(1, 1)));
    COLORREF result = CLR_INVALID;
    ForEachPixel(*t, p, [&](int, int, QRgb& pixel) {
        pixel = t->mono ? SnapMono(ToRgb(color)) : ToRgb(color);
        result = ToColorref(pixel);
    });
    Present(*t, p);
    return result;
}

COLORREF GetPixel(HDC dc, int x, int y) {
    auto t = ResolveTarget(dc);
    if (!t) return CLR_INVALID;
    const QPoint p = ToImage(*t, x, y);
    COLORREF result = CLR_INVALID;
    ForEachPixel(*t, QRect(p, p), [&](int, int, QRgb& pixel) { result = ToColorref(pixel); });
    return result;
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
    auto t = ResolveTarget(dc);
    if (!t) return FALSE;
    const QRect area = ToImageRect(*t, std::min(x, x + width), std::min(y, y + height), std::max(x, x + width),
                                   std::max(y, y + height));
    const unsigned code = Rop3Code(rop);
    const auto* brush = t->dc->state.brush.as<BrushObject>();
    const bool mono = t->mono;
    WithRop3(code, [&](auto op) {
        // Without a pattern, or with a brush of one colour, the pattern is asked for once.
        const bool perPixel = Rop3UsesPattern(code) && (!brush || !brush->pattern.isNull());
        const std::optional<QRgb> solid = Rop3UsesPattern(code) && !perPixel ? BrushPixel(brush, *t, 0, 0) : QRgb(0);
        ForEachPixel(*t, area, [&](int px, int py, QRgb& pixel) {
            const QRgb pattern = perPixel ? BrushPixel(brush, *t, px, py).value_or(pixel) : solid.value_or(pixel);
            pixel = op(pattern, 0, pixel);
            if (mono) pixel = SnapMono(pixel);
        });
    });
    Present(*t, area);
    return TRUE;
}
