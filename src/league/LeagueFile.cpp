#include "league/LeagueFile.h"

#include <fstream>
#include <iterator>

#include "racefile/RaceState.h"

namespace league {

LGR& CurrentLeague() {
  static LGR league;
  return league;
}

void LoadLeagueFile() {
  std::ifstream in(racefile::RaceFilePath("LGR"), std::ios::binary);
  if (!in) return;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return;
  CurrentLeague().Unserialize(bytes);
}

void ResetLeagueState() { CurrentLeague().Clear(); }

}  // namespace league
