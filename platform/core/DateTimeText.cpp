/*
 * Formats date numbers as text by a pattern and parses text back, both under the global
 * FormatSettings. Formatting decodes the value once and then walks the pattern, replacing runs of
 * token letters. Parsing runs one TScanner method over the text and accepts the result only if
 * nothing but blanks is left. The StrTo functions add an exception to the TryStrTo ones.
 */
#include "core/DateTimeText.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/Exceptions.h"
#include "core/Format.h"
#include "core/FormatSettings.h"
#include "core/TextCase.h"

namespace {

constexpr std::string_view TokenLetters = "ymdhns";

char LowerLetter(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string Padded(int value, size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

// Needs pos to be at most text.size(), or the unsigned subtraction wraps. An empty word never
// matches, so an empty AM or PM setting cannot pass for a marker.
bool WordAt(std::string_view text, size_t pos, std::string_view word) {
    return !word.empty() && text.size() - pos >= word.size() && SameText(text.substr(pos, word.size()), word);
}

// An AM/PM token puts all hours of the format on the 12-hour clock.
bool HasAmPm(std::string_view format) {
    for (size_t i = 0; i < format.size(); ++i)
        if (WordAt(format, i, "ampm") || WordAt(format, i, "am/pm")) return true;
    return false;
}

// The order in which the short date format names year, month and day ('y', 'm', 'd');
// month, day, year when it does not name all three.
std::array<char, 3> DateOrder() {
    std::array<char, 3> order{};
    size_t found = 0;
    char quote = 0;
    // Quoted text is skipped, and only the first appearance of each letter counts: "dd/mm/yyyy"
    // gives d, m, y.
    for (char c : FormatSettings.ShortDateFormat) {
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        const char letter = LowerLetter(c);
        if ((letter == 'y' || letter == 'm' || letter == 'd') && found < 3 &&
            std::find(order.begin(), order.begin() + found, letter) == order.begin() + found)
            order[found++] = letter;
    }
    return found == 3 ? order : std::array<char, 3>{'m', 'd', 'y'};
}

// Reads dates and times from the front of a text; blanks before each item are skipped.
class TScanner {
public:
    explicit TScanner(std::string_view text) : FText(text) {}

    bool AtEnd() {
        SkipBlanks();
        return FPos == FText.size();
    }
    bool Char(char c) {
        SkipBlanks();
        if (FPos == FText.size() || FText[FPos] != c) return false;
        ++FPos;
        return true;
    }
    bool Word(std::string_view word) {
        SkipBlanks();
        if (!WordAt(FText, FPos, word)) return false;
        FPos += word.size();
        return true;
    }
    // Up to four decimal digits.
    bool Number(int& value, size_t& digits) {
        SkipBlanks();
        const size_t start = FPos;
        value = 0;
        // Takes up to five digits so that a fifth one makes the read fail: "12345" is refused
        // instead of being read as 1234 with a 5 left over. This also bounds the value well inside
        // an int. The position is not put back on failure, so callers must give up.
        while (FPos < FText.size() && std::isdigit(static_cast<unsigned char>(FText[FPos])) && FPos - start < 5)
            value = value * 10 + (FText[FPos++] - '0');
        digits = FPos - start;
        return digits >= 1 && digits <= 4;
    }

    bool Date(TDateTime& date) {
        std::array<int, 3> parts{};
        std::array<size_t, 3> digits{};
        // Reads three numbers with the date separator between them; which is year, month or day is
        // settled afterwards from DateOrder.
        for (size_t k = 0; k < 3; ++k)
            if ((k > 0 && !Char(FormatSettings.DateSeparator)) || !Number(parts[k], digits[k])) return false;
        const auto order = DateOrder();
        // DateOrder's result holds all three letters, so the index found is below 3.
        const auto at = [&](char letter) {
            return size_t(std::find(order.begin(), order.end(), letter) - order.begin());
        };
        int year = parts[at('y')];
        // The digits written decide this, not the value: "49" becomes 2049 and "50" becomes 1950,
        // while "0049" stays year 49.
        if (digits[at('y')] <= 2) year += year < 50 ? 2000 : 1900;
        return TryEncodeDate(year, parts[at('m')], parts[at('d')], date);
    }

    bool Time(TDateTime& time) {
        int base = -1;  // 0 after an AM marker, 12 after a PM marker
        // Tries the configured string before the plain English one, and leaves base at -1 when
        // neither is there.
        const auto marker = [&] {
            if (Word(FormatSettings.TimeAMString) || Word("AM"))
                base = 0;
            else if (Word(FormatSettings.TimePMString) || Word("PM"))
                base = 12;
        };
        marker();
        int hour = 0, minute = 0, second = 0;
        size_t digits = 0;
        if (!Number(hour, digits)) return false;
        // Minutes and seconds are optional, so "7" reads as 7:00, but a separator must be followed
        // by a number: "7:" fails.
        if (Char(FormatSettings.TimeSeparator)) {
            if (!Number(minute, digits)) return false;
            if (Char(FormatSettings.TimeSeparator) && !Number(second, digits)) return false;
        }
        // The marker may stand before or after the time; the second place is tried only if the
        // first had none.
        if (base < 0) marker();
        if (base >= 0) {
            if (hour < 1 || hour > 12) return false;
            // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. Without a marker the hour is
            // taken as on a 24-hour clock.
            hour = hour % 12 + base;
        }
        return TryEncodeTime(hour, minute, second, 0, time);
    }

    // A date, optionally followed by a time.
    bool DateAndTime(TDateTime& value) {
        TDateTime date = 0, time = 0;
        // The time is read only if text remains after the date; a date alone keeps time 0, which
        // is midnight. Once something does follow, it must read as a time.
        if (!Date(date) || (!AtEnd() && !Time(time))) return false;
        value = ComposeDateTime(date, time);
        return true;
    }

private:
    void SkipBlanks() {
        while (FPos < FText.size() && FText[FPos] == ' ') ++FPos;
    }

    std::string_view FText;
    size_t FPos = 0;
};

// Scans the whole text; `value` changes only when it all reads.
bool ScanWhole(std::string_view text, bool (TScanner::*scan)(TDateTime&), TDateTime& value) {
    // Works on a local result so that a text that starts well but has leftovers does not touch the
    // caller's value.
    TScanner scanner(text);
    TDateTime result = 0;
    if (!(scanner.*scan)(result) || !scanner.AtEnd()) return false;
    value = result;
    return true;
}

template <class Parse>
TDateTime ParseOrRaise(std::string_view text, Parse parse, std::string_view message) {
    TDateTime value = 0;
    if (!parse(text, value)) throw EConvertError(Format(message, text));
    return value;
}

}  // namespace

std::string FormatDateTime(std::string_view format, TDateTime value) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, msec);
    // The whole format is searched beforehand because the hour usually comes before its marker. On
    // the 12-hour clock 0 shows as 12 and 13 as 1.
    const int clockHour = HasAmPm(format) ? (hour % 12 == 0 ? 12 : hour % 12) : hour;

