#include "league/LeagueFile.h"

#include "common/Errors.h"
#include "common/FileNumbers.h"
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

void SaveLeagueFile() {
  if (!CurrentLeague().IsLoaded()) return;
  common::TrapErrors("SaveLeagueFile", [] {
    const int f = common::GetFreeFile();
    common::FileNumberGuard guard(f);
    const std::string path = racefile::RaceFilePath("LGR");
    racefile::DeleteFileQuietly(path);
    common::OpenFile(f, path, common::FileMode::Output);
    if (!CurrentLeague().Serialize().empty()) common::WriteText(f, CurrentLeague().Serialize());
    common::FlushFile(f);
  });
}

void ResetLeagueState() { CurrentLeague().Clear(); }

}  // namespace league
