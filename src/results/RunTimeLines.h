#pragma once
// One line of a run-time file turned into what the loaders store: the bib, the run's time
// as a run-time text and the status text, or the reason the line cannot be taken. Pure
// functions of the line: no race state, no file, no dialog.
#include <string>

namespace results {

enum class LineVerdict {
  Take,          // bib, time and status are good
  Skip,          // nothing to take, no notice (too short, too few fields of a described file)
  BadBib,        // the bib is not a whole number from 1 to 999
  BadTime,       // the time is neither blank, a status nor a time
  TooFewFields,  // a timing-file line that ends before the run's time and status
};

struct RunTimeLine {
  LineVerdict verdict = LineVerdict::Take;
  std::string bib;              // trimmed
  bool bibIsNumber = false;     // digits and at most one point: not a heading's text
  std::string time = "000.00";  // three integer digits and two decimals
  std::string status = "   ";   // FileStatusText of the status field
};

// The bib rule of both formats: digits only (leading zeros allowed), value 1 to 999.
bool IsBibText(const std::string& trimmedBib);

// A run time field as stored: blank or a status word gives "000.00"; seconds, m:ss or
// h:mm:ss (each with decimals) give the time with three integer digits and two decimals,
// 1000 seconds or more giving 999.99. False for anything else.
bool ReadRunTimeText(const std::string& field, std::string& timeText);

// A line of the timing program's result file, for the run loaded (1 or 2). Fields are
// separated by commas outside double quotes; missing fields read as blank.
struct KalvoLine : RunTimeLine {
  std::string gender;      // character 1, trimmed
  std::string discipline;  // characters 2-3, trimmed
  int runDigit = 0;        // character 4 as a number
  bool hasDate = false;    // field 2 is a date, not a three-character bib
  std::string date;        // field 2 untrimmed
  bool anyResult = false;  // one of the fields after the bib holds something
};
// A line shorter than 4 characters is Skip. The header characters are read whatever the
// verdict.
KalvoLine ReadKalvoLine(const std::string& line, int run);

// A line of a described file: fields split at every comma (nothing quoted), columns from 1.
// A line with fewer fields than the highest column is Skip. Time and status may share a
// column.
RunTimeLine ReadCsvLine(const std::string& line, int bibColumn, int timeColumn, int statusColumn);

// The first characters of a line as a notice shows it: control characters become "?".
std::string LineExcerpt(const std::string& line, size_t length = 60);

}  // namespace results
