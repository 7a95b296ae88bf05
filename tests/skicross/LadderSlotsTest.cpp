/*
 * Checks that a seed, its heat and slot in the first round, and the slot code written for them
 * agree in both directions. A table of three ladders supplies sizes, seed tables and heat orders;
 * the first test holds the seed tables to an arithmetic rule, and the next uses those tables to
 * judge the conversions. The later tests cover the code table filled for a whole ladder, the
 * look-up by file name and the errors raised for bad sizes.
 */
#include "skicross/LadderSlots.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "SkiCrossFixture.h"
#include "common/Errors.h"

using namespace skicross;

namespace {

class LadderSlotsTest : public sxtest::SkiCrossTest {};

// One ladder to run the checks over. Row h - 1, column s - 1 of cells holds the seed in slot s of
// heat h, and order lists the heats that the seeds of an odd block go to, best seed first.
struct Ladder {
  int size;
  std::string heats;  // as LadderSlotOfSeed takes it
  std::vector<int> order;
  const int (*cells)[4];
};

const Ladder kLadders[] = {
    {32, "08", {1, 8, 5, 4, 3, 6, 7, 2}, kSeedsOf32},
    {16, "04", {1, 4, 3, 2}, kSeedsOf16},
    {8, "02", {1, 2}, kSeedsOf8},
};

// Builds the expected code independently of the function under test: heats "04", heat 2, slot 2
// give "4_02_2". The substr drops the leading zero of the heat count.
std::string Code(const std::string& heats, int heat, int slot) {
  return heats.substr(1) + "_" + (heat < 10 ? "0" : "") + std::to_string(heat) + "_" +
         std::to_string(slot);
}

TEST_F(LadderSlotsTest, SeedTablesFollowTheBlockRule) {
  // Four blocks of seeds, block s in slot s; odd blocks go to the heats in the ladder's
  // order, even blocks in its reverse.
  for (const Ladder& l : kLadders) {
    SCOPED_TRACE(l.size);
    const int block = l.size / 4;
    const int heats = l.size / 4;
    ASSERT_EQ(static_cast<int>(l.order.size()), heats);
    std::set<int> seen;
    for (int s = 1; s <= 4; ++s)
      for (int i = 0; i < block; ++i) {
        // In the ladder of 16 a block is 4 seeds, so s = 2, i = 0 is seed 5, and the reversed
        // order sends it to order[3], heat 2.
        const int seed = (s - 1) * block + i + 1;
        const int heat = s % 2 == 1 ? l.order[static_cast<size_t>(i)]
                                    : l.order[static_cast<size_t>(heats - 1 - i)];
        EXPECT_EQ(l.cells[heat - 1][s - 1], seed) << "heat " << heat << " slot " << s;
        seen.insert(l.cells[heat - 1][s - 1]);
      }
    EXPECT_EQ(static_cast<int>(seen.size()), l.size);  // every seed once
    // With as many distinct values as the ladder has places, a lowest of 1 and a highest of size
    // leave no gap and no stray seed.
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), l.size);
  }
}

TEST_F(LadderSlotsTest, SlotOfSeedAndSeedOfSlotAreInverse) {
  for (const Ladder& l : kLadders) {
    SCOPED_TRACE(l.size);
    // The look-up takes the ladder from the file name, so the size needs two digits, as in
    // SX1-F08.FRC.
    const std::string file =
        tmp.file("SX1-F" + std::string(l.size < 10 ? "0" : "") + std::to_string(l.size) + ".FRC");
    std::set<std::string> codes;
    for (int seed = 1; seed <= l.size; ++seed) {
      const std::string code = LadderSlotOfSeed(static_cast<int16_t>(seed), l.heats);
      codes.insert(code);
      EXPECT_EQ(SeedOfLadderSlot(file, code), std::to_string(seed));
    }
    EXPECT_EQ(static_cast<int>(codes.size()), l.size);
    for (int h = 1; h <= l.size / 4; ++h)
      for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(LadderSlotOfSeed(static_cast<int16_t>(l.cells[h - 1][s - 1]), l.heats),
                  Code(l.heats, h, s));
  }
}

TEST_F(LadderSlotsTest, SlotOfSeed) {
  struct Case {
    int16_t seed;
    std::string heats, code;
  };
  // Seed 0 and heat counts such as "16" or "x" answer with an empty code, while blanks around a
  // known count are accepted.
  const Case cases[] = {{5, "04", "4_02_2"}, {2, "08", "8_08_1"}, {3, "02", "2_02_2"},
                        {0, "08", ""},       {1, "16", ""},       {1, " 8 ", "8_01_1"},
                        {1, "x", ""},        {32, "08", "8_01_4"}};
  for (const Case& c : cases)
    EXPECT_EQ(LadderSlotOfSeed(c.seed, c.heats), c.code) << c.seed << "/" << c.heats;
  // A seed past the ladder or below zero raises an error instead: two heats hold 8 seeds, so 9 is
  // already out of range.
  EXPECT_EQ(ErrorOf([] { LadderSlotOfSeed(9, "02"); }), common::kErrSubscript);
  EXPECT_EQ(ErrorOf([] { LadderSlotOfSeed(-1, "04"); }), common::kErrSubscript);
}

