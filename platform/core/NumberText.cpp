/*
 * Converts integers and floating point numbers to and from text, using the decimal separator in
 * FormatSettings. The Try functions do the parsing and report bad text by returning false, leaving
 * the caller's value as it was; StrToInt and StrToFloat wrap them and raise EConvertError instead.
 * FloatToStr goes through FloatToStrGeneral, which takes rounded decimal digits from the standard
 * library and lays them out itself, in fixed or exponent form.
 */
#include "core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/Exceptions.h"
#include "core/Format.h"
#include "core/FormatSettings.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the whole of `digits` in `base` into `value`; false when it is empty, holds another
// character, or exceeds `limit`.
bool ReadDigits(std::string_view digits, unsigned base, uint64_t limit, uint64_t& value) {
    if (digits.empty()) return false;
    value = 0;
    for (char c : digits) {
        const int d = base == 16 ? HexValue(c) : (IsDigit(c) ? c - '0' : -1);
        if (d < 0) return false;
        // Checking the limit after each digit also keeps this from wrapping: the callers' limits
        // fit 32 bits, so value times 16 plus a digit stays far inside 64 bits.
        value = value * base + static_cast<unsigned>(d);
        if (value > limit) return false;
    }
    return true;
}

size_t HexPrefixLength(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) return 2;
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) return 1;
    return 0;
}

}  // namespace

std::string HexDigits(uint64_t value, int digits) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string result;
    // The body runs before the test so that 0 still gives one digit.
    do {
        result.insert(result.begin(), Hex[value % 16]);
        value /= 16;
    } while (value != 0);
    // Pads only; a value with more digits than asked for is never cut.
    if (static_cast<int>(result.size()) < digits) result.insert(0, digits - result.size(), '0');
    return result;
}

bool TryStrToInt(std::string_view text, int32_t& value) {
    // For text that is all blanks the search gives npos, and the minimum turns that into removing
    // everything; the empty rest then fails in ReadDigits. Trailing blanks are not removed and
    // make the text invalid.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    uint64_t magnitude = 0;
    if (const size_t prefix = HexPrefixLength(text)) {
        if (!ReadDigits(text.substr(prefix), 16, std::numeric_limits<uint32_t>::max(), magnitude)) return false;
        // Hexadecimal text is a 32-bit pattern, so $FFFFFFFF gives -1. A sign before the prefix is
        // refused, as it leads to the decimal branch, where the prefix is no digit.
        value = static_cast<int32_t>(static_cast<uint32_t>(magnitude));
        return true;
    }
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // The negative range reaches one further: -2147483648 is accepted, 2147483648 is not.
    const uint64_t limit = uint64_t{std::numeric_limits<int32_t>::max()} + (negative ? 1 : 0);
    if (!ReadDigits(text, 10, limit, magnitude)) return false;
    // Negated in 64 bits, because 2147483648 has no positive 32-bit form.
    value = static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude));
    return true;
}

int32_t StrToInt(std::string_view text) {
    int32_t value = 0;
    if (!TryStrToInt(text, value)) throw EConvertError(Format("'%s' is not a valid integer value", text));
    return value;
}

std::string FloatToStrGeneral(long double value, int precision) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";

    // Both conversions round correctly to the wanted digits, as "d.ddde-05". Most values come
    // from a double or a single, and the double conversion gives the same digits for them at a
    // fifth of the cost of the long double one.
    char buffer[64];
    const long double magnitude = std::fabs(value);
    const auto narrow = static_cast<double>(magnitude);
    // Scientific form has one digit before the point, so this gives precision significant digits
    // in total.
    const int decimals = precision - 1;
    // The conversion writes no terminating NUL; the last byte of the buffer is held back for it,
    // and the digit loop and atoi below rely on it.
    const std::to_chars_result written =
        static_cast<long double>(narrow) == magnitude
            ? std::to_chars(buffer, buffer + sizeof buffer - 1, narrow, std::chars_format::scientific, decimals)
            : std::to_chars(buffer, buffer + sizeof buffer - 1, magnitude, std::chars_format::scientific, decimals);
    *written.ptr = '\0';
    std::string digits;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (IsDigit(*p)) digits += *p;
    const int e = std::atoi(p + 1) + 1;  // value = 0.d1d2... * 10^e
    // At least one digit stays, since zero was handled above and the first digit is therefore not
    // 0.
    digits.erase(digits.find_last_not_of('0') + 1);

    const char separator = FormatSettings.DecimalSeparator;
    std::string result = value < 0 ? "-" : "";
    const int count = static_cast<int>(digits.size());
    // Fixed form covers values from 0.0001 up to precision digits before the separator. 0.000123
    // has digits 123 and e = -3, giving 0.000123; 0.0000123 has e = -4 and becomes 1.23E-5.
    if (e >= -3 && e <= precision) {
        if (e <= 0) {
            result += '0';
            result += separator;
            result.append(-e, '0');
            result += digits;
        } else if (count <= e) {
            result += digits;
            // Puts back zeros that were stripped or stand before the units: 1200 has digits 12 and
            // e = 4, so two are added.
            result.append(e - count, '0');
        } else {
            result += digits.substr(0, e);
            result += separator;
            result += digits.substr(e);
        }
    } else {
        result += digits[0];
        if (count > 1) {
            result += separator;
            result += digits.substr(1);
        }
        result += 'E';
        // Back to an exponent for one digit before the separator, undoing the 1 added when e was
        // read.
        result += IntToStr(e - 1);
    }
    return result;
}

std::string FloatToStr(long double value) { return FloatToStrGeneral(value, 15); }

bool TryStrToFloat(std::string_view text, long double& value) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);

    // Check the form here and hand the converter a plain C-locale copy, so that the decimal
    // separator is the settings' and a "+" sign is allowed.
    std::string plain;
    size_t i = 0;
    if (text[i] == '+' || text[i] == '-') plain += text[i++];
    size_t mantissaDigits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++mantissaDigits) plain += text[i];
    if (i < text.size() && text[i] == FormatSettings.DecimalSeparator) {
        plain += '.';
        for (++i; i < text.size() && IsDigit(text[i]); ++i, ++mantissaDigits) plain += text[i];
    }
    // Digits may stand on either side of the separator, so "5." and ".5" pass, but a lone
    // separator or sign does not.
    if (mantissaDigits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        const size_t exponentStart = i;
        for (; i < text.size() && IsDigit(text[i]); ++i) plain += text[i];
        // An exponent mark needs at least one digit after it, so "1e" and "1e+" are refused.
        if (i == exponentStart) return false;
    }
    if (i != text.size()) return false;

    // from_chars accepts a leading minus but not a plus, so the plus is skipped.
    const char* begin = plain.data() + (plain[0] == '+' ? 1 : 0);
    const char* end = plain.data() + plain.size();
    long double result = 0;
    const auto [stop, error] = std::from_chars(begin, end, result);
    // A well-formed number can still fail here when its magnitude is out of range for a long
    // double.
    if (error != std::errc() || stop != end) return false;
    value = result;
    return true;
}

long double StrToFloat(std::string_view text) {
    long double value = 0;
    if (!TryStrToFloat(text, value)) throw EConvertError(Format("'%s' is not a valid floating point value", text));
    return value;
}
