/*
 * Writes the fields of three picture formats into a TBytes in file order, low byte first. The two
 * record helpers work out a record's size from its values, while EMF records that hold a bitmap, a
 * font or text are written out by hand with their sizes and inner offsets. Totals known only at
 * the end are first written as zero and then set with PutU32. Tests probe pixels and patch bytes
 * at fixed places in these files, so a change of order or size here reaches them too.
 */
#include "SampleFiles.h"

namespace {
// 0x00BBGGRR colour as the B, G, R, A bytes of a 32-bit pixel.
void Pixel(TBytes& out, TColor colour, uint8_t alpha) {
    out.U8(colour >> 16 & 0xFF);
    out.U8(colour >> 8 & 0xFF);
    out.U8(colour & 0xFF);
    out.U8(alpha);
}

// The size is in bytes and includes the type and size fields: one value gives 12, four give 24.
void EmfRecord(TBytes& out, uint32_t type, std::vector<uint32_t> values) {
    out.U32(type);
    out.U32(static_cast<uint32_t>(8 + values.size() * 4));
    for (uint32_t v : values) out.U32(v);
}

// The size is in 16-bit words, comes before the function number and counts both: two words, one
// word and the parameters, so four parameters give 7.
void WmfRecord(TBytes& out, uint16_t function, std::vector<uint16_t> params) {
    out.U32(static_cast<uint32_t>(3 + params.size()));
    out.U16(function);
    for (uint16_t p : params) out.U16(p);
}
}  // namespace

std::vector<uint8_t> SampleIcon() {
    TBytes out;
    out.U16(0);
    out.U16(1);
    out.U16(1);
    // 40 bytes of header, 1024 of colour and 64 of mask make 1128. A mask row needs 16 bits but is
    // padded to 4 bytes.
    const uint32_t imageBytes = 40 + 16 * 16 * 4 + 16 * 4;
    out.U8(16);
    out.U8(16);
    out.U8(0);
    out.U8(0);
    out.U16(1);
    out.U16(32);
    out.U32(imageBytes);
    out.U32(22);
    out.U32(40);
    out.U32(16);
    // The height covers the colour rows and the mask rows, so it is twice the icon's 16.
    out.U32(32);
    out.U16(1);
    out.U16(32);
    for (int i = 0; i < 6; ++i) out.U32(0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) Pixel(out, x < 8 ? clRed : clBlack, x < 8 ? 0xFF : 0);
    for (int y = 0; y < 16; ++y) {
        // One mask bit per pixel: 0 for the opaque left eight, 1 for the transparent right eight,
        // then two bytes of padding.
        out.U8(0x00);
        out.U8(0xFF);
        out.U16(0);
    }
    return out.Data;
}

std::vector<uint8_t> SampleEmf() {
    TBytes out;
    out.U32(1);
    out.U32(88);
    // These bounds include their last pixel, hence 95 and 47 for 96 x 48.
    out.Rect(0, 0, 95, 47);
    out.Rect(0, 0, 2540, 1270);  // hundredths of a millimetre: 96 x 48 pixels
    out.U32(0x464D4520);
    out.U32(0x10000);
    out.U32(0);  // file size, set below
    out.U32(0);  // record count, set below
    out.U16(4);  // handles: index 0 and three objects
    out.U16(0);
    out.U32(0);
    out.U32(0);
    out.U32(0);
    out.U32(960);  // reference device: 960 x 960 pixels over 254 x 254 mm
    out.U32(960);
    out.U32(254);
    out.U32(254);
    // Starts at 1 because the header counts as a record. The lambda adds one per call; blocks that
    // write to out directly have to add their own.
    uint32_t records = 1;
    const auto record = [&](uint32_t type, std::vector<uint32_t> values) {
        EmfRecord(out, type, std::move(values));
        ++records;
    };
    record(39, {1, 0, clRed, 0});      // CREATEBRUSHINDIRECT
    record(37, {1});                   // SELECTOBJECT
    record(38, {2, 0, 1, 0, clBlue});  // CREATEPEN
    record(37, {2});
    record(43, {0, 0, 48, 48});  // RECTANGLE
    // STRETCHDIBITS of a 2 x 2 green 24-bit bitmap.
    {
        // Both offsets count from the record's start: 8 bytes of type and size, 16 of bounds and
        // 14 values of 4 make 80, and the 40-byte bitmap header brings the pixels to 120.
        const uint32_t bmiOffset = 80, bitsOffset = 120;
        out.U32(81);
        out.U32(bitsOffset + 16);
        out.Rect(60, 10, 89, 39);
        for (uint32_t v : {60u, 10u, 0u, 0u, 2u, 2u, bmiOffset, 40u, bitsOffset, 16u, 0u, 0x00CC0020u, 30u, 30u})
            out.U32(v);
        for (uint32_t v : {40u, 2u, 2u}) out.U32(v);
        out.U16(1);
        out.U16(24);
        for (int i = 0; i < 6; ++i) out.U32(0);
        for (int row = 0; row < 2; ++row) {
            for (int x = 0; x < 2; ++x) {
                out.U8(0);
                out.U8(0x80);
                out.U8(0);
            }
            // Two 24-bit pixels take 6 bytes and a row must fill a multiple of 4, so 2 more
            // follow; two rows make the 16 bytes declared above.
            out.U16(0);
        }
        ++records;
    }
    {
        // EXTCREATEFONTINDIRECTW 3: 14 pixels high, bold, "DejaVu Sans".
        out.U32(82);
        // 12 bytes of type, size and index, then 92 of font: five 32-bit values, eight single
        // bytes and 32 two-byte characters.
        out.U32(12 + 92);
        out.U32(3);
        for (uint32_t v : {static_cast<uint32_t>(-14), 0u, 0u, 0u, 700u}) out.U32(v);
        for (int i = 0; i < 8; ++i) out.U8(0);
        const std::string face = "DejaVu Sans";
        // The name field has a fixed length, so the rest is filled with zeros.
        for (size_t i = 0; i < 32; ++i) out.U16(i < face.size() ? static_cast<uint8_t>(face[i]) : 0);
        ++records;
    }
    record(37, {3});
    record(24, {clBlack});  // SETTEXTCOLOR
    record(18, {1});        // SETBKMODE transparent
    {
        // EXTTEXTOUTW of "EMF" at (50, 30).
        out.U32(84);
        // The fixed part is 76 bytes, which is also the text's offset below. Three characters take
        // 6 bytes and 2 more pad the record to a multiple of 4.
        out.U32(76 + 8);
        out.Rect(50, 30, 80, 45);
        out.U32(1);
        out.U32(0);
        out.U32(0);
        out.U32(50);
        out.U32(30);
        out.U32(3);
        out.U32(76);
        out.U32(0);
        out.Rect(0, 0, -1, -1);
        out.U32(0);
        for (char c : std::string("EMF")) out.U16(static_cast<uint8_t>(c));
        out.U16(0);
        ++records;
    }
    // The last value repeats the record's own size: 8 + 3 x 4 = 20.
    record(14, {0, 16, 20});  // EOF
    out.PutU32(48, static_cast<uint32_t>(out.Data.size()));
    out.PutU32(52, records);
    return out.Data;
}

