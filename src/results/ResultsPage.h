#pragma once
// The page of the official and unofficial results, as both print it: the page cycle with
// the column headings again after each break, the racer columns from the category to the
// times, the lines of the racers out of a run, and the racer's identity fields of his SD6
// line. Each report adds its own cells (rank, code, points) and its own order.
// It is a base class each run derives from; the official run adds the official code and the ski
// cross ladder and points, the unofficial one its card column.
#include <string>
#include <vector>

#include "results/RacerSnapshot.h"

namespace results {

// 1-based columns of a racer line; 0 for a column the report options leave out.
struct RacerColumns {
  int category = 0, gender = 0, group = 0, name = 0, nation = 0, club = 0, birthYear = 0;
  int t1 = 0, t2 = 0, t3 = 0;  // run 1, run 2 (also the counts and gates), total
};

// The columns from `start` on by the report options, each followed by one blank column;
// the gender column only where the report offers it.
RacerColumns LayRacerColumns(int start, int nameWidth, bool withGender);

// The racer's identity fields of his SD6 line, of the racer in cFLD.
struct Sd6Identity {
  std::string code;            // the card's points sort key, trimmed
  std::string fisCode;         // empty where the national code holds the card
  std::string nationalCode;    // the card, in races whose racers hold national cards
  std::string seedText;        // seed points; empty where the national points hold them
  std::string nationalPoints;  // the seed points, in those races
  std::string nation, club, birthYear, lastName, firstName;
};
Sd6Identity Sd6IdentityOf(bool nationalFields);

// "last;first;birth year;nation;seed points;" of the SD6 line.
std::string Sd6NameFields(const Sd6Identity& identity);

// The racers of one status in one run, under the caption of text `textNumber`.
struct StatusList {
  int textNumber;
  std::vector<int> racers;
};

class ResultsPage {
 public:
  virtual ~ResultsPage() = default;
  ResultsPage(const ResultsPage&) = delete;
  ResultsPage& operator=(const ResultsPage&) = delete;

 protected:
  // kind "Y" speed, "N" technical, "T" training; oneRun: one run, else two runs.
  ResultsPage(std::string kind, bool oneRun);

  // The report width and the name width for `fixed` columns beside the name, centred in
  // the widest line of 104 by the margin.
  void SetWidths(int fixed);

  bool StartPage();
  // A full page ends and the next one starts with the column headings. False ends the run.
  bool PageCheck();
  // Still on page 1: that page ends, so what follows the ranked racers begins on page 2.
  bool LeavePageOne();
  void EndLastPage();

  void Line(const std::string& text);
  void Empty();
  std::string Blank() const;
  bool Stop();

  // The rule (page 1), the two heading lines and an empty line.
  void Headings(bool rule);
  // The cells of a heading line that one report alone has (code, ladder, points).
  virtual void OwnHeadings(std::string& h1, std::string& h2) const = 0;
  // The total column's heading over "TIME".
  virtual int TotalHeading() const { return 2181; }

  // The racer cells from the category to the birth year, of the racer in cFLD.
  std::string IdentityCells(std::string line) const;

  // A not-classified block's caption line: the caption padded to its width, the run text
  // ("(1ST RUN)", empty for none) after it, the count at the run-2 time column; then an
  // empty line.
  void Caption(int textNumber, int width, const std::string& run, const std::string& count);
  // The block's racer lines in its order; in the run-2 blocks a racer out in run 1 gets
  // none unless `listRunOneOuts`; the gate of `gateField` (0 none) at the run-2 column.
  bool NotClassifiedLines(const std::vector<int>& racers, bool runTwo, bool listRunOneOuts,
                          int gateField, bool fis);

  std::string kind_;
  bool training_, speedOneRun_, twoRuns_, skiCross_;
  std::string level_;  // the race level, trimmed
  std::string title_;
  int page_ = 1;
  int lineCount_ = 0;
  int nameWidth_ = 0;
  RacerColumns columns_;
  RacerSnapshot racers_;  // the racer file, read once
};

}  // namespace results
