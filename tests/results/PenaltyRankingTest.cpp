// The ranking for the penalty: the size of the top table with racers tied on the tenth's
// race points, the finishing order's tie on start position, the seed order's ties, and the
// depth the best five reach.
#include "results/PenaltyRanking.h"

#include "RaceCalcFixture.h"

namespace {

using calctest::CalcRacer;

class PenaltyRankingTest : public calctest::CalcTest {
 protected:
  // Finishers with the race points given (seed points 100 + position unless set).
  void Finishers(const std::vector<float>& racePoints, std::vector<std::string> seeds = {}) {
    std::vector<CalcRacer> racers;
    for (size_t i = 0; i < racePoints.size(); ++i) {
      CalcRacer r;
      r.seed = i < seeds.size() ? seeds[i] : std::to_string(100 + i) + ".00";
      r.racePoints = racePoints[i];
      racers.push_back(r);
    }
    WriteCalcRacers(racers);
  }
  std::vector<int32_t> Finishing(int f) const {
    return {results::SortRecNo3.begin() + 1, results::SortRecNo3.begin() + 1 + f};
  }
  std::vector<int32_t> Top() const {
    return {racefile::SortRecNo.begin() + 1,
            racefile::SortRecNo.begin() + 1 + racefile::RacerCount};
  }
};

TEST_F(PenaltyRankingTest, TopTableSizeFollowsTheTiesOnTheTenth) {
  struct Case {
    std::vector<float> points;
    int n;
  } cases[] = {
      {{0, 1, 2, 3, 4, 5, 6, 9999.99f, 9999.99f}, 7},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 20, 20, 20, 25}, 12},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 20, 20, 20, 20, 20, 20, 20}, 14},
      {{}, 0},
      {{9999.99f, 9999.99f}, 0},
  };
  for (const Case& c : cases) {
    Finishers(c.points);
    results::RankRacersForPenalty();
    EXPECT_EQ(racefile::RacerCount, c.n) << c.points.size();
    EXPECT_EQ(results::TopTableDepth, 10);
  }
}

TEST_F(PenaltyRankingTest, DeletedAndPointlessRacersAreNotOrdered) {
  WriteCalcRacers({{"A", "10.00", 0, 0, "", "", "", 0, "", 30},
                   {"B", "20.00", 0, 0, "", "", "", 0, "", 10, 0, true},
                   {"C", "30.00", 0, 0, "", "", "", 0, "", 9999.99f},
                   {"D", "40.00", 0, 0, "", "", "", 0, "", 5}});
  results::RankRacersForPenalty();
  EXPECT_EQ(Finishing(2), (std::vector<int32_t>{4, 1}));
  EXPECT_EQ(racefile::RacerCount, 2);
}

TEST_F(PenaltyRankingTest, EqualRacePointsPutTheLaterStarterFirst) {
  WriteCalcRacers({{"A", "10.00", 0, 0, "", "", "", 12, "", 5},
                   {"B", "20.00", 0, 0, "", "", "", 30, "", 5},
                   {"C", "30.00", 0, 0, "", "", "", 1, "", 0}});
  results::RankRacersForPenalty();
  EXPECT_EQ(Finishing(3), (std::vector<int32_t>{3, 2, 1}));
}

TEST_F(PenaltyRankingTest, EqualSeedsPutMoreRacePointsFirstThenTheEarlierStarter) {
  // Records 5 and 6 share seeds 50.00: 6 has more race points. Records 7 and 8 share
  // seeds 60.00 and race points: 8 started earlier.
  WriteCalcRacers({{"A", "10.00", 0, 0, "", "", "", 1, "", 0},
                   {"B", "20.00", 0, 0, "", "", "", 2, "", 1},
                   {"C", "30.00", 0, 0, "", "", "", 3, "", 2},
                   {"D", "40.00", 0, 0, "", "", "", 4, "", 3},
                   {"E", "50.00", 0, 0, "", "", "", 5, "", 4},
                   {"F", "50.00", 0, 0, "", "", "", 6, "", 6},
                   {"G", "60.00", 0, 0, "", "", "", 9, "", 7},
                   {"H", "60.00", 0, 0, "", "", "", 8, "", 7}});
  results::RankRacersForPenalty();
  EXPECT_EQ(Top(), (std::vector<int32_t>{1, 2, 3, 4, 6, 5, 8, 7}));
  EXPECT_FLOAT_EQ(racefile::SortValue[5], 50.0f);
  // The remaining finishers follow the top table in finishing order.
  EXPECT_EQ(Finishing(8), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(PenaltyRankingTest, DepthIsTheDeepestPlaceOfTheBestFive) {
  // Best seeds at places 2, 5, 7, 9 and 12: records 10 to 12 tie, the latest starter
  // first, so record 10 finishes 12th.
  std::vector<float> points = {0, 1, 2, 3, 4, 5, 6, 7, 8, 20, 20, 20, 25};
  std::vector<std::string> seeds(13, "200.00");
  for (int record : {2, 5, 7, 9, 10})
    seeds[static_cast<size_t>(record - 1)] = std::to_string(record) + ".00";
  Finishers(points, seeds);
  results::RankRacersForPenalty();
  EXPECT_EQ(racefile::RacerCount, 12);
  EXPECT_EQ(results::TopTableDepth, 12);
  EXPECT_EQ(std::vector<int32_t>(racefile::SortRecNo.begin() + 1, racefile::SortRecNo.begin() + 6),
            (std::vector<int32_t>{2, 5, 7, 9, 10}));
  EXPECT_EQ(Finishing(12)[11], 10);

  seeds[9] = "200.00";
  seeds[0] = "1.00";
  Finishers(points, seeds);
  results::RankRacersForPenalty();
  EXPECT_EQ(results::TopTableDepth, 10);
}

}  // namespace
