// Sending and posting, the queue, the loops and the handling of exceptions from handlers.
#include <QCoreApplication>
#include <iostream>
#include "windowing/Input.h"
#include "windowing/internal/HostWidget.h"
#include "windowing/internal/QueueWaker.h"
#include "windowing/internal/TimerTable.h"
#include "windowing/internal/WindowSystem.h"

namespace {
// While a handler runs, a nested loop (a modal dialog of Qt's, say) must run the queue
// itself even when an outer GetMessage is waiting for it.
class DispatchScope {
public:
    // The old value is saved and not assumed, so nested deliveries unwind correctly, also when an
    // exception leaves the scope.
    DispatchScope() : FSaved(Sys().getMessageWaiting) { Sys().getMessageWaiting = false; }
    ~DispatchScope() { Sys().getMessageWaiting = FSaved; }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    bool FSaved;
};

// A null window matches messages of all windows and those posted without one. Two zero bounds mean
// no range; otherwise both ends are included.
bool Matches(const MSG& m, HWND hwnd, UINT filterMin, UINT filterMax) {
    if (hwnd && m.hwnd != hwnd) return false;
    return (filterMin == 0 && filterMax == 0) || (m.message >= filterMin && m.message <= filterMax);
}

bool TakeMatching(MSG* out, HWND hwnd, UINT filterMin, UINT filterMax, bool remove) {
    auto& queue = Sys().queue;
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (Matches(*it, hwnd, filterMin, filterMax)) {
            *out = *it;
            if (remove) {
                queue.erase(it);
                // The timer table is told only when the message really leaves the queue, so a mere
                // peek does not count. It reads the copy in out, because the iterator is gone
                // after the erase.
                if (out->message == WM_TIMER) TimerMessageTaken(out->hwnd, out->wParam);
            }
            return true;
        }
    }
    return false;
}

// Common path for host input and queued messages. The filter runs inside Guarded together with the
// dispatch, so its exceptions are handled in the same way as those of a window procedure.
void Deliver(MSG& m) {
    DispatchScope scope;
    Guarded([&] {
        auto& filter = Sys().messageFilter;
        if (filter && filter(m)) return;
        DispatchMessage(&m);
    });
}

void ProcessQtEvents(QEventLoop::ProcessEventsFlags flags, bool waitingForQueue) {
    auto& sys = Sys();
    const bool saved = sys.getMessageWaiting;
    sys.getMessageWaiting = waitingForQueue;
    // Posted events count as pending: waiting returns once they are handled.
    QCoreApplication::processEvents(flags);
    sys.getMessageWaiting = saved;
}
}  // namespace

