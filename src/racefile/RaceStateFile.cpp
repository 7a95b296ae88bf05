#include "shell/RaceStateFile.h"

#include <cstdlib>

#include "common/FileNumbers.h"
#include "common/Paths.h"
#include "points/ParaFactors.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "session/CalcState.h"
#include "session/ShellState.h"
#include "startorder/DrawState.h"

namespace shell {

std::string PointsListUsed = "0";
std::string RaceTypeCode = "0";

std::string TopSeedLine(int topSeedCount) {
  const std::string digits = std::to_string(std::abs(topSeedCount));
  return (topSeedCount < 0 ? "-" : " ") + digits + " ";
}

void WriteRaceStateFile(const std::string& path) {
  const std::string statePath = common::AddExt(path, "MSR");
  if (statePath.empty()) return;
  const bool recalc = results::RecalcNeeded;
  const bool twoRunSpeed = racefile::TwoRunSpeedRace;
  const bool para = points::RaceParaFactors().isParaActive();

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
  common::WriteLine(f, results::CalcRunsDone);
  common::WriteLine(f, TopSeedLine(startorder::TopSeedCount));
  common::FlushFile(f);
}

void ResetRaceStateValues() {
  PointsListUsed = "0";
  RaceTypeCode = "0";
}

}  // namespace shell
