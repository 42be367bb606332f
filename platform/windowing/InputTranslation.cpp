// Qt input at a host becomes our mouse and key messages: hit testing, capture, mouse
// activation, cursor setting, double clicks for CS_DBLCLKS classes, characters.
#include "windowing/internal/InputTranslation.h"
#include "windowing/Input.h"
#include "windowing/internal/Activation.h"
#include "windowing/internal/CursorTable.h"
#include "windowing/internal/HostWidget.h"
#include "windowing/internal/ScrollBarParts.h"
#include "windowing/internal/WindowSystem.h"

namespace {
// The messages of one button: the client-area three, then the non-client three. MessagesFor fills
// them by position, so the order of the fields must match its initializers.
struct ButtonMessages {
    UINT down, up, dblclk, ncDown, ncUp, ncDblclk;
};

// A plain move has no button and takes the default set, but Dispatch then reads none of it: a move
// keeps the message chosen before the set is looked at.
ButtonMessages MessagesFor(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton:
            return {WM_RBUTTONDOWN,   WM_RBUTTONUP,   WM_RBUTTONDBLCLK,
                    WM_NCRBUTTONDOWN, WM_NCRBUTTONUP, WM_NCRBUTTONDBLCLK};
        case Qt::MiddleButton:
            return {WM_MBUTTONDOWN,   WM_MBUTTONUP,   WM_MBUTTONDBLCLK,
                    WM_NCMBUTTONDOWN, WM_NCMBUTTONUP, WM_NCMBUTTONDBLCLK};
        default:
            return {WM_LBUTTONDOWN,   WM_LBUTTONUP,   WM_LBUTTONDBLCLK,
                    WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_NCLBUTTONDBLCLK};
    }
}

// Bit 0x80 says the key is down; bit 0x01 flips at each change from up to down. From 0x00, a press
// gives 0x81, a repeat leaves 0x81, the release gives 0x01 and the next press 0x80.
void SetKey(int vk, bool down) {
    BYTE& state = Sys().keyState[vk];
    if (down && !(state & 0x80)) state ^= 0x01;
    state = BYTE(down ? (state | 0x80) : (state & ~0x80));
}

// Taken from the state Qt sends with the event, so a modifier pressed or released while no event
// reached us is caught up with here. An unchanged state leaves the toggle bit alone.
void TrackModifiers(Qt::KeyboardModifiers modifiers) {
    SetKey(VK_SHIFT, modifiers & Qt::ShiftModifier);
    SetKey(VK_CONTROL, modifiers & Qt::ControlModifier);
    SetKey(VK_MENU, modifiers & Qt::AltModifier);
}

// Alt has no MK_ flag, so it is left out here; a receiver finds it in the key state under VK_MENU.
WPARAM MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    WPARAM keys = 0;
    if (buttons & Qt::LeftButton) keys |= MK_LBUTTON;
    if (buttons & Qt::RightButton) keys |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) keys |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier) keys |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) keys |= MK_CONTROL;
    return keys;
}

// Runs before any message of the event goes out, so a handler that looks at the key state sees the
// buttons as this event left them.
void TrackButtons(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    SetKey(VK_LBUTTON, buttons & Qt::LeftButton);
    SetKey(VK_RBUTTON, buttons & Qt::RightButton);
    SetKey(VK_MBUTTON, buttons & Qt::MiddleButton);
    TrackModifiers(modifiers);
}

// Screen (250, 130) with the client origin at (200, 100) gives (50, 30). Under capture the pointer
// may be left of or above the window; the halves are then negative and must be read as signed.
LPARAM ClientPoint(WindowData* w, POINT screen) {
    const QPoint o = ClientScreenOrigin(w);
    return MAKELPARAM(screen.x - o.x(), screen.y - o.y());
}

// Sends WM_MOUSEACTIVATE for a press on an inactive top-level window; true when the
// press is to be eaten.
bool MouseActivate(WindowData* target, LRESULT hit, UINT msg) {
    auto& sys = Sys();
    WindowData* top = TopLevelOf(target);
    // A window already active, or one that may not be activated, is not asked; the press simply
    // goes on.
    if (top == sys.active || !CanActivate(top)) return false;
    const LRESULT answer =
        SendMessage(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top), MAKELPARAM(int(hit), int(msg)));
    // The handler may have destroyed the target. There is nothing left to press, so the press
    // counts as eaten.
    if (!Lookup(target)) return true;
    // Activation comes before the press is delivered, so the window handles its button message
    // already active.
    if (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) ActivateWindow(top, WA_CLICKACTIVE);
    return answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT;
}

void Dispatch(MouseKind kind, Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
              WindowData* target, LRESULT hit, POINT screen) {
    auto& sys = Sys();
    // Under capture each message goes out as a client message, even when the pointer is over a
    // frame or outside the window.
    const bool client = sys.capture || hit == HTCLIENT;
    const ButtonMessages m = MessagesFor(button);
    UINT msg = client ? WM_MOUSEMOVE : WM_NCMOUSEMOVE;
    if (kind == MouseKind::Release) msg = client ? m.up : m.ncUp;
    if (kind == MouseKind::Press || kind == MouseKind::DoubleClick) {
        // A double click counts only on the window of the first click, and in the client
        // area only for classes that ask for double clicks.
        const bool dbl = kind == MouseKind::DoubleClick && target == sys.lastPressWindow &&
                         (!client || (target->cls->info.style & CS_DBLCLKS));
        // If a double click arrives for B after a press on A, B gets the plain down message and is
        // now the window a later double click must match.
        msg = client ? (dbl ? m.dblclk : m.down) : (dbl ? m.ncDblclk : m.ncDown);
        sys.lastPressWindow = target;
    }
    // Without capture the window first sets its cursor, then may activate, then gets the message.
    // Each step can destroy it, hence the repeated Lookup.
    if (!sys.capture) {
        SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(int(hit), int(msg)));
        if (!Lookup(target)) return;
        if ((kind == MouseKind::Press || kind == MouseKind::DoubleClick) && MouseActivate(target, hit, msg)) return;
        if (!Lookup(target)) return;
    }
    // Client messages carry key flags and client coordinates; non-client ones carry the hit code
    // and screen coordinates.
    if (client)
        DeliverInput(target, msg, MouseKeys(buttons, modifiers), ClientPoint(target, screen));
    else
        DeliverInput(target, msg, WPARAM(hit), MAKELPARAM(screen.x, screen.y));
}
}  // namespace

