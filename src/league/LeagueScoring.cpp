/*
 * Scores a league race in two passes over the racer file. The first rewrites each record's total;
 * the racers are then sorted by total or best run, and the second pass takes them in that order
 * through the league: may the team still score, which place, how many points, then the charge to
 * the team. Team slots and place counters are used up as racers go by, so SetScoreInformation has
 * to come first and the sort order decides who scores. Participation points stay apart from the
 * team score until Competition::GetTeamScore adds them.
 */
#include "league/LeagueScoring.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/TextHelpers.h"
#include "league/League.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"

namespace rf = racefile::rf;

namespace league {

namespace {

// Marks a missing or void time. The tie test compares it exactly, so two racers who both carry it
// do not share a place.
constexpr float kNoTime = 999.99f;

// Any text but "M", a blank one included, is counted with the women.
bool IsMale(const std::string& Gen) { return common::TrimStr(Gen) == "M"; }

bool ScoresByBestRun(const std::string& category) { return category == "EL" || category == "K1"; }

// Clamped before the cast, because converting a double outside the int16_t range is undefined.
int16_t Clamp16(double value) {
  return static_cast<int16_t>(std::clamp(value, double{INT16_MIN}, double{INT16_MAX}));
}

// A time as its two-decimal text reads back.
double Hundredths(double seconds) { return std::round(seconds * 100.0) / 100.0; }

// These three codes void a total. Other status text leaves the sum standing, yet HasStatus still
// sees it and bars a two-run racer from scoring.
bool VoidsTotal(const std::string& status) {
  const std::string s = common::TrimStr(status);
  return s == "DNF" || s == "DSQ" || s == "DNS";
}

bool HasStatus(const std::string& status) { return !common::TrimStr(status).empty(); }

}  // namespace

// --- Points ------------------------------------------------------------------------------

const std::array<int16_t, 10> Points::TwoTeamPoints = {50, 45, 40, 36, 32, 30, 28, 26, 24, 22};
// The first ten places pay as in the two-team table; places 11 to 15 earn points here alone.
const std::array<int16_t, 15> Points::ThreeTeamPoints = {50, 45, 40, 36, 32, 30, 28, 26,
                                                         24, 22, 20, 19, 18, 17, 16};
namespace {
// Entry k holds 30 - k, so place 1 pays 30 and place 30 pays 1.
constexpr std::array<int16_t, 30> ThirtyDown() {
  std::array<int16_t, 30> table{};
  for (size_t k = 0; k < table.size(); ++k) table[k] = static_cast<int16_t>(30 - k);
  return table;
}
}  // namespace
const std::array<int16_t, 30> Points::ELTwoTeamPoints = ThirtyDown();
const std::array<int16_t, 30> Points::ELThreeTeamPoints = ThirtyDown();

// Place 11 gives 20 points with three teams and 0 with two, where the table ends at place 10. In
// EL both tables are equal, so isThree changes nothing there. Without an Owner the tables for the
// other categories apply.
int16_t Points::GetPoints(bool isThree, int16_t place) const {
  const bool el = Owner && Owner->GetCatagory() == "EL";
  const auto pick = [place](const auto& table) -> int16_t {
    // Places below 1 are turned away first; cast to size_t, a negative one would become a huge
    // index.
    if (place < 1 || static_cast<size_t>(place) > table.size()) return 0;
    return table[static_cast<size_t>(place) - 1];
  };
  if (el) return isThree ? pick(ELThreeTeamPoints) : pick(ELTwoTeamPoints);
  return isThree ? pick(ThreeTeamPoints) : pick(TwoTeamPoints);
}

// --- Team ----------------------------------------------------------------------------------

void Team::SetScoreInfo() {
  // The total is smaller than the two gender counts together: an EL team that has used 7 male
  // slots has 3 of its 10 left for women. A category not named here keeps its slots and cap, but
  // score and participation points go back to 0 for any category.
  const std::string category = Owner ? Owner->GetCatagory() : "";
  if (category == "EL") {
    MaleSlots = FemaleSlots = 7;
    ScoringSlots = 10;
    ParticipationCap = 13;
  } else if (category == "K1" || category == "K2" || category == "J1" || category == "J2") {
    MaleSlots = FemaleSlots = 5;
    ScoringSlots = 7;
    ParticipationCap = 0;
  }
  TeamScore = 0;
  ParticipationPoints = 0;
}

bool Team::CanScore(const std::string& Gen) const {
  return ScoringSlots != 0 && (IsMale(Gen) ? MaleSlots : FemaleSlots) >= 1;
}

// Takes one gender slot and one team slot together, even for 0 points. With either count at 0 the
// points are dropped and the score stays as it was.
void Team::Score(const std::string& Gen, float Points) {
  float p = 0;
  if (ScoringSlots != 0) {
    int16_t& slots = IsMale(Gen) ? MaleSlots : FemaleSlots;
    if (slots != 0) {
      --slots;
      --ScoringSlots;
      p = Points;
    }
  }
  // Halves go to the even number (the rounding mode is the default, to nearest).
  TeamScore = Clamp16(static_cast<double>(TeamScore) + std::nearbyint(static_cast<double>(p)));
}

float Team::IndvidualScore(const std::string& /*Gen*/, int16_t place) {
  // Set before the lookup, since GetPoints reads the category through this Owner to choose its
  // table.
  PlacingPoints.Owner = Owner;
  const bool three = Owner && Owner->isThree(TeamName);
  return static_cast<float>(PlacingPoints.GetPoints(three, place));
}

void Team::SetParticipationPoints() {
  // With the EL cap of 13, a ScorerLimit of 15 gives 13 and one of 9 gives 9.
  ParticipationPoints = std::min(ScorerLimit, ParticipationCap);
}

int16_t Team::GetParticipationPoints() {
  // Worked out again at each reading, so a ScorerLimit changed since the last one counts.
  SetParticipationPoints();
  return ParticipationPoints;
}

// --- Competition ---------------------------------------------------------------------------

int16_t Competition::GetCompeitionPosition(const std::string& Gen, float Time) {
  // EL ranks men and women in one list kept in the male fields; elsewhere each gender has its own
  // count, place and last time.
  const bool el = Owner && Owner->GetCatagory() == "EL";
  const bool first = el || IsMale(Gen);
  int16_t& count = first ? MaleCount : FemaleCount;
  int16_t& place = first ? MalePlace : FemalePlace;
  float& lastTime = first ? MaleTime : FemaleTime;
  // Tested before lastTime is overwritten, and against the previous caller alone, so racers must
  // arrive in order of time. Times 50.10, 50.20, 50.20 and 50.31 get places 1, 2, 2 and 4: the
  // count moves on for a tied racer too.
  const bool tie = Time == lastTime && Time != kNoTime;
  lastTime = Time;
  int16_t next;
  if (el) {
    ++MaleCount;
    ++FemaleCount;
    next = MaleCount;
  } else {
    next = ++count;
  }
  if (tie) return place;
  place = next;
  return next;
}

int16_t Competition::GetTeamScore(int slot) {
  const std::string& name = getTeam(slot);
  if (name.empty() || !Owner) return 0;
  // Clamped, so 32767 plus 13 stays 32767 instead of wrapping to a negative score.
  return Clamp16(static_cast<double>(Owner->GetTeamScore(name)) +
                 Owner->GetParticpationPoints(name));
}

int16_t Competition::GetTeamPartPoints(int slot) {
  const std::string& name = getTeam(slot);
  if (name.empty() || !Owner) return 0;
  return Owner->GetParticpationPoints(name);
}

// --- LGR -----------------------------------------------------------------------------------

void LGR::SetScoreInformation() {
  for (int slot = 0; slot < NumTeams && slot < kMaxTeams; ++slot) TeamAt(slot).SetScoreInfo();
  for (int slot = 0; slot < kMaxCompetitions; ++slot) GetCompeition(slot).SetPositionInformation();
}

bool LGR::CanScore(const std::string& inputteam, const std::string& Gen) {
  const Team* team = FindTeam(inputteam);
  return team && team->CanScore(Gen);
}

int16_t LGR::GetPosition(const std::string& inputteam, const std::string& Gen, float Time) {
  // CalcLeagueScores asks CanScore first, which already turns away a team that FindTeam does not
  // know.
  return GetCompeition(CompetitionOfTeam(inputteam)).GetCompeitionPosition(Gen, Time);
}

float LGR::SetIndviudalScore(const std::string& inputteam, int16_t Positition,
                             const std::string& Gen) {
  // Looks the points up without taking a slot; SetTeamScore does that.
  Team* team = FindTeam(inputteam);
  return team ? team->IndvidualScore(Gen, Positition) : 0.0f;
}

void LGR::SetTeamScore(const std::string& inputteam, float Points, const std::string& Gen) {
  if (Team* team = FindTeam(inputteam)) team->Score(Gen, Points);
}

int16_t LGR::GetTeamScore(const std::string& teamstr) {
  const Team* team = FindTeam(teamstr);
  return team ? team->TeamScore : int16_t{0};
}

int16_t LGR::GetParticpationPoints(const std::string& teamstr) {
  Team* team = FindTeam(teamstr);
  return team ? team->GetParticipationPoints() : int16_t{0};
}

// --- the scoring run -----------------------------------------------------------------------

void CalcLeagueScores() {
  LGR& league = CurrentLeague();
  // Without this a second run would add its points to the team scores of the first.
  league.SetScoreInformation();
  const std::string path = racefile::RaceFilePath("RCR");

  // Totals, every record. Only the total's bytes change.
  common::TrapErrors("CalcLeagueScores", [&] {
    // The guard's scope ends with this block, before the sort goes to the same path.
    common::FileNumberGuard file(common::GetFreeFile());
    const long long count = racefile::OpenRecordsIfPresent(
        file.get(), path, racefile::kRacerRecordLength, common::FileAccess::ReadWrite);
    racefile::RacerCount = static_cast<int32_t>(count);
    racefile::RacerRecord record;
    for (long long recNo = 1; recNo <= count; ++recNo) {
      record.SetBytes(common::GetRecord(file.get(), recNo));
      float total = kNoTime;
      // Both runs and their sum are rounded to hundredths, so equal printed times are equal floats
      // for the tie test: 45.678 and 46.123 count as 45.68 + 46.12 = 91.80.
      if (!VoidsTotal(record.Text(rf::Run1Status)) && !VoidsTotal(record.Text(rf::Run2Status)))
        total = static_cast<float>(Hundredths(Hundredths(record.Single(rf::Run1Time)) +
                                              Hundredths(record.Single(rf::Run2Time))));
      record.SetSingle(rf::TotalTime, total);
      common::PutRecord(file.get(), recNo, record.Bytes());
    }
  });

  const std::string category = league.GetCatagory();
  const bool bestRun = ScoresByBestRun(category);
  const int16_t sortField = bestRun ? int16_t{rf::BestOfTime} : int16_t{rf::TotalTime};
  // A failed sort ends the run with the new totals written but points and places untouched; the
  // loop below would have no valid order to follow.
  if (!common::TrapErrors("CalcLeagueScores", [&] {
        racefile::LoadSortedRacers(path, sortField, "SORT", "A", {}, -1.0f);
      }))
    return;

  // Points and places, live racers in order of time.
  common::TrapErrors("CalcLeagueScores", [&] {
    common::FileNumberGuard file(common::GetFreeFile());
    const long long count = racefile::OpenRecordsIfPresent(
        file.get(), path, racefile::kRacerRecordLength, common::FileAccess::ReadWrite);
    racefile::RacerRecord record;
    for (int j = 1; j <= racefile::RacerCount; ++j) {
      const int32_t recNo = racefile::SortRecNo.at(static_cast<size_t>(j));
      if (recNo < 1 || recNo > count) continue;
      record.SetBytes(common::GetRecord(file.get(), recNo));
      if (record.Text(rf::Card) == "0000000") {
        record.SetSingle(rf::RacePoints, 0.0f);
        common::PutRecord(file.get(), recNo, record.Bytes());
        continue;
      }
      const std::string team = record.Text(rf::Group);
      const std::string gender = common::TrimStr(record.Text(rf::Gender));
      const std::string status1 = record.Text(rf::Run1Status);
      const std::string status2 = record.Text(rf::Run2Status);
      const float time = racefile::SortValue.at(static_cast<size_t>(j));
      // A two-run race tests both runs, not the total: 0 and 45.20 would add up to a total that
      // looks real.
      const bool realTime =
          bestRun ? time > 0.0f && time < kNoTime
                  : record.Single(rf::Run1Time) > 0.0f && record.Single(rf::Run2Time) > 0.0f;
      // With a status on one run, a racer can still score in a best-run category but not in a
      // two-run one.
      const bool statusesAllow = bestRun ? !(HasStatus(status1) && HasStatus(status2))
                                         : !HasStatus(status1) && !HasStatus(status2);
      float points = 0.0f;
      std::string place;
      // A racer whom nothing else stops but who has no real time to rank by stays out of
      // the scoring altogether: no place, and no slot of his team used up.
      if (!statusesAllow || realTime) {
        // CanScore comes before GetPosition because asking for a position advances the count. The
        // sixth man of a K1 team, whose five male slots are gone, thus takes no place from the
        // next team's man.
        if (statusesAllow && league.CanScore(team, gender)) {
          const int16_t position = league.GetPosition(team, gender, time);
          points = league.SetIndviudalScore(team, position, gender);
          place = std::to_string(position) + (bestRun ? "" : gender);
        }
        // Also reached with 0 points: a racer barred by his status takes a slot if one is left,
        // while one whose team has no slot changes nothing.
        league.SetTeamScore(team, points, gender);
      }
      record.SetSingle(rf::RacePoints, points);
      record.SetText(rf::Place, place);
      common::PutRecord(file.get(), recNo, record.Bytes());
    }
  });
}

}  // namespace league