std::vector<uint8_t> SampleWmf(TWmfSample kind) {
    TBytes out;
    if (kind == TWmfSample::Placeable) {
        out.U32(0x9AC6CDD7);
        out.U16(0);
        for (uint16_t v : {0, 0, 960, 480}) out.U16(v);
        out.U16(960);
        out.U32(0);
        // The exclusive or of the ten words before it, so it has to be worked out before it is
        // appended.
        uint16_t checksum = 0;
        for (size_t i = 0; i < 20; i += 2) checksum ^= static_cast<uint16_t>(out.Data[i] | out.Data[i + 1] << 8);
        out.U16(checksum);
    }
    // 22 after a placeable header, otherwise 0. The size field set at the end counts words from
    // here and leaves the placeable header out.
    const size_t header = out.Data.size();
    out.U16(1);
    out.U16(9);
    out.U16(0x300);
    out.U32(0);  // size in words, set below
    out.U16(3);  // objects
    out.U32(0);
    out.U16(0);
    if (kind != TWmfSample::BareWithoutWindow) {
        WmfRecord(out, 0x020B, {0, 0});      // SETWINDOWORG
        WmfRecord(out, 0x020C, {480, 960});  // SETWINDOWEXT (y, x)
    }
    // The record carries no index: a new object takes the lowest free slot, so the order of
    // creation decides what later selects mean.
    WmfRecord(out, 0x02FC, {0, clBlue & 0xFFFF, clBlue >> 16, 0});  // CREATEBRUSHINDIRECT -> 0
    WmfRecord(out, 0x012D, {0});                                    // SELECTOBJECT
    WmfRecord(out, 0x02FA, {5, 0, 0, 0, 0});                        // CREATEPENINDIRECT null pen -> 1
    WmfRecord(out, 0x012D, {1});
    WmfRecord(out, 0x041B, {480, 480, 0, 0});                           // RECTANGLE (bottom, right, top, left)
    // The brush is still selected at this point, so a reader has to cope with deleting an object
    // in use.
    WmfRecord(out, 0x01F0, {0});                                        // DELETEOBJECT
    WmfRecord(out, 0x02FC, {0, clYellow & 0xFFFF, clYellow >> 16, 0});  // takes slot 0 again
    WmfRecord(out, 0x012D, {0});
    WmfRecord(out, 0x041B, {400, 900, 100, 600});
    // CREATEFONTINDIRECT -> 2: 140 logical units (14 pixels) high, "DejaVu Sans".
    WmfRecord(out, 0x02FB,
              {static_cast<uint16_t>(-140), 0, 0, 0, 400, 0, 0, 0, 0, 'D' | 'e' << 8, 'j' | 'a' << 8, 'V' | 'u' << 8,
               ' ' | 'S' << 8, 'a' | 'n' << 8, 's'});
    WmfRecord(out, 0x012D, {2});
    WmfRecord(out, 0x0102, {1});                                 // SETBKMODE transparent
    // Two characters share a word, low byte first, so the odd third one fills a word alone. The
    // position follows as y, then x.
    WmfRecord(out, 0x0521, {3, 'W' | 'M' << 8, 'F', 250, 500});  // TEXTOUT "WMF" at (500, 250)
    WmfRecord(out, 0x0000, {});
    const uint32_t words = static_cast<uint32_t>((out.Data.size() - header) / 2);
    out.PutU32(header + 6, words);
    return out.Data;
}
