#pragma once
// Small picture files built byte by byte, so that the readers are tested against the file
// formats themselves rather than against the library's own writers.
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/Colors.h"

struct TBytes {
    std::vector<uint8_t> Data;
    void U8(uint32_t v) { Data.push_back(static_cast<uint8_t>(v)); }
    void U16(uint32_t v) {
        U8(v);
        U8(v >> 8);
    }
    void U32(uint32_t v) {
        U16(v);
        U16(v >> 16);
    }
    void Rect(int l, int t, int r, int b) {
        U32(static_cast<uint32_t>(l));
        U32(static_cast<uint32_t>(t));
        U32(static_cast<uint32_t>(r));
        U32(static_cast<uint32_t>(b));
    }
    void PutU32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) Data[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
};

// A 16 x 16 icon of one 32-bit image: the left half opaque red, the right half transparent.
std::vector<uint8_t> SampleIcon();

// A 96 x 48 enhanced metafile (reference device at 96 pixels per inch): a red rectangle
// over (0,0)-(48,48) with a blue outline, a 2 x 2 green bitmap stretched over
// (60,10)-(90,40), and the text "EMF" at (50,30) in a 14-pixel bold font.
std::vector<uint8_t> SampleEmf();

// A Windows metafile, 960 x 480 logical units at 960 per inch (96 x 48 pixels): a blue
// rectangle over logical (0,0)-(480,480), then its brush is deleted and the slot reused for
// a yellow brush filling (600,100)-(900,400), and the text "WMF" at (500,250) in a font
// 140 units (14 pixels) high. Without the placeable header that gives its size, with or
// without the records that set its window.
enum class TWmfSample { Placeable, Bare, BareWithoutWindow };
std::vector<uint8_t> SampleWmf(TWmfSample kind = TWmfSample::Placeable);
