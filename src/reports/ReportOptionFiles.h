#pragma once
// What a race remembers of its last report choices, in two small files beside the race
// files (hidden on Windows; plain files here): INC holds the report column letters on one
// line, SRT the sort-key letters on line 1 and their directions ("A,D") on line 2 when
// given. No SRT file means no sort key. Also: showing a stored report file again, and the
// bibs of the race's draw file by start position.
#include <functional>
#include <string>
#include <vector>

namespace reports {

// The column letters of the INC file (first comma-separated item of line 1, quotes
// dropped); empty when the file is missing or cannot be read. Never shows anything.
std::string ReadIncludeOptions();
// Replaces the INC file with the letters as its only line.
void WriteIncludeOptions(const std::string& letters);

// The sort-key letters of the SRT file; directions receives line 2 whole (empty when the
// file has one line). Both empty when the file is missing or empty.
std::string ReadSortOptions(std::string& directions);
// Non-empty letters: writes SRT anew (line 2 only when directions are given). Empty
// letters: deletes SRT when it is there.
void WriteSortOptions(const std::string& letters, const std::string& directions);

// One line of the race's draw file: name, card, start position and bib, the last three
// taken from the right since a name may hold a comma. False unless position and bib are
// whole numbers of up to three digits (a blank field is 0, as a racer without bib).
bool ParseDrawLine(const std::string& line, std::string& name, std::string& card, int& position,
                   int& bib);

// The table of bibs by start position from the race's DRW file (one line per racer:
// name, card, start position, bib), every line of the file, blank lines passed over. A
// missing or empty file, or a line that does not parse or whose start position lies
// outside the table, shows message 39, sets RptCancel and leaves the table unchanged.
void ReadDrawFile(std::vector<int>& drawBibs);

// Shows the race's stored report of the code: closeCaller (the calling menu's unload)
// runs first, then RptPath and the code's page settings are set and the viewer shown
// (ShowReportViewer).
void ShowStoredReport(const std::function<void()>& closeCaller, const std::string& code);

}  // namespace reports
