#pragma once
// A race ready for the calculation: the load fixture's race with a jury and a weather
// file, racers written with seed points, cards, start positions, run times and statuses,
// the discipline maximum set as the calculation checks set it, and the report state the
// calculation command sets.
#include <string>
#include <vector>

#include "LoadFixture.h"
#include "common/LineFiles.h"
#include "points/PointsListPeriods.h"
#include "racefile/FValues.h"
#include "racefile/WeatherFile.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"

namespace calctest {

struct CalcRacer {
  std::string name;
  std::string seed;  // field 4 as stored
  float run1 = 0;
  float run2 = 0;
  std::string status1, status2;
  std::string card = "";  // "" gives a card of its own
  int start = 0;          // 0 gives the racer's position in the list
  std::string category;
  float racePoints = -1;  // written as stored when >= 0 (ranking cases)
  float place = 0;
  bool deleted = false;
};

class CalcTest : public loadtest::LoadTest {
 protected:
  void SetUp() override {
    LoadTest::SetUp();
    Race("NAT");
    WriteJury();
    Weather("730", "", "", "", "");
    points::DisciplineMaxPoints = 500;
    racefile::WeatherValue10 = 500;
    reports::RptWidth = 86;
    reports::RptMargin = 3;
    reports::RptIncNation = false;
    reports::RptIncClub = true;
    reports::RptIncCategory = false;
  }

  void WriteJury() {
    std::string bytes;
    for (int r = 1; r <= 10; ++r) {
      std::string record(75, ' ');
      record.replace(0, 3, "12" + std::to_string(r % 10));
      record.replace(21, 8, "OFFICIAL");
      bytes += record;
    }
    testsupport::WriteFileBytes(Path("JRY"), bytes);
  }

  // Weather records: F-value, Z factor, adder, minimum and maximum penalty as typed.
  void Weather(const std::string& f, const std::string& z, const std::string& adder,
               const std::string& minimum, const std::string& maximum) {
    std::string r1(75, ' ');
    r1.replace(0, 8, "WEATHER:");
    std::string r2(75, ' ');
    r2.replace(0, 12, "TEMPERATURE:");
    auto right = [](std::string& rec, size_t at, size_t width, const std::string& text) {
      rec.replace(at + width - text.size(), text.size(), text);
    };
    right(r2, 71, 4, f);
    r2.replace(59, z.size(), z);
    right(r2, 51, 2, adder);
    std::string r3(75, ' ');
    r3.replace(15, minimum.size(), minimum);
    r3.replace(47, maximum.size(), maximum);
    testsupport::WriteFileBytes(Path("WTH"), r1 + r2 + r3);
  }

  // The header file with this level and discipline, read into the globals (the report
  // reads it again).
  void Race(const std::string& level, const std::string& discipline = " S") {
    std::string bytes =
        testsupport::ReadFileBytes(std::string(TRIV_TEST_DATA) + "/reports/SL1.HDR");
    bytes.replace(325 + 46, 2, discipline);
    bytes.replace(325 + 49, 3, level);
    testsupport::WriteFileBytes(Path("HDR"), bytes);
    racefile::HDRREAD(Path("HDR"), racefile::HeaderMode::Read);
    racefile::RaceCodex = "12345";
  }

  void WriteCalcRacers(const std::vector<CalcRacer>& racers) {
    std::string bytes;
    int k = 0;
    for (const CalcRacer& r : racers) {
      ++k;
      loadtest::Racer base{k, r.name, r.run1, r.run2, r.status1, r.status2};
      base.category = r.category;
      base.deleted = r.deleted;
      racefile::RacerRecord record = loadtest::MakeRecord(base, k);
      record.SetText(2,
                     r.card == "-" ? "" : (r.card.empty() ? std::to_string(100000 + k) : r.card));
      record.SetText(4, r.seed);
      record.SetText(6, std::to_string(r.start == 0 ? k : r.start));
      if (r.racePoints >= 0) record.SetSingle(11, r.racePoints);
      record.SetSingle(39, r.place);
      bytes += record.Bytes();
    }
    testsupport::WriteFileBytes(RacerPath(), bytes);
    before = bytes;
  }

  std::string File(const std::string& extension) const {
    return testsupport::ReadFileBytes(Path(extension));
  }
  bool Exists(const std::string& extension) const {
    return std::filesystem::exists(Path(extension));
  }

  // The CLC lines from the first report line after the page head to the last before the
  // page foot's padding (blank lines at the end dropped).
  std::vector<std::string> ClcBody() const {
    std::vector<std::string> lines = common::SplitLines(File("CLC"));
    std::vector<std::string> body;
    bool in = false;
    for (const std::string& l : lines) {
      if (l.find("THE BEST TEN AT FINISH") != std::string::npos) in = true;
      if (in) body.push_back(l);
      if (in && l.find("RACE POINTS FACTOR") != std::string::npos) break;
    }
    return body;
  }
};

inline std::string Golden(const std::string& name) {
  return testsupport::ReadFileBytes(loadtest::DataFile("calc/" + name));
}

}  // namespace calctest
