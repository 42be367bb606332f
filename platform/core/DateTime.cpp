/*
 * Converts between calendar fields and day numbers, using chrono's calendar for the dates. Both
 * decoders go through ToTimeStamp, which checks the range and rounds to milliseconds, so the date
 * and time taken from one value agree about a carry. Each encoder that raises wraps a Try version
 * that returns false.
 */
#include "core/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdint>

#include "core/Exceptions.h"

namespace {

using namespace std::chrono;

constexpr sys_days Epoch = 1899y / December / 30;
constexpr int64_t MsecPerDay = 24 * 60 * 60 * 1000;

// Whole days since the epoch and milliseconds into that day.
struct TTimeStamp {
    int64_t Days;
    int64_t Msec;
};

TTimeStamp ToTimeStamp(TDateTime value) {
    static const double First = (sys_days(year(1) / January / 1) - Epoch).count();
    static const double Last = (sys_days(year(9999) / December / 31) - Epoch).count();
    // Written as a negated test so that NaN, which fails both comparisons, raises too. Truncating
    // first lets in every time of day on the last date.
    if (!(std::trunc(value) >= First && std::trunc(value) <= Last))
        throw EConvertError("Invalid argument to date decode");
    TTimeStamp stamp{static_cast<int64_t>(std::trunc(value)),
                     static_cast<int64_t>(std::llround(std::fabs(value - std::trunc(value)) * MsecPerDay))};
    // Rounding can fill the day: 1.9999999999 gives day 1 with 86400000 ms, which becomes day 2 at
    // 0 ms.
    if (stamp.Msec == MsecPerDay) {
        stamp.Msec = 0;
        stamp.Days += value < 0 ? -1 : 1;
        // The first check saw the value before the carry, so the upper limit is tested again.
        if (stamp.Days > Last) throw EConvertError("Invalid argument to date decode");
    }
    return stamp;
}

}  // namespace

bool IsLeapYear(int y) { return year(y).is_leap(); }

bool TryEncodeDate(int y, int m, int d, TDateTime& date) {
    // The ranges are checked before the casts to unsigned; ok() then rejects days such as 30
    // February. A failure leaves date unchanged.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return false;
    const year_month_day ymd{year(y), month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d))};
    if (!ymd.ok()) return false;
    date = static_cast<TDateTime>((sys_days(ymd) - Epoch).count());
    return true;
}

TDateTime EncodeDate(int y, int m, int d) {
    TDateTime date = 0;
    if (!TryEncodeDate(y, m, d, date)) throw EConvertError("Invalid argument to date encode");
    return date;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& time) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 || msec > 999)
        return false;
    // The cast makes the division floating: 6:00 is 21600000 ms, giving 0.25.
    time = static_cast<TDateTime>(((hour * 60 + minute) * 60 + second) * 1000 + msec) / MsecPerDay;
    return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec) {
    TDateTime time = 0;
    if (!TryEncodeTime(hour, minute, second, msec, time)) throw EConvertError("Invalid argument to time encode");
    return time;
}

void DecodeDate(TDateTime value, int& y, int& m, int& d) {
    const year_month_day ymd{Epoch + days(ToTimeStamp(value).Days)};
    y = static_cast<int>(ymd.year());
    m = static_cast<int>(static_cast<unsigned>(ymd.month()));
    d = static_cast<int>(static_cast<unsigned>(ymd.day()));
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec) {
    const int64_t ms = ToTimeStamp(value).Msec;
    hour = static_cast<int>(ms / 3600000);
    minute = static_cast<int>(ms / 60000 % 60);
    second = static_cast<int>(ms / 1000 % 60);
    msec = static_cast<int>(ms % 1000);
}

// Day -1 with time 0.25 gives -1.25; plain addition would give -0.75, which decodes as day 0 at
// 18:00.
TDateTime ComposeDateTime(TDateTime date, TDateTime time) { return date < 0 ? date - time : date + time; }
