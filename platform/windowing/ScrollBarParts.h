#pragma once
// The window scroll bars in the non-client area.
#include <QRect>
#include "windowing/ScrollBars.h"
#include "windowing/WindowSystem.h"

// The bar's rectangle in window coordinates (empty without the style).
QRect ScrollBarRect(const WindowData* w, int bar);
void PaintScrollBars(WindowData* w, HDC windowDC);
