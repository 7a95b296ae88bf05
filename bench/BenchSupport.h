#pragma once
// What the benchmarks share: the clock, scripted answers, the floor every figure is measured
// against (every racer record read and written once in plain C), and the table rows that
// tools/bench.sh gathers.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/Headless.h"
#include "common/DialogHost.h"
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

// Every figure is the least of this many runs, the others being the machine's noise.
inline constexpr int kRuns = 5;

// The C floor: every 243-byte record of the racer file at path read with pread, then every
// one written back with pwrite, through plain POSIX calls and no layer of the project.
inline double CFloor(const std::string& path) {
  const auto start = Clock::now();
  const int fd = ::open(path.c_str(), O_RDWR);
  if (fd < 0) return 0;
  struct stat st {};
  ::fstat(fd, &st);
  const long long records = st.st_size / racefile::kRacerRecordLength;
  std::vector<char> bytes(static_cast<size_t>(records) * racefile::kRacerRecordLength);
  for (long long r = 0; r < records; ++r) {
    const off_t at = r * racefile::kRacerRecordLength;
    if (::pread(fd, bytes.data() + at, racefile::kRacerRecordLength, at) < 0) break;
  }
  for (long long r = 0; r < records; ++r) {
    const off_t at = r * racefile::kRacerRecordLength;
    if (::pwrite(fd, bytes.data() + at, racefile::kRacerRecordLength, at) < 0) break;
  }
  ::close(fd);
  return Milliseconds(start);
}

// The least of a figure's runs so far (0 before the first).
struct Least {
  double ms = 0;
  bool any = false;
  void Add(double v) {
    ms = any ? std::min(ms, v) : v;
    any = true;
  }
};

// One row of the table: tools/bench.sh picks the lines that start with "ROW|" (racers 0 is
// a figure not about a field, shown as "-"). A target of 0 is a figure shown without one;
// otherwise the ratio time / floor must not exceed it (with no floor measured there is no
// verdict). A figure with a target of its own, not a ratio, names it in ownTarget and
// passes as its caller found.
inline void Row(const std::string& bench, int racers, double ms, double floorMs, double target,
                const std::string& ownTarget = "", bool ownPass = false) {
  const double ratio = floorMs > 0 ? ms / floorMs : 0;
  const char* verdict = !ownTarget.empty()            ? (ownPass ? "pass" : "FAIL")
                        : target <= 0 || floorMs <= 0 ? "-"
                        : ratio <= target             ? "pass"
                                                      : "FAIL";
  char targetText[32] = "-";
  if (target > 0) std::snprintf(targetText, sizeof targetText, "<= %g x", target);
  if (!ownTarget.empty()) std::snprintf(targetText, sizeof targetText, "%s", ownTarget.c_str());
  const std::string racersText = racers > 0 ? std::to_string(racers) : "-";
  std::printf("ROW|%s|%s|%.2f|%.2f|%.2f|%s|%s\n", bench.c_str(), racersText.c_str(), ms, floorMs,
              ratio, targetText, verdict);
  std::fflush(stdout);
}

}  // namespace bench
