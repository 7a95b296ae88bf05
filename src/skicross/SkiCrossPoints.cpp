#include "skicross/SkiCrossPoints.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineBuffer.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RaceStateFile.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "racefile/WeatherFile.h"
#include "reports/PageWriter.h"
#include "reports/PointsRounding.h"
#include "reports/ReportState.h"
#include "session/CalcState.h"
#include "session/ShellState.h"

namespace rf = racefile::rf;

namespace skicross {

std::array<double, 101> SXRankPercent{};

namespace {

const char* const kSource = "CalcSkiCrossPoints";

// clang-format off
// Shares of ranks 1..35 as written; 36..100 follow 0.02 - 0.0003 per rank.
constexpr double kFirstShares[35] = {
    1.0,   0.8,   0.6,   0.5,   0.45,  0.4,   0.36,  0.32,  0.29,  0.26,
    0.24,  0.22,  0.2,   0.18,  0.16,  0.15,  0.14,  0.13,  0.12,  0.11,
    0.1,   0.09,  0.08,  0.07,  0.06,  0.05,  0.045, 0.04,  0.036, 0.032,
    0.028, 0.026, 0.024, 0.022, 0.02};

struct Bucket {
  int from, to, value;
};
constexpr Bucket kBuckets[23] = {
    {0, 65, 50},      {66, 85, 70},     {86, 95, 90},     {96, 105, 100},   {106, 115, 110},
    {116, 125, 120},  {126, 135, 130},  {136, 145, 140},  {146, 155, 150},  {156, 170, 160},
    {171, 190, 180},  {191, 210, 200},  {211, 230, 220},  {231, 250, 240},  {251, 275, 260},
    {276, 305, 290},  {306, 340, 320},  {341, 380, 360},  {381, 425, 400},  {426, 475, 450},
    {476, 550, 500},  {551, 625, 600},  {626, 1000, 650}};
// clang-format on

using racefile::cFLD;

std::string& Fld(int field) { return cFLD[static_cast<size_t>(field)][1]; }
std::string Res(int number) { return common::GetResString(number); }
std::string Trimmed(int field) { return common::TrimStr(Fld(field)); }

std::string Replace(std::string text, const std::string& marker, const std::string& by) {
  const size_t at = text.find(marker);
  if (at != std::string::npos) text.replace(at, marker.size(), by);
  return text;
}

// The number as a trimmed whole-number text, as the prompts show it.
std::string Whole(int n) { return std::to_string(n); }

// Runs one step under the error trap; an ignored failure refuses the run.
bool Step(const std::function<void()>& step) {
  if (common::TrapErrors(kSource, step)) return true;
  results::RptCancel = true;
  return false;
}

// One row of the best five at the start: bib, ladder bib, card, name, nation, seed points.
struct BestRow {
  std::string bib, ladderBib, card, name, nation, seed;
};

// What the run gathers before any racer is written.
struct Run {
  int ladderSize = 0;
  int starters = 0;
  int limit = 0;
  std::vector<int32_t> order;  // record numbers in bib order
  std::vector<BestRow> best;
  double seedSum = 0;
  int figure = 0;
  int16_t raceValue = 0;
  std::string listText;
};

bool IsNonStarter() { return Trimmed(rf::Run1Status) == "DNS"; }

// Who started for the starters count: the basis best of also counts a racer with run-1
// "DNS" who holds a best-of time.
bool StartedForCount() {
  const bool dns1 = Trimmed(rf::Run1Status) == "DNS";
  if (results::UfcBestOfReport && dns1 && Trimmed(rf::Run2Status) == "DNS") return false;
  if (results::UfcTotalReport && dns1) return false;
  if (results::UfcBestOfReport && Trimmed(rf::BestOfTime) != "999.99") return true;
  return !dns1;
}

double RunTime(int field) {
  const std::string t = Trimmed(field);
  return t.empty() ? 0.0 : common::ToDouble(t);
}

// Walks the racers in the given record order; change() sees each unpacked racer and tells
// whether to write it back.
void WalkRacers(const std::vector<int32_t>& order, const std::function<bool()>& change,
                bool writes) {
  common::FileNumberGuard file(common::GetFreeFile());
  common::OpenFile(file.get(), racefile::RaceFilePath("RCR"), common::FileMode::Random,
                   racefile::kRacerRecordLength,
                   writes ? common::FileAccess::ReadWrite : common::FileAccess::Read);
  for (const int32_t recNo : order) {
    racefile::RacerRec.SetBytes(common::GetRecord(file.get(), recNo));
    racefile::UnpackRacerRecord();
    if (!change()) continue;
    racefile::PackRacerRecord();
    common::PutRecord(file.get(), recNo, racefile::RacerRec.Bytes());
  }
}

std::vector<int32_t> SortedOrder() {
  return {racefile::SortRecNo.begin() + 1,
          racefile::SortRecNo.begin() + 1 + std::max(0, racefile::RacerCount)};
}

bool AskBasis(std::string& runFlag) {
  const std::string& nl = shell::NewLine;
  const int answer = common::QueryBox(Res(2285) + nl + nl + Res(2286), Res(1100), "&BEST OF",
                                      "&TOTAL BOTH", "&1 RUN");
  std::string basis;
  switch (answer) {
    case 1:
      results::UfcBestOfReport = true;
      basis = "BESTOF TIME";
      runFlag = "N";
      break;
    case 2:
      results::UfcTotalReport = true;
      basis = "TOTAL TIME";
      runFlag = "N";
      break;
    case 3:
      results::UfcTotalReport = true;
      basis = "RUN 1 TIMES";
      runFlag = "Y";
      break;
    default: return false;
  }
  const std::string prompt = Replace(Res(2287), "XtttX", basis) + nl + nl + Res(2617);
  return common::QueryButtons(prompt, Res(1101), common::CapNo) != common::CapNo;
}

// Pass 1 as a check: the starters, and no starter may hold a ladder bib without a final
// rank. Nothing is written.
bool CountStarters(Run& run) {
  bool ladderMissing = false;
  run.starters = 0;
  WalkRacers(
      run.order,
      [&] {
        if (ladderMissing || !StartedForCount()) return false;
        if (!Trimmed(rf::LadderBib).empty() && Trimmed(rf::SxRaceRank).empty())
          ladderMissing = true;
        else ++run.starters;
        return false;
      },
      false);
  if (ladderMissing) {
    common::QueryBox(Res(2281), Res(1102), Res(1082));
    return false;
  }
  if (run.starters == 0) {
    common::QueryBox(Res(2284), Res(1102), Res(1082));
    return false;
  }
  return true;
}

bool AskLimit(Run& run) {
  run.limit = reports::RoundPointsUp(run.starters);
  const std::string question =
      Replace(Replace(Res(2282), "XnnnX", Whole(run.starters)), "XbbbX", Whole(run.limit));
  if (common::QueryButtons(question, Res(1101), common::CapYes) != common::CapNo) return true;
  const std::string prompt = Replace(Res(2283), "XnnnX", Whole(run.starters));
  while (true) {
    std::string typed;
    if (common::QueryInput(prompt, Whole(run.starters), 4, 3, 0, typed, Res(1101), Res(1082)) == 0)
      return false;
    const double n = std::trunc(common::LeadingNumber(common::TrimStr(typed)));
    if (n > 100) {
      run.limit = 100;
    } else if (n < 1) {
      continue;
    } else {
      run.limit = std::min(static_cast<int>(n), run.starters);
    }
    return true;
  }
}

// Pass 3: the first five starters by seed points, best first.
void ReadBestFive(Run& run) {
  racefile::LoadSortedRacers(racefile::RaceFilePath("RCR"), rf::SeedPoints, "SORT", "D", {});
  run.best.clear();
  run.seedSum = 0;
  WalkRacers(
      SortedOrder(),
      [&] {
        if (run.best.size() == 5 || IsNonStarter()) return false;
        run.best.push_back({Fld(rf::Bib), Fld(rf::LadderBib), Fld(rf::Card), Fld(rf::Name),
                            Fld(rf::Nation), Fld(rf::SeedPoints)});
        const std::string seed = Trimmed(rf::SeedPoints);
        if (!seed.empty()) run.seedSum += common::ToDouble(seed);
        return false;
      },
      false);
}

void FigureAndValue(Run& run) {
  // The quotient in hundredths first, so a float's last bit never lifts a whole value.
  const double fifth = std::round(run.seedSum / 5.0 * 100.0) / 100.0;
  run.figure = reports::RoundPointsUp(fifth);
  run.raceValue = SkiCrossRaceValue(static_cast<int16_t>(run.figure), racefile::RaceClassLevel);
}

bool AskSeedingList(Run& run) {
  const std::string level = common::TrimStr(racefile::RaceLevel);
  run.listText.clear();
  if (level == "SRS") return true;
  const std::string preset = shell::PointsListUsed == "0" ? "" : shell::PointsListUsed;
  const std::string prompt = Res(racefile::FisRules ? 2231 : 4460);
  std::string answer;
  while (answer.empty()) {
    std::string typed;
    if (common::QueryInput(prompt, preset, 4, 4, 0, typed, Res(1100)) == 0) return false;
    answer = common::TrimStr(typed);
    if (answer.empty() && level == "NAT") answer = "____";
  }
  run.listText = Res(2232) + ": " + racefile::RaceLevel + " # " + answer + " ";
  return true;
}

// Pass 1 written: the total of both runs when the basis is the total or one run.
void WriteTotals(const Run& run) {
  if (!results::UfcTotalReport) return;
  WalkRacers(
      run.order,
      [] {
        Fld(rf::TotalTime) = common::STRNUM(RunTime(rf::Run1Time) + RunTime(rf::Run2Time), 3, 2);
        return true;
      },
      true);
}

// Pass 2: racers beyond the ladder take their qualification or seeding rank.
void WriteFinalRanks(const Run& run) {
  racefile::LoadSortedRacers(racefile::RaceFilePath("RCR"), rf::SxQualRank, "SORT", "A", {});
  int count = 0;
  WalkRacers(
      SortedOrder(),
      [&] {
        if (IsNonStarter()) {
          Fld(rf::SxRaceRank) = "999";
        } else if (++count > run.ladderSize) {
          Fld(rf::SxRaceRank) = common::PadLeft(Trimmed(rf::SxQualRank), 3);
        }
        return true;
      },
      true);
}

// Pass 4: points in final-rank order, nothing beyond the limit.
void WritePoints(const Run& run) {
  racefile::LoadSortedRacers(racefile::RaceFilePath("RCR"), rf::SxRaceRank, "SORT", "A", {});
  int count = 0;
  WalkRacers(
      SortedOrder(),
      [&] {
        if (IsNonStarter()) {
          Fld(rf::RacePoints) = "";
          return true;
        }
        ++count;
        double points = 0;
        const std::string rank = Trimmed(rf::SxRaceRank);
        if (count <= run.limit && common::IsNumericText(rank, false, false)) {
          const double r = std::trunc(common::LeadingNumber(rank));
          const auto rank16 = static_cast<int16_t>(std::clamp(r, -32768.0, 32767.0));
          points = common::LeadingNumber(SkiCrossRacerPoints(rank16, run.raceValue));
        }
        Fld(rf::RacePoints) = common::PadLeft(common::STRNUM(points, -4, 3), 8);
        return true;
      },
      true);
}

// Four zero-filled digits, as the report prints the figure and the race value.
std::string FourDigits(int n) { return common::STRNUM(n, 4, 0).substr(0, 4); }

void WriteReportBody(const Run& run, int& lineCount) {
  using reports::OverlayText;
  const int width = reports::RptWidth;
  const std::string blanks(static_cast<size_t>(width), ' ');
  auto line = [&](const std::string& text) {
    reports::WriteReportLine(reports::RptFileNo, reports::RptMargin, racefile::RightTrim(text));
    ++lineCount;
  };
  auto empty = [&] {
    reports::WriteEmptyLine(reports::RptFileNo);
    ++lineCount;
  };
  auto at = [](const std::string& buffer, const std::string& text, int column) {
    return OverlayText(buffer, text, column, static_cast<int>(text.size()));
  };
  const std::string hyphens(static_cast<size_t>(width), '-');

  empty();
  line(common::CenterText(Res(2290), width, 0));
  empty();
  line(hyphens);
  std::string heading = blanks;
  heading = OverlayText(heading, "Bib", 6, 3);
  heading = OverlayText(heading, "Ldr", 10, 3);
  heading = OverlayText(heading, common::PadLeft("Card  ", 7), 14, 7);
  heading = OverlayText(heading, std::string(18, ' ') + "Name" + std::string(18, ' '), 24, 40);
  heading = OverlayText(heading, common::PadLeft("NAT", 5), 61, 5);
  heading = OverlayText(heading, common::PadLeft("Seed ", 8), 68, 8);
  line(common::CenterText(common::TrimStr(heading), width, 0));
  line(hyphens);
  empty();
  for (size_t i = 0; i < 5; ++i) {
    if (i >= run.best.size()) {
      empty();
      continue;
    }
    const BestRow& r = run.best[i];
    std::string row = blanks;
    row = OverlayText(row, common::PadLeft(common::TrimStr(r.bib), 3), 8, 3);
    row = OverlayText(row, common::PadLeft(common::TrimStr(r.ladderBib), 3), 12, 3);
    row = OverlayText(row, common::PadLeft(common::TrimStr(r.card), 7), 16, 7);
    row = OverlayText(row, r.name, 24, 40);
    row = OverlayText(row, common::PadLeft(common::TrimStr(r.nation), 5), 65, 5);
    row = OverlayText(row, common::PadLeft(common::TrimStr(r.seed), 8), 71, 8);
    line(row);
  }
  line(OverlayText(blanks, "==========", 70, 10));
  std::string sum = at(blanks, Res(2292), 25);
  line(OverlayText(sum, common::PadLeft(common::STRNUM(run.seedSum, 4, 2), 8), 71, 8));
  line(OverlayText(blanks, common::PadLeft("/  5.00  ", 10), 71, 18));
  std::string entry = at(blanks, Res(2293), 25);
  line(OverlayText(entry, common::PadLeft(FourDigits(run.figure), 8), 69, 10));
  line(OverlayText(blanks, "----------", 70, 10));
  const std::string levelText =
      Replace(Res(2294), "<XlllX>", common::TrimStr(racefile::RaceClassLevel));
  std::string total = at(blanks, levelText, 25);
  line(OverlayText(total, common::PadLeft(FourDigits(run.raceValue), 8), 69, 10));
  line(OverlayText(blanks, "----------", 70, 10));
  for (int i = 0; i < 5; ++i) empty();
  line(OverlayText(blanks, std::string(24, '_'), 60, 24));
  line(OverlayText(blanks, "    Signature of TD     ", 60, 24));
}

// Stops the calculation without a further message.
bool Cancel() {
  results::RptCancel = true;
  return false;
}

// The jury and weather files must be readable; the ladder size comes from the ladder code.
bool ReadRaceFacts(Run& run) {
  int16_t noJury = 1;
  if (!Step([&] { noJury = racefile::ReadJuryFile(racefile::RaceFilePath("JRY")); })) return false;
  if (noJury != 0) {
    common::ShowMsgNo(9);
    return Cancel();
  }
  int16_t noWeather = 1;
  if (!Step([&] { noWeather = racefile::ReadWeatherFile(racefile::RaceFilePath("WTH")); }))
    return false;
  if (noWeather != 0) {
    common::ShowMsgNo(12);
    return Cancel();
  }
  const std::string code = racefile::LadderCode.size() > 1 ? racefile::LadderCode.substr(1, 2) : "";
  run.ladderSize = static_cast<int>(common::LeadingNumber(common::TrimStr(code)));
  return true;
}

// The basis asked and confirmed, and the racers sorted by it.
bool AskBasisAndSortRacers(Run& run, std::string& runFlag) {
  if (!AskBasis(runFlag)) return Cancel();
  int16_t sorted = 0;
  if (!Step([&] { sorted = racefile::SortRacersByValue(racefile::RaceFilePath("RCR"), runFlag); }))
    return false;
  if (sorted > 0) return Cancel();
  if (racefile::RacerCount <= 0) {
    common::ShowMsgNo(3);
    return Cancel();
  }
  run.order = SortedOrder();
  return true;
}

// The starters counted, then the number of them that may receive points.
bool CountStartersAndLimit(Run& run) {
  bool counted = false;
  if (!Step([&] { counted = CountStarters(run); })) return false;
  if (!counted || !AskLimit(run)) return Cancel();
  return true;
}

// The best five's points, then the race's figure and value.
bool FigureRaceValue(Run& run) {
  if (!Step([&] { ReadBestFive(run); })) return false;
  FigureAndValue(run);
  return true;
}

// The seeding list asked before any racer is written, so Cancel leaves them as they were.
bool AskReportSeedingList(Run& run) { return AskSeedingList(run) || Cancel(); }

// The report's first page started under its title; reportBegun is set once it is.
bool StartCalculationReport(const Run& run, int& page, int& lineCount, bool& reportBegun) {
  std::string title(static_cast<size_t>(reports::RptWidth), ' ');
  title = reports::OverlayText(title, Res(2291), 1, static_cast<int>(Res(2291).size()));
  title = reports::RightJustify(title, run.listText, 0);
  int started = 1;
  if (!Step([&] {
        started =
            reports::StartReportPage(title, page, reports::RptMargin, reports::RptWidth, lineCount);
      }))
    return false;
  if (started != 0) return Cancel();
  reportBegun = true;
  return true;
}

// Passes 1, 2 and 4 written: totals, final ranks beyond the ladder, points.
bool WriteRacerPasses(const Run& run) {
  return Step([&] { WriteTotals(run); }) && Step([&] { WriteFinalRanks(run); }) &&
         Step([&] { WritePoints(run); });
}

// The page body and its end.
void WriteReportPage(const Run& run, int& page, int& lineCount) {
  Step([&] {
    WriteReportBody(run, lineCount);
    reports::EndReportPage(reports::RptId, page, reports::RptMargin, reports::RptWidth, lineCount);
  });
}

}  // namespace

void InitSkiCrossPercentages() {
  SXRankPercent.fill(0.0);
  for (size_t r = 1; r <= 35; ++r) SXRankPercent[r] = kFirstShares[r - 1];
  // A quotient of two exact whole numbers is the double nearest the decimal share, as a
  // literal would be; 0.02 - 0.0003 * n in doubles can miss it by a bit and move a third
  // decimal of the points.
  for (int r = 36; r <= 100; ++r)
    SXRankPercent[static_cast<size_t>(r)] = (200 - 3 * (r - 35)) / 10000.0;
}

int16_t SkiCrossRaceValue(int16_t figure, const std::string& level) {
  if (figure == -1) return 0;
  const std::string lvl = common::TrimStr(level);
  if (lvl == "1") return 1000;
  int value = lvl == "2" ? 360 : 50;
  for (const Bucket& b : kBuckets) {
    if (figure >= b.from && figure <= b.to) {
      value = b.value;
      break;
    }
  }
  int cap = value;
  if (lvl == "2" || lvl == "3") cap = 500;
  else if (lvl == "3a" || lvl == "3A") cap = 650;
  else if (lvl == "4") cap = 360;
  else if (lvl == "5") cap = 260;
  return static_cast<int16_t>(std::min(value, cap));
}

std::string SkiCrossRacerPoints(int16_t rank, int16_t raceValue) {
  const double share = rank >= 0 && rank <= 100 ? SXRankPercent[static_cast<size_t>(rank)] : 0.0;
  return common::STRNUM(static_cast<double>(raceValue) * share, -4, 3);
}

void CalcSkiCrossPoints(std::string& runFlag) {
  results::UfcTotalReport = results::UfcBestOfReport = false;
  results::RptCancel = false;
  results::UnofficialMode = false;
  reports::RptPageLen = reports::RptFirstPageLen;
  runFlag.clear();
  reports::RptId = "RACECALC";
  common::LoadMessageTable();
  // No export may read ranks of an earlier calculation.
  racefile::DeleteRaceFiles("CLC,OFC,SD2,SD3,SD6,SD7");

  Run run;
  bool reportBegun = false;
  int page = 1;
  int lineCount = 0;
  if (ReadRaceFacts(run) && AskBasisAndSortRacers(run, runFlag) && CountStartersAndLimit(run) &&
      FigureRaceValue(run) && AskReportSeedingList(run) &&
      StartCalculationReport(run, page, lineCount, reportBegun) && WriteRacerPasses(run))
    WriteReportPage(run, page, lineCount);

  racefile::SortValue.clear();
  racefile::SortKey.clear();
  racefile::SortRecNo.clear();
  if (reports::RptFileNo != 0 && common::IsFileOpen(reports::RptFileNo)) {
    if (results::RptCancel) common::DiscardFile(reports::RptFileNo);
    else if (!common::CloseTrapped(reports::RptFileNo, "CalcSkiCrossPoints"))
      results::RptCancel = true;
  }
  // The racers hold the new points: an old report would pass for their calculation.
  if (results::RptCancel && reportBegun) racefile::DeleteFileQuietly(racefile::RaceFilePath("CLC"));
}

void ResetSkiCrossPoints() { SXRankPercent.fill(0.0); }

}  // namespace skicross
