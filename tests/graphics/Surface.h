#pragma once
// A bitmap to draw on and read pixels back from.
#include <memory>

#include "graphics/Bitmap.h"

inline std::unique_ptr<TBitmap> MakeSurface(int width, int height, TColor fill) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(width, height);
    TCanvas& canvas = bitmap->Canvas();
    canvas.Brush().SetColor(fill);
    canvas.Brush().SetStyle(bsSolid);
    canvas.FillRect(RECT{0, 0, width, height});
    return bitmap;
}

// Whether some pixel of the rectangle has the colour.
inline bool HasColour(TCanvas& canvas, const RECT& r, TColor colour) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (canvas.GetPixel(x, y) == colour) return true;
    return false;
}
