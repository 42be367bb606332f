// Device contexts: the table, where a DC draws, selected objects, modes, origins,
// clipping and saved states.
#include <algorithm>
#include <cassert>
#include <climits>

#include "windowing/internal/DeviceScale.h"
#include "windowing/internal/GdiInternals.h"
#include "windowing/internal/HostWidget.h"
#include "windowing/internal/WindowSystem.h"

namespace {
// "No clipping" as a region that holds any surface.
const QRegion Everything(QRect(-0x8000, -0x8000, 0x10000, 0x10000));

// The result points into the table's own record and is valid only until the DC is removed.
DcState* StateOf(HDC dc) {
    DeviceContextData* d = LookupDC(dc);
    return d ? &d->state : nullptr;
}

QPoint ToDevice(const DcState& s, int x, int y) { return QPoint(x, y) - s.windowOrg + s.viewportOrg; }

// Right and bottom are exclusive, while QRect's corners are inclusive, hence the - 1 below: with
// zero origins, 0, 0, 10, 5 gives the corners (0, 0) and (9, 4). An empty or reversed rectangle
// gives a null QRect.
QRect DeviceRect(const DcState& s, int left, int top, int right, int bottom) {
    const QPoint a = ToDevice(s, left, top);
    const QPoint b = ToDevice(s, right, bottom);
    if (b.x() <= a.x() || b.y() <= a.y()) return QRect();
    // Coordinates from a file may lie far apart or near the ends of the int range: the
    // rectangle is kept within half the range, far beyond any surface, so that neither its
    // size nor moving it onto a surface can overflow.
    static constexpr qint64 kLimit = INT_MAX / 2;
    // The widest result runs from -1073741823 to 1073741823, a width of 2147483647, which still
    // fits an int.
    const auto edge = [](qint64 v) { return int(std::clamp<qint64>(v, -kLimit, kLimit)); };
    return QRect(QPoint(edge(a.x()), edge(a.y())), QPoint(edge(qint64(b.x()) - 1), edge(qint64(b.y()) - 1)));
}

// The host that shows what a window DC draws; none once its window is gone.
HostWidget* HostOf(const DeviceContextData* d) {
    // The window is looked up before its top level is sought, since a DC may outlast its window.
    return Lookup(d->window) ? TopLevelOf(d->window)->host.get() : nullptr;
}

// Where a DC draws, with its clipping in logical image coordinates, worked out afresh.
std::optional<Target> ResolveLogical(DeviceContextData* d) {
    Target t;
    t.dc = d;
    switch (d->kind) {
        case DcKind::Memory: {
            // A memory DC holds a bitmap from its creation on and SelectObject only replaces it,
            // so there is no null check.
            auto* b = d->state.bitmap.as<BitmapObject>();
            t.image = &b->image;
            t.mono = b->mono;
            t.scale = b->scale;
            t.clip = QRegion(QRect(QPoint(0, 0), LogicalSize(*b)));
            break;
        }
        case DcKind::Screen: t.image = &Gdi().screenImage; break;
        case DcKind::Window: {
            HostWidget* host = HostOf(d);
            if (!host) return std::nullopt;
            WindowData* w = d->window;
            t.image = &host->image;
            t.scale = host->ratio;
            const QPoint windowOrigin = OriginInTopLevel(w);
            const QPoint clientOrigin = windowOrigin + ClientRectInWindow(w).topLeft();
            // A whole-window DC has its zero point at the corner of the frame, others at the
            // corner of the client area.
            t.origin = d->wholeWindow ? windowOrigin : clientOrigin;
            t.clip = VisibleRegion(w, !d->wholeWindow);
            // The paint region is relative to the client area, so it moves by clientOrigin even
            // when the DC covers the whole window.
            if (d->paintRegion) t.clip &= d->paintRegion->translated(clientOrigin);
            break;
        }
    }
    // The clip set by the caller is kept in device coordinates and moves with the origin, so it
    // stays valid when the window is moved.
    if (d->state.clip) t.clip &= d->state.clip->translated(t.origin);
    return t;
}

// What the target depends on, found without working out any region.
std::optional<TargetKey> KeyOf(DeviceContextData* d) {
    TargetKey key;
    // The serial number stands in for the clip region, which would be dearer to compare. Code that
    // changes state.clip must therefore raise clipSerial, or Resolved goes on using the old
    // clipping.
    key.clip = d->clipSerial;
    switch (d->kind) {
        case DcKind::Memory: {
            const auto* b = d->state.bitmap.as<BitmapObject>();
            key.image = &b->image;
            key.scale = b->scale;
            key.mono = b->mono;
            break;
        }
        case DcKind::Screen: key.image = &Gdi().screenImage; break;
        case DcKind::Window: {
            const HostWidget* host = HostOf(d);
            if (!host) return std::nullopt;
            key.image = &host->image;
            key.scale = host->ratio;
            // Stands for the window's position and visible region, which ResolveLogical works out
            // from the layout.
            key.layout = Sys().layoutGeneration;
            break;
        }
    }
    // An image may be replaced by one of another size in the same place, which its address alone
    // would not show.
    key.size = key.image->size();
    return key;
}

// The DC's target, kept until what it depends on changes.
DeviceContextData* Resolved(HDC dc) {
    // Compares a cheap key first and works out regions only when it differs. Without a key, as for
    // a window that has no host, nothing is returned, even if an older target is still stored.
    DeviceContextData* d = LookupDC(dc);
    if (!d) return nullptr;
    const std::optional<TargetKey> key = KeyOf(d);
    if (!key) return nullptr;
    if (d->resolved && d->resolvedKey == *key) {
        // Every change of the layout must be counted; a missed one would show here first.
        assert(ResolveLogical(d)->clip == d->resolvedLogicalClip && ResolveLogical(d)->origin == d->resolved->origin);
        return d;
    }
    std::optional<Target> t = ResolveLogical(d);
    if (!t) return nullptr;
    // Kept before the next line turns the clip into pixels: EffectiveClip, GetClipBox and the
    // visibility tests need it in logical units, drawing needs it in image pixels.
    d->resolvedLogicalClip = t->clip;
    t->clip = ScaledRegion(t->clip, t->scale);
    d->resolved = std::move(t);
    d->resolvedKey = *key;
    return d;
}

// The region a DC may draw on, in device coordinates.
QRegion EffectiveClip(HDC dc) {
    const DeviceContextData* d = Resolved(dc);
    return d ? d->resolvedLogicalClip.translated(-d->resolved->origin) : QRegion();
}

// Sets one field of the state and returns its old value, or fail for an unknown DC. The field
// function returns a reference, so it serves for both reading and writing. clipSerial is not
// raised, so this suits only fields that the resolved target does not depend on.
template <typename T, typename F>
T Swap(HDC dc, F&& field, T value, T fail) {
    DcState* s = StateOf(dc);
    if (!s) return fail;
    T old = field(*s);
    field(*s) = value;
    return old;
}

// Keeps selectedIn in step after state.bitmap has been replaced, so it must run after the change,
// with the earlier bitmap passed in. Stock bitmaps are never marked, which lets several DCs hold
// the same one.
void TakeBitmap(DeviceContextData* d, BitmapObject* previous) {
    auto* current = d->state.bitmap.as<BitmapObject>();
    if (previous && previous != current && previous->selectedIn == d) previous->selectedIn = nullptr;
    if (current && !current->stock) current->selectedIn = d;
}
}  // namespace

