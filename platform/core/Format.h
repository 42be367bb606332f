#pragma once
// Message formatting: Format("Value must be between %d and %d", low, high).
// Directives: %d (signed decimal), %u (unsigned decimal), %x (upper-case hexadecimal),
// %s (text) and %% (a percent sign). A signed argument that fits 32 bits is read as a 32-bit
// pattern by %u and %x, so Format("%x", -1) is "FFFFFFFF". A directive that has no argument,
// or one of the wrong kind, raises EConvertError.
#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>

class FormatArg {
public:
    template <std::signed_integral T>
    FormatArg(T value) : FValue(static_cast<long long>(value)) {}
    template <std::unsigned_integral T>
    FormatArg(T value) : FValue(static_cast<unsigned long long>(value)) {}
    FormatArg(std::string_view text) : FValue(std::string(text)) {}
    FormatArg(const std::string& text) : FValue(text) {}
    FormatArg(const char* text) : FValue(std::string(text)) {}

    const std::variant<long long, unsigned long long, std::string>& Value() const { return FValue; }

private:
    std::variant<long long, unsigned long long, std::string> FValue;
};

std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(format, list);
}
