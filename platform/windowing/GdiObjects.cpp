// The table of GDI objects: stock objects, pens, brushes, deletion and description.
#include <cstring>
#include "windowing/SystemMetrics.h"
#include "windowing/internal/GdiInternals.h"
#include "windowing/internal/WindowSystem.h"

namespace {
// Hands the object to t.stock, which owns it from then on, and returns a plain pointer for the
// index tables. The stock flag set here is what makes DeleteObject leave the object in place.
GdiObject* AddStock(GdiTable& t, std::unique_ptr<GdiObject> o) {
    o->stock = true;
    t.stock.push_back(std::move(o));
    return t.stock.back().get();
}

std::unique_ptr<BrushObject> SolidBrush(COLORREF color, UINT style = BS_SOLID) {
    auto b = std::make_unique<BrushObject>();
    b->brush.lbStyle = style;
    b->brush.lbColor = color;
    return b;
}

// Only the x part of lopnWidth carries the width. A negative width is raised to 0, so -3 is stored
// as 0.
std::unique_ptr<PenObject> Pen(int style, int width, COLORREF color) {
    auto p = std::make_unique<PenObject>();
    p->pen.lopnStyle = UINT(style);
    p->pen.lopnWidth = POINT{std::max(0, width), 0};
    p->pen.lopnColor = color;
    return p;
}

void InitStock(GdiTable& t) {
    // Set before the filling starts, so that a call to Gdi() from inside it would get the table
    // back instead of starting the filling again.
    t.initialized = true;
    t.stockByIndex[WHITE_BRUSH] = AddStock(t, SolidBrush(0xFFFFFF));
    t.stockByIndex[LTGRAY_BRUSH] = AddStock(t, SolidBrush(0xC0C0C0));
    t.stockByIndex[GRAY_BRUSH] = AddStock(t, SolidBrush(0x808080));
    t.stockByIndex[DKGRAY_BRUSH] = AddStock(t, SolidBrush(0x404040));
    t.stockByIndex[BLACK_BRUSH] = AddStock(t, SolidBrush(0x000000));
    t.stockByIndex[NULL_BRUSH] = AddStock(t, SolidBrush(0, BS_NULL));
    t.stockByIndex[WHITE_PEN] = AddStock(t, Pen(PS_SOLID, 1, 0xFFFFFF));
    t.stockByIndex[BLACK_PEN] = AddStock(t, Pen(PS_SOLID, 1, 0x000000));
    t.stockByIndex[NULL_PEN] = AddStock(t, Pen(PS_NULL, 1, 0));
    // Brush i holds system colour i. ResolveBrush and GetSysColorBrush index the array on that
    // basis. The colours are read here once, when the table is first used.
    for (int i = 0; i < int(t.sysColorBrushes.size()); ++i)
        t.sysColorBrushes[std::size_t(i)] = AddStock(t, SolidBrush(GetSysColor(i)));
    // A black monochrome bitmap of one pixel. Being a stock object, it cannot be removed through
    // DeleteObject.
    auto bitmap = std::make_unique<BitmapObject>();
    bitmap->image = QImage(1, 1, QImage::Format_RGB32);
    bitmap->image.fill(0xFF000000u);
    bitmap->mono = true;
    t.defaultBitmap = AddStock(t, std::move(bitmap));
    t.screenImage = QImage(1, 1, QImage::Format_RGB32);
    LOGFONT font;
    font.lfHeight = -12;
    t.stockByIndex[SYSTEM_FONT] = AddStock(t, NewFontObject(font));
    font.lfHeight = -11;
    t.stockByIndex[DEFAULT_GUI_FONT] = AddStock(t, NewFontObject(font));
}

// A pattern of 8x8 pixels: black where the hatch lines run.
QImage HatchPattern(int hatch) {
    QImage pattern(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool horizontal = y == 7;
            const bool vertical = x == 7;
            const bool forward = x == y;
            const bool backward = x + y == 7;
            bool line = false;
            switch (hatch) {
                case HS_HORIZONTAL: line = horizontal; break;
                case HS_VERTICAL: line = vertical; break;
                case HS_FDIAGONAL: line = forward; break;
                case HS_BDIAGONAL: line = backward; break;
                case HS_CROSS: line = horizontal || vertical; break;
                // HS_DIAGCROSS and any unknown hatch value end up here and get both diagonals.
                default: line = forward || backward; break;
            }
            pattern.setPixel(x, y, line ? 0xFF000000u : 0xFFFFFFFFu);
        }
    }
    return pattern;
}
}  // namespace

// The way to the table for the functions below: the first call fills in the stock objects, so no
// separate set-up call is needed. Sys().gdi must already point to a table, as it is dereferenced
// without a test.
GdiTable& Gdi() {
    GdiTable& t = *Sys().gdi;
    if (!t.initialized) InitStock(t);
    return t;
}

// A handle is the address of its object. It is only compared with the known addresses and not
// followed before a match, so a handle that is in neither collection gives null. Created objects
// are found by key, stock objects by a walk through the list.
GdiObject* LookupObject(HGDIOBJ h) {
    if (!h) return nullptr;
    GdiTable& t = Gdi();
    auto it = t.objects.find(h);
    if (it != t.objects.end()) return it->second.get();
    for (auto& s : t.stock) {
        if (s.get() == h) return s.get();
    }
    return nullptr;
}

// The table takes ownership and uses the address as the key. The address is taken first because
// the pointer is moved away in the same call that needs the key.
HGDIOBJ AddObject(std::unique_ptr<GdiObject> object) {
    GdiObject* raw = object.get();
    Gdi().objects.emplace(raw, std::move(object));
    return raw;
}

