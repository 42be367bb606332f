#pragma once
// Dates and times as text, following FormatSettings.
//
// A date is read as three numbers with the date separator between them, in the order that
// day, month and year take in the short date format; the year is required, and a year
// written with one or two digits falls in 1950..2049. A time is the hour, optionally the
// minutes and then the seconds after the time separator, and optionally an AM or PM marker
// (the settings' strings or "AM"/"PM", in any case) before or after it, in which case the
// hour runs from 1 to 12. Blanks may stand around the numbers.
#include <string>
#include <string_view>

#include "core/DateTime.h"

// Format letters, in any case: y or yy (two-digit year), yyy or more (four digits), m and mm
// (month, or minutes right after an hour), d and dd, h and hh, n and nn, s and ss; the
// doubled forms pad to two digits. "ampm" writes the settings' AM/PM strings and "am/pm"
// the token's own letters; either makes the hours run from 1 to 12. "/" and ":" write the
// date and time separators; text in single or double quotes and any other character are
// copied.
std::string FormatDateTime(std::string_view format, TDateTime value);

std::string DateToStr(TDateTime value);  // the short date format
std::string TimeToStr(TDateTime value);  // the long time format
// The date, then a blank and the time unless its hours, minutes and seconds are all 0.
std::string DateTimeToStr(TDateTime value);

// Parsing raises EConvertError "'%s' is not a valid date", "'%s' is not a valid time" and
// "'%s' is not a valid date and time" respectively. A date and time is a date, optionally
// followed by blanks and a time.
bool TryStrToDate(std::string_view text, TDateTime& value);
bool TryStrToTime(std::string_view text, TDateTime& value);
bool TryStrToDateTime(std::string_view text, TDateTime& value);
TDateTime StrToDate(std::string_view text);
TDateTime StrToTime(std::string_view text);
TDateTime StrToDateTime(std::string_view text);
