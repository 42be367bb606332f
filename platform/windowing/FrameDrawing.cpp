// Bevelled edges, frame controls (push buttons, check boxes, scroll arrows) and focus
// rectangles, in the classic colours. Shapes are laid out in logical image coordinates and
// painted on the image pixels they cover, so their lines are as wide as the device ratio.
#include "windowing/FrameDrawing.h"
#include "windowing/SystemMetrics.h"
#include "windowing/internal/RasterOps.h"

namespace {
// System colour indices, not RGB values; Paint looks them up when it draws.
struct BorderColors {
    int topLeft;
    int bottomRight;
};

void Paint(Target& t, const QRegion& area, int sysColor) {
    // A monochrome target can hold only its two colours, so the system colour is snapped to one of
    // them before it is written.
    const QRgb color = t.mono ? SnapMono(ToRgb(GetSysColor(sysColor))) : ToRgb(GetSysColor(sysColor));
    ForEachPixel(t, ToPixels(t, area), [&](int, int, QRgb& pixel) { pixel = color; });
}

// One pixel wide on the given sides; the bottom-right colour owns the two far corners.
QRect DrawBorder(Target& t, QRect r, BorderColors c, UINT sides) {
    if (r.isEmpty()) return r;
    // One past the last column, since QRect::right() is the last column itself. The same holds for
    // bottom.
    const int right = r.left() + r.width();
    const int bottom = r.top() + r.height();
    // Stops one pixel short only if the right side is drawn too. A 10 by 10 rectangle with all
    // four sides gets a top line of 9 pixels and a right line of 10; without the right side the
    // top line takes all 10.
    if (sides & BF_TOP) Paint(t, QRect(r.left(), r.top(), r.width() - ((sides & BF_RIGHT) ? 1 : 0), 1), c.topLeft);
    if (sides & BF_LEFT) Paint(t, QRect(r.left(), r.top(), 1, r.height() - ((sides & BF_BOTTOM) ? 1 : 0)), c.topLeft);
    if (sides & BF_BOTTOM) Paint(t, QRect(r.left(), bottom - 1, r.width(), 1), c.bottomRight);
    if (sides & BF_RIGHT) Paint(t, QRect(right - 1, r.top(), 1, r.height()), c.bottomRight);
    // Shrinks only by the sides drawn, so the next border or the fill fits right against them.
    return r.adjusted((sides & BF_LEFT) ? 1 : 0, (sides & BF_TOP) ? 1 : 0, (sides & BF_RIGHT) ? -1 : 0,
                      (sides & BF_BOTTOM) ? -1 : 0);
}

// Mono wins over flat, and flat over soft. Without BDR_RAISEDOUTER the border is treated as
// sunken, with the dark colour at the top left.
BorderColors OuterColors(UINT edge, UINT flags) {
    if (flags & BF_MONO) return {COLOR_WINDOWFRAME, COLOR_WINDOWFRAME};
    if (flags & BF_FLAT) return {COLOR_BTNSHADOW, COLOR_BTNSHADOW};
    if (edge & BDR_RAISEDOUTER) return {(flags & BF_SOFT) ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT, COLOR_3DDKSHADOW};
    return {(flags & BF_SOFT) ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT};
}

// Follows the order of OuterColors. BF_SOFT exchanges the light tones of a raised edge, or the
// dark tones of a sunken one, between the outer and the inner line.
BorderColors InnerColors(UINT edge, UINT flags) {
    if (flags & BF_MONO) return {COLOR_WINDOW, COLOR_WINDOW};
    if (flags & BF_FLAT) return {COLOR_BTNFACE, COLOR_BTNFACE};
    if (edge & BDR_RAISEDINNER) return {(flags & BF_SOFT) ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
    return {(flags & BF_SOFT) ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW, COLOR_3DLIGHT};
}

// Draws the edge on a rectangle and returns what is left inside it.
QRect Edge(Target& t, QRect r, UINT edge, UINT flags) {
    const UINT sides = flags & BF_RECT;
    // The outer border hands its inside to the inner one. An edge with both on all four sides
    // turns 20 by 20 into 16 by 16; one with a single border leaves 18 by 18.
    if (edge & BDR_OUTER) r = DrawBorder(t, r, OuterColors(edge, flags), sides);
    if (edge & BDR_INNER) r = DrawBorder(t, r, InnerColors(edge, flags), sides);
    if ((flags & BF_MIDDLE) && !r.isEmpty()) Paint(t, r, (flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE);
    return r;
}

// A solid triangle pointing in the direction of a scroll arrow, sized for a button of
// `side` pixels and centred in r.
void Arrow(Target& t, QRect r, int side, UINT direction, int color) {
    // A side of 16 gives half 3, so the base is 7 and the height 4, with lines of 7, 5, 3 and 1
    // pixels. Small buttons keep at least a base of 5.
    const int half = std::max(2, side * 2 / 9);
    const int base = 2 * half + 1;
    const int height = half + 1;
    const bool horizontal = direction == DFCS_SCROLLLEFT || direction == DFCS_SCROLLRIGHT;
    const int left = r.left() + (r.width() - (horizontal ? height : base)) / 2;
    const int top = r.top() + (r.height() - (horizontal ? base : height)) / 2;
    QRegion area;
    for (int i = 0; i < height; ++i) {
        // The longest line comes at i = 0. For up and left it goes to the far end, which leaves
        // the tip at the top or left; for down and right it stays at the near end.
        const int row = (direction == DFCS_SCROLLUP || direction == DFCS_SCROLLLEFT) ? height - 1 - i : i;
        if (horizontal)
            area += QRect(left + row, top + i, 1, base - 2 * i);
        else
            area += QRect(left + i, top + row, base - 2 * i, 1);
    }
    Paint(t, area, color);
}

void ScrollButton(Target& t, QRect r, UINT state) {
    QRect inside;
    if (state & DFCS_PUSHED)
        inside = Edge(t, r, BDR_RAISEDOUTER, BF_RECT | BF_MIDDLE | BF_FLAT).translated(1, 1);
    else
        inside = Edge(t, r, EDGE_RAISED, BF_RECT | BF_MIDDLE | ((state & DFCS_FLAT) ? BF_FLAT : 0));
    UINT direction = state & 0x0F;
    if (direction == DFCS_SCROLLCOMBOBOX) direction = DFCS_SCROLLDOWN;
    // Taken from the whole button, not from what the edge leaves, so the arrow keeps its size when
    // the pressed edge is thinner.
    const int side = std::min(r.width(), r.height());
    if (state & DFCS_INACTIVE) {
        // The light arrow must come first: the dark one covers all but its lower right rim, which
        // gives the engraved look of a disabled arrow.
        Arrow(t, inside.translated(1, 1), side, direction, COLOR_BTNHIGHLIGHT);
        Arrow(t, inside, side, direction, COLOR_BTNSHADOW);
    } else {
        Arrow(t, inside, side, direction, COLOR_BTNTEXT);
    }
}

void CheckBox(Target& t, QRect r, UINT state) {
    const int side = std::min(r.width(), r.height());
    // The box is a square on the smaller side, at the left of r and centred vertically: r of 40 by
    // 13 gives a box of 13 by 13.
    QRect box(r.left(), r.top() + (r.height() - side) / 2, side, side);
    box = (state & DFCS_FLAT) ? Edge(t, box, BDR_SUNKENOUTER, BF_RECT | BF_FLAT) : Edge(t, box, EDGE_SUNKEN, BF_RECT);
    Paint(t, box, (state & (DFCS_INACTIVE | DFCS_PUSHED)) ? COLOR_BTNFACE : COLOR_WINDOW);
    // A box with less than 5 pixels inside is too small for the tick and looks the same checked or
    // not.
    if (!(state & DFCS_CHECKED) || box.width() < 5) return;
    // The classic tick: seven columns, three pixels high, lowest at the third column,
    // scaled to boxes larger than the usual nine pixels inside.
    static constexpr int bottoms[7] = {4, 5, 6, 5, 4, 3, 2};
    // A box of 13 has 9 pixels inside its sunken edge, so unit is 1 and the tick starts one pixel
    // in. With 18 inside, unit is 2 and the tick is 14 wide.
    const int unit = std::max(1, box.width() / 9);
    const QPoint origin = box.topLeft() + QPoint((box.width() - 7 * unit) / 2, (box.height() - 9 * unit) / 2 + unit);
    QRegion tick;
    for (int k = 0; k < 7; ++k)
        tick += QRect(origin.x() + k * unit, origin.y() + (bottoms[k] - 2) * unit, unit, 3 * unit);
    Paint(t, tick, (state & DFCS_INACTIVE) ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT);
}
}  // namespace

BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags) {
    auto t = ResolveTarget(dc);
    if (!t || !rect) return FALSE;
    const QRect r = ToLogicalImageRect(*t, rect->left, rect->top, rect->right, rect->bottom);
    const QRect inside = Edge(*t, r, edge, flags);
    Present(*t, ToPixels(*t, r));
    if (flags & BF_ADJUST) {
        // Moves the caller's sides by the differences instead of copying `inside`, because that is
        // in image coordinates and rect is in those of the device context. Two borders on all
        // sides move each side by 2.
        rect->left += inside.left() - r.left();
        rect->top += inside.top() - r.top();
        rect->right -= (r.left() + r.width()) - (inside.left() + inside.width());
        rect->bottom -= (r.top() + r.height()) - (inside.top() + inside.height());
    }
    return TRUE;
}

BOOL DrawFrameControl(HDC dc, RECT* rect, UINT type, UINT state) {
    auto t = ResolveTarget(dc);
    if (!t || !rect) return FALSE;
    const QRect r = ToLogicalImageRect(*t, rect->left, rect->top, rect->right, rect->bottom);
    if (type == DFC_SCROLL) {
        // Each supported control draws inside r, and the shared Present below shows it. Other
        // types and button kinds return FALSE before anything is drawn.
        ScrollButton(*t, r, state);
    } else if (type == DFC_BUTTON && (state & 0x1F) == DFCS_BUTTONPUSH) {
        const UINT flat = (state & DFCS_FLAT) ? BF_FLAT : 0;
        Edge(*t, r, (state & DFCS_PUSHED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_SOFT | flat);
    } else if (type == DFC_BUTTON && (state & 0x1F) == DFCS_BUTTONCHECK) {
        CheckBox(*t, r, state);
    } else {
        return FALSE;
    }
    Present(*t, ToPixels(*t, r));
    return TRUE;
}

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
    auto t = ResolveTarget(dc);
    if (!t || !rect) return FALSE;
    const QRect r = ToLogicalImageRect(*t, rect->left, rect->top, rect->right, rect->bottom);
    const QPoint o = t->origin;
    // Only the outermost ring, one logical pixel wide, is visited.
    ForEachPixel(*t, ToPixels(*t, QRegion(r) - r.adjusted(1, 1, -1, -1)), [&](int x, int y, QRgb& pixel) {
        // Works in logical pixels, so on a dense display a dot covers a whole logical pixel.
        // Measuring from the origin ties the pattern to the device context, not to the image.
        const QPoint at = ToLogicalPixel(*t, x, y) - o;
        // Inverts every other pixel, so drawing the same rectangle a second time restores the
        // colours and removes it.
        if (((at.x() + at.y()) & 1) == 0) pixel = 0xFF000000u | (~pixel & RgbMask);
    });
    Present(*t, ToPixels(*t, r));
    return TRUE;
}
