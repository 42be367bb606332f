/*
 * Turns the bytes of a Windows metafile into a list of drawing commands with a frame and a pixel
 * size. DecodeWmf checks the headers, then walks the records up to the end record, handing each to
 * a short-lived TWmfRecordDecoder that appends commands to the shared content. The table of used
 * object slots also outlives the single decoders, because a later record names an object by the
 * slot an earlier one received. The frame comes from the placeable header or, without one, from
 * the finished command list, so it is worked out last.
 */
#include <algorithm>
#include <climits>
#include <optional>

#include "graphics/ByteReader.h"
#include "graphics/MetafileRecords.h"
#include "windowing/TextDrawing.h"

namespace {
enum : uint16_t {
    META_EOF = 0x0000,
    META_SAVEDC = 0x001E,
    META_CREATEPALETTE = 0x00F7,
    META_SETBKMODE = 0x0102,
    META_SETMAPMODE = 0x0103,
    META_SETROP2 = 0x0104,
    META_SETPOLYFILLMODE = 0x0106,
    META_RESTOREDC = 0x0127,
    META_SELECTOBJECT = 0x012D,
    META_SETTEXTALIGN = 0x012E,
    META_DIBCREATEPATTERNBRUSH = 0x0142,
    META_DELETEOBJECT = 0x01F0,
    META_CREATEPATTERNBRUSH = 0x01F9,
    META_SETBKCOLOR = 0x0201,
    META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_LINETO = 0x0213,
    META_MOVETO = 0x0214,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_POLYGON = 0x0324,
    META_POLYLINE = 0x0325,
    META_ELLIPSE = 0x0418,
    META_RECTANGLE = 0x041B,
    META_TEXTOUT = 0x0521,
    META_CREATEREGION = 0x06FF,
    META_DIBBITBLT = 0x0940,
    META_EXTTEXTOUT = 0x0A32,
    META_DIBSTRETCHBLT = 0x0B41,
    META_STRETCHDIB = 0x0F43,
};
constexpr uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr size_t kPlaceableSize = 22;
constexpr size_t kHeaderSize = 18;

// Decodes one record (the reader covers exactly the record; parameters start at 6) and gives
// each created object the lowest free slot, as the format defines.
class TWmfRecordDecoder {
public:
    // Only references are kept: the record's reader has to outlive the decoder, while the content
    // and the slot table carry over from record to record.
    TWmfRecordDecoder(const TByteReader& in, TMetafileContent& content, std::vector<bool>& used)
        : FIn(in), FContent(content), FUsed(used) {}

