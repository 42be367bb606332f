// Input injected at the hosts as Qt events (the path real input takes), screenshots and
// what a host shows.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include "windowing/Host.h"
#include "windowing/Input.h"
#include "windowing/internal/CaretState.h"
#include "windowing/internal/DeviceScale.h"
#include "windowing/internal/HostWidget.h"
#include "windowing/internal/InputTranslation.h"
#include "windowing/internal/WindowSystem.h"

namespace {
Qt::KeyboardModifiers Modifiers(UINT mods) {
    Qt::KeyboardModifiers m;
    if (mods & MOD_SHIFT) m |= Qt::ShiftModifier;
    if (mods & MOD_CONTROL) m |= Qt::ControlModifier;
    if (mods & MOD_ALT) m |= Qt::AltModifier;
    return m;
}

Qt::MouseButton Button(int vk) {
    switch (vk) {
        case VK_RBUTTON: return Qt::RightButton;
        case VK_MBUTTON: return Qt::MiddleButton;
        default: return Qt::LeftButton;
    }
}

// A negative GetKeyState means that the button is down. This is the state before the event being
// injected, which is why InjectMouse adds or removes that event's own button.
Qt::MouseButtons HeldButtons() {
    Qt::MouseButtons held;
    if (GetKeyState(VK_LBUTTON) < 0) held |= Qt::LeftButton;
    if (GetKeyState(VK_RBUTTON) < 0) held |= Qt::RightButton;
    if (GetKeyState(VK_MBUTTON) < 0) held |= Qt::MiddleButton;
    return held;
}

// The first match wins, so where windows overlap the order of Sys().topLevels decides. Windows
// that are hidden or have no host are passed over.
HostWidget* HostAt(POINT p) {
    for (WindowData* top : Sys().topLevels) {
        if (top->host && IsVisible(top) && top->rect.contains(QPoint(p.x, p.y))) return top->host.get();
    }
    return nullptr;
}

// The active window comes first and the focus window is the fallback. Keys go to the host of the
// top-level window, since child windows are reached through it. The result is null when there is
// neither window or the top-level window has no host.
HostWidget* KeyboardHost() {
    auto& sys = Sys();
    WindowData* w = sys.active ? sys.active : sys.focus;
    return w ? TopLevelOf(w)->host.get() : nullptr;
}
}  // namespace

BOOL InjectMouse(MouseAction action, POINT screen, int button, UINT modifiers, int delta) {
    auto& sys = Sys();
    HostWidget* host = sys.injectionGrab ? sys.injectionGrab : HostAt(screen);
    if (!host || !host->window) return FALSE;
    const QPointF global(screen.x, screen.y);
    // Local coordinates count from the host's image, which starts ImageOffset() away from the
    // window's corner. With the window at (100, 50) and an offset of (4, 20), the screen point
    // (130, 90) becomes (26, 20).
    const QPointF local = global - QPointF(host->window->rect.topLeft() + host->ImageOffset());
    const Qt::KeyboardModifiers mods = Modifiers(modifiers);
    // The wheel changes no button, so it returns before the code that updates injectionGrab. A
    // grab in progress stays as it is.
    if (action == MouseAction::Wheel) {
        QWheelEvent e(local, global, QPoint(), QPoint(0, delta * WHEEL_DELTA), HeldButtons(), mods, Qt::NoScrollPhase,
                      false);
        QCoreApplication::sendEvent(host, &e);
        return TRUE;
    }
    // Qt expects the buttons as they are after the event: a press includes its own button, a
    // release leaves it out. Releasing the right button while the left is down leaves `held` at
    // left, so the grab lasts until the left one is released too.
    Qt::MouseButtons held = HeldButtons();
    // Qt's move events name no button of their own; those that are down are passed in `held`.
    const Qt::MouseButton b = action == MouseAction::Move ? Qt::NoButton : Button(button);
    QEvent::Type type = QEvent::MouseMove;
    switch (action) {
        case MouseAction::Press:
            type = QEvent::MouseButtonPress;
            held |= b;
            break;
        case MouseAction::DoubleClick:
            type = QEvent::MouseButtonDblClick;
            held |= b;
            break;
        case MouseAction::Release:
            type = QEvent::MouseButtonRelease;
            held &= ~b;
            break;
        default: break;
    }
    QMouseEvent e(type, local, global, b, held, mods);
    QCoreApplication::sendEvent(host, &e);
    // Qt's implicit grab: the host that got a press gets everything until the last release.
    sys.injectionGrab = held ? host : nullptr;
    return TRUE;
}

