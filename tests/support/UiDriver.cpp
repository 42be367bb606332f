// The UI driver over the window system's host input injection.
#include "UiDriver.h"
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <utility>

namespace UiDriver {
namespace {
// There is one slot for a pending wait, so arm a new one only after the previous action has
// started.
std::function<bool()> gReady;
std::function<void()> gWhenReady;
RECT gReported{};
std::vector<RECT> gReports;

// Asked again on each tick until the condition holds. The timer is stopped and both slots are
// emptied before the action runs: the action may process messages itself, which would let a live
// timer fire again, and it may arm the next wait.
void OnReadyTimer(HWND, UINT, UINT_PTR id, DWORD) {
    if (!gReady()) return;
    KillTimer(nullptr, id);
    gReady = nullptr;
    std::exchange(gWhenReady, nullptr)();
}

// Throws when the injection reports failure, so a missed click fails at once. Pending messages are
// handled before returning, so callers can check the effect straight away.
void Inject(MouseAction action, HWND hwnd, POINT client, int button, UINT modifiers) {
    if (!InjectMouse(action, ToScreen(hwnd, client), button, modifiers))
        throw std::runtime_error("no host window under the point");
    ProcessMessages();
}

// The text a key types on a usual keyboard, as Qt reports it.
std::string KeyText(int vk, UINT modifiers) {
    const bool shift = modifiers & MOD_SHIFT;
    if (vk >= 'A' && vk <= 'Z') {
        // Control wins over Shift and gives the control character: 'A' becomes 1, 'C' becomes 3,
        // 'Z' becomes 26.
        if (modifiers & MOD_CONTROL) return std::string(1, char(vk - 'A' + 1));
        return std::string(1, char(shift ? vk : vk - 'A' + 'a'));
    }
    if ((vk >= '0' && vk <= '9') || vk == VK_SPACE) return std::string(1, char(vk));
    switch (vk) {
        case VK_RETURN: return "\r";
        case VK_BACK: return "\b";
        case VK_ESCAPE: return "\x1b";
        case VK_TAB: return "\t";
        default: return "";
    }
}

// Letters of either case share the code of the capital. Punctuation gives 0, so such a key event
// is told apart only by its text.
int KeyFor(char c) {
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') return c;
    return 0;
}

void SendKey(KeyAction action, int vk, UINT modifiers, const std::string& text) {
    if (!InjectKey(action, vk, modifiers, text)) throw std::runtime_error("no active window for key input");
    ProcessMessages();
}
}  // namespace

POINT ToScreen(HWND hwnd, POINT client) {
    // The point is a copy, so converting it in place leaves the caller's point alone.
    ClientToScreen(hwnd, &client);
    return client;
}

void MoveTo(HWND hwnd, POINT client, UINT modifiers) { Inject(MouseAction::Move, hwnd, client, 0, modifiers); }

void Press(HWND hwnd, POINT client, int button, UINT modifiers) {
    Inject(MouseAction::Press, hwnd, client, button, modifiers);
}

void Release(HWND hwnd, POINT client, int button, UINT modifiers) {
    Inject(MouseAction::Release, hwnd, client, button, modifiers);
}

void Click(HWND hwnd, POINT client, int button, UINT modifiers) {
    MoveTo(hwnd, client, modifiers);
    Press(hwnd, client, button, modifiers);
    Release(hwnd, client, button, modifiers);
}

void DoubleClick(HWND hwnd, POINT client, int button) {
    Click(hwnd, client, button);
    // This takes the place of the second press, so only a release has to follow.
    Inject(MouseAction::DoubleClick, hwnd, client, button, 0);
    Release(hwnd, client, button);
}

void Drag(HWND hwnd, POINT from, POINT to, int steps) {
    MoveTo(hwnd, from);
    Press(hwnd, from);
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing keeps the rounding small and lands the last step on `to`: 0
        // to 10 in 4 steps gives 2, 5, 7, 10.
        const POINT p{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
        Inject(MouseAction::Move, hwnd, p, 0, 0);
    }
    Release(hwnd, to);
}

void Wheel(HWND hwnd, POINT client, int notches) {
    // Calls the injection directly because Inject has no parameter for the notches.
    if (!InjectMouse(MouseAction::Wheel, ToScreen(hwnd, client), 0, 0, notches))
        throw std::runtime_error("no host window under the point");
    ProcessMessages();
}

void Close(HWND hwnd) {
    if (!InjectClose(hwnd)) throw std::runtime_error("not a top-level window with a host");
    ProcessMessages();
}

void KeyDown(int vk, UINT modifiers) { SendKey(KeyAction::Press, vk, modifiers, KeyText(vk, modifiers)); }

void KeyUp(int vk, UINT modifiers) { SendKey(KeyAction::Release, vk, modifiers, KeyText(vk, modifiers)); }

void PressKey(int vk, UINT modifiers) {
    KeyDown(vk, modifiers);
    KeyUp(vk, modifiers);
}

void Type(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Plain char may be signed; without the cast, bytes from 0x80 up would be negative and
        // pass as ASCII.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            // Only capitals carry Shift; a character such as '!' goes out with no modifier and key
            // code 0.
            const UINT mods = (c >= 'A' && c <= 'Z') ? MOD_SHIFT : 0;
            const std::string one(1, char(c));
            SendKey(KeyAction::Press, KeyFor(char(c)), mods, one);
            SendKey(KeyAction::Release, KeyFor(char(c)), mods, one);
            ++i;
            continue;
        }
        // A whole run of non-ASCII bytes goes into one commit, so no UTF-8 character is split:
        // "宋x" is one commit, then a key press for x.
        std::size_t end = i;
        while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) ++end;
        if (!InjectInputMethodCommit(text.substr(i, end - i)))
            throw std::runtime_error("no active window for input-method text");
        ProcessMessages();
        i = end;
    }
}

