/*
 * Runs the automatic draw from start to end against a small racer file and checks what it leaves
 * behind. Each test writes racers, scripts answers to the prompts, calls RunDraw, then reads back
 * prompts, racer records, race state and helper files. In these tests RunDraw gives 0 when the
 * draw runs to its normal end and 1 when it stops early or draws the entire field at random.
 * Scripted answers match on part of the prompt; those added first are used first, and a trailing 1
 * limits an answer to one use. The draw also works through globals such as TopSeedCount and
 * SnowSeedActive, so tests set or clear them before relying on them.
 */
#include "startorder/AutomaticDraw.h"

#include "DrawFixture.h"
#include "common/Errors.h"
#include "common/LineFiles.h"
#include "racefile/FieldTables.h"
#include "startorder/DrawState.h"

namespace {

using drawtest::DrawTest;
using drawtest::Racer;
using drawtest::Stored;

// n racers with distinct points 10, 20, ... in file order.
std::vector<Racer> Ranked(int n) {
  // No two racers are equal on points, so a draw by points has one possible order. That is what
  // lets later tests expect racer k at position k.
  std::vector<Racer> racers;
  for (int i = 1; i <= n; ++i) racers.push_back({"RACER " + std::to_string(i), 10.0 * i});
  return racers;
}

class AutomaticDraw : public DrawTest {
 protected:
  // Counts prompts, not occurrences: each find result adds 0 or 1, so a prompt holding the text
  // twice still counts once.
  int CountAsked(const std::string& text) const {
    int n = 0;
    for (const std::string& p : dialogs.Prompts()) n += p.find(text) != std::string::npos;
    return n;
  }
  // Index 10 of these lines holds the top seed count with a blank on either side, as in " 15 ".
  // Tests read it with at(), so a state file that is too short fails the test instead of reading
  // past the end.
  std::vector<std::string> StateFile() {
    return common::SplitLines(testsupport::ReadFileBytes(Path("MSR")));
  }
};

// With a single racer the entry 1 could mean either "no top seed" or "the whole field". The field
// size wins, so the random draw is taken. It returns 1 although the position and bib have been
// stored.
TEST_F(AutomaticDraw, OneRacerWithOneIsTheRandomDrawOfAll) {
  WriteRacers(Ranked(1));
  // The seed file and its flag are both put in place first; otherwise the checks that they are
  // gone would pass even if the draw never touched them.
  testsupport::WriteFileBytes(Path("SNS"), "  1*1\r\n");
  racefile::SnowSeedActive = true;
  AnswerPlainDraw(1);
  EXPECT_EQ(RunDraw(), 1);
  EXPECT_TRUE(dialogs.WasAsked("2)  To Random Draw ALL Racers, Enter 1\r\n\r\nIs this METHOD"));
  const std::vector<Stored> racers = ReadRacers();
  // Positions and bibs are stored as text three characters wide, padded on the left, so 1 is two
  // blanks and a 1.
  EXPECT_EQ(racers[0].start, "  1");
  EXPECT_EQ(racers[0].bib, "  1");
  // Like every draw it offers what the computer drew, and the old snow seed is gone.
  EXPECT_TRUE(dialogs.WasAsked("PRINT COMPUTER DRAW RESULTS"));
  EXPECT_FALSE(Exists(Path("SNS")));
  EXPECT_FALSE(racefile::SnowSeedActive);
  EXPECT_EQ(startorder::TopSeedCount, 1);
  EXPECT_EQ(StateFile().at(10), " 1 ");
  EXPECT_FALSE(Exists(dir.file("SL1$CMPDRW$.DAT")));
}

// The entries are blank, 0, 13 and 12 for a field of 12. The first three are turned down and 12,
// equal to the field, is accepted, which makes four askings in total.
TEST_F(AutomaticDraw, TheNumberIsAskedAgainUntilItFitsTheField) {
  WriteRacers(Ranked(12));
  dialogs.Answer("Assigning Start Positions may be", "", 1);
  dialogs.Answer("Assigning Start Positions may be", "0", 1);
  dialogs.Answer("Assigning Start Positions may be", "13", 1);
  dialogs.Answer("You have Selected the Following Method", "0");  // stop at the confirmation
  AnswerPlainDraw(12);
  // 9 differs from every number entered here, so finding it afterwards proves that the accepted 12
  // was not stored before the confirmation.
  startorder::TopSeedCount = 9;
  EXPECT_EQ(RunDraw(), 1);
  EXPECT_EQ(CountAsked("Assigning Start Positions may be"), 4);
  EXPECT_TRUE(dialogs.WasAsked("MUST ENTER A VALUE GREATER THEN ZERO (0)"));
  EXPECT_TRUE(dialogs.WasAsked("VALUE ENTERED GREATER THAN THE NUMBER OF RACERS - TRY AGAIN"));
  EXPECT_TRUE(dialogs.WasAsked(
      "2)  To Random Draw ALL Racers, Enter 12\r\n\r\nIs this METHOD and Value Correct < 12 >"));
  // An early end keeps the stored top seed and writes the race state.
  EXPECT_EQ(startorder::TopSeedCount, 9);
  EXPECT_EQ(StateFile().at(10), " 9 ");
  EXPECT_EQ(ReadRacers()[0].start, "   ");
}

// For 12 racers, 2 and 11 are the two ends of the top seed range, 12 is the whole field and 1
// means no top seed. The confirmation text shows which method was chosen, so the result of RunDraw
// is not looked at.
TEST_F(AutomaticDraw, TheMethodsByTheNumberEntered) {
  struct Case {
    int n;
    const char* line;
  };
  const Case cases[] = {{2, "1)  Enter the NUMBER of Racers in the Top Seed\r\n\r\nIs this"},
                        {11, "1)  Enter the NUMBER of Racers in the Top Seed\r\n\r\nIs this"},
                        {12, "2)  To Random Draw ALL Racers, Enter 12\r\n\r\nIs this"},
                        {1, "No Top Seed Enter 1\r\n\r\nIs this"}};
  WriteRacers(Ranked(12));
  for (const Case& c : cases) {
    // A new script for each case starts with no prompts recorded, so text shown for an earlier
    // number cannot satisfy a later one.
    testsupport::ScriptedDialogs script;
    script.Answer("This Procedure will Perform", "1");
    script.Answer("Assigning Start Positions may be", std::to_string(c.n));
    RunDraw();
    bool found = false;
    for (const std::string& p : script.Prompts()) found |= p.find(c.line) != std::string::npos;
    EXPECT_TRUE(found) << c.n;
  }
}

// The doubtful numbers depend on the discipline: 16 and 31 for " S", 17 and 33 for "SX". Each list
// also takes numbers that warn in the other discipline and expects silence. The field of 40 keeps
// every number below the field size, so each is read as a top seed.
TEST_F(AutomaticDraw, OldStyleTopSeedsAreQuestioned) {
  struct Case {
    const char* discipline;
    int n;
    bool warned;
  };
  // clang-format off
  const Case cases[] = {
      {" S", 16, true}, {" S", 31, true}, {" S", 17, false}, {" S", 33, false},
      {"SX", 17, true}, {"SX", 33, true}, {"SX", 16, false}, {"SX", 31, false},
  };
  // clang-format on
  WriteRacers(Ranked(40));
  for (const Case& c : cases) {
    SetRace("NAT", c.discipline);
    // The sound log is global and grows from case to case. Cleared here, it must hold exactly four
    // beeps after a warned case and none after the others.
    common::SoundLog.clear();
    testsupport::ScriptedDialogs script;
    script.Answer("This Procedure will Perform", "1");
    // Good for one use only. If it stayed available, cancelling the warning would feed the same
    // number back and raise the warning again.
    script.Answer("Assigning Start Positions may be", std::to_string(c.n), 1);
    script.Answer(
        "WARNING - SOFTWARE HAS CHANGED.\r\n\r\nIs the following the value of the Top Seed < " +
            std::to_string(c.n) + " >",
        "0");
    RunDraw();
    EXPECT_EQ(script.WasAsked("WARNING - SOFTWARE HAS CHANGED."), c.warned) << c.discipline << c.n;
    // Cancel at the warning asks for the number again; stopped there, the draw ends.
    int asked = 0;
    for (const std::string& p : script.Prompts())
      asked += p.find("Assigning Start") != std::string::npos;
    EXPECT_EQ(asked, c.warned ? 2 : 1) << c.discipline << c.n;
    EXPECT_EQ(std::count(common::SoundLog.begin(), common::SoundLog.end(), "beep"),
              c.warned ? 4 : 0);
  }
}

// Twelve racers start with bibs 1 to 12. Skipping 5 moves the last bib to 13 and skipping 7 moves
// it to 14. The blank entry between them does not end the list, the second 5 is refused as a
// repeat, and 15 is refused because the range is by then 1 to 14.
TEST_F(AutomaticDraw, SkippedBibsMoveTheLaterBibsUp) {
  WriteRacers(Ranked(12));
  dialogs.Answer("DO YOU WISH TO SKIP ANY BIB", "1");
  dialogs.Answer("ENTER BIB NUMBERS TO SKIP", "5", 1);
  dialogs.Answer("ENTER BIB NUMBERS TO SKIP", "", 1);
  dialogs.Answer("ENTER BIB NUMBERS TO SKIP", "7", 1);
  dialogs.Answer("ENTER BIB NUMBERS TO SKIP", "5", 1);
  dialogs.Answer("ENTER BIB NUMBERS TO SKIP", "15", 1);
  dialogs.Answer("PRINT START POSITION - BIB # CROSS REFERENCE TABLE", "1");
  dialogs.Answer("REVERSE THE ORDER", "2");
  AnswerPlainDraw(1);
  EXPECT_EQ(RunDraw(), 0);
  EXPECT_TRUE(dialogs.WasAsked("FIRST BIB =   1\r\nLAST  BIB =  12\r\n\r\nSKIPPING BIB # \r\n"));
  EXPECT_TRUE(
      dialogs.WasAsked("FIRST BIB =   1\r\nLAST  BIB =  14\r\n\r\nSKIPPING BIB # 5, 7\r\n"));
  EXPECT_TRUE(dialogs.WasAsked("BIB # ALREADY SKIPPED < 5 >"));
  EXPECT_TRUE(dialogs.WasAsked("BIB # MUST BE WITHIN THE RANGE OF 1 - 14"));
  // By points, racer k stands at position k.
  const std::vector<int> expected = {1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14};
  const std::vector<Stored> racers = ReadRacers();
  for (size_t i = 0; i < racers.size(); ++i) {
    EXPECT_EQ(racers[i].Start(), static_cast<int>(i) + 1);
    EXPECT_EQ(racers[i].Bib(), expected[i]) << racers[i].name;
  }
  // An assertion, because the next lines index shown[0] and must not run when no table was
  // displayed.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("    |   START   5 = Bib   6   |\r\n"), std::string::npos);
  EXPECT_NE(shown[0].find("    |   START  12 = Bib  14   |\r\n"), std::string::npos);
}

// Skipping the lowest bib shifts the whole run: three racers get 2, 3 and 4 in place of 1, 2 and
// 3.
TEST_F(AutomaticDraw, SkippingTheFirstBibMovesItUp) {
  WriteRacers(Ranked(3));
  dialogs.Answer("DO YOU WISH TO SKIP ANY BIB", "1");
  dialogs.Answer("ENTER BIB NUMBERS TO SKIP", "1", 1);
  dialogs.Answer("REVERSE THE ORDER", "2");
  AnswerPlainDraw(1);
  EXPECT_EQ(RunDraw(), 0);
  const std::vector<Stored> racers = ReadRacers();
  EXPECT_EQ(racers[0].Bib(), 2);
  EXPECT_EQ(racers[2].Bib(), 4);
}

// Ten racers starting at bib 990 end at 999, so 990 is the highest first bib allowed and 995,
// which would reach 1004, is refused. Starting at 990 leaves no room for a skip either: leaving
// out 995 would push the last racer to 1000.
TEST_F(AutomaticDraw, BibsBeyondThreeDigitsAreRefused) {
  WriteRacers(Ranked(10));
  dialogs.Answer("ASSIGN START POS 1 = BIB #", "995", 1);
  dialogs.Answer("ASSIGN START POS 1 = BIB #", "990", 1);
  dialogs.Answer("DO YOU WISH TO SKIP ANY BIB", "1");
  dialogs.Answer("ENTER BIB NUMBERS TO SKIP", "995", 1);
  dialogs.Answer("REVERSE THE ORDER", "2");
  AnswerPlainDraw(1);
  EXPECT_EQ(RunDraw(), 0);
  EXPECT_TRUE(dialogs.WasAsked("BIB # MUST BE WITHIN THE RANGE OF 1 - 990"));
  EXPECT_TRUE(dialogs.WasAsked("CANNOT GO ABOVE 999"));
  EXPECT_EQ(ReadRacers()[9].bib, "999");
}

// A thousandth racer would need a four-digit position. The draw gives up before it asks for the
// method, and the racer file must stay the same byte for byte.
TEST_F(AutomaticDraw, FieldsBeyondThreeDigitsAreRefused) {
  std::vector<Racer> racers = Ranked(1000);
  WriteRacers(racers);
  const std::string before = testsupport::ReadFileBytes(RacerPath());
  AnswerPlainDraw(1000);
  EXPECT_EQ(RunDraw(), 1);
  EXPECT_TRUE(dialogs.WasAsked("CANNOT GO ABOVE 999"));
  EXPECT_FALSE(dialogs.WasAsked("This Procedure will Perform"));
  EXPECT_EQ(testsupport::ReadFileBytes(RacerPath()), before);
}

// A race that already holds results: four racers with times, statuses and gates, two of them with
// start positions, and a set of files beside the racer file. The tests built on it tell apart what
// blanking clears and what it must leave.
class PreviousResults : public AutomaticDraw {
 protected:
  void SetUp() override {
    AutomaticDraw::SetUp();
    std::vector<Racer> racers = Ranked(4);
    racers[2].run1 = 45.67f;
    racers[0].start = 2;
    racers[1].start = 1;
    WriteRacers(racers);
    // Results on the other racers' records too: run-2 position, total, status, gates.
    std::string bytes = testsupport::ReadFileBytes(RacerPath());
    // Records follow each other without separators, 243 bytes each, so the record at index 2
    // starts at byte 486. The values set here are nonblank and nonzero, so a field that blanking
    // misses shows up later.
    for (size_t r = 0; r < 4; ++r) {
      racefile::RacerRecord record;
      record.SetBytes(bytes.substr(r * 243, 243));
      record.SetText(7, "  3");
      record.SetSingle(10, 91.5f);
      record.SetSingle(11, 12.25f);
      record.SetText(12, "DNF");
      record.SetText(13, "DSQ");
      record.SetText(14, " 12");
      record.SetSingle(16, 46.0f);
      record.SetSingle(17, 45.67f);
      record.SetSingle(18, 46.0f);
      record.SetText(45, " 17");
      bytes.replace(r * 243, 243, record.Bytes());
    }
    testsupport::WriteFileBytes(RacerPath(), bytes);
    // Only the existence of these files is checked, so one byte is enough. LST is the one expected
    // to survive.
    for (const char* ext : {"RN1", "RN2", "RC1", "RC2", "CLC", "UFC", "OFC", "SD2", "SD3", "SD6",
                            "SD7", "DRW", "SRT", "LST"})
      testsupport::WriteFileBytes(Path(ext), "x");
  }
};

TEST_F(PreviousResults, NoToBlankingChangesNothing) {
  const std::string before = testsupport::ReadFileBytes(RacerPath());
  dialogs.Answer("This Race ALREADY CONTAINS Results", "1");
  dialogs.Answer("BLANK ALL Previous Recorded Racers TIMES", "2");
  AnswerPlainDraw(1);
  EXPECT_EQ(RunDraw(), 1);
  EXPECT_EQ(testsupport::ReadFileBytes(RacerPath()), before);
  for (const char* ext : {"RN1", "CLC", "DRW", "SRT"}) EXPECT_TRUE(Exists(Path(ext))) << ext;
}

// The run is stopped at the first bib question, after the blanking but before positions are
// assigned. Whatever changed in the records is therefore the work of the blanking alone.
TEST_F(PreviousResults, YesBlanksTheResultsAndDeletesTheDerivedFiles) {
  dialogs.Answer("This Race ALREADY CONTAINS Results", "1");
  dialogs.Answer("BLANK ALL Previous Recorded Racers TIMES", "1");
  dialogs.AnswerInput("ASSIGN START POS 1 = BIB #", "", 0);  // Cancel at the first bib
  AnswerPlainDraw(1);
  EXPECT_EQ(RunDraw(), 1);
  for (const Stored& s : ReadRacers()) {
    EXPECT_EQ(s.start2, "   ");
    EXPECT_EQ(s.total, 0.0f);
    EXPECT_EQ(s.run1, 0.0f);
    EXPECT_EQ(s.status1, "   ");
  }
  const std::string bytes = testsupport::ReadFileBytes(RacerPath());
  racefile::RacerRecord record;
  record.SetBytes(bytes.substr(2 * 243, 243));
  for (const int field : {11, 16, 17, 18}) EXPECT_EQ(record.Single(field), 0.0f) << field;
  for (const int field : {13, 14, 45}) EXPECT_EQ(common::TrimStr(record.Text(field)), "") << field;
  EXPECT_EQ(record.Text(6), "   ");  // the start position is the draw's to change, not yet done
  // Racer 1 was given position 2 in SetUp, so this is the check that shows positions outlive the
  // blanking; racer 3 above had none to lose.
  EXPECT_EQ(ReadRacers()[0].start, "  2");
  for (const char* ext :
       {"RN1", "RN2", "RC1", "RC2", "CLC", "UFC", "OFC", "SD2", "SD3", "SD6", "SD7", "DRW", "SRT"})
    EXPECT_FALSE(Exists(Path(ext))) << ext;
  EXPECT_TRUE(Exists(Path("LST")));
}

TEST_F(AutomaticDraw, EveryRacerPlacedAsksBeforeDrawingAgainAndAllBibsMayBeKept) {
  std::vector<Racer> racers = Ranked(5);
  for (int i = 0; i < 5; ++i) {
    // Positions run against the points, so the new draw has to move racers: the first goes from 5
    // to 1. Bibs 50 to 54 follow file order and must stay with their racers.
    racers[static_cast<size_t>(i)].start = 5 - i;
    racers[static_cast<size_t>(i)].bib = 50 + i;
  }
  WriteRacers(racers);
  testsupport::WriteFileBytes(Path("DRW"), "x");
  // Used up by the first run, so the second run reaches the answer that goes on.
  dialogs.Answer("WARNING - ASSIGNMENTS COMPLETE", "0", 1);
  AnswerPlainDraw(1);
  EXPECT_EQ(RunDraw(), 1);
  EXPECT_TRUE(Exists(Path("DRW")));  // stopped before the saved draw is deleted

  dialogs.Answer("WARNING - ASSIGNMENTS COMPLETE", "1");
  dialogs.Answer("Would you like to keep current bibs?", "1");
  dialogs.Answer("REVERSE THE ORDER", "2");
  EXPECT_EQ(RunDraw(), 0);
  EXPECT_FALSE(dialogs.WasAsked("ASSIGN START POS 1 = BIB #"));
  EXPECT_FALSE(Exists(Path("DRW")));
  const std::vector<Stored> after = ReadRacers();
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(after[static_cast<size_t>(i)].Start(), i + 1);
    EXPECT_EQ(after[static_cast<size_t>(i)].Bib(), 50 + i);
  }
}

