#pragma once
// XPM, the text image format the program's own pictures are kept in: readable and
// reviewable in the source tree, compiled in as resources.
#include <cstdint>
#include <span>

#include "graphics/BmpFormat.h"

// Decodes an XPM image (version 3, the C declaration beginning "/* XPM */"). Colours are
// given as "#" and hexadecimal digits, by the names QColor knows, or "None" for transparent.
// The depth is the smallest that holds its colours: 1 bit (and monochrome) when every pixel
// is black or white, else 4, 8 or 24 bits. Transparent pixels read as white. Raises
// EInvalidGraphic when the text is not a valid XPM image.
TDecodedBmp DecodeXpm(std::span<const uint8_t> data);
