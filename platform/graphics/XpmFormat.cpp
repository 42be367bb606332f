/*
 * Turns the text of an XPM image into pixels and the smallest bit depth that holds them. The
 * quoted strings are gathered first and then read by position: one header string, one string for
 * each colour, one for each pixel row. Colour strings fill a palette in file order, and rows are
 * resolved through their codes to palette indexes, which also record the entries in use. The
 * strings and codes are views into the caller's data, so nothing made from them may outlive the
 * decoding.
 */
#include "graphics/XpmFormat.h"

#include <QColor>
#include <QString>
#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "graphics/GraphicErrors.h"

namespace {

[[noreturn]] void Invalid() { throw EInvalidGraphic("XPM image is not valid"); }

// The quoted strings of the C declaration, comments left out.
std::vector<std::string_view> QuotedStrings(std::string_view text) {
    std::vector<std::string_view> strings;
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "/*") == 0) {
            const size_t end = text.find("*/", i + 2);
            if (end == std::string_view::npos) Invalid();
            i = end + 2;
        } else if (text[i] == '"') {
            const size_t end = text.find('"', i + 1);
            if (end == std::string_view::npos) Invalid();
            strings.push_back(text.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            ++i;
        }
    }
    return strings;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t i = 0; i < text.size();) {
        const size_t start = text.find_first_not_of(" \t", i);
        if (start == std::string_view::npos) break;
        // At the last word the search gives npos, which the minimum turns into the text's end.
        const size_t end = std::min(text.find_first_of(" \t", start), text.size());
        words.push_back(text.substr(start, end - start));
        i = end;
    }
    return words;
}

// The whole word must be a number that fits an int: "16x" and overflowing values are invalid. A
// minus sign passes here; DecodeXpm rejects the negative result.
int Number(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) Invalid();
    return value;
}

// The pixel of a colour definition's text after its code: keys ("c", "m", "g4", "g", "s")
// each followed by a value of one or more words. The colour key is taken first, then the
// grey and monochrome ones; "None" is transparent and reads as white.
uint32_t DefinedPixel(std::string_view definition) {
    // "s" is listed so that its words end the preceding value, but it is not looked up below: a
    // definition with nothing else is invalid.
    static constexpr std::array<std::string_view, 5> kKeys = {"c", "g", "g4", "m", "s"};
    std::unordered_map<std::string_view, std::string> values;
    std::string* value = nullptr;
    for (std::string_view word : Words(definition)) {
        if (std::ranges::find(kKeys, word) != kKeys.end()) {
            // The pointer stays good as more keys are added, since an unordered_map does not move
            // its elements when it grows.
            value = &values[word];
        } else if (value != nullptr) {
            if (!value->empty()) *value += ' ';
            *value += word;
        } else {
            Invalid();
        }
    }
    for (std::string_view key : {"c", "g", "g4", "m"}) {
        const auto found = values.find(key);
        if (found == values.end()) continue;
        const QString name = QString::fromStdString(found->second);
        if (name.compare("None", Qt::CaseInsensitive) == 0) return 0xFFFFFFFFu;
        const QColor colour = QColor::fromString(name);
        if (!colour.isValid()) Invalid();
        return colour.rgb() | 0xFF000000u;
    }
    Invalid();
}

}  // namespace

TDecodedBmp DecodeXpm(std::span<const uint8_t> data) {
    const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    const size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos || text.compare(start, 9, "/* XPM */") != 0) Invalid();
    const std::vector<std::string_view> strings = QuotedStrings(text);
    if (strings.empty()) Invalid();
    const std::vector<std::string_view> header = Words(strings[0]);
    if (header.size() < 4) Invalid();
    const int width = Number(header[0]), height = Number(header[1]), colourCount = Number(header[2]),
              codeLength = Number(header[3]);
    if (width <= 0 || height <= 0 || colourCount <= 0 || codeLength <= 0) Invalid();
    // Checked before any string is indexed below, so the palette and row loops stay in range.
    // Extra strings are ignored.
    if (strings.size() < 1 + static_cast<size_t>(colourCount) + static_cast<size_t>(height)) Invalid();
    CheckPictureSize(width, height);

    // The colours by code; codes of one character are looked up in a table.
    std::vector<uint32_t> palette;
    // Maps a character to its palette index, with -1 for characters that no colour defines. When a
    // code is defined twice, the later definition wins.
    std::array<int, 256> byChar{};
    byChar.fill(-1);
    std::unordered_map<std::string_view, int> byCode;
    for (int i = 0; i < colourCount; ++i) {
        const std::string_view line = strings[1 + static_cast<size_t>(i)];
        if (line.size() < static_cast<size_t>(codeLength)) Invalid();
        const std::string_view code = line.substr(0, static_cast<size_t>(codeLength));
        if (codeLength == 1)
            byChar[static_cast<unsigned char>(code[0])] = i;
        else
            byCode[code] = i;
        palette.push_back(DefinedPixel(line.substr(static_cast<size_t>(codeLength))));
    }

    TDecodedBmp result;
    result.Pixels = TPixelBuffer(width, height);
    std::vector<bool> used(palette.size(), false);
    // With width 3 and codes of 2 characters a row needs 6, and pixel 2 starts at character 4.
    // Anything beyond that length is ignored.
    const size_t rowLength = static_cast<size_t>(width) * static_cast<size_t>(codeLength);
    for (int y = 0; y < height; ++y) {
        const std::string_view row = strings[1 + static_cast<size_t>(colourCount) + static_cast<size_t>(y)];
        if (row.size() < rowLength) Invalid();
        uint32_t* out = &result.Pixels.At(0, y);
        for (int x = 0; x < width; ++x) {
            int index = -1;
            if (codeLength == 1) {
                index = byChar[static_cast<unsigned char>(row[static_cast<size_t>(x)])];
            } else {
                const auto found = byCode.find(row.substr(static_cast<size_t>(x) * static_cast<size_t>(codeLength),
                                                          static_cast<size_t>(codeLength)));
                if (found != byCode.end()) index = found->second;
            }
            if (index < 0) Invalid();
            // Only colours that pixels refer to count towards the depth, so unused definitions do
            // not raise it.
            used[static_cast<size_t>(index)] = true;
            out[x] = palette[static_cast<size_t>(index)];
        }
    }

    // The distinct colours in use, counted only as far as the depth needs: up to 257.
    std::vector<uint32_t> colours;
    // Two codes may define the same colour, hence the search for duplicates.
    for (size_t i = 0; i < palette.size() && colours.size() <= 256; ++i)
        if (used[i] && std::ranges::find(colours, palette[i]) == colours.end()) colours.push_back(palette[i]);
    result.Monochrome = std::ranges::all_of(colours, [](uint32_t c) { return c == 0xFF000000u || c == 0xFFFFFFFFu; });
    // Black, white and red give 4 bits, 17 colours give 8, and 257 give 24. Stopping at 257 cannot
    // upset the monochrome test, as that many distinct colours must include one that is neither
    // black nor white.
    result.BitCount = result.Monochrome ? 1 : colours.size() <= 16 ? 4 : colours.size() <= 256 ? 8 : 24;
    return result;
}
