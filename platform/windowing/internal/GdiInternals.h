#pragma once
// GDI objects and device contexts as the drawing code sees them.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>
#include "windowing/DeviceContext.h"
#include "windowing/TextDrawing.h"
#include "windowing/internal/TextFaces.h"

struct WindowData;

enum class GdiKind { Pen, Brush, Font, Bitmap, Region };

struct GdiObject {
    explicit GdiObject(GdiKind k) : kind(k) {}
    virtual ~GdiObject() = default;
    GdiKind kind;
    bool stock = false;
    // Selections in DCs and their saved states; a referenced object cannot be deleted.
    int refs = 0;
};

struct PenObject : GdiObject {
    PenObject() : GdiObject(GdiKind::Pen) {}
    LOGPEN pen;
};

struct BrushObject : GdiObject {
    BrushObject() : GdiObject(GdiKind::Brush) {}
    LOGBRUSH brush;
    // Hatch (monochrome, 8x8) or pattern bitmap; null for solid and hollow brushes.
    QImage pattern;
    bool monoPattern = false;
};

struct FontObject : GdiObject {
    FontObject() : GdiObject(GdiKind::Font) {}
    LOGFONT logFont;
    QFont font;
    // Made when first asked for (FaceOf): on colour surfaces and on monochrome ones.
    std::array<std::unique_ptr<TextFace>, 2> faces;
};

struct BitmapObject : GdiObject {
    BitmapObject() : GdiObject(GdiKind::Bitmap) {}
    // RGB32; a monochrome bitmap holds only black and white pixels.
    QImage image;
    bool mono = false;
    // Image pixels per logical pixel: 1, or the ratio of the screens the bitmap is made to be
    // copied onto pixel for pixel.
    qreal scale = 1;
    DeviceContextData* selectedIn = nullptr;
};

// A bitmap's size, and a copy of its pixels, with one pixel per logical pixel.
QSize LogicalSize(const BitmapObject& b);
QImage LogicalImage(const BitmapObject& b);

struct RegionObject : GdiObject {
    RegionObject() : GdiObject(GdiKind::Region) {}
    QRegion region;
};

// A counted reference from a DC to an object.
class GdiRef {
public:
    GdiRef() = default;
    explicit GdiRef(GdiObject* o) : FObject(o) { Acquire(); }
    GdiRef(const GdiRef& other) : FObject(other.FObject) { Acquire(); }
    GdiRef& operator=(const GdiRef& other) {
        if (this != &other) {
            Release();
            FObject = other.FObject;
            Acquire();
        }
        return *this;
    }
    ~GdiRef() { Release(); }
    GdiObject* get() const { return FObject; }
    template <typename T>
    T* as() const {
        return static_cast<T*>(FObject);
    }

private:
    void Acquire() {
        if (FObject) ++FObject->refs;
    }
    void Release() {
        if (FObject) --FObject->refs;
    }
    GdiObject* FObject = nullptr;
};

struct DcState {
    GdiRef pen;
    GdiRef brush;
    GdiRef font;
    GdiRef bitmap;
    COLORREF textColor = 0x000000;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int polyFillMode = ALTERNATE;
    UINT textAlign = TA_LEFT | TA_TOP;
    QPoint viewportOrg;
    QPoint windowOrg;
    QPoint brushOrg;
    QPoint position;
    // Device coordinates; none: no clipping of the caller's own.
    std::optional<QRegion> clip;
};

enum class DcKind { Window, Memory, Screen };

struct DeviceContextData;
// Where a DC draws: the image, where the DC's device origin lies in it (in logical units), what
// may be touched (in image pixels) and how many image pixels make one logical pixel: the
// screen's device pixel ratio for a window's image, a scaled bitmap's scale, 1 for other
// bitmaps and the screen DC.
struct Target {
    DeviceContextData* dc = nullptr;
    QImage* image = nullptr;
    QPoint origin;
    QRegion clip;
    bool mono = false;
    qreal scale = 1;
};

