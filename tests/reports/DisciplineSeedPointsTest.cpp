// The seed points of one discipline from the unpacked racer record.
#include "reports/DisciplineSeedPoints.h"

#include <gtest/gtest.h>

#include <string>

#include "racefile/FieldTables.h"
#include "racers/RacerState.h"
#include "support/ResetState.h"

namespace {

// Marks each points field with its own number, so an expected text shows which field a discipline
// code selects; the state reset around the test keeps these marks from other tests.
class DisciplineSeedPointsTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
};

TEST_F(DisciplineSeedPointsTest, GetDisciplinePointsAndSkiCrossRank) {
  for (int f = 27; f <= 34; ++f) racefile::cFLD[f][1] = "F" + std::to_string(f);
  struct Case {
    const char* code;
    const char* points;
  };
  const Case cases[] = {{"D", "F27"},  {"S", "F28"},  {"G", "F29"},  {"SG", "F30"}, {"SC", "F31"},
                        {"AC", "F31"}, {"SX", "F32"}, {"KK", "F33"}, {"DH", ""},    {" D", ""}};
  for (const Case& c : cases) EXPECT_EQ(reports::GetDisciplinePoints(c.code), c.points) << c.code;
  // Nothing is called after field 34 is marked, so SxSeedRank must read that field itself, not an
  // earlier copy.
  EXPECT_EQ(racers::SxSeedRank, "F34");
}

}  // namespace
