/*
 * Lays out the text shared by both start lists, as fixed-column lines addressed by 1-based
 * columns. SizeStartList has to run first: it sets the report width and margin that the headings,
 * racer lines and header block read back. Headings and racer lines then pass through one
 * middle-column routine, which keeps them aligned whatever columns are switched on. The page-1
 * block reads the jury and forerunner files straight into the report. The compressed list works
 * differently: it gathers its rows in memory and writes its own file at the end.
 */
#include "startorder/StartListLayout.h"

#include <algorithm>
#include <cmath>

#include "common/DateTexts.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineBuffer.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Clock.h"
#include "racefile/AgeCategory.h"
#include "racefile/CurrentRacerTexts.h"
#include "racefile/FieldTables.h"
#include "racefile/ForerunnerFile.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceState.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "reports/PageWriter.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "session/CalcState.h"

namespace startorder {

namespace {

using racefile::cFLD;
namespace jf = racefile::jf;
namespace rf = racefile::rf;
using reports::RptIncBirthYear;
using reports::RptIncCardNo;
using reports::RptIncCategory;
using reports::RptIncClub;
using reports::RptIncGender;
using reports::RptIncGroup;
using reports::RptIncNation;

constexpr int kRows = 60;
constexpr const char* kDots = ".......";

std::string Res(int number) { return common::GetResString(number); }
std::string Field(int number) { return cFLD[static_cast<size_t>(number)][1]; }

// A negative count gives no blanks, so centring a text wider than its line starts it at the left
// edge.
std::string Blanks(int n) { return std::string(static_cast<size_t>(std::max(n, 0)), ' '); }

std::string RightTrimmed(const std::string& text) {
  const size_t last = text.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// The text right-aligned in width; a longer text keeps its last characters.
std::string LastIn(const std::string& text, size_t width) {
  if (text.size() >= width) return text.substr(text.size() - width);
  return Blanks(static_cast<int>(width - text.size())) + text;
}

std::string Centred(const std::string& text, int width) {
  return common::CenterText(text, width, 1);
}

// Floor division, as the lists' Int() of a negative half.
int FloorHalf(int value) { return value >= 0 ? value / 2 : -((-value + 1) / 2); }

// A line of fixed columns: each field laid at the current column, which then moves on.
struct LineBuilder {
  explicit LineBuilder(int width) : line(Blanks(width)) {}
  // The step is separate from the field width because it includes the gap: a three-wide bib moves
  // on by four.
  void Put(const std::string& text, int width, int moveOn) {
    line = reports::OverlayText(line, text, column, width);
    column += moveOn;
  }
  void PutAt(const std::string& text, int at, int width) {
    line = reports::OverlayText(line, text, at, width);
  }
  std::string line;
  int column = 1;
};

bool SkiCross() { return racefile::RaceDiscipline == "SX"; }

// The columns from the bib to the birth year, as one routine per line kind fills them.
struct MiddleTexts {
  std::string bib, card, category, genderAt, gender, group, name, nation, club, birthYear;
};

// The order of the calls and the flags alone decide where each column falls. Headings and racer
// lines both come through here, so a column added or widened here moves in all of them;
// SizeStartList's fixed widths must follow.
void PutMiddle(LineBuilder& b, const StartListColumns& c, const MiddleTexts& t) {
  const int group = entry::GroupWidth;
  b.Put(t.bib, 3, 4);
  if (RptIncCardNo) b.Put(t.card, 7, 8);
  if (RptIncCategory) b.Put(t.category, 3, 4);
  if (RptIncGender) {
    // The three-letter heading starts one column left of the one-letter gender field, which
    // centres it over the letter. PutAt leaves the current column alone, so the next field isn't
    // shifted.
    if (!t.genderAt.empty()) b.PutAt(t.genderAt, b.column - 1, 3);
    b.Put(t.gender, 1, 2);
  }
  if (RptIncGroup) b.Put(t.group, group, group + 1);
  b.Put(t.name, c.nameWidth, c.nameWidth + 1);
  if (RptIncNation) b.Put(t.nation, 5, 6);
  if (RptIncClub) b.Put(t.club, 5, 6);
  if (RptIncBirthYear) b.Put(t.birthYear, 4, 5);
}

// A jury label: the text and ":", padded or cut to the width; blank for text 0.
std::string Label(int number, size_t width) {
  std::string text = number == 0 ? std::string() : Res(number) + ":";
  text.resize(width, ' ');
  return text;
}

// Bytes of a record file as read, NUL (beyond the end) as blanks.
std::string BlankFilled(std::string record) {
  std::replace(record.begin(), record.end(), '\0', ' ');
  return record;
}

}  // namespace

StartListColumns SizeStartList(bool snowMarks, bool seedPoints, bool run2) {
  StartListColumns c;
  c.snowMarks = snowMarks;
  c.seedPoints = seedPoints;
  c.run2 = run2;
  // The 31 is the start position with its blank (4), the bib with its blank (4) and three
  // seven-wide time fields with two gaps (23). The card column adds 7 + 1, the snow mark widens
  // the start position from three to five.
  int fixed = (RptIncCardNo ? 39 : 31) + (snowMarks ? 2 : 0);
  reports::RptWidth = reports::NameFieldWidth(kStartListWidth, c.nameWidth, fixed, seedPoints);
  // A width of 100 gives margin 4 / 2 + 1 = 3. A list wider than the line, say 107, gives -2 + 1 =
  // -1, which the lower bound turns into 1.
  reports::RptMargin = std::max(FloorHalf(kStartListWidth - reports::RptWidth) + 1, 1);
  return c;
}

std::string StartListHeading1(const StartListColumns& c) {
  LineBuilder b(reports::RptWidth);
  b.PutAt(Res(2125), 1, 3);
  // PutAt doesn't advance, so the start column is stepped over by hand, by the same amount as in
  // the racer line: the bib begins at column 5, or at 7 with snow marks.
  b.column += c.StartWidth() + 1;
  MiddleTexts t;
  t.bib = Res(2110);
  t.card = Centred(Res(2111), 7);
  t.genderAt = "GEN";
  // The dashes alone are as many as the name column is wide, so together with the word they fill
  // it whatever the word's length.
  t.name = Res(2112) + std::string(static_cast<size_t>(c.nameWidth), '-');
  PutMiddle(b, c, t);
  return RightTrimmed(b.line);
}

std::string StartListHeading2(const StartListColumns& c) {
  LineBuilder b(reports::RptWidth);
  b.PutAt(Centred(Res(2114), 3), 1, 3);
  b.column += c.StartWidth() + 1;
  MiddleTexts t;
  t.bib = Centred(Res(2114), 3);
  t.card = Centred(Res(2115), 7);
  t.category = Centred(Res(2158), 3);
  t.group = Centred(Res(racefile::RaceLevel == "LGR" ? 2119 : 2122), entry::GroupWidth);
  t.name = Res(2116);
  t.nation = Centred(Res(racefile::FisRules ? 2117 : 2123), 5);
  t.club = Centred(Res(2118), 5);
  t.birthYear = Centred(Res(2120), 4);
  PutMiddle(b, c, t);
  // The same two conditions decide the seed-points column in StartListRacerLine; they have to
  // change together or the heading and the values part ways.
  if (c.seedPoints && reports::RptIncSeedPoints) b.Put(Centred(Res(2237), 6), 6, 7);
  return RightTrimmed(b.line);
}

// The caller passes its current column in and must print at the column and width it gets back. The
// width passed in is not used.
std::string SeedPointsText(int& column, int& width) {
  const std::string points = common::TrimStr(Field(rf::SeedPoints));
  if (SkiCross() && common::LeadingNumber(points) == 1000.0) {
    // The extra character takes the blank before the field, so the right edge stays put: from
    // column 50, six characters fill 50 to 55 and seven fill 49 to 55.
    --column;
    width = 7;
    return LastIn(points, 7);
  }
  width = 6;
  return LastIn(points, 6);
}

void WriteStartListHeadings(int page, const std::string& heading1, const std::string& heading2,
                            int& lineCount) {
  using reports::RptFileNo;
  using reports::RptMargin;
  if (page == 1 && racefile::RaceLevel != "LGR") {
    reports::WriteEmptyLine(RptFileNo);
    reports::WriteEmptyLine(RptFileNo);
    reports::WriteReportLine(RptFileNo, RptMargin,
                             std::string(static_cast<size_t>(reports::RptWidth), '-'));
    // Together with the three lines below, page 1 outside a league counts six lines and other
    // pages three. The caller's running count must match what was written.
    lineCount += 3;
  }
  reports::WriteReportLine(RptFileNo, RptMargin, heading1);
  reports::WriteReportLine(RptFileNo, RptMargin, heading2);
  reports::WriteEmptyLine(RptFileNo);
  lineCount += 3;
}

std::string StartListRacerLine(const StartListColumns& c, const std::string& startText,
                               const std::string& run1Time) {
  LineBuilder b(reports::RptWidth);
  b.Put(startText, c.StartWidth(), c.StartWidth() + 1);
  MiddleTexts t;
  t.bib = common::RightAlignInt(
      static_cast<int>(common::LeadingNumber(common::TrimStr(Field(rf::Bib)))));
  t.card = LastIn(common::PointsSortKey(common::TrimStr(Field(rf::Card))), 7);
  t.category = Field(rf::Category);
  t.gender = Field(rf::Gender);
  t.group = Field(rf::Group);
  t.name = Field(rf::Name);
  t.nation = Centred(common::TrimStr(Field(rf::Nation)), 5);
  t.club = LastIn(Field(rf::Club), 5);
  t.birthYear = racefile::BirthYearText();
  PutMiddle(b, c, t);
  if (c.seedPoints && reports::RptIncSeedPoints) {
    // The shift for a seven-wide value is made on a copy. The line's own column still moves on by
    // seven, so the time fields stay in place for every racer.
    int column = b.column, width = 6;
    const std::string points = SeedPointsText(column, width);
    b.PutAt(points, column, width);
    b.column += 7;
  }
  // The three seven-wide fields start eight columns apart, leaving one blank between them. A run-1
  // time replaces only the first row of dots.
  if (c.run2) b.PutAt(run1Time, b.column, 7);
  else b.PutAt(kDots, b.column, 7);
  b.PutAt(kDots, b.column + 8, 7);
  b.PutAt(kDots, b.column + 16, 7);
  return RightTrimmed(b.line);
}

namespace {

// Where the header block's lines go: centred in the list, block width 85 in combined races.
struct HeaderBlock {
  // The file number, margin and width are taken when the block is built, so the report must
  // already be open and sized.
  int file = reports::RptFileNo;
  bool combined = false;
  int blockWidth = 68;
  int at = 1;