TEST_F(LadderSlotsTest, FillTableGivesCodesUpToTheSizeAndFillerBeyond) {
  std::vector<std::string> t;
  FillLadderSlotTable(t, 20, "M16");
  // Index 0 stays empty so that a seed is its own index; 20 requested entries therefore make 21.
  ASSERT_EQ(t.size(), 21u);
  EXPECT_EQ(t[0], "");
  for (int seed = 1; seed <= 16; ++seed)
    EXPECT_EQ(t[static_cast<size_t>(seed)], LadderSlotOfSeed(static_cast<int16_t>(seed), "04"));
  for (size_t i = 17; i <= 20; ++i) EXPECT_EQ(t[i], kLadderFiller);
  EXPECT_EQ(kLadderFiller, "~~~~~~~~");

  FillLadderSlotTable(t, 10, " F32 ");
  // The requested 10 is only a minimum: a ladder of 32 still gets an entry for every seed.
  ASSERT_EQ(t.size(), 33u);
  EXPECT_EQ(t[0], "");
  for (int seed = 1; seed <= 32; ++seed)
    EXPECT_EQ(t[static_cast<size_t>(seed)], LadderSlotOfSeed(static_cast<int16_t>(seed), "08"));

  // A ladder of 24 has no codes, so its own entries become empty, replacing the codes of the
  // previous fill, and filler starts at 25.
  FillLadderSlotTable(t, 30, "M24");
  ASSERT_EQ(t.size(), 31u);
  for (size_t i = 0; i <= 24; ++i) EXPECT_EQ(t[i], "") << i;
  for (size_t i = 25; i <= 30; ++i) EXPECT_EQ(t[i], kLadderFiller);

  FillLadderSlotTable(t, 3, "B08");
  EXPECT_EQ(t, (std::vector<std::string>{"", "2_01_1", "2_02_1", "2_02_2", "2_01_2", "2_01_3",
                                         "2_02_3", "2_02_4", "2_01_4"}));

  // A count of zero or less must leave the earlier contents alone.
  const std::vector<std::string> before = t;
  FillLadderSlotTable(t, 0, "M16");
  FillLadderSlotTable(t, -3, "M16");
  EXPECT_EQ(t, before);
  EXPECT_EQ(ErrorOf([&] { FillLadderSlotTable(t, 5, "MXY"); }), common::kErrTypeMismatch);
  EXPECT_EQ(ErrorOf([&] { FillLadderSlotTable(t, 5, ""); }), common::kErrTypeMismatch);
}

TEST_F(LadderSlotsTest, SeedOfSlotByTheFileName) {
  struct Case {
    std::string path, code, seed;
  };
  // Seed 19 is third in block 3 (17 to 24) of the 32 ladder, and the third heat in that order is
  // 5. Codes are compared as they stand, so a leading blank matches nothing.
  const Case cases[] = {
      {"/any/folder/SX1-M32.MRC", "8_05_3", "19"},
      {"c:\\kalvo\\ex.change\\SX1-M32.MdL", "8_05_3", "19"},
      {"/races/SX1-M16.MRC", "8_05_3", ""},
      {"/races/SX1-M32.MRC", " 8_05_3", ""},
      {"/races/SX1-F16.FRC", "4_02_2", "5"},
      {"/races/SX1-B08.MRC", "2_02_2", "3"},
      // Ladders without a slot table: their empty entries match nothing.
      {"/races/SX1-M24.MRC", "", ""},
      {"/races/SX1-M48.MRC", "", ""},
      {"/races/SX1-M32.MRC", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SeedOfLadderSlot(c.path, c.code), c.seed) << c.path << " '" << c.code << "'";
}

TEST_F(LadderSlotsTest, ALadderCodeWithoutSizeGoesToTheErrorDialog) {
  EXPECT_EQ(ErrorOf([] { SeedOfLadderSlot("/races/SX1-MXY.MRC", "8_05_3"); }),
            common::kErrTypeMismatch);
  std::string seed = "old";
  // The error leaves the lambda before the assignment, which is why seed keeps its old value.
  EXPECT_FALSE(common::TrapErrors(
      "LoadLadder", [&] { seed = SeedOfLadderSlot("/races/SX1-MXY.MRC", "8_05_3"); }));
  EXPECT_EQ(seed, "old");
  EXPECT_EQ(common::ErrNum, common::kErrTypeMismatch);
  EXPECT_TRUE(dialogs->WasAsked("Error # "));
}

}  // namespace
