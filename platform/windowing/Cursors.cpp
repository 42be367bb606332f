// Cursors: the standard shapes, custom monochrome cursors, and the current cursor that the
// host under the mouse shows.
#include <QBitmap>
#include <QImage>
#include "windowing/Input.h"
#include "windowing/internal/CursorTable.h"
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
}  // namespace

void ShowCurrentCursor(HostWidget* host) {
    if (!host) return;
    CursorData* current = Table().current;
    host->setCursor(current ? current->cursor : QCursor(Qt::BlankCursor));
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
    // Qt's pair: bitmap 1 = black (or inverted where the mask is 0), mask 1 = drawn.
    QImage bitmap(width, height, QImage::Format_Mono);
    QImage mask(width, height, QImage::Format_Mono);
    bitmap.fill(0);
    mask.fill(0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool a = Bit(andBits, rowBytes, x, y);
            const bool b = Bit(xorBits, rowBytes, x, y);
            bitmap.setPixel(x, y, a == b ? 1 : 0);
            mask.setPixel(x, y, a ? 0 : 1);
        }
    }
    auto cursor = std::make_unique<CursorData>();
    cursor->cursor = QCursor(QBitmap::fromImage(bitmap), QBitmap::fromImage(mask), xHotSpot, yHotSpot);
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
