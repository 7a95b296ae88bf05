// The calculation of a two-run national slalom over large fields: totals, race points,
// places, the penalty ranking and the calculation report, then the official results with
// their data file SD6 and the racers out of each run, over 999 and 9,990 racers with some
// who did not start or finish. Each figure is the least of five runs on a freshly written
// field (the two sizes taking turns), beside the C floor (every racer record read and
// written once with pread and pwrite) in the same run: at 999 racers at most 8 times it,
// and the 9,990 field at most 11 times the 999 field's time.

#include <array>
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
#include "output/ResultDataFiles.h"
#include "platform/Random.h"
#include "racefile/FValues.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/WeatherFile.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "results/OfficialResults.h"
#include "results/RaceCalc.h"
#include "session/CalcState.h"

namespace {

using bench::Answers;
using bench::Clock;
using bench::Milliseconds;
using bench::WriteBytes;

// The option dialogs answered with Okay; a question not answered is named.
class OptionAnswers : public Answers {
 public:
  explicit OptionAnswers(std::vector<std::pair<std::string, std::string>> answers)
      : Answers(std::move(answers), true) {}
  void ShowDialog(common::ControlDialog& dialog) override { dialog.Click("cmdOkay"); }
};

// Header of a national slalom (titles, then the parameter record marked "XXX"), a full jury and the
// weather with the F-value 730.
void WriteRaceFiles(const std::filesystem::path& folder) {
  std::string header(10 * 65, ' ');
  header.replace(0, 20, "BENCHMARK SKI RACE  ");
  header.replace(5 * 65, 13, "XXX12-01-2025");
  header.replace(5 * 65 + 46, 6, " SMNAT");
  WriteBytes(folder / "BENCH.HDR", header);
  std::string jury;
  for (int r = 1; r <= 10; ++r) {
    std::string record(75, ' ');
    record.replace(0, 3, "12" + std::to_string(r % 10));
    record.replace(21, 8, "OFFICIAL");
    jury += record;
  }
  WriteBytes(folder / "BENCH.JRY", jury);
  std::string r1(75, ' ');
  r1.replace(0, 8, "WEATHER:");
  std::string r2(75, ' ');
  r2.replace(0, 12, "TEMPERATURE:");
  r2.replace(72, 3, "730");
  WriteBytes(folder / "BENCH.WTH", r1 + r2 + std::string(75, ' '));
  std::string forerunners;
  for (int r = 1; r <= 4; ++r) {
    std::string record(61, ' ');
    record.replace(0, 12, "FORERUNNER " + std::to_string(r));
    forerunners += record;
  }
  WriteBytes(folder / "BENCH.FOR", forerunners);
}

// racers racers with cards, seed points and two run times spread with ties; one in 50
// did not start, one in 40 did not finish run 1 and one in 30 run 2. Start positions
// wrap past 999, the most three digits hold.
void WriteField(const std::filesystem::path& file, int racers) {
  std::ofstream out(file, std::ios::binary);
  racefile::RacerRecord record;
  for (int f = 1; f <= racefile::kRacerFieldCount; ++f)
    if (racefile::RacerFieldLayouts[f].kind == racefile::RacerFieldKind::Single)
      record.SetSingle(f, f >= 27 && f <= 33 ? -1.0f : 0.0f);
  record.SetSingle(37, 1.0f);
  record.SetVersion(racefile::kRacerRecordVersion);
  record.SetLineEnd();
  const char* clubs[] = {"ABC", "MSA", "ZRH", "TOR", "SCK", "VAL", "MTL"};
  for (int i = 0; i < racers; ++i) {
    const int n = (i * 7919) % racers + 1;
    record.SetText(1, "RACER" + std::to_string(100000 + n) + ", ANNA");
    record.SetText(2, std::to_string(100000 + n));
    record.SetText(3, clubs[n % 7]);
    record.SetText(4, common::STRNUM(1.0 + ((n * 131) % 9000) / 100.0, 4, 2));
    record.SetText(5, common::RightAlignInt((n - 1) % 999 + 1));
    record.SetText(6, common::RightAlignInt((n - 1) % 999 + 1));
    float run1 = 45.0f + static_cast<float>((n * 37) % 1500) / 100.0f;
    float run2 = 47.0f + static_cast<float>((n * 53) % 1700) / 100.0f;
    std::string status1 = "   ", status2 = "   ";
    if (n % 50 == 0) {
      status1 = "DNS";
      run1 = run2 = 0;
    } else if (n % 40 == 0) {
      status1 = "DNF";
      run1 = run2 = 0;
    } else if (n % 30 == 0) {
      status2 = "DNF";
      run2 = 0;
    }
    record.SetText(12, status1);
    record.SetText(13, status2);
    record.SetSingle(15, run1);
    record.SetSingle(17, run1);
    record.SetSingle(16, run2);
    record.SetSingle(18, run2);
    out << record.Bytes();
  }
}

double Calculate() {
  OptionAnswers answers({{"National Points List", "1234"},
                         {"FIS List Used", "7"},
                         {"INFORMATION FOR TECHNICAL DELEGATE", "1"}});
  common::SetDialogHost(&answers);
  racefile::HDRREAD(racefile::RaceFilePath("HDR"), racefile::HeaderMode::Read);
  racefile::RaceCodex = "12345";
  points::DisciplineMaxPoints = 500;
  racefile::WeatherValue10 = 500;
  reports::RptWidth = 86;
  reports::RptMargin = 3;
  reports::RptIncNation = false;
  reports::RptIncClub = true;
  reports::RptIncCategory = false;
  results::CalcRunsDone = 0;
  const auto start = Clock::now();
  results::RACECALC(false);
  const double ms = Milliseconds(start);
  if (results::RptCancel) std::printf("(calculation refused or cancelled)\n");
  common::SetDialogHost(nullptr);
  return ms;
}

// The official results of the calculated race, as the results command starts them.
double OfficialResults() {
  Answers answers({}, true);
  common::SetDialogHost(&answers);
  reports::RptWidth = 80;
  reports::RptMargin = 1;
  reports::RptIncNation = false;
  reports::RptIncClub = true;
  reports::RptIncCategory = true;
  const auto start = Clock::now();
  results::RACERSLT("N", false);
  const double ms = Milliseconds(start);
  if (results::RptCancel) std::printf("(official results refused or cancelled)\n");
  common::SetDialogHost(nullptr);
  return ms;
}

}  // namespace