// The handle is the record's address. The last one found is answered without a search, so code
// that erases a DC must also clear lastFound, or a dead pointer would be returned as valid.
DeviceContextData* LookupDC(HDC dc) {
    if (!dc) return nullptr;
    GdiTable& gdi = Gdi();
    if (dc == gdi.lastFound) return dc;
    auto it = gdi.dcs.find(dc);
    if (it == gdi.dcs.end()) return nullptr;
    return gdi.lastFound = it->second.get();
}

// The raw pointer is taken first because the move empties dc; it is both the table's key and the
// handle given out.
HDC AddDC(std::unique_ptr<DeviceContextData> dc) {
    DeviceContextData* raw = dc.get();
    Gdi().dcs.emplace(raw, std::move(dc));
    return raw;
}

// Frees the bitmap for other DCs, then shows what was drawn, and erases the record last, since the
// earlier steps still read it. The pointer is dead afterwards.
void RemoveDC(DeviceContextData* dc) {
    if (auto* b = dc->state.bitmap.as<BitmapObject>(); b && b->selectedIn == dc) b->selectedIn = nullptr;
    // A paint's drawing was only collected by Present; it reaches the host here in one update.
    // HostOf gives null if the window has gone in the meantime.
    if (HostWidget* host = dc->kind == DcKind::Window && !dc->drawn.isEmpty() ? HostOf(dc) : nullptr)
        host->UpdateImageArea(dc->drawn);
    if (Gdi().lastFound == dc) Gdi().lastFound = nullptr;
    Gdi().dcs.erase(dc);
}