    void Decode(uint16_t function) {
        switch (function) {
            case META_SETWINDOWORG: Pair(TMetaOp::WindowOrg); break;
            case META_SETWINDOWEXT: Pair(TMetaOp::WindowExt); break;
            case META_MOVETO: Pair(TMetaOp::MoveTo); break;
            case META_LINETO: Pair(TMetaOp::LineTo); break;
            case META_SETBKMODE: Value(TMetaOp::BkMode); break;
            case META_SETMAPMODE: Value(TMetaOp::MapMode); break;
            case META_SETROP2: Value(TMetaOp::Rop2); break;
            case META_SETPOLYFILLMODE: Value(TMetaOp::PolyFillMode); break;
            case META_SETTEXTALIGN: Value(TMetaOp::TextAlign); break;
            case META_SETBKCOLOR: Add({.Op = TMetaOp::BkColor, .Value = FIn.U32(6)}); break;
            case META_SETTEXTCOLOR: Add({.Op = TMetaOp::TextColor, .Value = FIn.U32(6)}); break;
            case META_SAVEDC: Add({.Op = TMetaOp::SaveDC}); break;
            // The number is signed: RestoreDC takes a negative one as a count back from the latest
            // saved state.
            case META_RESTOREDC: Add({.Op = TMetaOp::RestoreDC, .X = FIn.I16(6)}); break;
            case META_RECTANGLE: Box(TMetaOp::Rectangle); break;
            case META_ELLIPSE: Box(TMetaOp::Ellipse); break;
            case META_POLYLINE: Points(TMetaOp::Polyline); break;
            case META_POLYGON: Points(TMetaOp::Polygon); break;
            case META_SELECTOBJECT: Add({.Op = TMetaOp::Select, .X = Existing(FIn.U16(6))}); break;
            case META_DELETEOBJECT: {
                const int32_t slot = Existing(FIn.U16(6));
                // The slot is free again from here on, so the next object created may take it;
                // selecting it before then is refused.
                FUsed[static_cast<size_t>(slot)] = false;
                Add({.Op = TMetaOp::Delete, .X = slot});
                break;
            }
            case META_CREATEPENINDIRECT: {
                TMetaCommand c{.Op = TMetaOp::CreatePen, .X = NewSlot()};
                c.Pen.lopnStyle = FIn.U16(6) & 0xF;
                c.Pen.lopnWidth.x = FIn.I16(8);
                c.Pen.lopnColor = FIn.U32(12);
                Add(std::move(c));
                break;
            }
            case META_CREATEBRUSHINDIRECT: {
                TMetaCommand c{.Op = TMetaOp::CreateBrush, .X = NewSlot()};
                c.Brush.lbStyle = FIn.U16(6);
                c.Brush.lbColor = FIn.U32(8);
                c.Brush.lbHatch = FIn.U16(12);
                // Pattern brushes have larger style numbers and come through other records; solid,
                // null and hatched pass.
                FIn.Require(c.Brush.lbStyle <= BS_HATCHED, "unsupported brush style");
                Add(std::move(c));
                break;
            }
            case META_CREATEFONTINDIRECT: Font(); break;
            case META_CREATEPALETTE:
            case META_CREATEPATTERNBRUSH:
            case META_DIBCREATEPATTERNBRUSH:
            // These objects are not decoded, yet each must take a slot. Skipping one would shift
            // the numbering: a pen created after a palette in slot 0 is slot 1, and later select
            // records ask for 1.
            case META_CREATEREGION: Add({.Op = TMetaOp::CreateOther, .X = NewSlot()}); break;
            case META_TEXTOUT: TextOut(); break;
            case META_EXTTEXTOUT: ExtTextOut(); break;
            case META_DIBBITBLT: Blt(false, false); break;
            case META_DIBSTRETCHBLT: Blt(true, false); break;
            case META_STRETCHDIB: Blt(true, true); break;
            default: break;  // records that do not draw here are skipped
        }
    }

private:
    void Add(TMetaCommand c) { FContent.Commands.push_back(std::move(c)); }
    // Coordinates are stored y first.
    void Pair(TMetaOp op) { Add({.Op = op, .X = FIn.I16(8), .Y = FIn.I16(6)}); }
    void Value(TMetaOp op) { Add({.Op = op, .Value = FIn.U16(6)}); }
    void Box(TMetaOp op) {
        // The record holds bottom, right, top, left in that order, so the fields are read from the
        // end backwards.
        Add({.Op = op, .X = FIn.I16(12), .Y = FIn.I16(10), .Right = FIn.I16(8), .Bottom = FIn.I16(6)});
    }
    int32_t NewSlot() {
        // With slots 0 to 2 taken and 1 deleted, the next object gets 1, not 3. The table never
        // grows past the header's object count.
        const auto free = std::find(FUsed.begin(), FUsed.end(), false);
        FIn.Require(free != FUsed.end(), "more objects than the header declares");
        *free = true;
        return static_cast<int32_t>(free - FUsed.begin());
    }
    int32_t Existing(uint16_t index) {
        FIn.Require(index < FUsed.size() && FUsed[index], "object index out of range");
        return index;
    }
    void Points(TMetaOp op) {
        const int16_t count = FIn.I16(6);
        // Each point takes 4 bytes after the 8-byte start of the record, so the count is checked
        // against the record before the list is built. Points, unlike single coordinates, are
        // stored x first.
        FIn.Require(count >= 0 && static_cast<size_t>(count) * 4 <= FIn.Size() - 8, "point count out of range");
        TMetaCommand c{.Op = op};
        for (int i = 0; i < count; ++i) c.Points.push_back(POINT{FIn.I16(8 + i * 4), FIn.I16(10 + i * 4)});
        Add(std::move(c));
    }
    std::string Chars(size_t offset, size_t length) {
        const auto bytes = FIn.Bytes(offset, length);
        return std::string(bytes.begin(), bytes.end());
    }
    void Font() {
        TMetaCommand c{.Op = TMetaOp::CreateFont, .X = NewSlot()};
        c.Font = DecodeLogFont(FIn, 6, 2);
        // The face name starts at 24, behind the fixed fields that begin at 6. It ends at a zero
        // byte, after 32 characters or at the end of the record, whichever comes first, so a name
        // without a terminator cannot run on.
        size_t length = 0;
        while (length < 32 && 24 + length < FIn.Size() && FIn.U8(24 + length) != 0) ++length;
        c.Font.lfFaceName = Chars(24, length);
        Add(std::move(c));
    }
    void TextOut() {
        const int16_t length = FIn.I16(6);
        FIn.Require(length >= 0, "text length out of range");
        // The text is padded to an even number of bytes: 5 characters fill 6, so the position
        // follows at 14, y first.
        const size_t after = 8 + (static_cast<size_t>(length) + 1) / 2 * 2;
        TMetaCommand c{.Op = TMetaOp::Text, .X = FIn.I16(after + 2), .Y = FIn.I16(after)};
        c.Text = Chars(8, static_cast<size_t>(length));
        Add(std::move(c));
    }
    void ExtTextOut() {
        TMetaCommand c{.Op = TMetaOp::Text, .X = FIn.I16(8), .Y = FIn.I16(6)};
        const int16_t length = FIn.I16(10);
        FIn.Require(length >= 0, "text length out of range");
        c.TextOptions = FIn.U16(12);
        size_t at = 14;
        // The rectangle is present only with one of these two options; otherwise the text starts
        // directly at 14.
        if (c.TextOptions & (ETO_OPAQUE | ETO_CLIPPED)) {
            c.TextRect = RECT{FIn.I16(14), FIn.I16(16), FIn.I16(18), FIn.I16(20)};
            at = 22;
        }
        c.Text = Chars(at, static_cast<size_t>(length));
        Add(std::move(c));
    }
    // DIBBITBLT, DIBSTRETCHBLT and STRETCHDIB: the raster operation, the source and
    // destination rectangles, then the bitmap; a record without a bitmap paints with the brush.
    void Blt(bool stretch, bool hasUsage) {
        size_t at = 6;
        TMetaCommand c{.Op = TMetaOp::Blt, .Value = FIn.U32(at)};
        // STRETCHDIB has an extra 16-bit usage word behind the raster operation, which is stepped
        // over.
        at += hasUsage ? 6 : 4;
        int32_t sourceHeight = 0, sourceWidth = 0;
        if (stretch) {
            sourceHeight = FIn.I16(at);
            sourceWidth = FIn.I16(at + 2);
            at += 4;
        }
        const int32_t sy = FIn.I16(at), sx = FIn.I16(at + 2);
        at += 4;
        // Without a bitmap a reserved word comes before the destination and the record ends there.
        const bool hasBitmap = FIn.Size() > at + 10;
        if (!hasBitmap) at += 2;
        const int32_t height = FIn.I16(at), width = FIn.I16(at + 2);
        c.Y = FIn.I16(at + 4);
        c.X = FIn.I16(at + 6);
        c.Right = c.X + width;
        c.Bottom = c.Y + height;
        at += 8;
        if (!hasBitmap) {
            c.Op = TMetaOp::PatBlt;
            Add(std::move(c));
            return;
        }
        const uint32_t infoSize = FIn.U32(at);
        FIn.Require(infoSize >= 12 && infoSize <= FIn.Size() - at, "bitmap header out of range");
        // The smallest header, 12 bytes, is the old core form; its bit count sits at 10 rather
        // than 14.
        const uint16_t bitCount = infoSize == 12 ? FIn.U16(at + 10) : FIn.U16(at + 14);
        const uint32_t colorsUsed = infoSize >= 40 ? FIn.U32(at + 32) : 0;
        // A zero count means the full palette of the depth. A 40-byte header with 4 bits and no
        // count has 16 entries of 4 bytes, so 40 + 64 = 104 bytes precede the pixels; the 12-byte
        // header uses 3-byte entries.
        const size_t paletteEntries =
            bitCount <= 8 ? (colorsUsed ? colorsUsed : (1u << std::min<uint16_t>(bitCount, 8))) : 0;
        const size_t infoBytes = infoSize + paletteEntries * (infoSize == 12 ? 3 : 4);
        FIn.Require(infoBytes <= FIn.Size() - at, "bitmap palette out of range");
        c.Pixels = DecodeDib(FIn.Bytes(at, infoBytes), FIn.Bytes(at + infoBytes, FIn.Size() - at - infoBytes));
        // DIBBITBLT has no source size, so the destination's size serves for both and nothing is
        // scaled.
        if (hasUsage)
            c.Source = DibSourceRect(c.Pixels, sx, sy, sourceWidth, sourceHeight);
        else
            c.Source =
                stretch ? RECT{sx, sy, sx + sourceWidth, sy + sourceHeight} : RECT{sx, sy, sx + width, sy + height};
        Add(std::move(c));
    }