int main() {
  const std::filesystem::path folder = bench::OpenBenchRace();
  output::InstallResultDataStep();  // as the program does at start
  platform::SeedRandom(2024);
  WriteRaceFiles(folder);
  const std::string path = racefile::RaceFilePath("RCR");

  // The two fields take turns, run by run, so that a slow spell of the machine weighs on
  // both sides of the growth figure alike.
  constexpr std::array<int, 2> kFields = {999, 9990};
  std::array<bench::Least, 2> floor, calc, official;
  std::array<int, 2> withPoints{};
  for (int run = 0; run < bench::kRuns; ++run) {
    for (size_t f = 0; f < kFields.size(); ++f) {
      WriteField(folder / "BENCH.RCR", kFields[f]);
      floor[f].Add(bench::CFloor(path));
      calc[f].Add(Calculate());
      withPoints[f] = results::FinisherPointsCount;
      official[f].Add(OfficialResults());
    }
  }
  for (size_t f = 0; f < kFields.size(); ++f) {
    const int racers = kFields[f];
    std::printf("racers                              %d\n", racers);
    std::printf("C floor (pread/pwrite every record) %.2f ms\n", floor[f].ms);
    std::printf("calculation, two runs               %.2f ms  (%.1f x)  %d with race points\n",
                calc[f].ms, calc[f].ms / floor[f].ms, withPoints[f]);
    std::printf("official results and SD6            %.2f ms  (%.1f x)\n", official[f].ms,
                official[f].ms / floor[f].ms);
    const bool small = f == 0;
    bench::Row("calculation", racers, calc[f].ms, floor[f].ms, small ? 8 : 0);
    bench::Row("official results + SD6", racers, official[f].ms, floor[f].ms, small ? 8 : 0);
  }
  // The floor column holds the 999 field's time: the ratio is how the time grows.
  bench::Row("calculation 9990 vs 999", kFields[1], calc[1].ms, calc[0].ms, 11);
  bench::Row("official results 9990 vs 999", kFields[1], official[1].ms, official[0].ms, 11);
  common::CloseAllFiles();
  std::filesystem::remove_all(folder);
  return 0;
}