// Goes down from the top-level window one child at a time. The first match in `children` wins, so
// overlapping siblings depend on that order. Hidden and disabled children are passed over and the
// point falls to their parent; a point on a window's frame stops at that window.
WindowData* HitTarget(WindowData* top, QPoint local) {
    WindowData* w = top;
    for (;;) {
        // Children's rects are relative to this client area. Local (30, 50) in a window at (0, 0)
        // whose client area starts at (4, 24) gives (26, 26).
        const QPoint inClient = local - OriginInTopLevel(w) - ClientRectInWindow(w).topLeft();
        if (!ClientRectInWindow(w).translated(-ClientRectInWindow(w).topLeft()).contains(inClient)) return w;
        WindowData* next = nullptr;
        for (WindowData* child : w->children) {
            if ((child->style & WS_VISIBLE) && !(child->style & WS_DISABLED) && child->rect.contains(inClient)) {
                next = child;
                break;
            }
        }
        if (!next) return w;
        w = next;
    }
}

void TranslateMouse(HostWidget* host, MouseKind kind, Qt::MouseButton button, Qt::MouseButtons buttons,
                    Qt::KeyboardModifiers modifiers, QPoint local) {
    auto& sys = Sys();
    WindowData* top = host->window;
    if (!top) return;
    const POINT screen{top->rect.x() + local.x(), top->rect.y() + local.y()};
    sys.cursorPos = screen;
    sys.cursors->mouseHost = host;
    TrackButtons(buttons, modifiers);
    Guarded([&] {
        // Moves and releases are offered to a scroll bar drag first; if it takes them, the window
        // gets no message. The flag marks the left release, and presses go straight to the hit
        // test.
        if (kind != MouseKind::Press && kind != MouseKind::DoubleClick &&
            TrackScrollMouse(kind == MouseKind::Release && button == Qt::LeftButton, screen))
            return;
        WindowData* target = sys.capture;
        LRESULT hit = HTCLIENT;
        if (!target) {
            target = HitTarget(top, local);
            if (!IsEnabledChain(target)) return;
            hit = SendMessage(target, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
            // A transparent window passes the point to its parent, which is asked in turn, until
            // one answers otherwise or the top is reached.
            while (hit == HTTRANSPARENT && target->parent) {
                target = target->parent;
                hit = SendMessage(target, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
            }
        }
        if (Lookup(target)) Dispatch(kind, button, buttons, modifiers, target, hit, screen);
    });
    // The returns above leave just the lambda, so the cursor is refreshed for eaten events too,
    // after the handlers had their chance to change it.
    ShowCurrentCursor(host);
}

void TranslateWheel(HostWidget* host, int delta, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                    QPoint local) {
    auto& sys = Sys();
    WindowData* top = host->window;
    if (!top) return;
    sys.cursorPos = POINT{top->rect.x() + local.x(), top->rect.y() + local.y()};
    // The wheel goes to the focus window, not to the one under the pointer; its coordinates stay
    // in screen terms.
    WindowData* target = sys.focus ? sys.focus : top;
    DeliverInput(target, WM_MOUSEWHEEL, MAKEWPARAM(int(MouseKeys(buttons, modifiers)), delta),
                 MAKELPARAM(sys.cursorPos.x, sys.cursorPos.y));
}

void TranslateKey(bool down, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text, bool autoRepeat) {
    auto& sys = Sys();
    const int vk = VirtualKeyFromQt(qtKey);
    TrackModifiers(modifiers);
    // Must be read before SetKey overwrites the state, or each first press would look like a
    // repeat.
    const bool wasDown = vk && (sys.keyState[vk] & 0x80);
    if (vk) SetKey(vk, down);
    WindowData* target = sys.focus ? sys.focus : sys.active;
    if (!target) return;
    // With Alt held (Ctrl+Alt is AltGr, which types text) keys are system keys.
    const bool system = (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier);
    // Repeat count 1; bit 29: Alt is held; bit 30: the key was down before; bit 31: released.
    LPARAM lParam = 1;
    if (system) lParam |= LPARAM(1) << 29;
    // A first press gives 0x00000001, a repeat 0x40000001, a release 0xC0000001; a first press
    // with Alt gives 0x20000001.
    if (down ? (wasDown || autoRepeat) : true) lParam |= LPARAM(1) << 30;
    if (!down) lParam |= LPARAM(DWORD(1u) << 31);
    if (vk)
        DeliverInput(target, down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP),
                     WPARAM(vk), lParam);
    // Characters come from presses alone, and Delete acts as a key, so any text it carries is
    // dropped. A key without a virtual key code still types its text.
    if (!down || qtKey == Qt::Key_Delete) return;
    for (char32_t c : text.toUcs4()) {
        // The focus is looked up for each character, since the key message or an earlier character
        // may have moved it or destroyed the window.
        if (WindowData* focus = sys.focus ? sys.focus : sys.active)
            DeliverInput(focus, system ? WM_SYSCHAR : WM_CHAR, WPARAM(c), lParam);
    }
}