// TRUE means that the event was delivered to a host, not that the program made use of it. The
// modifiers come from the argument alone, not from the current key state.
BOOL InjectKey(KeyAction action, int vk, UINT modifiers, const std::string& text) {
    HostWidget* host = KeyboardHost();
    if (!host) return FALSE;
    QKeyEvent e(action == KeyAction::Press ? QEvent::KeyPress : QEvent::KeyRelease, QtKeyFromVirtualKey(vk),
                Modifiers(modifiers), QString::fromStdString(text));
    QCoreApplication::sendEvent(host, &e);
    return TRUE;
}

BOOL InjectInputMethodCommit(const std::string& text) {
    HostWidget* host = KeyboardHost();
    if (!host) return FALSE;
    QInputMethodEvent e;
    e.setCommitString(QString::fromStdString(text));
    QCoreApplication::sendEvent(host, &e);
    return TRUE;
}

// Only a window with a host of its own qualifies; a child is not traced up to its top-level
// window. The result is TRUE even when the program refuses to close.
BOOL InjectClose(HWND hwnd) {
    WindowData* w = Lookup(hwnd);
    if (!w || !w->host) return FALSE;
    QCloseEvent e;
    QCoreApplication::sendEvent(w->host.get(), &e);
    return TRUE;
}

BOOL SaveWindowImage(HWND hwnd, const std::string& path) {
    WindowData* w = Lookup(hwnd);
    if (!w) return FALSE;
    WindowData* top = TopLevelOf(w);
    if (!top->host) return FALSE;
    // In the image's own pixels: at a device pixel ratio above 1 the picture is larger than the window.
    const qreal ratio = top->host->ratio;
    // A copy, so that the caret painted below does not end up in the image the host shows.
    QImage shot = top->host->image.copy();
    const QRect caret = CaretRectInTopLevel(true);
    // There is one caret in the system, so it is drawn only when its owner belongs to the
    // top-level window being saved.
    if (!caret.isEmpty() && TopLevelOf(Sys().caret->owner) == top) {
        QPainter p(&shot);
        // Combining with white by exclusive or inverts the colours under the caret: black becomes
        // white and white becomes black.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.fillRect(ScaledRect(caret, ratio), Qt::white);
    }
    // For a child window this cuts its part out of the top-level image. The result is that of the
    // save, so a path that cannot be written gives FALSE.
    return shot.copy(ScaledRect(QRect(OriginInTopLevel(w), w->rect.size()), ratio))
        .save(QString::fromStdString(path), "PNG");
}

BOOL GetHostState(HWND hwnd, HostState* state) {
    WindowData* w = Lookup(hwnd);
    if (!w || w->parent || !w->host || !state) return FALSE;
    const HostWidget* host = w->host.get();
    const Qt::WindowFlags flags = host->Flags();
    state->shown = host->isVisible();
    state->shows = host->ShowCount();
    state->frameless = flags & Qt::FramelessWindowHint;
    // The whole masked type has to be compared, as Qt's window types share bits: Qt::Tool contains
    // the bits of Qt::Dialog, so a test for single bits would take a tool window for a dialog.
    switch (flags & Qt::WindowType_Mask) {
        case Qt::ToolTip: state->kind = HostKind::Popup; break;
        case Qt::Tool: state->kind = HostKind::Tool; break;
        case Qt::Dialog: state->kind = HostKind::Dialog; break;
        default: state->kind = HostKind::Normal; break;
    }
    state->stayOnTop = flags & Qt::WindowStaysOnTopHint;
    state->acceptsFocus = !(flags & Qt::WindowDoesNotAcceptFocus);
    state->minimizeButton = flags & Qt::WindowMinimizeButtonHint;
    state->maximizeButton = flags & Qt::WindowMaximizeButtonHint;
    // Equal minimum and maximum sizes leave the user nothing to resize.
    state->fixedSize = host->minimumSize() == host->maximumSize();
    const QRect g = host->geometry();
    // RECT's right and bottom lie just outside the area, while QRect::right() is the last pixel
    // inside. With left 100 and width 200, right() would give 299 where 300 is needed.
    state->geometry = RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    state->ratio = host->ratio;
    state->imageSize = SIZE{host->image.width(), host->image.height()};
    return TRUE;
}