void ReleaseWindowDCs(WindowData* w) {
    // Cleared after too: a DC going may look another one up.
    Gdi().lastFound = nullptr;
    // Erases the records directly, not through RemoveDC, so an area still waiting in drawn is
    // dropped and not shown.
    std::erase_if(Gdi().dcs, [w](const auto& entry) { return entry.second->window == w; });
    Gdi().lastFound = nullptr;
}

// Leaves the bitmap unset; CreateCompatibleDC adds one for memory DCs.
DcState DefaultState() {
    DcState s;
    s.pen = GdiRef(GetStockObject(BLACK_PEN));
    s.brush = GdiRef(GetStockObject(WHITE_BRUSH));
    s.font = GdiRef(GetStockObject(SYSTEM_FONT));
    return s;
}

// The pointer leads into the DC's stored target. A later call may overwrite it once the clipping,
// bitmap or layout has changed, so it should not be held across such changes.
Target* ResolveTarget(HDC dc) {
    DeviceContextData* d = Resolved(dc);
    return d ? &*d->resolved : nullptr;
}

QPoint ToLogicalImage(const Target& t, int x, int y) { return ToDevice(t.dc->state, x, y) + t.origin; }

// Origins are in logical units, so they are applied before scaling. With x = 10, a window origin
// of 4, a viewport origin of 0 and a target origin of 20, the logical image position is 26, which
// at scale 2 is pixel 52.
QPoint ToImage(const Target& t, int x, int y) { return ScaledPoint(ToLogicalImage(t, x, y), t.scale); }

QRect ToLogicalImageRect(const Target& t, int left, int top, int right, int bottom) {
    return DeviceRect(t.dc->state, left, top, right, bottom).translated(t.origin);
}

QRect ToImageRect(const Target& t, int left, int top, int right, int bottom) {
    return ToPixels(t, ToLogicalImageRect(t, left, top, right, bottom));
}

QRect LogicalImageRect(const Target& t) { return LogicalBounds(t.image->rect(), t.scale); }

QRect ToPixels(const Target& t, const QRect& logicalImageRect) { return ScaledRect(logicalImageRect, t.scale); }

QRegion ToPixels(const Target& t, const QRegion& logicalImageArea) { return ScaledRegion(logicalImageArea, t.scale); }

// Goes the other way, from image pixels to logical image coordinates; the DC's origins are not
// taken off.
QPoint ToLogicalPixel(const Target& t, int x, int y) {
    return QPoint(LogicalCoordinate(x, t.scale), LogicalCoordinate(y, t.scale));
}

// Takes an area in image pixels, the unit of t.clip. The clip's bounding rectangle is precise
// enough, as this only decides what to refresh, not what may be drawn.
void Present(const Target& t, const QRect& imageArea) {
    if (t.dc->kind != DcKind::Window) return;
    const QRect shown = imageArea.intersected(t.clip.boundingRect());
    if (shown.isEmpty()) return;
    // What a paint draws is shown when it ends; other DCs show each drawing at once.
    if (t.dc->paintRegion)
        t.dc->drawn |= shown;
    else if (HostWidget* host = TopLevelOf(t.dc->window)->host.get())
        host->UpdateImageArea(shown);
}