// What a DC's target was worked out from: while all of it stays the same, so does the target.
struct TargetKey {
    const QImage* image = nullptr;
    QSize size;
    qreal scale = 1;
    bool mono = false;
    unsigned layout = 0;
    unsigned clip = 0;
    bool operator==(const TargetKey&) const = default;
};

// A painter kept open on a view of a DC's image while the DC lives, for drawing text. The view
// shares the image's pixels without holding them: it is made anew when the image's pixels move.
struct DcPainter {
    QImage view;
    QPainter painter;
    const TextFace* face = nullptr;
    QRgb ink = 0;
};

struct DeviceContextData {
    DcKind kind = DcKind::Memory;
    WindowData* window = nullptr;
    bool wholeWindow = false;
    // BeginPaint's update region, in the window's client coordinates.
    std::optional<QRegion> paintRegion;
    DcState state;
    std::vector<DcState> saved;
    // Counts changes of state.clip.
    unsigned clipSerial = 0;
    // The target as last worked out, and what from; its clipping also in logical units.
    TargetKey resolvedKey;
    std::optional<Target> resolved;
    QRegion resolvedLogicalClip;
    std::unique_ptr<DcPainter> painter;
    // Image pixels drawn by a DC of BeginPaint, shown on the host once, when the DC is released.
    QRect drawn;
};

struct GdiTable {
    bool initialized = false;
    std::unordered_map<GdiObject*, std::unique_ptr<GdiObject>> objects;
    std::vector<std::unique_ptr<GdiObject>> stock;
    std::array<GdiObject*, 32> stockByIndex{};
    std::array<GdiObject*, 25> sysColorBrushes{};
    GdiObject* defaultBitmap = nullptr;
    FontSubstitution substitution;
    QImage screenImage;
    // Declared last: destroyed first, releasing their references.
    std::unordered_map<DeviceContextData*, std::unique_ptr<DeviceContextData>> dcs;
    // The DC last found in `dcs`: drawing asks after its DC at every primitive. Cleared when a
    // DC goes.
    DeviceContextData* lastFound = nullptr;
};

GdiTable& Gdi();
GdiObject* LookupObject(HGDIOBJ h);
template <typename T>
T* LookupAs(HGDIOBJ h, GdiKind kind) {
    GdiObject* o = LookupObject(h);
    return o && o->kind == kind ? static_cast<T*>(o) : nullptr;
}
// A brush handle or (HBRUSH)(COLOR_xxx + 1).
BrushObject* ResolveBrush(HBRUSH brush);
DeviceContextData* LookupDC(HDC dc);
HGDIOBJ AddObject(std::unique_ptr<GdiObject> object);
HDC AddDC(std::unique_ptr<DeviceContextData> dc);
void RemoveDC(DeviceContextData* dc);
void ReleaseWindowDCs(WindowData* w);
QFont MakeQFont(const LOGFONT& lf);
int RegionTypeOf(const QRegion& r);
// The state of a new DC: black pen, white brush, system font.
DcState DefaultState();
std::unique_ptr<GdiObject> NewFontObject(const LOGFONT& lf);

// Where a DC draws, kept with the DC until what it depends on changes; null when it draws nowhere.
Target* ResolveTarget(HDC dc);
// Logical point to its place in the image in logical units ("logical image coordinates").
QPoint ToLogicalImage(const Target& t, int x, int y);
// Logical point to image pixel (the top-left pixel of the ones it covers).
QPoint ToImage(const Target& t, int x, int y);
// Logical rectangle to logical image coordinates / to the image pixels it covers.
QRect ToLogicalImageRect(const Target& t, int left, int top, int right, int bottom);
QRect ToImageRect(const Target& t, int left, int top, int right, int bottom);
// The image's rectangle in logical image coordinates.
QRect LogicalImageRect(const Target& t);
// Logical image coordinates to the image pixels they cover.
QRect ToPixels(const Target& t, const QRect& logicalImageRect);
QRegion ToPixels(const Target& t, const QRegion& logicalImageArea);
// The logical image pixel that an image pixel belongs to.
QPoint ToLogicalPixel(const Target& t, int x, int y);
// Shows what was drawn on a window DC.
void Present(const Target& t, const QRect& imageArea);
