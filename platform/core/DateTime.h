#pragma once
// Dates and times as numbers.
//
// A TDateTime counts days since 30 December 1899 in its integer part; the fraction is the
// time of day. Before that day the fraction is measured away from zero: -1.25 is
// 29 December 1899, 6:00. Years run from 1 to 9999; a number outside that range, or no
// number at all, raises EConvertError "Invalid argument to date decode" when decoded.

using TDateTime = double;

bool IsLeapYear(int year);

// The date's number; false (or EConvertError "Invalid argument to date encode") for a day
// that does not exist or a year outside 1..9999.
bool TryEncodeDate(int year, int month, int day, TDateTime& date);
TDateTime EncodeDate(int year, int month, int day);
// The fraction of a day; false (or EConvertError "Invalid argument to time encode") for
// values outside 0..23, 0..59, 0..59, 0..999.
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& time);
TDateTime EncodeTime(int hour, int minute, int second, int msec);

// The time of day is rounded to the nearest millisecond; a round-up to a whole day moves to
// the next day.
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec);

// A date's number joined with a time of day, the time counted away from zero before 1899.
TDateTime ComposeDateTime(TDateTime date, TDateTime time);
