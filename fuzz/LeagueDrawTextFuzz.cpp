// A team list, a draw text and a list of bibs to skip as the registration file and the
// operator give them (three lines of the input), then racer counts per team (the bytes of
// the fourth line). A draw text is either refused, changing nothing, or builds at most four
// competitions of at most three teams; when every team of the list starts once, in order
// of distinct team starts 1 to N, the start positions of every racer are 1 to the number
// of racers, each once, by the round rule and by the EL rule; bibs rise with the position
// and pass over every bib to skip.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/Headless.h"
#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "league/League.h"
#include "racefile/RaceState.h"

namespace {

std::string Folder() {
  static const std::string folder = [] {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("triv-draw-fuzz." + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::create_directories(dir);
    return dir.string() + "/";
  }();
  return folder;
}

// Every position of every racer, by the current category's rule.
std::vector<int> Positions(league::LGR& league) {
  std::vector<int> positions;
  for (int k = 0; k < league.GetNumberofTeams(); ++k) {
    const std::string name = league.TeamAt(k).TeamName;
    for (int16_t r = 1; r <= league.TeamAt(k).NumRacers; ++r)
      positions.push_back(static_cast<int>(common::LeadingNumber(league.ReturnPosition(name, r))));
  }
  std::sort(positions.begin(), positions.end());
  return positions;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  common::Headless = true;
  racefile::RaceFolder = Folder();
  racefile::RaceName = "SL1";
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines = common::SplitAt(input, '\n');
  lines.resize(4);
  league::ResetState();
  league::LGR& league = league::CurrentLeague();
  if (!league.SetTeams(lines[0])) return 0;
  league.SetDraw(lines[1]);
  const std::string before = league.Serialize();
  if (!league.SetOrderAndVs()) {
    if (league.Serialize() != before) std::abort();  // a refused draw changed the league
    return 0;
  }
  if (league.getNumberofCompetitions() > league::kMaxCompetitions) std::abort();
  for (int c = 0; c < league::kMaxCompetitions; ++c)
    if (league.GetCompeition(c).TeamCount > 3) std::abort();

  // Racer counts of 1 to 4 per team from the fourth line.
  int total = 0;
  for (int k = 0; k < league.GetNumberofTeams(); ++k) {
    const int n = k < static_cast<int>(lines[3].size()) ? (lines[3][k] & 3) + 1 : 1;
    for (int r = 0; r < n; ++r) league.TeamAt(k).AddRacer(true);
    total += n;
  }

  // A well-formed league: distinct non-empty names, each team in one competition, the team
  // starts 1 to N once each.
  std::set<std::string> names;
  std::set<int> starts;
  int placed = 0;
  for (int c = 0; c < league.getNumberofCompetitions(); ++c)
    placed += league.GetCompeition(c).TeamCount;
  bool allDrawn = true;
  for (int k = 0; k < league.GetNumberofTeams(); ++k) {
    const std::string& name = league.TeamAt(k).TeamName;
    names.insert(name);
    starts.insert(league.TeamAt(k).TeamStart);
    bool drawn = false;
    for (int c = 0; c < league.getNumberofCompetitions(); ++c)
      drawn = drawn || league.GetCompeition(c).isTeaminCompetition(name);
    allDrawn = allDrawn && drawn;
  }
  const int teams = league.GetNumberofTeams();
  const bool wellFormed = teams > 0 && static_cast<int>(names.size()) == teams &&
                          names.count("") == 0 && placed == teams && allDrawn &&
                          static_cast<int>(starts.size()) == teams && *starts.begin() == 1 &&
                          *starts.rbegin() == teams;
  std::vector<int> expected(static_cast<size_t>(total));
  for (int i = 0; i < total; ++i) expected[static_cast<size_t>(i)] = i + 1;
  for (const char* category : {"K1", "EL"}) {
    league.SetCatagory(category);
    const std::vector<int> positions = Positions(league);
    if (wellFormed && positions != expected) std::abort();
  }

  if (league.SetMissingBibs(lines[2]) == 0) {
    const std::vector<int16_t>& missing = league.GetMissingBibs();
    long last = -100000;
    for (int p = 1; p <= 60; ++p) {
      const long bib = std::lround(common::LeadingNumber(league.ReturnBib(std::to_string(p))));
      if (bib <= last) std::abort();
      if (std::find(missing.begin(), missing.end(), bib) != missing.end()) std::abort();
      last = bib;
    }
  }
  return 0;
}
