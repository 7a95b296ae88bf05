#pragma once
// What the benchmarks share: the clock, scripted answers, and the floor every figure is
// measured against (reading and writing every racer record once).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "common/DialogHost.h"
#include "common/FileNumbers.h"
#include "common/TextHelpers.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"

namespace bench {

using Clock = std::chrono::steady_clock;

// A race "BENCH" in a new temporary folder of this run, headless; the folder is returned.
inline std::filesystem::path OpenBenchRace() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("triv.bench." + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  common::Headless = true;
  racefile::RaceFolder = folder.string() + "/";
  racefile::RaceName = "BENCH";
  return folder;
}

inline double Milliseconds(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// Answers questions by a piece of their text; every other question is cancelled (and
// named, when asked to, so a benchmark never measures a refusal unnoticed).
class Answers : public common::DialogHost {
 public:
  explicit Answers(std::vector<std::pair<std::string, std::string>> answers,
                   bool nameUnanswered = false)
      : answers_(std::move(answers)), nameUnanswered_(nameUnanswered) {}
  int MessageBox(const std::string&, int, const std::string&) override { return 1; }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override {
    return "";
  }
  int QueryBox(const common::QueryBoxView& view, std::string* typed) override {
    for (const auto& [piece, answer] : answers_) {
      if (view.prompt.find(piece) == std::string::npos) continue;
      if (view.hasInput) {
        if (typed) *typed = answer;
        return 1;
      }
      return std::stoi(answer);
    }
    if (nameUnanswered_) std::printf("(unanswered: %s)\n", view.prompt.substr(0, 60).c_str());
    return 0;
  }
  std::string QueryList(const std::string&, const std::vector<std::string>&, int) override {
    return "";
  }

 private:
  std::vector<std::pair<std::string, std::string>> answers_;
  bool nameUnanswered_;
};

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

// Reads, unpacks and writes back every record of the racer file at path.
inline double ReadAndWriteOnce(const std::string& path) {
  const auto start = Clock::now();
  common::FileNumberGuard file(common::GetFreeFile());
  common::OpenFile(file.get(), path, common::FileMode::Random, racefile::kRacerRecordLength);
  const long long records = common::RecordCount(file.get());
  for (long long r = 1; r <= records; ++r) {
    racefile::RacerRec.SetBytes(common::GetRecord(file.get(), r));
    racefile::UnpackRacerRecord();
    common::PutRecord(file.get(), r, racefile::RacerRec.Bytes());
  }
  return Milliseconds(start);
}

}  // namespace bench
