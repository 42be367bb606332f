/*
 * Expands a format string in one left-to-right pass, copying plain text and letting each directive
 * other than %% take the next argument. The argument's stored variant type decides whether the
 * directive fits it. A misfit ends in one helper that raises EConvertError quoting the whole
 * format.
 */
#include "core/Format.h"

#include <cstdint>
#include <limits>

#include "core/Exceptions.h"
#include "core/NumberText.h"

namespace {

[[noreturn]] void Invalid(std::string_view format) {
    throw EConvertError("Format '" + std::string(format) + "' invalid or incompatible with argument");
}

// The unsigned reading of an integer argument: a signed value that fits 32 bits as its 32-bit
// pattern (the width of the platform's integer), a wider one as its 64-bit pattern.
unsigned long long AsUnsigned(const FormatArg& arg, std::string_view format) {
    const auto& v = arg.Value();
    if (const auto* u = std::get_if<unsigned long long>(&v)) return *u;
    const auto* s = std::get_if<long long>(&v);
    if (!s) Invalid(format);
    // For example, -1 becomes 4294967295 here, while 3000000000 does not fit and keeps its 64-bit
    // value.
    if (*s >= std::numeric_limits<int32_t>::min() && *s <= std::numeric_limits<int32_t>::max())
        return static_cast<uint32_t>(*s);
    return static_cast<unsigned long long>(*s);
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string result;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            result += format[i];
            continue;
        }
        // A lone '%' at the end of the format has no directive letter and is refused.
        if (++i == format.size()) Invalid(format);
        const char directive = format[i];
        if (directive == '%') {
            result += '%';
            continue;
        }
        // Checked after %%, which uses up no argument; arguments left over at the end are ignored.
        if (next == args.size()) Invalid(format);
        const FormatArg& arg = args[next++];
        const auto& v = arg.Value();
        switch (directive) {
            case 'd':
                // Both variants are tried, so an unsigned value above the signed 64-bit range
                // still prints as positive.
                if (const auto* s = std::get_if<long long>(&v))
                    result += IntToStr(*s);
                else if (const auto* u = std::get_if<unsigned long long>(&v))
                    result += IntToStr(*u);
                else
                    Invalid(format);
                break;
            case 'u': result += IntToStr(AsUnsigned(arg, format)); break;
            case 'x': result += IntToHex(AsUnsigned(arg, format), 1); break;
            case 's':
                if (const auto* text = std::get_if<std::string>(&v))
                    result += *text;
                else
                    Invalid(format);
                break;
            default: Invalid(format);
        }
    }
    return result;
}
