// The start lists over large fields: the run-1 list in start order and re-sorted by club
// (which renumbers every racer from the draw file), over 999 racers, the most three-digit
// start positions hold; and the run-2 list (order from run-1 times, top 15 reversed,
// written back, then the lists). Each figure is the least of five runs on a freshly
// written field, beside the C floor (every racer record read and written once with pread
// and pwrite) in the same run, and at most 8 times it.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "BenchSupport.h"
#include "common/DialogHost.h"
#include "common/FileNumbers.h"
#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "platform/Random.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "reports/ReportOptionFiles.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "reports/SortOptions.h"
#include "startorder/DrawFile.h"
#include "startorder/Run2Order.h"
#include "startorder/StartList1.h"
#include "startorder/StartList2.h"

namespace {

using bench::Answers;
using bench::Clock;
using bench::Milliseconds;
using bench::WriteBytes;

// The option dialogs answered with Okay, the sort order taking its second key.
class OptionAnswers : public Answers {
 public:
  using Answers::Answers;
  void ShowDialog(common::ControlDialog& dialog) override {
    if (dialog.FormName() == "frmSortOrder") dialog.Click("cmdOrder(2)");
    dialog.Click("cmdOkay");
  }
};

// Header, jury and course-setter files of a national slalom.
void WriteRaceFiles(const std::filesystem::path& folder) {
  std::string header(10 * 65, ' ');
  header.replace(0, 20, "BENCHMARK SKI RACE  ");
  header.replace(5 * 65, 13, "XXX12-01-2025");
  header.replace(5 * 65 + 46, 6, " SMNAT");
  WriteBytes(folder / "BENCH.HDR", header);
  std::string jury;
  for (int r = 1; r <= 10; ++r) jury += "OFFICIAL " + std::string(66, ' ');
  WriteBytes(folder / "BENCH.JRY", jury);
  std::string setters;
  for (int r = 1; r <= 3; ++r) setters += "COURSE SETTER" + std::string(48, ' ');
  WriteBytes(folder / "BENCH.FOR", setters);
}

// racers live racers drawn 1..racers (positions beyond 999 wrap, as only the run-2 list
// reads them), with clubs, nations and run-1 times with ties.
void WriteField(const std::filesystem::path& file, int racers) {
  std::ofstream out(file, std::ios::binary);
  racefile::RacerRecord record;
  for (int f = 1; f <= racefile::kRacerFieldCount; ++f)
    if (racefile::RacerFieldLayouts[f].kind == racefile::RacerFieldKind::Single)
      record.SetSingle(f, 0.0f);
  for (int f = 27; f <= 33; ++f) record.SetSingle(f, -1.0f);
  record.SetVersion(racefile::kRacerRecordVersion);
  record.SetLineEnd();
  const char* clubs[] = {"ABC", "MSA", "ZRH", "TOR", "SCK", "VAL", "MTL"};
  for (int i = 0; i < racers; ++i) {
    const int n = (i * 7919) % racers + 1;
    record.SetText(1, "RACER" + std::to_string(100000 + n) + " Anna");
    record.SetText(2, std::to_string(100000 + n));
    record.SetText(3, clubs[n % 7]);
    record.SetText(4, common::STRNUM(1.0 + n / 7, 4, 2));
    record.SetText(5, common::RightAlignInt(n % 1000));
    record.SetText(6, common::RightAlignInt(n % 1000));
    record.SetText(12, "   ");
    record.SetText(20, "CAN");
    record.SetSingle(15, 60.0f + static_cast<float>((n * 37) % 900) / 10.0f);
    out << record.Bytes();
  }
}

void UseColumns() {
  reports::RptIncNation = reports::RptIncClub = true;
  reports::RptIncZeroCards = reports::RptIncCardNo = true;
}

double Run1(bool byClub) {
  OptionAnswers answers({{"Sort requested", "1"}, {"FLAG SNOW", "2"}});
  common::SetDialogHost(&answers);
  UseColumns();
  if (byClub) {
    startorder::WriteDrawFile();
    reports::WriteSortOptions("C", "A");
  }
  reports::SrtByClub = byClub;
  const auto start = Clock::now();
  const startorder::StartListOutcome outcome = startorder::RACESTR1("N", "Y");
  const double ms = Milliseconds(start);
  if (outcome != startorder::StartListOutcome::kWritten) std::printf("(run-1 list not written)\n");
  common::SetDialogHost(nullptr);
  reports::WriteSortOptions("", "");
  reports::SrtByClub = false;
  return ms;
}

double Run2() {
  OptionAnswers answers({{"ENTER The Number of TOP RACERS", "15"},
                         {"The Correct Number", "0"},
                         {"There are TIES", "1"}});
  common::SetDialogHost(&answers);
  UseColumns();
  startorder::Run2OrderChoice = 0;
  startorder::Run2AppendNonFinishers = false;
  const auto start = Clock::now();
  startorder::RACESTR2();
  const double ms = Milliseconds(start);
  common::SetDialogHost(nullptr);
  return ms;
}

}  // namespace

int main() {
  const std::filesystem::path folder = bench::OpenBenchRace();
  platform::SeedRandom(2024);
  WriteRaceFiles(folder);
  racefile::HDRREAD(racefile::RaceFilePath("HDR"), racefile::HeaderMode::Read);
  const std::string path = racefile::RaceFilePath("RCR");

  constexpr int kRacers = 999;
  bench::Least floor, startOrder, byClub, run2;
  for (int run = 0; run < bench::kRuns; ++run) {
    WriteField(folder / "BENCH.RCR", kRacers);
    floor.Add(bench::CFloor(path));
    startOrder.Add(Run1(false));
    byClub.Add(Run1(true));
    run2.Add(Run2());
  }
  std::printf("racers                              %d\n", kRacers);
  std::printf("C floor (pread/pwrite every record) %.2f ms\n", floor.ms);
  std::printf("run-1 list, start order             %.2f ms  (%.1f x)\n", startOrder.ms,
              startOrder.ms / floor.ms);
  std::printf("run-1 list, re-sorted by club       %.2f ms  (%.1f x)\n", byClub.ms,
              byClub.ms / floor.ms);
  std::printf("run-2 order and list, top 15        %.2f ms  (%.1f x)\n", run2.ms,
              run2.ms / floor.ms);
  bench::Row("start list run 1", kRacers, startOrder.ms, floor.ms, 8);
  bench::Row("start list run 1 by club", kRacers, byClub.ms, floor.ms, 8);
  bench::Row("start list run 2", kRacers, run2.ms, floor.ms, 8);
  common::CloseAllFiles();
  std::filesystem::remove_all(folder);
  return 0;
}
