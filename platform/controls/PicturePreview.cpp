/*
 * Loads a picture file and returns it shrunk to fit a square of `side` pixels, or a null image
 * when it can't be loaded or is empty.
 */
#include "controls/internal/PicturePreview.h"

#include <algorithm>
#include <exception>

#include "graphics/Bitmap.h"
#include "graphics/Picture.h"
#include "graphics/PixelBuffer.h"

QImage PicturePreview(const std::string& fileName, int side) {
    TPicture picture;
    try {
        picture.LoadFromFile(fileName);
    } catch (const std::exception&) {
        return {};
    }
    const TGraphic* graphic = picture.GetGraphic();
    if (graphic == nullptr || graphic->GetEmpty()) return {};
    // The 1.0 prevents enlarging. For side 150, 600x300 scales by 0.25 to 150x75; 1000x2 would get
    // height 0, so it is raised to 1.
    const double scale = std::min(
        {1.0, static_cast<double>(side) / graphic->GetWidth(), static_cast<double>(side) / graphic->GetHeight()});
    const int width = std::max(1, static_cast<int>(graphic->GetWidth() * scale));
    const int height = std::max(1, static_cast<int>(graphic->GetHeight() * scale));
    TBitmap bitmap;
    bitmap.SetSize(width, height);
    bitmap.Canvas().StretchDraw(RECT{0, 0, width, height}, graphic);
    const TPixelBuffer pixels = ReadBitmapPixels(bitmap.Handle());
    // QImage only borrows the buffer; copy() detaches it before `pixels` dies.
    return QImage(reinterpret_cast<const uchar*>(pixels.Pixels.data()), pixels.Width, pixels.Height,
                  QImage::Format_ARGB32)
        .copy();
}
