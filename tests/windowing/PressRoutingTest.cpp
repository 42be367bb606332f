// Presses that an X server reports away from where the pointer was, or in the main window
// beneath a stay-on-top window: the XInput events are fed to the filter as the X server sent
// them, and what Qt then reads from them is checked.
#include <gtest/gtest.h>
#include <xcb/xinput.h>
#include <QWidget>
#include <QWindow>
#include <vector>
#include "TestWindows.h"
#include "UiDriver.h"
#include "windowing/internal/HostWidget.h"
#include "windowing/internal/PressRouting.h"
#include "windowing/internal/WindowSystem.h"

// gtest finds printers of Qt's types in their namespace.
void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }

namespace {
constexpr uint8_t XInputOpcode = 131;

enum class Kind { Move, Enter, Leave, Press, Release };
enum class Win { Main, Top };

struct Event {
    Kind kind;
    Win window;
    QPoint root;
    uint32_t time;
    uint32_t flags = 0;
    // Sent for the physical device itself rather than for the master pointer it drives.
    bool physical = false;
};

// The master pointer's device id and the physical pointer's.
constexpr xcb_input_device_id_t MasterPointer = 2;
constexpr xcb_input_device_id_t PhysicalPointer = 7;

// Where Qt is told the last press and release happened.
struct Delivered {
    Win window;
    QPoint root;
};

struct Case {
    const char* name;
    std::vector<Event> events;
    Delivered press;
    std::vector<Delivered> after;  // the moves and release that follow the press, in order
};

// A point that the stay-on-top window covers, where the user pressed, and where XWayland
// put the press after the pointer had jumped there from (47, 45) on the main window.
const QPoint Pressed(490, 268);
const QPoint Jumped(933, 491);

class PressRouting : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        main = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 1000, 700}).hwnd;
        top = Create(WS_POPUP | WS_BORDER | WS_VISIBLE, RECT{400, 200, 620, 540}, nullptr, WS_EX_TOPMOST).hwnd;
        filter = MakePressRouting(XInputOpcode);
        // Shown windows take presses once the platform has exposed them.
        for (int i = 0; i < 50 && !(Exposed(Win::Main) && Exposed(Win::Top)); ++i) UiDriver::Wait(10);
        ASSERT_TRUE(Exposed(Win::Main) && Exposed(Win::Top));
    }

    bool Exposed(Win w) const { return Host(w)->windowHandle() && Host(w)->windowHandle()->isExposed(); }

    HostWidget* Host(Win w) const { return Lookup(w == Win::Main ? main : top)->host.get(); }
    xcb_window_t XWindow(Win w) const { return xcb_window_t(Host(w)->internalWinId()); }
    QPoint Origin(Win w) const { return Host(w)->geometry().topLeft(); }

    // The fields that crossings share with moves, presses and releases.
    template <typename XEvent>
    XEvent Make(const Event& e, uint16_t type) const {
        XEvent x{};
        x.response_type = XCB_GE_GENERIC;
        x.extension = XInputOpcode;
        x.event_type = type;
        x.time = e.time;
        x.deviceid = e.physical ? PhysicalPointer : MasterPointer;
        x.sourceid = PhysicalPointer;
        x.event = XWindow(e.window);
        const QPoint local = e.root - Origin(e.window);
        x.root_x = e.root.x() << 16;
        x.root_y = e.root.y() << 16;
        x.event_x = local.x() << 16;
        x.event_y = local.y() << 16;
        return x;
    }

    // Feeds one event; returns where a move, press or release then lies for Qt.
    std::optional<Delivered> Feed(const Event& e) {
        if (e.kind == Kind::Enter || e.kind == Kind::Leave) {
            auto c = Make<xcb_input_enter_event_t>(e, e.kind == Kind::Enter ? XCB_INPUT_ENTER : XCB_INPUT_LEAVE);
            filter->nativeEventFilter("xcb_generic_event_t", &c, nullptr);
            return std::nullopt;
        }
        auto p = Make<xcb_input_button_press_event_t>(e, e.kind == Kind::Move    ? XCB_INPUT_MOTION
                                                         : e.kind == Kind::Press ? XCB_INPUT_BUTTON_PRESS
                                                                                 : XCB_INPUT_BUTTON_RELEASE);
        p.detail = e.kind == Kind::Move ? 0 : 1;
        p.flags = e.flags;
        filter->nativeEventFilter("xcb_generic_event_t", &p, nullptr);
        const Win to = p.event == XWindow(Win::Top) ? Win::Top : Win::Main;
        const QPoint root(p.root_x >> 16, p.root_y >> 16);
        // Qt reads the window's own coordinates: they must agree with the screen's.
        EXPECT_EQ(QPoint(p.event_x >> 16, p.event_y >> 16), root - Origin(to));
        return Delivered{to, root};
    }

    HWND main = nullptr;
    HWND top = nullptr;
    std::unique_ptr<QAbstractNativeEventFilter> filter;
};

void PrintTo(Win w, std::ostream* os) { *os << (w == Win::Main ? "main" : "stay-on-top"); }

