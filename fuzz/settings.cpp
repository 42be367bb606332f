// A settings section file: any bytes parse or are refused as damaged, and the values that
// parse write back to text that parses to exactly the same values.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/IniText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto values = ParseIniSection(text);
    if (!values) return 0;
    const auto again = ParseIniSection(FormatIniSection("S", *values));
    if (!again || *again != *values) std::abort();
    return 0;
}
