/*
 * Converts date-time numbers to text and back through three editors that differ only in the
 * conversion routine they call.
 */
#include "framework/DateTimeEditors.h"

#include "core/DateTimeText.h"

// 0 stands for "no date" and shows empty; empty text stores it.

std::string TDateProperty::GetValue() {
    const long double d = GetFloatValue();
    return d == 0 ? std::string() : DateToStr(static_cast<TDateTime>(d));
}

// Empty text is caught before parsing, so clearing the field stores 0 instead of handing StrToDate
// nothing to read. The time and date-time editors do the same.
void TDateProperty::SetValue(const std::string& value) { SetFloatValue(value.empty() ? 0 : StrToDate(value)); }

std::string TTimeProperty::GetValue() {
    const long double d = GetFloatValue();
    // Only exactly 0 shows empty; 0.5, which is noon, is formatted.
    return d == 0 ? std::string() : TimeToStr(static_cast<TDateTime>(d));
}

void TTimeProperty::SetValue(const std::string& value) { SetFloatValue(value.empty() ? 0 : StrToTime(value)); }

std::string TDateTimeProperty::GetValue() {
    const long double d = GetFloatValue();
    return d == 0 ? std::string() : DateTimeToStr(static_cast<TDateTime>(d));
}

void TDateTimeProperty::SetValue(const std::string& value) { SetFloatValue(value.empty() ? 0 : StrToDateTime(value)); }
