// The self-test runner: the switch, the variables, the result and progress files, the
// exit codes and the shared checks that write them.
#include "selftest/SelfTestRunner.h"

#include <filesystem>
#include <fstream>

#include "SelfTestFixture.h"
#include "common/DialogScript.h"
#include "platform/Clock.h"

namespace {

using selftesttest::SelfTestCase;
namespace fs = std::filesystem;

// The table pins the switch as a word of its own, bounded by blanks or by the ends of the line. In
// the last row a blank stands before the switch but a backslash follows it, so the line still
// counts as a race path.
TEST(IsSelfTestMode, OnlyTheWholeSwitchInAnyCase) {
  struct Case {
    const char* line;
    bool selfTest;
  } cases[] = {
      {"/selftest", true},
      {"/SelfTest", true},
      {"x /SELFTEST y", true},
      {"", false},
      {"/selftests", false},
      // A race in a folder named after the switch opens as a race.
      {"/home/ann/selftest/SL1.RCR", false},
      {"/tmp/SELFTEST", false},
      {"C:\\races /selftest\\SL1.RCR", false},
  };
  for (const Case& c : cases) EXPECT_EQ(selftest::IsSelfTestMode(c.line), c.selfTest) << c.line;
}

TEST(ShortNumber, ShortestGeneralDecimalText) {
  EXPECT_EQ(selftest::ShortNumber(87.36), "87.36");
  EXPECT_EQ(selftest::ShortNumber(0), "0");
  // Negative zero must lose its sign, or a result line could show "-0" for an empty time.
  EXPECT_EQ(selftest::ShortNumber(-0.0), "0");
  EXPECT_EQ(selftest::ShortNumber(157.39), "157.39");
  // The sum is worked out in binary floating point and need not equal the literal 87.36 bit for
  // bit; its text must still be the short one.
  EXPECT_EQ(selftest::ShortNumber(43.84 + 43.52), "87.36");
  EXPECT_EQ(selftest::ShortNumber(730), "730");
}

TEST_F(SelfTestCase, WithoutOutputFolderEndsWithCode2AndWritesNothing) {
  Env("QVX_SELFTEST_RACEDIR", out.folder());
  EXPECT_EQ(Run(), 2);
  EXPECT_TRUE(fs::is_empty(out.path()));

  // A variable set to the empty text counts the same as one that is not set.
  Env("QVX_SELFTEST_OUT", "");
  EXPECT_EQ(Run(), 2);
  // Now the output folder is usable and only the race folder is missing. The code stays 2, and no
  // result file appears although there is a place for it.
  unsetenv("QVX_SELFTEST_RACEDIR");
  Env("QVX_SELFTEST_OUT", out.folder());
  EXPECT_EQ(Run(), 2);
  EXPECT_TRUE(fs::is_empty(out.path()));
  // The mode flag is on even after runs that ended this early.
  EXPECT_TRUE(selftest::SelfTestMode);
}

// The dash names no race, even with blanks around it, so the result holds only its header and
// verdict.
TEST_F(SelfTestCase, RaceListOfADashWritesHeaderAndPasses) {
  Env("QVX_SELFTEST_RACEDIR", out.folder());
  Env("QVX_SELFTEST_OUT", out.path().string());  // without its "/"
  Env("QVX_SELFTEST_RACES", " - ");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Result(), (std::vector<std::string>{"Trivenko 1.0.0 selftest", "RESULT: PASS"}));
  // Result() splits the file into lines and hides how they end, so the raw bytes are compared to
  // pin the CR LF after each line, the last included.
  EXPECT_EQ(testsupport::ReadFileBytes(out.file("result.txt")),
            "Trivenko 1.0.0 selftest\r\nRESULT: PASS\r\n");
}

TEST_F(SelfTestCase, OnlyASkiCrossSwitchOfExactlyOneRunsTheSkiCrossChecks) {
  Env("QVX_SELFTEST_RACEDIR", out.folder());
  Env("QVX_SELFTEST_OUT", out.folder());
  Env("QVX_SELFTEST_RACES", "-");
  // None of these values is exactly "1": a trailing blank or a leading zero is enough to leave the
  // checks out.
  for (const char* value : {"1 ", "01", "yes", ""}) {
    Env("QVX_SELFTEST_SXLDR", value);
    EXPECT_EQ(Run(), 0) << "'" << value << "'";
  }
  // The race folder holds no ski cross sample race: each check fails once, in order.
  Env("QVX_SELFTEST_SXLDR", "1");
  EXPECT_EQ(Run(), 1);
  const std::vector<std::string> result = Result();
  // Header, three failures and verdict make five lines. Four runs have already written to this
  // folder, so the count also shows that a run starts its result file afresh.
  ASSERT_EQ(result.size(), 5u);
  // A search backwards from position 0 can match only at the start, which makes this a prefix
  // test; the rest of the message is left open.
  EXPECT_EQ(result[1].rfind("FAIL SXLDR: ", 0), 0u) << result[1];
  EXPECT_EQ(result[2].rfind("FAIL SXTIE: ", 0), 0u) << result[2];
  EXPECT_EQ(result[3].rfind("FAIL SXRANK: ", 0), 0u) << result[3];
  EXPECT_EQ(result[4], "RESULT: FAIL (3 failure(s))");
}

