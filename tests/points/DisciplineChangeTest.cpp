// Seed points that follow a change of the race discipline, typed seed points, the best-of
// time and the run-1 start position check.
#include "points/DisciplineChange.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/NumberText.h"
#include "platform/Clock.h"
#include "points/ParaFixture.h"
#include "racefile/FieldTables.h"
#include "racers/RacerState.h"
#include "reports/ReportState.h"
#include "session/EntryModes.h"

namespace {

using racefile::cFLD;

// Runs the seed-point, best-time and start-position functions against the in-memory field table
// cFLD and a racer file made for the test, using the helpers of paratest::ParaTest. The best-time
// and typed-points tests fill cFLD, call, and read cFLD back. The discipline and start-position
// tests mostly write racer records, call, then check the stored records and the prompts the
// dialogs recorded; there a true result means refused. Some inputs are globals, such as the
// combined seed discipline, the seed rank and late-entry mode, so they are set before the call
// that reads them.
class DisciplineChangeTest : public paratest::ParaTest {};

// --- UpdateBestRunTime -----------------------------------------------------------------

TEST_F(DisciplineChangeTest, TheBestOfTimeIsTheBetterOfTheTwoRuns) {
  // run1 and run2 go into fields 15 and 16, and best is what field 22 must hold afterwards. The
  // new time replaces the run named by field, so its partner is the other one: run 1 for field 16,
  // run 2 for field 15.
  struct Case {
    int field;
    std::string newTime, run1, run2, best;
  };
  // The result has three whole digits and two decimals, so a typed 64.9 comes out as 064.90. Blank
  // and zero both rank as 999.99, which lets a real partner win and leaves 999.99 when neither run
  // has a time.
  const Case cases[] = {
      {16, "065.20", "064.90", "065.20", "064.90"},  // the partner is better
      {16, "063.10", "064.90", "063.10", "063.10"},  // the new time is better
      {16, "064.90", "064.90", "064.90", "064.90"},  // equal: the partner
      {16, "0", "", "0", "999.99"},                  // a zero time, no partner
      {15, "64.9", "64.9", "", "064.90"},            // no run 2 yet
      {15, "", "", "065.00", "065.00"},              // no new time: the partner
      {15, "000.00", "000.00", "070.00", "070.00"},  // zero counts as 999.99
  };
  for (const Case& c : cases) {
    cFLD[15][1] = c.run1;
    cFLD[16][1] = c.run2;
    points::UpdateBestRunTime(c.newTime, c.field);
    EXPECT_EQ(cFLD[22][1], c.best) << c.field << " " << c.newTime;
  }
}

TEST_F(DisciplineChangeTest, AnotherFieldBlanksTheBestOfTime) {
  cFLD[15][1] = "064.90";
  // An old best time is loaded first, so a call that did nothing would fail the check.
  cFLD[22][1] = "064.90";
  points::UpdateBestRunTime("064.90", 10);
  EXPECT_EQ(cFLD[22][1], "");
}

TEST_F(DisciplineChangeTest, AnEnteredTimeIsFactoredInAParaEventBeforeItCounts) {
  ASSERT_TRUE(ImportFactors(paratest::kFactors));
  points::RaceParaFactors().SetParaActive();
  cFLD[35][1] = "LW2";
  cFLD[37][1] = "1.0";
  // With the factor 0.85 the typed 45.20 becomes 45.20 x 0.85 = 38.42, which beats the 040.00 in
  // field 16. Field 37 starts at 1.0 and must end up holding the factor applied.
  cFLD[17][1] = "0045.20";  // as typed; the passed text is not used
  cFLD[15][1] = "038.42";
  cFLD[16][1] = "040.00";
  points::UpdateBestRunTime("ignored", 17);
  EXPECT_EQ(cFLD[22][1], "038.42");
  EXPECT_EQ(cFLD[37][1], "00.8500000");
  // Outside a para event the entered time counts as it is.
  points::RaceParaFactors().SetParaDeactive();
  // Unfactored, 45.20 loses to field 16's 040.00. The 038.42 loaded into field 15 does not count,
  // because an entered time stands in for run 1.
  points::UpdateBestRunTime("ignored", 17);
  EXPECT_EQ(cFLD[22][1], "040.00");
}

// --- ChangeRaceDiscipline -------------------------------------------------------------

using paratest::Racer;

// A racer with seed points for slalom (field 4 in a slalom race) and the other disciplines.
Racer Seeded(const std::string& name, float dh, float sl, float sc = -1, float sg = -1) {
  // Mind the order: the parameters take sc before sg, but field 30 holds sg and field 31 holds sc.
  // The default -1 means no points. Field 4 repeats the slalom points as text, 12.5 becoming
  // 0012.50.
  Racer r{.name = name};
  r.singles = {{27, dh}, {28, sl}, {30, sg}, {31, sc}};
  r.texts = {{4, common::STRNUM(sl, 4, 2)}, {36, " S"}};
  return r;
}

TEST_F(DisciplineChangeTest, NothingToDoLeavesTheRacerFileAlone) {
  WriteRacers({Seeded("SMITH John", 41, 12.5)});
  const std::string before = testsupport::ReadFileBytes(RacerFile());
  // Each pair is the new code, then the old one: equal codes, a blank old code, a blank new code,
  // and equal one-letter codes.
  const std::pair<std::string, std::string> cases[] = {
      {"SL", "SL"}, {"DH", "  "}, {"", "SX"}, {" S", " S"}};
  for (const auto& [next, old] : cases) {
    EXPECT_FALSE(points::ChangeRaceDiscipline(next, old)) << next << "<-" << old;
    EXPECT_EQ(testsupport::ReadFileBytes(RacerFile()), before);
  }
  EXPECT_TRUE(dialogs->Prompts().empty());
}

TEST_F(DisciplineChangeTest, SlalomToDownhillRewritesFields4And36OfEveryLiveRacer) {
  // Gus has no downhill points, so counting him would refuse the change; his record must also stay
  // the same byte for byte.
  const racefile::RacerRecord deleted = paratest::DeletedRecordOf(Seeded("GONE Gus", -1, 3));
  WriteRecords({paratest::RecordOf(Seeded("SMITH John", 41, 12.5)), deleted,
                paratest::RecordOf(Seeded("BROWN Anna", 50.555f, 22))});
  EXPECT_FALSE(points::ChangeRaceDiscipline("DH", "SL"));
  EXPECT_EQ(ReadRecord(1).Text(4), "0041.00");
  EXPECT_EQ(ReadRecord(1).Text(36), "DH ");
  // Field 4 is text with two decimals, so 50.555 is rounded to 0050.56.
  EXPECT_EQ(ReadRecord(3).Text(4), "0050.56");
  EXPECT_EQ(ReadRecord(3).Text(36), "DH ");
  EXPECT_EQ(ReadRecord(2).Bytes(), deleted.Bytes());
  EXPECT_EQ(racefile::RacerCount, 3);
  EXPECT_TRUE(dialogs->Prompts().empty());
  // The header's one-letter code gives the field its two characters.
  EXPECT_FALSE(points::ChangeRaceDiscipline(" S", "DH"));
  // Field 4 held the downhill 0041.00 by now, so 0012.50 has to come from the slalom points in
  // field 28.
  EXPECT_EQ(ReadRecord(1).Text(4), "0012.50");
  EXPECT_EQ(ReadRecord(1).Text(36), " S ");
}

TEST_F(DisciplineChangeTest, ARacerWithoutPointsRefusesTheChangeAndIsReported) {
  // The clock is fixed because the report prints its date and time, checked below.
  platform::SetClockOverride({2025, 2, 3, 14, 5, 9});
  Racer blankSeed = Seeded("BLANK Bea", 30, 15);
  // Assigning texts replaces the whole list, so the discipline text in field 36 goes too. Field 28
  // still holds 15.
  blankSeed.texts = {{4, ""}};  // no points for the race discipline
  const racefile::RacerRecord deleted = paratest::DeletedRecordOf(Seeded("GONE Gus", -1, 3));
  WriteRecords({paratest::RecordOf(Seeded("SMITH John", 41, 12.5)),
                paratest::RecordOf(Seeded("NOPOINTS Ned", -1, 22)), deleted,
                paratest::RecordOf(blankSeed)});
  reports::RptId = "RACECALC";
  EXPECT_TRUE(points::ChangeRaceDiscipline("DH", "SL"));
  ASSERT_FALSE(dialogs->Prompts().empty());
  EXPECT_EQ(dialogs->Prompts()[0],
            "The following Racers have no points entered\rPlease correct in order to continue");
  // Field 4 stays; the slalom field keeps what field 4 held, a blank one as no points.
  EXPECT_EQ(ReadRecord(1).Text(4), "0012.50");
  EXPECT_EQ(ReadRecord(1).Single(28), 12.5f);
  EXPECT_EQ(ReadRecord(2).Text(4), "0022.00");
  EXPECT_EQ(ReadRecord(4).Text(4), "       ");
  // The 15 set at the start is overwritten from the blank field 4, even though the change itself
  // is refused.
  EXPECT_EQ(ReadRecord(4).Single(28), -1.0f);
  EXPECT_EQ(ReadRecord(3).Bytes(), deleted.Bytes());
  const std::string report = testsupport::ReadFileBytes(race.file("SL1.TMP"));
  EXPECT_NE(report.find("RACERS WITH MISSING SEED POINTS REPORT"), std::string::npos);
  EXPECT_NE(report.find("\r\n    DOWNHILL\r\n"), std::string::npos);
  // The name fills 40 columns after a four-blank margin: 12 characters and 28 blanks.
  EXPECT_NE(report.find("\r\n    NOPOINTS Ned" + std::string(28, ' ') + "\r\n"), std::string::npos);
  EXPECT_NE(report.find("DATE:02-03-2025  TIME: 14:05:09"), std::string::npos);
  EXPECT_EQ(report.find("SMITH"), std::string::npos);
  EXPECT_EQ(report.find("GONE"), std::string::npos);
}

TEST_F(DisciplineChangeTest, AnOldRecordWithZeroHasNoPointsACurrentOneHasZero) {
  racefile::RacerRecord legacy = paratest::RecordOf(Seeded("OLD Olaf", 0, 12.5));
  // Version 0 marks the record as an old one, where a zero cannot be told from missing points.
  legacy.SetVersion(0);
  WriteRecords({paratest::RecordOf(Seeded("NEW Nina", 0, 12.5)), legacy});
  EXPECT_TRUE(points::ChangeRaceDiscipline("DH", "SL"));
  // Nina alone passes with the same zero, so the refusal above was due to the old record.
  WriteRecords({paratest::RecordOf(Seeded("NEW Nina", 0, 12.5))});
  EXPECT_FALSE(points::ChangeRaceDiscipline("DH", "SL"));
  EXPECT_EQ(ReadRecord(1).Text(4), "0000.00");
}

TEST_F(DisciplineChangeTest, ACombinedRaceIsSeededFromTheChosenDiscipline) {
  racers::ScSeedDiscipline = "SG";
  // The super-G points are 30 (field 30) and the combined points 25 (field 31), so the value found
  // shows which field was used.
  WriteRacers({Seeded("SMITH John", 41, 12.5, 25, 30)});
  EXPECT_FALSE(points::ChangeRaceDiscipline("SC", "SL", 0));
  EXPECT_EQ(ReadRecord(1).Text(4), "0030.00");
  EXPECT_EQ(ReadRecord(1).Single(31), 30.0f);  // kept as combined points too
  // Written afresh because the call above changed field 31 to 30.
  WriteRacers({Seeded("SMITH John", 41, 12.5, 25, 30)});
  EXPECT_FALSE(points::ChangeRaceDiscipline("AC", "SL", 2));
  EXPECT_EQ(ReadRecord(1).Text(4), "0030.00");
  EXPECT_EQ(ReadRecord(1).Single(31), 25.0f);  // run-2 entry leaves field 31
  // The check looks at field 31 whatever seeds the race.
  WriteRacers({Seeded("SMITH John", 41, 12.5, -1, 30)});
  EXPECT_TRUE(points::ChangeRaceDiscipline("SC", "SL"));
}

TEST_F(DisciplineChangeTest, SkiCrossAndGiantSlalomSwapTheCards) {
  // Ski cross takes its card from field 41 and its points from field 32; giant slalom takes them
  // from fields 40 and 29. The chosen card goes into field 2, or seven zeros when there is none.
  Racer r = Seeded("SMITH John", 41, 12.5);
  r.singles.push_back({29, 20});
  r.singles.push_back({32, 5});
  r.texts.push_back({40, "1234567"});
  r.texts.push_back({41, "7654321"});
  Racer noCards = r;
  noCards.name = "NOCARD Nat";
  noCards.texts = {{40, ""}, {41, ""}};
  WriteRacers({r, noCards});
  EXPECT_FALSE(points::ChangeRaceDiscipline("SX", "SL"));
  EXPECT_EQ(ReadRecord(1).Text(2), "7654321");
  EXPECT_EQ(ReadRecord(1).Text(4), "0005.00");
  EXPECT_EQ(ReadRecord(2).Text(2), "0000000");
  EXPECT_FALSE(points::ChangeRaceDiscipline("GS", "SX"));
  EXPECT_EQ(ReadRecord(1).Text(2), "1234567");
  EXPECT_EQ(ReadRecord(1).Text(4), "0020.00");
  EXPECT_EQ(ReadRecord(2).Text(2), "0000000");
}

TEST_F(DisciplineChangeTest, AParaEventKeepsToDisciplinesWithFactors) {
  ASSERT_TRUE(ImportFactors(paratest::kFactors));
  points::RaceParaFactors().SetParaActive();
  WriteRacers({Seeded("SMITH John", 41, 12.5)});
  // A refusal must come before any racer is rewritten, so the file is compared with these bytes
  // after each one.
  const std::string before = testsupport::ReadFileBytes(RacerFile());
  struct Case {
    std::string code, message;
  };
  // The first two are barred as disciplines; the third fails because the imported factors do not
  // cover it.
  const Case refused[] = {
      {"KK", "KINDER KOMPI is not a Valid Discipline for a Para Event"},
      {"SX", "SKIER CROSS is not a Valid Discipline for a Para Event"},
      {"SC", "The Para Event Factor File has no Factors for the <  SC  > Discipline"},
  };
  for (const Case& c : refused) {
    EXPECT_TRUE(points::ChangeRaceDiscipline(c.code, " S")) << c.code;
    EXPECT_EQ(dialogs->Prompts().back(), c.message);
    EXPECT_EQ(testsupport::ReadFileBytes(RacerFile()), before);
  }
  // The header's one-letter code finds the downhill factors.
  EXPECT_FALSE(points::ChangeRaceDiscipline(" D", " S"));
  EXPECT_EQ(ReadRecord(1).Text(4), "0041.00");
  EXPECT_EQ(ReadRecord(1).Text(36), " D ");
}

// --- StoreDisciplinePoints -------------------------------------------------------------

TEST_F(DisciplineChangeTest, TypedPointsGoIntoTheRaceDisciplinesField) {
  racers::SxSeedRank = "4";
  struct Case {
    std::string code, typed, stored;
    int field;
  };
  // Field 0 means no points field may change: downhill points are still formatted, but not stored
  // in fields 27 to 33.
  const Case cases[] = {
      {"SX", "12", "0012.00", 32}, {"S", "12.5", "0012.50", 28}, {"AC", "", "0000.00", 31},
      {"KK", "3", "0003.00", 33},  {"DH", "12", "0012.00", 0},
  };
  for (const Case& c : cases) {
    // A marker in every field shows up a write to the wrong one.
    for (int f = 27; f <= 34; ++f) cFLD[static_cast<size_t>(f)][1] = "untouched";
    std::string points = c.typed;
    points::StoreDisciplinePoints(c.code, points);
    EXPECT_EQ(points, c.stored) << c.code;
    for (int f = 27; f <= 33; ++f)
      EXPECT_EQ(cFLD[static_cast<size_t>(f)][1], f == c.field ? c.stored : "untouched") << c.code;
    // Field 34 takes the seed rank, and for ski cross alone.
    EXPECT_EQ(cFLD[34][1], c.code == "SX" ? "4" : "untouched") << c.code;
  }
}

// --- CheckStartPosition ----------------------------------------------------------------

TEST_F(DisciplineChangeTest, AStartPositionHeldByAnotherRacerIsRefused) {
  WriteRecords({paratest::RecordOf({.name = "ONE Ola", .card = "1111111", .texts = {{6, "1"}}}),
                paratest::RecordOf({.name = "TWO Tom", .card = "2222222", .texts = {{6, "2"}}}),
                paratest::DeletedRecordOf({.name = "GONE Gus", .texts = {{6, "9"}}}),
                paratest::RecordOf({.name = "THREE Tia", .card = "3333333", .texts = {{6, "3"}}})});
  EXPECT_TRUE(points::CheckStartPosition("2", "ONE Ola", "1111111"));
  EXPECT_EQ(dialogs->Prompts().back(), "START POSITION ALREADY ASSIGNED");
  EXPECT_FALSE(points::CheckStartPosition(" 2 ", "TWO Tom", "2222222"));  // the racer's own
  EXPECT_FALSE(points::CheckStartPosition("4", "ONE Ola", "1111111"));
  EXPECT_FALSE(points::CheckStartPosition("9", "ONE Ola", "1111111"));  // a deleted racer's

  // Late entry accepts a position already held, here 2, without a prompt. The limit is the highest
  // live position plus one: 3 + 1 = 4, so 5 is refused. The deleted racer's 9 does not raise it.
  entry::LateEntryMode = true;
  // Counting prompts from here proves that the two accepted positions asked nothing.
  const size_t asked = dialogs->Prompts().size();
  EXPECT_FALSE(points::CheckStartPosition("2", "ONE Ola", "1111111"));
  EXPECT_FALSE(points::CheckStartPosition("4", "NEW Ned", "4444444"));
  EXPECT_TRUE(points::CheckStartPosition("5", "NEW Ned", "4444444"));
  EXPECT_EQ(dialogs->Prompts().back(),
            "START POSITION GREATER THAN HIGHEST START POSITION PLUS 1.");
  EXPECT_EQ(dialogs->Prompts().size(), asked + 1);
}

// No racers are written first, and the check must not create the file by looking for it.
TEST_F(DisciplineChangeTest, WithoutRacersEveryStartPositionIsFree) {
  EXPECT_FALSE(points::CheckStartPosition("7", "ONE Ola", "1111111"));
  EXPECT_FALSE(std::filesystem::exists(RacerFile()));
}

}  // namespace
