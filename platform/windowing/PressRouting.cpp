// Where an X server says a press happened is not always where the user pressed.
// - XWayland 22.1 can move its pointer with a press: after the pointer passed from one of our
//   windows to another in a single step, the next press lands as far beyond the point again
//   as the step was long, at a point that no motion reached, and often in the other window.
//   The crossing events that this jump makes carry the press's own time.
// - A compositor that stacks its X windows by focus alone (sway) can leave the main window
//   above the stay-on-top inspector in X while it shows the inspector on top; a press that X
//   handles before the compositor's restacking then goes to the main window.
// Any other X server reports each pointer position by a motion or crossing event before a
// press there, and stacks our stay-on-top windows above the others, so for it nothing here
// changes an event. A press is taken where the pointer was last reported and given, with the
// moves and release that follow it, to the window of the program there in its own stacking.
#include "windowing/internal/PressRouting.h"

#include <xcb/xcb.h>
#include <xcb/xinput.h>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <array>
#include <optional>
#include "windowing/WindowStyles.h"
#include "windowing/internal/HostWidget.h"
#include "windowing/internal/WindowSystem.h"

Q_LOGGING_CATEGORY(lcPointer, "oi.pointer", QtWarningMsg)

namespace {
QPoint RootOf(const xcb_input_button_press_event_t* e) { return QPoint(e->root_x >> 16, e->root_y >> 16); }

bool StaysOnTop(const WindowData* w) { return (w->exStyle & WS_EX_TOPMOST) && !(w->style & WS_CHILD); }

// A main window: one that the program's stay-on-top, tool and dialog windows stay above.
bool Plain(const WindowData* w) {
    return !(w->style & WS_CHILD) && !(w->exStyle & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME));
}

// Not one that the window manager took off the screen (minimised, on another desktop).
bool Shown(const HostWidget* host) {
    return host && host->window && host->isVisible() && host->windowHandle() && host->windowHandle()->isExposed();
}

HostWidget* HostOfXWindow(xcb_window_t id) {
    for (WindowData* top : Sys().topLevels) {
        if (top->host && top->host->internalWinId() == WId(id)) return top->host.get();
    }
    return nullptr;
}

// The program's topmost shown window at a point of the X screen (device pixels).
HostWidget* HostAt(QPoint root) {
    for (WindowData* top : Sys().topLevels) {
        HostWidget* host = top->host.get();
        if (!Shown(host)) continue;
        const QRect area(host->geometry().topLeft() * host->devicePixelRatio(),
                         host->geometry().size() * host->devicePixelRatio());
        if (area.contains(root)) return host;
    }
    return nullptr;
}

class PressRouting final : public QAbstractNativeEventFilter {
public:
    explicit PressRouting(uint8_t xinput) : FXInput(xinput) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* generic = static_cast<xcb_ge_generic_event_t*>(message);
        if ((generic->response_type & 0x7f) != XCB_GE_GENERIC || generic->extension != FXInput) return false;
        const uint16_t kind = generic->event_type;
        const bool crossing = kind == XCB_INPUT_ENTER || kind == XCB_INPUT_LEAVE;
        if (!crossing && kind != XCB_INPUT_MOTION && kind != XCB_INPUT_BUTTON_PRESS && kind != XCB_INPUT_BUTTON_RELEASE)
            return false;
        // Moves, presses and releases share one layout; crossings another.
        auto* e = static_cast<xcb_input_button_press_event_t*>(message);
        const auto* c = static_cast<const xcb_input_enter_event_t*>(message);
        if (crossing ? !FromMasterPointer(c->deviceid, c->sourceid) : !FromMasterPointer(e->deviceid, e->sourceid))
            return false;
        if (crossing) {
            Report(QPoint(c->root_x >> 16, c->root_y >> 16), c->time,
                   kind == XCB_INPUT_ENTER ? Kind::Entered : Kind::Left);
            return false;
        }
        if (kind == XCB_INPUT_BUTTON_PRESS && !FTo && !(e->flags & XCB_INPUT_POINTER_EVENT_FLAGS_POINTER_EMULATED))
            Begin(e);
        HandOn(e);
        if (kind == XCB_INPUT_MOTION) Report(RootOf(e), e->time, Kind::Moved);
        if (kind == XCB_INPUT_BUTTON_RELEASE && FTo && e->detail == FButton) FTo = nullptr;
        return false;
    }