RECT InputMethodRect() {
    const QWindow* window = QGuiApplication::focusWindow();
    if (!window) throw std::runtime_error("no focus window for the input method");
    const QRect r = QGuiApplication::inputMethod()->cursorRectangle().toRect();
    const QPoint corner = window->mapToGlobal(r.topLeft());
    // Right and bottom are exclusive, so the size is added to the mapped corner.
    return RECT{corner.x(), corner.y(), corner.x() + r.width(), corner.y() + r.height()};
}

// From the first composition on, each report of a moved cursor rectangle is recorded.
static void WatchInputMethodReports() {
    // The static is initialised once, so repeated calls never connect a second time and each
    // change is recorded once.
    [[maybe_unused]] static const QMetaObject::Connection watch =
        QObject::connect(QGuiApplication::inputMethod(), &QInputMethod::cursorRectangleChanged, [] {
            // InputMethodRect throws without a focus window, so that case is recorded as an empty
            // rectangle.
            gReported = QGuiApplication::focusWindow() ? InputMethodRect() : RECT{};
            gReports.push_back(gReported);
        });
}

void Compose(const std::string& text, int cursor) {
    // Watching starts before the event is sent, so reports caused by this very composition are
    // caught.
    WatchInputMethodReports();
    QObject* focus = QGuiApplication::focusObject();
    if (!focus) throw std::runtime_error("no focus object for input-method text");
    const QString preedit = QString::fromStdString(text);
    // The length 1 makes the cursor visible. The default position is the size in UTF-16 units, 3
    // for "hei". No commit string is set, so the event types nothing.
    QInputMethodEvent e(preedit, {QInputMethodEvent::Attribute(QInputMethodEvent::Cursor,
                                                               cursor < 0 ? int(preedit.size()) : cursor, 1)});
    QCoreApplication::sendEvent(focus, &e);
    ProcessMessages();
}

RECT ReportedInputMethodRect() { return gReported; }

std::vector<RECT> TakeInputMethodReports() {
    WatchInputMethodReports();
    // Leaves the list empty, so each report is handed out once.
    return std::exchange(gReports, {});
}

// The leading :: picks the global function; without it this would call itself forever.
void ProcessMessages() { ::ProcessMessages(); }

void Wait(int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
        ::ProcessMessages();
        // The short sleep keeps the loop from using a full processor core while it waits.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void WhenReady(std::function<bool()> ready, std::function<void()> action) {
    gReady = std::move(ready);
    gWhenReady = std::move(action);
    // With no window the system picks the timer id, which OnReadyTimer gets back to stop it. Even
    // a condition that already holds is first asked from the message loop, not here.
    SetTimer(nullptr, 0, 10, OnReadyTimer);
}

std::string Screenshot(HWND hwnd, const std::string& name) {
    const char* dir = std::getenv("OI_TEST_OUTPUT");
    // A variable that is set but empty counts as unset.
    const std::string path = std::string(dir && *dir ? dir : OI_TEST_OUTPUT_DIR) + "/" + name + ".png";
    if (!SaveWindowImage(hwnd, path)) throw std::runtime_error("could not save " + path);
    return path;
}

}  // namespace UiDriver