// A racer at the first position after the top seed, without a bib, is not one of the
// present top racers: the question about keeping them is still asked.
TEST_F(AutomaticDraw, PresentTopSeedAskedWithARacerAtTheCutWithoutBib) {
  std::vector<Racer> racers = Ranked(6);
  for (int i = 0; i < 3; ++i) {
    racers[static_cast<size_t>(i)].start = i + 1;
    racers[static_cast<size_t>(i)].bib = i + 1;
  }
  // With a top seed of 3, position 4 is the first one behind it. Ranked fills in only name and
  // points, so this racer has no bib.
  racers[3].start = 4;
  WriteRacers(racers);
  dialogs.Answer("Number of TOP RACERS Presently set to", "0");
  AnswerPlainDraw(3);
  EXPECT_EQ(RunDraw(), 0);
  EXPECT_TRUE(dialogs.WasAsked("Number of TOP RACERS Presently set to < 3 >\r\n\r\nDo you wish"));
}

// The two files are deleted after the warning about complete assignments and before the first bib
// question. Cancelling at that question therefore comes too late to keep them.
TEST_F(AutomaticDraw, SavedDrawAndSortOrderGoEvenWhenTheOperatorStopsLater) {
  WriteRacers(Ranked(4));
  testsupport::WriteFileBytes(Path("DRW"), "x");
  testsupport::WriteFileBytes(Path("SRT"), "x");
  dialogs.AnswerInput("ASSIGN START POS 1 = BIB #", "", 0);
  AnswerPlainDraw(1);
  EXPECT_EQ(RunDraw(), 1);
  EXPECT_FALSE(Exists(Path("DRW")));
  EXPECT_FALSE(Exists(Path("SRT")));
}

