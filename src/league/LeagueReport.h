#pragma once
// The league team report (the race's RGR file): the official results of a league race, a
// page per versus competition with the header titles, the team legend (clubs from the
// registration file), the racers who earned league points in their team's column, the
// participation points in category EL and the teams' grand totals, then the page footer.
// Built whole in memory on the "RGR" page settings and written at the end.
// Whatever deletes the OFC file deletes the RGR file with it (racefile/RaceFileSet
// DeleteRaceFiles); the report is shown through reports::ShowReportViewer.
#include <cstdint>
#include <string>
#include <vector>

#include "league/League.h"

namespace league {

class REPORT {
 public:
  // Loads the "RGR" page settings; a page is 89 lines less the blank top lines.
  REPORT();
  // Writes the RGR file from the racer file and CurrentLeague as the scoring run left them
  // (RptPath then names it). False, with nothing written, when the header is empty.
  bool PrintLGRReport();
  // The report's text without the final CR LF.
  const std::string& Text() const { return ReportText; }

 private:
  // A live racer's fields as the racer file's unpacking leaves them.
  struct Racer {
    std::string place, bib, gender, club, name, total, points, status1, status2;
    std::string run1, run2, bestOf, team;
  };

  void NewLine();
  void CompetitionHeader();
  void CenterLine(const std::string& text);
  void RuleLine();
  void PageFooter();
  void IndentLine(const std::string& text);
  void ColumnHeads();
  void RacerLine(const Racer& racer);
  bool IsRacerOfTeam(int slot, const std::string& team) const;
  static std::string ClubNameOfTeam(const std::string& team);
  void GrandTotalsLine();
  void ParticipationLine();
  void TotalsLine(const std::string& label, int16_t (Competition::*valueOf)(int));
  void FinishPage();
  void WriteReportFile();
  // The team columns from column 86: a number left-aligned in six characters and a blank.
  std::string TeamColumns(const std::vector<std::string>& values) const;
  int TeamSlots() const;

  int16_t LineWidth = 119;
  int16_t PageLength = 86;
  int16_t LineCount = 0;
  std::string ReportText;
  int16_t Indent = 6;
  int16_t FooterLines = 5;
  Competition* CurrentCompetition = nullptr;
  int16_t CompetitionNumber = 1;
  bool BestRun = false;  // category EL or K1: the better run counts
};

// The official-results command's league branch, after ValidateLeagueRace has passed:
// scores the race (CalcLeagueScores), writes the RGR file and shows it in the report
// viewer. An empty header (numbered message 8) or a league without versus competitions
// (a message) changes and shows nothing; false then.
bool LeagueReport();

}  // namespace league
