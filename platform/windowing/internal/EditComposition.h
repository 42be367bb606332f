#pragma once
// The text an input method is composing in an edit, shown inline at the caret as desktop
// editors show it: underlined, with the text behind the caret moved on to make room.
#include <string_view>
#include "windowing/WinTypes.h"

// How wide the composition is and how far the caret stands into it (up to the input
// method's cursor); both 0 when nothing is being composed.
struct CompositionExtent {
    int caret = 0;
    int width = 0;
};
CompositionExtent MeasureComposition(HWND hwnd, HFONT font);
// The composition window follows the edit's caret (client coordinates), unless its owner
// forced its position, and the input method hears of the move.
void CompositionFollowsCaret(HWND hwnd, POINT caret);
// Draws the composition at (x, top) on `back`, line height `height`, and then `after`, the
// text behind the caret; its underline is the last line above `bottom` that the text
// reaches. Nothing when nothing is being composed.
void DrawComposition(HWND hwnd, HDC dc, int x, int top, int height, int bottom, HBRUSH back, std::string_view after);