  HeaderBlock() {
    const std::string discipline = common::TrimStr(racefile::RaceDiscipline);
    combined = discipline == "SC" || discipline == "AC";
    blockWidth = combined ? 85 : 68;
    // With width 100 and margin 3, the 68-wide block starts at 3 + 16 = 19 and the 85-wide one at
    // 3 + 7 = 10.
    at = std::max(reports::RptMargin + FloorHalf(reports::RptWidth - blockWidth), 1);
  }
  void Line(const std::string& text) const {
    reports::WriteReportLine(file, at, RightTrimmed(text));
  }
};

void WriteJuryTitle(const HeaderBlock& block, int& lineCount) {
  LineBuilder title(block.blockWidth);
  title.PutAt(Res(4102) + ":", 1, 20);
  title.PutAt(Res(4103) + ":", 43, 26);
  block.Line(title.line);
  reports::WriteEmptyLine(block.file);
  lineCount += 2;
}

// Clears every field number from the first to the last, both included. It runs before a read so
// that no value of an earlier race remains in the fields, which WriteJuryFile would otherwise take
// over.
void ClearJuryFields() {
  for (int k = jf::TechnicalDelegate; k <= jf::Codex; ++k) cFLD[static_cast<size_t>(k)][1].clear();
}

// The jury file opened as jury, an older one of nine records rewritten with its tenth
// first; its record count, 0 after message 9.
long long OpenJuryFile(common::FileNumberGuard& jury) {
  const std::string juryPath = racefile::RaceFilePath("JRY");
  ClearJuryFields();
  if (racefile::ReadJuryFile(juryPath) == 1) {
    common::ShowMsgNo(9);
    return 0;
  }
  jury.reset(common::GetFreeFile());
  long long records =
      racefile::OpenRecordsIfPresent(jury.get(), juryPath, racefile::kJuryRecordLength);
  if (records == 0) {
    common::ShowMsgNo(9);
    return 0;
  }
  if (records == 9) {
    // The file is released before it is read and rewritten through its path. The fields are filled
    // afresh for the rewrite, and the records are counted again afterwards so that the caller also
    // prints the tenth.
    jury.reset(0);
    ClearJuryFields();
    racefile::ReadJuryFile(juryPath);
    racefile::WriteJuryFile();
    jury.reset(common::GetFreeFile());
    records = racefile::OpenRecordsIfPresent(jury.get(), juryPath, racefile::kJuryRecordLength);
  }
  return records;
}

// One line per jury record 1..10: two labelled values, a third in combined races.
void WriteJuryLines(const HeaderBlock& block, int file, long long records, int& lineCount) {
  const std::string discipline = common::TrimStr(racefile::RaceDiscipline);
  const bool speed = discipline == "D" || discipline == "SG" || block.combined;
  const bool fis = racefile::RaceLevel == "FIS";
  // clang-format off
  struct Row { int labelA, labelB; bool blankFirst, blankSecond, blankThird; };
  const bool td = racefile::TdCandidateLine;
  // A label of 0 only blanks the label; the flags blank the stored value as well. In a FIS race
  // the first half of rows 6 to 10 is blank, while row 8 still shows its second value. Rows are
  // never dropped, so the block keeps its ten lines.
  const Row rows[10] = {
      {4104, 4105, false, false, false},
      {td ? 4118 : 0, 0, !td, false, false},
      {4106, 4107, false, false, false},
      {4108, 4109, false, false, false},
      {speed ? 4111 : 0, 4112, !speed, false, false},
      {fis ? 0 : 4113, (speed || SkiCross()) ? 4114 : 0, fis, !(speed || SkiCross()), false},
      {fis ? 0 : 4115, 0, fis, false, false},
      {fis ? 0 : 4110, 4116, fis, false, false},
      {fis ? 0 : 4120, 0, fis, false, false},
      {fis ? 0 : 4121, 0, fis, false, true},
  };
  // clang-format on
  for (int r = 1; r <= 10; ++r) {
    std::string record = r <= records ? BlankFilled(common::GetRecord(file, r)) : "";
    // Padding to the full length keeps the cuts below within the text, also for a row beyond the
    // last record, which prints blank values.
    record.resize(racefile::kJuryRecordLength, ' ');
    const Row& row = rows[r - 1];
    const std::string first = row.blankFirst ? Blanks(19) : record.substr(21, 19);
    const std::string second = row.blankSecond ? Blanks(16) : record.substr(42, 16);
    const std::string third = row.blankThird ? Blanks(16) : record.substr(59, 16);
    // The widths put the first value at column 22, the second label at 43 and the second value at
    // 60, in line with the titles and run headings at 22 and 43.
    std::string text =
        Label(row.labelA, 19) + "  " + first + "  " + Label(row.labelB, 15) + "  " + second + " ";
    if (block.combined) text += third;
    block.Line(text);
    ++lineCount;
  }
}

void WriteRunHeadings(const HeaderBlock& block, RunHeading heading, int& lineCount) {
  // This blank line is written for every heading. With the two lines of the other choices it makes
  // the three counted at the end; kNothing adds no more lines but counts three too.
  reports::WriteReportLine(block.file, block.at, " ");
  if (heading == RunHeading::kFirstRun || heading == RunHeading::kBothRuns) {
    const std::string run1 = Res(4202);
    const std::string run2 = Res(4203);
    LineBuilder names(block.blockWidth), rules(block.blockWidth);
    names.PutAt(run1, 22, static_cast<int>(run1.size()));
    rules.PutAt(std::string(run1.size(), '-'), 22, static_cast<int>(run1.size()));
    if (heading == RunHeading::kBothRuns) {
      names.PutAt(run2, 43, static_cast<int>(run2.size()));
      rules.PutAt(std::string(run2.size(), '-'), 43, static_cast<int>(run2.size()));
    }
    block.Line(names.line);
    block.Line(rules.line);
  } else if (heading == RunHeading::kBlankLines) {
    reports::WriteReportLine(block.file, block.at, " ");
    reports::WriteReportLine(block.file, block.at, " ");
  }
  lineCount += 3;
}

// The course setters and forerunners; false after message 11 when there is none.
bool WriteForerunners(const HeaderBlock& block, bool bothRunValues, int& lineCount) {
  common::FileNumberGuard setters(common::GetFreeFile());
  const long long forerunners = racefile::OpenRecordsIfPresent(
      setters.get(), racefile::RaceFilePath("FOR"), racefile::kForerunnerRecordLength);
  if (forerunners == 0) {
    common::ShowMsgNo(11);
    return false;
  }
  for (long long r = 1; r <= forerunners; ++r) {
    const std::string record = BlankFilled(common::GetRecord(setters.get(), r));
    // Cutting at 40 ends the line before column 43, where the second run's heading and values
    // begin; 61 characters take in both runs.
    block.Line(bothRunValues ? record.substr(0, 61) : record.substr(0, 40));
    ++lineCount;
  }
  reports::WriteEmptyLine(block.file);
  ++lineCount;
  return true;
}

}  // namespace

bool WriteStartListHeader(RunHeading heading, bool bothRunValues, int& lineCount) {
  const HeaderBlock block;
  WriteJuryTitle(block, lineCount);
  {
    // The inner block ends the jury file's guard before the forerunner file is opened. On failure
    // the lines already written stay in the report, so the caller has to discard it.
    common::FileNumberGuard jury;
    const long long records = OpenJuryFile(jury);
    if (records == 0) return false;
    WriteJuryLines(block, jury.get(), records, lineCount);
  }
  WriteRunHeadings(block, heading, lineCount);
  return WriteForerunners(block, bothRunValues, lineCount);
}

CompressedList::CompressedList(int rowWidth, int firstColumn, int pages)
    : rows_(static_cast<size_t>(std::max(pages, 1) * kRows), Blanks(rowWidth)),
      rowWidth_(rowWidth),
      firstColumn_(firstColumn),
      column_(firstColumn) {}

void CompressedList::Put(const std::string& text, int column, int width) {
  // Left and right entries of a page share a row, so only page and row count here: page 2, row 1
  // is index 60. The page count given at construction is just a starting size; the list grows by
  // sixty rows when an entry falls beyond it.
  const size_t at = static_cast<size_t>((page_ - 1) * kRows + row_ - 1);
  if (at >= rows_.size()) rows_.resize(at + kRows, Blanks(rowWidth_));
  rows_[at] = reports::OverlayText(rows_[at], text, column, width);
  // Rows are held at their exact width so that the suffix added in Write lands in the same column
  // on each row.
  rows_[at].resize(static_cast<size_t>(rowWidth_), ' ');
}

void CompressedList::Next() {
  if (++row_ <= kRows) return;
  row_ = 1;
  column_ += 52;
  // From first column 1 the entries go to 53, then 105, which starts a new page. The first column
  // may be at most 8: from 9 the right column would be 61 and be skipped.
  if (column_ > 60) {
    ++page_;
    column_ = firstColumn_;
  }
}

void CompressedList::Write(const std::string& path, const std::string& heading,
                           const std::string& rowSuffix,
                           const std::function<std::string(int, int)>& title) const {
  // An empty list still gives one page. After exactly 120 entries Next has already moved to page
  // 2, so a second page with blank rows is written.
  const int pages = page_;
  common::FileNumberGuard file(common::GetFreeFile());
  common::OpenFile(file.get(), path, common::FileMode::Output);
  const int n = file.get();
  auto centred = [](const std::string& text) {
    const std::string t = common::TrimStr(text);
    return Blanks(FloorHalf(kStartListWidth - static_cast<int>(t.size()))) + t;
  };
  const std::string rule(kStartListWidth, '-');
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) common::WriteLine(n, "\f");
    for (int i = 0; i < reports::RptTopLines; ++i) common::WriteLine(n, " ");
    for (size_t t = 1; t <= 5; ++t) common::WriteLine(n, centred(racefile::HeaderTitles[t]));
    common::WriteLine(n, Blanks(kStartListWidth));
    common::WriteLine(n, centred(title(page, pages)));
    common::WriteLine(n, rule);
    common::WriteLine(n, heading);
    common::WriteLine(n, rule);
    for (int r = 1; r <= kRows; ++r) {
      const size_t at = static_cast<size_t>((page - 1) * kRows + r - 1);
      const std::string row = at < rows_.size() ? rows_[at] : Blanks(rowWidth_);
      common::WriteLine(n, row + rowSuffix);
    }
  }
  common::WriteLine(n, "\f");
}

