/*
 * Scores the open league race and lays out its team report as fixed-width text. LeagueReport makes
 * the checks, runs the scoring and then lets a REPORT read the racer file into memory, sort it
 * once and go through that order again for each competition. The page methods work on shared
 * state: CurrentCompetition must be set before they run, and the header globals must have been
 * filled by HDRREAD. LineCount follows the lines added, so that FinishPage can place the footer at
 * the foot of the page.
 */
#include "league/LeagueReport.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "league/LeagueScoring.h"
#include "league/Registration.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "reports/PageSettings.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"
#include "session/ShellState.h"

namespace rf = racefile::rf;

namespace league {

namespace {

constexpr int kMsgHeaderMissing = 8;
constexpr int kTextNoCompetitions = 9670;
constexpr int kTextErrorTitle = 1102;

// A negative count gives no blanks, so a text too long for its line is joined to the next one
// without a gap.
std::string Blanks(long n) { return std::string(n > 0 ? static_cast<size_t>(n) : 0, ' '); }

// Fills up but doesn't cut: a longer text pushes the columns after it to the right.
std::string PadRight(const std::string& text, size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

bool Blank(const std::string& text) { return common::TrimStr(text).empty(); }

// The number text of a field as a 16-bit whole number, halves to even.
int ToWhole16(const std::string& text) {
  // In the default rounding mode 2.5 gives 2 and 3.5 gives 4. The limits are applied before the
  // cast, because casting a double that int can't hold is undefined.
  const double value = std::nearbyint(common::LeadingNumber(text));
  if (value > INT16_MAX) return INT16_MAX;
  if (value < INT16_MIN) return INT16_MIN;
  return static_cast<int>(value);
}

std::string MinSec(const std::string& seconds) {
  return common::FormatMinSec(common::LeadingNumber(seconds), 2);
}

// A run's nine columns: its time, or its status.
std::string RunColumns(const std::string& status, const std::string& time) {
  if (Blank(status)) return MinSec(time) + "  ";
  // A status of three characters takes 2 + 3 + 4 = 9 columns, as a time of seven characters with
  // its two blanks does.
  return "  " + status + "    ";
}

// Indexed by counting rule (0 better run, 1 total), then by teams (0 for two, 1 for three), then
// by head line. The columns must match what RacerLine builds.
const char* const kHeads[2][2][2] = {
    // the better run counts (EL, K1)
    {{"POS BIB GEN TEAM  COMPETITOR------------------------------  RUN 1    RUN 2   BEST   "
      "TEAM 1  TEAM 2",
      "    NO.            SURNAME, NAME                            TIME     TIME    TIME    "
      "POINTS  POINTS"},
     {"POS BIB GEN TEAM  COMPETITOR------------------------------  RUN 1    RUN 2   BEST   "
      "TEAM 1  TEAM 2  TEAM 3",
      "    NO.            SURNAME, NAME                            TIME     TIME    TIME    "
      "POINTS  POINTS  POINTS"}},
    // the total counts
    {{"POS BIB GEN TEAM  COMPETITOR------------------------------  RUN 1    RUN 2   TOTAL   "
      "TEAM 1  TEAM 2",
      "    NO.            SURNAME, NAME                            TIME     TIME    TIME    "
      "POINTS  POINTS"},
     {"POS BIB GEN TEAM  COMPETITOR------------------------------  RUN 1    RUN 2   TOTAL   "
      "TEAM 1  TEAM 2  TEAM 3",
      "    NO.            SURNAME, NAME                            TIME     TIME    TIME    "
      "POINTS  POINTS  POINTS"}}};

}  // namespace

REPORT::REPORT() {
  using namespace reports;
  LoadPageSettings("RGR", RptFontSize, RptLeftMargin, RptTopLines, RptOrientation, RptBold);
  // Needs the top lines just loaded: 3 of them give a page of 86 lines.
  PageLength = static_cast<int16_t>(89 - RptTopLines);
  const std::string& category = CurrentLeague().GetCatagory();
  BestRun = category == "EL" || category == "K1";
}

// Lines must end through here, or LineCount falls behind and FinishPage adds too many blank lines.
void REPORT::NewLine() {
  ReportText += "\r\n";
  ++LineCount;
}

void REPORT::IndentLine(const std::string& text) {
  ReportText += Blanks(Indent) + text;
  NewLine();
}

void REPORT::CenterLine(const std::string& text) {
  const std::string trimmed = common::TrimStr(text);
  // Centers on the full LineWidth, without the indent. Halves go to even: 20 characters give 49.5
  // and so 50 blanks, 22 give 48.5 and so 48.
  const double half = (LineWidth - static_cast<double>(trimmed.size())) / 2.0;
  ReportText += Blanks(static_cast<long>(std::nearbyint(half))) + trimmed;
  NewLine();
}

void REPORT::RuleLine() {
  // Indented on both sides: 119 - 2 * 6 = 107 dashes.
  IndentLine(std::string(static_cast<size_t>(LineWidth - 2 * Indent), '-'));
}

int REPORT::TeamSlots() const { return CurrentCompetition->isThree() ? 3 : 2; }

// The namespace must be named here, as the plain name would call this method itself without end.
std::string REPORT::ClubNameOfTeam(const std::string& team) { return league::ClubNameOfTeam(team); }

void REPORT::CompetitionHeader() {
  for (int k = 1; k <= 5; ++k) CenterLine(racefile::HeaderTitles[static_cast<size_t>(k)]);
  NewLine();
  NewLine();
  CenterLine("TEAM LEGEND:");
  for (int slot = 0; slot < TeamSlots(); ++slot)
    CenterLine("TEAM " + std::to_string(slot + 1) + " = " +
               ClubNameOfTeam(CurrentCompetition->getTeam(slot)));
  RuleLine();
}

void REPORT::ColumnHeads() {
  const auto& heads = kHeads[BestRun ? 0 : 1][CurrentCompetition->isThree() ? 1 : 0];
  IndentLine(heads[0]);
  IndentLine(heads[1]);
  IndentLine("");
}

bool REPORT::IsRacerOfTeam(int slot, const std::string& team) const {
  // Only the racer's side is trimmed; the competition's team name is compared as it stands.
  return common::TrimStr(team) == CurrentCompetition->getTeam(slot);
}

std::string REPORT::TeamColumns(const std::vector<std::string>& values) const {
  std::string text;
  // Seven characters a column. A 16-bit number has at most six ("-32768"), so the columns stay in
  // line.
  for (const std::string& value : values) text += PadRight(value, 6) + " ";
  return text;
}

void REPORT::RacerLine(const Racer& racer) {
  if (!CurrentCompetition->isTeaminCompetition(racer.team)) return;
  // Rounding comes before the test for zero, so 0.5 becomes 0 and the racer is left out, while 1.5
  // is listed as 2.
  const int points = ToWhole16(racer.points);
  if (points == 0) return;  // only racers who earned points are listed

  std::string line = common::PadLeft(common::TrimStr(racer.place), 3) + " " + racer.bib + "  " +
                     racer.gender + "  " + racer.club + " " +
                     PadRight(common::TrimStr(racer.name), 41);
  line += RunColumns(racer.status1, racer.run1);
  line += RunColumns(racer.status2, racer.run2);
  if (BestRun) {
    // A best time from 999.985 up counts as none; the margin of 0.005 keeps the comparison from
    // hanging on how 999.99 is held as a double.
    const bool noTime = common::LeadingNumber(racer.bestOf) >= 999.99 - 0.005;
    line += noTime ? Blanks(9) : MinSec(racer.bestOf) + "  ";
  } else {
    // A status in either run leaves the total blank, whatever the total field holds.
    const bool status = !Blank(racer.status1) || !Blank(racer.status2);
    line += status ? Blanks(9) : MinSec(racer.total) + "  ";
  }
  std::vector<std::string> columns;
  columns.reserve(3);
  for (int slot = 0; slot < TeamSlots(); ++slot)
    columns.push_back(IsRacerOfTeam(slot, racer.team) ? std::to_string(points) : "");
  IndentLine(line + TeamColumns(columns));
}

// The label ends where the team columns start, at column 86.
void REPORT::TotalsLine(const std::string& label, int16_t (Competition::*valueOf)(int)) {
  NewLine();
  RuleLine();
  NewLine();
  std::vector<std::string> columns;
  columns.reserve(3);
  for (int slot = 0; slot < TeamSlots(); ++slot)
    columns.push_back(std::to_string((CurrentCompetition->*valueOf)(slot)));
  // "GRAND TOTALS: " has 14 characters and gets 72 blanks before it, so that the numbers stand
  // under the racers' points.
  IndentLine(Blanks(86 - static_cast<int>(label.size())) + label + TeamColumns(columns));
}

void REPORT::ParticipationLine() {
  TotalsLine("Participation Points: ", &Competition::GetTeamPartPoints);
}

void REPORT::GrandTotalsLine() { TotalsLine("GRAND TOTALS: ", &Competition::GetTeamScore); }

void REPORT::PageFooter() {
  const std::string& dateLocation = racefile::RaceDateLocation;
  const std::string right =
      racefile::RaceDiscipline + racefile::RaceGender + "-- / " + std::to_string(CompetitionNumber);
  // The 3 added here lets the right text end three columns beyond the rule: 107 + 3 = 110
  // characters after the indent. The version line below ends level with the rule.
  IndentLine(dateLocation +
             Blanks(static_cast<long>(LineWidth) - static_cast<long>(dateLocation.size()) -
                    static_cast<long>(right.size()) - 2 * Indent + 3) +
             right);
  RuleLine();
  const std::string footer = common::TrimStr(racefile::HeaderFooters[1]);
  const std::string& version = shell::VersionText;
  IndentLine(footer +
             Blanks(static_cast<long>(LineWidth) - static_cast<long>(footer.size()) -
                    static_cast<long>(version.size()) - 2 * Indent) +
             version);
  IndentLine(racefile::HeaderFooters[2]);
  IndentLine(racefile::HeaderFooters[3]);
  // The form feed bypasses NewLine, since it ends the page and not a line; the count then starts
  // afresh for the next competition.
  ReportText += '\f';
  LineCount = 0;
}

void REPORT::FinishPage() {
  while (LineCount < PageLength - FooterLines) NewLine();
  PageFooter();
}

void REPORT::WriteReportFile() {
  using namespace reports;
  RptPath = racefile::RaceFilePath("RGR");
  RptFileNo = common::GetFreeFile();
  common::FileNumberGuard file(RptFileNo);
  common::OpenFile(file.get(), RptPath, common::FileMode::Output);
  common::WriteText(file.get(), ReportText + "\r\n");
  common::FlushFile(file.get());
}

bool REPORT::PrintLGRReport() {
  if (racefile::HDRREAD(racefile::RaceFilePath("HDR"), racefile::HeaderMode::Read) == 1)
    return false;

  // The live racers, in record order, with the order table on their points and gender.
  std::vector<Racer> racers;
  {
    using racefile::cFLD;
    common::FileNumberGuard file(common::GetFreeFile());
    const long long count = racefile::OpenRecordsIfPresent(
        file.get(), racefile::RaceFilePath("RCR"), racefile::kRacerRecordLength);
    for (long long recNo = 1; recNo <= count; ++recNo) {
      // RacerRec and cFLD are shared and overwritten by the next record, so the fields are copied
      // into a Racer before the loop goes on.
      racefile::RacerRec.SetBytes(common::GetRecord(file.get(), recNo));
      if (racefile::RacerRec.IsDeleted()) continue;
      racefile::UnpackRacerRecord();
      racers.push_back({cFLD[rf::Place][1], cFLD[rf::Bib][1], cFLD[rf::Gender][1],
                        cFLD[rf::Club][1], cFLD[rf::Name][1], cFLD[rf::TotalTime][1],
                        cFLD[rf::RacePoints][1], cFLD[rf::Run1Status][1], cFLD[rf::Run2Status][1],
                        cFLD[rf::Run1Time][1], cFLD[rf::Run2Time][1], cFLD[rf::BestOfTime][1],
                        cFLD[rf::Group][1]});
    }
  }
  // The table is used from 1 in both directions, hence 6 rows for 5 and one extra column; racers
  // itself counts from 0.
  std::vector<std::vector<std::string>> order(6, std::vector<std::string>(racers.size() + 1));
  for (size_t k = 0; k < racers.size(); ++k) {
    order[1][k + 1] = order[2][k + 1] = "   ";
    // Compared as text, "060" sorts below "100", but an unfilled "60" would sort above it.
    order[3][k + 1] = racers[k].points;
    order[4][k + 1] = racers[k].gender;
    // The racer's index moves with its column in the sort and leads the page loop back to the
    // right entry of racers.
    order[5][k + 1] = std::to_string(k);
  }
  // Points descending as zero-filled texts; at equal points "M" before "F".
  common::SortTableByKeys(order, "3-D,4-D");

  LGR& league = CurrentLeague();
  for (int slot = 0; slot < league.getNumberofCompetitions() && slot < kMaxCompetitions; ++slot) {
    CompetitionNumber = static_cast<int16_t>(slot + 1);
    CurrentCompetition = &league.GetCompeition(slot);
    // The blank top lines count towards LineCount too, so they use up part of PageLength.
    for (int k = 0; k < reports::RptTopLines; ++k) NewLine();
    CompetitionHeader();
    ColumnHeads();
    for (size_t row = 1; row <= racers.size(); ++row)
      RacerLine(racers[static_cast<size_t>(std::stoul(order[5][row]))]);
    if (league.GetCatagory() == "EL") ParticipationLine();
    GrandTotalsLine();
    FinishPage();
  }
  // Written only after the last page is built, so an error before this point leaves an existing
  // RGR file as it was.
  WriteReportFile();
  return true;
}

bool LeagueReport() {
  int16_t header = 1;
  if (!common::TrapErrors("LeagueReport", [&] {
        header = racefile::HDRREAD(racefile::RaceFilePath("HDR"), racefile::HeaderMode::Read);
      }))
    return false;
  // Both refusals come before CalcLeagueScores, so a refused report leaves the scores untouched.
  if (header == 1) {
    common::ShowMsgNo(kMsgHeaderMissing);
    return false;
  }
  if (CurrentLeague().getNumberofCompetitions() <= 0) {
    common::QueryBox(common::GetResString(kTextNoCompetitions),
                     common::GetResString(kTextErrorTitle));
    return false;
  }
  // Must run before the report is built, which reads the racers' points from the file and the team
  // scores from CurrentLeague.
  CalcLeagueScores();
  bool written = false;
  if (!common::TrapErrors("LeagueReport",
                          [&] {
                            REPORT report;
                            written = report.PrintLGRReport();
                          }) ||
      !written)
    return false;
  // The viewer is an optional hook; without one the file is still written and the answer is true.
  if (reports::ShowReportViewer) reports::ShowReportViewer();
  return true;
}

}  // namespace league
