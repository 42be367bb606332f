// Cursors: the standard shapes, custom monochrome cursors, and the current cursor that the
// host under the mouse shows.
#include <QGuiApplication>
#include <QPixmap>
#include "windowing/Input.h"
#include "windowing/internal/CursorTable.h"
#include "windowing/internal/DeviceScale.h"
#include "windowing/internal/HostWidget.h"
#include "windowing/internal/WindowSystem.h"

namespace {
CursorTable& Table() { return *Sys().cursors; }

bool StandardShape(int id, Qt::CursorShape& shape) {
    static const std::map<int, Qt::CursorShape> shapes = {
        {IDC_ARROW, Qt::ArrowCursor},    {IDC_IBEAM, Qt::IBeamCursor},        {IDC_WAIT, Qt::WaitCursor},
        {IDC_CROSS, Qt::CrossCursor},    {IDC_UPARROW, Qt::UpArrowCursor},    {IDC_SIZE, Qt::SizeAllCursor},
        {IDC_ICON, Qt::ArrowCursor},     {IDC_SIZENWSE, Qt::SizeFDiagCursor}, {IDC_SIZENESW, Qt::SizeBDiagCursor},
        {IDC_SIZEWE, Qt::SizeHorCursor}, {IDC_SIZENS, Qt::SizeVerCursor},     {IDC_SIZEALL, Qt::SizeAllCursor},
        {IDC_NO, Qt::ForbiddenCursor},   {IDC_HAND, Qt::PointingHandCursor},  {IDC_APPSTARTING, Qt::BusyCursor},
        {IDC_HELP, Qt::WhatsThisCursor},
    };
    auto it = shapes.find(id);
    if (it == shapes.end()) return false;
    shape = it->second;
    return true;
}

bool Bit(const BYTE* plane, int rowBytes, int x, int y) { return plane[y * rowBytes + x / 8] & (0x80 >> (x % 8)); }

// The cursor at a device pixel ratio: each logical pixel of a made cursor becomes a block of
// whole device pixels.
const QCursor& CursorAt(CursorData& c, qreal ratio) {
    if (c.picture.isNull()) return c.cursor;
    auto it = c.scaled.find(ratio);
    if (it != c.scaled.end()) return it->second;
    QImage image(ScaledEdge(c.picture.width(), ratio), ScaledEdge(c.picture.height(), ratio), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, c.picture.pixel(LogicalCoordinate(x, ratio), LogicalCoordinate(y, ratio)));
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    // Qt's X11 platform takes a picture's hot spot in the picture's own pixels; the others take
    // it in logical units and honour the pixmap's ratio.
    const QPoint hot =
        QGuiApplication::platformName() == QLatin1String("xcb") ? ScaledPoint(c.hotSpot, ratio) : c.hotSpot;
    return c.scaled.emplace(ratio, QCursor(pixmap, hot.x(), hot.y())).first->second;
}
}  // namespace

void ShowCurrentCursor(HostWidget* host) {
    if (!host) return;
    CursorData* current = Table().current;
    host->setCursor(current ? CursorAt(*current, host->ratio) : QCursor(Qt::BlankCursor));
}

HCURSOR LoadCursor(HINSTANCE, int id) {
    auto& standard = Table().standard;
    auto it = standard.find(id);
    if (it != standard.end()) return it->second.get();
    Qt::CursorShape shape;
    if (!StandardShape(id, shape)) return nullptr;
    auto cursor = std::make_unique<CursorData>();
    cursor->cursor = QCursor(shape);
    return standard.emplace(id, std::move(cursor)).first->second.get();
}

HCURSOR CreateCursor(HINSTANCE, int xHotSpot, int yHotSpot, int width, int height, const void* andPlane,
                     const void* xorPlane) {
    if (width <= 0 || height <= 0 || !andPlane || !xorPlane) return nullptr;
    const int rowBytes = (width + 15) / 16 * 2;
    const auto* andBits = static_cast<const BYTE*>(andPlane);
    const auto* xorBits = static_cast<const BYTE*>(xorPlane);
    // A picture in colours rather than Qt's two planes, as only a picture can be shown at a
    // device pixel ratio (and on Wayland at all). A pixel that would invert the screen under
    // it is drawn black: a picture cannot invert.
    auto cursor = std::make_unique<CursorData>();
    cursor->picture = QImage(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool a = Bit(andBits, rowBytes, x, y);
            const bool b = Bit(xorBits, rowBytes, x, y);
            cursor->picture.setPixel(x, y, a && !b ? 0x00000000u : (b && !a ? 0xFFFFFFFFu : 0xFF000000u));
        }
    }
    cursor->hotSpot = QPoint(xHotSpot, yHotSpot);
    Table().custom.push_back(std::move(cursor));
    return Table().custom.back().get();
}

BOOL DestroyCursor(HCURSOR cursor) {
    auto& table = Table();
    if (table.current == cursor) return FALSE;
    const auto removed = std::erase_if(table.custom, [cursor](const auto& c) { return c.get() == cursor; });
    return removed ? TRUE : FALSE;
}

HCURSOR SetCursor(HCURSOR cursor) {
    auto& table = Table();
    CursorData* old = table.current;
    table.current = cursor;
    if (old != cursor) ShowCurrentCursor(table.mouseHost);
    return old;
}

HCURSOR GetCursor() { return Table().current; }
