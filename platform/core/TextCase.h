#pragma once
// Letter case and blanks of 8-bit text. Only ASCII letters have a case here: bytes of
// multi-byte characters compare as they are.
#include <string>
#include <string_view>

// Negative, zero or positive as a sorts before, with or after b, ASCII letters folded.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
// Without leading and/or trailing blanks and control characters (bytes up to 32).
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
