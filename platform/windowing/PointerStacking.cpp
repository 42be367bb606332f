// The X server gives a press to the topmost window under the pointer in its own stacking.
// Some compositors stack their X windows by focus alone: sway's XWayland raises whichever X
// window it focuses and ignores a client's restacking, so after a click on the main window
// that window lies above the stay-on-top inspector in X, while the compositor shows the
// inspector on top. A press there, and the moves and release of its drag, are handed to the
// stay-on-top window before Qt sees them, as the window stacking of the program has it.
#include "windowing/internal/PointerStacking.h"
#include <xcb/xcb.h>
#include <xcb/xinput.h>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include "windowing/WindowStyles.h"
#include "windowing/internal/HostWidget.h"
#include "windowing/internal/WindowSystem.h"

WindowData* PointerOwner(WindowData* target, QPoint screenPoint) {
    if (!target || (target->style & WS_CHILD) || (target->exStyle & WS_EX_TOPMOST) || Owned(target)) return target;
    for (WindowData* top : Sys().topLevels) {
        if (top == target || !(top->exStyle & WS_EX_TOPMOST) || (top->style & WS_CHILD)) continue;
        const HostWidget* host = top->host.get();
        // Not one the window manager took off the screen (minimised, on another desktop).
        const bool shown = host && host->isVisible() && host->windowHandle() && host->windowHandle()->isExposed();
        if (shown && host->geometry().contains(screenPoint)) return top;
    }
    return target;
}

namespace {
HostWidget* HostOfXWindow(xcb_window_t id) {
    for (WindowData* top : Sys().topLevels) {
        if (top->host && top->host->internalWinId() == id) return top->host.get();
    }
    return nullptr;
}

class PointerStacking final : public QAbstractNativeEventFilter {
public:
    explicit PointerStacking(uint8_t xinput) : FXInput(xinput) {}

    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        const auto* generic = static_cast<const xcb_ge_generic_event_t*>(message);
        if ((generic->response_type & 0x7f) != XCB_GE_GENERIC || generic->extension != FXInput) return false;
        // Presses, releases and moves share one layout.
        auto* e = static_cast<xcb_input_button_press_event_t*>(message);
        switch (e->event_type) {
            case XCB_INPUT_BUTTON_PRESS:
                if (!FTo) Begin(e);
                HandOn(e);
                break;
            case XCB_INPUT_MOTION: HandOn(e); break;
            case XCB_INPUT_BUTTON_RELEASE:
                HandOn(e);
                if (e->detail == FButton) FTo = nullptr;
                break;
            default: break;
        }
        return false;
    }

private:
    void Begin(const xcb_input_button_press_event_t* e) {
        HostWidget* from = HostOfXWindow(e->event);
        if (!from || !from->window) return;
        const qreal ratio = from->devicePixelRatio();
        const QPoint point(int((e->root_x >> 16) / ratio), int((e->root_y >> 16) / ratio));
        WindowData* owner = PointerOwner(from->window, point);
        if (owner == from->window || !owner->host) return;
        FFrom = e->event;
        FTo = owner->host.get();
        FButton = e->detail;
    }

    void HandOn(xcb_input_button_press_event_t* e) const {
        if (!FTo || e->event != FFrom) return;
        const qreal ratio = FTo->devicePixelRatio();
        const QPoint origin = FTo->geometry().topLeft() * ratio;
        e->event = xcb_window_t(FTo->internalWinId());
        e->child = XCB_NONE;
        e->event_x = e->root_x - (int32_t(origin.x()) << 16);
        e->event_y = e->root_y - (int32_t(origin.y()) << 16);
    }

    uint8_t FXInput;
    xcb_window_t FFrom = XCB_NONE;
    QPointer<HostWidget> FTo;
    uint32_t FButton = 0;
};
}  // namespace

std::unique_ptr<QAbstractNativeEventFilter> MakePointerStacking() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return nullptr;
    const xcb_query_extension_reply_t* xinput = xcb_get_extension_data(c, &xcb_input_id);
    if (!xinput || !xinput->present) return nullptr;
    return std::make_unique<PointerStacking>(xinput->major_opcode);
}
