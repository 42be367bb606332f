/*
 * Takes a window's device context on demand and keeps the window with it, because ReleaseDC needs
 * both.
 */
#include "controls/ControlCanvas.h"

#include "windowing/Windows.h"

void TControlCanvas::FreeContext() {
    if (FWindow == nullptr) return;
    HDC dc = GetHandle();
    SetHandle(nullptr);
    ReleaseDC(FWindow, dc);
    FWindow = nullptr;
}

void TControlCanvas::CreateHandle() {
    FWindow = FControl.Handle();
    SetHandle(GetDC(FWindow));
}