TEST_F(SelfTestCase, RaceNamesThatCouldLeaveTheFoldersFailAndAreSkipped) {
  testsupport::TempDir races;
  Env("QVX_SELFTEST_RACEDIR", races.folder());
  Env("QVX_SELFTEST_OUT", out.folder());
  // Blanks separate the names, which gives six: "../SL1", "a/b", "c\d", "*", "SL?" and "..". With
  // one failure each, plus header and verdict, the result has eight lines.
  Env("QVX_SELFTEST_RACES", "../SL1 a/b c\\d * SL? ..");
  EXPECT_EQ(Run(), 1);
  const std::vector<std::string> result = Result();
  ASSERT_EQ(result.size(), 8u);
  EXPECT_EQ(result[1],
            "FAIL race name '../SL1' may not hold '/', '\\', '..', '*' or '?'; the race is "
            "skipped");
  EXPECT_EQ(result[7], "RESULT: FAIL (6 failure(s))");
  // Nothing was made or read for them.
  EXPECT_EQ(std::distance(fs::directory_iterator(out.path()), fs::directory_iterator{}), 1);
}

TEST_F(SelfTestCase, MissingResultDataOfANamedRaceIsARunTimeError) {
  testsupport::TempDir races;
  Env("QVX_SELFTEST_RACEDIR", races.folder());
  Env("QVX_SELFTEST_OUT", out.folder());
  // The name is acceptable but the race folder is empty. This ends the run with code 3 and a
  // verdict without a failure count, unlike a failed check, which gives code 1.
  Env("QVX_SELFTEST_RACES", "SLMEN");
  EXPECT_EQ(Run(), 3);
  const std::vector<std::string> result = Result();
  ASSERT_EQ(result.size(), 3u);
  EXPECT_EQ(result[1].rfind("ERROR 53: ", 0), 0u) << result[1];
  EXPECT_EQ(result[2], "RESULT: FAIL (runtime error)");
}

// Exit codes by the folders given: 2 whenever there is no output folder to write into.
TEST_F(SelfTestCase, ExitCodeByTheFoldersGiven) {
  // This folder is empty but exists, so in the rows that use it the output folder alone decides
  // the outcome.
  testsupport::TempDir races;
  { std::ofstream plain(out.file("plain")); }
  struct Case {
    const char* what;
    std::string raceFolder, outFolder;
    int exitCode;
    bool resultWritten;
  };
  const Case cases[] = {
      {"no race folder", "", out.folder(), 2, false},
      {"no output folder", races.folder(), "", 2, false},
      {"an output folder that does not exist", races.folder(), out.file("missing"), 2, false},
      {"an output folder under one that does not exist", races.folder(),
       out.file("missing/deeper/"), 2, false},
      {"an output 'folder' that is a file", races.folder(), out.file("plain"), 2, false},
      {"an existing output folder without its slash", races.folder(), out.path().string(), 0, true},
  };
  for (const Case& c : cases) {
    // The rows share one folder, so a result file left by one row could satisfy the next. Removing
    // a file that is not there is no error.
    fs::remove(out.file("result.txt"));
    Env("QVX_SELFTEST_RACEDIR", c.raceFolder);
    Env("QVX_SELFTEST_OUT", c.outFolder);
    Env("QVX_SELFTEST_RACES", "-");
    EXPECT_EQ(Run(), c.exitCode) << c.what;
    EXPECT_EQ(fs::exists(out.file("result.txt")), c.resultWritten) << c.what;
  }
  // A run must not create the output folder it was given, nor the parent of a deeper one.
  EXPECT_FALSE(fs::exists(out.file("missing")));
}

TEST_F(SelfTestCase, CheckNearAllowsATenThousandth) {
  // The check is called directly, without a run to choose the result file, so the path has to be
  // set first.
  selftest::ResultFilePath = out.file("result.txt");
  // The difference is 0.00005, inside the tolerance of 0.0001. A passing check writes nothing, so
  // the file is not even created. The second call differs by 0.0002 and fails.
  selftest::CheckNear("TmeVal(1:27.36)", 87.36, 87.36005);
  EXPECT_EQ(selftest::FailureCount, 0);
  EXPECT_FALSE(fs::exists(out.file("result.txt")));
  selftest::CheckNear("TmeVal(1:27.36)", 87.36, 87.3602);
  EXPECT_EQ(selftest::FailureCount, 1);
  EXPECT_EQ(Result(),
            (std::vector<std::string>{"FAIL TmeVal(1:27.36): got 87.36 expected 87.3602"}));
}

