/*
 * Tests the building blocks of the draw through the global tables they fill: the pair of random
 * permutations, the sort of the racer file by seed points, the draw among tied racers and the
 * listing of computed draws. The sort leaves its order, its counts and the open racer file behind,
 * so each case that draws ties or reads names sorts first. The listing is written through a file
 * number and a line count that the caller keeps, and the cases close it before reading it back.
 */
#include "startorder/DrawHelpers.h"

#include <map>
#include <set>

#include "DrawFixture.h"
#include "common/FileNumbers.h"
#include "common/LineFiles.h"
#include "racefile/RecordFiles.h"
#include "startorder/DrawState.h"
#include "startorder/DrawWorkFiles.h"

namespace {

using drawtest::DrawTest;
using drawtest::Racer;
using startorder::DrawNumber;
using startorder::DrawOrder;
using startorder::RandomPermutation;

// The tables count from 1, so slot 0 is skipped. The table must not be empty, as it is after a
// draw of less than one, because begin() + 1 would then lie past its end.
std::vector<int> Permutation(const std::vector<int32_t>& table) {
  return std::vector<int>(table.begin() + 1, table.end());
}

TEST(RandomPermutationTest, OfOneIsOneAndOne) {
  platform::SeedRandom(7);
  RandomPermutation(1);
  ASSERT_EQ(DrawNumber.size(), 2u);
  EXPECT_EQ(DrawNumber[1], 1);
  EXPECT_EQ(DrawOrder[1], 1);
}

TEST(RandomPermutationTest, BelowOneLeavesBothTablesEmpty) {
  // This draw fills both tables, so the checks below show that they are cleared and not merely
  // never filled.
  RandomPermutation(4);
  for (const int n : {0, -3}) {
    RandomPermutation(n);
    EXPECT_TRUE(DrawNumber.empty()) << n;
    EXPECT_TRUE(DrawOrder.empty()) << n;
  }
}

TEST(RandomPermutationTest, BothTablesArePermutationsForLargeFields) {
  platform::SeedRandom(11);
  RandomPermutation(2000);
  std::vector<int> number = Permutation(DrawNumber), order = Permutation(DrawOrder);
  std::sort(number.begin(), number.end());
  std::sort(order.begin(), order.end());
  // Once sorted, a table equal to 1, 2, ... 2000 has each number exactly once.
  for (int i = 0; i < 2000; ++i) {
    ASSERT_EQ(number[static_cast<size_t>(i)], i + 1);
    ASSERT_EQ(order[static_cast<size_t>(i)], i + 1);
  }
}

TEST(RandomPermutationTest, OneSeedGivesOneDrawAndLaterCallsGoOnWithoutReseeding) {
  platform::SeedRandom(99);
  RandomPermutation(10);
  // Copies are needed, since the next draw overwrites the global tables.
  const std::vector<int> first = Permutation(DrawNumber);
  const std::vector<int> firstOrder = Permutation(DrawOrder);
  RandomPermutation(10);
  const std::vector<int> second = Permutation(DrawNumber);
  platform::SeedRandom(99);
  RandomPermutation(10);
  EXPECT_EQ(Permutation(DrawNumber), first);
  EXPECT_EQ(Permutation(DrawOrder), firstOrder);
  EXPECT_NE(second, first);  // the source runs on: no reseed from the clock
}

// Every permutation of three in DrawNumber equally often, and the pair (order of the
// slots, numbers in that order) uniform over all 36: the two are independent.
TEST(RandomPermutationTest, PermutationsOfThreeComeEquallyOften) {
  platform::SeedRandom(12345);
  constexpr int kDraws = 72000;
  std::map<std::vector<int>, int> numbers;
  std::map<std::pair<std::vector<int>, std::vector<int>>, int> pairs;
  for (int i = 0; i < kDraws; ++i) {
    RandomPermutation(3);
    // Reads the numbers in the drawn order of the slots: with DrawOrder 2, 3, 1 and DrawNumber 3,
    // 1, 2 it becomes 1, 2, 3.
    std::vector<int> inOrder;
    for (int k = 1; k <= 3; ++k)
      inOrder.push_back(DrawNumber[static_cast<size_t>(DrawOrder[static_cast<size_t>(k)])]);
    ++numbers[Permutation(DrawNumber)];
    ++pairs[{Permutation(DrawOrder), inOrder}];
  }
  ASSERT_EQ(numbers.size(), 6u);
  // Each of the 6 permutations is expected 12000 times, give or take 600, about six standard
  // deviations. The fixed seed makes the counts the same on each run.
  for (const auto& [permutation, count] : numbers) EXPECT_NEAR(count, kDraws / 6.0, kDraws / 120.0);
  ASSERT_EQ(pairs.size(), 36u);
  // Each of the 36 pairs is expected 2000 times, give or take 250. If the order depended on the
  // numbers, some pairs would come too often and others too seldom.
  for (const auto& [pair, count] : pairs) EXPECT_NEAR(count, kDraws / 36.0, kDraws / 288.0);
}

class DrawHelpers : public DrawTest {
 protected:
  // Racers sorted by points with the racer file left open under RacerFileNo.
  void Sort(const std::vector<Racer>& racers, const std::string& direction = "A") {
    WriteRacers(racers);
    startorder::SortRacersBySeedPoints(RacerPath(), direction);
  }
  // Follows SortRecNo from 1 to RacerCount and reads each record through the open racer file, so
  // Sort has to come first. It overwrites the shared RacerRec.
  std::vector<std::string> SortedNames() {
    std::vector<std::string> names;
    for (int32_t i = 1; i <= racefile::RacerCount; ++i) {
      racefile::RacerRec.SetBytes(
          common::GetRecord(racefile::RacerFileNo, racefile::SortRecNo[static_cast<size_t>(i)]));
      names.push_back(common::TrimStr(racefile::RacerRec.Text(1)));
    }
    return names;
  }
  std::vector<std::string> ListingLines() {
    return common::SplitLines(testsupport::ReadFileBytes(startorder::ComputedDrawListPath()));
  }
};

TEST_F(DrawHelpers, SeedPointsSortAscendingWithEqualPointsByStartPositionBlankFirst) {
  // C has no points and comes first. D, F and B share 12 points and follow by start position:
  // blank, 2, 7. E is deleted and gets no place, but still counts as a record.
  Sort(
      {{"A", 20, 3}, {"B", 12, 7}, {"C", -1}, {"D", 12, 0}, {"E", 0, 0, 0, 0, true}, {"F", 12, 2}});
  EXPECT_EQ(SortedNames(), (std::vector<std::string>{"C", "D", "F", "B", "A"}));
  EXPECT_EQ(racefile::RacerCount, 5);
  EXPECT_EQ(racefile::RacerRecordCount, 6);
  // The key tables run parallel to the sorted order: place 4 is B, with 12 points and start
  // position 7.
  EXPECT_FLOAT_EQ(startorder::SortKeyValue[4], 12.0f);
  EXPECT_FLOAT_EQ(startorder::SortTieValue[4], 7.0f);
  EXPECT_TRUE(common::IsFileOpen(racefile::RacerFileNo));  // left open for the draw's writes
}

TEST_F(DrawHelpers, SeedPointsSortDescendingKeepsEqualPointsByStartPosition) {
  // Only the points turn round. The tie key still runs upward, so D with a blank start position
  // stays before B with 7.
  Sort({{"A", 20, 3}, {"B", 12, 7}, {"C", 30}, {"D", 12, 0}}, "D");
  EXPECT_EQ(SortedNames(), (std::vector<std::string>{"C", "A", "D", "B"}));
}

TEST_F(DrawHelpers, SeedPointsSortOfOnlyDeletedRacersListsNobody) {
  Sort({{"A", 1, 0, 0, 0, true}, {"B", 2, 0, 0, 0, true}});
  EXPECT_EQ(racefile::RacerCount, 0);
  EXPECT_EQ(racefile::RacerRecordCount, 2);
}

TEST_F(DrawHelpers, TiedRacersTakePointsOrderWithTheTiedPairDrawn) {
  std::set<std::vector<int>> orders;
  for (const bool invert : {false, true}) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
      platform::SeedRandom(seed);
      Sort(Field({10, 12, 12, 15, 20}));
      // Starting from file number 0 makes the draw begin a new listing, which is why each round
      // finds two lines and not those of the rounds before.
      int listFile = 0, listLines = 0;
      // The first argument is one past the last place covered, so 6 takes in all five racers.
      startorder::DrawTiedRacers(6, invert ? "Y" : "N", listFile, listLines);
      (void)common::CloseFile(listFile);
      std::vector<int> positions;
      for (int k = 1; k <= 5; ++k) {
        // Column 1 is the position given to the racer at place k of the sort, column 2 that
        // racer's record number.
        positions.push_back(startorder::TopSeedTable[static_cast<size_t>(k)][1]);
        EXPECT_EQ(startorder::TopSeedTable[static_cast<size_t>(k)][2],
                  k);  // file order = seed order
      }
      const std::set<int> tied{positions[1], positions[2]};
      if (!invert) {
        EXPECT_EQ(positions[0], 1);
        EXPECT_EQ(tied, (std::set<int>{2, 3}));
        EXPECT_EQ(positions[3], 4);
        EXPECT_EQ(positions[4], 5);
      } else {
        // Inverted, place k gets position 6 - k: place 1 gets 5, the tied places 2 and 3 share 4
        // and 3, and place 5 gets 1.
        EXPECT_EQ(positions[0], 5);
        EXPECT_EQ(tied, (std::set<int>{3, 4}));
        EXPECT_EQ(positions[3], 2);
        EXPECT_EQ(positions[4], 1);
      }
      orders.insert(positions);
      // Only racers whose place was drawn are listed, here the two with 12 points.
      EXPECT_EQ(listLines, 2);
      const std::vector<std::string> lines = ListingLines();
      ASSERT_EQ(lines.size(), 2u);
      for (const std::string& line : lines) {
        EXPECT_EQ(line.substr(0, 3), "7  ");
        EXPECT_EQ(line.substr(25, 7), "  12.00");
      }
    }
  }
  EXPECT_EQ(orders.size(), 4u);  // both orders of the pair, each way round
}

