#pragma once
// Timers: one QTimer each; a timeout posts WM_TIMER unless one is still waiting in the queue.
#include <QTimer>
#include <memory>
#include <vector>
#include "windowing/Input.h"

struct WindowData;

struct Timer {
    WindowData* window = nullptr;
    UINT_PTR id = 0;
    TIMERPROC proc = nullptr;
    bool pending = false;
    std::unique_ptr<QTimer> timer;
};

struct TimerTable {
    std::vector<std::unique_ptr<Timer>> timers;
    UINT_PTR nextThreadTimerId = 1;
};

void KillWindowTimers(WindowData* w);
// The queue hands a WM_TIMER over to the window: the timer may post the next one.
void TimerMessageTaken(HWND hwnd, UINT_PTR id);
