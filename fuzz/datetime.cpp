// Date and time text: parsing raises nothing but EConvertError, and what parses formats.
#include <cstdint>
#include <string>

#include "core/DateTimeText.h"
#include "core/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        DateToStr(StrToDate(text));
    } catch (const EConvertError&) {
    }
    try {
        TimeToStr(StrToTime(text));
    } catch (const EConvertError&) {
    }
    try {
        DateTimeToStr(StrToDateTime(text));
    } catch (const EConvertError&) {
    }
    return 0;
}
