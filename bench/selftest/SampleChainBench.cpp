// The sample-race chain of the self-test's races over a large field: draw, both start
// lists, both run-time loads, the calculation, the official results, the national XML
// file, the web results file and the timing program's racer file, for 200 racers and for
// 2,000. Bibs hold three digits and the draw refuses more than 999 racers, so a field of
// 2,000 cannot be drawn or loaded by bib: its start positions, bibs and run times are
// written into the racer file, and its chain starts at the first start list. The 200 field
// runs that shorter chain too, so the two stand side by side, and then the whole chain
// from the draw. Each figure stands beside the C floor: every racer record read and written once
// with pread and pwrite.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BenchSupport.h"
#include "common/DialogHost.h"
#include "common/FileNumbers.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "output/RacerCsvFile.h"
#include "output/ResultDataFiles.h"
#include "output/WebResults.h"
#include "output/XmlResults.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "racefile/FValues.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racers/RacerIndex.h"
#include "reports/ReportOptionFiles.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "reports/SortOptions.h"
#include "reports/SortSettings.h"
#include "results/CsvLoad.h"
#include "results/KalvoLoad.h"
#include "results/OfficialResults.h"
#include "results/RaceCalc.h"
#include "selftest/RaceChecks.h"
#include "selftest/SampleRaceFiles.h"
#include "session/CalcState.h"
#include "session/ShellState.h"
#include "startorder/AutomaticDraw.h"
#include "startorder/StartList1.h"
#include "startorder/StartList2.h"

