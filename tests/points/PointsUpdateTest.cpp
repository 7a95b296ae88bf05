// The points update into a new race: the copy, the new discipline, the points of the new
// list by name and card, the not-found report, the name checks and the cancels.
#include "points/PointsUpdate.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/Paths.h"
#include "common/Progress.h"
#include "league/LeagueFile.h"
#include "platform/Clock.h"
#include "points/ParaFixture.h"
#include "points/PointsImport.h"
#include "racefile/CopyOptions.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceFixtures.h"
#include "racefile/RaceStateFile.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"
#include "support/LeagueStateText.h"

namespace {

using paratest::Racer;
namespace fs = std::filesystem;

// Fixture for one update run from race SL1 to a new race. SetUp puts the old race on disk and
// scripts the two opening questions. A test adds its own answers, calls Run and then reads the
// files, globals and prompts that remain.
class PointsUpdateTest : public paratest::ParaTest {
 protected:
  void SetUp() override {
    ParaTest::SetUp();
    platform::SetClockOverride({2025, 2, 3, 14, 5, 9});
    racefile::RaceGender = "B";
    testsupport::WriteFileBytes(race.file("SL1.HDR"), openfix::HeaderFile("S", "B", "NAT"));
    // The jury and weather records are 75 bytes long, so this is two jury records and, below,
    // three weather records.
    testsupport::WriteFileBytes(race.file("SL1.JRY"), std::string(2 * 75, 'J'));
    testsupport::WriteFileBytes(race.file("SL1.WTH"), std::string(3 * 75, 'W'));
    deleted = paratest::DeletedRecordOf({.name = "GONE Gus", .card = "1234567"});
    // The tests address racers by their place here: 1 SMITH, 2 BROWN, 3 the deleted record, 4
    // MISSING, 5 GREEN. Number 4 is the one the list does not have, so changing the order breaks
    // the numbers used in the tests.
    WriteRecords({paratest::RecordOf(Old("SMITH John", "1234567")),
                  paratest::RecordOf(Old("BROWN Anna", "2345678")), deleted,
                  paratest::RecordOf(Old("MISSING Max", "7777777")),
                  paratest::RecordOf(Old("GREEN Lee", "3456789"))});
    list = PutFile("NATACA-points-update-list.csv",
                   paratest::Fixture("NATACA-points-update-list.csv"));
    // The handler reads the member when the dialog opens, so a test can point it at another file
    // before it calls Run.
    shell::SetFileDialogHandler([this](const shell::FileDialogRequest&) { return list; });
    // Stands in for the options window and confirms at once. The cancel test replaces it to take
    // the other way out.
    points::ShowUpdateOptionsDialog = [] { racefile::ConfirmUpdateOptions(false, false); };
    // The report is read at the moment the viewer would open, so a test can check its text after
    // Run has returned.
    reports::ShowReportViewerModal = [this] {
      ++viewerShown;
      report = testsupport::ReadFileBytes(reports::RptPath);
    };
    dialogs->Answer("Calculate Category", "1");
    dialogs->Answer("Update Racers Points from a New Points File", "2");
  }
  // The usual answers: the new name, racers without bibs, the new discipline.
  void Answers(const std::string& name, const std::string& discipline) {
    // Scripted answers are used in the order they were added. A test that wants another reply
    // first adds it, with a count of 1, before calling this.
    dialogs->Answer("Enter New File Name", name);
    dialogs->Answer("Blank ALL Assigned Bibs and Start Positions", "2");
    dialogs->Answer("Enter Race Discipline", discipline);
  }

