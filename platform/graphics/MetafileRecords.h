#pragma once
// A metafile decoded into drawing commands, checked once when the file is read so that
// playing it touches nothing but these commands.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "graphics/ByteReader.h"
#include "graphics/PixelBuffer.h"
#include "windowing/GdiObjects.h"

enum class TMetaOp : uint8_t {
    WindowOrg,
    WindowExt,
    ViewportOrg,
    ViewportExt,
    MapMode,
    CreatePen,
    CreateBrush,
    CreateFont,
    CreateOther,  // an object this player does not draw with, holding its place
    Select,
    SelectStock,
    Delete,
    TextColor,
    BkColor,
    BkMode,
    Rop2,
    TextAlign,
    PolyFillMode,
    MoveTo,
    LineTo,
    Rectangle,
    Ellipse,
    Polyline,
    Polygon,
    Text,
    PatBlt,
    Blt,
    SaveDC,
    RestoreDC
};

struct TMetaCommand {
    TMetaOp Op{};
    // Object index, point, or the first value.
    int32_t X = 0;
    int32_t Y = 0;
    // Rectangles and blit destinations: left, top, right, bottom in X, Y, Right, Bottom.
    int32_t Right = 0;
    int32_t Bottom = 0;
    // Colour, mode, style or raster operation.
    uint32_t Value = 0;
    LOGPEN Pen{};
    LOGBRUSH Brush{};
    LOGFONT Font{};
    std::vector<POINT> Points{};
    std::string Text{};
    UINT TextOptions = 0;
    RECT TextRect{};
    TPixelBuffer Pixels{};
    RECT Source{};
};

struct TMetafileContent {
    bool Enhanced = false;
    // The picture's size in pixels at 96 per inch.
    int Width = 0;
    int Height = 0;
    // Enhanced: the picture frame in reference-device pixels, which drawing maps onto the
    // destination. Windows metafiles: the placeable header's box in logical units.
    RECT Frame;
    int ObjectCount = 0;
    std::vector<TMetaCommand> Commands;
};

// Raise EInvalidGraphic naming the problem for malformed, truncated or oversized data.
TMetafileContent DecodeEmf(std::span<const uint8_t> data);
TMetafileContent DecodeWmf(std::span<const uint8_t> data);
// A device-independent bitmap given as its info header (with palette) and pixel bits.
TPixelBuffer DecodeDib(std::span<const uint8_t> info, std::span<const uint8_t> bits);
// The numeric fields of a font record at `at`: five integers of `integerBytes` (2 or 4)
// each, from height to weight, then eight bytes from italic to pitch and family. The face
// name, stored differently by each kind of metafile, is left to the caller.
LOGFONT DecodeLogFont(const TByteReader& in, size_t at, size_t integerBytes);
// A source rectangle given in a bottom-up DIB's own coordinates (y from the bottom row) as
// rows of the decoded, top-down pixels.
RECT DibSourceRect(const TPixelBuffer& pixels, int32_t x, int32_t y, int32_t width, int32_t height);

// Plays the commands onto the context so that the picture's frame fills `dest`.
void PlayMetafile(HDC dc, const TMetafileContent& content, const RECT& dest);

// Upper bounds on counts read from a metafile header.
inline constexpr int kMaxMetafileObjects = 65535;
inline constexpr size_t kMaxPolyPoints = 1u << 20;
