/*
 * Measures, places and draws text that an input method is still composing in a window. The
 * composition is read afresh from the input context on each call, so no state is kept here.
 * Measuring uses a DC of its own with the given font, while drawing relies on the font and colours
 * already set in the caller's DC.
 */
#include "windowing/internal/EditComposition.h"
#include <algorithm>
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

CompositionExtent MeasureComposition(HWND hwnd, HFONT font) {
    const std::string text = Composition(hwnd);
    if (text.empty()) return {};
    // The cursor position is used as a count of code points, so the cut can't split a UTF-8
    // sequence.
    const std::u32string composing = ToUtf32(text);
    const std::size_t cursor = std::min(
        composing.size(), std::size_t(std::stoul(ImmGetCompositionString(ImmGetContext(hwnd), GCS_CURSORPOS))));
    ControlDC dc(hwnd, font, ControlDC::Use::Measure);
    return {TextWidth(dc.Get(), ToUtf8(std::u32string_view(composing).substr(0, cursor))),
            TextWidth(dc.Get(), ToUtf8(composing))};
}

void CompositionFollowsCaret(HWND hwnd, POINT caret) {
    HIMC context = ImmGetContext(hwnd);
    COMPOSITIONFORM form;
    ImmGetCompositionWindow(context, &form);
    // A default or forced position is left as it was.
    if (form.dwStyle != CFS_DEFAULT && !(form.dwStyle & CFS_FORCE_POSITION)) form.ptCurrentPos = caret;
    ImmSetCompositionWindow(context, &form);
    ImmReleaseContext(hwnd, context);
}

void DrawComposition(HWND hwnd, HDC dc, int x, int top, int height, int bottom, HBRUSH back, std::string_view after) {
    const std::string composing = Composition(hwnd);
    if (composing.empty()) return;
    const int width = TextWidth(dc, composing);
    // The background also covers the following text, which is redrawn shifted right by the
    // composition's width.
    RECT behind{x, top, x + width + TextWidth(dc, after), top + height};
    FillRect(dc, &behind, back);
    TextOut(dc, x, top, composing);
    HBRUSH ink = CreateSolidBrush(GetTextColor(dc));
    // Keeps the underline above bottom: top 10, height 20 and bottom 25 give row 24.
    const int line = std::min(top + height, bottom) - 1;
    RECT underline{x, line, x + width, line + 1};
    FillRect(dc, &underline, ink);
    DeleteObject(ink);
    TextOut(dc, x + width, top, after);
}
