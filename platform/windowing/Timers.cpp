// SetTimer / KillTimer over QTimer; WM_TIMER goes through the queue, one waiting at a time.
#include <QElapsedTimer>
#include "windowing/internal/TimerTable.h"
#include "windowing/internal/WindowSystem.h"

namespace {
std::vector<std::unique_ptr<Timer>>& Timers() { return Sys().timers->timers; }

// Timers without a window are stored with a null window, so a null w finds them by id alone.
Timer* Find(WindowData* w, UINT_PTR id) {
    for (auto& t : Timers()) {
        if (t->window == w && t->id == id) return t.get();
    }
    return nullptr;
}

void Fire(Timer* t) {
    // Ticks that come while a WM_TIMER is still queued are dropped, so a slow message loop is not
    // flooded. TimerMessageTaken clears the flag.
    if (t->pending) return;
    t->pending = true;
    auto& sys = Sys();
    sys.queue.push_back(
        MSG{t->window, WM_TIMER, t->id, reinterpret_cast<LPARAM>(t->proc), GetTickCount(), sys.cursorPos});
    WakeQueue();
}

void Remove(WindowData* w, UINT_PTR id) {
    std::erase_if(Timers(), [&](const auto& t) { return t->window == w && t->id == id; });
    // A tick already queued goes too, so it cannot be delivered after its timer is gone.
    std::erase_if(Sys().queue, [&](const MSG& m) { return m.hwnd == w && m.message == WM_TIMER && m.wParam == id; });
}
}  // namespace

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    auto& sys = Sys();
    WindowData* w = Lookup(hwnd);
    if (hwnd && !w) return 0;
    // Without a window the caller's id is ignored and the counter supplies one; the caller needs
    // the returned id to kill the timer.
    if (!w) id = sys.timers->nextThreadTimerId++;
    Timer* t = Find(w, id);
    if (!t) {
        auto created = std::make_unique<Timer>();
        t = created.get();
        t->window = w;
        t->id = id;
        t->timer = std::make_unique<QTimer>();
        // The raw pointer stays valid when the vector grows because each Timer has its own heap
        // allocation.
        QObject::connect(t->timer.get(), &QTimer::timeout, [t] { Fire(t); });
        Timers().push_back(std::move(created));
    }
    t->proc = proc;
    // Setting an existing timer again restarts its interval; an elapse of 0 becomes 1 ms.
    t->timer->start(int(std::max<UINT>(elapse, 1)));
    return id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    WindowData* w = Lookup(hwnd);
    if (!Find(w, id)) return FALSE;
    Remove(w, id);
    return TRUE;
}

void KillWindowTimers(WindowData* w) {
    std::erase_if(Timers(), [w](const auto& t) { return t->window == w; });
}

void TimerMessageTaken(HWND hwnd, UINT_PTR id) {
    if (Timer* t = Find(hwnd, id)) t->pending = false;
}

DWORD GetTickCount() {
    // Ticks count from the first call, and the 32-bit result wraps after about 49.7 days.
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return DWORD(clock.elapsed());
}