TEST_F(PressRouting, PressesGoWhereThePointerWasReportedInTheProgramsStacking) {
    const QPoint before(47, 45);
    const Case cases[] = {
        {"a press where the pointer was stays as it is",
         {{Kind::Move, Win::Main, before, 10},
          {Kind::Press, Win::Main, before, 20},
          {Kind::Release, Win::Main, before, 30}},
         {Win::Main, before},
         {{Win::Main, before}}},
        {"a press right after a move in the same millisecond stays as it is",
         {{Kind::Move, Win::Main, before, 10},
          {Kind::Move, Win::Main, {60, 70}, 11},
          {Kind::Press, Win::Main, {60, 70}, 11}},
         {Win::Main, {60, 70}},
         {}},
        // The pointer left the program's windows; a window of it then showed up under the
        // pointer and reported its place by an enter alone.
        {"a press after the pointer came back by an enter alone stays as it is",
         {{Kind::Move, Win::Main, before, 10},
          {Kind::Leave, Win::Main, before, 11},
          {Kind::Enter, Win::Main, {800, 600}, 900},
          {Kind::Press, Win::Main, {800, 600}, 900}},
         {Win::Main, {800, 600}},
         {}},
        // What XWayland sent for a click made a tenth of a second after the pointer jumped
        // from the main window to the stay-on-top one, which lay below it in X: the move there,
        // the compositor's raise of the stay-on-top window, then the press's own jump and the
        // press with its release, all in the press's millisecond.
        {"a press that moved the pointer itself goes back to where the pointer was",
         {{Kind::Move, Win::Main, before, 10},
          {Kind::Move, Win::Main, Pressed, 1000},
          {Kind::Leave, Win::Main, Pressed, 1100},
          {Kind::Enter, Win::Top, Pressed, 1100},
          {Kind::Leave, Win::Top, Jumped, 1101},
          {Kind::Enter, Win::Main, Jumped, 1101},
          {Kind::Press, Win::Main, Jumped, 1101},
          {Kind::Move, Win::Main, {500, 280}, 1150},
          {Kind::Release, Win::Main, {500, 280}, 1160}},
         {Win::Top, Pressed},
         {{Win::Top, {500, 280}}, {Win::Top, {500, 280}}}},
        // XWayland's events for the physical device lie where the user pressed, and Qt does
        // not read them: they change nothing and end no hand-over.
        {"the physical device's own events are left alone",
         {{Kind::Move, Win::Main, Pressed, 1000},
          {Kind::Leave, Win::Main, Jumped, 1101},
          {Kind::Enter, Win::Main, Jumped, 1101},
          {Kind::Press, Win::Top, Pressed, 1101, 0, true},
          {Kind::Press, Win::Main, Jumped, 1101},
          {Kind::Release, Win::Top, Jumped, 1101, 0, true},
          {Kind::Release, Win::Main, Jumped, 1101}},
         {Win::Top, Pressed},
         {{Win::Top, Jumped}, {Win::Top, Pressed}}},
        {"its release where the press was reported goes back as well",
         {{Kind::Move, Win::Main, Pressed, 1000},
          {Kind::Leave, Win::Main, Jumped, 1101},
          {Kind::Enter, Win::Main, Jumped, 1101},
          {Kind::Press, Win::Main, Jumped, 1101},
          {Kind::Release, Win::Main, Jumped, 1101}},
         {Win::Top, Pressed},
         {{Win::Top, Pressed}}},
        // The compositor raised the stay-on-top window only after X had handled the press.
        {"a press given to the main window beneath the stay-on-top window goes to that window",
         {{Kind::Move, Win::Main, Pressed, 1000}, {Kind::Press, Win::Main, Pressed, 1100}},
         {Win::Top, Pressed},
         {}},
        {"a press the X server emulated for a touch stays as it is",
         {{Kind::Move, Win::Main, before, 10},
          {Kind::Press, Win::Main, {900, 650}, 20, XCB_INPUT_POINTER_EVENT_FLAGS_POINTER_EMULATED}},
         {Win::Main, {900, 650}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        filter = MakePressRouting(XInputOpcode);
        std::optional<Delivered> press;
        std::vector<Delivered> after;
        for (const Event& e : c.events) {
            const std::optional<Delivered> d = Feed(e);
            if (e.kind == Kind::Press)
                press = d;
            else if (press && d)
                after.push_back(*d);
        }
        ASSERT_TRUE(press);
        EXPECT_EQ(press->window, c.press.window);
        EXPECT_EQ(press->root, c.press.root);
        ASSERT_EQ(after.size(), c.after.size());
        for (size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].window, c.after[i].window) << "event " << i << " after the press";
            EXPECT_EQ(after[i].root, c.after[i].root) << "event " << i << " after the press";
        }
    }
}

TEST_F(PressRouting, AHiddenStayOnTopWindowTakesNoPress) {
    ShowWindow(top, SW_HIDE);
    Feed({Kind::Move, Win::Main, Pressed, 1000});
    const std::optional<Delivered> d = Feed({Kind::Press, Win::Main, Pressed, 1100});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->window, Win::Main);
    EXPECT_EQ(d->root, Pressed);
}
}  // namespace
