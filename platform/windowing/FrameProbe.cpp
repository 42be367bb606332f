// The frame extents request of X window managers (_NET_REQUEST_FRAME_EXTENTS): the window
// manager sets _NET_FRAME_EXTENTS on an unmapped window of ours, which is what it will
// draw around every window of that kind. A window can then be placed with its frame where
// the program asks from its first showing on.
#include "windowing/internal/FrameProbe.h"

#include <xcb/xcb.h>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <algorithm>
#include <cstring>
#include <memory>

namespace {
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::optional<QMargins> FrameExtents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t extents) {
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) return std::nullopt;
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // Left, right, top, bottom.
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

bool Supported(xcb_connection_t* c, xcb_window_t root, xcb_atom_t request) {
    const xcb_atom_t supported = Atom(c, "_NET_SUPPORTED");
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr),
        &std::free);
    if (!reply || reply->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int n = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + n, request) != atoms + n;
}
}  // namespace

std::optional<QMargins> ProbeManagedFrame(Qt::WindowFlags flags, bool fixedSize) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return std::nullopt;
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    if (!request || !extents || !Supported(c, root, request)) return std::nullopt;
    // An unmapped window of the same kind: Qt gives it the window type and hints that the
    // window manager decides the frame by.
    QWidget probe(nullptr, flags);
    // Window managers leave the resize handles off windows of one size.
    if (fixedSize) probe.setFixedSize(100, 100);
    const auto window = xcb_window_t(probe.winId());
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    // The window manager answers at once when it is there at all.
    constexpr int answerMs = 500;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < answerMs) {
        if (auto frame = FrameExtents(c, window, extents)) {
            // The window manager speaks in device pixels, the program in logical ones.
            const qreal ratio = probe.devicePixelRatioF();
            return QMargins(qRound(frame->left() / ratio), qRound(frame->top() / ratio), qRound(frame->right() / ratio),
                            qRound(frame->bottom() / ratio));
        }
        QThread::msleep(2);
    }
    return std::nullopt;
}
