#pragma once
// The non-client area: borders and scroll bars around the client area.
#include <QLoggingCategory>
#include <QMargins>
#include "windowing/WinTypes.h"

// What the window manager's frames were taken to be, and the moves and sizes it made:
// QT_LOGGING_RULES="oi.frames.debug=true" traces them.
Q_DECLARE_LOGGING_CATEGORY(lcFrames)

// A top-level window with a caption gets its caption and frame from the host's window
// manager: its window rectangle is its outer rectangle, frame included, and the frame is
// part of its non-client area. Besides that only WS_BORDER-less edges (WS_EX_CLIENTEDGE,
// WS_EX_STATICEDGE) and scroll bars are ours there. Elsewhere WS_BORDER (also within
// WS_CAPTION) is a one-pixel frame.
QMargins MarginsFor(DWORD style, DWORD exStyle, bool topLevel);

// Whether the window manager frames a top-level window of these styles.
bool HasManagedFrame(DWORD style, DWORD exStyle, bool topLevel);
// The frame the window manager puts around such a window, as last learned from it: none
// before it has framed one of the kind, and none where there is no window manager.
QMargins ManagedFrame(DWORD style, DWORD exStyle);
// Records what the window manager reported for a window of these styles; true when that
// changes what was known or guessed of any kind's frame.
bool LearnManagedFrame(DWORD style, DWORD exStyle, const QMargins& frame);
