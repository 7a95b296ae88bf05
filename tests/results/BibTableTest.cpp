// The bib search over the bib table: found positions, bibs not in the table, shared bibs.
#include "results/BibTable.h"

#include <gtest/gtest.h>

#include "racefile/FieldTables.h"
#include "racefile/RacerRecord.h"
#include "racers/RacerState.h"
#include "support/ResetState.h"

namespace {

// The search takes its input from globals and leaves its result in one, so the state is reset
// before and after each test.
class BibTableTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
  // The table of these bibs (ascending), as SortRacersByValue leaves it.
  static void Table(const std::vector<int>& bibs) {
    // Entries count from 1 and index 0 stays empty. The array is longer than the table, so
    // RacerCount below has to mark where the bibs end.
    racefile::SortKey.assign(bibs.size() + 11, "");
    for (size_t i = 0; i < bibs.size(); ++i) {
      std::string key = std::to_string(bibs[i]);
      key.resize(68, ' ');
      racefile::SortKey[i + 1] = key;
    }
    racefile::RacerCount = static_cast<int32_t>(bibs.size());
  }
  // Returns the position from 1, or 0 when the bib is not in the table.
  static int32_t Find(const std::string& bib) {
    racefile::cFLD[5][1] = bib;
    results::FindBibInTable();
    return racers::IndexPos;
  }
};

TEST_F(BibTableTest, FindsEveryBibAndNothingElse) {
  Table({1, 3, 4, 7, 12, 15, 99, 234});
  // The bibs are right-aligned in three characters while the table keys start with the digits, so
  // the two must match by number and not as text.
  const std::vector<std::string> bibs = {"  1", "  3", "  4", "  7", " 12", " 15", " 99", "234"};
  for (size_t i = 0; i < bibs.size(); ++i) EXPECT_EQ(Find(bibs[i]), static_cast<int32_t>(i) + 1);
  for (const char* missing : {"  2", "  5", "100", "999", "  0"})
    EXPECT_EQ(Find(missing), 0) << missing;
}

TEST_F(BibTableTest, SharedBibFindsTheFirstMetAndEmptyTableNothing) {
  Table({2, 5, 5, 9});
  const int32_t found = Find("  5");
  // Either of the equal entries will do; callers cannot count on the first.
  EXPECT_TRUE(found == 2 || found == 3);
  Table({7});
  EXPECT_EQ(Find("  7"), 1);
  EXPECT_EQ(Find("  8"), 0);
  Table({});
  EXPECT_EQ(Find("  1"), 0);
}

}  // namespace
