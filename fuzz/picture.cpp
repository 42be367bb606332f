// Picture files: any bytes either load (and then draw, at their own size and stretched) or
// raise the graphics library's error; nothing is read or written outside the data. Built
// once per graphic class (OI_FUZZ_GRAPHIC names it).
#include <cstdint>
#include <span>

#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "graphics/Icon.h"
#include "graphics/Metafile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OI_FUZZ_GRAPHIC graphic;
    try {
        graphic.LoadFromBytes(std::span<const uint8_t>(data, size));
    } catch (const Exception&) {
        return 0;
    }
    TBitmap target;
    target.SetSize(64, 64);
    target.Canvas().Draw(0, 0, &graphic);
    target.Canvas().StretchDraw(RECT{0, 0, 17, 9}, &graphic);
    graphic.SaveToBytes();
    return 0;
}
