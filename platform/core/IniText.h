#pragma once
// The text of one settings section: an optional "[name]" heading, then name=value lines.
#include <optional>
#include <string>
#include <utility>
#include <vector>

using TIniValues = std::vector<std::pair<std::string, std::string>>;

// The values of a section file, or nothing when the text is damaged (not UTF-8, a NUL byte,
// a carriage return other than in a CR LF line end, or a line after the first "[heading]"
// that is neither blank nor name=value).
std::optional<TIniValues> ParseIniSection(const std::string& text);
std::string FormatIniSection(const std::string& section, const TIniValues& values);
