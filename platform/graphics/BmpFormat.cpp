/*
 * Converts BMP files to pixel buffers and back. For reading, ValidateBmp checks the raw headers
 * first, then QImage decodes the pixels and the result is brought to 32 bits per pixel. For
 * writing, EncodeBmp emits an uncompressed file with a 40-byte info header; at 8 bits or fewer
 * IndexPixels first supplies a palette and one index per pixel. Both directions use RowBytes, so
 * they agree on row padding.
 */
#include "graphics/BmpFormat.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <unordered_map>

#include "graphics/ByteReader.h"

namespace {
constexpr uint32_t kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3;
constexpr size_t kFileHeaderSize = 14;

// Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
// words, so 16 bytes. The 64-bit width keeps the product from overflowing.
size_t RowBytes(int64_t width, int bitCount) { return static_cast<size_t>((width * bitCount + 31) / 32 * 4); }

// The header fields that decide whether the file can be decoded safely.
void ValidateBmp(const TByteReader& in, int& bitCount, bool& monochrome) {
    // 26 bytes hold the file header and the shortest info header. Fields of longer headers rely on
    // the reader's own bounds checks.
    in.Require(in.Size() >= kFileHeaderSize + 12, "the data is truncated");
    in.Require(in.U8(0) == 'B' && in.U8(1) == 'M', "not a bitmap file");
    const uint32_t pixelOffset = in.U32(10);
    const uint32_t headerSize = in.U32(kFileHeaderSize);
    // The 12-byte header has 16-bit sizes and no compression or colour count, so those two take
    // fixed values below.
    const bool core = headerSize == 12;
    in.Require(
        core || headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108 || headerSize == 124,
        "unknown header size");
    const int64_t width = core ? in.U16(18) : in.I32(18);
    const int64_t height = core ? in.U16(20) : in.I32(22);
    const uint16_t planes = core ? in.U16(22) : in.U16(26);
    bitCount = core ? in.U16(24) : in.U16(28);
    const uint32_t compression = core ? kBiRgb : in.U32(30);
    const uint32_t colorsUsed = core ? 0 : in.U32(46);

    in.Require(planes == 1, "plane count is not 1");
    in.Require(bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32,
               "unsupported bit count");
    in.Require(width > 0 && height != 0, "size out of range");
    // A negative height marks rows stored from the top down. In 64 bits even the lowest 32-bit
    // value can be negated.
    const int64_t rows = height < 0 ? -height : height;
    // Dividing limits width times rows to kMaxPixels; the check above rules out a zero divisor.
    in.Require(width <= kMaxPixels && rows <= kMaxPixels / width, "size too large");
    in.Require(compression == kBiRgb || compression == kBiBitfields || (compression == kBiRle8 && bitCount == 8) ||
                   (compression == kBiRle4 && bitCount == 4),
               "unsupported compression");
    // Must come before the size check further down, where in.Size() - pixelOffset is unsigned and
    // would wrap.
    in.Require(pixelOffset <= in.Size(), "pixel data lies outside the file");

    // With a 40-byte header, bit fields put three 4-byte colour masks before the palette, so it
    // starts at 66 instead of 54. Longer headers contain the masks.
    const size_t paletteOffset =
        kFileHeaderSize + headerSize + (!core && compression == kBiBitfields && headerSize == 40 ? 12 : 0);
    const size_t entrySize = core ? 3 : 4;
    size_t paletteSize = 0;
    if (bitCount <= 8) {
        const uint32_t maxColors = 1u << bitCount;
        in.Require(colorsUsed <= maxColors, "too many palette colours");
        // A count of zero means a full palette: at 4 bits that is 16 entries of 4 bytes, ending at
        // offset 118 after a 40-byte header.
        paletteSize = colorsUsed == 0 ? maxColors : colorsUsed;
        in.Require(paletteOffset + paletteSize * entrySize <= pixelOffset, "palette overlaps the pixel data");
    }
    // Run-length data has no size that follows from width and height, so its length is not checked
    // here.
    if (compression == kBiRgb || compression == kBiBitfields)
        in.Require(
            static_cast<uint64_t>(RowBytes(width, bitCount)) * static_cast<uint64_t>(rows) <= in.Size() - pixelOffset,
            "the pixel data is truncated");

    monochrome = false;
    if (bitCount == 1 && paletteSize == 2) {
        // Reads four bytes even for 3-byte entries and masks off the extra one. The pixel data
        // checked above follows the palette, so that byte exists.
        const auto colour = [&](size_t i) { return in.U32(paletteOffset + i * entrySize) & 0xFFFFFF; };
        const uint32_t a = colour(0), b = colour(1);
        monochrome = (a == 0 && b == 0xFFFFFF) || (a == 0xFFFFFF && b == 0);
    }
}

// A palette of at most 2^bitCount colours for the pixels and the index of each pixel.
struct TIndexed {
    std::vector<uint32_t> Palette;
    std::vector<uint8_t> Index;
};

// The squared distance is enough for comparing, and its maximum, 3 * 255 * 255 = 195075, fits
// easily.
uint32_t Distance(uint32_t a, uint32_t b) {
    uint32_t d = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int x = static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF);
        d += static_cast<uint32_t>(x * x);
    }
    return d;
}

