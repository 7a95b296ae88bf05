/*
 * Prints the race report and its result data file in one pass and hands the outcome back through
 * RptCancel and RptCancelKeepFiles. RACERSLT first lets CheckCalculation refuse, then runs an
 * OfficialRun inside an error trap, and finally closes or discards the report file. Run orders the
 * classified racers, loads the race file, prints the header block and the classified lines, then
 * the sections of those not classified. Steps answer false to end the run, and callers pass that
 * straight up. Cells are built from the shared cFLD table, so a racer must be served into it
 * before any cell function reads him.
 */
#include "results/OfficialResults.h"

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
#include "racefile/AgeCategory.h"
#include "racefile/CategoryLevel.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RaceStateFile.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "reports/PageWriter.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "results/ClassifiedRacers.h"
#include "results/RacerSnapshot.h"
#include "results/ResultLineText.h"
#include "results/ResultsHeaderBlock.h"
#include "results/ResultsPage.h"
#include "session/CalcState.h"
#include "skicross/SkiCrossRanks.h"

namespace rf = racefile::rf;

namespace results {

namespace {

using reports::OverlayText;

// Gives a reference into slot 1 of the shared field table, so the text belongs to whichever racer
// was served or unpacked last and changes with the next one.
std::string& Fld(int field) { return racefile::cFLD[static_cast<size_t>(field)][1]; }
std::string Res(int number) { return common::GetResString(number); }

using racefile::Fit;

// Only shows the message and sets the two outcome flags; the caller still has to return false.
// keepFiles goes into RptCancelKeepFiles unchanged.
void Refuse(int text, bool keepFiles) {
  common::QueryBox(Res(text), Res(1102), "", Res(1082));
  RptCancel = true;
  RptCancelKeepFiles = keepFiles;
}

// Refusal checks before anything is written; false ends the run.
bool CheckCalculation(const std::string& kind, bool twoRuns) {
  // Cleared first, so that a value left by an earlier report cannot pass for this one's outcome.
  RptCancelKeepFiles = false;
  const bool calculated = racefile::AnyRaceFileExists("CLC");
  const bool recreational = common::IsRecreationalRace(racefile::RaceCodex);
  const bool skiCross = common::TrimStr(racefile::RaceDiscipline) == "SX";
  // A speed race compares the runs asked for with CalcRunsDone only when TwoRunSpeedRace is set.
  // With two runs calculated, asking for one is refused with text 1586; with one calculated,
  // asking for two gives 1585. Any other calculated speed race refuses two runs outright. A
  // recreational race without a CLC file passes.
  if (kind == "Y") {
    if (!calculated) {
      if (!recreational) {
        Refuse(1424, false);
        return false;
      }
    } else if (racefile::TwoRunSpeedRace) {
      if (CalcRunsDone == 0) return Refuse(1424, true), false;
      if (CalcRunsDone == 1 && twoRuns) return Refuse(1585, true), false;
      if (CalcRunsDone == 2 && !twoRuns) return Refuse(1586, true), false;
    } else if (twoRuns) {
      return Refuse(1585, true), false;
    }
  } else if (kind == "N") {
    if (!calculated) {
      if (!recreational) return Refuse(1424, true), false;
    } else {
      // The ski cross calculation counts no runs: its report alone is the calculation.
      if (CalcRunsDone == 0 && !skiCross) return Refuse(1424, true), false;
      if (CalcRunsDone == 1 && twoRuns) return Refuse(1585, true), false;
      if (CalcRunsDone == 2 && !twoRuns) return Refuse(1586, true), false;
    }
  }
  // Ski cross pages get one line more than the first-page length.
  reports::RptPageLen = reports::RptFirstPageLen + (skiCross ? 1 : 0);
  RptCancel = false;
  // Ski cross drops a pending recalculation here, so the RecalcNeeded test below can refuse only
  // the other disciplines.
  if (skiCross) RecalcNeeded = false;
  if (kind == "T") {
    // Training times need no calculation, so the flag is cleared and the run goes on even after
    // times were changed.
    RecalcNeeded = false;
    return true;
  }
  if (RecalcNeeded) {
    // Changed times: the calculation on file no longer holds, whatever runs it was for.
    Refuse(1424, false);
    // CLC goes with the files derived from it, so a later call finds no calculation on file.
    // RecalcNeeded itself stays set, and the race state is written after the deletion.
    racefile::DeleteRaceFiles("CLC,OFC,SD2,SD3,SD6,SD7");
    shell::WriteRaceStateFile(racefile::RaceFilePath("RCR"));
    return false;
  }
  return true;
}

// The SD6 texts of a classified racer's times.
struct Sd6Times {
  std::string run1, run2, total;
};

// One object serves one report. The rank, the previous time and the operator's answer about high
// points carry over from racer to racer, so a second report needs a new object.
class OfficialRun : public ResultsPage {
 public:
  OfficialRun(std::string kind, bool oneRun) : ResultsPage(std::move(kind), oneRun) {}