double GetDeviceScale(HDC dc) {
    // Asked for each picture drawn: only the scale is looked up, not where the DC may draw.
    const DeviceContextData* d = LookupDC(dc);
    if (!d) return 1.0;
    switch (d->kind) {
        case DcKind::Memory: return d->state.bitmap.as<BitmapObject>()->scale;
        case DcKind::Window: {
            const HostWidget* host = HostOf(d);
            return host ? host->ratio : 1.0;
        }
        case DcKind::Screen: return 1.0;
    }
    return 1.0;
}

// The argument is not used. The shared default bitmap is put in without TakeBitmap and so is not
// marked as selected, which lets many DCs start with it.
HDC CreateCompatibleDC(HDC) {
    auto d = std::make_unique<DeviceContextData>();
    d->kind = DcKind::Memory;
    d->state = DefaultState();
    d->state.bitmap = GdiRef(Gdi().defaultBitmap);
    return AddDC(std::move(d));
}

BOOL DeleteDC(HDC dc) {
    DeviceContextData* d = LookupDC(dc);
    // Window and screen DCs are refused and stay in the table.
    if (!d || d->kind != DcKind::Memory) return FALSE;
    RemoveDC(d);
    return TRUE;
}

// Pens, brushes and fonts go through a common slot at the end; regions and bitmaps have rules of
// their own and return from the switch. An unknown DC or object changes nothing and gives null.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    DeviceContextData* d = LookupDC(dc);
    GdiObject* o = LookupObject(object);
    if (!d || !o) return nullptr;
    GdiRef* slot = nullptr;
    switch (o->kind) {
        case GdiKind::Pen: slot = &d->state.pen; break;
        case GdiKind::Brush: slot = &d->state.brush; break;
        case GdiKind::Font: slot = &d->state.font; break;
        // Fills no slot: SelectClipRgn stores the shape and counts the change, so that the target
        // is worked out again.
        case GdiKind::Region: return reinterpret_cast<HGDIOBJ>(std::intptr_t(SelectClipRgn(dc, object)));
        case GdiKind::Bitmap: {
            auto* b = static_cast<BitmapObject*>(o);
            // A bitmap can be in only one memory DC at a time, though selecting it again into the
            // same DC is allowed. A refusal leaves the current bitmap in place.
            if (d->kind != DcKind::Memory || (b->selectedIn && b->selectedIn != d)) return nullptr;
            auto* previous = d->state.bitmap.as<BitmapObject>();
            d->state.bitmap = GdiRef(o);
            TakeBitmap(d, previous);
            return previous;
        }
    }
    GdiObject* old = slot->get();
    *slot = GdiRef(o);
    return old;
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
    DcState* s = StateOf(dc);
    if (!s) return nullptr;
    switch (type) {
        case OBJ_CURRENT_PEN: return s->pen.get();
        case OBJ_CURRENT_BRUSH: return s->brush.get();
        case OBJ_CURRENT_FONT: return s->font.get();
        case OBJ_CURRENT_BITMAP: return s->bitmap.get();
        default: return nullptr;
    }
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
    return Swap<COLORREF>(
        dc, [](DcState& s) -> COLORREF& { return s.textColor; }, color, CLR_INVALID);
}

COLORREF GetTextColor(HDC dc) {
    DcState* s = StateOf(dc);
    return s ? s->textColor : CLR_INVALID;
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
    return Swap<COLORREF>(
        dc, [](DcState& s) -> COLORREF& { return s.bkColor; }, color, CLR_INVALID);
}

COLORREF GetBkColor(HDC dc) {
    DcState* s = StateOf(dc);
    return s ? s->bkColor : CLR_INVALID;
}

