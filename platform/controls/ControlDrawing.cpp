/*
 * Draws captions and solid fills on a caller's canvas, leaving the font, brush, text colour and
 * background mode it sets in place afterwards.
 */
#include "controls/ControlDrawing.h"

#include "windowing/Windows.h"

void DrawCaption(TCanvas& canvas, const std::string& text, RECT rect, UINT format, const TFont& font, bool enabled) {
    canvas.Font().Assign(&font);
    HDC dc = canvas.GetHandle();
    SetBkMode(dc, TRANSPARENT);
    // Disabled text is drawn twice: a highlight copy one pixel right and down, then the grey text,
    // which must come second to lie on top.
    if (!enabled) {
        RECT shadow = rect;
        OffsetRect(&shadow, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawText(dc, text, &shadow, format);
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    } else {
        SetTextColor(dc, ColorToRGB(font.GetColor()));
    }
    DrawText(dc, text, &rect, format);
}

UINT AlignmentFormat(TAlignment alignment) {
    switch (alignment) {
        case taRightJustify: return DT_RIGHT;
        case taCenter: return DT_CENTER;
        default: return DT_LEFT;
    }
}

void FillColor(TCanvas& canvas, const RECT& rect, TColor color) {
    canvas.Brush().SetColor(color);
    canvas.Brush().SetStyle(bsSolid);
    canvas.FillRect(rect);
}
