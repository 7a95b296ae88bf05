// The discipline an F-value stands for, and the checks before a calculation.
#include "racefile/FValues.h"

#include <gtest/gtest.h>

#include "points/ParaFactors.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/WeatherFile.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

// Covers the lookup from an F-value to a discipline code and the check made before points are
// calculated. That check first finds the maximum points from the discipline and the rules in
// force, then looks for the race files, so a failed file check still leaves the maximum set. Its
// input and results are globals such as FisRules, RaceDiscipline and DisciplineMaxPoints, which is
// why state is reset around each test.
class FValuesTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
};

TEST_F(FValuesTest, DisciplineFromFValue) {
  using points::DisciplineFromFValue;
  EXPECT_EQ(DisciplineFromFValue(1250), "D");
  EXPECT_EQ(DisciplineFromFValue(730), "S");
  EXPECT_EQ(DisciplineFromFValue(1010), "G");
  EXPECT_EQ(DisciplineFromFValue(1190), "SG");
  EXPECT_EQ(DisciplineFromFValue(1360), "AC");
  EXPECT_EQ(DisciplineFromFValue(870), "KK");
  EXPECT_EQ(DisciplineFromFValue(0), "");
  // The lookup needs a known value: 1100 lies between those for G and SG and gives an empty code,
  // not the nearest discipline.
  EXPECT_EQ(DisciplineFromFValue(1100), "");
  // Para mode moves KK from 870 to 0 and leaves AC alone. It is switched on last because it
  // changes what the earlier checks expect.
  points::RaceParaFactors().SetParaActive();
  EXPECT_EQ(DisciplineFromFValue(870), "");
  EXPECT_EQ(DisciplineFromFValue(0), "KK");
  EXPECT_EQ(DisciplineFromFValue(1360), "AC");
}

TEST_F(FValuesTest, MaximumPointsByDiscipline) {
  testsupport::ScriptedDialogs dialogs;
  // Spacing matters under FIS rules: " D" gives 330 but "D" alone is refused. National rules
  // accept "D" and give 500 for every discipline they know, including KK, which FIS rules refuse
  // here.
  struct Case {
    bool fisRules;
    const char* code;
    double maxPoints;  // 0: message 45 and no calculation
  } cases[] = {{true, " D", 330},  {true, "DH", 330}, {true, "SG", 270},  {true, " S", 165},
               {true, "SL", 165},  {true, " G", 220}, {true, "GS", 220},  {true, "SC", 270},
               {true, "AC", 270},  {true, "KK", 0},   {true, "SX", 0},    {true, "D", 0},
               {true, "  ", 0},    {false, "D", 500}, {false, " S", 500}, {false, "KK", 500},
               {false, "AC", 500}, {false, "SX", 0},  {false, "  ", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fisRules ? "FIS " : "NAT ") + c.code);
    racefile::FisRules = c.fisRules;
    racefile::RaceDiscipline = c.code;
    // The 7 is a marker that is no valid maximum, so finding it afterwards proves that a refused
    // discipline wrote nothing.
    points::DisciplineMaxPoints = 7;
    racefile::WeatherValue10 = 7;
    // The dialogs object collects prompts over all cases, so the count taken here is the index of
    // the first prompt this case adds.
    const size_t before = dialogs.Prompts().size();
    points::mnuCLC_CHK_Rtns();  // no race files: the file check fails after the points
    if (c.maxPoints == 0) {
      EXPECT_EQ(points::DisciplineMaxPoints, 7);
      // This must stop the test on failure, as the next line would otherwise read past the end of
      // the list.
      ASSERT_GT(dialogs.Prompts().size(), before);
      EXPECT_EQ(dialogs.Prompts()[before], "UNKNOWN DISCIPLINE - PLEASE RE-ENTER");
    } else {
      EXPECT_EQ(points::DisciplineMaxPoints, c.maxPoints);
      // National rules also store the 500 in WeatherValue10; FIS rules leave it untouched.
      EXPECT_EQ(racefile::WeatherValue10, c.fisRules ? 7 : 500);
    }
  }
}

TEST_F(FValuesTest, TheRaceFilesACalculationNeeds) {
  testsupport::TempDir dir;
  testsupport::ScriptedDialogs dialogs;
  racefile::RaceFolder = dir.folder();
  racefile::RaceName = "SL1";
  testsupport::WriteFileBytes(
      dir.file("SL1.HDR"),
      testsupport::ReadFileBytes(std::string(TRIV_TEST_DATA) + "/reports/SL1.HDR"));
  // Blanks plus the two line-end characters make exactly one full racer record.
  testsupport::WriteFileBytes(dir.file("SL1.RCR"),
                              std::string(racefile::kRacerRecordLength - 2, ' ') + "\r\n");

  racefile::FisRules = true;
  racefile::RaceDiscipline = " S";
  racefile::RaceLevel = "FIS";
  EXPECT_FALSE(points::mnuCLC_CHK_Rtns());
  EXPECT_TRUE(dialogs.WasAsked("WEATHER INFORMATION MISSING"));

  // A league race needs no weather.
  racefile::RaceLevel = "LGR";
  racefile::RaceDiscipline = " S";
  EXPECT_TRUE(points::mnuCLC_CHK_Rtns());

  // A weather file of blanks is enough to pass this check.
  testsupport::WriteFileBytes(dir.file("SL1.WTH"), std::string(75, ' '));
  racefile::RaceLevel = "FIS";
  racefile::RaceDiscipline = " S";
  EXPECT_TRUE(points::mnuCLC_CHK_Rtns());
  EXPECT_EQ(points::DisciplineMaxPoints, 165);
}

}  // namespace
