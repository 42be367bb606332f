#pragma once
// The caret: drawn over the host image by the host, blinking with a timer.
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <memory>

struct WindowData;

struct CaretState {
    WindowData* owner = nullptr;
    QPoint pos;
    int width = 1;
    int height = 1;
    // Created hidden: ShowCaret must balance every HideCaret and the creation.
    int hideCount = 1;
    bool blinkOn = true;
    std::unique_ptr<QTimer> blink;
};

// The caret's rectangle in the owner's top-level coordinates; empty when it does not show.
QRect CaretRectInTopLevel(bool ignoreBlink);
void DestroyCaretOf(WindowData* w);