void QueueWaker::Schedule() {
    // One pending event is enough for any number of posts, since DispatchPending takes all
    // messages queued when it runs.
    if (scheduled) return;
    scheduled = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

bool QueueWaker::event(QEvent* e) {
    if (e->type() != QEvent::User) return QObject::event(e);
    // Cleared before dispatching, so that a message posted by a handler can schedule the next
    // event.
    scheduled = false;
    // While GetMessage or PeekMessage is running Qt events, this event only wakes them, and the
    // message stays queued for them to take.
    if (!Sys().getMessageWaiting) DispatchPending();
    return true;
}

void WakeQueue() { Sys().waker->Schedule(); }

void ReportException(std::exception& e) {
    auto& handler = Sys().exceptionHandler;
    if (handler) {
        // An exception thrown by the handler must not escape from here; it is printed, followed by
        // the original one.
        try {
            handler(e);
            return;
        } catch (std::exception& inner) {
            std::cerr << "exception in the exception handler: " << inner.what() << '\n';
        }
    }
    std::cerr << "unhandled exception: " << e.what() << '\n';
}

void SetExceptionHandler(ExceptionHandler handler) { Sys().exceptionHandler = std::move(handler); }

void SetMessageFilter(MessageFilter filter) { Sys().messageFilter = std::move(filter); }

void DeliverInput(WindowData* w, UINT msg, WPARAM wParam, LPARAM lParam) {
    MSG m{w, msg, wParam, lParam, GetTickCount(), Sys().cursorPos};
    Deliver(m);
}

void DispatchPending() {
    auto& sys = Sys();
    if (sys.hostEventDepth == 0) DeleteRetiredHosts();
    // Only what is queued now: messages posted meanwhile wait for the next round.
    for (std::size_t n = sys.queue.size(); n > 0 && !sys.queue.empty(); --n) {
        // The message is copied and removed before delivery because its handler may run a nested
        // loop that changes the queue. That is also why the loop checks for an empty queue besides
        // counting.
        MSG m = sys.queue.front();
        sys.queue.pop_front();
        if (m.message == WM_TIMER) TimerMessageTaken(m.hwnd, m.wParam);
        Deliver(m);
    }
    PaintPending();
    // Messages posted during this round get a new wake-up, so control goes back to Qt in between.
    if (!sys.queue.empty()) WakeQueue();
}

void RemoveQueuedMessages(WindowData* w) {
    std::erase_if(Sys().queue, [w](const MSG& m) { return m.hwnd == w; });
}

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    WindowData* w = Lookup(hwnd);
    if (!w || !w->proc) return 0;
    return w->proc(hwnd, msg, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto& sys = Sys();
    // Null is allowed and addresses the loop itself; any other handle must belong to an existing
    // window.
    if (hwnd && !Lookup(hwnd)) return FALSE;
    sys.queue.push_back(MSG{hwnd, msg, wParam, lParam, GetTickCount(), sys.cursorPos});
    WakeQueue();
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    auto& sys = Sys();
    // Quit is a flag and not a queue entry, so GetMessage hands out matching queued messages
    // first. A second call before then replaces the exit code.
    sys.quitPosted = true;
    sys.quitCode = exitCode;
    WakeQueue();
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    auto& sys = Sys();
    for (;;) {
        if (TakeMatching(msg, hwnd, filterMin, filterMax, true)) return TRUE;
        if (sys.quitPosted) {
            sys.quitPosted = false;
            *msg = MSG{nullptr, WM_QUIT, WPARAM(sys.quitCode), 0, GetTickCount(), sys.cursorPos};
            return FALSE;
        }
        PaintPending();
        // Checked again because painting may have posted a message or quit, and waiting then could
        // leave it lying.
        if (sys.queue.empty() && !sys.quitPosted) ProcessQtEvents(QEventLoop::WaitForMoreEvents, true);
    }
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
    auto& sys = Sys();
    const bool remove = removeFlags & PM_REMOVE;
    // Looks without removing first; Qt events and painting run only when nothing suitable is
    // queued yet.
    if (!TakeMatching(msg, hwnd, filterMin, filterMax, false)) {
        ProcessQtEvents(QEventLoop::AllEvents, true);
        PaintPending();
    }
    if (TakeMatching(msg, hwnd, filterMin, filterMax, remove)) return TRUE;
    if (sys.quitPosted) {
        *msg = MSG{nullptr, WM_QUIT, WPARAM(sys.quitCode), 0, GetTickCount(), sys.cursorPos};
        // With PM_NOREMOVE the quit stays pending and is reported again by the next call.
        if (remove) sys.quitPosted = false;
        return TRUE;
    }
    return FALSE;
}

BOOL TranslateMessage(const MSG* msg) { return msg && msg->message == WM_KEYDOWN; }

LRESULT DispatchMessage(const MSG* msg) {
    // A timer message with a callback in lParam calls it directly and bypasses the window
    // procedure.
    if (msg->message == WM_TIMER && msg->lParam) {
        reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
        return 0;
    }
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

int RunMessageLoop() {
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        // Deliver and not DispatchMessage, so the filter sees the message and an exception does
        // not end the loop.
        Deliver(msg);
    }
    return int(msg.wParam);
}

void ProcessMessages() {
    auto& sys = Sys();
    // Painting and handlers may post more; a few rounds settle everything that is due.
    for (int round = 0; round < 20; ++round) {
        ProcessQtEvents(QEventLoop::AllEvents, false);
        DispatchPending();
        // At least two rounds run, as the first may start work that only shows in the second. The
        // limit of 20 keeps handlers that post again each time from holding the caller forever.
        if (sys.queue.empty() && round > 0) break;
    }
}

void HandleMessage() {
    ProcessQtEvents(QEventLoop::WaitForMoreEvents, false);
    DispatchPending();
}

void RunModalLoop(HWND window, const std::function<bool()>& finished) {
    auto& sys = Sys();
    std::vector<HWND> disabled;
    // A copy, because disabling a window can run handlers that change the list of top-level
    // windows.
    const std::vector<WindowData*> tops = sys.topLevels;
    for (WindowData* top : tops) {
        // Windows that are already disabled are not recorded, so an inner modal loop does not
        // enable those that an outer one disabled.
        if (top != window && IsVisible(top) && !(top->style & WS_DISABLED)) {
            EnableWindow(top, FALSE);
            disabled.push_back(top);
        }
    }
    struct Reenable {
        std::vector<HWND>& windows;
        // Done in a destructor so that the windows are enabled again even if finished throws.
        ~Reenable() {
            for (HWND h : windows) EnableWindow(h, TRUE);
        }
    } reenable{disabled};
    while (!sys.quitPosted && (!window || IsWindow(window)) && !finished()) HandleMessage();
}
