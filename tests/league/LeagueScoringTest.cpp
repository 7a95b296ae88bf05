// The league scoring rules (quotas, places, placing points, team scores) and the scoring
// run over a racer file.
#include "league/LeagueScoring.h"

#include <string>
#include <vector>

#include "LeagueFixture.h"
#include "common/TextHelpers.h"
#include "league/League.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"

namespace rf = racefile::rf;

namespace {

using leaguetest::LeagueTest;

// Base of the rule tests and, through ScoringRun, of the file tests. It leaves a league with its
// quotas set and no racer scored.
class LeagueScoring : public LeagueTest {
 protected:
  // Teams A, B (two-team competition) and C, D, E (three-team) of a category.
  void League2And3(const std::string& category) {
    // The draw letters stand for the teams in list order, so the team list comes first.
    // SetScoreInformation comes last because the quotas it sets depend on the category.
    League().SetTeams("A,B,C,D,E");
    League().SetDraw("A 1 V B 2 - C 3 V D 4 V E 5");
    ASSERT_TRUE(League().SetOrderAndVs());
    League().SetCatagory(category);
    League().SetScoreInformation();
  }
};

// In these cases EL pays 31 less the place, down to 1 point at place 30, whatever the number of
// teams. In the other categories the two-team list ends after place 10 and the three-team list
// after place 15. Place 0, meaning no place, earns nothing.
TEST_F(LeagueScoring, PlacingPointsByPlaceCategoryAndTeamCount) {
  struct Case {
    const char* category;
    const char* team;  // A two teams, C three
    int16_t place;
    float points;
  } cases[] = {
      {"K1", "A", 1, 50},  {"K1", "A", 10, 22}, {"K1", "A", 11, 0}, {"J1", "C", 11, 20},
      {"J1", "C", 15, 16}, {"J1", "C", 16, 0},  {"EL", "A", 1, 30}, {"EL", "C", 1, 30},
      {"EL", "A", 30, 1},  {"EL", "C", 30, 1},  {"EL", "A", 31, 0}, {"U14", "A", 2, 45},
      {"K1", "A", 0, 0},
  };
  for (const Case& c : cases) {
    league::ResetState();
    League2And3(c.category);
    EXPECT_EQ(League().SetIndviudalScore(c.team, c.place, "M"), c.points)
        << c.category << " " << c.team << " place " << c.place;
  }
}

TEST_F(LeagueScoring, QuotasAndParticipationPointsByCategory) {
  struct Case {
    const char* category;
    int16_t male, female, total, participation;
  } cases[] = {{"EL", 7, 7, 10, 13}, {"K1", 5, 5, 7, 0}, {"K2", 5, 5, 7, 0},
               {"J1", 5, 5, 7, 0},   {"J2", 5, 5, 7, 0}, {"U14", 0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    // Needed between cases: U14 keeps the quotas the league already holds, so without the reset it
    // would show the 5, 5 and 7 of J2 instead of zeros.
    league::ResetState();
    League2And3(c.category);
    const league::Team& a = League().TeamAt(0);
    EXPECT_EQ(a.MaleSlots, c.male);
    EXPECT_EQ(a.FemaleSlots, c.female);
    EXPECT_EQ(a.ScoringSlots, c.total);
    EXPECT_EQ(League().GetParticpationPoints("A"), c.participation);
    // With no slots for men, as in U14, even the first man cannot score.
    EXPECT_EQ(League().CanScore("A", "M"), c.male > 0);
  }
  // Any other category keeps what the league held (a loaded file): the cap, at most 14.
  league::ResetState();
  League2And3("U14");
  League().TeamAt(0).MaleSlots = 2;
  League().TeamAt(0).ScoringSlots = 3;
  League().TeamAt(0).ParticipationCap = 20;
  League().TeamAt(0).TeamScore = 40;
  // The second call starts a new scoring: the team score goes from 40 back to 0, while the slots
  // of 2 and 3 stay. The cap of 20 is held to 14 participation points. FemaleSlots is still 0, so
  // a woman cannot score.
  League().SetScoreInformation();
  EXPECT_EQ(League().TeamAt(0).MaleSlots, 2);
  EXPECT_EQ(League().GetTeamScore("A"), 0);
  EXPECT_EQ(League().GetParticpationPoints("A"), 14);
  EXPECT_TRUE(League().CanScore("A", "M"));
  EXPECT_FALSE(League().CanScore("A", "F"));
}

TEST_F(LeagueScoring, EqualTimesSharePlacesWithinTheRacersList) {
  struct Case {
    const char* category;
    std::vector<std::pair<std::string, float>> racers;  // gender, time
    std::vector<int16_t> places;
  } cases[] = {
      {"K1", {{"M", 50.0f}, {"M", 50.5f}, {"M", 50.5f}, {"M", 51.0f}}, {1, 2, 2, 4}},
      {"K1", {{"M", 999.99f}, {"M", 999.99f}}, {1, 2}},
      // Outside EL each gender has its list: a woman's time equal to a man's is no tie.
      {"K1", {{"M", 50.0f}, {"F", 50.0f}, {"F", 50.0f}, {"M", 50.5f}}, {1, 1, 1, 2}},
      {"K1", {{"M", 50.0f}, {"F", 51.0f}, {"M", 51.0f}}, {1, 1, 2}},
      // In EL one list holds every racer.
      {"EL", {{"M", 50.0f}, {"F", 50.5f}, {"M", 50.5f}, {"F", 51.0f}}, {1, 2, 2, 4}},
  };
  for (const Case& c : cases) {
    league::ResetState();
    League2And3(c.category);
    std::vector<int16_t> places;
    // GetPosition remembers the racers it has placed, so the calls must come in order of time, and
    // a repeated call would count a racer twice.
    for (const auto& [gender, time] : c.racers)
      places.push_back(League().GetPosition("A", gender, time));
    EXPECT_EQ(places, c.places) << c.category;
  }
}

TEST_F(LeagueScoring, TheWorkedExamplesOfEachCategory) {
  struct Racer {
    const char* team;
    const char* gender;
    float time;
  };
  // Listed fastest first, since places are given in call order. The two women tie at 50.5.
  const Racer racers[] = {
      {"A", "M", 50.0f}, {"B", "F", 50.5f}, {"A", "F", 50.5f}, {"B", "M", 51.0f}};
  // EL has one list, with places 1, 2, 2, 4 and points 30, 29, 29, 27: A has 30 + 29 = 59, and 72
  // with its 13 participation points. K1 ranks men and women apart, so both women are first with
  // 50, and the second man gets 45; participation adds nothing there.
  struct Case {
    const char* category;
    std::vector<float> points;
    int16_t scoreA, scoreB, totalA, totalB;
  } cases[] = {{"EL", {30, 29, 29, 27}, 59, 56, 72, 69},
               {"K1", {50, 50, 50, 45}, 100, 95, 100, 95}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    league::ResetState();
    League2And3(c.category);
    std::vector<float> points;
    // The order matters: ask for a free slot, take the place, turn it into points, then add them.
    // SetTeamScore uses up the slot, so CanScore has to be asked before it.
    for (const Racer& r : racers) {
      ASSERT_TRUE(League().CanScore(r.team, r.gender));
      const int16_t place = League().GetPosition(r.team, r.gender, r.time);
      points.push_back(League().SetIndviudalScore(r.team, place, r.gender));
      League().SetTeamScore(r.team, points.back(), r.gender);
    }
    EXPECT_EQ(points, c.points);
    EXPECT_EQ(League().GetTeamScore("A"), c.scoreA);
    EXPECT_EQ(League().GetTeamScore("B"), c.scoreB);
    league::Competition& vs = League().GetCompeition(0);
    EXPECT_EQ(vs.GetTeamScore(0), c.totalA);
    EXPECT_EQ(vs.GetTeamScore(1), c.totalB);
    // The competition's total less the team's own score leaves 13 in EL and 0 in K1.
    EXPECT_EQ(vs.GetTeamPartPoints(1), c.totalB - c.scoreB);
    for (const league::Team* team : {&League().TeamAt(0), &League().TeamAt(1)}) {
      // Both teams scored one man and one woman, so each gender is down by one slot and the
      // overall count by two.
      const int16_t quota = c.category == std::string("EL") ? 7 : 5;
      const int16_t all = c.category == std::string("EL") ? 10 : 7;
      EXPECT_EQ(team->MaleSlots, quota - 1);
      EXPECT_EQ(team->FemaleSlots, quota - 1);
      EXPECT_EQ(team->ScoringSlots, all - 2);
    }
  }
}

TEST_F(LeagueScoring, SlotsRunOutByGenderAndInAll) {
  League2And3("EL");
  league::Team& a = League().TeamAt(0);
  // Seven men use up the male slots and leave 3 of the 10 overall. The eighth man's points are
  // dropped, so the score stays at 70.
  for (int k = 0; k < 7; ++k) a.Score("M", 10);
  EXPECT_FALSE(a.CanScore("M")) << "the eighth man";
  a.Score("M", 10);
  EXPECT_EQ(a.TeamScore, 70);
  // Three women fill the overall limit while four female slots are still free; either count at
  // zero stops a racer from scoring.
  for (int k = 0; k < 3; ++k) a.Score("F", 1);
  EXPECT_EQ(a.TeamScore, 73);
  EXPECT_FALSE(a.CanScore("F")) << "the eleventh scorer";
  a.Score("F", 5);
  EXPECT_EQ(a.TeamScore, 73);
  // A racer without points still uses a slot.
  league::Team& b = League().TeamAt(1);
  b.Score("F", 0);
  EXPECT_EQ(b.FemaleSlots, 6);
  EXPECT_EQ(b.ScoringSlots, 9);

  // K1: five men, five women, seven in all.
  league::ResetState();
  League2And3("K1");
  league::Team& k = League().TeamAt(0);
  for (int n = 0; n < 5; ++n) k.Score("M", 1);
  EXPECT_FALSE(k.CanScore("M"));
  EXPECT_TRUE(k.CanScore("F"));
  // With five men in, two women make the seven in all, although three female slots remain.
  k.Score("F", 1);
  k.Score("F", 1);
  EXPECT_FALSE(k.CanScore("F"));
  EXPECT_EQ(k.TeamScore, 7);
}

TEST_F(LeagueScoring, PointsWithAFractionAddRoundedHalfToEven) {
  League2And3("EL");
  league::Team& a = League().TeamAt(0);
  // Running totals: 0.5 adds 0, 2.5 adds 2, 1.5 brings the total to 4 and 3.4 to 7. Rounding
  // halves up would already give 1 at the first step.
  const std::pair<float, int16_t> steps[] = {{0.5f, 0}, {2.5f, 2}, {1.5f, 4}, {3.4f, 7}};
  for (const auto& [points, total] : steps) {
    a.Score("M", points);
    EXPECT_EQ(a.TeamScore, total) << points;
  }
}

// --- the scoring run ------------------------------------------------------------------------

// One racer of the run's fixture.
struct RunRacer {
  std::string name;
  std::string team;
  std::string gender = "M";
  float run1 = 0, run2 = 0;
  std::string status1 = "   ", status2 = "   ";
  // Set apart from the run times, so a test can store a best time that its runs do not support.
  // The default 999.99 means none.
  float bestOf = 999.99f;
  std::string card = "1234567";
  bool deleted = false;
};

// Like a record from an earlier scoring: the old total, points and place are there so that a test
// can tell a field the run rewrote from one it left alone. The place OLD, for example, survives
// for a racer without a card.
std::string RunRecord(const RunRacer& r) {
  racefile::RacerRecord record;
  record.SetText(rf::Name, r.deleted ? racefile::kDeletedRacerName : r.name);
  record.SetText(rf::Card, r.card);
  record.SetText(rf::Club, "CLB");
  record.SetText(rf::Bib, "1");
  record.SetSingle(rf::TotalTime, 12.5f);   // a total left from before
  record.SetSingle(rf::RacePoints, 77.0f);  // points left from before
  record.SetText(rf::Run1Status, r.status1);
  record.SetText(rf::Run2Status, r.status2);
  record.SetSingle(rf::Run1Time, r.run1);
  record.SetSingle(rf::Run2Time, r.run2);
  record.SetText(rf::Gender, r.gender);
  record.SetSingle(rf::BestOfTime, r.bestOf);
  record.SetText(rf::Place, "OLD");
  record.SetText(rf::Group, r.team);
  for (int f = 27; f <= 33; ++f) record.SetSingle(f, -1.0f);  // blank seed points
  record.SetVersion(racefile::kRacerRecordVersion);
  record.SetLineEnd();
  return record.Bytes();
}

// Write puts the racers on disk, the scoring run changes the file, and Of reads the three scored
// fields back from it, so the tests see what was saved and not what is in memory.
class ScoringRun : public LeagueScoring {
 public:
  // Total, points and place of racer n (from 1).
  struct Result {
    float total, points;
    std::string place;
    // Floats are compared exactly. The run times in the fixtures are whole seconds, halves or
    // quarters, so their sums have no rounding error.
    bool operator==(const Result&) const = default;
  };

 protected:
  void Write(const std::vector<RunRacer>& racers) {
    std::string bytes;
    for (const RunRacer& r : racers) bytes += RunRecord(r);
    testsupport::WriteFileBytes(Path("RCR"), bytes);
    // Kept for OnlyScoringFieldsChanged, so a test must call Write before that check.
    before = bytes;
  }
  racefile::RacerRecord Record(int n) const {
    racefile::RacerRecord record;
    // Records are 243 bytes long and n counts from 1, so racer 3 starts at byte 486.
    record.SetBytes(
        testsupport::ReadFileBytes(Path("RCR")).substr(243 * static_cast<size_t>(n - 1), 243));
    return record;
  }
  Result Of(int n) const {
    const racefile::RacerRecord r = Record(n);
    return {r.Single(rf::TotalTime), r.Single(rf::RacePoints), r.Text(rf::Place)};
  }
  // Bytes outside fields 10, 11 and 23 are those written.
  void OnlyScoringFieldsChanged() const {
    std::string after = testsupport::ReadFileBytes(Path("RCR"));
    // Fatal on purpose: the offsets used below are valid in both strings only when their sizes
    // agree.
    ASSERT_EQ(after.size(), before.size());
    std::string was = before;
    for (size_t k = 0; k < after.size() / 243; ++k)
      for (int field : {rf::TotalTime, rf::RacePoints, rf::Place}) {
        const auto& l = racefile::RacerFieldLayouts[static_cast<size_t>(field)];
        const size_t at = 243 * k + static_cast<size_t>(l.offset);
        // The filler is as wide as the field, so later offsets stay right. With the three fields
        // masked in both copies, a difference that remains lies outside them.
        after.replace(at, static_cast<size_t>(l.width), static_cast<size_t>(l.width), '#');
        was.replace(at, static_cast<size_t>(l.width), static_cast<size_t>(l.width), '#');
      }
    EXPECT_TRUE(after == was);
  }
  std::string before;
};

// GoogleTest finds this overload by the argument's type and uses it in failure messages; the
// quotes make the blanks of a place visible.
void PrintTo(const ScoringRun::Result& r, std::ostream* os) {
  *os << r.total << " / " << r.points << " / '" << r.place << "'";
}

TEST_F(ScoringRun, TotalStatusCardAndTimeRulesOfATotalCategory) {
  League2And3("J1");
  // J1 ranks by the sum of both runs. The rows are not in finishing order, and the rules that
  // exclude a racer are mixed in among those who score.
  Write({
      {"FAST", "A", "M", 40.0f, 41.5f},
      {"DNF1", "A", "M", 0.0f, 45.0f, "DNF"},
      {"DNQ2", "B", "M", 41.0f, 41.0f, "   ", "DNQ"},
      {"NOCARD", "B", "M", 30.0f, 30.0f, "   ", "   ", 999.99f, "0000000"},
      {"NOTIME", "B", "M"},
      {"HALF", "A", "F", 39.0f, 0.0f},
      {"WOMAN", " B ", "F", 50.0f, 50.0f},
      {"SECOND", "B", "M", 42.0f, 42.0f},
      {"GONE", "A", "M", 20.0f, 20.25f, "   ", "   ", 999.99f, "1234567", true},
      {"LONG", "A", "M", 600.0f, 500.5f},
  });
  league::CalcLeagueScores();
  using R = Result;
  EXPECT_EQ(Of(1), (R{81.5f, 50.0f, "  1M"}));
  EXPECT_EQ(Of(2), (R{999.99f, 0.0f, "    "})) << "DNF: no total, no score";
  EXPECT_EQ(Of(3), (R{82.0f, 0.0f, "    "})) << "DNQ: a total, no score";
  EXPECT_EQ(Of(4), (R{60.0f, 0.0f, " OLD"})) << "no card: 0 points, place kept";
  EXPECT_EQ(Of(5), (R{0.0f, 0.0f, "    "})) << "no time, no place";
  EXPECT_EQ(Of(6), (R{39.0f, 0.0f, "    "})) << "a run time missing: no place";
  EXPECT_EQ(Of(7), (R{100.0f, 50.0f, "  1F"}));
  EXPECT_EQ(Of(8), (R{84.0f, 45.0f, "  2M"}));
  EXPECT_EQ(Of(9), (R{40.25f, 77.0f, " OLD"})) << "deleted: a total only";
  EXPECT_EQ(Of(10), (R{1100.5f, 40.0f, "  3M"})) << "a total of 1000 s and more";
  // A has FAST's 50 and LONG's 40. B has SECOND's 45 and WOMAN's 50, whose team is stored with
  // spaces around it and still counts for B.
  EXPECT_EQ(League().GetTeamScore("A"), 90);
  EXPECT_EQ(League().GetTeamScore("B"), 95);
  // The racer with half a time used no slot; the DNQ racer used one, as any carded racer
  // who reaches the team's score does.
  EXPECT_EQ(League().TeamAt(0).FemaleSlots, 5);
  // Of B's five male slots, DNQ2 and SECOND took one each; NOCARD and NOTIME took none.
  EXPECT_EQ(League().TeamAt(1).MaleSlots, 3);
  OnlyScoringFieldsChanged();
  EXPECT_TRUE(dialogs.Prompts().empty());
}

TEST_F(ScoringRun, TheBetterRunRanksInELAndK1) {
  for (const char* category : {"EL", "K1"}) {
    SCOPED_TRACE(category);
    league::ResetState();
    League2And3(category);
    // Ranked by the stored best time, not the total: DNF1 leads with 49.0 although its total is
    // 999.99. BOTH has the lowest best time, 45.0, but a status on both runs keeps it out.
    Write({
        {"SLOW", "A", "M", 50.0f, 52.0f, "   ", "   ", 50.0f},
        {"DNF1", "B", "M", 0.0f, 49.0f, "DNF", "   ", 49.0f},
        {"BOTH", "A", "M", 0.0f, 0.0f, "DNF", "DSQ", 45.0f},
        {"NOBEST", "B", "F", 0.0f, 0.0f, "DNS", "   ", 999.99f},
        {"TIE", "B", "F", 50.0f, 51.0f, "   ", "   ", 50.0f},
    });
    league::CalcLeagueScores();
    const bool el = category == std::string("EL");
    EXPECT_EQ(Of(2), (Result{999.99f, el ? 30.0f : 50.0f, "   1"})) << "the better run scores";
    // The total is still the sum of the runs, 50 + 52 = 102, though it plays no part in the
    // ranking. Places in these categories carry no gender letter.
    EXPECT_EQ(Of(1), (Result{102.0f, el ? 29.0f : 45.0f, "   2"}));
    // In EL one list: the woman ties the man; in K1 she is the first woman.
    EXPECT_EQ(Of(5), (Result{101.0f, el ? 29.0f : 50.0f, el ? "   2" : "   1"}));
    EXPECT_EQ(Of(3).points, 0.0f) << "both runs with a status";
    EXPECT_EQ(Of(3).place, "    ");
    EXPECT_EQ(Of(4), (Result{999.99f, 0.0f, "    "})) << "no best-of time";
    OnlyScoringFieldsChanged();
  }
}

// A team with exactly as many finishers of one gender as that gender has slots: the last
// of them still scores and is placed.
TEST_F(ScoringRun, EveryManScoresWhenTheTeamHasAsManyAsSlots) {
  League2And3("J1");
  std::vector<RunRacer> racers;
  racers.reserve(6);
  // Totals run from 80 to 84 seconds, one man for each of the five male slots of J1, so the last
  // man takes the last slot.
  for (int k = 0; k < 5; ++k)
    racers.push_back({"MAN" + std::to_string(k), "A", "M", 40.0f + static_cast<float>(k), 40.0f});
  racers.push_back({"OTHER", "B", "M", 60.0f, 60.0f});
  Write(racers);
  league::CalcLeagueScores();
  float sum = 0;
  for (int n = 1; n <= 5; ++n) {
    EXPECT_GT(Of(n).points, 0.0f) << n;
    EXPECT_EQ(common::TrimStr(Of(n).place), std::to_string(n) + "M") << n;
    sum += Of(n).points;
  }
  // Adding up the points read from the file ties the team score to what was written for the
  // racers.
  EXPECT_EQ(League().GetTeamScore("A"), static_cast<int16_t>(sum));
  EXPECT_EQ(League().TeamAt(0).MaleSlots, 0);
  // B's man comes after A's five, because the teams of a competition share one list of places.
  EXPECT_EQ(Of(6).place, "  6M");
}

TEST_F(ScoringRun, TwelfthWomanOfAThreeTeamCompetition) {
  League2And3("J2");
  std::vector<RunRacer> racers;
  racers.reserve(12);
  const char* teams[] = {"C", "D", "E"};
  // Teams take turns, so C holds places 1, 4, 7 and 10. The last woman, of team E, has a total of
  // 51 + 40 = 91.
  for (int k = 0; k < 12; ++k)
    racers.push_back(
        {"W" + std::to_string(k), teams[k % 3], "F", 40.0f + static_cast<float>(k), 40.0f});
  Write(racers);
  league::CalcLeagueScores();
  // Place 12 still earns points because a three-team competition pays beyond place 10.
  EXPECT_EQ(Of(12), (Result{91.0f, 19.0f, " 12F"}));
  EXPECT_EQ(Of(11).place, " 11F");
  // Four women of each team scored: 50+36+28+22 for C.
  EXPECT_EQ(League().GetTeamScore("C"), 136);
  // E is the third team of the second competition. J2 gives no participation points, so the
  // competition total equals the team score.
  EXPECT_EQ(League().GetCompeition(1).GetTeamScore(2), League().GetTeamScore("E"));
}

}  // namespace
