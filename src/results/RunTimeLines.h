#pragma once
// One line of a run-time file turned into what the loaders store: the bib, the run's time
// as a run-time text and the status text, or the reason the line cannot be taken; and the
// checks of a whole file before anything is stored (its encoding, a bib given twice). Pure
// functions: no race state, no file, no dialog.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace results {

// The reasons a loader's notice gives for a BadStatus, a TooManyFields and a FieldTooLong line.
inline constexpr int kTextBadRunStatus = 9762, kTextTextAfterLastField = 9763,
                     kTextFieldTooLong = 9780;

// No field of a timing line comes near this (the longest, the date, has 10 characters).
inline constexpr size_t kLongestTimingField = 40;

enum class LineVerdict {
  Take,           // bib, time and status are good
  Skip,           // nothing to take, no notice (a timing line under 4 characters, a blank line)
  BadBib,         // the bib is not a whole number from 1 to 999
  BadTime,        // the time is neither blank, a status nor a time
  TooFewFields,   // the line ends before its fields do (cut short)
  BadStatus,      // the status field holds text that begins with none of the status codes
  TooManyFields,  // text follows the line's last field (lines run together, a stray value)
  FieldTooLong,   // a field longer than any field of its format (kLongestTimingField)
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
// 1000 seconds or more giving 999.99. False for anything else, "1:60.00" and "1:60:00"
// among them: minutes and seconds after a colon are below 60.
bool ReadRunTimeText(const std::string& field, std::string& timeText);

// A line of the timing program's result file, for the run loaded (1 or 2). Fields are
// separated by commas outside double quotes; a line has nine fields (eight without its
// date), and one with fewer is cut short: TooFewFields; text in a field after the ninth is
// TooManyFields, a status that is neither blank nor a code BadStatus.
struct KalvoLine : RunTimeLine {
  std::string gender;      // character 1, trimmed
  std::string discipline;  // characters 2-3, trimmed
  int runDigit = 0;        // character 4 as a number
  bool hasDate = false;    // field 2 is a date, not a three-character bib
  std::string date;        // field 2 untrimmed
  bool anyResult = false;  // one of the fields after the bib holds something
  size_t longField = 0;    // FieldTooLong: the field (from 1, as the line has it) and its length
  size_t longLength = 0;
};
// A line shorter than 4 characters is Skip; a field of more than kLongestTimingField
// characters (trimmed) makes the line FieldTooLong, whatever else it holds. The header
// characters are read whatever the verdict.
KalvoLine ReadKalvoLine(const std::string& line, int run);

// A line of a described file: fields split at every comma (nothing quoted), columns from 1.
// A blank line is Skip; one with fewer fields than the highest column or than the file's
// lines have (fileFields, the fields of its first non-blank line) is cut: TooFewFields; one
// with text in a field beyond both is TooManyFields. Time and status may share a column (a
// time there is no bad status); a status that is neither blank nor a code is BadStatus.
RunTimeLine ReadCsvLine(const std::string& line, int bibColumn, int timeColumn, int statusColumn,
                        int fileFields = 0);

// A text from a file as a message shows it: its first characters, control characters as
// "?", and "..." after them when the text is longer, so no file puts more into a message.
std::string LineExcerpt(const std::string& line, size_t length = 60);

// The name of a text encoding the loaders cannot read that the file's bytes are in
// ("UTF-16", "UTF-32"): by its byte-order mark, or UTF-16 by the zero byte in every other
// place of its start. "" for single-byte text and UTF-8.
std::string UnreadableEncoding(const std::string& bytes);

// A bib that two lines of one file give: its number and the two lines (from 1).
struct RepeatedBib {
  int bib = 0;  // 0: every bib once
  int firstLine = 0;
  int secondLine = 0;
};
// bibs: the bib text (a whole number of 1 to 999) and the line number of every line a load
// takes, in file order; "007" and "7" are the same bib.
RepeatedBib FindRepeatedBib(const std::vector<std::pair<std::string, int>>& bibs);

}  // namespace results
