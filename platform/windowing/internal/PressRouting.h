#pragma once
// Presses that an X server reports away from where the pointer was, or in a window of the
// program lying below one of its stay-on-top windows: each goes, with the moves and release
// that follow it, to the window of the program at the point the pointer was reported at.
#include <QAbstractNativeEventFilter>
#include <QLoggingCategory>
#include <cstdint>
#include <memory>

// QT_LOGGING_RULES="oi.pointer.debug=true" traces each press handed to another window.
Q_DECLARE_LOGGING_CATEGORY(lcPointer)

// The filter over the XInput 2 events of the extension with this major opcode.
std::unique_ptr<QAbstractNativeEventFilter> MakePressRouting(uint8_t xinputOpcode);
// On X, the filter for the X server the program is connected to; null elsewhere.
std::unique_ptr<QAbstractNativeEventFilter> MakePressRoutingForX();
