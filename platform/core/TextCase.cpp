/*
 * Folds and trims text byte by byte with its own ASCII tests, so results do not depend on the C
 * locale. The trimming functions scan a view and copy only the part that remains.
 */
#include "core/TextCase.h"

namespace {
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool Blank(char c) { return static_cast<unsigned char>(c) <= 32; }
}  // namespace

int CompareText(std::string_view a, std::string_view b) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        // Folding to upper case decides where punctuation sorts: '_' (95) comes after 'Z' (90),
        // but would come before 'a' (97). The unsigned cast puts bytes from 128 up after ASCII.
        const auto x = static_cast<unsigned char>(Upper(a[i]));
        const auto y = static_cast<unsigned char>(Upper(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Bytes that differ can only match as the two cases of one ASCII letter, which differ in
    // bit 5 alone.
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        const char lower = static_cast<char>(a[i] | 0x20);
        // Bit 5 alone is not enough: '@' (0x40) and '`' (0x60) differ by it too, but are no
        // letters.
        if ((a[i] ^ b[i]) != 0x20 || lower < 'a' || lower > 'z') return false;
    }
    return true;
}

std::string UpperCase(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = Upper(c);
    return r;
}

std::string LowerCase(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = Lower(c);
    return r;
}

std::string TrimLeft(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && Blank(s[i])) ++i;
    return std::string(s.substr(i));
}

std::string TrimRight(std::string_view s) {
    size_t n = s.size();
    while (n > 0 && Blank(s[n - 1])) --n;
    return std::string(s.substr(0, n));
}

// The temporary from TrimRight lives until TrimLeft has copied its result.
std::string Trim(std::string_view s) { return TrimLeft(TrimRight(s)); }