std::string CompressedHeading() {
  // Half the line is 52 wide, the same step Next takes to the right column, so the doubled half
  // heads both columns.
  std::string half = Blanks(52);
  auto word = [](int number) {
    std::string text = common::ProperCase(Res(number)).substr(0, 3);
    text.resize(3, ' ');
    return text;
  };
  const std::string racer = common::ProperCase(Res(1900));
  // CInt rounds halves to even: "Racer" stands at column 22.
  const double at = (27.0 - static_cast<double>(racer.size())) / 2.0 + 11.0;
  // Rounding to even keeps short words in place: six letters give 21.5 and four give 22.5, and
  // both become 22.
  const int column = static_cast<int>(std::nearbyint(at));
  half = reports::OverlayText(half, word(2180), 3, 3);
  half = reports::OverlayText(half, word(1905), 7, 3);
  half = reports::OverlayText(half, racer, column, static_cast<int>(racer.size()));
  half = reports::OverlayText(half, word(racefile::RaceLevel == "FIS" ? 2095 : 2096), 41, 3);
  half.resize(52, ' ');
  return half + half;
}

std::string CompressedTitleDate() {
  std::string place = racefile::RaceDateLocation;
  // Padding to ten characters keeps the cuts valid for a short or empty text. The day is read
  // first, then month and year: "14.02.2031" gives 14, 02 and 2031.
  place.resize(10, ' ');
  std::string month = common::TrimStr(place.substr(3, 2));
  std::string day = common::TrimStr(place.substr(0, 2));
  std::string year = common::TrimStr(place.substr(6, 4));
  return common::DateTextDMY(month, day, year);
}

}  // namespace startorder