  // A racer of the old race with old seed points everywhere.
  static Racer Old(const std::string& name, const std::string& card) {
    Racer r{.name = name, .card = card};
    // None of the points the tests expect is 500, so a field the update skipped shows up as 500.00
    // instead of passing unnoticed.
    for (int f = 27; f <= 33; ++f) r.singles.push_back({f, 500});
    r.texts = {{3, "CLB"}, {4, "0500.00"}, {8, "U16"}, {20, "CAN"}, {35, "OLD"}};
    return r;
  }
  // The callback notes when the caller's window is hidden and shown. A complete run gives false,
  // then true.
  void Run() {
    points::MenuUpdateRacersPoints([this](bool visible) { callerShown.push_back(visible); });
  }
  // Reads from SL2 only. Tests that name their race otherwise open that file themselves. A failed
  // read is reported, but an unfilled record is still returned.
  racefile::RacerRecord NewRecord(int recNo) {
    racefile::RacerRecord record;
    EXPECT_TRUE(racefile::ReadRacerFileRecord(race.file("SL2.RCR"), recNo, record));
    return record;
  }
  // Goes through the shared RacerRec and cFLD, so a call overwrites whatever racer was unpacked
  // there before.
  std::string NewField(int recNo, int field) {
    racefile::RacerRec = NewRecord(recNo);
    racefile::UnpackRacerRecord();
    return racefile::cFLD[static_cast<size_t>(field)][1];
  }
  // Counts prompts, not occurrences: a prompt that holds the text twice still adds one.
  int Count(const std::string& text) {
    int n = 0;
    for (const std::string& p : dialogs->Prompts()) n += p.find(text) != std::string::npos;
    return n;
  }

