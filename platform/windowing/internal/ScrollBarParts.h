#pragma once
// The window scroll bars in the non-client area.
#include <QRect>
#include <QTimer>
#include <memory>
#include "windowing/ScrollBars.h"
#include "windowing/internal/WindowSystem.h"

// Arrows at both ends, the track between them and the thumb on it (none when it does not
// fit), in window coordinates.
struct ScrollBarParts {
    QRect first;
    QRect track;
    QRect thumb;
    QRect last;
};
ScrollBarParts PartsOf(const WindowData* w, int bar);
// The highest position: the range's end less the page.
int ScrollMaxPos(const ScrollBarState& s);

// The bar's rectangle in window coordinates (empty without the style).
QRect ScrollBarRect(const WindowData* w, int bar);
void PaintScrollBars(WindowData* w, HDC windowDC);

enum class ScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

// A press on a scroll bar tracks the mouse (as the system's own loop would) until release.
struct ScrollTracking {
    WindowData* window = nullptr;
    int bar = 0;
    ScrollPart part = ScrollPart::None;
    // The pressed part is under the mouse.
    bool hot = false;
    // Thumb dragging: where along the bar the thumb was taken.
    int grabOffset = 0;
    std::unique_ptr<QTimer> repeat;
};

// Takes the mouse while a bar is tracked; true when the event was used.
bool TrackScrollMouse(bool release, POINT screen);
