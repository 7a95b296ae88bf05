// The racer index over a race of 5,000 racers: building it from the racer file, looking a
// racer up, and saving a new racer (append and insert). Prints milliseconds per step.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchSupport.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racers/RacerIndex.h"
#include "racers/RacerSave.h"
#include "racers/RacerState.h"
#include "session/EntryModes.h"

namespace {

using Clock = std::chrono::steady_clock;

// Keeps fractions of a millisecond, without which the time of one look-up would vanish.
double Milliseconds(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

}  // namespace

// The steps share global state and must keep this order: the look-ups search the index just built,
// and the save then inserts into that same index. Only the look-ups decide the exit code.
int main() {
  constexpr int kRacers = 5000;
  const std::filesystem::path folder = bench::OpenBenchRace();
  racefile::RaceDiscipline = "SL";
  racefile::RaceLevel = "NAT";

  {
    // The enclosing block closes the stream, so the whole file is on disk before the index is
    // built from it.
    std::ofstream out(folder / "BENCH.RCR", std::ios::binary);
    racefile::RacerRecord record;
    for (int f = 1; f <= racefile::kRacerFieldCount; ++f)
      if (racefile::RacerFieldLayouts[f].kind == racefile::RacerFieldKind::Single)
        record.SetSingle(f, 0.0f);
    record.SetVersion(racefile::kRacerRecordVersion);
    record.SetLineEnd();
    for (int i = 0; i < kRacers; ++i) {
      // Names in no particular order, so the build really sorts.
      const int n = (i * 7919) % kRacers;
      // n takes each value from 0 to 4999 once, as 7919 and 5000 share no factor; the second racer
      // is 2919. Adding 100000 keeps all names equally long, so their text order is also their
      // number order.
      record.SetText(1, "RACER" + std::to_string(100000 + n) + " Anna");
      record.SetText(2, std::to_string(10000 + n));
      record.SetText(8, "U16");
      out << record.Bytes();
    }
  }

  auto start = Clock::now();
  racers::BuildRacerIndex(racefile::RaceFilePath("RCR"));
  const double build = Milliseconds(start);

  start = Clock::now();
  constexpr int kLookUps = 1000;
  int found = 0;
  for (int i = 0; i < kLookUps; ++i) {
    // Steps of 37 modulo 5000 give 1,000 different racers spread over the index, all of them in
    // the file.
    const int n = (i * 37) % kRacers;
    // Written in lower case while the file has "RACER" and "Anna", so a hit also needs the look-up
    // to ignore case.
    racefile::cFLD[1][1] = "racer" + std::to_string(100000 + n) + " anna";
    racefile::cFLD[2][1] = std::to_string(10000 + n);
    racers::FindRacerInIndex();
    found += racers::IndexPos > 0;
  }
  // An average per look-up, which includes building the two search texts.
  const double find = Milliseconds(start) / kLookUps;

  start = Clock::now();
  // Set before the save so that the racer counts as new; the fields below replace what the last
  // look-up left in cFLD.
  entry::AddRacerMode = true;
  racefile::cFLD[1][1] = "AARON Abe";  // first in the index: every entry moves up
  racefile::cFLD[2][1] = "1";
  racefile::cFLD[4][1] = "0012.50";
  racers::SaveRacerRecord();
  const double save = Milliseconds(start);

  std::printf("racers in the index:        %d (found %d of %d)\n", racefile::RacerCount, found,
              kLookUps);
  std::printf("build the index:            %.2f ms\n", build);
  std::printf("find a racer:               %.4f ms\n", find);
  std::printf("save a new racer (insert):  %.2f ms\n", save);
  std::filesystem::remove_all(folder);
  return found == kLookUps ? 0 : 1;
}
