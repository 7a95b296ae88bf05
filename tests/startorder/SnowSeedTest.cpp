/*
 * Checks the snow seed draw, which marks racers near the end of the field, through its two
 * results: the SNS file and the table in memory. The tests call SetSnowSeed with a top seed, a
 * field size and a count of marks, then read SNS back through a fixture helper that also compares
 * it with the table. A shared checker tests the order of the marks. The last tests cover a refused
 * draw and reading the file back into the table.
 */
#include "startorder/SnowSeed.h"

#include <set>

#include "DrawFixture.h"
#include "common/LineFiles.h"
#include "shell/RaceOpen.h"

namespace {

using drawtest::DrawTest;

class SnowSeed : public DrawTest {
 protected:
  std::vector<std::string> SnsLines() {
    const std::string bytes = testsupport::ReadFileBytes(Path("SNS"));
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
      lines.push_back(bytes.substr(start, at - start));
    EXPECT_EQ(start, bytes.size()) << "every line ends in CR LF";
    return lines;
  }
  // The marks by position as the file holds them (index 1..).
  std::vector<std::string> Marks(int field) {
    const std::vector<std::string> lines = SnsLines();
    EXPECT_EQ(lines.size(), static_cast<size_t>(field));
    // Index 0 is a filler, so that an index equals a start position.
    std::vector<std::string> marks(1);
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].size(), 5u);
      EXPECT_EQ(lines[i].substr(0, 3), common::RightAlignInt(static_cast<int>(i) + 1));
      marks.push_back(lines[i].substr(3));
      EXPECT_EQ(racefile::SnowSeedPositions[i + 1], marks.back()) << "memory and file agree";
    }
    return marks;
  }
};

// The marks count down from the block size over the chosen positions in ascending order.
void ExpectMarkedInOrder(const std::vector<std::string>& marks, int from, int to, int block) {
  int expected = block;
  int marked = 0;
  for (size_t p = 1; p < marks.size(); ++p) {
    const int position = static_cast<int>(p);
    if (marks[p] == "  ") continue;
    EXPECT_GE(position, from);
    EXPECT_LE(position, to);
    EXPECT_EQ(marks[p], "*" + std::to_string(expected)) << "position " << position;
    --expected;
    ++marked;
  }
  // When the range has fewer positions than the block, the count stops early: 16 to 20 with a
  // block of 6 gives *6 to *2, five marks.
  EXPECT_EQ(marked, std::min(block, to - from + 1));
}

TEST_F(SnowSeed, ThirtyRacersAfterATopSeedOfFifteenMarkSixOfTheLastSeven) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    platform::SeedRandom(seed);
    ASSERT_TRUE(startorder::SetSnowSeed(15, 30, 6));
    EXPECT_TRUE(racefile::SnowSeedActive);
    // Seven positions, 24 to 30, take six marks, so one blank may fall anywhere among them without
    // breaking the count down.
    ExpectMarkedInOrder(Marks(30), 24, 30, 6);
  }
}

// The first candidate falls on the last top-seed position: it moves past the top seed, so
// only 17 to 20 can be marked, whatever the draw.
TEST_F(SnowSeed, TopSeedAtTheFirstCandidateIsNeverMarked) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    platform::SeedRandom(seed);
    ASSERT_TRUE(startorder::SetSnowSeed(16, 20, 6));
    const std::vector<std::string> marks = Marks(20);
    // Six marks are asked for, but with position 16 excluded four positions remain and the count
    // starts at *4.
    ExpectMarkedInOrder(marks, 17, 20, 4);
    EXPECT_EQ(marks[16], "  ") << seed;
  }
}

TEST_F(SnowSeed, FieldsNearTheTopSeedAndSmallFields) {
  struct Case {
    int top, field, from, to, block;
  };
  // clang-format off
  const Case cases[] = {
      {45, 50, 46, 50, 5},  // first position raised above the top seed; all five marked
      {1,  20, 16, 20, 6},  // more marks than candidates: 6 down to 2
      {0,  1,  1,  1,  1},
  };
  // clang-format on
  for (const Case& c : cases) {
    ASSERT_TRUE(startorder::SetSnowSeed(c.top, c.field, 6)) << c.field;
    const std::vector<std::string> marks = Marks(c.field);
    ExpectMarkedInOrder(marks, c.from, c.to, c.block);
    for (int p = c.from; p <= c.to; ++p) EXPECT_NE(marks[static_cast<size_t>(p)], "  ") << p;
  }
  startorder::SetSnowSeed(1, 20, 6);
  EXPECT_EQ(Marks(20)[16], "*6");
  EXPECT_EQ(Marks(20)[20], "*2");
}

TEST_F(SnowSeed, NoRacerAfterTheTopSeedGivesTheMessageAndNoFile) {
  for (const auto& [top, field] :
       std::vector<std::pair<int, int>>{{1, 1}, {30, 30}, {31, 30}, {0, 0}}) {
    // A file and flag from an earlier draw are set up each time, so the refusal has to remove
    // both.
    testsupport::WriteFileBytes(Path("SNS"), "  1*1\r\n");
    racefile::SnowSeedActive = true;
    EXPECT_FALSE(startorder::SetSnowSeed(top, field, 6));
    EXPECT_FALSE(racefile::SnowSeedActive);
    EXPECT_FALSE(Exists(Path("SNS")));
  }
  EXPECT_TRUE(
      dialogs.WasAsked("Snow Seed can not be set - There are to few Racers after top seed"));
  EXPECT_EQ(dialogs.Views().back().title, "Error Message");
}

TEST_F(SnowSeed, EachCallDrawsAfreshAndTheRaceReadsItBack) {
  std::set<std::string> files;
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(startorder::SetSnowSeed(0, 40, 6));
    files.insert(testsupport::ReadFileBytes(Path("SNS")));
  }
  EXPECT_GT(files.size(), 1u);
  // The copy is taken before the clear; the table can then be refilled from SNS alone, which holds
  // the tenth draw.
  const std::vector<std::string> marks = racefile::SnowSeedPositions;
  racefile::SnowSeedPositions.clear();
  racefile::ReadSnowSeedFile();
  for (int p = 1; p <= 40; ++p)
    EXPECT_EQ(racefile::SnowSeedPositions[static_cast<size_t>(p)], marks[static_cast<size_t>(p)]);
}

}  // namespace
