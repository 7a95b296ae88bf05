#pragma once
// An open race SL1 in a temporary folder for the league's tests, with every state reset and
// the dialogs scripted; racer files built from a table of teams and cards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/League.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace leaguetest {

inline std::string DataFile(const std::string& name) {
  return std::string(TRIV_TEST_DATA) + "/league/" + name;
}

// One racer of the racer file: his team (the group field as stored) and card.
struct Racer {
  std::string team;
  std::string card = "1234567";
  bool deleted = false;
};

inline std::string RacerBytes(const Racer& r, int n) {
  racefile::RacerRecord record;
  record.SetText(racefile::rf::Name,
                 r.deleted ? racefile::kDeletedRacerName : "RACER " + std::to_string(n));
  record.SetText(racefile::rf::Card, r.card);
  record.SetText(racefile::rf::Group, r.team);
  record.SetVersion(racefile::kRacerRecordVersion);
  record.SetLineEnd();
  return record.Bytes();
}

class LeagueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAllState();
    racefile::RaceFolder = dir.folder();
    racefile::RaceName = "SL1";
  }
  void TearDown() override { testsupport::ResetAllState(); }

  league::LGR& League() { return league::CurrentLeague(); }
  std::string Path(const std::string& extension) const { return dir.file("SL1." + extension); }
  void WriteRacers(const std::vector<Racer>& racers) {
    std::string bytes;
    for (size_t i = 0; i < racers.size(); ++i) bytes += RacerBytes(racers[i], int(i) + 1);
    testsupport::WriteFileBytes(Path("RCR"), bytes);
  }
  // n racers of a team, carded unless uncarded is set.
  static std::vector<Racer> Many(const std::string& team, int n, bool uncarded = false) {
    return std::vector<Racer>(static_cast<size_t>(n),
                              Racer{team, uncarded ? "0000000" : "1234567"});
  }

  testsupport::TempDir dir;
  testsupport::ScriptedDialogs dialogs;
};

}  // namespace leaguetest
