// Loading run times from described comma-separated files: the column description, the
// field count, headings, times and statuses in their columns, the run-2 rules of a
// described file and the bad lines.
#include "results/CsvLoad.h"

#include <filesystem>

#include "LoadFixture.h"

namespace {

using loadtest::Racer;
using results::LoadCsvRunTimes;

class CsvLoadTest : public loadtest::LoadTest {
 protected:
  void SetUp() override {
    LoadTest::SetUp();
    results::ShowCsvDescription = [this] {
      ++shown;
      if (columns.empty()) {
        results::DialogCancelled = true;
        return;
      }
      ASSERT_TRUE(results::ConfirmCsvDescription(columns[0], columns[1], columns[2]));
    };
  }
  void Load(const std::string& bytes, int run, std::vector<std::string> cols = {"1", "2", "3"}) {
    columns = std::move(cols);
    ChooseFile("times.csv", bytes);
    dialogs.Answer("UPDATE RUN number", run == 2 ? "1" : "2");
    LoadCsvRunTimes();
  }
  std::vector<std::string> columns;
  int shown = 0;
};

TEST_F(CsvLoadTest, DescriptionRefusesEmptyAndZeroColumns) {
  struct Case {
    const char *bib, *time, *status;
    bool taken;
  };
  for (const Case& c : {Case{"", "2", "3", false}, Case{"1", "0", "3", false},
                        Case{"1", "2", "00", false}, Case{" 1 ", "2", "2", true}}) {
    testsupport::ScriptedDialogs local;
    EXPECT_EQ(results::ConfirmCsvDescription(c.bib, c.time, c.status), c.taken)
        << c.bib << c.time << c.status;
    EXPECT_EQ(local.WasAsked("All three Field / Column Numbers must be Entered"), !c.taken);
    if (c.taken) {
      EXPECT_EQ(results::FieldBib, "1");
    }
  }
}

TEST_F(CsvLoadTest, CancelledDescriptionEndsWithoutMessage) {
  WriteRacers({{1}});
  Load("1,45.10,\r\n", 1, {});
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(dialogs.Prompts().empty());
  ExpectUntouched();
}

TEST_F(CsvLoadTest, HeadingTimesAndStatusesInTheirColumns) {
  WriteRacers({{1}, {2}, {3}, {4}, {5}});
  dialogs.Answer("Skipping Record", "1");
  Load(
      "Bib,Time,Status\r\n"
      "1,1:02.35,\r\n"
      "2,62.35,\r\n"
      "3,, dnf\r\n"
      "\r\n"
      "4,50.00,NPS\r\n"
      "5,,DISQ\r\n",
      1);
  EXPECT_EQ(Count("Not Numeric"), 0);
  EXPECT_EQ(Field(1, 15), "062.35");
  EXPECT_EQ(Field(2, 15), "062.35");
  EXPECT_EQ(Field(3, 12), "DNF");
  EXPECT_EQ(Field(3, 15), "000.00");
  EXPECT_EQ(Field(4, 12), "   ");  // described files do not take NPS
  EXPECT_EQ(Field(4, 15), "050.00");
  // DISQ is no status code: the line is named, not read as a racer without status.
  EXPECT_EQ(Count("Run Status is not one of DNS, DNF, DSQ, DNQ and NPS - Skipping Record\r\n"
                  "Line 7: 5,,DISQ"),
            1);
  EXPECT_EQ(Field(5, 12), "   ");
  EXPECT_EQ(Field(5, 15), "      ");
  EXPECT_TRUE(results::RecalcNeeded);
  EXPECT_EQ(requests.at(0).title, "Open CSV File");
}

TEST_F(CsvLoadTest, TimeAndStatusShareAColumn) {
  WriteRacers({{1}, {2}});
  Load("1,DNS\r\n2,58.23\r\n", 1, {"1", "2", "2"});
  EXPECT_EQ(Field(1, 12), "DNS");
  EXPECT_EQ(Field(1, 15), "000.00");
  EXPECT_EQ(Field(2, 12), "   ");
  EXPECT_EQ(Field(2, 15), "058.23");
}

// A time in a status column of its own is no status: the line is named and skipped.
TEST_F(CsvLoadTest, ATimeInAStatusColumnOfItsOwnIsABadStatus) {
  WriteRacers({{1}, {2}});
  dialogs.Answer("Skipping Record", "1");
  Load("1,45.10,46.20\r\n2,47.00,\r\n", 1);
  EXPECT_EQ(Count("Run Status is not one of DNS, DNF, DSQ, DNQ and NPS - Skipping Record\r\n"
                  "Line 1: 1,45.10,46.20"),
            1);
  EXPECT_EQ(Field(1, 15), "      ");
  EXPECT_EQ(Field(2, 15), "047.00");
}

TEST_F(CsvLoadTest, SemicolonFileIsRefusedBeforeAnyQuestion) {
  WriteRacers({{1}});
  Load("1;45.10;\r\n", 1);
  EXPECT_EQ(Count("Greater than the number of fields"), 1);
  EXPECT_EQ(Count("UPDATE RUN"), 0);
  ExpectUntouched();
}

TEST_F(CsvLoadTest, LongerAndShorterLinesThanTheFirst) {
  WriteRacers({{1}, {2}, {3}, {4}, {5}});
  dialogs.Answer("Skipping Record", "1");
  Load("1,45.10,,x,y\r\n2,46.00\r\n3,47.00,,extra,z,more\r\n4,48.00,,x\r\n5,49.00,,,,\r\n", 1);
  EXPECT_EQ(Field(1, 15), "045.10");
  // Lines shorter than the file's are cut, though the described columns are there: named,
  // and their racers keep no time from them.
  EXPECT_EQ(Count("Line has too few Fields - Skipping Record\r\nLine 2: 2,46.00"), 1);
  EXPECT_EQ(Count("Line has too few Fields - Skipping Record\r\nLine 4: 4,48.00,,x"), 1);
  EXPECT_EQ(Field(2, 15), "      ");
  EXPECT_EQ(Field(4, 15), "      ");
  // Text after the last field: lines run together or a stray value, named as well.
  EXPECT_EQ(Count("Line goes on after its last Field - Skipping Record\r\nLine 3: "), 1);
  EXPECT_EQ(Field(3, 15), "      ");
  EXPECT_EQ(Field(5, 15), "049.00");        // empty fields after the last are nothing
  EXPECT_EQ(dialogs.Prompts().size(), 4u);  // the run question and the three lines
}

TEST_F(CsvLoadTest, AStatusCutShortIsNamed) {
  WriteRacers({{1}, {2}});
  dialogs.Answer("Skipping Record", "1");
  Load("1,,DN\r\n2,,DNS\r\n", 1);
  EXPECT_EQ(Count("Run Status is not one of DNS, DNF, DSQ, DNQ and NPS - Skipping Record\r\n"
                  "Line 1: 1,,DN"),
            1);
  EXPECT_EQ(Field(1, 12), "   ");
  EXPECT_EQ(Field(1, 15), "      ");
  EXPECT_EQ(Field(2, 12), "DNS");
}

TEST_F(CsvLoadTest, BadBibsAndTimesNameTheirLine) {
  WriteRacers({{1}, {2}, {234}, {12}});
  dialogs.Answer("Skipping Record", "1");
  Load(
      "1,45.10,\r\n"
      "1234,46.00,\r\n"
      "12.7,47.00,\r\n"
      "\"2\",48.00,\r\n"
      "2,4:x,\r\n"
      "2,49.00,\r\n",
      1);
  EXPECT_EQ(Count("Bib is Not Numeric - Skipping Record\r\nLine 2: 1234,46.00,"), 1);
  EXPECT_EQ(Count("Line 3: 12.7,47.00,"), 1);
  EXPECT_EQ(Count("Line 4: \"2\",48.00,"), 1);
  EXPECT_EQ(Count("Run Time is Not Valid - Skipping Record\r\nLine 5: 2,4:x,"), 1);
  EXPECT_EQ(Field(2, 15), "049.00");
  EXPECT_EQ(Field(3, 15), "      ");  // bib 234
  EXPECT_EQ(Field(4, 15), "      ");  // bib 12
}

TEST_F(CsvLoadTest, ExitAtABadLineChangesNothing) {
  WriteRacers({{1}, {2}});
  dialogs.Answer("Skipping Record", "0");
  Load("1,45.10,\r\n1234,46.00,\r\n2,47.00,\r\n", 1);
  EXPECT_EQ(Count("Skipping Record"), 1);
  ExpectUntouched();
}

TEST_F(CsvLoadTest, RunTwoRacerWithoutRunOneDataFirstGivesNoticeThenAbort) {
  StartLists("RN2");
  WriteRacers({{1}, {2, "B", 50.0f}});
  Load("1,46.00,\r\n2,47.00,\r\n", 2);
  EXPECT_EQ(Count("RACER HAS NO RUN 1 INFORMATION ( BIB # 1 )"), 1);
  EXPECT_EQ(Count("LOAD OF RACERS TIMES -  ABORTING"), 1);
  EXPECT_EQ(Count("LOAD RUN 1 TIMES BEFORE RUN 2"), 0);
  ExpectUntouched();
}

TEST_F(CsvLoadTest, RunTwoRacerWithoutRunOneDataLaterStopsWithNothingWritten) {
  StartLists("RN2");
  WriteRacers({{1}, {2, "B", 50.0f}});
  Load("2,47.00,\r\n1,46.00,\r\n", 2);
  EXPECT_EQ(Count("LOAD RUN 1 TIMES BEFORE RUN 2"), 1);
  EXPECT_EQ(Count("RACER HAS NO RUN 1 INFORMATION"), 0);
  ExpectUntouched();  // racer 2's run-2 time is not kept
}

TEST_F(CsvLoadTest, RunTwoRulesForRacersWhoDidNotCompleteRunOne) {
  StartLists("RN2");
  WriteRacers({{1, "A", 0, 0, "DNF"}, {2, "B", 0, 0, "DNS"}, {3, "C", 50.0f}, {4, "D", 51.0f}});
  dialogs.Answer("has no Time or Status", "1");
  Load("1,,\r\n2,,DNF\r\n3,,\r\n4,52.00,DNQ\r\n", 2);
  EXPECT_EQ(Count("Bib 1 has no Time or Status"), 0);
  EXPECT_EQ(Field(1, 16), "000.00");  // the run-1 status makes the zero time read 000.00
  EXPECT_EQ(Record(1).Single(18), 0.0f);
  EXPECT_EQ(Field(2, 13), "   ");  // a run-2 status of a racer without run 1 is dropped
  EXPECT_EQ(Count("Bib 3 has no Time or Status"), 1);
  EXPECT_EQ(Field(4, 13), "DNQ");
  EXPECT_EQ(Field(4, 16), "000.00");
}

TEST_F(CsvLoadTest, RunOneLineWithoutTimeOrStatusIsSkippedAfterANotice) {
  WriteRacers({{1, "A", 44.0f}});
  Load("1,,\r\n", 1);
  EXPECT_EQ(Count("Bib 1 has no Time or Status - Skipping Record"), 1);
  EXPECT_EQ(Field(1, 15), "044.00");
}

TEST_F(CsvLoadTest, DnqInRunOneLeavesTheRacerWithoutTimeOrStatus) {
  WriteRacers({{1}, {2}});
  Load("1,,DNQ\r\n2,45.00,\r\n", 1);
  EXPECT_EQ(Field(1, 12), "   ");
  EXPECT_EQ(Field(1, 15), "      ");  // listed among the missing run-1 times
  EXPECT_TRUE(results::RptCancel);
  EXPECT_NE(testsupport::ReadFileBytes(Path("TMP")).find("  1 RACER 1"), std::string::npos);
}

}  // namespace
