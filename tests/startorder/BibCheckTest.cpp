/*
 * Checks the test that finds missing, doubled and out of range start positions and bibs. Racers
 * are written to a file and indexed, the file is opened under the global RacerFileNo, and the
 * check is run. It returns 0 for a field in order and 1 when it found problems, which it lists in
 * the TMP report. The check takes no arguments, so the racer list, file number and report id must
 * be set up before the call.
 */
#include "startorder/BibCheck.h"

#include "DrawFixture.h"
#include "common/LineFiles.h"
#include "session/EntryModes.h"
#include "startorder/DrawState.h"

namespace {

using drawtest::DrawTest;
using drawtest::Racer;

class BibCheck : public DrawTest {
 protected:
  // The check as the draw menu's callers run it: racer index built, file open.
  int Check(const std::vector<Racer>& racers, const std::string& reportId = "RACERBIB") {
    // The order matters: the index is built from the file just written, and the file must be open
    // when the check runs.
    WriteRacers(racers);
    racers::BuildRacerIndex(RacerPath());
    reports::RptId = reportId;
    racefile::RacerFileNo = static_cast<int16_t>(common::GetFreeFile());
    common::OpenFile(racefile::RacerFileNo, RacerPath(), common::FileMode::Random,
                     racefile::kRacerRecordLength);
    // The result is held so that the file can be closed first; tests that call this in a loop
    // would otherwise leave one open per case.
    const int result = startorder::CheckBibsAndStartPositions();
    (void)common::CloseFile(racefile::RacerFileNo);
    return result;
  }
  // The problem lines of the report, without the margin.
  std::vector<std::string> Problems() {
    std::vector<std::string> lines;
    // Headings and other lines lack this text and drop out. The first four characters of a problem
    // line are the margin.
    for (const std::string& line : common::SplitLines(testsupport::ReadFileBytes(Path("TMP"))))
      if (line.find("START NUMBER") != std::string::npos) lines.push_back(line.substr(4));
    return lines;
  }
};

TEST_F(BibCheck, AFieldInOrderPassesAndTouchesNoReportFile) {
  EXPECT_EQ(Check({{"A", 1, 1, 7}, {"B", 2, 2, 8}, {"C", 3, 3, 9}}), 0);
  EXPECT_FALSE(Exists(Path("TMP")));
  // DrawBibs is indexed by start position, so a passing check also leaves the bib of position 1 in
  // slot 1.
  EXPECT_EQ(startorder::DrawBibs[1], 7);
  EXPECT_EQ(startorder::DrawBibs[3], 9);
  EXPECT_EQ(reports::RptId, "RACERBIB");
}

// Positions are expected to run from 1 to the number of racers not deleted. In the first case B
// and C share position 2: the later racer's bib 3 is reported and position 3 is missing. In the
// last case the out of range lines come first, and C's bad bib means position 3 counts as missing
// too.
TEST_F(BibCheck, ProblemsOfTheWorkedCases) {
  struct Case {
    const char* what;
    std::vector<Racer> racers;
    std::vector<std::string> lines;
  };
  // clang-format off
  const Case cases[] = {
      {"a position held twice, one missing",
       {{"A", 1, 1, 1}, {"B", 2, 2, 2}, {"C", 3, 2, 3}},
       {"START NUMBER   2 DUPLICATED .. BIB NUMBER   3",
        "START NUMBER   3 MISSING"}},
      {"the same with the first racer without a bib",
       {{"A", 1, 1, 0}, {"B", 2, 2, 2}, {"C", 3, 2, 3}},
       {"START NUMBER   1 .. BIB NUMBER   0 DUPLICATED",
        "START NUMBER   2 DUPLICATED .. BIB NUMBER   3",
        "START NUMBER   3 MISSING"}},
      {"a bib at two positions",
       {{"A", 1, 1, 10}, {"B", 2, 2, 10}, {"C", 3, 3, 11}},
       {"START NUMBER   1 .. BIB NUMBER  10 DUPLICATED",
        "START NUMBER   2 .. BIB NUMBER  10 DUPLICATED"}},
      {"no positions at all",
       {{"A", 1}, {"B", 2}, {"C", 3}},
       {"START NUMBER   1 MISSING", "START NUMBER   2 MISSING", "START NUMBER   3 MISSING"}},
      {"a deleted racer counts for nothing",
       {{"A", 1, 1, 1}, {"X", 2, 1, 1, 0, true}, {"B", 2, 2, 2}},
       {}},
      {"positions and bibs outside the tables",
       {{"A", 1, 500, 6}, {"B", 2, -1, 7}, {"C", 3, 3, -3}, {"D", 4, 1, 9}},
       {"START NUMBER 500 .. BIB NUMBER   6 OUT OF RANGE",
        "START NUMBER   -1 .. BIB NUMBER   7 OUT OF RANGE",
        "START NUMBER   3 .. BIB NUMBER   -3 OUT OF RANGE",
        "START NUMBER   2 MISSING",
        "START NUMBER   3 MISSING",
        "START NUMBER   4 MISSING"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A report left by the case before could otherwise be read as this one's.
    std::filesystem::remove(Path("TMP"));
    EXPECT_EQ(Check(c.racers), c.lines.empty() ? 0 : 1) << c.what;
    if (!c.lines.empty()) EXPECT_EQ(Problems(), c.lines) << c.what;
  }
}

TEST_F(BibCheck, TwoDigitPositionsStandAfterTwoBlanks) {
  std::vector<Racer> racers;
  for (int i = 1; i <= 13; ++i)
    if (i != 12) racers.push_back({"R" + std::to_string(i), 1.0 * i, i, i});
  // LATE has no position but still counts, making the field 13 and 12 the only gap. Position 0
  // gets no line of its own.
  racers.push_back({"LATE", 99, 0, 14});
  EXPECT_EQ(Check(racers), 1);
  EXPECT_EQ(Problems(), (std::vector<std::string>{"START NUMBER  12 MISSING"}));
}

TEST_F(BibCheck, TheReportGoesToTmpWhateverReportIdTheCallerLeft) {
  // A start list's check reads the sorted list and reports to TMP; its id comes back.
  WriteRacers({{"A", 1, 1, 1}, {"B", 2, 1, 2}});
  // Loaded here by start position, field 6, in place of the index that Check builds.
  racefile::LoadSortedRacers(RacerPath(), 6, "SORT", "A", {});
  reports::RptId = "RACESTR1(N,Y)";
  racefile::RacerFileNo = static_cast<int16_t>(common::GetFreeFile());
  common::OpenFile(racefile::RacerFileNo, RacerPath(), common::FileMode::Random,
                   racefile::kRacerRecordLength);
  EXPECT_EQ(startorder::CheckBibsAndStartPositions(), 1);
  (void)common::CloseFile(racefile::RacerFileNo);
  EXPECT_EQ(reports::RptId, "RACESTR1(N,Y)");
  EXPECT_EQ(reports::RptPath, Path("TMP"));
  // The start list's report id must not send the problems to a run file.
  EXPECT_FALSE(Exists(Path("RN1")));
  EXPECT_EQ(Problems(), (std::vector<std::string>{"START NUMBER   1 DUPLICATED .. BIB NUMBER   2",
                                                  "START NUMBER   2 MISSING"}));

  // Run-time entry leaves no report id at all.
  std::filesystem::remove(Path("TMP"));
  // The racers loaded above are still in memory, so only the file is opened again.
  entry::RunTimeMode = true;
  reports::RptId.clear();
  racefile::RacerFileNo = static_cast<int16_t>(common::GetFreeFile());
  common::OpenFile(racefile::RacerFileNo, RacerPath(), common::FileMode::Random,
                   racefile::kRacerRecordLength);
  EXPECT_EQ(startorder::CheckBibsAndStartPositions(), 1);
  (void)common::CloseFile(racefile::RacerFileNo);
  EXPECT_EQ(reports::RptId, "");
  EXPECT_TRUE(Exists(Path("TMP")));
}

TEST_F(BibCheck, ManyProblemsBreakPagesAndEndOnce) {
  std::vector<Racer> racers;
  for (int i = 1; i <= 120; ++i) racers.push_back({"R" + std::to_string(i), 1.0 * i});
  EXPECT_EQ(Check(racers), 1);
  EXPECT_EQ(Problems().size(), 120u);
  const std::string bytes = testsupport::ReadFileBytes(Path("TMP"));
  // An extra page end after the last line would make this 4.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\f'), 3);
}

}  // namespace
