/*
 * Prepares the racer file of the open race for an unofficial, best-of, training or recreational
 * report and then prints it. RACERUFC runs an UnofficialRun inside an error trap: Prepare stores
 * the totals and settles list_, and Report prints one line per listed racer, then the racers out.
 * Prepare must come first, because the report reads the totals and ranks it has stored. The
 * helpers work on the racer last served into the shared table cFLD, so a racer must be served
 * before his fields are read. Failure and cancelling are passed on through RptCancel.
 */
#include "results/UnofficialResults.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/Dates.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineBuffer.h"
#include "common/LineFiles.h"
#include "common/LongestText.h"
#include "common/NumberText.h"
#include "common/RecreationalRace.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "points/DisciplineChange.h"
#include "racefile/AgeCategory.h"
#include "racefile/CurrentRacerTexts.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "reports/PageWriter.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "reports/SortSettings.h"
#include "results/ClassifiedRacers.h"
#include "results/RacerSnapshot.h"
#include "results/RacerTotals.h"
#include "results/ResultLineText.h"
#include "results/ResultsHeaderBlock.h"
#include "results/ResultsPage.h"
#include "session/CalcState.h"
#include "skicross/SXRankStore.h"

namespace rf = racefile::rf;

namespace results {

namespace {

using reports::OverlayText;

// Returns a reference, so an assignment through it changes the value that PackRacerRecord later
// puts into the record.
std::string& Fld(int field) { return racefile::cFLD[static_cast<size_t>(field)][1]; }
std::string Res(int number) { return common::GetResString(number); }
double Val(int field) { return common::LeadingNumber(common::TrimStr(Fld(field))); }

using racefile::Fit;
using racefile::RightTrim;

// True for DNS, DNF, DSQ and DNQ alike; lower-case codes do not match.
bool StatusStartsWithD(int field) { return common::TrimStr(Fld(field)).starts_with("D"); }

// The unofficial total of the racer in cFLD: run 1 alone, or both runs ("000.00" when
// either is), a sum past 999.99 keeping all its digits.
std::string UnofficialTotal(bool twoRuns) {
  const std::string& run1 = Fld(rf::Run1Time);
  if (!twoRuns) return run1;
  const std::string& run2 = Fld(rf::Run2Time);
  // The test is on the text: one run at exactly "000.00" makes the whole total "000.00", which
  // Order takes as having no total.
  if (run1 == "000.00" || run2 == "000.00") return "000.00";
  const double sum = common::LeadingNumber(run1) + common::LeadingNumber(run2);
  // 58.12 and 59.30 give 117.42. The limit is 999.995 and not 1000, because a sum from there on
  // rounds to 1000.00 at two decimals and needs a fourth digit before the point.
  return sum < 999.995 ? common::STRNUM(sum, 3, 2) : common::STRNUM(sum, -4, 2);
}

// The sort-key text of a racer field, as the ranked order compares it.
std::string KeyText(int field) {
  // Order sorts by these texts and RankedRacer finds its group breaks with them, so both see the
  // same value for a racer. Category codes are normalised first, so different spellings of one
  // category fall together.
  std::string text;
  switch (field) {
    case rf::BirthYear: text = common::TrimStr(racefile::BirthYearText()); break;
    case rf::Category:
      text = racefile::NormaliseCategoryCode(common::TrimStr(Fld(rf::Category)));
      break;
    case rf::Club:
    case rf::Nation: text = common::TrimStr(Fld(field)); break;
    default: text = Fld(field); break;
  }
  return Fit(text, 10);
}

// The ski cross ranking key of the racer in cFLD: his time of the result, or the time
// that stands for his status (997.00 DNF, 998.00 DSQ, 999.00 DNS).
std::string SkiCrossRankKeyOf(bool twoRuns, bool bestOf) {
  // With two runs the status of run 2 decides. In a total report a blank one falls back on run 1,
  // so a racer with DNF in run 1 and nothing in run 2 gets 997.00.
  std::string status = common::TrimStr(Fld(twoRuns ? rf::Run2Status : rf::Run1Status));
  const std::string run1Status = common::TrimStr(Fld(rf::Run1Status));
  if (status.empty() && UfcTotalReport) status = run1Status;
  // A best-of racer out of one run keeps the time of his good run.
  if (!status.empty() && UfcBestOfReport && run1Status.empty()) status.clear();
  status = common::UCase(status);
  if (status == "DNF") return "997.00";
  if (status == "DSQ") return "998.00";
  if (status == "DNS") return "999.00";
  // Any other status, DNQ included, also ends here with a time. A best-of report of one run uses
  // the total, which is then the run 1 time.
  return twoRuns && bestOf ? Fld(rf::BestOfTime) : Fld(rf::UnofficialTotal);
}

// One racer as Order compares him. The keys are numbered 1 to 5 like shell::SortKeyFields, so
// keys[0] stays empty.
struct Row {
  std::array<std::string, 6> keys;
  float time = 0;
  float start = 0;
  int recNo = 0;
};

// Holds one report run from preparation to the last page. The base class keeps the page, the
// columns and the race level, and is constructed first, so level_ and skiCross_ can be used to set
// the flags here.
class UnofficialRun : public ResultsPage {
 public:
  UnofficialRun(std::string kind, bool oneRun)
      : ResultsPage(std::move(kind), oneRun),
        league_(level_ == "LGR"),
        recreational_(common::IsRecreationalRace(racefile::RaceCodex)),
        recreationalOfficial_(recreational_ && !UnofficialMode),
        bestOf_(UfcBestOfReport && (league_ || skiCross_)) {}

