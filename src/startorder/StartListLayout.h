#pragma once
// The layout the run-1 and run-2 start lists share: the columns of the racer line and of
// the two heading lines, the page-1 header block (jury, technical data, course setters
// and forerunners), and the compressed list of two columns of sixty racers per page.
// Every list is centred in a line of 104 characters; the racer line's columns follow the
// report column flags of reports/ReportOptions.h, laid from column 1, each field's width
// plus one blank apart. The racer fields come from racefile::cFLD as the racer was
// unpacked last.
// The list writers RACESTR1 and RACESTR2 (startorder/StartList1, StartList2) both lay out through
// it; like the draw, their commands run headless.
#include <functional>
#include <string>
#include <vector>

namespace startorder {

constexpr int kStartListWidth = 104;

// What the racer line of one list shows beyond the report column flags.
struct StartListColumns {
  int nameWidth = 40;
  bool snowMarks = false;   // the start position is five wide, with its snow-seed mark
  bool seedPoints = false;  // the run-1 list's seed-points column (flag S)
  bool run2 = false;        // the run-1 time takes the first of the three dotted fields

  int StartWidth() const { return snowMarks ? 5 : 3; }
};

// Sets the name width and RptWidth through reports::NameFieldWidth from the fixed columns
// (39 with the card column, else 31, 2 more with snow marks) and RptMargin to
// Int((104 - RptWidth) / 2) + 1, at least 1.
StartListColumns SizeStartList(bool snowMarks, bool seedPoints, bool run2);

// The two heading lines, right-trimmed.
std::string StartListHeading1(const StartListColumns& columns);
std::string StartListHeading2(const StartListColumns& columns);

// The column headings at the top of a page into RptFileNo: on page 1 of a list other than a
// league's, two empty lines and a rule first. lineCount grows by the lines written.
void WriteStartListHeadings(int page, const std::string& heading1, const std::string& heading2,
                            int& lineCount);

// The racer line of the racer in cFLD, right-trimmed: startText in the start-position
// column, run1Time (7, run-2 list only) before the dotted fields.
std::string StartListRacerLine(const StartListColumns& columns, const std::string& startText,
                               const std::string& run1Time = "");

// The seed points as the lists print them: field 4 trimmed and right-aligned in 6 (its
// last six characters); in ski cross exactly 1000 in full, seven wide, one column
// further left (column receives that shift).
std::string SeedPointsText(int& column, int& width);

// The start lists' run headings after the jury lines.
enum class RunHeading {
  kFirstRun,    // "1ST RUN" and its rule (run 1 of a two-run race)
  kBothRuns,    // "1ST RUN" and "2ND RUN" with their rules (run-2 list)
  kBlankLines,  // two lines holding one blank (other lists of races other than FIS)
  kNothing,     // nothing printed, the counter still grows (FIS one-run and training)
};

// The page-1 header block, written after StartReportPage into RptFileNo: the jury and
// technical-data lines (a jury file of nine records is rewritten with ten first), the run
// headings and the course setters and forerunners (run-1 value only, or the whole record
// with both runs). False after message 9 (no jury records) or 11 (no forerunner record).
bool WriteStartListHeader(RunHeading heading, bool bothRunValues, int& lineCount);

// The compressed list: row texts of rowWidth characters, sixty to a page, entries in the
// left column then the right one, then the next page.
class CompressedList {
 public:
  CompressedList(int rowWidth, int firstColumn, int pages);

  int EntryColumn() const { return column_; }
  // Lays the text into the current entry's row at the column.
  void Put(const std::string& text, int column, int width);
  // On to the next entry: next row; after row 60 the right column; after it a new page.
  void Next();

  // Writes the file: per page (the form-feed line first from page 2) the top lines, the
  // five race titles centred in 104, a blank line, the title line that title(page, count)
  // gives centred in 104, a rule, the heading, a rule and the 60 rows (each followed by
  // rowSuffix); a form-feed line at the end. The pages are those up to the one of the
  // next free entry.
  void Write(const std::string& path, const std::string& heading, const std::string& rowSuffix,
             const std::function<std::string(int page, int count)>& title) const;

 private:
  std::vector<std::string> rows_;  // page p row r at (p - 1) * 60 + r - 1
  int rowWidth_;
  int firstColumn_;
  int page_ = 1, row_ = 1, column_;
};

// The compressed heading line of 104 characters: "Pos", "Bib", "Racer" and "Clb" (or
// "Nat" in a FIS race) at columns 3, 7, 22 and 41 and again 52 columns further.
std::string CompressedHeading();

// The race date of the compressed titles: month, day and year of RaceDateLocation
// through DateTextDMY.
std::string CompressedTitleDate();

}  // namespace startorder