    std::string result;
    bool afterHour = false;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        const char letter = LowerLetter(c);
        if (c == '"' || c == '\'') {
            // A quote that is never closed takes the rest of the format; i then ends past the size
            // and the loop stops.
            const size_t close = std::min(format.find(c, i + 1), format.size());
            result += format.substr(i + 1, close - i - 1);
            i = close + 1;
        } else if (WordAt(format, i, "ampm")) {
            // This token prints the configured strings, whereas "am/pm" below copies its own
            // letters from the format and so keeps their case.
            result += hour < 12 ? FormatSettings.TimeAMString : FormatSettings.TimePMString;
            i += 4;
        } else if (WordAt(format, i, "am/pm")) {
            result += format.substr(hour < 12 ? i : i + 3, 2);
            i += 5;
        } else if (TokenLetters.find(letter) != std::string_view::npos) {
            size_t run = 1;
            while (i + run < format.size() && LowerLetter(format[i + run]) == letter) ++run;
            // Longer runs of month, day, hour, minute or second letters still pad to two digits;
            // no names are printed.
            const size_t width = run >= 2 ? 2 : 1;
            switch (letter) {
                // One or two letters give the last two digits of the year, three or more give
                // four: 2005 is "05" or "2005".
                case 'y': result += run <= 2 ? Padded(year % 100, 2) : Padded(year, 4); break;
                // An m run means minutes if the token before it was an hour. Separators, quoted
                // text and AM/PM markers do not reset afterHour, so "hh:mm" prints minutes; in
                // "hh:mm mm" the second run is the month.
                case 'm': result += Padded(afterHour ? minute : month, width); break;
                case 'd': result += Padded(day, width); break;
                case 'h': result += Padded(clockHour, width); break;
                case 'n': result += Padded(minute, width); break;
                default: result += Padded(second, width);
            }
            afterHour = letter == 'h';
            i += run;
        } else {
            // '/' and ':' stand for the configured separators; to get them literally they must be
            // quoted.
            result += c == '/' ? FormatSettings.DateSeparator : c == ':' ? FormatSettings.TimeSeparator : c;
            ++i;
        }
    }
    return result;
}

std::string DateToStr(TDateTime value) { return FormatDateTime(FormatSettings.ShortDateFormat, value); }

std::string TimeToStr(TDateTime value) { return FormatDateTime(FormatSettings.LongTimeFormat, value); }

std::string DateTimeToStr(TDateTime value) {
    int hour = 0, minute = 0, second = 0, msec = 0;
    DecodeTime(value, hour, minute, second, msec);
    // Milliseconds are left out of the test, so half a second past midnight still prints as a date
    // alone.
    if (hour == 0 && minute == 0 && second == 0) return DateToStr(value);
    return DateToStr(value) + " " + TimeToStr(value);
}

bool TryStrToDate(std::string_view text, TDateTime& value) { return ScanWhole(text, &TScanner::Date, value); }

bool TryStrToTime(std::string_view text, TDateTime& value) { return ScanWhole(text, &TScanner::Time, value); }

bool TryStrToDateTime(std::string_view text, TDateTime& value) {
    return ScanWhole(text, &TScanner::DateAndTime, value);
}

TDateTime StrToDate(std::string_view text) { return ParseOrRaise(text, TryStrToDate, "'%s' is not a valid date"); }

TDateTime StrToTime(std::string_view text) { return ParseOrRaise(text, TryStrToTime, "'%s' is not a valid time"); }

TDateTime StrToDateTime(std::string_view text) {
    return ParseOrRaise(text, TryStrToDateTime, "'%s' is not a valid date and time");
}
