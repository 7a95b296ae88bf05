#pragma once
// Races for the race menus' tests: a header of the discipline, level and gender asked for,
// racers with the bibs and start positions given, a jury file with a codex, a weather
// file, and the race's other files written or emptied by extension.
#include <string>
#include <vector>

#include "menus/MenusFixture.h"
#include "racefile/RaceFixtures.h"
#include "racefile/RacerRecord.h"

namespace menustest {

class RaceMenusTest : public MenusTest {
 protected:
  void Header(const std::string& discipline, const std::string& level = "FIS",
              const std::string& gender = "M") {
    Write("HDR", openfix::HeaderFile(discipline, gender, level));
    racefile::HDRREAD(Path("HDR"), racefile::HeaderMode::Read);
  }
  // One racer per entry: name, bib, run-1 start position, club, nation.
  struct Entry {
    std::string name, bib, start, club = "ABC", nation = "CAN";
  };
  void Racers(const std::vector<Entry>& entries) {
    std::string bytes;
    for (const Entry& e : entries) {
      openfix::Racer r;
      r.name = e.name;
      r.bib = e.bib;
      r.start1 = e.start;
      r.club = e.club;
      r.nation = e.nation;
      bytes += openfix::CurrentRecord(r);
    }
    Write("RCR", bytes);
  }
  void ThreeRacers() {
    Racers({{"ALPHA Anna", "1", "1"}, {"BRAVO Berta", "2", "2"}, {"CHARLIE Carla", "3", "3"}});
  }
  // Ten jury records; the codex stands in the last one.
  void Jury(const std::string& codex) {
    std::string bytes;
    for (int i = 1; i <= 9; ++i) bytes += std::string(75, ' ');
    std::string last(75, ' ');
    last.replace(59, codex.size(), codex);
    Write("JRY", bytes + last);
  }
  void Weather() { Write("WTH", std::string(60, ' ') + "X"); }
};

}  // namespace menustest
