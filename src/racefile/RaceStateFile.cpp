/*
 * Saves a handful of race and session globals as lines of text in the MSR file and loads them
 * back. Writer and reader agree only by line position, so a line added or moved in one must be
 * matched in the other. The calculated-runs line goes through a pair of converters sharing one
 * kept text, which lets an unrecognised value survive a read followed by a write.
 */
#include "racefile/RaceStateFile.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/Paths.h"
#include "common/TextHelpers.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RecordFiles.h"
#include "session/CalcState.h"
#include "session/RaceFacts.h"
#include "session/ShellState.h"

namespace shell {

std::string PointsListUsed = "0";
std::string RaceTypeCode = "0";

namespace {

// The CalcRunsDone line as last read when it was none of "0", "1", "2"; written back as it
// stood while CalcRunsDone stays results::kCalcRunsOtherText.
std::string calcRunsOtherLine;

}  // namespace

int CalcRunsFromLine(const std::string& line) {
  if (line == "0") return 0;
  if (line == "1") return 1;
  if (line == "2") return 2;
  calcRunsOtherLine = line;
  return results::kCalcRunsOtherText;
}

std::string CalcRunsLine(int runs) {
  if (runs == results::kCalcRunsOtherText) return calcRunsOtherLine;
  return std::to_string(runs);
}

std::string TopSeedLine(int topSeedCount) {
  // The sign is split from the magnitude so that it always takes one column: 15 gives " 15 " and
  // -3 gives "-3 ".
  const std::string digits = std::to_string(std::abs(topSeedCount));
  return (topSeedCount < 0 ? "-" : " ") + digits + " ";
}

void WriteRaceStateFile(const std::string& path) {
  const std::string statePath = common::AddExt(path, "MSR");
  if (statePath.empty()) return;
  const bool recalc = results::RecalcNeeded;
  const bool twoRunSpeed = racefile::TwoRunSpeedRace;
  const bool para = points::ParaEventActive;

  // Written whole beside the old file, which stays when the write fails.
  const int f = common::GetFreeFile();
  common::FileNumberGuard guard(f);
  common::OpenFile(f, statePath, common::FileMode::Output);
  common::WriteLine(f, "OP=" + path);
  common::WriteLine(f, "7");
  common::WriteLine(f, "0");
  common::WriteLine(f, recalc ? "1" : "0");
  common::WriteLine(f, VersionText);
  common::WriteLine(f, PointsListUsed);
  common::WriteLine(f, twoRunSpeed ? "2" : "0");
  common::WriteLine(f, RaceTypeCode);
  common::WriteLine(f, para ? "1" : "0");
  common::WriteLine(f, CalcRunsLine(results::CalcRunsDone));
  common::WriteLine(f, TopSeedLine(startorder::TopSeedCount));
  common::FlushFile(f);
}

void ResetRaceStateValues() {
  PointsListUsed = "0";
  RaceTypeCode = "0";
  calcRunsOtherLine.clear();
}

}  // namespace shell

namespace racefile {

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  // The size test comes first because the subtraction would wrap around for a text shorter than
  // the ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string ReadRaceStateFile(const std::string& path) {
  // These four are reset before any early return, so a race without a state file does not inherit
  // them from the race before.
  results::RecalcNeeded = false;
  TwoRunSpeedRace = false;
  shell::PointsListUsed = "0";
  shell::RaceTypeCode = "0";
  if (path.empty()) return "";
  const std::string statePath = common::AddExt(path, "MSR");
  const long long size = FileSizeOrNone(statePath);
  if (size < 0) return path;  // no state file; none is made
  if (common::RecordCountOfLength(size, 10) == 0) {
    DeleteFileQuietly(statePath);
    return path;
  }
  const std::vector<std::string> read = common::SplitLines(ReadWholeFileOrEmpty(statePath));
  // Lines the file does not hold keep these values.
  std::vector<std::string> line(12);
  line[4] = "0";
  line[6] = "0";
  line[7] = "0";
  line[8] = "0";
  line[9] = "0";
  line[10] = shell::CalcRunsLine(results::CalcRunsDone);
  line[11] = "0";
  // The cap of 11 ignores surplus lines and keeps the index within the vector.
  for (size_t i = 0; i < read.size() && i < 11; ++i) line[i + 1] = read[i];

  if (line[4] == "1") results::RecalcNeeded = true;
  shell::PointsListUsed = line[6];
  if (line[7] == "2") TwoRunSpeedRace = true;
  shell::RaceTypeCode = line[8];
  if (line[9] == "1") points::ParaEventActive = true;
  results::CalcRunsDone = shell::CalcRunsFromLine(line[10]);
  const std::string top = common::TrimStr(line[11]);
  if (!top.empty()) {
    const double value = common::LeadingNumber(top);
    // A whole 16-bit number, halves to the even neighbour; beyond the range it stays.
    const double whole = std::nearbyint(value);
    // The range is tested before the cast, since converting an out-of-range double to int16_t is
    // undefined. In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    if (whole >= -32768 && whole <= 32767) startorder::TopSeedCount = static_cast<int16_t>(whole);
  }

  const std::string first = common::TrimStr(line[1]);
  // A bare "OP=" has three characters, so a state file written without a path is refused. The
  // globals above have already been taken over by then.
  if (first.size() < 4 || EndsWith(first, "$OPEN$NEW$")) return "";
  return path;
}

}  // namespace racefile
