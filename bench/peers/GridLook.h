#pragma once
// How the inspector's grid looks, written by the inspector's benchmark program for the program
// that draws the same rows straight onto an image: its geometry, font, colours and pictures.
// Plain C++, as PropertySet.h.
#include <string>

struct TGridLook {
    int Height = 0;      // of the client area, in pixels (the width is the row set's)
    int RowHeight = 0;   // without the grid line
    int LineWidth = 0;   // below and right of every cell
    int NameWidth = 0;   // column 0; column 1 takes the rest of the width
    int ValueWidth = 0;  // column 1
    int IndentStep = 0;  // per level of sub-rows
    std::string FontFamily;
    int FontPixels = 0;
    int FontWeight = 0;
    // Colours as 0xRRGGBB: the cells, the grid lines, a current check-box cell and the editor, text.
    unsigned Face = 0, Line = 0, Window = 0, Text = 0;
    // Picture strips as BMP files, the transparent colour magenta: plus and minus; the four
    // check boxes (clear, ticked, then both pressed).
    std::string Signs, CheckBoxes;
};

// One "key<tab>value" a line. Both throw std::runtime_error on a file they cannot use.
void WriteGridLook(const TGridLook& look, const std::string& path);
TGridLook ReadGridLook(const std::string& path);
