// The para factors of a race: the discipline they are looked up by, on and off, the
// outcomes of a class look-up, the class check with its report, factoring and unfactoring
// the racer file, and the F-value of a discipline.
#include "points/ParaFactors.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/FileNumbers.h"
#include "platform/Clock.h"
#include "points/ParaFixture.h"
#include "racefile/WeatherFile.h"
#include "reports/ReportState.h"

namespace {

using paratest::Racer;

// Nothing is added to ParaTest, but its starting state matters: GetFactorDisc expects para to be
// off at first, and the factoring tests set no discipline and count on the slalom column, so LW2
// gets 0.85. The mode in RaceParaFactors() and racefile::RaceDiscipline are shared by all calls,
// so a test needing other values sets them before it looks anything up.
class ParaFactorsTest : public paratest::ParaTest {};

TEST_F(ParaFactorsTest, GetFactorDisc) {
  const points::ParaFactors& para = points::RaceParaFactors();
  EXPECT_EQ(para.GetFactorDisc(" D"), "DH");
  EXPECT_EQ(para.GetFactorDisc("GS"), "GS");
  EXPECT_EQ(para.GetFactorDisc("SC"), "SC");
  EXPECT_EQ(para.GetFactorDisc("SX"), "");
  // The two-character code counts, blank included: " D" has a column, while a bare "S" has none
  // here. FactorColumnOf below is the more lenient way in.
  EXPECT_EQ(para.GetFactorDisc("S"), "");
  EXPECT_FALSE(para.isParaActive());
  points::RaceParaFactors().SetParaActive();
  EXPECT_TRUE(points::RaceParaFactors().isParaActive());
  // The object is fetched again after the reset, so the check does not rest on a reference taken
  // before it.
  points::ResetParaFactors();
  EXPECT_FALSE(points::RaceParaFactors().isParaActive());
}

// Codes of one letter work with the blank on either side or with none: "D" gives DH, " S" gives SL
// and "G " gives GS. An unknown or empty code gives an empty column name, not a default column.
TEST_F(ParaFactorsTest, OneLetterCodesFindTheirColumns) {
  const points::ParaFactors& para = points::RaceParaFactors();
  EXPECT_EQ(points::FactorColumnOf(para, "D"), "DH");
  EXPECT_EQ(points::FactorColumnOf(para, " S"), "SL");
  EXPECT_EQ(points::FactorColumnOf(para, "G "), "GS");
  EXPECT_EQ(points::FactorColumnOf(para, "SX"), "");
  EXPECT_EQ(points::FactorColumnOf(para, ""), "");
}

// GetFactor, Factor and CheckFactor are asked the same question, as they differ in what they tell.
// Both factor calls fall back to 1.0, and status 1 separates that fallback from a blank class,
// which is 1.0 with status 0. CheckFactor asks for less than a usable factor: LW6 has a row with a
// blank slalom value, so it passes the check although its status is 1.
TEST_F(ParaFactorsTest, TheOutcomesOfALookUp) {
  ASSERT_TRUE(ImportFactors(paratest::kFactors));
  points::ParaFactors& para = points::RaceParaFactors();
  struct Case {
    std::string what, discipline, group;
    double get, factor;
    int status;
    bool check;
  };
  const Case cases[] = {
      {"blank class", " S", "   ", 1.0, 1.0, 0, true},
      {"row and column", " S", "LW2", 0.85, 0.85, 0, true},
      {"row and column, padded class", " S", "LW2       ", 0.85, 0.85, 0, true},
      {"row, blank value", " S", "LW6", 1.0, 1.0, 1, true},
      {"no row", " S", "XX", 1.0, 1.0, 1, false},
      {"no column for the discipline", "SC", "LW2", 1.0, 1.0, 1, false},
      {"ski cross has no column", "SX", "LW2", 1.0, 1.0, 1, false},
  };
  for (const Case& c : cases) {
    // The look-up takes the discipline from this global and just the class from its argument, so
    // it must be set before the calls.
    racefile::RaceDiscipline = c.discipline;
    // Starts at neither outcome, so a look-up that forgets to write the status fails the test.
    int status = -1;
    EXPECT_DOUBLE_EQ(para.GetFactor(c.group), c.get) << c.what;
    EXPECT_DOUBLE_EQ(para.Factor(c.group, status), c.factor) << c.what;
    EXPECT_EQ(status, c.status) << c.what;
    EXPECT_EQ(para.CheckFactor(c.group), c.check) << c.what;
  }
  // A class or column that is not found is an ordinary answer and must not bring up a dialog,
  // unlike the failing look-ups tested further down.
  EXPECT_TRUE(dialogs->Prompts().empty());
}

// A class matches in any letter case, typed either way in the factor file or the racer's group.
TEST_F(ParaFactorsTest, ClassesMatchWithoutRegardToLetterCase) {
  ASSERT_TRUE(
      ImportFactors("Class,DH,SL,GS,SG\r\n"
                    "LW2,0.80,0.85,0.82,0.84\r\n"
                    "lw6,0.90,0.91,0.93,0.94\r\n"
                    "Vi1,0.60,0.62,0.64,0.66\r\n"));
  points::ParaFactors& para = points::RaceParaFactors();
  racefile::RaceDiscipline = " S";
  struct Case {
    const char* group;
    double factor;
    int status;
  };
  // Ignoring case must not loosen the match to a part of the name: "LW" and "lw22" both miss
  // although LW2 has a row.
  const Case cases[] = {
      {"LW2", 0.85, 0}, {"lw2", 0.85, 0}, {"Lw2  ", 0.85, 0}, {"LW6", 0.91, 0},
      {"lw6", 0.91, 0}, {"VI1", 0.62, 0}, {"vi1", 0.62, 0},   {"Vi1", 0.62, 0},
      {"LW", 1.0, 1},   {"lw22", 1.0, 1}, {"xx", 1.0, 1},
  };
  for (const Case& c : cases) {
    int status = -1;
    EXPECT_DOUBLE_EQ(para.Factor(c.group, status), c.factor) << c.group;
    EXPECT_EQ(status, c.status) << c.group;
    // Check and status agree here because every row of this table has a slalom value; with a blank
    // value they would part.
    EXPECT_EQ(para.CheckFactor(c.group), c.status == 0) << c.group;
  }
  EXPECT_TRUE(dialogs->Prompts().empty());
}

TEST_F(ParaFactorsTest, ALookUpThatFailsEndsThroughTheErrorDialogAsNoFactor) {
  points::ParaFactors& para = points::RaceParaFactors();
  // No factor table yet, then an empty one (the move to the first row fails).
  for (const std::string& factors : {std::string(), std::string("Class,DH,SL,GS,SG\r\n")}) {
    // The first pass imports nothing, so the table is absent; the second imports a header alone,
    // which leaves a table without rows.
    if (!factors.empty()) ASSERT_TRUE(ImportFactors(factors));
    const size_t asked = dialogs->Prompts().size();
    // Starts at 0, the value for success, so the 1 expected below must come from the failed
    // look-up.
    int status = 0;
    EXPECT_DOUBLE_EQ(para.Factor("LW2", status), 1.0);
    EXPECT_EQ(status, 1);
    EXPECT_DOUBLE_EQ(para.GetFactor("LW2"), 1.0);
    EXPECT_FALSE(para.CheckFactor("LW2"));
    // One prompt for each of the three calls above: a failure is reported every time, not just
    // once.
    ASSERT_EQ(dialogs->Prompts().size(), asked + 3);
    EXPECT_EQ(dialogs->Prompts().back().substr(0, 8), "Error # ");
  }
}

// Run times are checked in fields 15 and 16, the factor text in field 37. For LW2, 45.20 x 0.85 =
// 38.42 and 46.00 x 0.85 = 39.10. Field 17 still shows 045.20, the first run as entered, after
// factoring.
TEST_F(ParaFactorsTest, FactoringMultipliesTheEnteredTimesAndLeavesDeletedRecords) {
  ASSERT_TRUE(ImportFactors(paratest::kFactors));
  points::RaceParaFactors().SetParaActive();
  Racer lw2{.name = "SMITH John", .bib = "7", .group = "LW2", .run1 = 45.2f, .run2 = 46.0f};
  Racer none{.name = "BLANK Bo", .bib = "8", .group = "", .run1 = 50.0f, .run2 = 51.0f};
  Racer blankValue{.name = "LOW Lu", .bib = "9", .group = "LW6", .run1 = 60.0f};
  Racer deleted{.name = "GONE Gus", .bib = "10", .group = "LW2", .run1 = 70.0f, .run2 = 71.0f};
  // Kept aside so the record can be compared byte for byte after both rewrites; a deleted racer
  // must not be factored even though LW2 has a factor.
  const racefile::RacerRecord deletedRecord = paratest::DeletedRecordOf(deleted);
  WriteRecords({paratest::RecordOf(lw2), paratest::RecordOf(none), paratest::RecordOf(blankValue),
                deletedRecord});

  points::RaceParaFactors().AddFactorFromFile();
  EXPECT_EQ(Field(1, 15), "038.42");
  EXPECT_EQ(Field(1, 16), "039.10");
  EXPECT_EQ(Field(1, 17), "045.20");
  EXPECT_EQ(Field(1, 37), "00.8500000");
  EXPECT_EQ(Field(2, 15), "050.00");  // no class: factor 1
  EXPECT_EQ(Field(2, 37), "01.0000000");
  EXPECT_EQ(Field(3, 15), "060.00");  // a blank factor leaves the time as entered
  EXPECT_EQ(Field(3, 16), "      ");  // no run-2 time stays blank
  EXPECT_EQ(Field(3, 37), "01.0000000");
  EXPECT_EQ(ReadRecord(4).Bytes(), deletedRecord.Bytes());
  // The whole file is kept to show that factoring, unfactoring and factoring again ends in the
  // same bytes, so rounding does not build up over the rounds.
  const std::string factored = testsupport::ReadFileBytes(RacerFile());

  points::RaceParaFactors().RemoveFactorFromFile();
  EXPECT_EQ(Field(1, 15), "045.20");
  EXPECT_EQ(Field(1, 16), "046.00");
  EXPECT_EQ(Field(1, 37), "01.0000000");
  EXPECT_EQ(ReadRecord(4).Bytes(), deletedRecord.Bytes());

  points::RaceParaFactors().AddFactorFromFile();
  EXPECT_EQ(testsupport::ReadFileBytes(RacerFile()), factored);
  EXPECT_TRUE(dialogs->Prompts().empty());
}

// The discipline changes before the old factor is removed, so removal must not rely on the new
// column: 85.00 / 0.82 would give 103.66 instead of 100.00. Adding without removing must not
// compound either, as 85.00 x 0.82 is 69.70, not the 82.00 expected.
TEST_F(ParaFactorsTest, ADisciplineChangeRefactorsWithTheNewColumn) {
  ASSERT_TRUE(ImportFactors(paratest::kFactors));
  points::RaceParaFactors().SetParaActive();
  WriteRacers({{.group = "LW2", .run1 = 100.0f}});
  points::RaceParaFactors().AddFactorFromFile();
  EXPECT_EQ(Field(1, 15), "085.00");
  racefile::RaceDiscipline = " G";
  points::RaceParaFactors().RemoveFactorFromFile();
  points::RaceParaFactors().AddFactorFromFile();
  EXPECT_EQ(Field(1, 15), "082.00");
  EXPECT_EQ(Field(1, 37), "00.8200000");
}

TEST_F(ParaFactorsTest, TheClassCheckReportsBibAndNameOfRacersWithoutAFactor) {
  ASSERT_TRUE(ImportFactors(paratest::kFactors));
  platform::SetClockOverride({2025, 2, 3, 14, 5, 9});
  // XX and B9 have no row and must be listed. The blank class and LW6 with its blank value pass,
  // as they do in CheckFactor, and the deleted racer is skipped despite its bad class.
  WriteRecords({paratest::RecordOf({.name = "GOOD Gil", .bib = "1", .group = "LW2"}),
                paratest::RecordOf({.name = "ODD Otto", .bib = "12", .group = "XX"}),
                paratest::RecordOf({.name = "NONE Nat", .bib = "3", .group = ""}),
                paratest::DeletedRecordOf({.name = "GONE Gus", .bib = "4", .group = "XX"}),
                paratest::RecordOf({.name = "BLANK Bea", .bib = "5", .group = "LW6"}),
                paratest::RecordOf({.name = "WRONG Wes", .bib = "106", .group = "B9"})});
  reports::RptId = "RACECALC";  // the report written last is not overwritten
  EXPECT_FALSE(points::RaceParaFactors().FactorGroupOkay());
  EXPECT_TRUE(points::FactorReportPending);
  EXPECT_EQ(reports::RptPath, race.file("SL1.TMP"));
  const std::string report = testsupport::ReadFileBytes(race.file("SL1.TMP"));
  EXPECT_NE(report.find("RACERS WITH INVALID GROUP/CLASS CODES FOR FACTOR LOOK UP"),
            std::string::npos);
  EXPECT_NE(report.find("DATE:02-03-2025  TIME: 14:05:09"), std::string::npos);
  // Bibs are right-aligned to seven characters: five blanks before 12, four before 106.
  EXPECT_NE(report.find("\r\n     12 ODD Otto\r\n"), std::string::npos);
  EXPECT_NE(report.find("\r\n    106 WRONG Wes\r\n"), std::string::npos);
  for (const char* name : {"GOOD", "NONE", "GONE", "BLANK"})
    EXPECT_EQ(report.find(name), std::string::npos) << name;
  EXPECT_FALSE(common::IsFileOpen(reports::RptFileNo));
}

TEST_F(ParaFactorsTest, TheClassCheckPassesWithoutRacersOrWithGoodClasses) {
  ASSERT_TRUE(ImportFactors(paratest::kFactors));
  // Must come before WriteRacers, while the racer file does not exist yet; that counts as a pass
  // and not as an error.
  EXPECT_TRUE(points::RaceParaFactors().FactorGroupOkay());  // no racer file
  WriteRacers({{.group = "LW2"}, {.group = " "}});
  EXPECT_TRUE(points::RaceParaFactors().FactorGroupOkay());
  EXPECT_FALSE(points::FactorReportPending);
}

TEST_F(ParaFactorsTest, TheFValueOfADisciplineGoesIntoTheWeatherFile) {
  const std::string weather = race.file("SL1.WTH");
  // No weather file: the F-value only, nothing created.
  points::RaceParaFactors().ChangeDisc_Factor("KK");
  EXPECT_DOUBLE_EQ(racefile::DisciplineFValue, 870);
  EXPECT_FALSE(std::filesystem::exists(weather));

  // Three blank records of 75 bytes. The F-value belongs in the last four bytes of the second one,
  // at offset 75 + 71 = 146.
  testsupport::WriteFileBytes(weather, std::string(75 * 3, ' '));
  struct Case {
    bool para;
    std::string code, text;
    double value;
  };
  const Case cases[] = {
      {false, " D", "1250", 1250}, {false, "SC", "1360", 1360}, {false, "KK", " 870", 870},
      {true, "KK", "   0", 0},     {true, "SX", "   0", 0},     {false, " S", " 730", 730},
  };
  // The weather file is not reset between cases, so each value must overwrite all four characters:
  // " 870" after "1360" needs its leading blank. KK comes with para off and on, giving 870 and
  // then 0.
  for (const Case& c : cases) {
    if (c.para) points::RaceParaFactors().SetParaActive();
    else points::RaceParaFactors().SetParaDeactive();
    points::RaceParaFactors().ChangeDisc_Factor(c.code);
    EXPECT_DOUBLE_EQ(racefile::DisciplineFValue, c.value) << c.code;
    EXPECT_EQ(testsupport::ReadFileBytes(weather).substr(75 + 71, 4), c.text) << c.code;
  }
  // A code outside the table leaves the F-value as it was.
  points::RaceParaFactors().ChangeDisc_Factor("XX");
  // 730 is left from the last case above, so the order of the cases matters here.
  EXPECT_DOUBLE_EQ(racefile::DisciplineFValue, 730);
}

}  // namespace

