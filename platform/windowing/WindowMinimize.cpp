// Minimised top-level windows: the host shows minimised and the window gives up the
// activation; ShowWindow restores it.
#include "windowing/WindowApi.h"
#include "windowing/WindowStyles.h"
#include "windowing/internal/Activation.h"
#include "windowing/internal/HostWidget.h"
#include "windowing/internal/Minimize.h"

void SetMinimized(WindowData* w, bool minimized) {
    if (w->parent || minimized == bool(w->style & WS_MINIMIZE)) return;
    w->style ^= WS_MINIMIZE;
    if (w->host)
        w->host->setWindowState(minimized ? w->host->windowState() | Qt::WindowMinimized
                                          : w->host->windowState() & ~Qt::WindowMinimized);
    if (minimized) WindowHidden(w);
}

BOOL IsIconic(HWND hwnd) {
    const WindowData* w = Lookup(hwnd);
    return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}
