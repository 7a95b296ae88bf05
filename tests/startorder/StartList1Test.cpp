// The run-1, one-run and training start lists and their command: RN1 and RC1 compared
// with their expected files, the widths, renumbering, paging and refusals behind them, and
// the draw file written, kept and put back.
#include "startorder/StartList1.h"

#include <algorithm>

#include "StartListFixture.h"
#include "common/Errors.h"
#include "common/StringTable.h"
#include "platform/Settings.h"
#include "racefile/AgeCategory.h"
#include "reports/ReportOptionFiles.h"
#include "reports/ReportOptions.h"
#include "reports/SortOptions.h"
#include "session/CalcState.h"

namespace {

using startlisttest::ExpectGolden;
using startlisttest::Racer;

// Fixture for the run-1 command. Tests write the racers, queue any further answers and call
// RunCommand, which answers the column and sort windows itself; they then read the files and flags
// the command leaves.
class StartList1Test : public startlisttest::StartListTest {
 protected:
  // The command as a menu runs it, with the report and sort options confirmed by the
  // clicks given; the compressed list not asked for.
  void RunCommand(const std::string& training = "N", const std::string& twoRun = "Y",
                  const std::string& columnClicks = "", const std::string& sortClicks = "") {
    dialogs.Answer("frmOptRpt", columnClicks + " cmdOkay", 1);
    dialogs.Answer("frmOptSrt", sortClicks + " cmdOkay", 1);
    hidden = returned = false;
    startorder::StartList1Report([this] { hidden = true; }, [this] { returned = true; }, training,
                                 twoRun);
  }
  // returned is expected true after a refusal or a declined question, and false when a list or a
  // check report is viewed.
  bool hidden = false, returned = false;
};

// clang-format off
const std::vector<Racer> kInternational = {
    {"ADAMS Ann",    "104567", 3, 12, "ABC", "CAN", "U16", "0012.34"},
    {"M\xDCLLER Hans", "51234", 1,  5, "SCK", "AUT", "SR",  "0020.00"},
    {"ROSSI Luca",   "201234", 2,  9, "TOR", "ITA", "",    "0088.10"},
    {"BRUNNER Urs",  "512999", 4, 14, "ZRH", "SUI", "",    "1234.56"},
    {"VANDERBILT-WORTHINGTON Alexandra Maximiliana", "513000", 5, 2, "ZRH", "SUI", "", "0999.00"},
};
// clang-format on

TEST_F(StartList1Test, FirstRunListOfAFisRaceWithCardColumn) {
  // The records stand in start order 3, 1, 2, 4, 5, so the lists have to sort them. They also
  // bring a name with the single byte DC, a name of over forty characters and cards of five and
  // six digits.
  WriteRacers(kInternational);
  RunCommand("N", "Y");
  ASSERT_FALSE(results::RptCancel);
  EXPECT_TRUE(hidden);
  EXPECT_FALSE(returned);
  ExpectGolden("fis-run1-card-nation.RN1", Read("RN1"));
  ExpectGolden("fis-run1-card-nation.RC1", Read("RC1"));
  ASSERT_EQ(viewed.size(), 1u);
  EXPECT_EQ(viewed[0], Path("RN1"));  // the compressed list not asked for
  EXPECT_FALSE(reports::RptActive);
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(StartList1Test, WidthsWithAndWithoutTheCardColumn) {
  SetRace("NAT", " G");
  WriteRacers(kInternational);
  RunCommand("N", "N", "ChkRpt(1)");  // club off: no option column, card on
  ASSERT_FALSE(results::RptCancel);
  // Width and twice the margin add up to 106 in both layouts: 80 + 2 * 13 here and 72 + 2 * 17
  // without the card. The eight columns saved are shared between the two margins.
  EXPECT_EQ(reports::RptWidth, 80);
  EXPECT_EQ(reports::RptMargin, 13);
  // Without the card column (a choice of league races' column window).
  reports::RptIncCardNo = false;
  ASSERT_EQ(startorder::RACESTR1("N", "N"), startorder::StartListOutcome::kWritten);
  EXPECT_EQ(reports::RptWidth, 72);
  EXPECT_EQ(reports::RptMargin, 17);
  ExpectGolden("nat-one-run-no-columns.RN1", Read("RN1"));
}

TEST_F(StartList1Test, LeftOffRacersCloseUpThePrintedStartPositions) {
  SetRace("NAT", " G");
  std::vector<Racer> racers = Field(12);
  racers[3].card = "0000000";  // start 4
  racers[6].card = "";         // start 7
  WriteRacers(racers);
  RunCommand("N", "N", "ChkRpt(7)");  // Z off
  ASSERT_FALSE(results::RptCancel);
  // Two left-off racers stand before start 12, so it prints as 10; one stands before start 5, so
  // it prints as 4.
  EXPECT_EQ(LineWith("RN1", "RACER 12").substr(0, 3), "10 ");
  EXPECT_EQ(LineWith("RN1", "RACER 5 ").substr(0, 2), "4 ");
  EXPECT_EQ(LineWith("RN1", "RACER 4 "), "");
  EXPECT_EQ(ReadRacers()[11].Start(), 12);  // the record keeps its position
}

TEST_F(StartList1Test, InvertedNationalListNumbersFromTheTop) {
  SetRace("NAT", " G");
  WriteRacers(Field(30));
  const std::string before = Read("RCR");
  dialogs.Answer("PRINT Run 1 Start List INVERTED", "1");
  RunCommand("N", "N");
  ASSERT_FALSE(results::RptCancel);
  // The line begins with the printed start, a blank and the bib right-aligned over three
  // characters: start 1 with bib 30 gives "1  30", start 30 with bib 1 gives "30   1".
  EXPECT_EQ(LineWith("RN1", "RACER 30 ").substr(0, 6), "1  30 ");
  EXPECT_EQ(LineWith("RN1", "RACER 1 ").substr(0, 6), "30   1");
  const std::string rn1 = Read("RN1");
  EXPECT_LT(rn1.find("RACER 30 "), rn1.find("RACER 29 "));
  // Inverting renumbers the printed list alone; the racer file stays byte for byte the same.
  EXPECT_EQ(Read("RCR"), before);
}

TEST_F(StartList1Test, SnowMarksShiftTheColumnsByTwo) {
  WriteRacers(Field(6));
  // The marks are put straight into the table. Its first entry is a filler, so starts 4 and 5
  // carry *2 and *1.
  racefile::SnowSeedActive = true;
  racefile::SnowSeedPositions = {"", "  ", "  ", "  ", "*2", "*1", "  "};
  dialogs.Answer("FLAG SNOW SEEDED", "1");
  RunCommand("N", "Y");
  ASSERT_FALSE(results::RptCancel);
  ExpectGolden("fis-run1-snow-marks.RN1", Read("RN1"));
  ExpectGolden("fis-run1-snow-marks.RC1", Read("RC1"));
}

TEST_F(StartList1Test, SnowMarkOfAPositionBeyondTheTableIsBlank) {
  WriteRacers(Field(4));
  racefile::SnowSeedActive = true;
  // The table ends at start 1 while the field runs to 4, so starts 2 to 4 must print without a
  // mark and without reading past its end.
  racefile::SnowSeedPositions = {"", "*1"};
  dialogs.Answer("FLAG SNOW SEEDED", "1");
  RunCommand("N", "Y");
  ASSERT_FALSE(results::RptCancel);
  EXPECT_EQ(LineWith("RN1", "RACER 1").substr(0, 3), "*1 ");
  EXPECT_EQ(LineWith("RN1", "RACER 4").substr(0, 2), "4 ");
}

TEST_F(StartList1Test, ClubResortTakesTheDrawnBibsOfTheNewPositions) {
  SetRace("NAT", " G");
  // Drawn: start 1 bib 5, start 2 bib 9, start 3 bib 2; club order ZED, ABC, MSA.
  WriteRacers({{"ONE", "100001", 1, 5, "ZED"},
               {"TWO", "100002", 2, 9, "ABC"},
               {"THREE", "100003", 3, 2, "MSA"}});
  RunCommand("N", "N");  // writes DRW
  // The first run has saved the drawn order, which the bibs are now taken from. Sorting by club
  // gives ABC, MSA, ZED, so TWO, THREE and ONE take starts 1, 2, 3 and the bibs drawn for those:
  // 5, 9, 2.
  dialogs.Answer("Sort requested for this report is NOT normal", "1");
  dialogs.Answer("frmSortOrder", "cmdOrder(2) cmdOkay");
  RunCommand("N", "N", "", "chkSort(1)");
  ASSERT_FALSE(results::RptCancel);
  const auto racers = ReadRacers();
  EXPECT_EQ(racers[1].Start(), 1);  // TWO, club ABC
  EXPECT_EQ(racers[1].Bib(), 5);
  EXPECT_EQ(racers[2].Start(), 2);  // THREE, club MSA
  EXPECT_EQ(racers[2].Bib(), 9);
  EXPECT_EQ(racers[0].Start(), 3);  // ONE, club ZED
  EXPECT_EQ(racers[0].Bib(), 2);
  // SRT marks the racer file as re-sorted; the next run finds it and restores the draw.
  EXPECT_TRUE(Exists("SRT"));

  // The next list puts the drawn order back and deletes SRT before its dialogs.
  RunCommand("N", "N");
  ASSERT_FALSE(results::RptCancel);
  const auto restored = ReadRacers();
  EXPECT_EQ(restored[0].Start(), 1);
  EXPECT_EQ(restored[0].Bib(), 5);
  EXPECT_EQ(restored[0].bib, "  5");
  EXPECT_EQ(restored[1].Start(), 2);
  EXPECT_EQ(restored[1].Bib(), 9);
  EXPECT_EQ(restored[2].Start(), 3);
  EXPECT_EQ(restored[2].Bib(), 2);
  EXPECT_FALSE(Exists("SRT"));
}

TEST_F(StartList1Test, ResortKeepsStartPositionsUniqueOverRacersItLeavesOut) {
  SetRace("NAT", " G");
  std::vector<Racer> racers = Field(5);
  racers[1].card = "0000000";  // start 2, bib 2: left out of the sorted list
  WriteRacers(racers);
  RunCommand("N", "N");
  dialogs.Answer("Sort requested for this report is NOT normal", "1");
  dialogs.Answer("frmSortOrder", "cmdOrder(2) cmdOkay");
  RunCommand("N", "N", "ChkRpt(7)", "chkSort(1)");  // Z off, by club
  ASSERT_FALSE(results::RptCancel);
  std::vector<int> starts, bibs;
  for (const auto& r : ReadRacers()) {
    starts.push_back(r.Start());
    bibs.push_back(r.Bib());
  }
  std::vector<int> sortedStarts = starts;
  std::sort(sortedStarts.begin(), sortedStarts.end());
  // The four listed racers take starts 1 to 4 and the one left out takes 5. Had he kept start 2,
  // two racers would share it and none would hold 5.
  EXPECT_EQ(sortedStarts, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(starts[1], 5);  // after the four listed racers
  // In this field the bib drawn for a start equals the start, so the racer moved from 2 to 5 must
  // also get bib 5.
  for (size_t i = 0; i < starts.size(); ++i) EXPECT_EQ(bibs[i], starts[i]) << i;
}

TEST_F(StartList1Test, HundredTwentyRacersFillOneCompressedPageAndLeaveAnEmptySecond) {
  WriteRacers(Field(120));
  RunCommand("N", "Y");
  ASSERT_FALSE(results::RptCancel);
  const std::string rc1 = Read("RC1");
  EXPECT_NE(rc1.find("TRIVENKO COMPRESSED START LIST - PAGE 1 of 2"), std::string::npos);
  EXPECT_NE(rc1.find("TRIVENKO COMPRESSED START LIST - PAGE 2 of 2"), std::string::npos);
  const size_t page2 = rc1.find("PAGE 2 of 2");
  // A page holds 120 racers, and a field of exactly 120 still counts a second page, which carries
  // its heading and no names.
  EXPECT_EQ(rc1.find("RACER", page2), std::string::npos);
  EXPECT_NE(rc1.find("RACER 120"), std::string::npos);
}

TEST_F(StartList1Test, NineRecordJuryFileIsRewrittenWithTen) {
  WriteJury(9);
  WriteRacers(Field(3));
  RunCommand();
  ASSERT_FALSE(results::RptCancel);
  EXPECT_EQ(Read("JRY").size(), 750u);
}

TEST_F(StartList1Test, LeagueListHasNoHeaderBlock) {
  SetRace("LGR", " G");
  std::vector<Racer> racers = Field(4);
  for (auto& r : racers) r.group = "TEAM A";
  WriteRacers(racers);
  entry::GroupWidth = 6;  // as the race's opening measures it
  RunCommand("N", "Y");
  ASSERT_FALSE(results::RptCancel);
  EXPECT_EQ(Read("RN1").find("JURY:"), std::string::npos);
  EXPECT_NE(LineWith("RN1", "SURNAME").find(" TEAM  SURNAME, NAME"), std::string::npos);
  // " TEAM  " and "TEAM A " are both seven characters, so the heading ends where the names begin.
  EXPECT_NE(LineWith("RN1", "RACER 1").find("TEAM A RACER 1"), std::string::npos);
  // Without a header block the first page has room for as many lines as the later ones.
  EXPECT_EQ(reports::RptPageLen, reports::RptNextPageLen);
}

TEST_F(StartList1Test, SeedPointsSkiCrossThousandInFullOthersByTheirLastSixCharacters) {
  std::vector<Racer> racers = Field(2);
  racers[0].points = "1000.00";
  racers[1].points = "1234.56";
  WriteRacers(racers);
  RunCommand("N", "Y", "ChkRpt(6)");
  ASSERT_FALSE(results::RptCancel);
  const std::string first = LineWith("RN1", "RACER 1");
  // The points column keeps the last six characters, so 1000.00 becomes 000.00 and 1234.56 becomes
  // 234.56.
  EXPECT_NE(first.find("000.00"), std::string::npos);
  EXPECT_EQ(first.find("1000.00"), std::string::npos);
  EXPECT_NE(LineWith("RN1", "RACER 2").find(" 234.56 "), std::string::npos);

  SetRace("FIS", "SX");
  RunCommand("N", "Y");  // S kept from the race's column letters
  ASSERT_FALSE(results::RptCancel);
  const std::string sx = LineWith("RN1", "RACER 1");
  const size_t at = sx.find("1000.00");
  ASSERT_NE(at, std::string::npos);
  const size_t other = LineWith("RN1", "RACER 2").find("234.56");
  // The extra digit of 1000.00 goes to the left, so the decimal points of both lines still stand
  // under each other.
  EXPECT_EQ(at + 1, other);  // one column further left
}

TEST_F(StartList1Test, MissingJuryOrCourseSettersWritesNoList) {
  WriteRacers(Field(3));
  testsupport::WriteFileBytes(Path("JRY"), "");
  RunCommand();
  EXPECT_TRUE(results::RptCancel);
  EXPECT_TRUE(dialogs.WasAsked("JURY & TECH. DATA MISSING"));
  EXPECT_FALSE(Exists("RN1"));
  EXPECT_FALSE(Exists("RC1"));
  EXPECT_TRUE(returned);

  // The jury file is made good first, so that the missing FOR is the one reason for the second
  // refusal.
  WriteJury(10);
  std::filesystem::remove(Path("FOR"));
  RunCommand();
  EXPECT_TRUE(results::RptCancel);
  EXPECT_TRUE(dialogs.WasAsked("COURSE SETTER & FORERUNNERS MISSING"));
  EXPECT_FALSE(Exists("RN1"));
  EXPECT_FALSE(Exists("FOR"));  // a reader creates nothing
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(StartList1Test, FailedCheckWritesNoListAndShowsItsReport) {
  std::vector<Racer> racers = Field(4);
  racers[2].start = 2;  // two racers start second, none third
  WriteRacers(racers);
  RunCommand();
  EXPECT_TRUE(results::RptCancel);
  EXPECT_FALSE(Exists("RN1"));
  EXPECT_FALSE(Exists("RC1"));
  ASSERT_EQ(viewed.size(), 1u);
  EXPECT_EQ(viewed[0], Path("TMP"));
  EXPECT_NE(Read("TMP").find("MISSING OR DUPLICATE"), std::string::npos);
  // Control does not go back to the caller's window here, because the check report in TMP is being
  // viewed.
  EXPECT_FALSE(returned);
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(StartList1Test, TrainingAndOneRunTitles) {
  SetRace("NAT", " D");
  WriteRacers(Field(2));
  RunCommand("Y", "N");
  EXPECT_NE(Read("RN1").find("TRAINING START LIST"), std::string::npos);
  EXPECT_EQ(reports::RptId, "RACESTR1(Y,N)");
  RunCommand("N", "N");
  EXPECT_NE(Read("RN1").find("START LIST"), std::string::npos);
  EXPECT_EQ(Read("RN1").find("1ST RUN"), std::string::npos);
}

TEST_F(StartList1Test, LaterReportsAreDeletedOnlyAfterContinue) {
  WriteRacers(Field(2));
  testsupport::WriteFileBytes(Path("CLC"), "calc");
  // 0 declines: the later report stays, no list is written and the command returns. 1 goes on: CLC
  // is deleted and a recalculation is flagged as needed.
  dialogs.Answer("RE-RUNNING this Report", "0", 1);
  RunCommand();
  EXPECT_TRUE(returned);
  EXPECT_TRUE(Exists("CLC"));
  EXPECT_FALSE(Exists("RN1"));
  dialogs.Answer("RE-RUNNING this Report", "1");
  RunCommand();
  EXPECT_FALSE(Exists("CLC"));
  EXPECT_TRUE(results::RecalcNeeded);
  EXPECT_TRUE(Exists("RN1"));
}

TEST_F(StartList1Test, YesToTheCompressedListViewsRC1) {
  WriteRacers(Field(2));
  dialogs.Answer("View Compressed Start List", "1");
  RunCommand();
  ASSERT_EQ(viewed.size(), 1u);
  EXPECT_EQ(viewed[0], Path("RC1"));
}

// --- the draw file --------------------------------------------------------------------

TEST_F(StartList1Test, FirstListWritesTheDrawFileASecondLeavesIt) {
  WriteRacers({{"NAME", "CARD", 7, 12}, {"ABEL, Jr. Bo", "1234567", 1, 3}});
  // Two racers with positions 7 and 1: the check fails, but the draw file is written first.
  RunCommand();
  // Each line holds name, card, start and bib, the numbers right-aligned over three characters. A
  // comma inside a name is written as it is, so the first line has five parts between commas
  // instead of four.
  EXPECT_EQ(Read("DRW"), "ABEL, Jr. Bo,1234567,  1,  3\r\nNAME,CARD,  7, 12\r\n");
  WriteRacers({{"NAME", "CARD", 2, 12}, {"ABEL, Jr. Bo", "1234567", 1, 3}});
  RunCommand();
  ASSERT_FALSE(results::RptCancel);
  // NAME now starts second, yet its line still says 7: a draw file that exists is not written
  // again.
  EXPECT_EQ(Read("DRW"), "ABEL, Jr. Bo,1234567,  1,  3\r\nNAME,CARD,  7, 12\r\n");
}

TEST_F(StartList1Test, EmptyRacerFileWritesNoDrawFile) {
  WriteRacers({});
  RunCommand();
  EXPECT_TRUE(results::RptCancel);
  EXPECT_TRUE(dialogs.WasAsked("RACER FILE IS EMPTY"));
  // The draw file is otherwise written even when the check fails, so an empty field has to be
  // caught before that step.
  EXPECT_FALSE(Exists("DRW"));
  EXPECT_TRUE(returned);
}

TEST_F(StartList1Test, RenamedRacerKeepsHisPositionWhenTheDrawIsRestored) {
  WriteRacers(Field(3));
  testsupport::WriteFileBytes(Path("DRW"),
                              "RACER 1,100001,  2,  2\r\nRENAMED,100002,  1,  1\r\n"
                              "RACER 3,100003,  3,  3\r\n");
  // SRT is what sets off the restoring; without it the draw file would not be applied to the
  // racers.
  testsupport::WriteFileBytes(Path("SRT"), "C\r\n");
  RunCommand();
  const auto racers = ReadRacers();
  EXPECT_EQ(racers[0].Start(), 2);  // from the draw file
  // No racer is called RENAMED, so that line is skipped and start 2 is now held twice.
  EXPECT_EQ(racers[1].Start(), 2);  // renamed: his own position stays
  EXPECT_FALSE(Exists("SRT"));
}

TEST_F(StartList1Test, DamagedDrawFilesNeverCrashOrCorrupt) {
  const char* files[] = {
      "RACER 1,100001\r\n",             // short line
      "RACER 1,100001,  x,  2\r\n",     // garbled
      "RACER 1,100001,1234,  2\r\n",    // beyond three digits
      "RACER 1,100001, -1,  2\r\n",     // negative
      ",,,\r\n,\r\n\r\n",               // no fields at all
      "RACER, ONE,100001,  2,  2\r\n",  // a comma in a name that is not in the race
      "\xFF\xFE,\x01,\x02,\x03",        // bytes
  };
  for (const char* content : files) {
    WriteRacers(Field(3));
    const std::string before = Read("RCR");
    testsupport::WriteFileBytes(Path("DRW"), content);
    // Each content is tried with SRT present, so that the restoring step really reads it.
    testsupport::WriteFileBytes(Path("SRT"), "C\r\n");
    RunCommand();
    // A line that can't be applied changes nothing, and the list is still made from the racer file
    // as it stands.
    EXPECT_EQ(Read("RCR"), before) << content;
    EXPECT_FALSE(results::RptCancel) << content;
    EXPECT_EQ(common::OpenFileCount(), 0);
  }
}

TEST_F(StartList1Test, FisRaceWithClubLettersGetsNationAloneAndLosesItsSortFile) {
  WriteRacers(Field(2));
  testsupport::WriteFileBytes(Path("INC"), "CDP\r\n");
  testsupport::WriteFileBytes(Path("SRT"), "C\r\n");  // no draw file: nothing restored
  dialogs.Answer("frmOptRpt", "cmdCancel");
  // Cancelling the column window ends the command early, so the checks show what it does before
  // that window. Both callbacks are null, and it has to cope with that.
  startorder::StartList1Report(nullptr, nullptr, "N", "Y");
  EXPECT_EQ(reports::ReadIncludeOptions(), "N");
  EXPECT_FALSE(Exists("SRT"));
  EXPECT_EQ(platform::GetSetting(common::kProgramTitle, "OptRpt", "Options", ""), "NZX");
}

}  // namespace