TEST_F(DrawHelpers, TiedRacersOfOneAndOfNoneAndARunCutAtTheTopSeed) {
  Sort(Field({5, 5, 5}));
  int listFile = 0, listLines = 0;
  // The nines are a marker: a call that covers no place has to leave them standing.
  startorder::TopSeedTable.assign(2, {0, 9, 9});
  startorder::DrawTiedRacers(1, "N", listFile, listLines);
  EXPECT_EQ(startorder::TopSeedTable[1][1], 9);  // unchanged

  for (const std::string invert : {"N", "Y"}) {
    startorder::DrawTiedRacers(2, invert, listFile, listLines);
    EXPECT_EQ(startorder::TopSeedTable[1][1], 1) << invert;
    EXPECT_EQ(startorder::TopSeedTable[1][2], 1) << invert;
  }
  // A racer alone on his points needs no draw, so nothing is listed.
  EXPECT_EQ(listLines, 0);

  // Three racers tied, the top seed of two: only the first two share the block.
  startorder::DrawTiedRacers(3, "N", listFile, listLines);
  (void)common::CloseFile(listFile);
  ASSERT_EQ(startorder::TopSeedTable.size(), 3u);
  EXPECT_EQ((std::set<int>{startorder::TopSeedTable[1][1], startorder::TopSeedTable[2][1]}),
            (std::set<int>{1, 2}));
  EXPECT_EQ(listLines, 2);
}

