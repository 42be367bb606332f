/*
 * Checks the conversions between calendar dates, clock times, day-number values and their text. A
 * value counts days from 30 December 1899, with the time of day as its fraction. The tests start
 * with encoding and decoding, go on to formatting, then parse text back, and the last one joins
 * both directions. Formatting and parsing read the shared FormatSettings, so tests that change it
 * hold a guard while they do. Failures are checked through the exception text, or through a Try
 * function that must leave its output alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "MessageOf.h"
#include "core/DateTimeText.h"
#include "core/Exceptions.h"
#include "core/FormatSettings.h"

namespace {

// A calendar date for the case tables and for DecodeDate to write into. It checks nothing itself,
// so it can also carry impossible dates such as 2021-02-29.
struct TDate {
    int Year, Month, Day;
};

}  // namespace

TEST(DateTime, EncodeAndDecodeDates) {
    struct Case {
        TDate date;
        double number;
    };
    for (const Case& c : std::initializer_list<Case>{
             {{1899, 12, 30}, 0},
             {{1899, 12, 29}, -1},
             {{1900, 1, 1}, 2},
             {{2000, 2, 29}, 36585},
             {{2021, 1, 31}, 44227},
             {{1, 1, 1}, -693593},
             {{9999, 12, 31}, 2958465},
         }) {
        // The epoch is day 0 and earlier days are negative: 1 January 1900 is 2, 29 December 1899
        // is -1. The first and last rows are the limits of the supported range, years 1 to 9999.
        EXPECT_EQ(EncodeDate(c.date.Year, c.date.Month, c.date.Day), c.number);
        // Zeroed first, and no expected date has a zero part, so a DecodeDate that wrote nothing
        // would fail here.
        TDate back{};
        DecodeDate(c.number, back.Year, back.Month, back.Day);
        EXPECT_EQ(back.Year, c.date.Year);
        EXPECT_EQ(back.Month, c.date.Month);
        EXPECT_EQ(back.Day, c.date.Day);
    }
}

TEST(DateTime, InvalidDatesAndTimes) {
    for (const TDate& d : std::initializer_list<TDate>{{2021, 2, 29},
                                                       {1900, 2, 29},
                                                       {2021, 4, 31},
                                                       {2021, 13, 1},
                                                       {2021, 0, 1},
                                                       {2021, 1, 0},
                                                       {0, 1, 1},
                                                       {10000, 1, 1}}) {
        // The preset 5 must survive, since a refused date may not touch the caller's variable.
        TDateTime value = 5;
        EXPECT_FALSE(TryEncodeDate(d.Year, d.Month, d.Day, value)) << d.Year << "-" << d.Month << "-" << d.Day;
        EXPECT_EQ(value, 5);
    }
    EXPECT_EQ(MessageOf<EConvertError>([] { EncodeDate(2021, 2, 30); }), "Invalid argument to date encode");
    EXPECT_EQ(MessageOf<EConvertError>([] { EncodeTime(24, 0, 0, 0); }), "Invalid argument to time encode");
    EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
    // The first two lie one day outside the range: -693593 is 1 January of year 1 and 2958465 is
    // 31 December 9999. 1e300 doesn't fit an integer, and NaN fails every ordered comparison, so a
    // check that only asks "too small or too large" would let it through.
    for (double bad : {-693594.0, 2958466.0, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
        int y, m, d;
        EXPECT_EQ(MessageOf<EConvertError>([&] { DecodeDate(bad, y, m, d); }), "Invalid argument to date decode")
            << bad;
    }
}

TEST(DateTime, LeapYears) {
    // Centuries are leap years only when divisible by 400, so 1600 and 2000 pass here while 1700,
    // 1900 and 2100 are refused below.
    for (int y : {2000, 2004, 2024, 1600, 4}) EXPECT_TRUE(IsLeapYear(y)) << y;
    for (int y : {1900, 2100, 2021, 1, 1700}) EXPECT_FALSE(IsLeapYear(y)) << y;
}

TEST(DateTime, TimeOfDay) {
    // A quarter and a half have exact binary forms, so plain equality is fair here.
    EXPECT_EQ(EncodeTime(6, 0, 0, 0), 0.25);
    EXPECT_EQ(EncodeTime(12, 0, 0, 0), 0.5);
    int h, n, s, ms;
    DecodeTime(EncodeTime(23, 59, 59, 999), h, n, s, ms);
    // Most such fractions are inexact in binary, so decoding has to round to the nearest
    // millisecond; cutting off could give 998.
    EXPECT_EQ((std::array{h, n, s, ms}), (std::array{23, 59, 59, 999}));
    // Before the epoch the fraction counts away from zero: -1.25 is 29 December 1899, 6:00.
    TDate date{};
    DecodeDate(-1.25, date.Year, date.Month, date.Day);
    DecodeTime(-1.25, h, n, s, ms);
    EXPECT_EQ((std::array{date.Year, date.Month, date.Day, h, n}), (std::array{1899, 12, 29, 6, 0}));
    // Composing isn't a plain sum before the epoch: -1 + 0.25 would be -0.75, which is 18:00 on
    // day 0. The time has to be subtracted from a negative day to give -1.25.
    EXPECT_EQ(ComposeDateTime(EncodeDate(1899, 12, 29), EncodeTime(6, 0, 0, 0)), -1.25);
    // A time a fraction of a millisecond before midnight rounds into the next day.
    DecodeDate(44227.9999999999, date.Year, date.Month, date.Day);
    // The value is about 0.009 ms short of midnight. DecodeDate and DecodeTime must round alike:
    // if only the time did, the result would be 31 January 0:00, a whole day early.
    DecodeTime(44227.9999999999, h, n, s, ms);
    EXPECT_EQ((std::array{date.Month, date.Day, h, n, s}), (std::array{2, 1, 0, 0, 0}));
}

TEST(DateTime, DefaultTexts) {
    const TDateTime afternoon = EncodeDate(2021, 1, 31) + EncodeTime(13, 5, 9, 0);
    EXPECT_EQ(DateToStr(afternoon), "1/31/2021");
    EXPECT_EQ(TimeToStr(afternoon), "1:05:09 PM");
    EXPECT_EQ(DateTimeToStr(afternoon), "1/31/2021 1:05:09 PM");
    EXPECT_EQ(DateTimeToStr(EncodeDate(2021, 1, 31)), "1/31/2021");
    // Half a second past midnight still prints as a bare date, because the text shows whole
    // seconds and those are zero.
    EXPECT_EQ(DateTimeToStr(EncodeDate(2021, 1, 31) + EncodeTime(0, 0, 0, 500)), "1/31/2021");
    // Day 0 is a real date, so it's printed like others, not dropped as if the value held a time
    // alone.
    EXPECT_EQ(DateTimeToStr(0.5), "12/30/1899 12:00:00 PM");
    EXPECT_EQ(TimeToStr(0), "12:00:00 AM");
    EXPECT_EQ(DateTimeToStr(-1.25), "12/29/1899 6:00:00 AM");
}

TEST(DateTime, FormatTokens) {
    // FormatSettings is shared and other tests expect its defaults, so the guard has to exist
    // before the first change.
    TFormatSettingsGuard guard;
    FormatSettings.DateSeparator = '-';
    FormatSettings.TimeSeparator = '.';
    FormatSettings.TimeAMString = "am";
    FormatSettings.TimePMString = "pm";
    // Month 3 and minute 4 differ, so the table shows which one an "mm" produced: it's the month
    // in yyyy/mm/dd but the minute in h:mm, where it follows an hour.
    const TDateTime value = EncodeDate(2005, 3, 7) + EncodeTime(0, 4, 5, 0);
    struct Case {
        const char* format;
        const char* text;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"yyyy/mm/dd", "2005-03-07"},
             {"d/m/yy", "7-3-05"},
             {"YYYY:M:D", "2005.3.7"},
             {"hh:nn:ss", "00.04.05"},
             {"h:mm", "0.04"},
             {"h:nn AMPM", "12.04 am"},
             {"hh AM/PM", "12 AM"},
             {"h am/pm", "12 am"},
             {"'dd' \"yy\" dd", "dd yy 07"},
             {"y", "05"},
         }) {
        // A slash or colon in the format stands for the configured separator, hence "2005-03-07"
        // and "00.04.05". AMPM takes the configured "am", while AM/PM copies its letters and case
        // from the format. Either marker switches to the 12-hour clock, so hour 0 shows as 12.
        // Quoted text is copied without its quotes.
        EXPECT_EQ(FormatDateTime(c.format, value), c.text) << c.format;
    }
    EXPECT_EQ(FormatDateTime("h:nn ampm", EncodeTime(23, 0, 0, 0)), "11.00 pm");
    EXPECT_EQ(FormatDateTime("hh:nn", EncodeTime(23, 0, 0, 0)), "23.00");
    // yyyy pads to four digits, which keeps year 33 apart from a two-digit year.
    EXPECT_EQ(FormatDateTime("yyyy", EncodeDate(33, 1, 1)), "0033");
}

TEST(DateTime, ParsesDatesInTheShortDateOrder) {
    struct Case {
        const char* format;
        const char* text;
        TDate date;
    };
    TFormatSettingsGuard guard;
    for (const Case& c : std::initializer_list<Case>{
             {"m/d/yyyy", "1/31/2021", {2021, 1, 31}},
             {"m/d/yyyy", " 02 / 29 / 2000 ", {2000, 2, 29}},
             {"m/d/yyyy", "1/2/49", {2049, 1, 2}},
             {"m/d/yyyy", "1/2/50", {1950, 1, 2}},
             {"m/d/yyyy", "1/2/0099", {99, 1, 2}},
             {"dd/mm/yyyy", "31/1/2021", {2021, 1, 31}},
             {"yyyy/m/d", "2021/1/31", {2021, 1, 31}},
             {"'Day' d, m/yy", "31/1/21", {2021, 1, 31}},
         }) {
        // Parsing takes just the order of day, month and year from the format. In the last row the
        // quoted 'Day' must be skipped: its letters would give the order d, y, m and make 21 the
        // month.
        FormatSettings.ShortDateFormat = c.format;
        // Two-digit years up to 49 fall in 2000 and later, those from 50 in the 1900s. The digits
        // written decide, so "0099" is year 99.
        EXPECT_EQ(StrToDate(c.text), EncodeDate(c.date.Year, c.date.Month, c.date.Day)) << c.text;
    }
}

TEST(DateTime, RefusesBadDates) {
    for (const char* text : {"2/30/2021", "2/29/2021", "13/1/2021", "0/1/2021", "1/31", "1/31/", "1/31/2021/5",
                             "1-31-2021", "1/31/10000", "1/31/2021 10:00", "", "today", "1/31/2021x"}) {
        TDateTime value = 7;
        // The whole text must be one date with all three parts and the configured separator, so a
        // missing year, a trailing slash or an added time is refused.
        EXPECT_FALSE(TryStrToDate(text, value)) << text;
        EXPECT_EQ(value, 7);
        EXPECT_EQ(MessageOf<EConvertError>([&] { StrToDate(text); }),
                  "'" + std::string(text) + "' is not a valid date");
    }
}

TEST(DateTime, ParsesTimes) {
    struct Case {
        const char* text;
        int hour, minute, second;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"13:05:09", 13, 5, 9},
             {"1:05:09 PM", 13, 5, 9},
             {"12:00:00 AM", 0, 0, 0},
             {"12:30 pm", 12, 30, 0},
             {"PM 3:15", 15, 15, 0},
             {" 7 ", 7, 0, 0},
             {"7am", 7, 0, 0},
             {"0:0:0", 0, 0, 0},
             {"23:59:59", 23, 59, 59},
         }) {
        // Minutes and seconds may be left out, and the marker may stand before or after the time
        // in either case. With a marker, 12 AM is hour 0 and 12 PM stays 12.
        EXPECT_EQ(StrToTime(c.text), EncodeTime(c.hour, c.minute, c.second, 0)) << c.text;
    }
    // A marker limits the hour to 1..12, which is why "0:00 AM" and "13:00 PM" fail although both
    // hours are valid without one.
    for (const char* text : {"24:00", "12:60", "1:2:60", "0:00 AM", "13:00 PM", "1:", "1:2:", ":30", "AM", "",
                             "10:00 AM PM", "1:2:3:4", "10.00"}) {
        EXPECT_EQ(MessageOf<EConvertError>([&] { StrToTime(text); }), "'" + std::string(text) + "' is not a valid time")
            << text;
    }
}

TEST(DateTime, ParsesDateAndTime) {
    EXPECT_EQ(StrToDateTime("1/31/2021 1:05:09 PM"), EncodeDate(2021, 1, 31) + EncodeTime(13, 5, 9, 0));
    EXPECT_EQ(StrToDateTime("1/31/2021"), EncodeDate(2021, 1, 31));
    // The time is combined with a negative day as in ComposeDateTime, giving -1.25 and not -0.75.
    EXPECT_EQ(StrToDateTime("12/29/1899 6:00"), -1.25);
    // The date part is required, so a time alone is refused, and the message quotes the whole text
    // whichever part was wrong.
    for (const char* text : {"10:00", "1/31/2021 25:00", "2/30/2021 10:00", "1/31/2021 10:00 x"}) {
        EXPECT_EQ(MessageOf<EConvertError>([&] { StrToDateTime(text); }),
                  "'" + std::string(text) + "' is not a valid date and time");
    }
}

TEST(DateTime, TextReadsBack) {
    struct Case {
        const char* format;
        char separator;
    };
    TFormatSettingsGuard guard;
    for (const Case& c : std::initializer_list<Case>{{"m/d/yyyy", '/'}, {"dd.mm.yyyy", '.'}, {"yyyy-mm-dd", '-'}}) {
        FormatSettings.ShortDateFormat = c.format;
        FormatSettings.DateSeparator = c.separator;
        // The values hold whole seconds, since the text drops milliseconds. They include a
        // midnight, printed without a time, and a moment before the epoch.
        for (TDateTime value : {EncodeDate(2021, 1, 31) + EncodeTime(13, 5, 9, 0), EncodeDate(1999, 12, 31), -1.25,
                                EncodeDate(2000, 2, 29) + EncodeTime(0, 0, 1, 0)}) {
            EXPECT_EQ(StrToDateTime(DateTimeToStr(value)), value) << DateTimeToStr(value);
            // The cast cuts toward zero, which matches the day numbering on both sides of the
            // epoch: -1.25 becomes -1, still 29 December 1899.
            EXPECT_EQ(StrToDate(DateToStr(value)), static_cast<double>(static_cast<long long>(value)))
                << DateToStr(value);
        }
    }
}
