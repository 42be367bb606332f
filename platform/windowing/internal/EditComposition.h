#pragma once
// The text an input method is composing in an edit, shown inline at the caret as desktop
// editors show it: underlined, with the text behind the caret moved on to make room.
#include <string_view>
#include "windowing/WinTypes.h"

// How far the caret stands into the composition (up to the input method's cursor); 0 when
// nothing is being composed.
int CompositionCaretOffset(HWND hwnd, HFONT font);
// Draws the composition at (x, top) on `back`, line height `height`, and then `after`, the
// text behind the caret; nothing when nothing is being composed.
void DrawComposition(HWND hwnd, HDC dc, int x, int top, int height, HBRUSH back, std::string_view after);
