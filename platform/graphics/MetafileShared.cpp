#include "graphics/BmpFormat.h"
#include "graphics/ByteReader.h"
#include "graphics/MetafileRecords.h"

// The DIB becomes a BMP file in memory, so the bitmap reader checks and decodes it.
TPixelBuffer DecodeDib(std::span<const uint8_t> info, std::span<const uint8_t> bits) {
    TByteWriter file;
    const size_t size = 14 + info.size() + bits.size();
    file.U8('B');
    file.U8('M');
    file.U32(static_cast<uint32_t>(size));
    file.U32(0);
    file.U32(static_cast<uint32_t>(14 + info.size()));
    file.Data.insert(file.Data.end(), info.begin(), info.end());
    file.Data.insert(file.Data.end(), bits.begin(), bits.end());
    return DecodeBmp(file.Data).Pixels;
}

RECT DibSourceRect(const TPixelBuffer& pixels, int32_t x, int32_t y, int32_t width, int32_t height) {
    return RECT{x, pixels.Height - (y + height), x + width, pixels.Height - y};
}
