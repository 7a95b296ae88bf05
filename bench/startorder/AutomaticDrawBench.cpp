// The automatic draw over the largest field the racer record holds (999 racers: start
// positions and bibs have three digits), with ties at and after the cut: a computer-drawn
// top seed of 30 with the matching seed points drawn, and the random draw of the whole
// field, each the least of five runs on a freshly written field, beside the C floor (every
// racer record read and written once with pread and pwrite) in the same run; the top seed
// of 30 at most 8 times it. Also one random permutation of 2,000, which costs a pass over
// the table, not the square.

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
#include "racers/RacerIndex.h"
#include "reports/ReportState.h"
#include "startorder/AutomaticDraw.h"
#include "startorder/DrawHelpers.h"

namespace {

using bench::Answers;
using bench::Clock;
using bench::Milliseconds;

void WriteField(const std::filesystem::path& file, int racers) {
  std::ofstream out(file, std::ios::binary);
  racefile::RacerRecord record;
  for (int f = 1; f <= racefile::kRacerFieldCount; ++f)
    if (racefile::RacerFieldLayouts[f].kind == racefile::RacerFieldKind::Single)
      record.SetSingle(f, 0.0f);
  record.SetVersion(racefile::kRacerRecordVersion);
  record.SetLineEnd();
  for (int i = 0; i < racers; ++i) {
    const int n = (i * 7919) % racers;
    record.SetText(1, "RACER" + std::to_string(100000 + n) + " Anna");
    record.SetText(2, std::to_string(10000 + n));
    // Runs of up to seven racers on equal points, the last fifth without points.
    record.SetText(
        4, n > racers * 4 / 5 ? common::STRNUM(999, 4, 2) : common::STRNUM(1.0 + n / 7, 4, 2));
    out << record.Bytes();
  }
}

double Draw(const std::string& path, const std::string& topSeed) {
  Answers answers({{"This Procedure will Perform", "1"},
                   {"Assigning Start Positions may be", topSeed},
                   {"You have Selected the Following Method", "2"},
                   {"WARNING - ASSIGNMENTS COMPLETE", "1"},
                   {"Would you like to keep current bibs?", "2"},
                   {"ASSIGN START POS 1 = BIB #", "1"},
                   {"DO YOU WISH TO SKIP ANY BIB", "2"},
                   {"Number of Racers in Top Seed Equals", "1"},
                   {"COMPUTER DRAW RACERS WITH MATCHING SEED POINTS", "1"}});
  common::SetDialogHost(&answers);
  const auto start = Clock::now();
  reports::RptId = "RACERBIB";
  racers::BuildRacerIndex(path);
  startorder::AssignStartPositions(path);
  const double ms = Milliseconds(start);
  common::SetDialogHost(nullptr);
  return ms;
}

}  // namespace

int main() {
  constexpr int kRacers = 999;
  const std::filesystem::path folder = bench::OpenBenchRace();
  racefile::RaceDiscipline = " S";
  racefile::RaceLevel = "NAT";
  platform::SeedRandom(2024);
  const std::string path = racefile::RaceFilePath("RCR");
  bench::Least floor, top, all;
  for (int run = 0; run < bench::kRuns; ++run) {
    WriteField(folder / "BENCH.RCR", kRacers);
    floor.Add(bench::CFloor(path));
    top.Add(Draw(path, "30"));
    WriteField(folder / "BENCH.RCR", kRacers);
    all.Add(Draw(path, std::to_string(kRacers)));
  }
  auto start = Clock::now();
  startorder::RandomPermutation(2000);
  const double permutation = Milliseconds(start);

  std::printf("racers                          %d\n", kRacers);
  std::printf("C floor (pread/pwrite)          %.2f ms\n", floor.ms);
  std::printf("draw, top seed 30 with ties     %.2f ms  (%.1f x)\n", top.ms, top.ms / floor.ms);
  std::printf("draw, all at random             %.2f ms  (%.1f x)\n", all.ms, all.ms / floor.ms);
  std::printf("random permutation of 2000      %.3f ms\n", permutation);
  bench::Row("draw, top seed 30", kRacers, top.ms, floor.ms, 8);
  bench::Row("draw, all at random", kRacers, all.ms, floor.ms, 0);
  common::CloseAllFiles();
  std::filesystem::remove_all(folder);
  return 0;
}
