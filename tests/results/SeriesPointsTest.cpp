// Series points: the built-in tables, ties, the end of a table, the table choices and
// the files of the data folder.
#include "results/SeriesPoints.h"

#include <filesystem>

#include "LoadFixture.h"
#include "common/FileNumbers.h"
#include "points/SeriesOptions.h"

namespace {

using loadtest::Racer;

// Runs the series points calculation end to end on a small racer file and checks the points it
// writes back, the messages it shows and the table files it leaves in the data folder. A test
// writes its finishers first, then sets the series type and queues the dialog answers, and only
// then starts the calculation, which takes its choices from those globals. Results are read back
// from the racer file, so a test sees what reached the disk. The cancel and recalculation flags
// tell a finished run from a refused one.
class SeriesPointsTest : public loadtest::LoadTest {
 protected:
  void SetUp() override {
    LoadTest::SetUp();
    SetRace("SRS", " G", "M");
  }
  // Finishers with these totals (0: no total), bib = position.
  void Finishers(const std::vector<float>& totals) {
    std::vector<Racer> racers;
    for (size_t i = 0; i < totals.size(); ++i) {
      Racer r{static_cast<int>(i) + 1};
      // The run time repeats the total, so each finisher is a complete one-run result.
      r.run1 = totals[i];
      r.total = totals[i];
      racers.push_back(r);
    }
    WriteRacers(racers);
  }
  // Field 11 as text, zero-filled to four digits and two decimals: 100 points read "0100.00". The
  // tests that expect an untouched racer read the same field as a number through Record.
  std::string Points(int recNo) const { return Field(recNo, 11); }
  // Series type 2 selects a built-in table by province. The answer has to be queued before the
  // calculation, which asks for confirmation; without it the question counts as cancelled.
  void UseBuiltIn(int province) {
    racefile::SeriesType = 2;
    racefile::SeriesProvince = static_cast<int16_t>(province);
    dialogs.Answer("Calculate using Canadian", "2");
  }
};

// Line n of a table serves place n, so index 30 holds place 31. The count includes the closing
// REST line: 61 lines are 60 places and REST.
TEST_F(SeriesPointsTest, BuiltInTablesHaveTheirLines) {
  EXPECT_EQ(results::BuiltInSeriesTable(1).size(), 61u);
  EXPECT_EQ(results::BuiltInSeriesTable(2).size(), 61u);
  EXPECT_EQ(results::BuiltInSeriesTable(3).size(), 46u);
  EXPECT_EQ(results::BuiltInSeriesTable(4).size(), 31u);
  EXPECT_TRUE(results::BuiltInSeriesTable(5).empty());
  const auto ab = results::BuiltInSeriesTable(1);
  EXPECT_EQ(ab[0], "1,500");
  EXPECT_EQ(ab[30], "31,29");
  EXPECT_EQ(ab[58], "59,1");
  EXPECT_EQ(ab[59], "60,1");
  EXPECT_EQ(ab[60], "REST,1");
  EXPECT_EQ(results::BuiltInSeriesTable(3)[16], "17,29");
  EXPECT_EQ(results::BuiltInSeriesTable(4).back(), "REST,0");
}

TEST_F(SeriesPointsTest, NewBrunswickPlacesAfterThirtyGetNothing) {
  std::vector<float> totals;
  // Totals run from 51 to 85 without a tie, so each record number is also the racer's place.
  for (int i = 1; i <= 35; ++i) totals.push_back(50.0f + static_cast<float>(i));
  Finishers(totals);
  UseBuiltIn(4);
  results::RecalcNeeded = true;
  results::CalcSeriesPoints(RacerPath());
  EXPECT_FALSE(results::RptCancel);
  EXPECT_FALSE(results::RecalcNeeded);
  EXPECT_EQ(Points(1), "0100.00");
  EXPECT_EQ(Points(16), "0015.00");
  EXPECT_EQ(Points(30), "0001.00");
  // Places 31 to 35 lie beyond the 30 numbered lines and take the value of "REST,0".
  for (int r = 31; r <= 35; ++r) EXPECT_EQ(Points(r), "0000.00") << r;
  EXPECT_TRUE(std::filesystem::exists(shell::DataFolder + "CAPS.SRS"));
}

// A racer whose series points could not be written (the error ignored) leaves the run
// refused and the race needing calculation.
TEST_F(SeriesPointsTest, ARacerWriteThatFailsLeavesTheRaceNeedingCalculation) {
  Finishers({50.0f, 51.0f, 52.0f});
  UseBuiltIn(3);
  dialogs.Answer("Error #", "0");  // Ignore
  results::RecalcNeeded = true;
  // The number is how many writes go through first: racers 1 and 2 are written, and the third
  // write fails.
  common::SetWriteFailure(RacerPath(), common::WriteFailureScope::WritesOnly, 2);
  results::CalcSeriesPoints(RacerPath());
  common::SetWriteFailure("");
  EXPECT_TRUE(dialogs.WasAsked("Error #  61"));
  EXPECT_TRUE(results::RptCancel);
  EXPECT_TRUE(results::RecalcNeeded);
  EXPECT_EQ(Points(2), "0160.00");
  EXPECT_EQ(Record(3).Single(11), 0.0f) << "the third racer kept what he had";
}

// One racer's write refused by the disk, every other write and the close going through:
// the racers after him get their points, and the run is still refused with the race
// needing calculation.
TEST_F(SeriesPointsTest, OneRefusedRacerWriteLeavesTheRaceNeedingCalculation) {
  // A clean run first gives the third racer's expected points. They must not be zero, or the
  // comparison in the loop could pass on a record that was never written.
  Finishers({50.0f, 51.0f, 52.0f});
  UseBuiltIn(3);
  results::CalcSeriesPoints(RacerPath());
  const std::string third = Points(3);
  ASSERT_NE(Record(3).Single(11), 0.0f);
  for (const int refused : {1, 2}) {  // the first or the second of three
    // Writing the field again clears the points of the previous pass, so a zero found afterwards
    // belongs to this pass.
    Finishers({50.0f, 51.0f, 52.0f});
    UseBuiltIn(3);
    dialogs.Answer("Error #", "0");  // Ignore
    // Prompts pile up over the passes, so the count taken here shows that this pass raised its own
    // error.
    const size_t asked = dialogs.Prompts().size();
    results::RecalcNeeded = true;
    // One less than the racer's number: for racer 2, one write succeeds, the next is refused and
    // the third succeeds again.
    common::SetWriteFailure(RacerPath(), common::WriteFailureScope::OneWrite, refused - 1);
    results::CalcSeriesPoints(RacerPath());
    common::SetWriteFailure("");
    ASSERT_GT(dialogs.Prompts().size(), asked) << refused;
    EXPECT_NE(dialogs.Prompts().back().find("Device I/O error"), std::string::npos) << refused;
    EXPECT_TRUE(results::RptCancel) << refused;
    EXPECT_TRUE(results::RecalcNeeded) << refused;
    EXPECT_EQ(Record(refused).Single(11), 0.0f) << "the refused racer kept what he had";
    EXPECT_EQ(Points(3), third) << "the last racer was written";
  }
}

TEST_F(SeriesPointsTest, ThreeTiedForSecondShareItsPoints) {
  Finishers({50.0f, 51.0f, 51.0f, 51.0f, 52.0f, 0.0f});
  UseBuiltIn(3);
  results::CalcSeriesPoints(RacerPath());
  EXPECT_EQ(Points(1), "0200.00");
  for (int r = 2; r <= 4; ++r) EXPECT_EQ(Points(r), "0160.00") << r;
  EXPECT_EQ(Points(5), "0090.00");
  EXPECT_EQ(Record(6).Single(11), 0.0f);  // no total: no line used, points as they were
}

TEST_F(SeriesPointsTest, ShortTableWithoutRestRepeatsItsLastLine) {
  Finishers({50.0f, 51.0f, 52.0f, 53.0f, 54.0f});
  racefile::SeriesType = 3;
  chosen = files.file("short.srs");
  testsupport::WriteFileBytes(chosen, "1,30\r\n2,20\r\n3,10\r\n");
  dialogs.Answer("DO YOU HAVE A Comma Delimited", "2");
  results::CalcSeriesPoints(RacerPath());
  EXPECT_EQ(Points(3), "0010.00");
  EXPECT_EQ(Points(4), "0010.00");
  EXPECT_EQ(Points(5), "0010.00");
}

TEST_F(SeriesPointsTest, RestOnlyInUpperCaseWithoutBlanksEndsTheTable) {
  Finishers({50.0f, 51.0f, 52.0f, 53.0f});
  racefile::SeriesType = 3;
  chosen = files.file("rest.srs");
  // Lower-case "rest" is an ordinary line and, standing second, gives place 2 its 20 points.
  // "REST" closes the table, so place 4 gets 10 and the 99 after it is not used.
  testsupport::WriteFileBytes(chosen, "1,30\r\nrest,20\r\nREST,10\r\n4,99\r\n");
  dialogs.Answer("DO YOU HAVE A Comma Delimited", "2");
  results::CalcSeriesPoints(RacerPath());
  EXPECT_EQ(Points(2), "0020.00");
  EXPECT_EQ(Points(3), "0010.00");
  EXPECT_EQ(Points(4), "0010.00");
}

TEST_F(SeriesPointsTest, WorldCupTableOfTheDataFolderInAnyCase) {
  Finishers({50.0f, 51.0f});
  racefile::SeriesType = 1;
  // The file name is in lower case and must still be found without a question to the operator.
  testsupport::WriteFileBytes(shell::DataFolder + "worlcup.srs", "1,100\r\n2,80\r\n");
  results::CalcSeriesPoints(RacerPath());
  EXPECT_TRUE(dialogs.Prompts().empty());
  EXPECT_EQ(Points(2), "0080.00");
}

TEST_F(SeriesPointsTest, ProvinceWithoutTableAsksForAFile) {
  Finishers({50.0f});
  UseBuiltIn(9);
  results::CalcSeriesPoints(RacerPath());  // the file question unanswered
  EXPECT_EQ(Count("does not have a built in comma delimited File"), 1);
  EXPECT_EQ(Count("DO YOU HAVE A Comma Delimited"), 1);
  EXPECT_TRUE(results::RptCancel);
  // The refusal comes before any points are written, so the racer file must match byte for byte.
  EXPECT_EQ(testsupport::ReadFileBytes(RacerPath()), before);
}

TEST_F(SeriesPointsTest, ChosenTableIsNeverDeletedAndTheOtherBuiltInGoes) {
  Finishers({50.0f});
  racefile::SeriesType = 3;
  testsupport::WriteFileBytes(shell::DataFolder + "Caps.SRS", "1,77\r\n");
  testsupport::WriteFileBytes(shell::DataFolder + "zaps.srs", "1,66\r\n");
  // The chosen file bears the name of a built-in table's file. Its 77 points show that its own
  // content was used, and the clean-up may remove only the other one.
  chosen = shell::DataFolder + "Caps.SRS";
  dialogs.Answer("DO YOU HAVE A Comma Delimited", "2");
  results::CalcSeriesPoints(RacerPath());
  EXPECT_EQ(Points(1), "0077.00");
  EXPECT_TRUE(std::filesystem::exists(shell::DataFolder + "Caps.SRS"));
  EXPECT_FALSE(std::filesystem::exists(shell::DataFolder + "zaps.srs"));
}

TEST_F(SeriesPointsTest, CancelsAndEmptyTable) {
  Finishers({50.0f});
  // Set directly instead of through UseBuiltIn, so that no answer is queued and the confirmation
  // is cancelled.
  racefile::SeriesType = 2;
  racefile::SeriesProvince = 1;
  results::CalcSeriesPoints(RacerPath());  // the CAPS question cancelled
  EXPECT_TRUE(results::RptCancel);
  racefile::SeriesType = 3;
  chosen = files.file("empty.srs");
  testsupport::WriteFileBytes(chosen, "");
  dialogs.Answer("DO YOU HAVE A Comma Delimited", "2");
  results::CalcSeriesPoints(RacerPath());
  EXPECT_EQ(Count("SERIES FILE IS EMPTY"), 1);
  EXPECT_TRUE(results::RptCancel);
  EXPECT_EQ(testsupport::ReadFileBytes(RacerPath()), before);
}

TEST_F(SeriesPointsTest, NoSeriesTypeShowsTheOptions) {
  Finishers({50.0f});
  racefile::SeriesType = 0;
  int shown = 0;
  // Stands in for the options form: the calculation must read type and province again after it
  // closes, here reaching table 2 and its 200 points for first place.
  points::ShowSeriesOptions = [&] {
    ++shown;
    racefile::SeriesType = 2;
    racefile::SeriesProvince = 2;
  };
  dialogs.Answer("Calculate using Canadian", "2");
  results::CalcSeriesPoints(RacerPath());
  // The hook holds a reference to the local counter and must be cleared before the test returns.
  points::ShowSeriesOptions = nullptr;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Points(1), "0200.00");
  EXPECT_TRUE(std::filesystem::exists(shell::DataFolder + "ZAPS.SRS"));
}

}  // namespace
