/*
 * Measures and draws the text an input method is still composing, which is not yet part of the
 * edit's own text. Both functions read the composition string from the window's input context on
 * each call and do nothing when it is empty, so the edit can call them whenever it places its
 * caret or paints.
 */
#include "windowing/internal/EditComposition.h"
#include <string>
#include "windowing/ControlSupport.h"
#include "windowing/DeviceContext.h"
#include "windowing/Drawing.h"
#include "windowing/GdiObjects.h"
#include "windowing/InputMethod.h"
#include "windowing/TextDrawing.h"

namespace {
std::string Composition(HWND hwnd) { return ImmGetCompositionString(ImmGetContext(hwnd), GCS_COMPSTR); }

int TextWidth(HDC dc, std::string_view text) {
    SIZE size{};
    GetTextExtentPoint32(dc, text, &size);
    return size.cx;
}
}  // namespace

int CompositionCaretOffset(HWND hwnd, HFONT font) {
    const std::u32string composing = ToUtf32(Composition(hwnd));
    if (composing.empty()) return 0;
    const std::size_t cursor = std::stoul(ImmGetCompositionString(ImmGetContext(hwnd), GCS_CURSORPOS));
    ControlDC dc(hwnd, font, ControlDC::Use::Measure);
    // Cutting the UTF-32 form counts whole code points; the same count in UTF-8 bytes could end
    // inside a character.
    return TextWidth(dc.Get(), ToUtf8(std::u32string_view(composing).substr(0, cursor)));
}

void DrawComposition(HWND hwnd, HDC dc, int x, int top, int height, HBRUSH back, std::string_view after) {
    const std::string composing = Composition(hwnd);
    if (composing.empty()) return;
    const int width = TextWidth(dc, composing);
    // The fill also covers the width of `after`, which moves right to make room: 30 pixels
    // composed and 50 after it clear 80.
    RECT behind{x, top, x + width + TextWidth(dc, after), top + height};
    FillRect(dc, &behind, back);
    TextOut(dc, x, top, composing);
    HBRUSH ink = CreateSolidBrush(GetTextColor(dc));
    RECT underline{x, top + height - 1, x + width, top + height};
    FillRect(dc, &underline, ink);
    DeleteObject(ink);
    TextOut(dc, x + width, top, after);
}
