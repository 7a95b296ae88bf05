// The race state file: written from the globals, read back into them.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/FileNumbers.h"
#include "points/ParaFactors.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RaceStateFile.h"
#include "session/CalcState.h"
#include "session/ShellState.h"
#include "startorder/DrawState.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

namespace {

// Writes the race state file from globals spread over several modules and reads it back into them.
// Writer and reader both take the path of the racer file and work on SL1.MSR beside it. The cases
// compare exact bytes after a write and the globals after a read. Because the same globals are
// source and target, they are reset around each case, and in the round trip also between write and
// read.
class OpenRaceStateFile : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
  testsupport::TempDir dir;
};

TEST_F(OpenRaceStateFile, WritesTheElevenLines) {
  // Only the path matters: no racer file is ever created in this case.
  const std::string race = dir.file("SL1.RCR");
  results::RecalcNeeded = true;
  results::CalcRunsDone = 2;
  shell::PointsListUsed = "1234";
  shell::RaceTypeCode = "1";
  racefile::TwoRunSpeedRace = false;
  points::RaceParaFactors().SetParaActive();
  startorder::TopSeedCount = 15;
  shell::WriteRaceStateFile(race);
  EXPECT_EQ(testsupport::ReadFileBytes(dir.file("SL1.MSR")),
            "OP=" + race + "\r\n7\r\n0\r\n1\r\n" + shell::VersionText +
                "\r\n1234\r\n0\r\n1\r\n1\r\n2\r\n 15 \r\n");
}

TEST_F(OpenRaceStateFile, RoundTripsEveryValue) {
  const std::string race = dir.file("SL1.RCR");
  struct Case {
    bool recalc, twoRun, para;
    int runs;
    std::string points, type;
    int top;
  } cases[] = {
      {true, true, true, 2, "77", "1", 15},
      {false, false, false, 0, "0", "0", 0},
      {false, true, false, 1, "3", "1", -4},
  };
  for (const Case& c : cases) {
    results::RecalcNeeded = c.recalc;
    racefile::TwoRunSpeedRace = c.twoRun;
    // This can only switch the factor on. The rows without it rely on the reset at the end of the
    // loop to have it off again.
    if (c.para) points::RaceParaFactors().SetParaActive();
    results::CalcRunsDone = c.runs;
    shell::PointsListUsed = c.points;
    shell::RaceTypeCode = c.type;
    // The count is held in 16 bits, so a value added to the table has to fit that range.
    startorder::TopSeedCount = static_cast<int16_t>(c.top);
    shell::WriteRaceStateFile(race);
    const std::string first = testsupport::ReadFileBytes(dir.file("SL1.MSR"));
    shell::WriteRaceStateFile(race);  // a second write gives the same file
    EXPECT_EQ(testsupport::ReadFileBytes(dir.file("SL1.MSR")), first);

    // Without this reset the globals would still hold the written values, and the comparisons
    // would pass even if nothing were read.
    testsupport::ResetAllState();
    EXPECT_EQ(racefile::ReadRaceStateFile(race), race);
    EXPECT_EQ(results::RecalcNeeded, c.recalc) << c.runs;
    EXPECT_EQ(racefile::TwoRunSpeedRace, c.twoRun) << c.runs;
    EXPECT_EQ(points::RaceParaFactors().isParaActive(), c.para) << c.runs;
    EXPECT_EQ(results::CalcRunsDone, c.runs);
    EXPECT_EQ(shell::PointsListUsed, c.points);
    EXPECT_EQ(shell::RaceTypeCode, c.type);
    EXPECT_EQ(startorder::TopSeedCount, c.top);
    // Clears the values just read, above all the para setting, before the next row.
    testsupport::ResetAllState();
  }
}

// Line 10 counts only as "0", "1" or "2". Any other text lets every run check pass, and the
// next write puts it back as it stood; a file without line 10 keeps the count held before.
TEST_F(OpenRaceStateFile, CalcRunsLineOtherThanACountIsKeptAsItStood) {
  const std::string race = dir.file("SL1.RCR");
  const std::string state = dir.file("SL1.MSR");
  // The text must match exactly: "01", " 1" and "2 " would all parse as numbers, yet they count as
  // other text.
  struct Case {
    std::string line;
    int runs;
  } cases[] = {
      {"0", 0},
      {"1", 1},
      {"2", 2},
      {"", results::kCalcRunsOtherText},
      {"x", results::kCalcRunsOtherText},
      {"3", results::kCalcRunsOtherText},
      {"01", results::kCalcRunsOtherText},
      {" 1", results::kCalcRunsOtherText},
      {"2 ", results::kCalcRunsOtherText},
      {"-1", results::kCalcRunsOtherText},
  };
  startorder::TopSeedCount = 7;
  shell::WriteRaceStateFile(race);
  const std::string written = testsupport::ReadFileBytes(state);
  const std::string before = written.substr(0, written.rfind("0\r\n 7 \r\n"));
  for (const Case& c : cases) {
    const std::string file = before + c.line + "\r\n 7 \r\n";
    testsupport::WriteFileBytes(state, file);
    // A count of 2 held beforehand shows up in the other rows if the reader fails to replace it.
    results::CalcRunsDone = 2;
    EXPECT_EQ(racefile::ReadRaceStateFile(race), race) << c.line;
    EXPECT_EQ(results::CalcRunsDone, c.runs) << '"' << c.line << '"';
    shell::WriteRaceStateFile(race);
    // All odd texts share one value of CalcRunsDone, so the text itself must be remembered apart
    // from it for "3" and "01" to be written back differently.
    EXPECT_EQ(testsupport::ReadFileBytes(state), file) << '"' << c.line << '"';

    // Without line 10 the count read above stays, the odd text with it.
    testsupport::WriteFileBytes(state, before);
    EXPECT_EQ(racefile::ReadRaceStateFile(race), race);
    EXPECT_EQ(results::CalcRunsDone, c.runs) << '"' << c.line << '"';
    startorder::TopSeedCount = 7;  // the missing line 11 read as 0
    shell::WriteRaceStateFile(race);
    EXPECT_EQ(testsupport::ReadFileBytes(state), file) << '"' << c.line << '"';
  }
}

TEST_F(OpenRaceStateFile, ReplacesAnEmptyFileAndIgnoresAnEmptyPath) {
  testsupport::WriteFileBytes(dir.file("SL1.MSR"), "");
  shell::WriteRaceStateFile(dir.file("SL1.RCR"));
  // A mere lower bound: it shows that the empty file was filled, while the exact content is
  // checked in the first case.
  EXPECT_GT(std::filesystem::file_size(dir.file("SL1.MSR")), 20u);
  // An empty path is accepted by both calls, and the reader hands it back empty.
  shell::WriteRaceStateFile("");
  EXPECT_EQ(racefile::ReadRaceStateFile(""), "");
}

// A number of zero or more has a blank where a negative one has its minus, and one blank follows
// in either case, so 15 takes four characters and -3 takes three.
TEST(OpenTopSeedLine, SignBlankAndTrailingBlank) {
  EXPECT_EQ(shell::TopSeedLine(15), " 15 ");
  EXPECT_EQ(shell::TopSeedLine(0), " 0 ");
  EXPECT_EQ(shell::TopSeedLine(-3), "-3 ");
}

}  // namespace