namespace {

using bench::Clock;
using bench::Milliseconds;
using bench::WriteBytes;
namespace fs = std::filesystem;

// Questions answered by a piece of their text, option dialogs with Okay, and every other
// question named and cancelled.
class ChainAnswers : public bench::Answers {
 public:
  explicit ChainAnswers(std::vector<std::pair<std::string, std::string>> answers)
      : Answers(std::move(answers), true) {}
  void ShowDialog(common::ControlDialog& dialog) override { dialog.Click("cmdOkay"); }
};

std::vector<std::pair<std::string, std::string>> ChainReplies(const std::string& run) {
  return {{"This Procedure will Perform", "1"},
          {"Assigning Start Positions may be", "5"},
          {"WARNING - SOFTWARE HAS CHANGED", "1"},
          {"You have Selected the Following Method", "2"},
          {"ASSIGN START POS 1 = BIB #", "1"},
          {"DO YOU WISH TO SKIP ANY BIB", "2"},
          {"COMPUTER DRAW THESE TOP SEEDED RACERS", "1"},
          {"COMPUTER DRAW RACERS WITH MATCHING SEED POINTS", "1"},
          {"PRINT", "1"},
          {common::GetResString(2315), "1"},
          {common::GetResString(2316), "1"},
          {"ENTER The Number of TOP RACERS to REVERSE", "15"},
          {"The Correct Number of Racers to Reverse is", "0"},
          {"Add DSQ's", "1"},
          {"Has the JURY", "1"},
          {"WHERE THE DISQUALIFICATION OCCURRED", "12"},
          {"UPDATE RUN number", run},
          {common::GetResString(4457), "TESTC"},
          {common::GetResString(4459), "ALGE S4"},
          {common::GetResString(4460), "1"},  // the calculation's national list too
          {common::GetResString(4468), "2"},
          {common::GetResString(4483), "1"},
          {common::GetResString(4476), "1"},
          {"Output of Comma Delimited (CSV) File Complete", "1"}};
}

using samplerace::Fit;

// A national giant slalom: titles, date and place, officials, course setters, gates and
// start times, the weather with the F-value 1010.
void WriteRaceFiles(const fs::path& folder) {
  const char* records[] = {"ALPINE SKI CLUB MONT-SAINTE-ANNE",
                           "PROVINCIAL CUP - GIANT SLALOM",
                           "MEN",
                           "",
                           "TECHNICAL EVENTS",
                           "XXX12-01-2025/MONT-SAINTE-ANNE/QC              GMNAT1010.00 0 00",
                           "TIMING BY ALGE TDC 8001",
                           "RESULTS: WWW.EXAMPLE.ORG",
                           "OFFICIAL RESULTS SUBJECT TO JURY APPROVAL",
                           ""};
  std::string header;
  for (const char* r : records) header += Fit(r, 65);
  WriteBytes(folder / "BENCH.HDR", header);
  WriteBytes(folder / "BENCH.JRY",
             samplerace::JuryRecords(10100, 500, 300, "12345.01.12", "NAT5123"));
  WriteBytes(folder / "BENCH.FOR", samplerace::TwoRunForerunnerRecords());
  WriteBytes(folder / "BENCH.WTH",
             samplerace::WeatherRecords("CLOUDY", "HARD", "-5", "-2", "1010"));
}

struct Runs {
  float run1, run2;
  const char* status1;
  const char* status2;
};

// Racer n's runs: spread with ties; one in 50 did not start, one in 40 did not finish run
// 1, one in 30 did not finish run 2.
Runs RunsOf(int n) {
  Runs r{60.0f + static_cast<float>((n * 37) % 1500) / 100.0f,
         61.0f + static_cast<float>((n * 53) % 1700) / 100.0f, "", ""};
  if (n % 50 == 0) r = {0, 0, "DNS", ""};
  else if (n % 40 == 0) r = {0, 0, "DNF", ""};
  else if (n % 30 == 0) r = {r.run1, 0, "", "DNF"};
  return r;
}

// The racers as the picker leaves them (cards, clubs, seed points); with drawn set, also
// start positions, bibs and both runs as the loaders leave them.
void WriteField(const fs::path& file, int racers, bool drawn) {
  std::ofstream out(file, std::ios::binary);
  racefile::RacerRecord record;
  for (int f = 1; f <= racefile::kRacerFieldCount; ++f)
    if (racefile::RacerFieldLayouts[f].kind == racefile::RacerFieldKind::Single)
      record.SetSingle(f, f >= 27 && f <= 33 ? 999.0f : 0.0f);
  record.SetSingle(39, 1.0f);
  record.SetVersion(racefile::kRacerRecordVersion);
  record.SetLineEnd();
  const char* clubs[] = {"QC/MS", "QC/TR", "ON/CA", "QC/ST", "BC/WH"};
  for (int i = 0; i < racers; ++i) {
    const int n = (i * 7919) % racers + 1;
    const std::string card = std::to_string(3000000 + n);
    const double seed = 1.0 + ((n * 131) % 9000) / 100.0;
    record.SetText(1, "RACER" + std::to_string(100000 + n) + " Anna");
    record.SetText(2, card);
    record.SetText(3, clubs[n % 5]);
    record.SetText(4, common::ZeroPadNumber(common::STRNUM(seed, 4, 2), 7));
    record.SetText(8, "U21");
    record.SetText(9, "05");
    record.SetText(19, "2005");
    record.SetText(20, "QC");
    record.SetText(21, "M");
    record.SetSingle(29, static_cast<float>(seed));
    record.SetText(34, "0000.000");
    record.SetText(40, card);
    record.SetText(41, "0000000");
    if (drawn) {
      const std::string position = common::RightAlignInt((n - 1) % 999 + 1);
      record.SetText(5, position);
      record.SetText(6, position);
      const Runs r = RunsOf(n);
      record.SetText(12, r.status1);
      record.SetText(13, r.status2);
      record.SetSingle(15, r.run1);
      record.SetSingle(17, r.run1);
      record.SetSingle(16, r.run2);
      record.SetSingle(18, r.run2);
    }
    out << record.Bytes();
  }
}

// card -> bib after the draw.
std::vector<std::pair<int, std::string>> DrawnBibs(const std::string& path) {
  std::vector<std::pair<int, std::string>> bibs;
  const int count = racefile::RacerFileRecordCount(path);
  for (int rec = 1; rec <= count; ++rec) {
    racefile::RacerRecord record;
    racefile::ReadRacerFileRecord(path, rec, record);
    bibs.emplace_back(static_cast<int>(common::LeadingNumber(record.Text(2))) - 3000000,
                      common::TrimStr(record.Text(5)));
  }
  return bibs;
}

std::string RunText(float seconds) {
  const int hundredths = static_cast<int>(std::lround(seconds * 100.0f));
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d.%02d", hundredths / 6000, hundredths / 100 % 60,
                hundredths % 100);
  return text;
}

class Chain {
 public:
  explicit Chain(fs::path folder) : folder_(std::move(folder)) {}

  double Step(const char* name, const std::function<void()>& step) {
    const auto start = Clock::now();
    step();
    const double ms = Milliseconds(start);
    std::printf("  %-34s %9.2f ms\n", name, ms);
    total_ += ms;
    return ms;
  }
  double Total() const { return total_; }

  void Draw() {
    reports::RptId = "RACERBIB";
    racers::BuildRacerIndex(Path("RCR"));
    if (startorder::AssignStartPositions(Path("RCR")) != 0) std::printf("(draw refused)\n");
  }

  void LoadRun1() {
    std::string file;
    for (const auto& [n, bib] : DrawnBibs(Path("RCR"))) {
      const Runs r = RunsOf(n);
      file += std::string("MG 1,01-12-2025,") + std::string(3 - bib.size(), ' ') + bib + "," +
              (*r.status1 ? "" : RunText(r.run1)) + ",   " + r.status1 + ",0,,,0\r\n";
    }
    Chosen() = (folder_ / "run1.dat").string();
    WriteBytes(Chosen(), file);
    results::LoadKalvoRunTimes();
  }

