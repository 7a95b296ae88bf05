#include "results/RaceCalc.h"

#include <optional>

#include "common/Dates.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineBuffer.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "points/PointsListPeriods.h"
#include "racefile/CategoryLevel.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RaceStateFile.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/WeatherFile.h"
#include "reports/PageWriter.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "results/PenaltyRanking.h"
#include "results/PenaltyReport.h"
#include "results/RacerTotals.h"
#include "results/SeriesPoints.h"
#include "session/CalcState.h"
#include "session/ShellState.h"

namespace rf = racefile::rf;
namespace wf = racefile::wf;

namespace results {

int FinisherPointsCount = 0;

namespace {

using racefile::cFLD;

const char* const kSource = "RACECALC";

std::string& Fld(int field) { return cFLD[static_cast<size_t>(field)][1]; }

// Runs one step under the error trap; an ignored failure of a step the report cannot do
// without refuses the run.
bool StepWriteFailed = false;  // a step of this run stopped at a write that failed

bool Step(const std::function<void()>& step) {
  if (common::TrapErrors(kSource, step)) return true;
  RptCancel = true;
  if (common::ErrNum == common::kErrDiskFull || common::ErrNum == common::kErrDeviceIO)
    StepWriteFailed = true;
  return false;
}

// Walks the racers of SortRecNo 1..RacerCount, each record read, changed and written back.
void RewriteSorted(const std::string& path, int textNumber,
                   const std::function<void(int)>& change) {
  common::ProgressGuard progress(0, racefile::RacerCount, textNumber, "None");
  racefile::RacerFileUse file(path, racefile::RacerFileUse::Access::Create);
  for (int i = 1; i <= racefile::RacerCount; ++i) {
    const int32_t recNo = racefile::SortRecNo[static_cast<size_t>(i)];
    // A record left as it was no longer fits the report: the run does not count as done.
    if (!common::TrapErrors(kSource, [&] {
          racefile::RacerRec.SetBytes(common::GetRecord(file.Number(), recNo));
          racefile::UnpackRacerRecord();
          change(i);
          racefile::PackRacerRecord();
          file.Put(recNo, racefile::RacerRec.Bytes());
        }))
      StepWriteFailed = true;
    common::StepProgress();
  }
}

void RacePointsPass(const std::string& path) {
  const double f = racefile::DisciplineFValue;
  bool winner = false;
  double best = 0;
  FinisherPointsCount = 0;
  RewriteSorted(path, 1162, [&](int) {
    const double total = common::LeadingNumber(Fld(rf::TotalTime));
    const bool leftOut = entry::IsSpecialCategory(Fld(rf::Category)) && RecRacersRemoved;
    if (leftOut || common::LeadingNumber(common::TrimStr(Fld(rf::Card))) == 0 || total == 0) {
      Fld(rf::RacePoints) = "9999.99";
      return;
    }
    if (!winner) {
      winner = true;
      best = total;
      Fld(rf::RacePoints) = "0000.00";
    } else {
      Fld(rf::RacePoints) = RacePointsText(f, total, best);
    }
    ++FinisherPointsCount;
  });
}

void FinishOrderPass(const std::string& path) {
  racefile::LoadSortedRacers(path, 11, "SORT", "A", {});
  RewriteSorted(path, 1163, [](int i) {
    // A racer without race points has no place: no earlier calculation's place stays.
    Fld(rf::FinishPlace) =
        common::LeadingNumber(Fld(rf::RacePoints)) < 9999.98 ? std::to_string(i) : "0";
  });
}

// The list named by the answer covers the race date.
bool InPeriod(const std::string& answer) {
  if (answer.empty()) return false;
  const double list = common::LeadingNumber(answer);
  if (list < 1 || list > shell::PointsListPeriodCount) return false;
  const std::string date = common::TrimStr(racefile::RaceDateLocation);
  if (date.size() < 10) return false;
  long hours = 0;
  try {
    std::string local;
    hours = common::DateToLocalOrder(racefile::RaceDateLocation.substr(0, 10), local);
  } catch (const common::RunError&) {
    return false;  // no date: no list can cover it
  }
  const auto& period = shell::PointsListPeriods.at(static_cast<size_t>(list));
  return hours >= period[1] && hours <= period[2];
}

// The seeding-list question; false when refused.
bool AskSeedingList(std::string& answer) {
  const std::string preset = shell::PointsListUsed == "0" ? "" : shell::PointsListUsed;
  const std::string prompt = common::GetResString(racefile::FisRules ? 2231 : 4460);
  const bool national = common::TrimStr(racefile::RaceLevel) == "NAT";
  answer.clear();
  while (answer.empty()) {
    std::string typed;
    if (common::QueryInput(prompt, preset, 4, 4, 0, typed, common::GetResString(1100)) == 0)
      return false;
    if (national) {
      answer = typed.empty() ? "____" : typed;
      continue;
    }
    answer = common::TrimStr(typed);
    if (shell::PointsListPeriodCount <= 0 || InPeriod(answer)) continue;
    std::string warning = common::GetResString(2246);
    const size_t at = warning.find("XnnnX");
    if (at != std::string::npos) warning.replace(at, 5, answer);
    warning += shell::NewLine + shell::NewLine + common::GetResString(2247);
    if (common::QueryButtons(warning, common::GetResString(1102), common::CapNo) != common::CapYes)
      return false;
  }
  return true;
}

void WriteFinishersHeading(CalcRun& run) {
  using reports::OverlayText;
  const int width = reports::RptWidth;
  auto write = [&](const std::string& text) {
    std::string t = text;
    const size_t last = t.find_last_not_of(' ');
    t.resize(last == std::string::npos ? 0 : last + 1);
    reports::WriteReportLine(reports::RptFileNo, reports::RptMargin, t);
  };
  const std::string title = common::GetResString(2235);
  write(title);
  write(std::string(title.size(), '-'));
  const int c = 58 + (reports::RptIncNation ? 6 : 0) + (reports::RptIncClub ? 6 : 0);
  std::string line(static_cast<size_t>(width), ' ');
  line = OverlayText(line, common::CenterText(common::GetResString(2111), 7, 1), 5, 7);
  std::string competitor = common::GetResString(2112);
  if (competitor.size() < 40) competitor.append(40 - competitor.size(), '-');
  line = OverlayText(line, competitor, 17, 40);
  line = OverlayText(line, common::CenterText(common::GetResString(2237), 7, 1), c, 7);
  line = OverlayText(line, common::CenterText(common::GetResString(2183), 7, 1), c + 16, 7);
  write(line);
  line.assign(static_cast<size_t>(width), ' ');
  line = OverlayText(line, common::GetResString(2180).substr(0, 3), 1, 3);
  line = OverlayText(line, common::CenterText(common::GetResString(2114), 7, 1), 5, 7);
  line = OverlayText(line, common::GetResString(2116), 17, 40);
  int column = 58;
  if (reports::RptIncNation) {
    const int text = racefile::FisRules ? 2117 : 2123;
    line = OverlayText(line, common::CenterText(common::GetResString(text), 5, 1), column, 5);
    column += 6;
  }
  if (reports::RptIncClub) {
    line = OverlayText(line, common::CenterText(common::GetResString(2118), 5, 1), column, 5);
    column += 6;
  }
  const std::string pointsText = common::CenterText(common::GetResString(2121), 7, 1);
  line = OverlayText(line, pointsText, column, 7);
  line = OverlayText(line, common::CenterText(common::GetResString(2236), 7, 1), column + 8, 7);
  line = OverlayText(line, pointsText, column + 16, 7);
  write(line);
  write("");
  run.lineCount += 5;
  run.noticeShown = false;
}

}  // namespace

std::string RacePointsText(double f, double t, double t0) {
  const double p = f * t / t0 - f;
  // 9999.98 and more would read as no race points at all.
  if (p + 0.005 >= 9999.98) return "9999.97";
  return common::ZeroPadNumber(common::STRNUM(p, 4, 2), 7);
}

namespace {

// The racer file is about to change: until CLC, SD2 and the state file are written, the race
// needs calculation, also for a run that is killed half way. When that cannot be recorded,
// nothing is written (false).
bool RacerFilePending = false;  // this run marked the race as needing calculation

bool MarkCalculationPending() {
  const int runsDone = CalcRunsDone;
  const bool recalc = RecalcNeeded;
  CalcRunsDone = 0;
  RecalcNeeded = true;
  if (Step([] { shell::WriteRaceStateFile(racefile::RaceFilePath("RCR")); })) {
    RacerFilePending = true;
    return true;
  }
  CalcRunsDone = runsDone;
  RecalcNeeded = recalc;
  return false;
}

// The totals, the race points and the finish order in the racer file (one open of it).
bool RacerFilePasses(std::string& path, bool oneRun, std::optional<racefile::RacerFilePass>& pass) {
  bool juryEmpty = true;
  if (!Step([&] { juryEmpty = racefile::ReadJuryFile(racefile::RaceFilePath("JRY")) != 0; }))
    return false;
  if (juryEmpty) {
    common::ShowMsgNo(9);
    RptCancel = true;
    return false;
  }
  if (!MarkCalculationPending()) return false;
  // One open of the racer file for the totals, their order, the race points and the places,
  // synced once when it ends; what follows reads it under numbers of its own.
  path = racefile::RaceFilePath("RCR");
  pass.emplace(path);
  bool totals = false;
  if (!Step([&] { totals = SetRacerTotals(path, oneRun); })) return false;
  if (!totals) {
    RptCancel = true;
    return false;
  }
  if (common::TrimStr(racefile::RaceLevel) == "SRS") {
    Step([&] { CalcSeriesPoints(path); });
    return false;
  }
  if (!Step([&] { racefile::LoadSortedRacers(path, 10, "SORT", "A", {}); })) return false;
  bool weatherEmpty = true;
  if (!Step([&] { weatherEmpty = racefile::ReadWeatherFile(racefile::RaceFilePath("WTH")) != 0; }))
    return false;
  if (weatherEmpty) {
    RptCancel = true;
    return false;
  }
  if (!common::TrimStr(Fld(wf::FValue)).empty())
    racefile::DisciplineFValue = common::LeadingNumber(common::TrimStr(Fld(wf::FValue)));
  if (racefile::DisciplineFValue == 0) {
    common::QueryBox(common::GetResString(2229), common::GetResString(1100), common::CapOkay);
    RptCancel = true;
    return false;
  }
  if (!Step([&] { RacePointsPass(path); })) return false;
  if (!Step([&] { FinishOrderPass(path); })) return false;
  if (!Step([&] { pass->End(); })) return false;

  return true;
}

// The report's first page under the seeding list's heading.
bool BeginCalculationReport(CalcRun& run) {
  run.page = 1;
  run.lineCount = 0;
  std::string subtitle(static_cast<size_t>(reports::RptWidth), ' ');
  const std::string heading = common::GetResString(2230);
  subtitle = reports::OverlayText(subtitle, heading, 1, static_cast<int>(heading.size()));
  std::string answer;
  if (!AskSeedingList(answer)) {
    RptCancel = true;
    return false;
  }
  const std::string listText =
      common::GetResString(2232) + ": " + racefile::RaceLevel + " # " + answer + " ";
  subtitle = reports::RightJustify(subtitle, listText, 0);

  int started = 1;
  if (!Step([&] {
        started = reports::StartReportPage(subtitle, run.page, reports::RptMargin,
                                           reports::RptWidth, run.lineCount);
      }))
    return false;
  if (started != 0) {
    RptCancel = true;
    return false;
  }
  return true;
}

// The penalty ranking, SD2 and the report's sections.
bool WritePenaltyReport(CalcRun& run) {
  if (!Step([] { RankRacersForPenalty(); })) return false;
  racefile::DeleteRaceFiles("SD3,SD6,SD7,OFC");
  std::string empty;
  run.sd2FileNo = common::GetFreeFile();
  if (common::RWFILE(run.sd2FileNo, run.sd2Path, "OW", empty) > 0) {
    RptCancel = true;
    run.writeFailed = true;
    return false;
  }
  bool done = false;
  if (!Step([&] {
        WriteFinishersHeading(run);
        run.finishers = FinisherPointsCount;
        done = WritePenaltyTables(run) && WritePenaltySection(run);
      }))
    return false;
  if (!done) RptCancel = true;
  return true;
}

}  // namespace

void RACECALC(bool oneRun) {
  RptCancel = false;
  StepWriteFailed = false;
  RacerFilePending = false;
  reports::RptPageLen = reports::RptFirstPageLen;
  reports::RptId = "RACECALC";
  common::LoadMessageTable();
  UnofficialMode = false;
  FinisherPointsCount = 0;

  CalcRun run;
  run.oneRun = oneRun;
  run.sd2Path = racefile::RaceFilePath("SD2");
  bool reportBegun = false;
  std::string path;
  std::optional<racefile::RacerFilePass> pass;

  if (RacerFilePasses(path, oneRun, pass) && BeginCalculationReport(run)) {
    reportBegun = true;
    WritePenaltyReport(run);
  }

  // Close-down on every way out.
  if (pass) Step([&] { pass->End(); });
  EraseRankingArrays();
  racefile::SortValue.clear();
  racefile::SortKey.clear();
  racefile::SortRecNo.clear();
  // SD2 and CLC go in place only when the whole run was written; a half-written one is
  // discarded and the old file stays.
  const int reportFile =
      reports::RptFileNo != 0 && common::IsFileOpen(reports::RptFileNo) ? reports::RptFileNo : 0;
  if (StepWriteFailed) run.writeFailed = true;
  if (!run.writeFailed && !RptCancel && !common::CloseTrapped(run.sd2FileNo, kSource))
    run.writeFailed = true;
  if (!run.writeFailed && !RptCancel && !common::CloseTrapped(reportFile, kSource))
    run.writeFailed = true;
  if (run.writeFailed) RptCancel = true;
  common::DiscardFile(run.sd2FileNo);
  common::DiscardFile(reportFile);
  run.sd2FileNo = 0;
  const std::string racerPath = racefile::RaceFilePath("RCR");
  if (!RptCancel) {
    // Calculated only now that CLC and SD2 are in place, and once the state file says so.
    CalcRunsDone = oneRun ? 1 : 2;
    RecalcNeeded = false;
    if (!common::TrapErrors(kSource, [&] { shell::WriteRaceStateFile(racerPath); })) {
      RptCancel = true;
      CalcRunsDone = 0;
      RecalcNeeded = true;
    }
  } else if (RacerFilePending) {
    // The racer file holds totals or points that no report on file was made from: the race
    // needs calculation (the state file already says so unless this write fails too).
    CalcRunsDone = 0;
    RecalcNeeded = true;
    if (reportBegun && !run.writeFailed) {
      // A refused or cancelled run leaves no calculation that would pass for this one.
      racefile::DeleteRaceFiles("CLC");
      racefile::DeleteFileQuietly(racefile::RaceFilePath("CLC"));
      racefile::DeleteFileQuietly(run.sd2Path);
    }
    common::TrapErrors(kSource, [&] { shell::WriteRaceStateFile(racerPath); });
  }
}

}  // namespace results
