#pragma once
// The header's date-and-location field of a league race, "DD-MM-YYYY/ GC - Location": the
// group-code check, and the two values of the league object it reads and sets, the
// temporary category (the race level "LGR" once the header check accepted it) and the
// group code. They live here until the league class takes them as its own members.
#include <cstdint>
#include <string>

namespace league {

// "LGR" once the header check has accepted that race level in this run, else empty.
void SetTempCatagory(const std::string& category);
std::string GetTempCatagory();
// The whole-number value of the text.
void SetGroupCode(const std::string& code);
int16_t GetGroupCode();

// 0 accepted, 1 refused (a message was shown); trims text in place. The first ten
// characters must be a date "DD-MM-YYYY" and a "/" must follow; a "-" in the piece after
// the "/" is allowed only in a league race, where the text before it is the numeric group
// code; a league race must give one.
int16_t CheckGroupCode(std::string& text);

// Temporary category empty and group code 0 (tests).
void ResetGroupCodeState();

}  // namespace league
