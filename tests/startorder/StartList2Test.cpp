// The run-2 start list and its command: RN2 and RC2 compared with their expected files,
// tied times, kept and appended non-finishers, the jury cut, paging of the compressed
// list, long times, and the ways out of the command.
#include "startorder/StartList2.h"

#include <map>

#include "StartListFixture.h"
#include "reports/ReportOptionFiles.h"
#include "reports/ReportOptions.h"
#include "session/CalcState.h"
#include "startorder/Run2Order.h"

namespace {

using startlisttest::ExpectGolden;
using startlisttest::Racer;

// Fixture for the run-2 command. Tests write run-1 times with WriteTimes and answer the questions
// through RunCommand; reversing one racer leaves the plain order, fastest first.
class StartList2Test : public startlisttest::StartListTest {
 protected:
  // n racers "R k" starting k-th with bib k and run-1 time times[k - 1] (0: a zero time
  // with the status given, "DNF" by default).
  void WriteTimes(const std::vector<float>& times,
                  const std::map<int, std::string>& statuses = {}) {
    std::vector<Racer> racers;
    for (size_t i = 0; i < times.size(); ++i) {
      const int k = static_cast<int>(i) + 1;
      Racer r("R " + std::to_string(k), std::to_string(200000 + k), k, k);
      r.run1 = times[i];
      // A status is stored for a zero time alone; an entry in statuses for a racer with a time has
      // no effect.
      if (times[i] == 0) r.status1 = statuses.count(k) ? statuses.at(k) : "DNF";
      racers.push_back(r);
    }
    WriteRacers(racers);
  }
  // The command with the column window confirmed, n racers reversed and the one-button
  // questions answered by the given replies ("0" Yes, "1" No).
  void RunCommand(const std::string& reverse, const std::string& append = "1",
                  const std::string& jury = "1") {
    // The defaults answer No to both the appending and the jury cut, so a test that passes the
    // reverse count alone gets neither.
    dialogs.Answer("frmOptRpt", "cmdOkay", 1);
    dialogs.Answer("ENTER The Number of TOP RACERS to REVERSE", reverse, 1);
    dialogs.Answer("The Correct Number of Racers to Reverse is", "0", 1);
    dialogs.Answer("Add DSQ's", append, 1);
    dialogs.Answer("Has the JURY", jury, 1);
    returned = false;
    startorder::StartList2Report(nullptr, [this] { returned = true; });
  }
  bool returned = false;
};

TEST_F(StartList2Test, FisListWithTiedAndLongTimes) {
  // Starts 2 and 4 tied at 1:03.45; start 5 took ten minutes.
  WriteTimes({65.10f, 63.45f, 61.20f, 63.45f, 612.34f, 0});
  testsupport::WriteFileBytes(Path("INC"), "NCZ\r\n");
  RunCommand("1");
  ASSERT_FALSE(results::RptCancel);
  EXPECT_FALSE(returned);
  // Order by time: bib 3 leads, then 4 and 2 share start 2, then 1 and 5.
  ExpectGolden("fis-run2-ties-long-time.RN2", Read("RN2"));
  ExpectGolden("fis-run2-ties-long-time.RC2", Read("RC2"));
  // Tied: the run-2 start only on the first of the two lines.
  EXPECT_EQ(LineWith("RN2", "R 4 ").substr(0, 6), "2   4 ");
  // The 2 at the front is the bib of R 2, as the shared start is not repeated.
  EXPECT_EQ(LineWith("RN2", "R 2 ").substr(0, 9), "2  200002");
  EXPECT_NE(LineWith("RN2", "R 2 ").find("1:03.45 ......."), std::string::npos);
  // 612.34 seconds is 10:12.34; RN2 shows it with one decimal, as 10:12.3, while RC2 shows
  // 0:12.34.
  EXPECT_NE(LineWith("RN2", "R 5 ").find(" 10:12.3 ......."), std::string::npos);
  EXPECT_NE(Read("RC2").find("CAN  0:12.34"), std::string::npos);
  EXPECT_EQ(Read("RN2").find("R 6 "), std::string::npos);  // DNF left out
  ASSERT_EQ(viewed.size(), 1u);
  EXPECT_EQ(viewed[0], Path("RN2"));
  EXPECT_FALSE(Exists("DNF"));
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(StartList2Test, KeptSkiCrossNonFinisherShowsItsStatus) {
  SetRace("NAT", "SX");
  WriteTimes({61.0f, 0, 62.0f});
  // This race asks for the run-2 order in a window of its own; confirming it as it stands keeps
  // the racer without a time in the list.
  dialogs.Answer("frmOptR2Ord", "cmdOkay", 1);
  RunCommand("1");
  ASSERT_FALSE(results::RptCancel);
  const std::string line = LineWith("RN2", "R 2 ");
  EXPECT_EQ(line.substr(0, 4), "DNF ");
  EXPECT_NE(line.find("   DNF   ......."), std::string::npos);
}

TEST_F(StartList2Test, AppendedNonFinishersFollowByBibWithTheirStatus) {
  WriteTimes({61.0f, 0, 62.0f, 0, 0}, {{2, "DSQ"}, {4, "DNS"}, {5, "DNF"}});
  // The "0" passed to RunCommand asks for non-finishers to be added; this No keeps out those who
  // did not start, here R 4.
  dialogs.Answer("Include Did Not", "1", 1);  // no DNS
  RunCommand("1", "0");
  ASSERT_FALSE(results::RptCancel);
  ExpectGolden("fis-run2-appended.RN2", Read("RN2"));
  const std::string rn2 = Read("RN2");
  // The finishers come first, R 3 being the last of them, then R 2 and R 5 in bib order.
  EXPECT_LT(rn2.find("R 3 "), rn2.find("R 2 "));
  EXPECT_LT(rn2.find("R 2 "), rn2.find("R 5 "));
  EXPECT_EQ(rn2.find("R 4 "), std::string::npos);
  EXPECT_NE(LineWith("RN2", "R 2 ").find("   DSQ   "), std::string::npos);
  EXPECT_EQ(LineWith("RN2", "R 2 ").substr(0, 4), "DSQ ");
  // An appended racer is listed but not given a start for run 2; the field stays three blanks.
  EXPECT_EQ(ReadRacers()[1].start2, "   ");  // no run-2 position
  EXPECT_FALSE(Exists("DNF"));
}

TEST_F(StartList2Test, JuryCutEndsBothListsAtTheCut) {
  std::vector<float> times;
  // Times rise with the bib, so racer k is also k-th in time and a cut at 20 falls between R 20
  // and R 21.
  for (int k = 1; k <= 30; ++k) times.push_back(60.0f + static_cast<float>(k));
  WriteTimes(times);
  dialogs.Answer("Reduce the number of Racers allowed", "20", 1);
  RunCommand("1", "1", "0");
  ASSERT_FALSE(results::RptCancel);
  EXPECT_NE(Read("RN2").find("R 20 "), std::string::npos);
  EXPECT_EQ(Read("RN2").find("R 21 "), std::string::npos);
  EXPECT_NE(Read("RC2").find("R 20 "), std::string::npos);
  EXPECT_EQ(Read("RC2").find("R 21 "), std::string::npos);
  // Index 20 is R 21, the first racer beyond the cut, who is marked in the racer file as well as
  // left off the lists.
  EXPECT_EQ(ReadRacers()[20].status2, "DNQ");
}

TEST_F(StartList2Test, CompressedListPagesCountTheAppendedRacers) {
  std::vector<float> times;
  // 119 racers have times and three have none. With those three appended there are 122 entries,
  // two more than a page of 120; the finishers alone would fit on one page.
  for (int k = 1; k <= 122; ++k) times.push_back(k <= 119 ? 60.0f + static_cast<float>(k) : 0);
  WriteTimes(times);
  RunCommand("1", "0");
  ASSERT_FALSE(results::RptCancel);
  const std::string rc2 = Read("RC2");
  EXPECT_NE(rc2.find("COMPRESSED 2nd RUN START LIST - PAGE 1 of 2"), std::string::npos);
  const size_t page2 = rc2.find("PAGE 2 of 2");
  ASSERT_NE(page2, std::string::npos);
  // Entries 121 and 122 on page 2.
  EXPECT_NE(rc2.find("R 121 ", page2), std::string::npos);
  EXPECT_NE(rc2.find("R 122 ", page2), std::string::npos);
  EXPECT_EQ(rc2.find("R 120 ", page2), std::string::npos);
}

TEST_F(StartList2Test, ColumnsOfTheRunOneListNeedNoWindow) {
  WriteTimes({61.0f, 62.0f});
  testsupport::WriteFileBytes(Path("INC"), "NCDGBZ\r\n");
  RunCommand("1");
  ASSERT_FALSE(results::RptCancel);
  // The letters in INC already settle the columns, so the answer RunCommand prepares for the
  // window goes unused.
  EXPECT_FALSE(dialogs.WasAsked("frmOptRpt"));
  EXPECT_TRUE(reports::RptIncNation && reports::RptIncClub && reports::RptIncCategory &&
              reports::RptIncGroup && reports::RptIncBirthYear);
  EXPECT_NE(LineWith("RN2", "SURNAME").find("CAT"), std::string::npos);
}

TEST_F(StartList2Test, CancelInTheOrderWindowDeletesTheList) {
  SetRace("NAT", " G");
  WriteTimes({61.0f, 62.0f});
  // An old list is put in place first, so the check shows that cancelling removes it and doesn't
  // merely write nothing.
  testsupport::WriteFileBytes(Path("RN2"), "old list");
  dialogs.Answer("frmOptR2Ord", "cmdCancel", 1);
  RunCommand("1");
  EXPECT_TRUE(returned);
  EXPECT_FALSE(Exists("RN2"));
  EXPECT_TRUE(viewed.empty());
  EXPECT_FALSE(reports::RptActive);
}

TEST_F(StartList2Test, MissingCourseSettersDeleteTheList) {
  WriteTimes({61.0f, 62.0f});
  std::filesystem::remove(Path("FOR"));
  RunCommand("1");
  EXPECT_TRUE(results::RptCancel);
  EXPECT_TRUE(returned);
  EXPECT_TRUE(dialogs.WasAsked("COURSE SETTER & FORERUNNERS MISSING"));
  EXPECT_FALSE(Exists("RN2"));
  EXPECT_FALSE(Exists("RC2"));
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(StartList2Test, YesToTheCompressedListViewsRC2) {
  WriteTimes({61.0f, 62.0f});
  // Answering the question with 1 shows the compressed list in place of the full one.
  dialogs.Answer("View Compressed Start List", "1", 1);
  RunCommand("1");
  ASSERT_EQ(viewed.size(), 1u);
  EXPECT_EQ(viewed[0], Path("RC2"));
}

}  // namespace