// A brush handle may also be a small number: a system colour index plus one, which keeps 0 free
// for "no brush". The value 6 gives sysColorBrushes[5]. The cast needs no check of the kind, since
// InitStock puts only brushes into that array. Other values are looked up as real handles.
BrushObject* ResolveBrush(HBRUSH brush) {
    const auto value = reinterpret_cast<std::uintptr_t>(brush);
    if (value >= 1 && value <= 25) return static_cast<BrushObject*>(Gdi().sysColorBrushes[value - 1]);
    return LookupAs<BrushObject>(brush, GdiKind::Brush);
}

HPEN CreatePen(int style, int width, COLORREF color) { return AddObject(Pen(style, width, color)); }

HPEN CreatePenIndirect(const LOGPEN* pen) {
    return pen ? CreatePen(int(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor) : nullptr;
}

HBRUSH CreateSolidBrush(COLORREF color) { return AddObject(SolidBrush(color)); }

// The tile itself is plain black and white and marked as monochrome; the requested colour is kept
// only in lbColor.
HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
    auto b = SolidBrush(color, BS_HATCHED);
    b->brush.lbHatch = UINT_PTR(hatch);
    b->pattern = HatchPattern(hatch);
    b->monoPattern = true;
    return AddObject(std::move(b));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    auto* source = LookupAs<BitmapObject>(bitmap, GdiKind::Bitmap);
    if (!source) return nullptr;
    auto b = SolidBrush(0, BS_PATTERN);
    // The brush gets the bitmap's logical image, and the mono flag goes with it so that a
    // monochrome source stays recognisable as one.
    b->pattern = LogicalImage(*source);
    b->monoPattern = source->mono;
    return AddObject(std::move(b));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
    if (!brush) return nullptr;
    switch (brush->lbStyle) {
        case BS_NULL: return AddObject(SolidBrush(0, BS_NULL));
        case BS_HATCHED: return CreateHatchBrush(int(brush->lbHatch), brush->lbColor);
        // Any style other than null and hatched gives a solid brush of lbColor.
        default: return CreateSolidBrush(brush->lbColor);
    }
}

HGDIOBJ GetStockObject(int index) {
    if (index < 0 || index >= int(Gdi().stockByIndex.size())) return nullptr;
    return Gdi().stockByIndex[std::size_t(index)];
}

HBRUSH GetSysColorBrush(int index) {
    if (index < 0 || index >= int(Gdi().sysColorBrushes.size())) return nullptr;
    return Gdi().sysColorBrushes[std::size_t(index)];
}

BOOL DeleteObject(HGDIOBJ object) {
    GdiObject* o = LookupObject(object);
    if (!o) return FALSE;
    // Stock objects report success but stay in the table, so callers may delete whatever they hold
    // without telling the two sorts apart.
    if (o->stock) return TRUE;
    // Still selected into a DC (or one of its saved states): refused, as for bitmaps.
    if (o->refs > 0) return FALSE;
    // Erasing the entry destroys the object, as the table is its owner; neither `o` nor the handle
    // may be used afterwards.
    Gdi().objects.erase(o);
    return TRUE;
}

DWORD GetObjectType(HGDIOBJ object) {
    GdiObject* o = LookupObject(object);
    if (!o) return 0;
    switch (o->kind) {
        case GdiKind::Pen: return OBJ_PEN;
        case GdiKind::Brush: return OBJ_BRUSH;
        case GdiKind::Font: return OBJ_FONT;
        case GdiKind::Bitmap: return OBJ_BITMAP;
        case GdiKind::Region: return OBJ_REGION;
    }
    return 0;
}

// The return value is the size of the record for the object's kind, even when `out` is null or
// `size` is too small and nothing was copied. The records are assigned, not copied as bytes:
// LOGFONT holds a std::string, so `out` must point to a constructed LOGFONT. Regions have no
// record and give 0.
int GetObject(HGDIOBJ object, int size, void* out) {
    GdiObject* o = LookupObject(object);
    if (!o) return 0;
    switch (o->kind) {
        case GdiKind::Pen:
            if (out && size >= int(sizeof(LOGPEN))) *static_cast<LOGPEN*>(out) = static_cast<PenObject*>(o)->pen;
            return int(sizeof(LOGPEN));
        case GdiKind::Brush:
            if (out && size >= int(sizeof(LOGBRUSH)))
                *static_cast<LOGBRUSH*>(out) = static_cast<BrushObject*>(o)->brush;
            return int(sizeof(LOGBRUSH));
        case GdiKind::Font:
            if (out && size >= int(sizeof(LOGFONT))) *static_cast<LOGFONT*>(out) = static_cast<FontObject*>(o)->logFont;
            return int(sizeof(LOGFONT));
        case GdiKind::Bitmap: {
            if (out && size >= int(sizeof(BITMAP))) {
                const auto* b = static_cast<BitmapObject*>(o);
                BITMAP bm;
                const QSize size = LogicalSize(*b);
                bm.bmWidth = size.width();
                bm.bmHeight = size.height();
                bm.bmBitsPixel = b->mono ? 1 : 32;
                // Monochrome rows are padded to whole 16-bit words: a width of 17 gives (17 + 15)
                // / 16 * 2 = 4 bytes. All other bitmaps are reported with 32 bits, so the same
                // width gives 68 bytes.
                bm.bmWidthBytes = b->mono ? (bm.bmWidth + 15) / 16 * 2 : bm.bmWidth * 4;
                *static_cast<BITMAP*>(out) = bm;
            }
            return int(sizeof(BITMAP));
        }
        case GdiKind::Region: return 0;
    }
    return 0;
}

int CountGdiObjects() { return int(Gdi().objects.size()); }
