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
