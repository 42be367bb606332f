/*
 * Turns the bytes of an enhanced metafile into a TMetafileContent holding a picture frame, a size
 * and a list of drawing commands. DecodeEmf checks the header, works out frame and size, then
 * walks the records up to the end record. Each record after the header gets a reader of its own
 * and a short-lived TEmfRecordDecoder, which appends to the shared content. Field offsets in the
 * decoder therefore count from the record's start, where the type and size words fill bytes 0 to
 * 7. ObjectCount has to be set before the walk, because Slot checks object indexes against it.
 */
#include <QString>

#include "graphics/ByteReader.h"
#include "graphics/MetafileRecords.h"

namespace {
// The values are the record numbers of the file format, so they must not be renumbered. EMR_HEADER
// and EMR_EOF steer the walk in DecodeEmf and produce no command.
enum : uint32_t {
    EMR_HEADER = 1,
    EMR_POLYGON = 3,
    EMR_POLYLINE = 4,
    EMR_SETWINDOWEXTEX = 9,
    EMR_SETWINDOWORGEX = 10,
    EMR_SETVIEWPORTEXTEX = 11,
    EMR_SETVIEWPORTORGEX = 12,
    EMR_EOF = 14,
    EMR_SETMAPMODE = 17,
    EMR_SETBKMODE = 18,
    EMR_SETPOLYFILLMODE = 19,
    EMR_SETROP2 = 20,
    EMR_SETTEXTALIGN = 22,
    EMR_SETTEXTCOLOR = 24,
    EMR_SETBKCOLOR = 25,
    EMR_MOVETOEX = 27,
    EMR_SAVEDC = 33,
    EMR_RESTOREDC = 34,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_ELLIPSE = 42,
    EMR_RECTANGLE = 43,
    EMR_LINETO = 54,
    EMR_BITBLT = 76,
    EMR_STRETCHBLT = 77,
    EMR_STRETCHDIBITS = 81,
    EMR_EXTCREATEFONTINDIRECTW = 82,
    EMR_EXTTEXTOUTW = 84,
    EMR_POLYGON16 = 86,
    EMR_POLYLINE16 = 87,
    EMR_EXTCREATEPEN = 95,
};
constexpr uint32_t kEmfSignature = 0x464D4520;  // " EMF"
// The high bit of an object index marks a stock object; Select strips it, so 0x80000005 becomes
// stock number 5.
constexpr uint32_t kStockObject = 0x80000000u;

// `chars` counts UTF-16 code units, so a surrogate pair takes two. Each unit is put together low
// byte first: 0x41 0x00 gives 0x0041. Both callers bound `chars` beforehand, by 32 or by half the
// record size.
std::string Utf16Text(const TByteReader& in, size_t offset, size_t chars) {
    const auto bytes = in.Bytes(offset, chars * 2);
    std::u16string text(chars, u'\0');
    for (size_t i = 0; i < chars; ++i) text[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    return QString::fromStdU16String(text).toStdString();
}

// Decodes one record (the reader covers exactly the record) into `content`.
class TEmfRecordDecoder {
public:
    TEmfRecordDecoder(const TByteReader& in, TMetafileContent& content) : FIn(in), FContent(content) {}

    // Appends at most one command for a record. The numbers passed to the helpers say where the
    // fields start (Box, Pen) or how many bytes a coordinate takes (Points).
    void Decode(uint32_t type) {
        switch (type) {
            case EMR_SETWINDOWEXTEX: Pair(TMetaOp::WindowExt); break;
            case EMR_SETWINDOWORGEX: Pair(TMetaOp::WindowOrg); break;
            case EMR_SETVIEWPORTEXTEX: Pair(TMetaOp::ViewportExt); break;
            case EMR_SETVIEWPORTORGEX: Pair(TMetaOp::ViewportOrg); break;
            case EMR_MOVETOEX: Pair(TMetaOp::MoveTo); break;
            case EMR_LINETO: Pair(TMetaOp::LineTo); break;
            case EMR_SETMAPMODE: Value(TMetaOp::MapMode); break;
            case EMR_SETBKMODE: Value(TMetaOp::BkMode); break;
            case EMR_SETPOLYFILLMODE: Value(TMetaOp::PolyFillMode); break;
            case EMR_SETROP2: Value(TMetaOp::Rop2); break;
            case EMR_SETTEXTALIGN: Value(TMetaOp::TextAlign); break;
            case EMR_SETTEXTCOLOR: Value(TMetaOp::TextColor); break;
            case EMR_SETBKCOLOR: Value(TMetaOp::BkColor); break;
            case EMR_SAVEDC: Add({.Op = TMetaOp::SaveDC}); break;
            // The level is signed: in GDI a negative one counts back from the latest save, -1
            // being the latest itself.
            case EMR_RESTOREDC: Add({.Op = TMetaOp::RestoreDC, .X = FIn.I32(8)}); break;
            case EMR_RECTANGLE: Box(TMetaOp::Rectangle, 8); break;
            case EMR_ELLIPSE: Box(TMetaOp::Ellipse, 8); break;
            case EMR_POLYLINE: Points(TMetaOp::Polyline, 4); break;
            case EMR_POLYGON: Points(TMetaOp::Polygon, 4); break;
            case EMR_POLYLINE16: Points(TMetaOp::Polyline, 2); break;
            case EMR_POLYGON16: Points(TMetaOp::Polygon, 2); break;
            case EMR_SELECTOBJECT: Select(); break;
            case EMR_DELETEOBJECT: Add({.Op = TMetaOp::Delete, .X = Slot(FIn.U32(8))}); break;
            case EMR_CREATEPEN: Pen(12); break;
            // The extended record has four words about a pattern bitmap between the index and the
            // pen, so the style moves from 12 to 12 + 16 = 28.
            case EMR_EXTCREATEPEN: Pen(28); break;
            case EMR_CREATEBRUSHINDIRECT: {
                TMetaCommand c{.Op = TMetaOp::CreateBrush, .X = Slot(FIn.U32(8))};
                c.Brush.lbStyle = FIn.U32(12);
                c.Brush.lbColor = FIn.U32(16);
                c.Brush.lbHatch = FIn.U32(20);
                // Solid, null and hatched brushes are fully described by the three fields above;
                // the styles beyond BS_HATCHED are refused.
                FIn.Require(c.Brush.lbStyle <= BS_HATCHED, "unsupported brush style");
                Add(std::move(c));
                break;
            }
            case EMR_EXTCREATEFONTINDIRECTW: Font(); break;
            case EMR_EXTTEXTOUTW: Text(); break;
            case EMR_BITBLT: Blt(false); break;
            case EMR_STRETCHBLT: Blt(true); break;
            case EMR_STRETCHDIBITS: StretchDib(); break;
            default: break;  // records that do not draw here are skipped
        }
    }

private:
    void Add(TMetaCommand c) { FContent.Commands.push_back(std::move(c)); }
    void Pair(TMetaOp op) { Add({.Op = op, .X = FIn.I32(8), .Y = FIn.I32(12)}); }
    void Value(TMetaOp op) { Add({.Op = op, .Value = FIn.U32(8)}); }
    void Box(TMetaOp op, size_t at) {
        Add({.Op = op, .X = FIn.I32(at), .Y = FIn.I32(at + 4), .Right = FIn.I32(at + 8), .Bottom = FIn.I32(at + 12)});
    }
    // Accepts 1 to ObjectCount - 1: with a count of 3, the indexes 1 and 2 pass. ObjectCount comes
    // from a 16-bit field, so neither cast can change a value that matters.
    int32_t Slot(uint32_t index) {
        FIn.Require(index > 0 && index < static_cast<uint32_t>(FContent.ObjectCount), "object index out of range");
        return static_cast<int32_t>(index);
    }
    void Select() {
        const uint32_t index = FIn.U32(8);
        // The stock bit is tested before Slot is called, since an index with that bit set lies far
        // above any ObjectCount and would be refused.
        if (index & kStockObject)
            Add({.Op = TMetaOp::SelectStock, .X = static_cast<int32_t>(index & ~kStockObject)});
        else
            Add({.Op = TMetaOp::Select, .X = Slot(index)});
    }
    void Points(TMetaOp op, size_t coordinateBytes) {
        const uint32_t count = FIn.U32(24);
        // Checked before the resize, so that a false count cannot ask for a huge array. Three
        // 16-bit points need 3 * 2 * 2 = 12 bytes after the 28 bytes of fixed fields.
        FIn.Require(count <= kMaxPolyPoints && count * coordinateBytes * 2 <= FIn.Size() - 28,
                    "point count out of range");
        TMetaCommand c{.Op = op};
        c.Points.resize(count);
        for (uint32_t i = 0; i < count; ++i) {
            // A point takes 4 or 8 bytes, so the third 16-bit point (i = 2) starts at 28 + 2 * 2 *
            // 2 = 36, with its y at 38.
            const size_t at = 28 + i * coordinateBytes * 2;
            c.Points[i] =
                coordinateBytes == 4 ? POINT{FIn.I32(at), FIn.I32(at + 4)} : POINT{FIn.I16(at), FIn.I16(at + 2)};
        }
        Add(std::move(c));
    }
    // A pen's style, width and colour, laid out alike in both pen records (the colour
    // follows a second width or a brush style).
    void Pen(size_t styleAt) {
        TMetaCommand c{.Op = TMetaOp::CreatePen, .X = Slot(FIn.U32(8))};
        // The low four bits hold the line style; an extended pen also packs its type, end caps and
        // joins above them. A geometric dashed pen, 0x10001, is kept as 1.
        c.Pen.lopnStyle = FIn.U32(styleAt) & 0xF;
        c.Pen.lopnWidth.x = FIn.I32(styleAt + 4);
        c.Pen.lopnColor = FIn.U32(styleAt + 12);
        Add(std::move(c));
    }
    void Font() {
        TMetaCommand c{.Op = TMetaOp::CreateFont, .X = Slot(FIn.U32(8))};
        c.Font = DecodeLogFont(FIn, 12, 4);
        // The name field has room for 32 code units and follows the 28 bytes of numeric fields, 12
        // + 28 = 40. A name that fills it has no terminator, so the count has to stop at 32.
        size_t chars = 0;
        while (chars < 32 && FIn.U16(40 + chars * 2) != 0) ++chars;
        c.Font.lfFaceName = Utf16Text(FIn, 40, chars);
        Add(std::move(c));
    }
    void Text() {
        const uint32_t chars = FIn.U32(44);
        const uint32_t offset = FIn.U32(48);
        // Bounds the length by what the record could hold before Utf16Text doubles it and
        // allocates the string. The text's offset counts from the start of the record, which is
        // what this reader covers.
        FIn.Require(chars <= FIn.Size() / 2, "text length out of range");
        TMetaCommand c{.Op = TMetaOp::Text, .X = FIn.I32(36), .Y = FIn.I32(40)};
        c.TextOptions = FIn.U32(52);
        c.TextRect = RECT{FIn.I32(56), FIn.I32(60), FIn.I32(64), FIn.I32(68)};
        c.Text = Utf16Text(FIn, offset, chars);
        Add(std::move(c));
    }
    // BitBlt and StretchBlt: without a source bitmap the operation paints with the brush.
    void Blt(bool stretch) {
        TMetaCommand c{.Op = TMetaOp::Blt, .X = FIn.I32(24), .Y = FIn.I32(28)};
        // The record stores a width and height, the command the far edges: x 10 and width 20 give
        // Right 30. A negative width puts Right left of X.
        c.Right = FIn.Sum(c.X, FIn.I32(32));
        c.Bottom = FIn.Sum(c.Y, FIn.I32(36));
        c.Value = FIn.U32(40);
        const uint32_t infoBytes = FIn.U32(88);
        // The destination and raster operation are already in the command, so only its kind
        // changes. This must come before the bitmap fields are used, as there is no bitmap to
        // decode.
        if (infoBytes == 0) {
            c.Op = TMetaOp::PatBlt;
            Add(std::move(c));
            return;
        }
        c.Pixels = DecodeDib(FIn.Bytes(FIn.U32(84), infoBytes), FIn.Bytes(FIn.U32(92), FIn.U32(96)));
        const int32_t sx = FIn.I32(44), sy = FIn.I32(48);
        // Only the stretching record carries a source size. For BitBlt the source takes the
        // destination's: with sx 5, X 10 and Right 30, the source ends at 5 + 20 = 25.
        c.Source = stretch ? RECT{sx, sy, FIn.Sum(sx, FIn.I32(100)), FIn.Sum(sy, FIn.I32(104))}
                           : RECT{sx, sy, FIn.Sum(sx, int64_t{c.Right} - c.X), FIn.Sum(sy, int64_t{c.Bottom} - c.Y)};
        Add(std::move(c));
    }
    void StretchDib() {
        TMetaCommand c{.Op = TMetaOp::Blt, .X = FIn.I32(24), .Y = FIn.I32(28)};
        c.Right = FIn.Sum(c.X, FIn.I32(72));
        c.Bottom = FIn.Sum(c.Y, FIn.I32(76));
        c.Value = FIn.U32(68);
        c.Pixels = DecodeDib(FIn.Bytes(FIn.U32(48), FIn.U32(52)), FIn.Bytes(FIn.U32(56), FIn.U32(60)));
        // Needs c.Pixels decoded first, because the source rectangle is worked out against the
        // bitmap.
        c.Source = DibSourceRect(c.Pixels, FIn.I32(32), FIn.I32(36), FIn.I32(40), FIn.I32(44));
        Add(std::move(c));
    }

    // Both are references, so a decoder must not outlive the record reader or the content;
    // DecodeEmf uses it as a temporary for a single record.
    const TByteReader& FIn;
    TMetafileContent& FContent;
};
}  // namespace

TMetafileContent DecodeEmf(std::span<const uint8_t> data) {
    const TByteReader file(data, "Enhanced metafile");
    // The last header field read below is the word at 84, which ends at byte 88.
    file.Require(file.Size() >= 88, "the data is truncated");
    file.Require(file.U32(0) == EMR_HEADER && file.U32(40) == kEmfSignature, "not an enhanced metafile");
    TMetafileContent content;
    content.Enhanced = true;
    const RECT bounds{file.I32(8), file.I32(12), file.I32(16), file.I32(20)};
    const RECT frame{file.I32(24), file.I32(28), file.I32(32), file.I32(36)};
    content.ObjectCount = file.U16(56);
    const int64_t deviceX = file.I32(72), deviceY = file.I32(76);
    const int64_t millimetresX = file.I32(80), millimetresY = file.I32(84);

    // The frame (hundredths of a millimetre) in reference-device pixels; 96 per inch when the
    // header gives no usable device size.
    const bool deviceKnown = deviceX > 0 && deviceY > 0 && millimetresX > 0 && millimetresY > 0;
    // With a device 1024 pixels and 320 mm wide, v = 16000 gives 16000 * 1024 / 32000 = 512.
    // Without a device size, 2540 (one inch) gives 96. Two 32-bit factors multiply within 64 bits,
    // so only the result needs a range check.
    const auto toDevice = [&](int64_t v, int64_t pixels, int64_t mm) {
        const int64_t device = deviceKnown ? v * pixels / (mm * 100) : v * 96 / 2540;
        file.Require(device >= INT32_MIN && device <= INT32_MAX, "picture frame out of range");
        return static_cast<LONG>(device);
    };
    const int64_t frameWidth = static_cast<int64_t>(frame.right) - frame.left;
    const int64_t frameHeight = static_cast<int64_t>(frame.bottom) - frame.top;
    if (frameWidth > 0 && frameHeight > 0) {
        content.Frame =
            RECT{toDevice(frame.left, deviceX, millimetresX), toDevice(frame.top, deviceY, millimetresY),
                 toDevice(frame.right, deviceX, millimetresX), toDevice(frame.bottom, deviceY, millimetresY)};
        // The size is at 96 per inch whatever the device, so it can differ from the extent of
        // Frame: a frame 2540 wide gives Width 96. Even the widest 32-bit frame gives about 162
        // million, which fits an int.
        content.Width = static_cast<int>(frameWidth * 96 / 2540);
        content.Height = static_cast<int>(frameHeight * 96 / 2540);
    } else {
        // The bounds are inclusive; a right or bottom edge at the end of the range has no frame.
        file.Require(bounds.right < INT32_MAX && bounds.bottom < INT32_MAX, "picture frame out of range");
        content.Frame = RECT{bounds.left, bounds.top, bounds.right + 1, bounds.bottom + 1};
        // Inclusive bounds 0 to 99 make a width of 100. A width beyond the int range turns
        // negative in the cast, and the check below refuses it.
        content.Width = static_cast<int>(static_cast<int64_t>(bounds.right) - bounds.left + 1);
        content.Height = static_cast<int>(static_cast<int64_t>(bounds.bottom) - bounds.top + 1);
    }
    // Also catches a frame too small for one pixel: 26 hundredths of a millimetre give 26 * 96 /
    // 2540 = 0.
    file.Require(content.Width > 0 && content.Height > 0 && content.Frame.right > content.Frame.left &&
                     content.Frame.bottom > content.Frame.top,
                 "empty picture frame");
    file.Require(static_cast<int64_t>(content.Width) * content.Height <= kMaxPixels, "picture size too large");

    size_t offset = 0;
    bool ended = false;
    while (!ended) {
        // Refuses a file whose records run out before an end record, as well as one with a cut-off
        // type and size.
        file.Require(offset + 8 <= file.Size(), "missing end record");
        const uint32_t type = file.U32(offset);
        const uint32_t size = file.U32(offset + 4);
        // A size of at least 8 makes each pass move forward, so the loop ends. The subtraction
        // cannot wrap, because the check above has shown that offset lies inside the file.
        file.Require(size >= 8 && size % 4 == 0 && size <= file.Size() - offset, "record size out of range");
        const TByteReader record(file.Bytes(offset, size), "Enhanced metafile");
        // The header is the record at offset 0; it is stepped over by its own size, its fields
        // having been read above.
        if (offset > 0) {
            file.Require(type != EMR_HEADER, "repeated header");
            TEmfRecordDecoder(record, content).Decode(type);
        }
        ended = type == EMR_EOF;
        // The step uses the record's stated size, not what was decoded, so unknown records and
        // unread trailing fields do no harm. Data after the end record is ignored.
        offset += size;
    }
    return content;
}
