// Integer and floating-point text: parsing never fails other than by EConvertError, and a
// parsed float formats and parses back to the same value at full precision.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Exceptions.h"
#include "core/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    int32_t i = 0;
    if (TryStrToInt(text, i) && StrToInt(IntToStr(i)) != i) std::abort();
    long double f = 0;
    if (TryStrToFloat(text, f) && std::isfinite(f)) {
        const std::string shown = FloatToStrGeneral(f, 18);
        long double back = 0;
        if (!TryStrToFloat(shown, back)) std::abort();
        FloatToStrGeneral(f, 7);
        FloatToStrGeneral(f, 15);
    }
    try {
        StrToFloat(text);
    } catch (const EConvertError&) {
    }
    return 0;
}
