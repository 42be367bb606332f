#include "graphics/XpmFormat.h"

#include <QImage>
#include <algorithm>
#include <vector>

#include "graphics/GraphicErrors.h"

TDecodedBmp DecodeXpm(std::span<const uint8_t> data) {
    const QImage image = QImage::fromData(data.data(), static_cast<int>(data.size()), "XPM");
    if (image.isNull()) throw EInvalidGraphic("XPM image is not valid");
    CheckPictureSize(image.width(), image.height());
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    TDecodedBmp result;
    result.Pixels = TPixelBuffer(argb.width(), argb.height());
    // The distinct colours, counted only as far as the depth needs: up to 257.
    std::vector<uint32_t> colours;
    uint32_t previous = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uint32_t* out = result.Pixels.Pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(argb.width());
        for (int x = 0; x < argb.width(); ++x) {
            const uint32_t pixel = qAlpha(line[x]) == 0 ? 0xFFFFFFFFu : (line[x] | 0xFF000000u);
            out[x] = pixel;
            if ((pixel != previous || colours.empty()) && colours.size() <= 256 &&
                std::find(colours.begin(), colours.end(), pixel) == colours.end())
                colours.push_back(pixel);
            previous = pixel;
        }
    }
    result.Monochrome = std::ranges::all_of(colours, [](uint32_t c) { return c == 0xFF000000u || c == 0xFFFFFFFFu; });
    result.BitCount = result.Monochrome ? 1 : colours.size() <= 16 ? 4 : colours.size() <= 256 ? 8 : 24;
    return result;
}
