#pragma once
// Integers and floating-point numbers to and from text.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

template <std::integral T>
std::string IntToStr(T value) {
    return std::to_string(value);
}

std::string HexDigits(uint64_t value, int digits);

// Upper-case hexadecimal with at least `digits` digits. A negative value shows the two's
// complement of its own width: IntToHex(-1, 1) is FFFFFFFF for a 32-bit int.
template <std::integral T>
std::string IntToHex(T value, int digits) {
    return HexDigits(static_cast<std::make_unsigned_t<T>>(value), digits);
}

// A 32-bit integer: optional leading blanks, then either an optional sign and decimal digits,
// or, without a sign, hexadecimal digits after "$", "x", "X", "0x" or "0X". The whole text
// must be used. Decimal must lie in the 32-bit signed range; hexadecimal may go up to FFFFFFFF
// and gives that 32-bit pattern ("$FFFFFFFF" is -1). StrToInt raises EConvertError
// "'%s' is not a valid integer value" quoting the whole text.
bool TryStrToInt(std::string_view text, int32_t& value);
int32_t StrToInt(std::string_view text);

// The general number format: rounded to `precision` significant digits without trailing
// zeros, plain when the decimal exponent lies from -3 to the precision, else scientific
// ("1E-5", "1.5E20"); "INF", "-INF" and "NAN" for the values that are no numbers.
// The decimal separator is FormatSettings'.
std::string FloatToStrGeneral(long double value, int precision);
// The general format with 15 digits, the precision of a double.
std::string FloatToStr(long double value);

// A floating-point number: optional blanks around it, optional sign, decimal digits with
// FormatSettings' decimal separator (at least one digit), optional exponent "e" or "E" with
// optional sign and digits. Infinity and not-a-number are not accepted as text, nor are
// values beyond the range of long double in either direction (1e5000, 1e-5000).
// StrToFloat raises EConvertError "'%s' is not a valid floating point value".
bool TryStrToFloat(std::string_view text, long double& value);
long double StrToFloat(std::string_view text);
