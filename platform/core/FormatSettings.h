#pragma once
// The locale used by the number and date conversions. The current settings are one global
// object whose default is fixed (US English conventions: 1/31/2021, 1:05:09 PM), never read
// from the environment, so that results do not depend on the machine; tests may change it.
#include <string>

struct TFormatSettings {
    char DecimalSeparator = '.';
    char ThousandSeparator = ',';
    char DateSeparator = '/';
    char TimeSeparator = ':';
    // Date and time format strings as FormatDateTime reads them.
    std::string ShortDateFormat = "m/d/yyyy";
    std::string LongTimeFormat = "h:nn:ss AMPM";
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";
};

// The settings every conversion of this library reads.
extern TFormatSettings FormatSettings;

// Puts back the settings it found when it goes out of scope; code that changes them briefly holds one.
class TFormatSettingsGuard {
public:
    TFormatSettingsGuard() : FSaved(FormatSettings) {}
    ~TFormatSettingsGuard() { FormatSettings = FSaved; }
    TFormatSettingsGuard(const TFormatSettingsGuard&) = delete;
    TFormatSettingsGuard& operator=(const TFormatSettingsGuard&) = delete;

private:
    TFormatSettings FSaved;
};