std::vector<uint32_t> FixedPalette(int bitCount) {
    if (bitCount == 1) return {0x000000, 0xFFFFFF};
    if (bitCount == 4)
        return {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    std::vector<uint32_t> palette;
    // Three bits of red, three of green and two of blue, each scaled to 0..255: i = 73 splits into
    // 2, 2 and 1, giving 72, 72 and 85.
    for (uint32_t i = 0; i < 256; ++i)
        palette.push_back(((i >> 5) * 255 / 7) << 16 | ((i >> 2 & 7) * 255 / 7) << 8 | (i & 3) * 255 / 3);
    return palette;
}

TIndexed IndexPixels(const TPixelBuffer& pixels, int bitCount) {
    const size_t maxColors = size_t{1} << bitCount;
    TIndexed result;
    std::unordered_map<uint32_t, uint8_t> lookup;
    bool fits = true;
    for (uint32_t p : pixels.Pixels) {
        const uint32_t rgb = p & 0xFFFFFF;
        if (lookup.count(rgb)) continue;
        // Reached only for a colour not yet seen, so a picture with exactly maxColors colours
        // still fits.
        if (lookup.size() == maxColors) {
            fits = false;
            break;
        }
        // The index equals the position at which the colour is appended to the palette on the next
        // line.
        lookup.emplace(rgb, static_cast<uint8_t>(lookup.size()));
        result.Palette.push_back(rgb);
    }
    if (!fits) {
        result.Palette = FixedPalette(bitCount);
        // The collected indices belong to the discarded palette and would pick wrong colours in
        // the fixed one.
        lookup.clear();
    }
    result.Index.reserve(pixels.Pixels.size());
    for (uint32_t p : pixels.Pixels) {
        const uint32_t rgb = p & 0xFFFFFF;
        auto it = lookup.find(rgb);
        if (it == lookup.end()) {
            size_t best = 0;
            for (size_t i = 1; i < result.Palette.size(); ++i)
                if (Distance(result.Palette[i], rgb) < Distance(result.Palette[best], rgb)) best = i;
            // Remembers the nearest entry, so the palette is searched once per distinct colour. On
            // equal distances the lower index wins.
            it = lookup.emplace(rgb, static_cast<uint8_t>(best)).first;
        }
        result.Index.push_back(it->second);
    }
    return result;
}
}  // namespace

TDecodedBmp DecodeBmp(std::span<const uint8_t> data) {
    const TByteReader in(data, "Bitmap image");
    TDecodedBmp result;
    // Depth and monochrome flag come from the file's headers, because the conversion to RGB32
    // below no longer shows them.
    ValidateBmp(in, result.BitCount, result.Monochrome);
    QImage image;
    if (!image.loadFromData(data.data(), static_cast<int>(data.size()), "BMP") || image.isNull())
        in.Fail("the pixel data cannot be decoded");
    image = image.convertToFormat(QImage::Format_RGB32);
    result.Pixels =
        PixelsFromRows(image.width(), image.height(), image.constBits(), static_cast<size_t>(image.bytesPerLine()));
    return result;
}

std::vector<uint8_t> EncodeBmp(const TPixelBuffer& pixels, int bitCount) {
    const TIndexed indexed = bitCount <= 8 ? IndexPixels(pixels, bitCount) : TIndexed{};
    const size_t rowBytes = RowBytes(pixels.Width, bitCount);
    const size_t paletteBytes = indexed.Palette.size() * 4;
    // Without a palette the pixels start at 54; with two colours at 14 + 40 + 8 = 62.
    const size_t pixelOffset = kFileHeaderSize + 40 + paletteBytes;
    const size_t imageBytes = rowBytes * static_cast<size_t>(pixels.Height);

    TByteWriter out;
    out.Data.reserve(pixelOffset + imageBytes);
    out.U8('B');
    out.U8('M');
    out.U32(static_cast<uint32_t>(pixelOffset + imageBytes));
    out.U32(0);
    out.U32(static_cast<uint32_t>(pixelOffset));
    out.U32(40);
    out.I32(pixels.Width);
    out.I32(pixels.Height);
    out.U16(1);
    out.U16(static_cast<uint16_t>(bitCount));
    out.U32(kBiRgb);
    out.U32(static_cast<uint32_t>(imageBytes));
    out.I32(3780);  // 96 pixels per inch
    out.I32(3780);
    // The palette may hold fewer than 2^bitCount entries, so its real length has to be written.
    out.U32(static_cast<uint32_t>(indexed.Palette.size()));
    out.U32(0);
    for (uint32_t rgb : indexed.Palette) out.U32(rgb);

    // The positive height written above means bottom-up storage, so the last row goes out first.
    for (int y = pixels.Height - 1; y >= 0; --y) {
        const size_t rowStart = out.Data.size();
        // The zero fill provides the padding and the cleared bits that the |= below depends on.
        out.Data.resize(rowStart + rowBytes, 0);
        uint8_t* row = out.Data.data() + rowStart;
        for (int x = 0; x < pixels.Width; ++x) {
            const size_t i = static_cast<size_t>(y) * pixels.Width + x;
            const uint32_t p = pixels.Pixels[i];
            switch (bitCount) {
                // The leftmost pixel takes the highest bit: x = 10 goes to byte 1, shifted left by
                // 5.
                case 1: row[x / 8] |= static_cast<uint8_t>(indexed.Index[i] << (7 - x % 8)); break;
                // Even columns take the high half of the byte: x = 3 goes to the low half of byte
                // 1.
                case 4: row[x / 2] |= static_cast<uint8_t>(indexed.Index[i] << (x % 2 ? 0 : 4)); break;
                case 8: row[x] = indexed.Index[i]; break;
                default: {
                    uint8_t* at = row + static_cast<size_t>(x) * (bitCount / 8);
                    at[0] = static_cast<uint8_t>(p);
                    at[1] = static_cast<uint8_t>(p >> 8);
                    at[2] = static_cast<uint8_t>(p >> 16);
                    if (bitCount == 32) at[3] = 0;
                }
            }
        }
    }
    return out.Data;
}
