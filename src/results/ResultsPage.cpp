/*
 * Builds and writes the pages of a results report. A text line starts as a blank row of the report
 * width, cells are overlaid at 1-based columns, and Line writes and counts it. Widths and columns
 * must be set before headings or cells are built, and a racer must be served into the shared
 * record buffer before his cells are read. The line count drives the page cycle; a page that
 * cannot start sets RptCancel, and false passes up to the caller.
 */
#include "results/ResultsPage.h"

#include <algorithm>

#include "common/Dates.h"
#include "common/LineBuffer.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/AgeCategory.h"
#include "racefile/CurrentRacerTexts.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "reports/PageWriter.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "results/ResultLineText.h"
#include "session/CalcState.h"

namespace rf = racefile::rf;

namespace results {

namespace {

using racefile::Fit;
using racefile::RightTrim;
using reports::OverlayText;

std::string& Fld(int field) { return racefile::cFLD[static_cast<size_t>(field)][1]; }
std::string Res(int number) { return common::GetResString(number); }

// Takes `width` columns at c when the option is on, and one blank column after them.
int Take(bool on, int& c, int width) {
  if (!on) return 0;
  const int column = c;
  c += width + 1;
  return column;
}

}  // namespace

// A column switched off takes no space, so those after it move left. From start 17 with name width
// 20 and only category and nation on: category 17, name 21, nation 42, times at 48, 56 and 64.
RacerColumns LayRacerColumns(int start, int nameWidth, bool withGender) {
  RacerColumns columns;
  int c = start;
  columns.category = Take(reports::RptIncCategory, c, 3);
  columns.gender = Take(withGender && reports::RptIncGender, c, 1);
  columns.group = Take(reports::RptIncGroup, c, entry::GroupWidth);
  columns.name = Take(true, c, nameWidth);
  columns.nation = Take(reports::RptIncNation, c, 5);
  columns.club = Take(reports::RptIncClub, c, 5);
  columns.birthYear = Take(reports::RptIncBirthYear, c, 4);
  columns.t1 = c;
  columns.t2 = c + 8;
  columns.t3 = c + 16;
  return columns;
}

Sd6Identity Sd6IdentityOf(bool nationalFields) {
  Sd6Identity id;
  id.code = common::TrimStr(common::PointsSortKey(common::TrimStr(Fld(rf::Card))));
  double seed = common::LeadingNumber(Fld(rf::SeedPoints));
  // Keeps the integer part at three digits: 1200 becomes 999.
  if (seed > 999.99) seed = 999;
  id.seedText = common::STRNUM(seed, -3, 2);
  id.nation = common::TrimStr(Fld(rf::Nation));
  if (nationalFields) {
    id.nationalCode = id.code;
    id.club = common::TrimStr(Fld(rf::Club));
    // Must be taken before seedText is cleared below; the nation becomes CAN whatever the record
    // holds.
    id.nationalPoints = id.seedText;
    id.nation = "CAN";
    id.seedText.clear();
  } else {
    id.fisCode = id.code;
  }
  // A value of any length but four is ignored here, and the second birth year field is used
  // instead.
  if (common::TrimStr(Fld(rf::BirthYear)).size() == 4)
    id.birthYear = common::ExpandBirthYear(Fld(rf::BirthYear));
  if (id.birthYear.empty()) id.birthYear = common::ExpandBirthYear(Fld(rf::BirthYear2));
  common::SplitRacerName(common::TrimStr(Fld(rf::Name)), id.lastName, id.firstName);
  return id;
}

std::string Sd6NameFields(const Sd6Identity& id) {
  // An empty field keeps its semicolon, so positions stay fixed: with national fields the text
  // ends in two semicolons.
  return Sd6Text(id.lastName) + ";" + Sd6Text(id.firstName) + ";" + id.birthYear + ";" +
         Sd6Text(id.nation) + ";" + id.seedText + ";";
}

// kind_ is declared first and so initialised first; training_ and speedOneRun_ read the member
// because the parameter has been moved from.
ResultsPage::ResultsPage(std::string kind, bool oneRun)
    : kind_(std::move(kind)),
      training_(kind_ == "T"),
      speedOneRun_(kind_ == "Y" && oneRun),
      twoRuns_(!oneRun),
      skiCross_(common::TrimStr(racefile::RaceDiscipline) == "SX"),
      level_(common::TrimStr(racefile::RaceLevel)) {}

void ResultsPage::SetWidths(int fixed) {
  reports::RptWidth = reports::NameFieldWidth(104, nameWidth_, fixed, false);
  // Half the unused width is added to the margin already set: width 90 and margin 5 give 5 + 14 /
  // 2 = 12. A second call would add to that result again.
  reports::RptMargin = std::max(1, reports::RptMargin + (104 - reports::RptWidth) / 2);
}

bool ResultsPage::StartPage() {
  if (reports::StartReportPage(title_, page_, reports::RptMargin, reports::RptWidth, lineCount_) !=
      0)
    return Stop();
  return true;
}

// Call it before writing a line: a count equal to RptPageLen is already a full page. Line, Empty,
// Caption and Headings only count and never break the page themselves.
bool ResultsPage::PageCheck() {
  if (lineCount_ < reports::RptPageLen) return true;
  reports::EndReportPage(reports::RptId, page_, reports::RptMargin, reports::RptWidth, lineCount_);
  if (!StartPage()) return false;
  Headings(false);
  return true;
}

bool ResultsPage::LeavePageOne() {
  if (page_ != 1) return true;
  // Raising the count to the page length makes PageCheck see a full page, however few lines were
  // printed.
  lineCount_ = std::max(lineCount_, reports::RptPageLen);
  return PageCheck();
}

void ResultsPage::EndLastPage() {
  reports::EndReportPage(reports::RptId, page_, reports::RptMargin, reports::RptWidth, lineCount_);
}

void ResultsPage::Line(const std::string& text) {
  reports::WriteReportLine(reports::RptFileNo, reports::RptMargin, RightTrim(text));
  ++lineCount_;
}

void ResultsPage::Empty() {
  reports::WriteEmptyLine(reports::RptFileNo);
  ++lineCount_;
}

std::string ResultsPage::Blank() const {
  return std::string(static_cast<size_t>(reports::RptWidth), ' ');
}

bool ResultsPage::Stop() {
  RptCancel = true;
  return false;
}

void ResultsPage::Headings(bool rule) {
  if (rule) Line(std::string(static_cast<size_t>(reports::RptWidth), '-'));
  std::string h1 = Blank();
  std::string h2 = Blank();
  if (!training_) h1 = OverlayText(h1, Res(2180), 1, 3);
  h1 = OverlayText(h1, Res(2110), 5, 3);
  h2 = OverlayText(h2, Centred(2114, 3), 5, 3);
  // The derived report's cells go in before the shared ones, so where columns overlap the shared
  // heading wins.
  OwnHeadings(h1, h2);
  const RacerColumns& col = columns_;
  if (col.category > 0) h2 = OverlayText(h2, Centred(2158, 3), col.category, 3);
  // Three letters over a one-wide column: starting one to the left centres them, using the blank
  // on either side.
  if (col.gender > 0) h1 = OverlayText(h1, "GEN", col.gender - 1, 3);
  if (col.group > 0)
    h2 = OverlayText(h2, Centred(2122, entry::GroupWidth), col.group, entry::GroupWidth);
  std::string competitor = Res(2112);
  if (static_cast<int>(competitor.size()) < nameWidth_)
    competitor.append(static_cast<size_t>(nameWidth_) - competitor.size(), '-');
  h1 = OverlayText(h1, competitor, col.name, nameWidth_);
  h2 = OverlayText(h2, Res(2116), col.name, nameWidth_);
  if (col.nation > 0)
    h2 = OverlayText(h2, Centred(racefile::FisRules ? 2117 : 2123, 5), col.nation, 5);
  if (col.club > 0) h2 = OverlayText(h2, Centred(2118, 5), col.club, 5);
  if (col.birthYear > 0) h2 = OverlayText(h2, Centred(2120, 4), col.birthYear, 4);
  // A speed race of one run has a single time, headed at the run-2 column; otherwise both runs are
  // headed, and the total too except in training.
  if (speedOneRun_) {
    h1 = OverlayText(h1, Centred(2183, 7), col.t2, 7);
    h2 = OverlayText(h2, Centred(2182, 7), col.t2, 7);
  } else {
    h1 = OverlayText(h1, Centred(2182, 7), col.t1, 7);
    h2 = OverlayText(h2, Centred(4202, 7), col.t1, 7);
    h1 = OverlayText(h1, Centred(2182, 7), col.t2, 7);
    h2 = OverlayText(h2, Centred(4203, 7), col.t2, 7);
    if (!training_) {
      h1 = OverlayText(h1, Centred(TotalHeading(), 7), col.t3, 7);
      h2 = OverlayText(h2, Centred(2182, 7), col.t3, 7);
    }
  }
  Line(h1);
  Line(h2);
  Empty();
}

std::string ResultsPage::IdentityCells(std::string line) const {
  const RacerColumns& col = columns_;
  if (col.category > 0) line = OverlayText(line, Fld(rf::Category), col.category, 3);
  if (col.gender > 0) line = OverlayText(line, Fld(rf::Gender), col.gender, 1);
  if (col.group > 0)
    line = OverlayText(line, Fit(Fld(rf::Group), static_cast<size_t>(entry::GroupWidth)), col.group,
                       entry::GroupWidth);
  line =
      OverlayText(line, Fit(Fld(rf::Name), static_cast<size_t>(nameWidth_)), col.name, nameWidth_);
  if (col.nation > 0)
    line = OverlayText(line, Centred(common::TrimStr(Fld(rf::Nation)), 5), col.nation, 5);
  if (col.club > 0) line = OverlayText(line, LastChars(Fld(rf::Club), 5), col.club, 5);
  if (col.birthYear > 0)
    line = OverlayText(line, Fit(racefile::BirthYearText(), 4), col.birthYear, 4);
  return line;
}

void ResultsPage::Caption(int textNumber, int width, const std::string& run,
                          const std::string& count) {
  std::string caption = OverlayText(Blank(), Res(textNumber), 1, width);
  // With width 20 the caption fills columns 1 to 20 and the run text starts at 22.
  if (!run.empty()) caption = OverlayText(caption, run, width + 2, static_cast<int>(run.size()));
  Line(OverlayText(caption, count, columns_.t2, static_cast<int>(count.size())));
  Empty();
}

bool ResultsPage::NotClassifiedLines(const std::vector<int>& racers, bool runTwo,
                                     bool listRunOneOuts, int gateField, bool fis) {
  for (const int recNo : racers) {
    racers_.Serve(recNo);
    // DNS, DNF and DSQ begin with D; a racer with NPS in run 1 is still listed. Skipping before
    // PageCheck keeps an unlisted racer from starting a new page.
    if (runTwo && !listRunOneOuts && common::TrimStr(Fld(rf::Run1Status)).starts_with("D"))
      continue;
    if (!PageCheck()) return false;
    std::string card = common::TrimStr(Fld(rf::Card));
    if (fis && common::LeadingNumber(card) == 999999) card = "      ";
    std::string line = Blank();
    line = OverlayText(line, Fld(rf::Bib), 5, 3);
    line = OverlayText(line, RightIn(RightTrim(common::PointsSortKey(card)), 7), 9, 7);
    if (reports::RptIncCategory) line = OverlayText(line, Fld(rf::Category), 17, 3);
    line = OverlayText(line, Fit(Fld(rf::Name), static_cast<size_t>(nameWidth_)), 21, nameWidth_);
    // The columns up to the name are fixed here and do not follow columns_: with name width 20 the
    // name covers 21 to 40 and the next cell starts at 42. Only cells after the name close up when
    // an option is off.
    int c = nameWidth_ + 22;
    if (reports::RptIncBirthYear) {
      line = OverlayText(line, Fit(racefile::BirthYearText(), 4), c, 4);
      c += 5;
    }
    if (reports::RptIncNation) {
      line = OverlayText(line, Centred(common::TrimStr(Fld(rf::Nation)), 5), c, 5);
      c += 6;
    }
    if (reports::RptIncClub) line = OverlayText(line, LastChars(Fld(rf::Club), 5), c, 5);
    if (gateField > 0) {
      const std::string gate = common::TrimStr(Fld(gateField));
      line = OverlayText(line, gate, columns_.t2, static_cast<int>(gate.size()));
    }
    Line(line);
  }
  return true;
}

}  // namespace results
