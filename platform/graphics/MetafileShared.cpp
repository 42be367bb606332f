#include <algorithm>
#include "graphics/BmpFormat.h"
#include "graphics/ByteReader.h"
#include "graphics/MetafileRecords.h"

// Shared pieces of the two metafile readers.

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
    // Values a file gives may lie anywhere; the rectangle is worked out in 64 bits and kept
    // within 32, where the drawing clips it anyway.
    const auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    return RECT{x, clamp(int64_t{pixels.Height} - y - height), clamp(int64_t{x} + width),
                clamp(int64_t{pixels.Height} - y)};
}

LOGFONT DecodeLogFont(const TByteReader& in, size_t at, size_t integerBytes) {
    const auto integer = [&](int i) {
        const size_t offset = at + static_cast<size_t>(i) * integerBytes;
        return integerBytes == 2 ? LONG{in.I16(offset)} : LONG{in.I32(offset)};
    };
    const size_t bytes = at + 5 * integerBytes;
    LOGFONT lf;
    lf.lfHeight = integer(0);
    lf.lfWidth = integer(1);
    lf.lfEscapement = integer(2);
    lf.lfOrientation = integer(3);
    lf.lfWeight = integer(4);
    lf.lfItalic = in.U8(bytes);
    lf.lfUnderline = in.U8(bytes + 1);
    lf.lfStrikeOut = in.U8(bytes + 2);
    lf.lfCharSet = in.U8(bytes + 3);
    lf.lfPitchAndFamily = in.U8(bytes + 7);
    return lf;
}
