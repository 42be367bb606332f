#pragma once
// The non-client area: borders and scroll bars around the client area.
#include <QMargins>
#include "windowing/WinTypes.h"

// A top-level window with a caption gets its caption and frame from the host's window
// manager: its window rectangle is what the host widget shows, and only WS_BORDER-less
// edges (WS_EX_CLIENTEDGE, WS_EX_STATICEDGE) and scroll bars are ours there. Elsewhere
// WS_BORDER (also within WS_CAPTION) is a one-pixel frame.
QMargins MarginsFor(DWORD style, DWORD exStyle, bool topLevel);