int SetBkMode(HDC dc, int mode) {
    // An invalid mode leaves the old one in force. The 0 returned is no valid mode, so it can't be
    // mistaken for a previous value.
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return Swap<int>(
        dc, [](DcState& s) -> int& { return s.bkMode; }, mode, 0);
}

int GetBkMode(HDC dc) {
    DcState* s = StateOf(dc);
    return s ? s->bkMode : 0;
}

int SetROP2(HDC dc, int mode) {
    if (mode < R2_BLACK || mode > R2_WHITE) return 0;
    return Swap<int>(
        dc, [](DcState& s) -> int& { return s.rop2; }, mode, 0);
}

int GetROP2(HDC dc) {
    DcState* s = StateOf(dc);
    return s ? s->rop2 : 0;
}

int SetPolyFillMode(HDC dc, int mode) {
    return Swap<int>(
        dc, [](DcState& s) -> int& { return s.polyFillMode; }, mode, 0);
}

UINT SetTextAlign(HDC dc, UINT align) {
    return Swap<UINT>(
        dc, [](DcState& s) -> UINT& { return s.textAlign; }, align, 0);
}

UINT GetTextAlign(HDC dc) {
    DcState* s = StateOf(dc);
    return s ? s->textAlign : 0;
}

namespace {
// The member pointer picks which origin to change. clipSerial needs no change: the clip is stored
// in device coordinates, so it stays where it was when an origin moves.
BOOL SetOrigin(HDC dc, QPoint DcState::*field, int x, int y, POINT* old) {
    DcState* s = StateOf(dc);
    if (!s) return FALSE;
    if (old) *old = POINT{(s->*field).x(), (s->*field).y()};
    s->*field = QPoint(x, y);
    return TRUE;
}

BOOL GetOrigin(HDC dc, QPoint DcState::*field, POINT* org) {
    DcState* s = StateOf(dc);
    if (!s || !org) return FALSE;
    *org = POINT{(s->*field).x(), (s->*field).y()};
    return TRUE;
}
}  // namespace

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* old) { return SetOrigin(dc, &DcState::viewportOrg, x, y, old); }
BOOL GetViewportOrgEx(HDC dc, POINT* org) { return GetOrigin(dc, &DcState::viewportOrg, org); }
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* old) { return SetOrigin(dc, &DcState::windowOrg, x, y, old); }
BOOL GetWindowOrgEx(HDC dc, POINT* org) { return GetOrigin(dc, &DcState::windowOrg, org); }
BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* old) { return SetOrigin(dc, &DcState::brushOrg, x, y, old); }

// Converts in place, and a count of 0 succeeds without touching points. With a window origin of 4
// and a viewport origin of 100, x = 10 becomes 106.
BOOL LPtoDP(HDC dc, POINT* points, int count) {
    DcState* s = StateOf(dc);
    if (!s) return FALSE;
    for (int i = 0; i < count; ++i) {
        const QPoint p = ToDevice(*s, points[i].x, points[i].y);
        points[i] = POINT{p.x(), p.y()};
    }
    return TRUE;
}

BOOL DPtoLP(HDC dc, POINT* points, int count) {
    DcState* s = StateOf(dc);
    if (!s) return FALSE;
    for (int i = 0; i < count; ++i) {
        // The exact reverse of ToDevice: 106 - 100 + 4 gives 10 again.
        const QPoint p = QPoint(points[i].x, points[i].y) - s->viewportOrg + s->windowOrg;
        points[i] = POINT{p.x(), p.y()};
    }
    return TRUE;
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
    DeviceContextData* d = LookupDC(dc);
    if (!d) return RGN_ERROR;
    DcState* s = &d->state;
    ++d->clipSerial;
    // A DC with no clip set starts from Everything, as there must be a region to cut from. The
    // rectangle becomes device coordinates now, so later origin changes do not move the hole.
    s->clip = s->clip.value_or(Everything) - DeviceRect(*s, left, top, right, bottom);
    return RegionTypeOf(EffectiveClip(dc));
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    DeviceContextData* d = LookupDC(dc);
    if (!d) return RGN_ERROR;
    DcState* s = &d->state;
    ++d->clipSerial;
    // Repeated calls can only shrink the clip; SelectClipRgn with a null region widens it again.
    // An empty rectangle leaves nothing to draw on.
    s->clip = s->clip.value_or(Everything) & DeviceRect(*s, left, top, right, bottom);
    // The type describes what can really be drawn on, including the window's visible region, not
    // just the clip set here.
    return RegionTypeOf(EffectiveClip(dc));
}

