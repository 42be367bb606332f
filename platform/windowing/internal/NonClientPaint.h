#pragma once
// Drawing, hit testing and mouse handling of the non-client area (border, edges, scroll bars).
#include "windowing/internal/WindowSystem.h"

void PaintNonClient(WindowData* w);
LRESULT NonClientHitTest(WindowData* w, POINT screen);
void NonClientButtonDown(WindowData* w, WPARAM hit, POINT screen);
void CancelNonClientTracking(WindowData* w);
