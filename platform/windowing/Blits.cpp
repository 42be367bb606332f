// Bit-block transfers with ternary raster operations and the monochrome colour rules.
#include <climits>
#include <cmath>
#include <vector>
#include "windowing/Drawing.h"
#include "windowing/internal/DeviceScale.h"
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
    QRect area = Normalized(*d, x, y, width, height);
    // The source is sampled per destination pixel (nearest pixel, mirrored as the signs of the
    // sizes say), so that no source rectangle, however large, is ever copied out whole.
    const QImage* source = nullptr;
    QImage overlapCopy;
    QPoint from;
    int srcW = std::abs(srcWidth);
    int srcH = std::abs(srcHeight);
    const bool flipX = (width < 0) != (srcWidth < 0);
    const bool flipY = (height < 0) != (srcHeight < 0);
    bool srcMono = false;
    QRgb srcBk = 0;
    qreal srcScale = 1;
    if (Rop3UsesSource(code)) {
        auto s = ResolveTarget(src);
        if (!s) return FALSE;
        const QPoint logicalFrom =
            ToLogicalImage(*s, std::min(srcX, srcX + srcWidth), std::min(srcY, srcY + srcHeight));
        from = ScaledPoint(logicalFrom, s->scale);
        if (!IsUnitScale(s->scale)) {
            // A window's image holds more pixels than the logical rectangle names.
            const auto far = [](int start, int size) {
                return int(std::clamp<qint64>(qint64(start) + size, INT_MIN / 2, INT_MAX / 2));
            };
            srcW = ScaledEdge(far(logicalFrom.x(), srcW), s->scale) - from.x();
            srcH = ScaledEdge(far(logicalFrom.y(), srcH), s->scale) - from.y();
        }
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
        srcScale = s->scale;
        srcBk = ToRgb(s->dc->state.bkColor) & RgbMask;
    }
    // Between images of one ratio, a copy at the same logical size moves the source's pixels
    // one for one, so a picture looks the same wherever it lands; at a fractional ratio that
    // can reach one pixel past where the destination rectangle's far edge rounds to.
    const bool oneToOne =
        source && !IsUnitScale(d->scale) && srcScale == d->scale && width == srcWidth && height == srcHeight;
    if (oneToOne) area.setSize(QSize(srcW, srcH));
    // A plain copy of a colour picture onto a window at a fractional ratio is smoothed; at
    // whole ratios each source pixel becomes a block of whole pixels and stays sharp.
    const bool smooth =
        !oneToOne && source && code == Rop3Code(SRCCOPY) && !srcMono && !d->mono && d->scale != std::floor(d->scale);
    // A source pixel as a colour: 32-bit images are read as they lie, others through QImage.
    const bool direct =
        source && (source->format() == QImage::Format_RGB32 || source->format() == QImage::Format_ARGB32);
    const QRgb opaqueBits = source && source->format() == QImage::Format_RGB32 ? 0xFF000000u : 0;
    const auto read = [&](int sx, int sy) -> QRgb {
        if (!direct) return source->pixel(sx, sy);
        return reinterpret_cast<const QRgb*>(source->constScanLine(sy))[sx] | opaqueBits;
    };
    // The source column and row of each destination column and row that can be touched (nearest
    // pixel, mirrored as the signs of the sizes say), worked out once per call; -1 where they
    // fall off the source.
    const QRgb destText = ToRgb(d->dc->state.textColor);
    const QRgb destBk = ToRgb(d->dc->state.bkColor);
    const auto* brush = d->dc->state.brush.as<BrushObject>();
    const bool toColour = srcMono && !d->mono;
    const bool toMono = !srcMono && d->mono;
    const bool patterned = Rop3UsesPattern(code);
    const bool patternPerPixel = patterned && (!brush || !brush->pattern.isNull());
    const std::optional<QRgb> solid = patterned && !patternPerPixel ? BrushPixel(brush, *d, 0, 0) : QRgb(0);
    const bool common = source && !smooth && direct && !patterned && !toMono && !d->mono;
    // Between unscaled images at the same size, the copy moves each source pixel by one offset:
    // no source rows and columns need working out.
    const bool plain = common && IsUnitScale(d->scale) && IsUnitScale(srcScale) && width > 0 && height > 0 &&
                       width == srcWidth && height == srcHeight;
    const QRect reach = area & QRect(QPoint(0, 0), d->image->size()) & d->clip.boundingRect();
    std::vector<int> columns, rows;
    if (source && !smooth && !plain && !reach.isEmpty()) {
        const auto along = [&](std::vector<int>& out, int first, int last, int origin, int count, bool flip, int start,
                               int size, int limit) {
            out.reserve(std::size_t(last - first + 1));
            for (int p = first; p <= last; ++p) {
                const qint64 at = flip ? qint64(count) - 1 - (p - origin) : p - origin;
                const qint64 s = oneToOne ? start + at : start + (2 * at + 1) * size / (2 * qint64(count));
                out.push_back(s < 0 || s >= limit ? -1 : int(s));
            }
        };
        along(columns, reach.left(), reach.right(), area.left(), area.width(), flipX, from.x(), srcW, source->width());
        along(rows, reach.top(), reach.bottom(), area.top(), area.height(), flipY, from.y(), srcH, source->height());
    }
    auto sampleSmooth = [&](int px, int py) -> QRgb {
        int dx = px - area.left();
        int dy = py - area.top();
        if (flipX) dx = area.width() - 1 - dx;
        if (flipY) dy = area.height() - 1 - dy;
        const QRect within = QRect(from, QSize(srcW, srcH)) & source->rect();
        if (within.isEmpty()) return 0;
        const double u = from.x() + (dx + 0.5) * srcW / area.width() - 0.5;
        const double v = from.y() + (dy + 0.5) * srcH / area.height() - 0.5;
        const int x0 = int(std::floor(u)), y0 = int(std::floor(v));
        const double fx = u - x0, fy = v - y0;
        const auto pixel = [&](int sx, int sy) {
            return read(std::clamp(sx, within.left(), within.right()), std::clamp(sy, within.top(), within.bottom()));
        };
        const QRgb p[4] = {pixel(x0, y0), pixel(x0 + 1, y0), pixel(x0, y0 + 1), pixel(x0 + 1, y0 + 1)};
        const double w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
        const auto channel = [&](int (*part)(QRgb)) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += w[k] * part(p[k]);
            return std::clamp(int(std::lround(sum)), 0, 255);
        };
        return qRgb(channel(qRed), channel(qGreen), channel(qBlue));
    };
    if (common) {
        // The common copy (pictures and their masks onto a window): the same pixels as below,
        // with everything that does not change along a row read once before it.
        const int shiftX = from.x() - area.left(), shiftY = from.y() - area.top();
        WithRop3(code, [&](auto op) {
            ForEachSpan(*d, area, [&](int py, int first, int last, QRgb* line) {
                const int sy = plain ? py + shiftY : rows.empty() ? -1 : rows[std::size_t(py - reach.top())];
                const QRgb* sourceRow = sy >= 0 && sy < source->height()
                                            ? reinterpret_cast<const QRgb*>(source->constScanLine(sy))
                                            : nullptr;
                const QRgb opaque = opaqueBits, text = destText, back = destBk;
                const bool colour = toColour;
                const auto put = [&](int px, int sx) {
                    QRgb value = sx < 0 || sourceRow == nullptr ? 0 : sourceRow[sx] | opaque;
                    if (colour) value = (value & RgbMask) ? back : text;
                    line[px] = op(0, value, line[px]);
                };
                if (plain) {
                    // Pixels with a source pixel in one run, those beside the source on either side.
                    const int from = sourceRow ? std::clamp(-shiftX, first, last + 1) : last + 1;
                    const int to = sourceRow ? std::clamp(source->width() - 1 - shiftX, from - 1, last) : last;
                    for (int px = first; px < from; ++px) put(px, -1);
                    if (colour) {
                        for (int px = from; px <= to; ++px) put(px, px + shiftX);
                    } else {
                        for (int px = from; px <= to; ++px) line[px] = op(0, sourceRow[px + shiftX] | opaque, line[px]);
                    }
                    for (int px = to + 1; px <= last; ++px) put(px, -1);
                } else {
                    const int* sourceColumns = columns.data() + (first - reach.left());
                    for (int px = first; px <= last; ++px) put(px, sourceColumns[px - first]);
                }
            });
        });
        Present(*d, area);
        return TRUE;
    }
    WithRop3(code, [&](auto op) {
        ForEachSpan(*d, area, [&](int py, int first, int last, QRgb* line) {
            const int sy = rows.empty() ? -1 : rows[std::size_t(py - reach.top())];
            const auto* sourceRow =
                direct && sy >= 0 ? reinterpret_cast<const QRgb*>(source->constScanLine(sy)) : nullptr;
            for (int px = first; px <= last; ++px) {
                QRgb& pixel = line[px];
                QRgb value = 0;
                if (source) {
                    if (smooth) {
                        value = sampleSmooth(px, py);
                    } else {
                        const int sx = columns[std::size_t(px - reach.left())];
                        if (sx < 0 || sy < 0)
                            value = 0;
                        else
                            value = sourceRow ? sourceRow[sx] | opaqueBits : read(sx, sy);
                    }
                    if (toColour)
                        value = (value & RgbMask) ? destBk : destText;
                    else if (toMono)
                        value = (value & RgbMask) == srcBk ? 0xFFFFFFFFu : 0xFF000000u;
                }
                const QRgb pattern =
                    patternPerPixel ? BrushPixel(brush, *d, px, py).value_or(pixel) : solid.value_or(pixel);
                pixel = op(pattern, value, pixel);
                if (d->mono) pixel = SnapMono(pixel);
            }
        });
    });
    Present(*d, area);
    return TRUE;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
    return StretchBlt(dest, x, y, width, height, src, srcX, srcY, width, height, rop);
}
