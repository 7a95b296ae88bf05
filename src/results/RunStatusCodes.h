#pragma once
// The run status codes a racer carries in a run without a valid time (racer fields 12 and
// 13), one table for every place that turns input into a code: the keyboard entry of run
// times and the run-time loaders. A code is upper case and three characters; a blank
// status is three blanks.
#include <string>

namespace results {

struct RunStatusCode {
  const char* code;  // "DNS" ...
  char key;          // the one character typed for it on the entry form, 0 none
  int meaningText;   // the results reports' text for it
  bool run1;         // may stand in run 1
  bool fromAnyFile;  // described files take it (timing files take every code)
};

// The five codes in table order: DNS, DNF, DSQ, DNQ, NPS.
const RunStatusCode* RunStatusTable(int& count);

// The code of a typed status character ("-" DNS, "*" DNF, "/" DSQ, "+" NPS), else the text
// unchanged.
std::string KeyedRunStatus(const std::string& typed);

// A status text of a run-time file as the loaders read it: trimmed, upper case, its first
// three characters, blank-padded (" dnf" gives "DNF", "DISQ" gives "DIS").
std::string FileStatusText(const std::string& field);

// The code a loader stores for a file's status text in the run loaded (1 or 2), or "" for
// none: DNS, DNF and DSQ in both runs, DNQ in run 2 only, NPS only from timing files.
std::string LoadedRunStatus(const std::string& statusText, int run, bool timingFile);

// True when the text (trimmed, upper case) begins with one of the five codes.
bool StartsWithRunStatus(const std::string& text);

}  // namespace results