  void LoadRun2() {
    std::string file;
    for (const auto& [n, bib] : DrawnBibs(Path("RCR"))) {
      const Runs r = RunsOf(n);
      if (!*r.status1)
        file += bib + "," + (*r.status2 ? "" : RunText(r.run2)) + "," + r.status2 + "\r\n";
    }
    Chosen() = (folder_ / "run2.csv").string();
    WriteBytes(Chosen(), file);
    results::ShowCsvDescription = [] { results::ConfirmCsvDescription("1", "2", "3"); };
    results::LoadCsvRunTimes();
  }

  static void Calculate() {
    using namespace reports;
    samplerace::SetCalcReportState(true);
    results::CalcRunsDone = 0;
    if (!points::mnuCLC_CHK_Rtns()) std::printf("(calculation checks refused)\n");
    results::RACECALC(false);
    if (results::RptCancel) std::printf("(calculation refused or cancelled)\n");
  }

  static void Results() {
    selftest::SetOfficialReportState("CD");
    results::RACERSLT("N", false);
    if (results::RptCancel) std::printf("(official results refused or cancelled)\n");
  }

  static std::string& Chosen() {
    static std::string chosen;
    return chosen;
  }

 private:
  std::string Path(const std::string& extension) const {
    return (folder_ / ("BENCH." + extension)).string();
  }
  fs::path folder_;
  double total_ = 0;
};

// One race in a folder of its own; the chain's time without the floor.
double RunChain(const fs::path& root, int racers, bool fromDraw) {
  const fs::path folder = root / (std::to_string(racers) + (fromDraw ? "d" : "s"));
  fs::create_directories(folder / "out");
  racefile::RaceFolder = folder.string() + "/";
  racefile::RaceName = "BENCH";
  racefile::RaceOpen = true;
  WriteRaceFiles(folder);
  WriteField(folder / "BENCH.RCR", racers, !fromDraw);
  racefile::HDRREAD(racefile::RaceFilePath("HDR"), racefile::HeaderMode::Read);
  racefile::ReadJuryFile(racefile::RaceFilePath("JRY"));
  const std::string out = (folder / "out").string() + "/";
  shell::SetFolderPickerHandler([out](const shell::FolderPickerRequest&) { return out; });
  shell::SetFileDialogHandler([](const shell::FileDialogRequest&) { return Chain::Chosen(); });
  const double once = bench::CFloor(racefile::RaceFilePath("RCR"));
  std::printf("%d racers, %s\n", racers,
              fromDraw ? "from the draw, run times loaded"
                       : "from the first start list, positions and run times written");
  std::printf("  %-34s %9.2f ms\n", "C floor (pread/pwrite every record)", once);
  Chain chain(folder);
  ChainAnswers drawAnswers(ChainReplies("2"));
  common::SetDialogHost(&drawAnswers);
  if (fromDraw) chain.Step("draw", [&] { chain.Draw(); });
  chain.Step("start list, run 1", [] { startorder::StartList1Report(nullptr, nullptr, "N", "Y"); });
  if (fromDraw) chain.Step("run 1 loaded (timing program file)", [&] { chain.LoadRun1(); });
  chain.Step("start list, run 2", [] { startorder::StartList2Report(nullptr, nullptr); });
  ChainAnswers laterAnswers(ChainReplies("1"));
  common::SetDialogHost(&laterAnswers);
  if (fromDraw) chain.Step("run 2 loaded (described file)", [&] { chain.LoadRun2(); });
  chain.Step("calculation", [] { Chain::Calculate(); });
  chain.Step("official results", [] { Chain::Results(); });
  chain.Step("national XML file", [] { output::XMLOUT_NAT(); });
  chain.Step("web results file", [] { output::OFCOUT(); });
  chain.Step("timing program's racer file", [] { output::OutputCsvFile(true); });
  common::SetDialogHost(nullptr);
  std::printf("  %-34s %9d\n", "racers with race points", results::FinisherPointsCount);
  const bool xml = fs::exists(folder / "out" / "NAT5123.xml");
  std::printf("  %-34s %9.2f ms  (%.1f x the C floor)%s\n", "chain", chain.Total(),
              chain.Total() / once, xml ? "" : "  NO XML FILE WRITTEN");
  return chain.Total();
}

}  // namespace

int main() {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  const fs::path root = bench::OpenBenchRace();
  output::InstallResultDataStep();  // as the program does at start
  platform::SeedRandom(27);
  platform::SetClockOverride({2025, 1, 12, 9, 30, 0});  // the timing file's race day
  shell::NewLine = "\r\n";
  shell::VersionText = "1.0.0";
  const double small = RunChain(root, 200, false);
  const double large = RunChain(root, 2000, false);
  RunChain(root, 200, true);
  std::printf("2,000 against 200 racers, first start list to racer file: %.1f x the time\n",
              large / small);
  common::CloseAllFiles();
  fs::remove_all(root);
  return 0;
}