// Answer 2 keeps the usual direction of the race and 1 turns it round. The usual direction is
// lowest points first for the FIS case, and highest points first for the SRS and NAT "SX" cases.
TEST_F(AutomaticDraw, AllBySeedPointsRunsInTheRaceDirectionOrReversed) {
  struct Case {
    const char* level;
    const char* discipline;
    const char* reverse;
    bool ascending;
  };
  // clang-format off
  const Case cases[] = {
      {"FIS", " S", "2", true},  {"FIS", " S", "1", false},
      {"SRS", " S", "2", false}, {"SRS", " S", "1", true},
      {"NAT", "SX", "2", false}, {"NAT", "SX", "1", true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SetRace(c.level, c.discipline);
    // Written again for each case, because the previous draw left its positions and bibs in the
    // file.
    WriteRacers(Ranked(6));
    testsupport::ScriptedDialogs script;
    script.Answer("REVERSE THE ORDER", c.reverse);
    script.Answer("This Procedure will Perform", "1");
    script.Answer("Assigning Start Positions may be", "1");
    script.Answer("You have Selected the Following Method", "2");
    script.Answer("ASSIGN START POS 1 = BIB #", "1");
    script.Answer("DO YOU WISH TO SKIP ANY BIB", "2");
    EXPECT_EQ(RunDraw(), 0);
    const std::vector<Stored> racers = ReadRacers();
    // Ascending puts the racer at index 0 at position 1; descending puts the same racer at 6 - 0 =
    // 6.
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(racers[static_cast<size_t>(i)].Start(), c.ascending ? i + 1 : 6 - i)
          << c.level << c.discipline << c.reverse;
  }
}

// The counterpart to the random draw of all: 15 out of 30 is a real top seed, so the snow seed is
// switched on and its file written, where the other draw removes both.
TEST_F(AutomaticDraw, NormalEndSetsTheSnowSeedAndStoresTheTopSeedAsEntered) {
  WriteRacers(Ranked(30));
  dialogs.Answer("Number of Racers in Top Seed Equals", "1");
  AnswerPlainDraw(15);
  EXPECT_EQ(RunDraw(), 0);
  EXPECT_TRUE(racefile::SnowSeedActive);
  EXPECT_TRUE(Exists(Path("SNS")));
  EXPECT_EQ(startorder::TopSeedCount, 15);
  EXPECT_EQ(StateFile().at(10), " 15 ");
  EXPECT_EQ(racefile::cFLD[1][1], "");
  // The computer's draw was offered and its listing is gone, whatever the answer.
  EXPECT_TRUE(dialogs.WasAsked("PRINT COMPUTER DRAW RESULTS"));
  EXPECT_FALSE(Exists(dir.file("SL1$CMPDRW$.DAT")));
  // The draw must close every file it opened, the listing included, before it returns.
  EXPECT_EQ(common::OpenFileCount(), 0);
}

}  // namespace