    const TByteReader& FIn;
    TMetafileContent& FContent;
    std::vector<bool>& FUsed;
};

// Without a placeable header the picture is the window that the records set up (their
// first window origin and extent), else the box round everything they draw; a logical
// unit is then a pixel.
RECT RecordedFrame(const TByteReader& file, const TMetafileContent& content) {
    std::optional<POINT> origin, extent;
    // Starts inside out, so the first point covered sets all four edges, and left stays above
    // right when nothing was drawn.
    RECT drawn{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    const auto cover = [&](int32_t x, int32_t y) {
        drawn =
            RECT{std::min(drawn.left, x), std::min(drawn.top, y), std::max(drawn.right, x), std::max(drawn.bottom, y)};
    };
    for (const TMetaCommand& c : content.Commands) {
        switch (c.Op) {
            case TMetaOp::WindowOrg:
                if (!origin) origin = POINT{c.X, c.Y};
                break;
            case TMetaOp::WindowExt:
                if (!extent) extent = POINT{c.X, c.Y};
                break;
            case TMetaOp::MoveTo:
            case TMetaOp::LineTo:
            // Only the text's reference point is covered, as its extent is not known here.
            case TMetaOp::Text: cover(c.X, c.Y); break;
            case TMetaOp::Rectangle:
            case TMetaOp::Ellipse:
            case TMetaOp::PatBlt:
            case TMetaOp::Blt:
                cover(c.X, c.Y);
                cover(c.Right, c.Bottom);
                break;
            case TMetaOp::Polyline:
            case TMetaOp::Polygon:
                for (const POINT& p : c.Points) cover(p.x, p.y);
                break;
            default: break;
        }
    }
    if (extent) {
        const POINT o = origin.value_or(POINT{0, 0});
        // An extent may be negative when an axis runs the other way: origin (0, 100) with extent
        // (200, -100) gives the frame 0, 0, 200, 100.
        return RECT{std::min(o.x, o.x + extent->x), std::min(o.y, o.y + extent->y), std::max(o.x, o.x + extent->x),
                    std::max(o.y, o.y + extent->y)};
    }
    file.Require(drawn.left <= drawn.right, "no picture size");
    return drawn;
}

}  // namespace

TMetafileContent DecodeWmf(std::span<const uint8_t> data) {
    const TByteReader file(data, "Metafile");
    const bool placeable = file.Size() >= 4 && file.U32(0) == kPlaceableKey;
    const size_t header = placeable ? kPlaceableSize : 0;
    file.Require(file.Size() >= header + kHeaderSize, "the data is truncated");
    const uint16_t type = file.U16(header);
    file.Require((type == 1 || type == 2) && file.U16(header + 2) == 9, "unknown header");
    TMetafileContent content;
    content.ObjectCount = file.U16(header + 10);
    std::vector<bool> used(content.ObjectCount, false);

    size_t offset = header + kHeaderSize;
    bool ended = false;
    while (!ended) {
        file.Require(offset + 6 <= file.Size(), "missing end record");
        // Record sizes count 16-bit words. Doubling in 64 bits keeps a huge count from wrapping
        // round to a small one.
        const uint64_t size = static_cast<uint64_t>(file.U32(offset)) * 2;
        const uint16_t function = file.U16(offset + 4);
        // Six bytes hold the size and the function number. Refusing less also ensures that the
        // loop moves forward with every record.
        file.Require(size >= 6 && size <= file.Size() - offset, "record size out of range");
        const TByteReader record(file.Bytes(offset, static_cast<size_t>(size)), "Metafile");
        TWmfRecordDecoder(record, content, used).Decode(function);
        ended = function == META_EOF;
        offset += static_cast<size_t>(size);
    }

    content.Frame =
        placeable ? RECT{file.I16(6), file.I16(8), file.I16(10), file.I16(12)} : RecordedFrame(file, content);
    // A picture 2880 units wide at 1440 units per inch becomes 2880 * 96 / 1440 = 192 pixels; at
    // 96 the factor is 1.
    const uint16_t unitsPerInch = placeable ? file.U16(14) : 96;
    file.Require(unitsPerInch > 0, "zero units per inch");
    const int64_t boxWidth = static_cast<int64_t>(content.Frame.right) - content.Frame.left;
    const int64_t boxHeight = static_cast<int64_t>(content.Frame.bottom) - content.Frame.top;
    file.Require(boxWidth > 0 && boxHeight > 0, "empty bounding box");
    content.Width = static_cast<int>(boxWidth * 96 / unitsPerInch);
    content.Height = static_cast<int>(boxHeight * 96 / unitsPerInch);
    // The division rounds down, so a box of 10 units at 1440 per inch comes to 0 pixels and is
    // refused.
    file.Require(content.Width > 0 && content.Height > 0, "empty picture size");
    file.Require(static_cast<int64_t>(content.Width) * content.Height <= kMaxPixels, "picture size too large");
    return content;
}