  racefile::RacerRecord deleted;
  // The report stays empty when the viewer does not open, so a check that a name is absent needs
  // viewerShown beside it.
  std::string list, report;
  int viewerShown = 0;
  std::vector<bool> callerShown;
};

// Runs the whole path from a slalom race to a downhill race, then checks the globals, the racer
// records, the report and the resources in turn.
TEST_F(PointsUpdateTest, TheNewRaceTakesThePointsOfTheListAndReportsTheOthers) {
  Answers("SL2", "DH");
  const std::string oldRacers = testsupport::ReadFileBytes(RacerFile());
  Run();

  EXPECT_EQ(racefile::RaceName, "SL2");
  // The typed DH is kept as the two-character code " D", the same form the header holds.
  EXPECT_EQ(racefile::RaceDiscipline, " D");
  EXPECT_EQ(shell::MainWindow.caption,
            "Trivenko " + common::ShortPathForDisplay(race.file("SL2.RCR")));
  EXPECT_EQ(callerShown, (std::vector<bool>{false, true}));
  EXPECT_EQ(testsupport::ReadFileBytes(RacerFile()), oldRacers);  // the old race is untouched

  // Found: every discipline from the list, field 4 from the downhill points, the class.
  const std::string smith[] = {"41.00", "12.50", "20.00", "30.00", "25.00", "5.00", "11.00"};
  // Fields 27 to 33 hold the points by discipline, so the index f - 27 starts at the downhill
  // value: field 27 is 41.00 and field 28, the slalom, is 12.50.
  for (int f = 27; f <= 33; ++f) EXPECT_EQ(NewField(1, f), smith[f - 27]) << f;
  // The new race is a downhill, so field 4 takes 41.00 from field 27 and pads it to seven
  // characters. A slalom race would give 0012.50.
  EXPECT_EQ(NewField(1, 4), "0041.00");
  // The class field is ten characters wide, filled up with blanks, so the comparison has to
  // include them.
  EXPECT_EQ(NewField(1, 35), "LW2       ");
  EXPECT_EQ(NewField(2, 35), " B1       ");
  EXPECT_EQ(NewField(5, 35), "LW10      ");
  // Not found: 999.00, 0.00 in ski cross, no class.
  EXPECT_EQ(NewField(4, 27), "999.00");
  // Ski cross is the exception among the disciplines: a racer who is not found gets zero there
  // instead of 999.00.
  EXPECT_EQ(NewField(4, 32), "0.00");
  EXPECT_EQ(NewField(4, 33), "999.00");
  EXPECT_EQ(NewField(4, 4), "0999.00");
  EXPECT_EQ(NewField(4, 35), "          ");
  // The deleted racer keeps its old points and is not listed.
  EXPECT_EQ(NewRecord(3).IsDeleted(), true);
  // The deleted record carries the same card number as SMITH John. Matching it by card would give
  // it 41.00 and treating it as not found would give 999.00; -1 rules out both.
  EXPECT_EQ(NewRecord(3).Single(27), -1.0f);

  EXPECT_EQ(viewerShown, 1);
  EXPECT_NE(report.find("RACERS NOT FOUND - ASSIGNED 999.00 POINTS"), std::string::npos);
  // The line breaks at both ends pin the whole line. The name column is 40 wide, 11 characters of
  // name and 29 blanks, and the club, class and nation come from the texts set in Old.
  EXPECT_NE(
      report.find("\r\n    MISSING Max" + std::string(29, ' ') + " 7777777 CAN     CLB U16\r\n"),
      std::string::npos);
  EXPECT_EQ(report.find("GONE"), std::string::npos);
  EXPECT_EQ(report.find("SMITH"), std::string::npos);

  // The new race's header, state and the pick database let go.
  EXPECT_EQ(testsupport::ReadFileBytes(race.file("SL2.HDR")).substr(5 * 65 + 46, 2), " D");
  const std::string state = testsupport::ReadFileBytes(race.file("SL2.MSR"));
  EXPECT_EQ(state.substr(0, state.find("\r\n")), "OP=" + race.file("SL2.RCR"));
  EXPECT_FALSE(points::PointsDb);
  EXPECT_FALSE(points::PickListLoaded);
  // Letting the database go means closing it and clearing the loaded flag. The file itself stays
  // in the race folder.
  EXPECT_TRUE(fs::exists(race.file("PickRacers.mdb")));
  EXPECT_FALSE(common::ProgressShowing);
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(PointsUpdateTest, InASkiCrossRaceNotFoundRacersHaveNoSkiCrossPoints) {
  racefile::RaceDiscipline = "SX";
  Answers("SX2", "SX");
  Run();
  // An assertion that stops the test, because the record below is read from a file with this name.
  ASSERT_EQ(racefile::RaceName, "SX2");
  racefile::RacerRecord record;
  ASSERT_TRUE(racefile::ReadRacerFileRecord(race.file("SX2.RCR"), 4, record));
  racefile::RacerRec = record;
  racefile::UnpackRacerRecord();
  // Field 4 follows the race's own discipline. In ski cross it therefore takes the 0.00 given to
  // racers who are not found, while the slalom field below still gets 999.00.
  EXPECT_EQ(racefile::cFLD[4][1], "0000.00");
  EXPECT_EQ(racefile::cFLD[28][1], "999.00");
}

TEST_F(PointsUpdateTest, TheNewNameMustBeAnotherSafeNameInTheRaceFolder) {
  // The name question comes back after each refusal, so these six are used up one by one before
  // SL2 is accepted. The first is the old race's name in lower case, which shows that case does
  // not make a name different.
  for (const char* name : {"sl1", "../escape", "sub/SL2", "SL*", "SL2.x", "  "})
    dialogs->Answer("Enter New File Name", name, 1);
  Answers("SL2", "S");
  Run();
  EXPECT_EQ(Count("CAN NOT COPY FILES TO SAME LOCATION AND NAMES"), 1);
  // The five are the two names with slashes, the asterisk, the period and the blank name.
  EXPECT_EQ(Count("Names CAN NOT contain Commas, Periods, Slashes, Colons or Semicolons"), 5);
  EXPECT_EQ(racefile::RaceName, "SL2");
  // Had "../escape" been taken as a path, the racer file would have landed in the folder above the
  // race.
  EXPECT_FALSE(fs::exists(race.path().parent_path() / "escape.RCR"));
  EXPECT_FALSE(fs::exists(race.path() / "sub"));
  EXPECT_EQ(NewField(1, 4), "0012.50");
}

TEST_F(PointsUpdateTest, OverwritingDeletesOnlyThatRacesKnownFiles) {
  // The last three only begin with SL2. Deleting by prefix or by a wildcard would take them along
  // with the old race.
  for (const char* name :
       {"SL2.RCR", "SL2.CLC", "SL2.FAC", "SL2.MSR", "SL2 notes.txt", "SL20.RCR", "SL2-old.CLC"})
    testsupport::WriteFileBytes(race.file(name), "keep?\r\n");
  dialogs->Answer("File Already Exists - OVERWRITE", "1", 1);  // No: another name
  dialogs->Answer("File Already Exists - OVERWRITE", "0");     // the cancel button: Yes
  Answers("SL2", "S");
  Run();
  // Two askings: the No leads back to the name question, where SL2 is typed again and the
  // overwrite question returns.
  EXPECT_EQ(Count("File Already Exists - OVERWRITE"), 2);
  for (const auto& view : dialogs->Views())
    if (view.prompt.find("File Already Exists") != std::string::npos)
      EXPECT_EQ(view.cancelCaption, "&Yes");  // the one button is No
  EXPECT_FALSE(fs::exists(race.file("SL2.CLC")));
  EXPECT_FALSE(fs::exists(race.file("SL2.FAC")));
  for (const char* kept : {"SL2 notes.txt", "SL20.RCR", "SL2-old.CLC"})
    EXPECT_EQ(testsupport::ReadFileBytes(race.file(kept)), "keep?\r\n") << kept;
  // Five records of 243 bytes, the deleted one included, have replaced the short placeholder text.
  EXPECT_EQ(testsupport::ReadFileBytes(race.file("SL2.RCR")).size(), 5u * 243u);
}

TEST_F(PointsUpdateTest, CancelsBeforeTheCopyChangeNoRaceFile) {
  struct Case {
    std::string what;
    std::function<void(testsupport::ScriptedDialogs&)> answer;
    bool optionsCancelled = false;
  };
  const Case cases[] = {
      {"name", [](auto& d) { d.AnswerInput("Enter New File Name", "SL2", 0); }},
      {"options", [](auto& d) { d.Answer("Enter New File Name", "SL2"); }, true},
      {"blank question",
       [](auto& d) {
         d.Answer("Enter New File Name", "SL2");
         d.Answer("Blank ALL Assigned Bibs", "0");
       }},
  };
  for (const Case& c : cases) {
    // A new script for each case, so that answers left over from one cancel cannot serve the next.
    testsupport::ScriptedDialogs answers;
    answers.Answer("Calculate Category", "1");
    answers.Answer("Update Racers Points", "2");
    c.answer(answers);
    // Added after the case's own answers, so the cancel of the last case is used first.
    answers.Answer("Blank ALL Assigned Bibs", "2");
    points::ShowUpdateOptionsDialog = [&c] {
      if (c.optionsCancelled) racefile::CancelUpdateOptions();
      else racefile::ConfirmUpdateOptions(false, false);
    };
    // Run appends to this list, so without the clear the second case would compare four entries
    // with two.
    callerShown.clear();
    Run();
    EXPECT_EQ(racefile::RaceName, "SL1") << c.what;
    EXPECT_FALSE(fs::exists(race.file("SL2.RCR"))) << c.what;
    EXPECT_FALSE(fs::exists(race.file("SL2.HDR"))) << c.what;
    EXPECT_FALSE(points::PointsDb) << c.what;
    EXPECT_FALSE(points::PickListLoaded) << c.what;
    EXPECT_EQ(callerShown, (std::vector<bool>{false, true})) << c.what;
  }
}

TEST_F(PointsUpdateTest, CancelAtTheDisciplineFinishesTheNewRaceWithItsDiscipline) {
  // DH is typed and then cancelled. The copy has been made by then, so the race is finished as the
  // slalom it was. Had DH been used, field 4 would read 0041.00.
  dialogs->AnswerInput("Enter Race Discipline", "DH", 0);
  Answers("SL2", "S");
  Run();
  EXPECT_EQ(racefile::RaceName, "SL2");
  EXPECT_EQ(racefile::RaceDiscipline, " S");
  EXPECT_EQ(shell::MainWindow.caption,
            "Trivenko " + common::ShortPathForDisplay(race.file("SL2.RCR")));
  EXPECT_EQ(NewField(1, 4), "0012.50");
  EXPECT_EQ(NewField(1, 27), "41.00");
  EXPECT_FALSE(points::PointsDb);
}

TEST_F(PointsUpdateTest, TheDisciplineQuestionRepeatsUntilACodeIsValid) {
  testsupport::WriteFileBytes(race.file("SL1.HDR"), openfix::HeaderFile("S", "B", "FIS"));
  // The level is set in the header and in the global, since the fixture's header says NAT and KK
  // is only refused for a FIS race.
  racefile::RaceLevel = "FIS";
  dialogs->Answer("Enter Race Discipline", "XX", 1);
  dialogs->Answer("Enter Race Discipline", "KK", 1);
  Answers("SL2", "AC");
  Run();
  EXPECT_EQ(Count("VALID RACE TYPES: S, G, D, SG, AC, SC, SX, KK"), 1);
  EXPECT_EQ(Count("Kinder Kombi (KK) not valid for a FIS Race"), 1);
  EXPECT_EQ(racefile::RaceDiscipline, "AC");
  EXPECT_EQ(NewField(1, 4), "0025.00");  // the combined points
}

TEST_F(PointsUpdateTest, ARaceWithoutRacersIsNoPointsFile) {
  fs::remove(RacerFile());
  Run();
  // The check on the racer file comes first and ends the run, so the question about the points
  // file is not reached, yet the caller's window is shown again.
  EXPECT_EQ(dialogs->Prompts().back(), "This File does not appear to be a Points File");
  EXPECT_FALSE(dialogs->WasAsked("Update Racers Points"));
  EXPECT_EQ(callerShown, (std::vector<bool>{false, true}));
}

TEST_F(PointsUpdateTest, CopyAllKeepsRunTimesAndACutJuryRecordCopiesWithoutNul) {
  // The jury file ends in a cut record (40 of 75 bytes).
  const std::string jury = std::string(75, 'J') + std::string(40, 'K');
  testsupport::WriteFileBytes(race.file("SL1.JRY"), jury);
  // Replaces the five racers with one who is on the list, which is why no report opens below.
  WriteRacers({{.name = "SMITH John", .card = "1234567", .bib = "7", .run1 = 45.2f}});
  dialogs->Answer("Enter New File Name", "SL2");
  dialogs->Answer("Blank ALL Assigned Bibs and Start Positions", "1", 1);  // No
  dialogs->Answer("COPY ALL Racer Run Times", "1");                        // Yes
  dialogs->Answer("Enter Race Discipline", "S");
  Run();
  EXPECT_EQ(NewField(1, 17), "045.20");
  EXPECT_EQ(NewField(1, 5), "  7");
  // 115 bytes must come out as 115. A copy by whole 75-byte records would fill the second one up
  // to 150.
  EXPECT_EQ(testsupport::ReadFileBytes(race.file("SL2.JRY")), jury);
  // The weather is always left blank.
  EXPECT_EQ(testsupport::ReadFileBytes(race.file("SL2.WTH")), "");
  EXPECT_EQ(viewerShown, 0);  // every racer on the list
}

// The new race keeps the snow-seed marks with the start positions it keeps, whatever the copy
// options of an earlier race creation left set.
TEST_F(PointsUpdateTest, TheSnowSeedMarksGoWithTheStartPositions) {
  const std::string marks = "  1*1\r\n  2  \r\n  3*2\r\n";
  testsupport::WriteFileBytes(race.file("SL1.SNS"), marks);
  racefile::CopyRacerData = false;  // a race created from another without its racers
  dialogs->Answer("Enter New File Name", "SL2");
  dialogs->Answer("Blank ALL Assigned Bibs and Start Positions", "1", 1);  // No
  dialogs->Answer("COPY ALL Racer Run Times", "1");
  dialogs->Answer("Enter Race Discipline", "S");
  Run();
  ASSERT_TRUE(fs::exists(race.file("SL2.RCR")));
  // Compared byte for byte, so the blank second mark has to survive as well as the two numbered
  // ones.
  EXPECT_EQ(testsupport::ReadFileBytes(race.file("SL2.SNS")), marks);
}

TEST_F(PointsUpdateTest, AParaRaceTakesItsFactorTableAndLeagueStateAlong) {
  ASSERT_TRUE(ImportFactors(paratest::kFactors));
  // Loads the league into memory. The new race's file must then hold this same text, so writing it
  // out has to reproduce what was read.
  league::CurrentLeague().Unserialize(testsupport::kLeagueFile);
  Answers("SL2", "S");
  Run();
  EXPECT_EQ(testsupport::ReadFileBytes(race.file("SL2.FAC")),
            testsupport::ReadFileBytes(FacFile()));
  EXPECT_EQ(testsupport::ReadFileBytes(race.file("SL2.LGR")), testsupport::kLeagueFile);
}

TEST_F(PointsUpdateTest, ParaTimesCopiedIntoANewDisciplineCarryItsFactors) {
  ASSERT_TRUE(ImportFactors(paratest::kFactors));
  points::RaceParaFactors().SetParaActive();
  WriteRacers({{.name = "SMITH John", .card = "1234567", .group = "LW2", .run1 = 45.2f}});
  points::RaceParaFactors().AddFactorFromFile();
  // The starting point is the slalom factor: 45.20 x 0.85 = 38.42. If this did not hold, the check
  // on the downhill time would prove nothing.
  ASSERT_EQ(Field(1, 15), "038.42");
  dialogs->Answer("Enter New File Name", "DH2");
  dialogs->Answer("Blank ALL Assigned Bibs and Start Positions", "1");  // No
  dialogs->Answer("COPY ALL Racer Run Times", "1");                     // Yes
  dialogs->Answer("Enter Race Discipline", "DH");
  Run();
  ASSERT_EQ(racefile::RaceName, "DH2");
  racefile::RacerRecord record;
  ASSERT_TRUE(racefile::ReadRacerFileRecord(race.file("DH2.RCR"), 1, record));
  racefile::RacerRec = record;
  racefile::UnpackRacerRecord();
  EXPECT_EQ(racefile::cFLD[17][1], "045.20");
  EXPECT_EQ(racefile::cFLD[15][1], "036.16");  // 45.20 x 0.80, the downhill factor
  EXPECT_EQ(racefile::cFLD[35][1], "LW2       ");
  // The F-value changes with the discipline too; it is 1250 for downhill.
  EXPECT_DOUBLE_EQ(racefile::DisciplineFValue, 1250);
}

TEST_F(PointsUpdateTest, ARaceWithoutHeaderGetsNoneMadeUp) {
  fs::remove(race.file("SL1.HDR"));
  Answers("SL2", "S");
  Run();
  EXPECT_EQ(racefile::RaceName, "SL2");
  // With no header to copy, the run still finishes and the slalom points are still set, but no
  // header is created for the new race.
  EXPECT_FALSE(fs::exists(race.file("SL2.HDR")));
  EXPECT_EQ(NewField(1, 4), "0012.50");
}

// Needs no race on disk, so it runs without the fixture. Blanks, hyphens and accented letters are
// allowed inside a name.
TEST(PointsUpdateNames, SafeRaceNames) {
  for (const char* ok : {"SL2", "Cup Race 2", "Été-1"})
    EXPECT_TRUE(points::IsSafeRaceName(ok)) << ok;
  // These would change the folder or drive, act as wildcards, start an extension or break a field
  // apart. The empty and the blank name are refused too.
  for (const char* bad : {"", " ", "..", "a/b", "a\\b", "C:x", "a*", "a?", "a.b", "a,b", "a;b",
                          "a\tb", "a|b", "\"a\""})
    EXPECT_FALSE(points::IsSafeRaceName(bad)) << bad;
}

}  // namespace