// The header being saved sits in the field table while the F-value step reads and writes the
// weather record and the rewrites unpack every racer: it is the header's again afterwards.
TEST_F(ParaFactorsTest, TheFValueStepAndTheRewritesKeepTheCallersFieldTable) {
  ASSERT_TRUE(ImportFactors(paratest::kFactors));
  testsupport::WriteFileBytes(
      race.file("SL1.WTH"),
      testsupport::ReadFileBytes(std::string(TRIV_TEST_DATA) + "/selftest/races/SLNAT.WTH"));
  WriteRacers({{.name = "SMITH John", .group = "LW2", .run1 = 100.0f}});
  racefile::DefineRecordFields("HDR");
  racefile::cFLD[1][1] = "ALPINE SKI CLUB";
  racefile::cFLD[6][1] = "12-03-2026/ MONT TREMBLANT";
  racefile::cFLD[7][1] = "G";
  racefile::RaceDiscipline = " G";
  // A copy taken before any call, since the calls below use cFLD themselves and could leave a
  // weather or racer record in it.
  const racefile::FieldTable header = racefile::cFLD;
  points::ParaFactors& para = points::RaceParaFactors();
  // Para is off in the first round and on in the second, so the table is compared after both ways
  // through the three calls.
  for (const bool active : {false, true}) {
    if (active) para.SetParaActive();
    para.ChangeDisc_Factor("G");
    para.RemoveFactorFromFile();
    para.AddFactorFromFile();
    for (int k = 1; k < racefile::kFieldRows; ++k)
      for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(racefile::cFLD[static_cast<size_t>(k)][static_cast<size_t>(c)],
                  header[static_cast<size_t>(k)][static_cast<size_t>(c)])
            << active << " field " << k;
  }
  // With para on, G still has an F-value of 1010, whereas KK drops to 0 in the test above.
  EXPECT_EQ(testsupport::ReadFileBytes(race.file("SL1.WTH")).substr(75 + 71, 4), "1010");
  // 100.00 x 0.82 applied once; two rounds of the loop must not compound it to 67.24.
  EXPECT_EQ(Field(1, 15), "082.00");
}