  void Run();

 private:
  bool Prepare();
  void Order();
  void Report();
  void SetTitle();
  void OwnHeadings(std::string& h1, std::string& h2) const override;
  // The number of the heading text over the third time column, which holds the better run in a
  // best-of report and the total otherwise.
  int TotalHeading() const override { return bestOf_ ? 4513 : 2181; }
  bool RankedRacer(int recNo);
  std::string TimeCells(std::string line) const;
  std::string SkiCrossRankKey() const { return SkiCrossRankKeyOf(twoRuns_, bestOf_); }
  std::string Sd6Line(const std::string& rankText) const;
  bool Section(int startField, int statusField, int gateField, int runText, bool runTwo);
  void ReadRacer(int recNo) { racers_.Serve(recNo); }

  // Members are initialised in the order declared here: recreationalOfficial_ reads recreational_,
  // and bestOf_ reads league_, so those must stay in front.
  bool league_, recreational_, recreationalOfficial_, bestOf_;
  std::string path_ = racefile::RaceFilePath("RCR");
  std::string sd6Path_ = racefile::RaceFilePath("SD6");
  // The sort field whose change starts a new group with rank 1. It stays 0, meaning no groups,
  // when Order is not run.
  int groupField_ = 0;
  std::vector<int> list_;  // record numbers in report order
  int rank_ = 0;
  // Must have the same STRNUM format as timeText in RankedRacer, because ties are found by
  // comparing the two texts.
  std::string previous_ = common::STRNUM(0.0, 4, 2);  // the time text of the racer before
  std::string previousGroup_;
  // The open SD6 file, or 0 when no data file is being written.
  int sd6File_ = 0;
};

// The racer file made ready: totals, field 38 (and the league's best-of time), the data
// files of a recreational race, and list_ in report order. False ends the run.
bool UnofficialRun::Prepare() {
  // A league race prints no header block, so its first page takes as many lines as a following
  // page.
  reports::RptPageLen =
      league_ ? reports::RptNextPageLen : reports::RptFirstPageLen + (skiCross_ ? 1 : 0);
  RptCancel = false;
  reports::RptId = training_ ? "RACERUFC(T)" : "RACERUFC(N)";
  racefile::DefineRecordFields("RCR");
  common::LoadMessageTable();
  // The earlier output goes before the checks below, so a run that stops at one of them leaves no
  // old report behind.
  racefile::DeleteRaceFiles(recreationalOfficial_ ? "SD2,SD3,SD6,SD7,OFC,CLC" : "UFC");
  std::string path;
  if (!SetRacerTotals(path, !twoRuns_)) return Stop();
  if (!league_ && racefile::ReadJuryFile(racefile::RaceFilePath("JRY")) == 1) {
    common::ShowMsgNo(9);
    return Stop();
  }
  // A copy, since SortRecNo is shared and later steps may sort anew. Its entries count from 1:
  // with a RacerCount of 3, entries 1 to 3 are taken.
  const std::vector<int> byBib(racefile::SortRecNo.begin() + 1,
                               racefile::SortRecNo.begin() + 1 + racefile::RacerCount);
  // Row 0 is a placeholder, which is why the number of racers handed to StoreSXRanks is the size
  // less one.
  skicross::SXRankTable ranks(1);
  racers_.Load(path_);
  {
    // The inner block ends the guard's life before the rank store and the reload below turn to the
    // same racer file.
    common::FileNumberGuard file(common::GetFreeFile());
    common::OpenFile(file.get(), path_, common::FileMode::Random, racefile::kRacerRecordLength);
    for (const int recNo : byBib) {
      racers_.Serve(recNo);
      // The total has to be set before the ski cross key is made, as that key reads it, and before
      // the record is packed.
      Fld(rf::UnofficialTotal) = UnofficialTotal(twoRuns_);
      // Applies when both run times are filled in; a text of "000.00" counts as filled.
      if (league_ && twoRuns_ && bestOf_ && !common::TrimStr(Fld(rf::Run1Time)).empty() &&
          !common::TrimStr(Fld(rf::Run2Time)).empty())
        points::UpdateBestRunTime(Fld(rf::Run2Time), rf::Run2Time);
      racefile::PackRacerRecord();
      // The changed record goes both to the file and to the copy in memory, so that later reads
      // through racers_ show the new total.
      common::PutRecord(file.get(), recNo, racefile::RacerRec.Bytes());
      racers_.Replace(recNo, racefile::RacerRec);
      // The last cell is the table size before the row is added: the first racer gets 1, the
      // second 2, which is his position in bib order.
      if (skiCross_)
        ranks.push_back({"", Fld(rf::Run1Start), Fld(rf::Bib), SkiCrossRankKey(),
                         std::to_string(ranks.size())});
    }
  }
  if (skiCross_) {
    if (!skicross::StoreSXRanks(ranks, static_cast<int>(ranks.size()) - 1)) return Stop();
    racers_.Load(path_);  // the ranks are written into the racer file
  }
  if (recreational_ && !training_) {
    // The result data step orders the classified racers for the official results; these
    // results keep their own order.
    if (!OrderClassifiedRacers(path_, kind_, !twoRuns_)) return Stop();
  }
  // Bib order stands for training and for a recreational race's official results; otherwise Order
  // replaces the list.
  list_ = byBib;
  if (!training_ && !recreationalOfficial_) Order();
  // Tested after Order, because Order drops racers without a total and can leave nobody.
  if (list_.empty()) {
    common::ShowMsgNo(3);
    return Stop();
  }
  return true;
}

// Ranked order: the chosen sort keys, then the ranking time, then the larger run-1 start
// position first.
void UnofficialRun::Order() {
  // Row 0 is a placeholder, as the sort numbers its rows from 1.
  std::vector<Row> rows(1);
  groupField_ = 0;
  for (int recNo = 1; recNo <= racers_.Records(); ++recNo) {
    if (racers_.IsDeleted(recNo)) continue;
    racers_.Serve(recNo);
    // Racers without a total appear among the racers out instead. A best-of report has no such
    // sections and keeps them in the list.
    if (!bestOf_ && Fld(rf::UnofficialTotal) == "000.00") continue;
    Row row;
    row.recNo = recNo;
    for (size_t k = 1; k <= 5; ++k) {
      const int field = shell::SortKeyFields[k];
      if (field <= 0) continue;
      row.keys[k] = KeyText(field);
      // Overwritten by each key in use, so the last one decides the groups: with keys 1 and 2 set,
      // it is key 2.
      groupField_ = field;
    }
    double time = Val(rf::UnofficialTotal);
    if (bestOf_)
      time = twoRuns_ ? Val(rf::BestOfTime) : (Val(rf::Run1Time) == 0 ? 999.99 : Val(rf::Run1Time));
    // In ski cross the stored rank stands in for both time and start position, so the list follows
    // the rank store.
    row.time = static_cast<float>(skiCross_ ? Val(rf::Place) : time);
    row.start = static_cast<float>(skiCross_ ? Val(rf::Place) : Val(rf::Run1Start));
    rows.push_back(row);
  }
  const int n = static_cast<int>(rows.size()) - 1;
  // The first function answers whether row i has to change places with row j, so it is true when i
  // belongs after j.
  common::DiminishingGapSort(
      n,
      [&](int i, int j) {
        const Row& a = rows[static_cast<size_t>(i)];
        const Row& b = rows[static_cast<size_t>(j)];
        for (size_t k = 1; k <= 5; ++k) {
          if (shell::SortKeyFields[k] <= 0 || a.keys[k] == b.keys[k]) continue;
          const bool ascending = shell::SortKeyTable[k][2] == "A";
          return ascending ? b.keys[k] < a.keys[k] : a.keys[k] < b.keys[k];
        }
        if (a.time != b.time) return b.time < a.time;
        // At equal times the larger start position goes first: of starts 4 and 17, 17 is listed
        // first. Rows equal in everything answer false and are left as they are.
        return a.start < b.start;
      },
      [&](int i, int j) { std::swap(rows[static_cast<size_t>(i)], rows[static_cast<size_t>(j)]); });
  list_.clear();
  for (int i = 1; i <= n; ++i) list_.push_back(rows[static_cast<size_t>(i)].recNo);
}

void UnofficialRun::SetTitle() {
  // One text for the two words: French puts "NON OFFICIELS" after "RÉSULTATS".
  title_ = Res(UfcTitleUnofficial ? 9797 : 2204);
  // Later assignments win: the ski cross title replaces the best-of one, which replaces the total
  // one, which replaces this one.
  if (recreationalOfficial_) title_ = Res(2194) + " - " + Res(2173);
  if (league_ || skiCross_) {
    if (UfcTotalReport) title_ = common::UCase(Res(1452));
    if (UfcBestOfReport) title_ = common::UCase(Res(1453));
    if (skiCross_) title_ = common::UCase(Res(1456));
  }
  if (training_ && UnofficialMode) title_ += " - " + Res(2174);
}

void UnofficialRun::OwnHeadings(std::string& h1, std::string& h2) const {
  if (!reports::RptIncCardNo) return;
  // Column 9 and width 7 are those of the card number cell in RankedRacer; change them together.
  h1 = OverlayText(h1, Centred(2111, 7), 9, 7);
  h2 = OverlayText(h2, Centred(2115, 7), 9, 7);
}

// The run and total cells of the racer in cFLD.
std::string UnofficialRun::TimeCells(std::string line) const {
  const int t1 = columns_.t1;
  const int t2 = columns_.t2;
  const double r1 = Val(rf::Run1Time);
  const double r2 = Val(rf::Run2Time);
  const auto time = [](double seconds) { return common::FormatMinSec(seconds, 2); };
  // Training shows a run's time or, without one, three characters of its status, and has no total
  // cell.
  if (training_) {
    line = r1 != 0 ? OverlayText(line, time(r1), t1, 7)
                   : OverlayText(line, Fit(Fld(rf::Run1Status), 3), t1, 3);
    if (twoRuns_)
      line = r2 != 0 ? OverlayText(line, time(r2), t2, 7)
                     : OverlayText(line, Fit(Fld(rf::Run2Status), 3), t2, 3);
    return line;
  }
  const auto runCell = [&](double value, int statusField) {
    // A best-of list includes racers who failed a run, so a zero time gives way to the status.
    if (bestOf_ && value == 0) return Centred(common::TrimStr(Fld(statusField)), 7);
    return time(value);
  };
  // The single run of a speed race stands in the second time column, and no third cell follows.
  line = OverlayText(line, runCell(r1, rf::Run1Status), speedOneRun_ ? t2 : t1, 7);
  if (twoRuns_) line = OverlayText(line, runCell(r2, rf::Run2Status), t2, 7);
  if (speedOneRun_) return line;
  const double total = Val(rf::UnofficialTotal);
  std::string third;
  if (!bestOf_) {
    third = time(total);
  } else {
    double best = twoRuns_ ? Val(rf::BestOfTime) : r1;
    if (total != 0) {
      third = time(best);
    } else if (!(StatusStartsWithD(rf::Run1Status) && StatusStartsWithD(rf::Run2Status))) {
      if (!twoRuns_ && best == 0) best = 999.99;
      if (best < 999) third = time(best);
    }
  }
  return OverlayText(line, third, columns_.t3, 7);
}

// The SD6 line of a recreational race's racer in cFLD: the official layout with the
// racer's own gender, the unofficial total and no points.
std::string UnofficialRun::Sd6Line(const std::string& rankText) const {
  const Sd6Identity id = Sd6IdentityOf(level_ == "NAT");
  const int bib = static_cast<int>(Val(rf::Bib));
  std::string sd6 = "1;" + Sd6Text(common::TrimStr(Fld(rf::Gender))) + ";QLF;" + rankText + ";";
  sd6 += std::to_string(bib) + ";" + common::TrimStr(Fld(rf::Run1Start)) + ";" + id.fisCode + ";";
  sd6 += Sd6NameFields(id);
  // The points field is left empty and a missing run 2 still gets its semicolon, so the later
  // fields keep their positions.
  sd6 += common::FormatRunTime(Val(rf::UnofficialTotal)) + ";;" +
         common::FormatRunTime(Val(rf::Run1Time)) + ";" +
         (twoRuns_ ? common::FormatRunTime(Val(rf::Run2Time)) : "") + ";";
  sd6 += id.nationalCode + ";" + id.nationalPoints + ";" + Sd6Text(id.club);
  return sd6;
}

// One racer of the list: his line (and SD6 line). False ends the run.
bool UnofficialRun::RankedRacer(int recNo) {
  if (!PageCheck()) return false;
  ReadRacer(recNo);
  // Returns before rank_ is raised, so a racer left out uses up no rank.
  if (level_ == "SRS" && !training_ && Val(rf::UnofficialTotal) == 0) return true;
  // A racer without a time in a recreational race's results is listed only among his
  // run's racers out, so every data file line has its times and rank.
  if (recreationalOfficial_ && !training_ && Val(rf::UnofficialTotal) == 0) return true;
  // Counts tied racers too: times 58.12, 58.12 and 58.40 print as 1, blank and 3.
  ++rank_;
  double t = Val(rf::Run1Time) + (twoRuns_ ? Val(rf::Run2Time) : 0);
  if (bestOf_)
    t = twoRuns_ ? Val(rf::BestOfTime) : (Val(rf::Run1Time) == 0 ? 999.99 : Val(rf::Run1Time));
  if (groupField_ > 0) {
    const std::string group = KeyText(groupField_);
    // The first racer has no group before him, and a blank group ends without a break.
    if (group != previousGroup_ && !common::TrimStr(previousGroup_).empty()) {
      Empty();
      // Set to 1 and not 0, because this racer has already been counted. The time is reset as
      // well, or an equal time in the group before would blank his rank.
      rank_ = 1;
      previous_ = common::STRNUM(0.0, 4, 2);
      if (!PageCheck()) return false;
    }
    previousGroup_ = group;
  }
  std::string rankText = common::RightAlignInt(rank_);
  const std::string timeText = common::STRNUM(t, 4, 2);
  if (timeText == previous_) rankText = " ";

  std::string line = Blank();
  if (!training_) line = OverlayText(line, rankText, 1, 3);
  line = OverlayText(line, common::RightAlignInt(static_cast<int>(Val(rf::Bib))), 5, 3);
  if (reports::RptIncCardNo)
    line = OverlayText(
        line, RightIn(RightTrim(common::PointsSortKey(common::TrimStr(Fld(rf::Card)))), 7), 9, 7);
  line = IdentityCells(line);
  Line(TimeCells(line));
  if (sd6File_ != 0) {
    // The data file gets the running number even where the printed rank is blank for a tie.
    std::string sd6 = Sd6Line(std::to_string(rank_));
    if (common::RWFILE(sd6File_, sd6Path_, "W", sd6) > 0) {
      common::ShowMsgNoAboutFile(43);
      return Stop();
    }
  }
  previous_ = timeText;
  return true;
}

// The racers out of one run by status: DNQ (run 1, when any), DNS, DNF and DSQ.
bool UnofficialRun::Section(int startField, int statusField, int gateField, int runText,
                            bool runTwo) {
  // Lists the racers in start order of the run; ski cross re-sorts them by the third cell, the
  // stored rank, with the record number carried in the fourth.
  std::vector<int> order = racers_.ByField(startField);
  // The counts a whole-file read leaves.
  racefile::RacerRecordCount = racers_.Records();
  racefile::RacerCount = static_cast<int32_t>(order.size());
  if (skiCross_ && !order.empty()) {
    std::vector<std::vector<std::string>> table(1);
    for (const int recNo : order)
      table.push_back({"", racers_.Text(recNo, startField), racers_.Text(recNo, rf::Bib),
                       racers_.Text(recNo, rf::Place), std::to_string(recNo)});
    common::SortRowsByKeys(table, "3-A");
    for (size_t i = 1; i < table.size(); ++i) order[i - 1] = std::stoi(table[i][4]);
  }
  StatusList dnq{2195, {}}, dns{2187, {}}, dnf{2188, {}}, dsq{2189, {}};
  for (const int recNo : order) {
    const std::string status = common::TrimStr(racers_.Text(recNo, statusField));
    if (status == "DNS") dns.racers.push_back(recNo);
    if (status == "DNF") dnf.racers.push_back(recNo);
    if (status == "DSQ") dsq.racers.push_back(recNo);
    // Read from run 2 whichever run is being listed, since it marks racers who did not reach run
    // 2. They are printed with run 1.
    if (common::TrimStr(racers_.Text(recNo, rf::Run2Status)) == "DNQ") dnq.racers.push_back(recNo);
  }
  std::vector<StatusList*> blocks;
  if (!runTwo && !dnq.racers.empty()) blocks.push_back(&dnq);
  // These three blocks are printed even when empty, with a count of zero, unlike DNQ.
  blocks.insert(blocks.end(), {&dns, &dnf, &dsq});
  const int width = common::MaxTextLength(Res(2187), Res(2188), Res(2189), "", "", "");
  const int dnqWidth = common::MaxTextLength(Res(2187), Res(2188), Res(2189), Res(2195), "", "");
  const std::string run = kind_ == "N" ? "(" + Res(runText) + ")" : "";
  for (StatusList* block : blocks) {
    if (!PageCheck()) return false;
    Empty();
    Empty();
    Caption(block->textNumber, block == &dnq ? dnqWidth : width, block == &dnq ? "" : run,
            CountText(block->racers.size()));
    if (!NotClassifiedLines(block->racers, runTwo, league_, gateField, level_ == "FIS"))
      return false;
  }
  return true;
}

void UnofficialRun::Report() {
  SetTitle();
  // With card numbers the width is 39, in training 31; without them it is 31 and 23.
  SetWidths((reports::RptIncCardNo ? 39 : 31) - (training_ ? 8 : 0));
  columns_ = LayRacerColumns(reports::RptIncCardNo ? 17 : 10, nameWidth_, true);
  if (!StartPage()) return;
  if (!league_) {
    HeaderBlockOptions options;
    options.blankForerunners1And8 = skiCross_ && !twoRuns_;
    options.noFactorText = true;
    if (!PrintResultsHeaderBlock(twoRuns_, lineCount_, options)) return;
  }
  Headings(!league_);
  // Training lines would not have the data file's fields: training writes none.
  if (recreationalOfficial_ && !training_) {
    sd6File_ = common::GetFreeFile();
    std::string unused;
    if (common::RWFILE(sd6File_, sd6Path_, "OW", unused) > 0) {
      // Back to 0, so that nothing later writes to or closes a file that did not open.
      sd6File_ = 0;
      common::ShowMsgNoAboutFile(43);
      Stop();
      return;
    }
  }
  bool ok = true;
  for (size_t i = 0; ok && i < list_.size(); ++i) ok = RankedRacer(list_[i]);
  // Closed before ok is tested, so the data file does not stay open when a racer's line fails.
  if (sd6File_ != 0) {
    std::string unused;
    common::RWFILE(sd6File_, sd6Path_, "C", unused);
  }
  if (!ok) return;
  if (!LeavePageOne()) return;
  // Training and best-of lists already show the status in the time cells, so they get no sections
  // of racers out.
  if (!training_ && !bestOf_) {
    if (!Section(rf::Run1Start, rf::Run1Status, rf::Run1Gate, 4202, false)) return;
    if (twoRuns_ && !Section(rf::Run2Start, rf::Run2Status, rf::Run2Gate, 4203, true)) return;
  }
  EndLastPage();
}

void UnofficialRun::Run() {
  if (Prepare()) Report();
}

}  // namespace

void RACERUFC(const std::string& kind, bool oneRun) {
  // Zero now, so that a number found after the run means that this run opened a report file.
  reports::RptFileNo = 0;
  common::ClearFileFailure();  // the end message names only a file of this run
  const bool ok = common::TrapErrors("RACERUFC", [&] {
    UnofficialRun run(kind, oneRun);
    run.Run();
  });
  if (!ok) RptCancel = true;
  if (reports::RptFileNo != 0) {
    // A cancelled or failed run discards its partial report. A failure while closing a finished
    // one also counts as cancelled.
    if (RptCancel) common::DiscardFile(reports::RptFileNo);
    else if (!common::CloseTrapped(reports::RptFileNo, "RACERUFC")) RptCancel = true;
  }
  // Emptied whatever the outcome: RacerCount gives the length of SortRecNo, so the two must be
  // cleared together.
  racefile::SortRecNo.clear();
  racefile::SortValue.clear();
  racefile::RacerCount = 0;
}

}  // namespace results
