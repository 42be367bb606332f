#pragma once
// Presses that an X server hands to a window of the program beneath one of its stay-on-top
// windows, where the compositor shows the stay-on-top window above.
#include <QAbstractNativeEventFilter>
#include <QPoint>
#include <memory>

struct WindowData;

// The top-level window that a press at this screen point (logical pixels), given to `target`,
// belongs to: a shown stay-on-top window of the program holding the point when `target` is a
// normal window, which stays below it; else `target` itself.
WindowData* PointerOwner(WindowData* target, QPoint screenPoint);
// On X, the filter that hands such presses, and the moves and release of their drag, to the
// window they belong to; null elsewhere.
std::unique_ptr<QAbstractNativeEventFilter> MakePointerStacking();
