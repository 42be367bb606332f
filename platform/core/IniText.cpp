/*
 * Converts a settings section between text and an ordered list of names and values. Parsing checks
 * the whole text for NUL bytes and UTF-8 form first, then reads it line by line and returns
 * nothing at the first damaged line, so a caller gets all values or none.
 */
#include "core/IniText.h"

#include <sstream>

#include "core/TextCase.h"

namespace {
bool IsUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        if (c >= 0x80) {
            if ((c & 0xE0) == 0xC0)
                extra = 1;
            else if ((c & 0xF0) == 0xE0)
                extra = 2;
            else if ((c & 0xF8) == 0xF0)
                extra = 3;
            else
                return false;
        }
        // A lead byte announcing two more needs three bytes left; this also keeps s[i + k] in
        // range.
        if (s.size() - i <= extra) return false;
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}
}  // namespace

std::optional<TIniValues> ParseIniSection(const std::string& text) {
    if (text.find('\0') != std::string::npos || !IsUtf8(text)) return std::nullopt;
    TIniValues values;
    bool first = true;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find('\r') != std::string::npos) return std::nullopt;  // only CR LF line ends
        if (Trim(line).empty()) continue;
        // Only the first line may be the heading; every later line is a value, whatever
        // its name looks like, so no stored name can be mistaken for anything else.
        const bool heading = first && line.front() == '[' && line.back() == ']';
        // Cleared only after a line that is not blank, so blank lines may precede the heading.
        first = false;
        if (heading) continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0) return std::nullopt;
        // The first '=' splits the line: "a=b=c" gives "a" and "b=c". Blanks are kept, and the
        // value may be empty.
        values.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    return values;
}

std::string FormatIniSection(const std::string& section, const TIniValues& values) {
    std::string text = "[" + section + "]\n";
    for (const auto& [name, value] : values) text += name + "=" + value + "\n";
    return text;
}