TEST_F(SelfTestCase, ProgressLinesCarryTheTimeOfDay) {
  Env("QVX_SELFTEST_RACEDIR", out.folder());
  Env("QVX_SELFTEST_OUT", out.folder());
  Env("QVX_SELFTEST_RACES", "-");
  // The run comes first because it sets up the progress file that the direct calls below write to.
  // With no race named it leaves no lines of its own there, so exactly two are expected.
  EXPECT_EQ(Run(), 0);
  // Hour, minute and second of one digit each show the padding: 7, 5, 9 becomes 07:05:09.
  platform::SetClockOverride({2026, 1, 2, 7, 5, 9});
  selftest::WriteProgress("calc: RACECALC start");
  platform::SetClockOverride({2026, 1, 2, 23, 59, 0});
  selftest::WriteProgress("calc: RACECALC done");
  EXPECT_EQ(Lines("progress.txt"), (std::vector<std::string>{"07:05:09 calc: RACECALC start",
                                                             "23:59:00 calc: RACECALC done"}));
}

TEST_F(SelfTestCase, WritingToAFolderThatIsGoneLosesTheLineQuietly) {
  // The folder "gone" is never made, so both writes below have nowhere to go.
  selftest::ResultFilePath = out.file("gone/result.txt");
  selftest::WriteResultLine("PASS x");
  selftest::TestFail("x");
  // The failure is counted although its line was lost, so the count does not depend on the file
  // being writable.
  EXPECT_EQ(selftest::FailureCount, 1);
  EXPECT_FALSE(fs::exists(out.file("gone")));
}

}  // namespace

namespace {

// The committed national slalom with a baseline folder of its own, run whole.
class CommittedSample : public selftesttest::SelfTestCase {
 protected:
  // The base set-up resets the shared state and must come first. The race and its baseline are
  // copied into temporary folders, so a test can alter or delete them without touching the
  // committed files.
  void SetUp() override {
    SelfTestCase::SetUp();
    const fs::path data = fs::path(TRIV_TEST_DATA) / "selftest";
    // The dot in the prefix "SLNAT." keeps out races whose names merely begin with the same
    // letters.
    for (const auto& e : fs::directory_iterator(data / "races"))
      if (e.path().filename().string().rfind("SLNAT.", 0) == 0)
        fs::copy_file(e.path(), races.path() / e.path().filename());
    fs::create_directories(golden.path() / "SLNAT");
    baseline = (golden.path() / "SLNAT" / "NAT1234.xml").string();
    fs::copy_file(data / "golden" / "SLNAT" / "NAT1234.xml", baseline);
    Env("QVX_SELFTEST_RACEDIR", races.folder());
    Env("QVX_SELFTEST_OUT", out.folder());
    Env("QVX_SELFTEST_GOLDEN", golden.path().string());
    Env("QVX_SELFTEST_RACES", "SLNAT");
  }
  // Replaces the first occurrence only. The assertion stops a test from going on to compare an
  // unchanged baseline unnoticed; it leaves just this helper, so the calling test still runs on,
  // already marked as failed.
  void ChangeBaseline(const std::string& from, const std::string& to) {
    std::string bytes = testsupport::ReadFileBytes(baseline);
    const size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    bytes.replace(at, from.size(), to);
    testsupport::WriteFileBytes(baseline, bytes);
  }
  bool ResultHas(const std::string& text) const { return selftesttest::AnyLineHas(Result(), text); }
  testsupport::TempDir races, golden;
  std::string baseline;
};

TEST_F(CommittedSample, BaselineDifferingOnlyInItsVersionPasses) {
  ChangeBaseline("<Version>1.0.0</Version>", "<Version>0.9.7</Version>");
  EXPECT_EQ(Run(), 0);
  // This line proves that a comparison took place; the exit code alone cannot, since a run without
  // baselines also ends with 0.
  EXPECT_TRUE(ResultHas("XML SLNAT: compared with baseline NAT1234.xml"));
  EXPECT_TRUE(ResultHas("PASS XML SLNAT: XMLOUT_NAT produced well-formed XML with 6 ranked"));
}

TEST_F(CommittedSample, BaselineDifferingElsewhereFails) {
  ChangeBaseline("<Timingby>ALGE S4</Timingby>", "<Timingby>TAG PTB 605</Timingby>");
  EXPECT_EQ(Run(), 1);
  // The line number that follows in the message is left open, so the test does not depend on where
  // the element stands.
  EXPECT_TRUE(ResultHas("FAIL XML NAT1234.xml line "));
  EXPECT_FALSE(ResultHas("PASS XML"));
}

TEST_F(CommittedSample, WithoutSd6TheRunEndsWithARunTimeError) {
  // The set-up has already copied the whole race, so this removes one file from the copy and
  // leaves the others in place.
  fs::remove(races.path() / "SLNAT.SD6");
  EXPECT_EQ(Run(), 3);
  EXPECT_EQ(Result().back(), "RESULT: FAIL (runtime error)");
}

TEST_F(CommittedSample, WithoutBaselinesTheXmlCheckNotesItAndPasses) {
  // The baseline files still exist; only the variable that leads to them is taken away. The check
  // then leaves a note instead of a failure.
  unsetenv("QVX_SELFTEST_GOLDEN");
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(ResultHas("NOTE XML SLNAT: no baseline for NAT1234.xml (set QVX_SELFTEST_GOLDEN)"));
}

}  // namespace