int SelectClipRgn(HDC dc, HRGN region) {
    DeviceContextData* d = LookupDC(dc);
    if (!d) return RGN_ERROR;
    DcState* s = &d->state;
    ++d->clipSerial;
    if (!region) {
        s->clip.reset();
    } else {
        auto* r = LookupAs<RegionObject>(region, GdiKind::Region);
        // The clip is still the old one here; the raised serial merely costs one extra resolve.
        if (!r) return RGN_ERROR;
        s->clip = r->region;
    }
    return RegionTypeOf(EffectiveClip(dc));
}

int GetClipBox(HDC dc, RECT* rect) {
    DcState* s = StateOf(dc);
    if (!s || !rect) return RGN_ERROR;
    const DeviceContextData* d = Resolved(dc);
    // A DC that can't be resolved answers like one whose clip is empty.
    if (!d || d->resolvedLogicalClip.isEmpty()) {
        *rect = RECT{};
        return NULLREGION;
    }
    // Undoes the target origin, then the viewport and window origins. The + 1 makes the edges
    // exclusive again: a clip covering image columns 20 to 29, with a target origin of 20, a
    // window origin of 4 and a viewport origin of 0, gives left 4 and right 14.
    const QRect b =
        d->resolvedLogicalClip.boundingRect().translated(-d->resolved->origin + s->windowOrg - s->viewportOrg);
    *rect = RECT{b.left(), b.top(), b.right() + 1, b.bottom() + 1};
    return RegionTypeOf(d->resolvedLogicalClip);
}

// One overlapping part is enough. The test is made in logical image coordinates, before any
// scaling.
BOOL RectVisible(HDC dc, const RECT* rect) {
    DcState* s = StateOf(dc);
    const DeviceContextData* d = s && rect ? Resolved(dc) : nullptr;
    return d && d->resolvedLogicalClip.intersects(
                    DeviceRect(*s, rect->left, rect->top, rect->right, rect->bottom).translated(d->resolved->origin));
}

BOOL PtVisible(HDC dc, int x, int y) {
    DcState* s = StateOf(dc);
    const DeviceContextData* d = s ? Resolved(dc) : nullptr;
    return d && d->resolvedLogicalClip.contains(ToDevice(*s, x, y) + d->resolved->origin);
}

int SaveDC(HDC dc) {
    DeviceContextData* d = LookupDC(dc);
    if (!d) return 0;
    d->saved.push_back(d->state);
    // Levels count from 1, so the number of saved states is also the level of the newest.
    return int(d->saved.size());
}

BOOL RestoreDC(HDC dc, int savedDC) {
    DeviceContextData* d = LookupDC(dc);
    if (!d) return FALSE;
    // With three states saved, -1 gives 3 - 1 + 1 = 3, the newest, and -3 gives level 1; -4 gives
    // 0 and is refused below, as is a savedDC of 0.
    const int level = savedDC < 0 ? int(d->saved.size()) + savedDC + 1 : savedDC;
    if (level < 1 || level > int(d->saved.size())) return FALSE;
    // Read before the state is overwritten, so that TakeBitmap can clear the mark of the bitmap
    // being replaced.
    auto* previous = d->state.bitmap.as<BitmapObject>();
    d->state = d->saved[std::size_t(level - 1)];
    ++d->clipSerial;
    // Drops the restored level and those above it: restoring level 2 of 3 leaves one saved state.
    d->saved.resize(std::size_t(level - 1));
    TakeBitmap(d, previous);
    return TRUE;
}
