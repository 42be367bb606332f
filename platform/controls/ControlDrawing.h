#pragma once
// Drawing shared by the concrete controls.
#include <string>

#include "graphics/Canvas.h"

enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };

// Writes `text` in `font` inside `rect` (DrawText format flags), greyed when disabled.
void DrawCaption(TCanvas& canvas, const std::string& text, RECT rect, UINT format, const TFont& font, bool enabled);
// DT_ flags of an alignment.
UINT AlignmentFormat(TAlignment alignment);
// Fills a rectangle with a colour.
void FillColor(TCanvas& canvas, const RECT& rect, TColor color);
