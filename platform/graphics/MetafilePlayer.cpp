/*
 * Replays decoded metafile commands onto a device context, scaled to a destination rectangle. The
 * commands run in order and share one state: the current mapping, a stack of saved mappings kept
 * level with the context's own saves, and a table of created GDI objects. Coordinates are
 * converted to device pixels as each command runs, so a mapping change affects only later
 * commands. Objects the metafile deletes or replaces stay alive until the context has been
 * restored.
 */
#include <cmath>
#include <vector>

#include "graphics/MetafileRecords.h"
#include "windowing/DeviceContext.h"
#include "windowing/Drawing.h"
#include "windowing/TextDrawing.h"

namespace {
constexpr uint32_t kMapText = 1;

// Logical coordinates of the metafile go through its window and viewport to the picture's
// reference device, and from the picture frame there onto the destination rectangle.
struct TMapping {
    uint32_t MapMode = kMapText;
    POINT WindowOrg, WindowExt{1, 1}, ViewportOrg, ViewportExt{1, 1};
};

// Good for a single Play, which deletes the objects without clearing the tables. The content is
// held by reference and must outlive the player.
class TMetafilePlayer {
public:
    TMetafilePlayer(HDC dc, const TMetafileContent& content, const RECT& dest)
        : FDC(dc), FContent(content), FDest(dest), FObjects(static_cast<size_t>(content.ObjectCount), nullptr) {
        if (!content.Enhanced) {
            // A Windows metafile's window is mapped onto its bounding box.
            const RECT& f = content.Frame;
            // Any value but kMapText makes Ratio use the extents. Window and viewport start equal,
            // so this mapping changes nothing until the file sets its own window: with a frame
            // 1000 wide, a window extent of 2000 then halves each x distance.
            FMapping.MapMode = 0;
            FMapping.WindowOrg = FMapping.ViewportOrg = POINT{f.left, f.top};
            FMapping.WindowExt = FMapping.ViewportExt = POINT{f.right - f.left, f.bottom - f.top};
        }
    }

    void Play() {
        // Restoring to this level also undoes saves the metafile left open and takes its objects
        // out of the context, which must happen before they are deleted because GDI does not
        // delete a selected object.
        const int outer = SaveDC(FDC);
        IntersectClipRect(FDC, FDest.left, FDest.top, FDest.right, FDest.bottom);
        for (const TMetaCommand& c : FContent.Commands) Execute(c);
        RestoreDC(FDC, outer);
        for (HGDIOBJ object : FObjects)
            if (object) DeleteObject(object);
        for (HGDIOBJ object : FRetired) DeleteObject(object);
    }

private:
    // Scale for lengths such as pen widths and font sizes, which have no origin to subtract. It is
    // negative when the mapping or the destination mirrors the axis, so callers take the absolute
    // value.
    double ScaleX() const { return Ratio(FMapping.ViewportExt.x, FMapping.WindowExt.x) * FrameScaleX(); }
    double ScaleY() const { return Ratio(FMapping.ViewportExt.y, FMapping.WindowExt.y) * FrameScaleY(); }
    // In doubles: a frame's corners may lie further apart than an int holds.
    double FrameScaleX() const {
        return (double(FDest.right) - FDest.left) / (double(FContent.Frame.right) - FContent.Frame.left);
    }
    double FrameScaleY() const {
        return (double(FDest.bottom) - FDest.top) / (double(FContent.Frame.bottom) - FContent.Frame.top);
    }
    // Text mode ignores the extents, and a zero window extent counts as no scaling, which avoids a
    // division by zero.
    double Ratio(LONG viewport, LONG window) const {
        return FMapping.MapMode == kMapText || window == 0 ? 1.0 : double(viewport) / window;
    }
    // With window origin 100 and extent 1000, viewport origin 0 and extent 500, a frame from 0 to
    // 500 and a destination from 10 to 110, x = 300 becomes (300 - 100) * 0.5 = 100 on the device,
    // then 10 + 100 * 0.2 = 30.
    int MapX(LONG x) const {
        const double device = (double(x) - FMapping.WindowOrg.x) * Ratio(FMapping.ViewportExt.x, FMapping.WindowExt.x) +
                              FMapping.ViewportOrg.x;
        return DrawingCoordinate(FDest.left + (device - FContent.Frame.left) * FrameScaleX());
    }
    int MapY(LONG y) const {
        const double device = (double(y) - FMapping.WindowOrg.y) * Ratio(FMapping.ViewportExt.y, FMapping.WindowExt.y) +
                              FMapping.ViewportOrg.y;
        return DrawingCoordinate(FDest.top + (device - FContent.Frame.top) * FrameScaleY());
    }
    POINT Map(POINT p) const { return POINT{MapX(p.x), MapY(p.y)}; }
    RECT MapRect(LONG left, LONG top, LONG right, LONG bottom) const {
        return RECT{MapX(left), MapY(top), MapX(right), MapY(bottom)};
    }
    HGDIOBJ& Slot(int32_t index) { return FObjects[static_cast<size_t>(index)]; }
    // The slot takes ownership of the new object. The old one is set aside rather than deleted,
    // since it may still be selected in the context.
    void Store(int32_t index, HGDIOBJ object) {
        if (Slot(index)) FRetired.push_back(Slot(index));
        Slot(index) = object;
    }

