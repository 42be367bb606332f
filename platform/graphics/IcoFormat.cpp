/*
 * Turns the bytes of an icon file into the pixels of one image. Each directory entry is checked
 * against the data first, sizes included, so Qt's decoder runs only after the whole directory has
 * passed. The image whose width is nearest the standard size is then chosen and handed on as
 * 32-bit pixels with alpha.
 */
#include "graphics/IcoFormat.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <cstdlib>

#include "graphics/ByteReader.h"

namespace {
constexpr size_t kDirectorySize = 6;
constexpr size_t kEntrySize = 16;
constexpr int kStandardSize = 32;

// One directory entry and the image data it points to.
void ValidateEntry(const TByteReader& in, size_t entry) {
    const uint32_t bytes = in.U32(entry + 8);
    const uint32_t offset = in.U32(entry + 12);
    // Testing the offset before the subtraction keeps it from wrapping below zero. The minimum of
    // 40 bytes also covers the fixed header fields read below for either kind of image.
    in.Require(bytes >= 40 && offset >= kDirectorySize && offset <= in.Size() && bytes <= in.Size() - offset,
               "an image lies outside the file");
    if (in.U32(offset) == 0x474E5089u) {
        // A PNG image: its header's size (big-endian) is checked before the decoder allocates.
        const auto bigEndian = [&](size_t at) {
            return static_cast<uint32_t>(in.U8(at)) << 24 | static_cast<uint32_t>(in.U8(at + 1)) << 16 |
                   static_cast<uint32_t>(in.U8(at + 2)) << 8 | in.U8(at + 3);
        };
        const uint32_t width = bigEndian(offset + 16), height = bigEndian(offset + 20);
        in.Require(width > 0 && width <= 256 && height > 0 && height <= 256, "image size out of range");
        return;
    }
    in.Require(in.U32(offset) == 40, "unknown image header");
    const int32_t width = in.I32(offset + 4);
    const int32_t height = in.I32(offset + 8);  // colour and mask rows together
    const uint16_t bitCount = in.U16(offset + 14);
    in.Require(width > 0 && width <= 256 && height > 0 && height <= 512, "image size out of range");
    in.Require(bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24 || bitCount == 32,
               "unsupported bit count");
    // Rows are padded to whole 32-bit words: 33 pixels at 1 bit give (33 + 31) / 32 * 4 = 8 bytes.
    const auto rowBytes = [&](int bits) { return static_cast<uint64_t>((width * bits + 31) / 32 * 4); };
    const uint64_t rows = static_cast<uint64_t>(height) / 2;
    const uint64_t palette = bitCount <= 8 ? (uint64_t{1} << bitCount) * 4 : 0;
    // A 32x32 image at 4 bits needs 40 + 64 for the palette + (16 + 4) * 32 = 744 bytes, colour
    // and mask rows together.
    in.Require(40 + palette + (rowBytes(bitCount) + rowBytes(1)) * rows <= bytes, "image data is truncated");
}
}  // namespace

TPixelBuffer DecodeIco(std::span<const uint8_t> data) {
    const TByteReader in(data, "Icon image");
    in.Require(in.Size() >= kDirectorySize, "the data is truncated");
    in.Require(in.U16(0) == 0 && in.U16(2) == 1, "not an icon file");
    const uint16_t count = in.U16(4);
    in.Require(count > 0, "no images");
    in.Require(kDirectorySize + count * kEntrySize <= in.Size(), "the directory is truncated");
    for (size_t i = 0; i < count; ++i) ValidateEntry(in, kDirectorySize + i * kEntrySize);

    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QImage best;
    for (int i = 0; i < count; ++i) {
        // A failed jump ends the search but keeps the best image found so far.
        if (!reader.jumpToImage(i)) break;
        QImage image = reader.read();
        if (image.isNull()) in.Fail("an image cannot be decoded");
        const auto distance = [](const QImage& m) { return std::abs(m.width() - kStandardSize); };
        // On equal distance the wider image wins: with widths 16 and 48, both 16 away from 32, the
        // 48 is taken.
        if (best.isNull() || distance(image) < distance(best) ||
            (distance(image) == distance(best) && image.width() > best.width()))
            best = image;
    }
    if (best.isNull()) in.Fail("the image cannot be decoded");
    best = best.convertToFormat(QImage::Format_ARGB32);
    return PixelsFromRows(best.width(), best.height(), best.constBits(), static_cast<size_t>(best.bytesPerLine()));
}
