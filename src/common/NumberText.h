#pragma once
// Numbers and run times to the fixed-width texts of race files, reports and output files,
// and time texts back to seconds. Number texts always use the full stop.
#include <string>

namespace common {

// The leading number of a text: blanks, tabs and line feeds anywhere are skipped; an
// optional sign, digits with at most one full stop and an optional exponent (E or D) are
// read up to the first other character; no digits gives 0 ('27,36' is 27, 'DNS' is 0).
// Independent of the C locale.
double LeadingNumber(const std::string& text);

// width >= 0 zero-fills to width places before the point (sign included), < 0 no fill;
// decimals > 0 that many digits, 0 a text ending with the point, < 0 no point.
// A value above the width's maximum shows two operator messages and is written anyway.
std::string STRNUM(double value, int width, int decimals);
std::string RightAlignNumber(double value, int width, int decimals);

// Run times: 'm:ss.dd', 'h:mm:ss.dd', and seconds below 60 / m:ss from 60 on.
std::string FormatMinSec(double seconds, int decimals);
std::string FormatHMS(double seconds, int decimals, int forceHours = 0);
std::string FormatRunTime(double seconds, int unused = 0);

// 'h:m:s', 'm:s' or plain seconds to seconds (each part its leading number).
double TimeToSeconds(const std::string& text);
// As TimeToSeconds, but blank gives 0 and a text without colon is read with ToDouble.
double TmeVal(const std::string& text);

std::string FormatNumText(const std::string& text, int width, int decimals);
std::string ZeroPadNumber(const std::string& text, int width);
std::string BlankIfNotPositive(const std::string& text);
std::string RightAlignInt(int n);
// A whole number with a blank where a minus would stand (" 53", "-5"), as messages show it.
std::string SignedText(long n);
std::string PointsSortKey(const std::string& text);

// A number text in the user's regional format (decimal separator of the region or the full
// stop; digit grouping is never read). A text that is no number gives 0 with ErrNum 13 and
// ErrState 1 and no dialog; an overflow goes to the error dialog.
double ToDouble(const std::string& value);
double ToDouble(double value);

}  // namespace common