private:
    enum class Kind { Moved, Entered, Left };
    struct Position {
        QPoint root;
        uint32_t time = 0;
        Kind kind = Kind::Moved;
    };

    // Qt reads the events of the master pointer, which a physical device drives; the same
    // events come from the physical device as well, where they may lie elsewhere (XWayland
    // has the press right there), and Qt leaves those alone.
    bool FromMasterPointer(xcb_input_device_id_t device, xcb_input_device_id_t source) {
        if (device != source) FMaster = device;
        return device == FMaster;
    }

    void Report(QPoint root, uint32_t time, Kind kind) {
        FNext = (FNext + 1) % FReports.size();
        FReports[FNext] = Position{root, time, kind};
        FCount = std::min(FCount + 1, FReports.size());
    }

    // Where the pointer was before a press at this time: the last position reported by a
    // move, or by a crossing other than those the press itself made. Unknown when the
    // pointer last left the program's windows.
    std::optional<QPoint> ReportedBefore(uint32_t time) const {
        for (size_t i = 0; i < FCount; ++i) {
            const Position& p = FReports[(FNext + FReports.size() - i) % FReports.size()];
            if (p.kind != Kind::Moved && p.time == time) continue;
            if (p.kind == Kind::Left) return std::nullopt;
            return p.root;
        }
        return std::nullopt;
    }

    void Begin(const xcb_input_button_press_event_t* e) {
        HostWidget* from = HostOfXWindow(e->event);
        if (!from || !from->window) return;
        const QPoint pressed = RootOf(e);
        const std::optional<QPoint> reported = ReportedBefore(e->time);
        const bool moved = reported && *reported != pressed;
        const QPoint at = moved ? *reported : pressed;
        HostWidget* to = HostAt(at);
        if (!to || (to == from && !moved)) return;
        if (!moved && !(StaysOnTop(to->window) && Plain(from->window))) return;
        qCDebug(lcPointer) << "press given to" << from->windowTitle() << "at" << pressed << "taken to"
                           << to->windowTitle() << "at" << at;
        FTo = to;
        FButton = e->detail;
        FPressed = pressed;
        FAt = at;
    }

    // Rewrites an event of the press being handed on: to its window, at the reported point
    // while the pointer has not moved since.
    void HandOn(xcb_input_button_press_event_t* e) const {
        if (!FTo) return;
        if (RootOf(e) == FPressed) {
            e->root_x = int32_t(FAt.x()) << 16;
            e->root_y = int32_t(FAt.y()) << 16;
        }
        const QPoint origin = FTo->geometry().topLeft() * FTo->devicePixelRatio();
        e->event = xcb_window_t(FTo->internalWinId());
        e->child = XCB_NONE;
        e->event_x = e->root_x - (int32_t(origin.x()) << 16);
        e->event_y = e->root_y - (int32_t(origin.y()) << 16);
    }

    uint8_t FXInput;
    xcb_input_device_id_t FMaster = XCB_INPUT_DEVICE_ALL_MASTER;
    // The last few positions the X server reported, newest at FNext.
    std::array<Position, 8> FReports{};
    size_t FNext = 0;
    size_t FCount = 0;
    // The press being handed on, till its button is released.
    QPointer<HostWidget> FTo;
    uint32_t FButton = 0;
    QPoint FPressed;
    QPoint FAt;
};
}  // namespace

std::unique_ptr<QAbstractNativeEventFilter> MakePressRouting(uint8_t xinputOpcode) {
    return std::make_unique<PressRouting>(xinputOpcode);
}

std::unique_ptr<QAbstractNativeEventFilter> MakePressRoutingForX() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return nullptr;
    const xcb_query_extension_reply_t* xinput = xcb_get_extension_data(c, &xcb_input_id);
    if (!xinput || !xinput->present) return nullptr;
    return MakePressRouting(xinput->major_opcode);
}
