#pragma once
// Reading and writing BMP files of 1, 4, 8, 24 and 32 bits per pixel.
#include <cstdint>
#include <span>
#include <vector>

#include "graphics/PixelBuffer.h"

struct TDecodedBmp {
    TPixelBuffer Pixels;
    int BitCount = 24;
    // One bit per pixel with a black and white palette.
    bool Monochrome = false;
};

// Raises EInvalidGraphic for malformed, truncated or oversized files.
TDecodedBmp DecodeBmp(std::span<const uint8_t> data);
// `bitCount` 1, 4 or 8 writes a palette of the picture's colours when they fit in it, and
// otherwise the nearest colours of a fixed palette.
std::vector<uint8_t> EncodeBmp(const TPixelBuffer& pixels, int bitCount);
