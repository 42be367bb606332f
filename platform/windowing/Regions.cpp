// Regions over QRegion.
#include "windowing/internal/GdiInternals.h"

// The type depends on the number of rectangles: none, one or several.
int RegionTypeOf(const QRegion& r) {
    if (r.isEmpty()) return NULLREGION;
    return r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    auto r = std::make_unique<RegionObject>();
    r->region = QRegion(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).normalized());
    // normalized() would turn swapped or equal sides into a real rectangle, so these cases are
    // reset to an empty region. The caller still gets a valid handle.
    if (right <= left || bottom <= top) r->region = QRegion();
    return AddObject(std::move(r));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

// Stores the result in an existing region; dest may also be a source, because the result is
// complete before it is assigned. RGN_COPY does not look at src2, so that handle may be null.
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode) {
    auto* d = LookupAs<RegionObject>(dest, GdiKind::Region);
    auto* a = LookupAs<RegionObject>(src1, GdiKind::Region);
    auto* b = LookupAs<RegionObject>(src2, GdiKind::Region);
    if (!d || !a || (mode != RGN_COPY && !b)) return RGN_ERROR;
    switch (mode) {
        case RGN_AND: d->region = a->region & b->region; break;
        case RGN_OR: d->region = a->region | b->region; break;
        case RGN_XOR: d->region = a->region ^ b->region; break;
        case RGN_DIFF: d->region = a->region - b->region; break;
        case RGN_COPY: d->region = a->region; break;
        default: return RGN_ERROR;
    }
    return RegionTypeOf(d->region);
}

// An empty region gives a zero rectangle and NULLREGION, which differs from RGN_ERROR for a bad
// handle or a null rect. Right and bottom are moved one past the last pixel.
int GetRgnBox(HRGN region, RECT* rect) {
    auto* r = LookupAs<RegionObject>(region, GdiKind::Region);
    if (!r || !rect) return RGN_ERROR;
    const QRect b = r->region.boundingRect();
    *rect = r->region.isEmpty() ? RECT{} : RECT{b.left(), b.top(), b.right() + 1, b.bottom() + 1};
    return RegionTypeOf(r->region);
}

BOOL PtInRegion(HRGN region, int x, int y) {
    auto* r = LookupAs<RegionObject>(region, GdiKind::Region);
    return r && r->region.contains(QPoint(x, y));
}

// Moves the region in place, so each holder of the handle sees the new position.
int OffsetRgn(HRGN region, int dx, int dy) {
    auto* r = LookupAs<RegionObject>(region, GdiKind::Region);
    if (!r) return RGN_ERROR;
    r->region.translate(dx, dy);
    return RegionTypeOf(r->region);
}