  // A run that stopped by an error leaves no SD6 open; the old one stays.
  ~OfficialRun() override { common::DiscardFile(sd6File_); }
  OfficialRun(const OfficialRun&) = delete;
  OfficialRun& operator=(const OfficialRun&) = delete;
  void Run();

 private:
  void OwnHeadings(std::string& h1, std::string& h2) const override;
  bool ClassifiedRacers(const std::vector<int32_t>& classified);
  bool ClassifiedRacer(int recNo);
  std::string RankAndCodeCells(const std::string& rankText, int bib, const std::string& code) const;
  bool RunCells(std::string& line, Sd6Times& times);
  bool TotalAndPoints(std::string& line, Sd6Times& times, double& sd6Points);
  bool WriteSd6(const std::string& sd6);
  bool Sections(int startField, int statusField, int runText, bool runTwo);

  std::string path_ = racefile::RaceFilePath("RCR");
  std::string sd6Path_ = racefile::RaceFilePath("SD6");
  int codeColumn_ = 9, pointsColumn_ = 0;
  int rank_ = 0;
  // Starts as the text of a zero time; the tie test also asks for a time above zero, so the first
  // racer cannot tie with it.
  std::string previous_ = common::STRNUM(0.0, 4, 2);  // the time text of the racer before
  int pointsAnswer_ = -1;                             // -1 not asked
  int sd6File_ = 0;
};

// Overlays this report's own columns on the two heading lines. Their positions must match those in
// RankAndCodeCells and TotalAndPoints, which use the same codeColumn_ and pointsColumn_.
void OfficialRun::OwnHeadings(std::string& h1, std::string& h2) const {
  if (skiCross_) {
    h1 = OverlayText(h1, Res(1924), 9, 3);
    h2 = OverlayText(h2, Res(1905), 9, 3);
  }
  h1 = OverlayText(h1, Centred(2111, 7), codeColumn_, 7);
  h2 = OverlayText(h2, Centred(2115, 7), codeColumn_, 7);
  if (!training_) {
    h1 = OverlayText(h1, Centred(level_ == "SRS" ? 2186 : 2183, 7), pointsColumn_, 7);
    h2 = OverlayText(h2, Centred(2184, 7), pointsColumn_, 7);
  }
}

// The rank, bib, ladder and code cells of a classified racer's line.
std::string OfficialRun::RankAndCodeCells(const std::string& rankText, int bib,
                                          const std::string& code) const {
  // Fixed cells: rank in columns 1 to 3, bib in 5 to 7 and, for ski cross, the ladder bib in 9 to
  // 11. That is why the code cell starts at 13 there and at 9 otherwise.
  std::string line = Blank();
  if (!training_) line = OverlayText(line, rankText, 1, 3);
  line = OverlayText(line, RightIn(common::RightAlignInt(bib), 3), 5, 3);
  if (skiCross_) line = OverlayText(line, Fld(rf::LadderBib), 9, 3);
  return OverlayText(line, RightIn(code, 7), codeColumn_, 7);
}

// The run cells of the racer in cFLD, and the total check: a total that does not fit the
// runs asked for wants a new calculation. False ends the run.
bool OfficialRun::RunCells(std::string& line, Sd6Times& times) {
  const int t1 = columns_.t1;
  const int t2 = columns_.t2;
  const double r1 = common::LeadingNumber(Fld(rf::Run1Time));
  if (!training_) {
    times.run1 = common::FormatRunTime(r1);
    // When speedOneRun_ is set the single time stands in the second time column, and
    // TotalAndPoints leaves out the total.
    line = OverlayText(line, common::FormatMinSec(r1, 2), speedOneRun_ ? t2 : t1, 7);
  } else if (r1 == 0) {
    line = OverlayText(line, Fit(Fld(rf::Run1Status), 3), t1, 3);
  } else {
    times.run1 = common::FormatRunTime(r1);
    line = OverlayText(line, common::FormatMinSec(r1, 2), t1, 7);
  }
  if (!twoRuns_) {
    // The two fields are compared as texts, not as numbers. For a one-run report they must be
    // identical; otherwise RecalcNeeded is set, so the next official report is refused unless the
    // race is ski cross.
    if (Fld(rf::TotalTime) != Fld(rf::Run1Time) && !training_) {
      common::ShowMsgNo(44);
      RecalcNeeded = true;
      return Stop();
    }
  } else if (!training_) {
    const double r2 = common::LeadingNumber(Fld(rf::Run2Time));
    times.run2 = common::FormatRunTime(r2);
    line = OverlayText(line, common::FormatMinSec(r2, 2), t2, 7);
    // A total equal to run 1 shows that run 2 was never added. A ranked ski cross DNF is exempt,
    // since his total may rightly equal run 1.
    if (Fld(rf::TotalTime) == Fld(rf::Run1Time) && !skicross::IsRankedSkiCrossDnf()) {
      common::ShowMsgNo(47);
      RecalcNeeded = true;
      return Stop();
    }
  } else {
    const double r2 = common::LeadingNumber(Fld(rf::Run2Time));
    // In training a run without a time shows its status, cut or padded to three characters, in
    // place of the time.
    if (r2 == 0) line = OverlayText(line, Fit(Fld(rf::Run2Status), 3), t2, 3);
    else line = OverlayText(line, common::FormatMinSec(r2, 2), t2, 7);
  }
  return true;
}

// The total and points cells; points past 999.99 ask the operator once a run whether they
// print as calculated. False ends the run.
bool OfficialRun::TotalAndPoints(std::string& line, Sd6Times& times, double& sd6Points) {
  // Run 1 stands in as the SD6 total when speedOneRun_ is set; otherwise the total field replaces
  // it.
  times.total = times.run1;
  if (!speedOneRun_) {
    const double total = common::LeadingNumber(Fld(rf::TotalTime));
    times.total = common::FormatRunTime(total);
    line = OverlayText(line, common::FormatMinSec(total, 2), columns_.t3, 7);
  }
  double points = common::LeadingNumber(Fld(rf::RacePoints));
  sd6Points = points;
  // National points are cut to 999 for both report and SD6, so they never reach the question
  // below: 1012.50 becomes 999 in both.
  if (level_ == "NAT" && points > 999) points = sd6Points = 999;
  if (points > 999.99) {
    sd6Points = 999.99;
    // SD6 takes 999.99 whatever the answer; the answer governs only the printed cell. Points of
    // 1012.50 print as 999.99 on answer 1 and as 1012.50 on another nonzero answer, while 0 ends
    // the run. The answer is kept, so later racers are treated alike without a new question.
    if (pointsAnswer_ < 0) {
      const std::string prompt = Res(2175) + "\r" + Res(2176) + "\r" + Res(2177) + "\r" +
                                 Res(2178) + "\r" + Res(2179) + "\r";
      pointsAnswer_ = common::QueryBox(prompt, Res(1100), Res(2143), Res(2142));
      if (pointsAnswer_ == 0) return Stop();
    }
    if (pointsAnswer_ == 1) points = 999.99;
  }
  line = OverlayText(line, common::RightAlignNumber(points, -4, 2), pointsColumn_, 7);
  return true;
}

bool OfficialRun::WriteSd6(const std::string& sd6) {
  std::string text = sd6;
  if (common::RWFILE(sd6File_, sd6Path_, "W", text) > 0) {
    common::ShowMsgNoAboutFile(43);
    // A write that failed refuses the run; the files of the calculation stay.
    RptCancelKeepFiles = true;
    return Stop();
  }
  return true;
}

// One classified racer: his report line and SD6 line. False ends the run.
bool OfficialRun::ClassifiedRacer(int recNo) {
  if (!PageCheck()) return false;
  racers_.Serve(recNo);
  // Such a racer is passed over before the rank is counted, so he leaves no gap in the ranks.
  if (level_ == "SRS" && !training_ && common::LeadingNumber(Fld(rf::TotalTime)) == 0) return true;
  ++rank_;
  // The tie time is summed from the run fields, not taken from the total field.
  double t = common::LeadingNumber(Fld(rf::Run1Time));
  if (twoRuns_) t += common::LeadingNumber(Fld(rf::Run2Time));
  // League racers hold national cards: their lines carry the national fields too, or the
  // national XML file could never name them.
  const Sd6Identity id = Sd6IdentityOf(level_ == "NAT" || level_ == "LGR");

  std::string rankText = common::RightAlignInt(rank_);
  const std::string timeText = common::STRNUM(t, 4, 2);
  // Comparing the formatted texts keeps differences too small to print from breaking a tie. Times
  // of 50.10, 50.25, 50.25 and 51.00 print the ranks 1, 2, blank and 4, while SD6 gets 1, 2, 3 and
  // 4, because rank_ counts on through ties. A ski cross racer with a ladder bib keeps his printed
  // rank even on equal times.
  const bool tie = timeText == previous_ && t > 0;
  if (tie && !(skiCross_ && !common::TrimStr(Fld(rf::LadderBib)).empty())) rankText = " ";
  const int bib = static_cast<int>(common::LeadingNumber(Fld(rf::Bib)));
  std::string line = IdentityCells(RankAndCodeCells(rankText, bib, id.code));
  std::string sd6 = "1;" + common::TrimStr(racefile::RaceGender) + ";QLF;";
  if (!training_) sd6 += std::to_string(rank_) + ";";
  sd6 += std::to_string(bib) + ";" + common::TrimStr(Fld(rf::Run1Start)) + ";" + id.fisCode + ";";
  sd6 += Sd6NameFields(id);

  Sd6Times times;
  if (!RunCells(line, times)) return false;
  // Training ends here: no total, no points and no SD6 line, but the time is still remembered for
  // the next racer.
  if (training_) {
    Line(line);
    previous_ = timeText;
    return true;
  }
  double sd6Points = 0;
  if (!TotalAndPoints(line, times, sd6Points)) return false;
  Line(line);
  sd6 += times.total + ";" + common::STRNUM(sd6Points, -4, 2) + ";" + times.run1 + ";" +
         times.run2 + ";" + id.nationalCode + ";" + id.nationalPoints + ";" + Sd6Text(id.club);
  if (!WriteSd6(sd6)) return false;
  previous_ = timeText;
  return true;
}

// SD6 opened, each classified racer in results order, SD6 closed. False ends the run.
bool OfficialRun::ClassifiedRacers(const std::vector<int32_t>& classified) {
  std::string opened;
  // In training the number stays 0 and no SD6 is opened.
  if (!training_) sd6File_ = common::GetFreeFile();
  if (!training_ && common::RWFILE(sd6File_, sd6Path_, "OW", opened) > 0) {
    common::ShowMsgNoAboutFile(43);
    return Stop();
  }
  bool ok = true;
  // Entry 0 is unused, so the last index is the size less one.
  for (int i = 1; ok && i <= static_cast<int>(classified.size()) - 1; ++i) {
    racefile::SortRecNo[static_cast<size_t>(i)] = classified[static_cast<size_t>(i)];
    ok = ClassifiedRacer(classified[static_cast<size_t>(i)]);
  }
  const int sd6 = sd6File_;
  // The member is zeroed before the file is discarded or closed, so the destructor does not act
  // again on a number already dealt with.
  sd6File_ = 0;
  if (!ok) {
    common::DiscardFile(sd6);
    return false;
  }
  if (!common::CloseTrapped(sd6, "RACERSLT")) {
    RptCancelKeepFiles = true;
    return Stop();
  }
  return true;
}

// Sorts one run's racers into status lists, then prints a section for each. Run calls it once per
// run with that run's start and status fields; the lists keep the order of the start field.
bool OfficialRun::Sections(int startField, int statusField, int runText, bool runTwo) {
  const std::vector<int> order = racers_.ByField(startField);
  // The counts a whole-file read leaves.
  racefile::RacerRecordCount = racers_.Records();
  racefile::RacerCount = static_cast<int32_t>(order.size());
  // With no racers in this run's order, not even the section captions are printed.
  if (order.empty()) return true;
  StatusList dnq{2195, {}}, dns{2187, {}}, dnf{2188, {}}, nps{2196, {}}, dsq{2189, {}};
  // The ski cross rule reads the racer's fields: only a ski cross race unpacks him here.
  const auto rankedSkiCrossDnf = [&](int recNo) {
    if (!skiCross_) return false;
    // The rule reads cFLD, so the racer must be served first. This replaces whoever was there
    // before.
    racers_.Serve(recNo);
    return skicross::IsRankedSkiCrossDnf();
  };
  for (const int recNo : order) {
    // A blanked status matches none of the codes below, which keeps the racer out of this run's
    // DNS, DNF, DSQ and NPS lists.
    const bool listedNowhere = common::TrimStr(racers_.Text(recNo, rf::Card)) == "0000000" ||
                               entry::IsSpecialCategory(racers_.Text(recNo, rf::Category)) ||
                               (!runTwo && rankedSkiCrossDnf(recNo));
    const std::string status =
        listedNowhere ? "" : common::TrimStr(racers_.Text(recNo, statusField));
    const std::string run2Status = listedNowhere && statusField == rf::Run2Status
                                       ? ""
                                       : common::TrimStr(racers_.Text(recNo, rf::Run2Status));
    if (status == "DNS") dns.racers.push_back(recNo);
    if (status == "DNF") dnf.racers.push_back(recNo);
    if (status == "DSQ") dsq.racers.push_back(recNo);
    if (status == "NPS") nps.racers.push_back(recNo);
    if (run2Status == "DNQ") dnq.racers.push_back(recNo);
  }
  if (!PageCheck()) return false;
  std::vector<StatusList*> sections;
  // DNQ is a run 2 status but is printed ahead of the run 1 sections, and only when someone has
  // it. The other four sections appear even when empty.
  if (!runTwo && !dnq.racers.empty()) sections.push_back(&dnq);
  sections.insert(sections.end(), {&dns, &dnf, &nps, &dsq});
  const int commonWidth = common::MaxTextLength(Res(2187), Res(2188), Res(2189), Res(2196), "", "");
  const int dnqWidth =
      common::MaxTextLength(Res(2187), Res(2188), Res(2189), Res(2195), Res(2196), "");
  const std::string run = kind_ == "N" ? "(" + Res(runText) + ")" : "";
  for (StatusList* section : sections) {
    Empty();
    Empty();
    if (!PageCheck()) return false;
    std::string count = CountText(section->racers.size());
    // A filled DSQ section shows text 2190 instead of its count.
    if (section == &dsq && !section->racers.empty()) count = Res(2190) + ":";
    Caption(section->textNumber, section == &dnq ? dnqWidth : commonWidth, run, count);
    // Only disqualified racers get a gate, taken from the run being listed; 0 stands for no gate
    // field.
    const int gateField = section == &dsq ? (runTwo ? rf::Run2Gate : rf::Run1Gate) : 0;
    if (!NotClassifiedLines(section->racers, runTwo, level_ == "LGR", gateField, level_ == "FIS"))
      return false;
  }
  return true;
}

// The order matters: ordering fills SortRecNo and RacerCount, which are copied before printing
// begins, and the column positions must be set before StartPage and the headings use them.
void OfficialRun::Run() {
  reports::RptId = training_ ? "RACERSLT(T)" : "RACERSLT(N)";
  racefile::DefineRecordFields("RCR");
  common::LoadMessageTable();
  if (!OrderClassifiedRacers(path_, kind_, !twoRuns_)) {
    RptCancel = true;
    return;
  }
  if (racefile::RacerCount == 0) {
    common::ShowMsgNo(3);
    RptCancel = true;
    return;
  }
  // Copies entries 0 to RacerCount, so SortRecNo must hold one entry more than the count.
  const std::vector<int32_t> classified(racefile::SortRecNo.begin(),
                                        racefile::SortRecNo.begin() + racefile::RacerCount + 1);
  racers_.Load(path_);
  title_ = Res(training_ ? 2174 : 2173);
  // Widths come to 47 for an official report and 32 for training, with 4 more for the ski cross
  // ladder column. Training lacks the points column.
  SetWidths(47 + (skiCross_ ? 4 : 0) - (training_ ? 15 : 0));
  codeColumn_ = skiCross_ ? 13 : 9;
  // The racer columns start 8 past the code column, leaving room for the 7-character code and a
  // space: 17, or 21 for ski cross.
  columns_ = LayRacerColumns(codeColumn_ + 8, nameWidth_, false);
  pointsColumn_ = columns_.t1 + 24;
  if (!StartPage()) return;
  if (!PrintResultsHeaderBlock(twoRuns_, lineCount_)) return;
  Headings(true);
  if (!ClassifiedRacers(classified)) return;
  if (!LeavePageOne()) return;
  if (!training_) {
    if (!Sections(rf::Run1Start, rf::Run1Status, 4202, false)) return;
    if (twoRuns_ && !Sections(rf::Run2Start, rf::Run2Status, 4203, true)) return;
  }
  EndLastPage();
}

}  // namespace

// A refusal by CheckCalculation returns at once, before the sort arrays are touched; later
// endings, good or bad, pass through the clean-up at the bottom.
void RACERSLT(const std::string& kind, bool oneRun) {
  if (!CheckCalculation(kind, !oneRun)) return;
  common::ClearFileFailure();
  const bool ok = common::TrapErrors("RACERSLT", [&] {
    // The object lives only inside the trapped block, so its destructor has dealt with SD6 before
    // the report file is closed or discarded below.
    OfficialRun run(kind, oneRun);
    run.Run();
  });
  if (!ok) {
    RptCancel = true;
    // A failed write leaves the old report; the files of the calculation stay.
    if (common::ErrNum == common::kErrDiskFull || common::ErrNum == common::kErrDeviceIO)
      RptCancelKeepFiles = true;
  }
  // A cancelled report is discarded instead of closed. A close that fails turns a finished report
  // into a cancelled one, with the calculation files kept.
  if (RptCancel) {
    if (reports::RptFileNo != 0) common::DiscardFile(reports::RptFileNo);
  } else if (reports::RptFileNo != 0 && !common::CloseTrapped(reports::RptFileNo, "RACERSLT")) {
    RptCancel = true;
    RptCancelKeepFiles = true;
  }
  // The sort arrays and the racer count are shared with other code, so this run's entries are not
  // left behind in them.
  racefile::SortRecNo.clear();
  racefile::SortValue.clear();
  racefile::RacerCount = 0;
}

}  // namespace results
