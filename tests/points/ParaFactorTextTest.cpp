// The factored run time of a para event: the class's factor for the race discipline applied
// to a time as entered, the factor text beside it, and the classes without a factor.
#include "points/ParaFactorText.h"

#include <gtest/gtest.h>

#include "points/ParaFactors.h"
#include "points/ParaFixture.h"

namespace {

using entry::ParaFactorText;

class ParaFactorTextTest : public paratest::ParaTest {
 protected:
  void SetUp() override {
    ParaTest::SetUp();
    ASSERT_TRUE(ImportFactors(paratest::kFactors));
    points::RaceParaFactors().SetParaActive();
  }
};

TEST_F(ParaFactorTextTest, OutsideAParaEventTheTimeComesBackAndTheFactorIsLeft) {
  points::RaceParaFactors().SetParaDeactive();
  std::string factor = "untouched";
  EXPECT_EQ(ParaFactorText("LW2", "045.20", factor), "045.20");
  EXPECT_EQ(factor, "untouched");
}

TEST_F(ParaFactorTextTest, TheTimeIsMultipliedByTheClassFactorOfTheRaceDiscipline) {
  struct Case {
    std::string discipline, group, time, factored, factor;
  };
  const Case cases[] = {
      {" S", "LW2", "045.20", "038.42", "00.8500000"},
      {" S", "  LW2     ", "0045.20", "038.42", "00.8500000"},  // class trimmed
      {"SL", "LW2", "083.45", "070.93", "00.8500000"},          // 70.9325 rounds down
      {" D", "LW2", "083.45", "066.76", "00.8000000"},          // the downhill column
      {"GS", "B1", "100.00", "074.00", "00.7400000"},
      {" S", "LW2", "      ", "      ", "00.8500000"},  // no time stays blank
      {" S", "", "045.20", "045.20", "01.0000000"},     // no class: factor 1
  };
  for (const Case& c : cases) {
    racefile::RaceDiscipline = c.discipline;
    std::string factor;
    EXPECT_EQ(ParaFactorText(c.group, c.time, factor), c.factored) << c.discipline << c.group;
    EXPECT_EQ(factor, c.factor) << c.discipline << c.group;
  }
}

TEST_F(ParaFactorTextTest, AClassWithoutAFactorIsAnErrorWithFactorOne) {
  for (const std::string group : {"XX", "LW6"}) {  // no row; a blank slalom value
    std::string factor = "00.5000000";
    EXPECT_EQ(ParaFactorText(group, "045.20", factor), "!!ERROR!!") << group;
    EXPECT_EQ(factor, "1.0");
  }
  // Ski cross has no factor column at all.
  racefile::RaceDiscipline = "SX";
  std::string factor;
  EXPECT_EQ(ParaFactorText("LW2", "045.20", factor), "!!ERROR!!");
}

}  // namespace