TEST_F(DrawHelpers, ComputedDrawLinesKeepTheirColumns) {
  int listFile = 0, listLines = 0;
  std::string points = "12.5";
  startorder::WriteComputedDrawLine(listFile, listLines, 7, racefile::Fit("SMITH Anna", 21), points,
                                    2, "  1", "");
  // The points are passed by reference and come back in the form that was written, here seven
  // characters wide.
  EXPECT_EQ(points, "  12.50");
  std::string zero = "0.00";
  startorder::WriteComputedDrawLine(listFile, listLines, 12, racefile::Fit("DOE Jo", 21), zero, 145,
                                    "145", " 17");
  // Zero points stay four characters and blank points stay empty, so the columns after them move
  // left by 3 and by 7 in the lines below.
  EXPECT_EQ(zero, "0.00");
  std::string blank;
  startorder::WriteComputedDrawLine(listFile, listLines, 5, racefile::Fit("ROE Al", 21), blank, 3,
                                    "  3", "  3");
  (void)common::CloseFile(listFile);
  EXPECT_EQ(listLines, 3);
  // clang-format off
  EXPECT_EQ(ListingLines(), (std::vector<std::string>{
      "7  SMITH Anna              12.50    2     1  ",
      "12 DOE Jo                0.00  145   145   17",
      "5  ROE Al                    3     3    3",
  }));
  // clang-format on
}

TEST_F(DrawHelpers, TheListingStartsEmptyAtEachDrawAndCarriesTheRaceName) {
  // A listing left over from an earlier draw; the first write with file number 0 replaces it
  // instead of adding to it.
  testsupport::WriteFileBytes(startorder::ComputedDrawListPath(), "old line\r\n");
  EXPECT_EQ(startorder::ComputedDrawListPath(), dir.file("SL1$CMPDRW$.DAT"));
  int listFile = 0, listLines = 0;
  std::string points = "1";
  startorder::WriteComputedDrawLine(listFile, listLines, 1, "A", points, 1, "  1", "  1");
  (void)common::CloseFile(listFile);
  EXPECT_EQ(ListingLines().size(), 1u);
}

}  // namespace
