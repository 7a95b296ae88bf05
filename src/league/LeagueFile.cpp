#include "league/LeagueFile.h"

#include "common/Errors.h"
#include "racefile/RaceState.h"
#include "racefile/RecordFiles.h"

namespace league {

LGR& CurrentLeague() {
  static LGR league;
  return league;
}

void LoadLeagueFile() {
  try {
    CurrentLeague().Unserialize(racefile::ReadWholeFile(racefile::RaceFilePath("LGR")));
  } catch (const common::RunError&) {
    // No readable league file: the object stays as it was.
  }
}

void ResetLeagueState() { CurrentLeague().Clear(); }

}  // namespace league
