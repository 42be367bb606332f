#pragma once
// Reading ICO files: the image of the size nearest the standard icon size.
#include <cstdint>
#include <span>

#include "graphics/PixelBuffer.h"

// Raises EInvalidGraphic for malformed, truncated or oversized files. Pixels keep their
// alpha: 0 is transparent.
TPixelBuffer DecodeIco(std::span<const uint8_t> data);
