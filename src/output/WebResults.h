#pragma once
// The results for web sites: copies of the race's results reports in a chosen folder,
// each line moved left by the report's margin (one blank of it kept).
#include <string>
#include <vector>

namespace output {

// RaceName.OFC: the official results, in a FIS or national race followed by the
// calculation report without its strike marks. Refuses the race's own report (message
// 91, also through another spelling or a link to the race folder).
void OFCOUT();
// RaceName.RTF: the unofficial results as plain text, without the blank lines at the top
// of the file and of every page.
void UFCOUT();

// The margin of a report's lines: the leading blanks of the first line that holds 40 "-"
// in a row, 0 when none does.
int ReportMargin(const std::vector<std::string>& lines);
// The line with its first margin - 1 characters dropped, when margin > 0 and shorter than
// the line; otherwise the line whole.
std::string MarginLine(const std::string& line, int margin);

}  // namespace output
