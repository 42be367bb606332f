// The system caret: one, owned by a window, blinking; the host draws it over the image.
#include "windowing/Accessibility.h"
#include "windowing/Input.h"
#include "windowing/SystemMetrics.h"
#include "windowing/internal/CaretState.h"
#include "windowing/internal/HostWidget.h"
#include "windowing/internal/InputContext.h"
#include "windowing/internal/WindowSystem.h"

namespace {
// Keeps the one caret's owner, place, size, hide count and blink phase in shared state. Changes
// ask the host of the owner's top-level window to update, and CaretRectInTopLevel tells where the
// caret shows, if at all. A new caret starts hidden, so CreateCaret has to be followed by
// ShowCaret. While the caret is not hidden, one timer flips the phase every 530 milliseconds.
constexpr UINT BlinkTime = 530;

CaretState& Caret() { return *Sys().caret; }

void Refresh() {
    CaretState& c = Caret();
    if (!c.owner) return;
    WindowData* top = TopLevelOf(c.owner);
    if (top->host) top->host->update();
}

// A null window stands for whichever window owns the caret, but still fails when there is no
// caret.
bool OwnedBy(HWND hwnd) {
    CaretState& c = Caret();
    return c.owner && (!hwnd || c.owner == hwnd);
}

// Starts again in the visible phase, so a caret that keeps moving stays in view instead of
// blinking out on the way. A hidden caret needs no timer.
void RestartBlink() {
    CaretState& c = Caret();
    c.blinkOn = true;
    if (c.hideCount == 0)
        c.blink->start(int(BlinkTime));
    else
        c.blink->stop();
    Refresh();
}
}  // namespace

QRect CaretRectInTopLevel(bool ignoreBlink) {
    CaretState& c = Caret();
    // ignoreBlink gives the place even in the off phase, but a hidden caret still yields an empty
    // rectangle.
    if (!c.owner || c.hideCount > 0 || !(c.blinkOn || ignoreBlink)) return QRect();
    const QPoint clientOrigin = OriginInTopLevel(c.owner) + ClientRectInWindow(c.owner).topLeft();
    const QRect caret(clientOrigin + c.pos, QSize(c.width, c.height));
    return VisibleRegion(c.owner, true).intersected(caret).boundingRect();
}

void DestroyCaretOf(WindowData* w) {
    if (Caret().owner == w) DestroyCaret();
}

BOOL CreateCaret(HWND hwnd, HBITMAP, int width, int height) {
    WindowData* w = Lookup(hwnd);
    if (!w) return FALSE;
    // Has to come before the fields are overwritten, as the old owner's host is found through
    // them.
    DestroyCaret();
    CaretState& c = Caret();
    c.owner = w;
    c.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
    c.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
    c.pos = QPoint();
    // One ShowCaret brings this to zero, where the caret becomes visible.
    c.hideCount = 1;
    if (!c.blink) {
        c.blink = std::make_unique<QTimer>();
        QObject::connect(c.blink.get(), &QTimer::timeout, [] {
            Caret().blinkOn = !Caret().blinkOn;
            Refresh();
        });
    }
    c.blink->stop();
    return TRUE;
}

BOOL DestroyCaret() {
    CaretState& c = Caret();
    if (!c.owner) return FALSE;
    // Refresh finds the host through the owner, so it must run before the owner is cleared.
    Refresh();
    c.owner = nullptr;
    if (c.blink) c.blink->stop();
    return TRUE;
}

BOOL SetCaretPos(int x, int y) {
    CaretState& c = Caret();
    if (!c.owner) return FALSE;
    Refresh();
    c.pos = QPoint(x, y);
    RestartBlink();
    NotifyWinEvent(EVENT_OBJECT_LOCATIONCHANGE, c.owner, OBJID_CARET);
    // The input method places its windows by the caret.
    ReportCompositionMoved();
    return TRUE;
}

BOOL GetCaretPos(POINT* p) {
    CaretState& c = Caret();
    if (!c.owner || !p) return FALSE;
    *p = POINT{c.pos.x(), c.pos.y()};
    return TRUE;
}

BOOL ShowCaret(HWND hwnd) {
    CaretState& c = Caret();
    // Refusing at zero keeps the count from going negative, so surplus calls cannot cancel a later
    // HideCaret.
    if (!OwnedBy(hwnd) || c.hideCount == 0) return FALSE;
    --c.hideCount;
    RestartBlink();
    return TRUE;
}

BOOL HideCaret(HWND hwnd) {
    CaretState& c = Caret();
    if (!OwnedBy(hwnd)) return FALSE;
    // Hiding nests: after two calls it takes two of ShowCaret to bring the caret back.
    ++c.hideCount;
    RestartBlink();
    return TRUE;
}

UINT GetCaretBlinkTime() { return BlinkTime; }