    void Execute(const TMetaCommand& c) {
        switch (c.Op) {
            case TMetaOp::WindowOrg: FMapping.WindowOrg = POINT{c.X, c.Y}; break;
            case TMetaOp::WindowExt: FMapping.WindowExt = POINT{c.X, c.Y}; break;
            case TMetaOp::ViewportOrg: FMapping.ViewportOrg = POINT{c.X, c.Y}; break;
            case TMetaOp::ViewportExt: FMapping.ViewportExt = POINT{c.X, c.Y}; break;
            case TMetaOp::MapMode:
                if (FContent.Enhanced) FMapping.MapMode = c.Value;
                break;
            case TMetaOp::CreatePen: {
                LOGPEN pen = c.Pen;
                // A thin pen may round to width 0, which GDI draws one pixel wide, so no minimum
                // is needed here.
                pen.lopnWidth.x = static_cast<LONG>(std::lround(std::abs(pen.lopnWidth.x * ScaleX())));
                // Keeps the red, green and blue bytes and drops the top byte, which in a COLORREF
                // can mark a palette reference.
                pen.lopnColor &= 0xFFFFFF;
                Store(c.X, CreatePenIndirect(&pen));
                break;
            }
            case TMetaOp::CreateBrush: {
                LOGBRUSH brush = c.Brush;
                brush.lbColor &= 0xFFFFFF;
                Store(c.X, CreateBrushIndirect(&brush));
                break;
            }
            case TMetaOp::CreateFont: {
                LOGFONT font = c.Font;
                // Zero asks for the default height and must stay zero. Otherwise the sign is kept,
                // as it tells character height from cell height, and the size is at least 1 so
                // that rounding cannot turn it into the default: -12 at scale 0.25 gives -3, at
                // 0.01 it gives -1.
                if (font.lfHeight != 0) {
                    const LONG height = static_cast<LONG>(std::lround(std::abs(font.lfHeight * ScaleY())));
                    font.lfHeight = (font.lfHeight < 0 ? -1 : 1) * std::max<LONG>(1, height);
                }
                font.lfWidth = static_cast<LONG>(std::lround(std::abs(font.lfWidth * ScaleX())));
                Store(c.X, CreateFontIndirect(&font));
                break;
            }
            case TMetaOp::CreateOther: Store(c.X, nullptr); break;
            case TMetaOp::Select:
                // An empty slot, such as one holding the place of an unsupported object, leaves
                // the current selection alone.
                if (Slot(c.X)) SelectObject(FDC, Slot(c.X));
                break;
            case TMetaOp::SelectStock:
                if (HGDIOBJ stock = GetStockObject(c.X)) SelectObject(FDC, stock);
                break;
            // A deleted object may still be selected; it is deleted when playing ends.
            case TMetaOp::Delete: Store(c.X, nullptr); break;
            case TMetaOp::TextColor: SetTextColor(FDC, c.Value & 0xFFFFFF); break;
            case TMetaOp::BkColor: SetBkColor(FDC, c.Value & 0xFFFFFF); break;
            case TMetaOp::BkMode: SetBkMode(FDC, static_cast<int>(c.Value)); break;
            case TMetaOp::Rop2: SetROP2(FDC, static_cast<int>(c.Value)); break;
            case TMetaOp::TextAlign: SetTextAlign(FDC, c.Value); break;
            case TMetaOp::PolyFillMode: SetPolyFillMode(FDC, static_cast<int>(c.Value)); break;
            case TMetaOp::MoveTo: MoveToEx(FDC, MapX(c.X), MapY(c.Y), nullptr); break;
            case TMetaOp::LineTo: LineTo(FDC, MapX(c.X), MapY(c.Y)); break;
            case TMetaOp::Rectangle: {
                const RECT r = MapRect(c.X, c.Y, c.Right, c.Bottom);
                Rectangle(FDC, r.left, r.top, r.right, r.bottom);
                break;
            }
            case TMetaOp::Ellipse: {
                const RECT r = MapRect(c.X, c.Y, c.Right, c.Bottom);
                Ellipse(FDC, r.left, r.top, r.right, r.bottom);
                break;
            }
            case TMetaOp::Polyline:
            case TMetaOp::Polygon: {
                std::vector<POINT> points;
                points.reserve(c.Points.size());
                for (POINT p : c.Points) points.push_back(Map(p));
                if (c.Op == TMetaOp::Polyline)
                    Polyline(FDC, points.data(), static_cast<int>(points.size()));
                else
                    Polygon(FDC, points.data(), static_cast<int>(points.size()));
                break;
            }
            case TMetaOp::Text: {
                const RECT r = MapRect(c.TextRect.left, c.TextRect.top, c.TextRect.right, c.TextRect.bottom);
                // Option bits other than opaque and clipped are dropped.
                ExtTextOut(FDC, MapX(c.X), MapY(c.Y), c.TextOptions & (ETO_OPAQUE | ETO_CLIPPED), &r, c.Text);
                break;
            }
            case TMetaOp::PatBlt: {
                const RECT r = MapRect(c.X, c.Y, c.Right, c.Bottom);
                // The size is the difference of mapped corners, not a scaled length, so blocks
                // that share an edge in the file still share it after rounding.
                PatBlt(FDC, r.left, r.top, r.right - r.left, r.bottom - r.top, c.Value);
                break;
            }
            case TMetaOp::Blt:
                StretchPixels(FDC, MapRect(c.X, c.Y, c.Right, c.Bottom), c.Pixels, c.Source, false, c.Value);
                break;
            case TMetaOp::SaveDC:
                SaveDC(FDC);
                // Pushed together with the context's save, so one relative count serves both
                // stacks.
                FSaved.push_back(FMapping);
                break;
            case TMetaOp::RestoreDC:
                // Only the metafile's own saved states, counted back from the last.
                if (c.X < 0 && static_cast<size_t>(-c.X) <= FSaved.size()) {
                    RestoreDC(FDC, c.X);
                    // With three saved states and X = -2, entry 3 - 2 = 1 is restored and the
                    // stack shrinks to one, dropping the restored state and the later one.
                    FMapping = FSaved[FSaved.size() - static_cast<size_t>(-c.X)];
                    FSaved.resize(FSaved.size() - static_cast<size_t>(-c.X));
                }
                break;
        }
    }

    HDC FDC;
    const TMetafileContent& FContent;
    RECT FDest;
    TMapping FMapping;
    std::vector<TMapping> FSaved;
    std::vector<HGDIOBJ> FObjects;
    std::vector<HGDIOBJ> FRetired;
};
}  // namespace

void PlayMetafile(HDC dc, const TMetafileContent& content, const RECT& dest) {
    // A destination without width or height has nothing to show, so the context is left untouched.
    if (dest.right == dest.left || dest.bottom == dest.top) return;
    TMetafilePlayer(dc, content, dest).Play();
}
