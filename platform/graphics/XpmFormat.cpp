/*
 * Lets Qt parse the XPM text, then copies the image into a pixel buffer and derives the depth from
 * the set of colours met on the way.
 */
#include "graphics/XpmFormat.h"

#include <QImage>
#include <algorithm>
#include <set>

#include "graphics/GraphicErrors.h"

TDecodedBmp DecodeXpm(std::span<const uint8_t> data) {
    const QImage image = QImage::fromData(data.data(), static_cast<int>(data.size()), "XPM");
    if (image.isNull()) throw EInvalidGraphic("XPM image is not valid");
    CheckPictureSize(image.width(), image.height());
    TDecodedBmp result;
    result.Pixels = TPixelBuffer(image.width(), image.height());
    std::set<uint32_t> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            // Only fully transparent pixels turn white; partly transparent ones keep their colour
            // and become opaque.
            const uint32_t pixel = qAlpha(rgb) == 0 ? 0xFFFFFFFFu : (rgb | 0xFF000000u);
            result.Pixels.At(x, y) = pixel;
            colours.insert(pixel);
        }
    result.Monochrome = std::ranges::all_of(colours, [](uint32_t c) { return c == 0xFF000000u || c == 0xFFFFFFFFu; });
    // 17 colours need 8 bits, 257 need 24.
    result.BitCount = result.Monochrome ? 1 : colours.size() <= 16 ? 4 : colours.size() <= 256 ? 8 : 24;
    return result;
}
