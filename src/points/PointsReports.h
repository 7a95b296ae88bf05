#pragma once
// What the information reports of the points-list subsystem share: the date-and-time line
// under their banners, and the report file they go to.
#include <string>

namespace points {

// Text 2254 "DATE", ":", the date as mm-dd-yyyy, two blanks, text 2182 "TIME", ": " and
// the time as hh:mm:ss (24-hour clock), from the program's clock.
std::string InfoDateTimeLine();

// Sends the next information report to the information-report file (report code TMP), so
// that it never overwrites the file of the report written last (a calculation or results
// file).
void UseInformationReportFile();

}  // namespace points
