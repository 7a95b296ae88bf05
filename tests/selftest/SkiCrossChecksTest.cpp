// The self-test's ski cross checks: the ladder exchange file read back (SXLDR), the rank
// store's DNF and DNS order questions (SXTIE), the ranks of seeding DNF racers in the
// official results (SXRANK) and the report readers they use; each on copies of the
// committed ski cross sample race or on small files written here.
#include "racefile/RecordFields.h"
#include "selftest/SkiCrossChecks.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "SelfTestFixture.h"
#include "common/DialogScript.h"
#include "common/Errors.h"
#include "common/TextHelpers.h"
#include "platform/Settings.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"

namespace rf = racefile::rf;

namespace {

namespace fs = std::filesystem;
using selftesttest::AnyLineHas;
using selftesttest::FileLines;

const fs::path kSampleRaces = fs::path(TRIV_TEST_DATA) / "selftest" / "races";

// The lines of the result that begin with the text.
std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines,
                                           const std::string& start) {
  std::vector<std::string> found;
  for (const std::string& line : lines)
    if (line.rfind(start, 0) == 0) found.push_back(line);
  return found;
}

// ---- the report readers ----

TEST(CountLeadingNumbers, CountsPlainNumbersFromTheStart) {
  struct Case {
    const char* line;
    int count;
  } cases[] = {
      {"  1  12  3 1234567 U16 CLOUTIER Anne", 4},
      {"  3  21  0001234  83.45  ARSENAULT Luc", 4},
      {"ARSENAULT Luc 1 2 3", 0},
      {"-5 3 x", 2},
      {"   ", 0},
      {"", 0},
      // Only a leading "-" and one "." make a number; a time with a colon does not.
      {"3- 4", 0},
      {"1.2.3 4", 0},
      {"1 1:23.45 2", 1},
      {"7\t8 9", 0},
      {"1 2 3 4 5 6", 6},
  };
  for (const Case& c : cases)
    EXPECT_EQ(selftest::CountLeadingNumbers(c.line), c.count) << "'" << c.line << "'";
}

class ReportCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAllState();
    selftest::ResultFilePath = out.file("result.txt");
  }
  void TearDown() override { testsupport::ResetAllState(); }
  std::vector<std::string> Result() const { return FileLines(out.file("result.txt")); }
  testsupport::TempDir out;
};

TEST_F(ReportCheck, ANamedRacerNeedsExactlyOneLineThatStartsWithItsPosition) {
  const std::string head = "OFFICIAL RESULTS\r\n\r\nRANK BIB LBIB CODE NAME\r\n";
  struct Case {
    const char* what;
    std::string body;
    std::string failure;  // empty: passes
  } cases[] = {
      {"one ranked line", "  1  12  3 1234567 U16 CLOUTIER Anne   0.00\r\n", ""},
      {"on two lines",
       "  1  12  3 1234567 U16 CLOUTIER Anne   0.00\r\n"
       " 14  12  3 1234567 U16 CLOUTIER Anne   0.00\r\n",
       "FAIL SXRANK: .OFC has 2 line(s) for CLOUTIER, 0 without a position"},
      {"three leading numbers", "     12  3 1234567 U16 CLOUTIER Anne   0.00\r\n",
       "FAIL SXRANK: .OFC has 1 line(s) for CLOUTIER, 1 without a position"},
      {"listed among the non-finishers", "DID NOT FINISH\r\n  12 CLOUTIER Anne\r\n",
       "FAIL SXRANK: .OFC has 1 line(s) for CLOUTIER, 1 without a position"},
      {"missing", "  2  13  4 1234568 U16 BOUCHARD Eve\r\n",
       "FAIL SXRANK: .OFC has 0 line(s) for CLOUTIER, 0 without a position"},
      // The name is looked for as written, anywhere in a line.
      {"other case only", "  1  12  3 1234567 U16 Cloutier Anne\r\n",
       "FAIL SXRANK: .OFC has 0 line(s) for CLOUTIER, 0 without a position"},
  };
  for (const Case& c : cases) {
    fs::remove(out.file("result.txt"));
    selftest::FailureCount = 0;
    testsupport::WriteFileBytes(out.file("R.OFC"), head + c.body + "\f");
    selftest::CheckOfcPositions(out.file("R.OFC"), "CLOUTIER");
    EXPECT_EQ(Result(),
              c.failure.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.failure})
        << c.what;
  }
}

TEST_F(ReportCheck, AMissingReportIsARunTimeErrorOfTheCaller) {
  EXPECT_THROW(selftest::CheckOfcPositions(out.file("R.OFC"), "CLOUTIER"), common::RunError);
  EXPECT_EQ(selftest::FailureCount, 0);
}

// ---- SXTIE on a ski cross header of its own ----

class TieCases : public ReportCheck {
 protected:
  void SetUp() override {
    ReportCheck::SetUp();
    selftest::SelfTestMode = true;
    // A ski cross header: discipline SX, gender M, no ladder code yet.
    std::string bytes =
        testsupport::ReadFileBytes(std::string(TRIV_TEST_DATA) + "/reports/SL1.HDR");
    bytes.replace(325 + 46, 2, "SX");
    bytes.replace(325 + 48, 1, "M");
    bytes.replace(585, 65, std::string(65, ' '));
    testsupport::WriteFileBytes(races.file("SXLADDER.HDR"), bytes);
  }
  testsupport::TempDir races, work;
};

TEST_F(TieCases, TheThreeCasesPassAndOrderTheLastRanksAsAnswered) {
  selftest::TestSxTie(races.folder(), work.folder());
  EXPECT_EQ(Result(), (std::vector<std::string>{
                          "PASS SXTIE: DNF and DNS order prompts apply to the ladder ranks"}));
  EXPECT_TRUE(fs::exists(work.file("workSXTIE/SXLADDER.HDR")));
  EXPECT_EQ(racefile::RaceFolder, work.folder() + "workSXTIE/");
  // The rank store showed and wrote nothing: the copy is as committed.
  EXPECT_EQ(testsupport::ReadFileBytes(work.file("workSXTIE/SXLADDER.HDR")),
            testsupport::ReadFileBytes(races.file("SXLADDER.HDR")));
}

TEST_F(TieCases, EachCaseTellsWhatWentWrong) {
  selftest::TestSxTie(races.folder(), work.folder());  // the work folder and race set
  struct Case {
    const char* name;
    const char *dnf, *dns, *dnfAnswer, *dnsAnswer, *expected;
    std::vector<std::string> failures;
  } cases[] = {
      {"one DNF answered",
       "4",
       "5",
       "4",
       "",
       "4,5",
       {"FAIL SXTIE one DNF answered: DNF order prompt missing"}},
      {"one DNS answered",
       "4",
       "5",
       "",
       "5",
       "4,5",
       {"FAIL SXTIE one DNS answered: DNS order prompt missing"}},
      {"other order expected",
       "",
       "5,7,9",
       "",
       "5,9,7",
       "9,7,5",
       {"FAIL SXTIE other order expected: last ranks hold bibs 5,9,7, expected 9,7,5"}},
      {"two DNF two DNS", "3,4", "5,7", "4,3", "7,5", "4,3,7,5", {}},
      {"answers in the given order", "3,4", "5,7", "3,4", "5,7", "3,4,5,7", {}},
      // An order question met without a scripted answer takes the empty text: it counts
      // as shown where none was expected, and no order of the case is applied.
      {"unanswered",
       "3,4",
       "",
       "",
       "",
       "3,x",
       {"FAIL SXTIE unanswered: DNF order prompt shown for fewer than two DNF",
        "FAIL SXTIE unanswered: last ranks hold bibs "}},
  };
  for (const Case& c : cases) {
    fs::remove(out.file("result.txt"));
    selftest::FailureCount = 0;
    selftest::TestSxTieCase(c.name, c.dnf, c.dns, c.dnfAnswer, c.dnsAnswer, c.expected);
    const std::vector<std::string> result = Result();
    ASSERT_EQ(result.size(), c.failures.size())
        << c.name << ": " << (result.empty() ? "" : result.back());
    for (size_t i = 0; i < result.size(); ++i)
      EXPECT_EQ(result[i].rfind(c.failures[i], 0), 0u) << c.name << ": " << result[i];
  }
}

TEST_F(TieCases, ARunTimeErrorOfACaseIsItsFailureAndTheScriptIsCleared) {
  selftest::TestSxTie(races.folder(), work.folder());
  fs::remove(out.file("result.txt"));
  // The header gone: the rank store refuses, so the case reports it and its order.
  fs::remove(work.file("workSXTIE/SXLADDER.HDR"));
  selftest::TestSxTieCase("no header", "", "5,7,9", "", "5,9,7", "5,9,7");
  const std::vector<std::string> result = Result();
  ASSERT_FALSE(result.empty());
  EXPECT_EQ(result[0], "FAIL SXTIE no header: StoreSXRanks returned False");
  EXPECT_EQ(selftest::ScriptedAnswerCount, 0);
}

TEST_F(TieCases, WithoutHeaderOneFailureAndNoWorkFolder) {
  fs::remove(races.file("SXLADDER.HDR"));
  selftest::TestSxTie(races.folder(), work.folder());
  EXPECT_EQ(Result(), (std::vector<std::string>{
                          "FAIL SXTIE: sample race SXLADDER.HDR not found in " + races.folder()}));
  EXPECT_FALSE(fs::exists(work.file("workSXTIE")));
}

// ---- the three checks on the committed sample race ----

class SkiCrossSample : public selftesttest::SelfTestCase {
 protected:
  void SetUp() override {
    SelfTestCase::SetUp();
    ASSERT_TRUE(fs::exists(kSampleRaces / "SXLADDER.RCR")) << "the committed sample race";
    for (const auto& e : fs::directory_iterator(kSampleRaces))
      if (e.path().filename().string().rfind("SXLADDER.", 0) == 0)
        fs::copy_file(e.path(), races.path() / e.path().filename());
    Env("QVX_SELFTEST_RACEDIR", races.folder());
    Env("QVX_SELFTEST_OUT", out.folder());
    Env("QVX_SELFTEST_RACES", " - ");
    Env("QVX_SELFTEST_SXLDR", "1");
  }
  std::string RacerFile() const { return races.file("SXLADDER.RCR"); }
  int Records() const { return racefile::RacerFileRecordCount(RacerFile()); }
  racefile::RacerRecord Record(int recNo) const {
    racefile::RacerRecord record;
    EXPECT_TRUE(racefile::ReadRacerFileRecord(RacerFile(), recNo, record));
    return record;
  }
  void Put(int recNo, const racefile::RacerRecord& record) const {
    racefile::WriteRacerFileRecord(RacerFile(), recNo, record);
  }
  // The record whose heat-slot code (field 24) is the one given.
  int RecordWithSlot(const std::string& code) const {
    for (int rec = 1; rec <= Records(); ++rec)
      if (common::TrimStr(Record(rec).Text(rf::HeatSlot)) == code) return rec;
    ADD_FAILURE() << "no racer in slot " << code;
    return 1;
  }
  // Moves a racer out of the 16 ladder's slot table: the same heat and slot in a code of
  // the round of eight heats, so the output keeps his place and takes his qualification
  // rank (field 23) as his seed.
  void SeedOutsideTheTable(int recNo, const std::string& seed) const {
    racefile::RacerRecord record = Record(recNo);
    std::string code = common::TrimStr(record.Text(rf::HeatSlot));
    code[0] = '8';
    record.SetText(rf::HeatSlot, code);
    record.SetText(rf::Place, common::PadLeft(seed, 4));
    Put(recNo, record);
  }
  std::vector<std::string> Failures() const { return LinesStartingWith(Result(), "FAIL "); }
  bool ResultHas(const std::string& text) const { return AnyLineHas(Result(), text); }
  // Every file under HOME whose bytes name the folder.
  static std::vector<std::string> HomeFilesNaming(const std::string& folder) {
    std::vector<std::string> found;
    const fs::path home = std::getenv("HOME");
    for (const auto& e : fs::recursive_directory_iterator(home))
      if (e.is_regular_file() &&
          testsupport::ReadFileBytes(e.path().string()).find(folder) != std::string::npos)
        found.push_back(e.path().string());
    return found;
  }

  testsupport::TempDir races;
};

TEST_F(SkiCrossSample, AllThreeChecksPassAndTheSettingsAreLeftAlone) {
  testsupport::ClearTemporaryHome();
  platform::SaveSetting("Trivenko", "Paths", "Exchange Paths", "/races/exchange/");
  EXPECT_EQ(Run(), 0);
  const std::vector<std::string> result = Result();
  EXPECT_EQ(Failures(), std::vector<std::string>{});
  EXPECT_EQ(LinesStartingWith(result, "PASS SX"),
            (std::vector<std::string>{
                "PASS SXLDR SXLADDER: every heat slot has a unique numeric rank, resolves to the "
                "right name and keeps the real qualification rank",
                "PASS SXTIE: DNF and DNS order prompts apply to the ladder ranks",
                "PASS SXRANK: seeding DNF racers placed in the ladder keep their rank with time "
                "0.00"}));
  EXPECT_EQ(result.back(), "RESULT: PASS");
  EXPECT_TRUE(fs::exists(out.file("workSXLADDER/SXLADDER-M16.MRC")));
  EXPECT_TRUE(fs::exists(out.file("workSXTIE/SXLADDER.HDR")));
  EXPECT_TRUE(fs::exists(out.file("workSXRANK/SXLADDER.OFC")));
  EXPECT_EQ(platform::GetSetting("Trivenko", "Paths", "Exchange Paths"), "/races/exchange/");
  EXPECT_EQ(HomeFilesNaming(out.path().string()), std::vector<std::string>{});
  const std::vector<std::string> progress = Lines("progress.txt");
  for (const char* step : {"sxldr: LdrOut start", "sxldr: LdrOut done", "sxrank: RACERSLT start",
                           "sxrank: RACERSLT done"})
    EXPECT_TRUE(AnyLineHas(progress, step)) << step;
}

TEST_F(SkiCrossSample, OnlyASwitchOfExactlyOneRunsThem) {
  for (const char* value : {"0", " 1", "01", "1 ", ""}) {
    Env("QVX_SELFTEST_SXLDR", value);
    EXPECT_EQ(Run(), 0) << "'" << value << "'";
    EXPECT_EQ(Result(), (std::vector<std::string>{"Trivenko 1.0.0 selftest", "RESULT: PASS"}))
        << "'" << value << "'";
  }
}

TEST_F(SkiCrossSample, WithoutTheRaceEachCheckFailsOnceAndTheRunEnds) {
  fs::remove(races.file("SXLADDER.RCR"));
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Failures(),
            (std::vector<std::string>{
                "FAIL SXLDR: sample race SXLADDER.RCR not found in " + races.folder(),
                "FAIL SXRANK: sample race SXLADDER.RCR not found in " + races.folder()}));
  EXPECT_TRUE(ResultHas("PASS SXTIE: "));
  EXPECT_EQ(Result().back(), "RESULT: FAIL (2 failure(s))");

  fs::remove(races.file("SXLADDER.HDR"));
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Failures().size(), 3u);
  EXPECT_TRUE(ResultHas("FAIL SXTIE: sample race SXLADDER.HDR not found in " + races.folder()));
  EXPECT_EQ(Result().back(), "RESULT: FAIL (3 failure(s))");
}

TEST_F(SkiCrossSample, AnExchangeFileOfAnEarlierRunNeverPasses) {
  // A complete exchange file from a run that passed.
  EXPECT_EQ(Run(), 0);
  const std::string stale = out.file("workSXLADDER/SXLADDER-M16.MRC");
  ASSERT_TRUE(fs::exists(stale));
  const std::string complete = testsupport::ReadFileBytes(stale);
  struct Doctor {
    const char* what;
    std::function<void()> apply;
  } doctors[] = {
      // A racer ranked beyond the ladder stops the output once the file's name is known.
      {"filler slot code",
       [&] {
         racefile::RacerRecord record = Record(RecordWithSlot("4_02_3"));
         record.SetText(rf::HeatSlot, "~~~~~~~~");
         Put(RecordWithSlot("4_02_3"), record);
       }},
      // A ladder code that names no file stops it before: the old file would stay.
      {"header's ladder code",
       [&] {
         std::string bytes = testsupport::ReadFileBytes(races.file("SXLADDER.HDR"));
         bytes.replace(585, 3, "Q16");
         testsupport::WriteFileBytes(races.file("SXLADDER.HDR"), bytes);
       }},
  };
  const std::string committedRacers = testsupport::ReadFileBytes(RacerFile());
  const std::string committedHeader = testsupport::ReadFileBytes(races.file("SXLADDER.HDR"));
  for (const Doctor& d : doctors) {
    testsupport::WriteFileBytes(RacerFile(), committedRacers);
    testsupport::WriteFileBytes(races.file("SXLADDER.HDR"), committedHeader);
    d.apply();
    testsupport::WriteFileBytes(stale, complete);
    Run();
    EXPECT_TRUE(ResultHas("FAIL SXLDR SXLADDER: LdrOut produced no .LDR file")) << d.what;
    EXPECT_FALSE(ResultHas("PASS SXLDR")) << d.what;
    EXPECT_FALSE(fs::exists(stale)) << d.what;
  }
}

TEST_F(SkiCrossSample, ASeedInTwoSlotsFailsOnceWithItsCount) {
  // The racer of seed 1 takes seed 2 as well.
  SeedOutsideTheTable(RecordWithSlot("4_01_1"), "2");
  EXPECT_EQ(Run(), 1);
  const std::vector<std::string> unique = LinesStartingWith(Result(), "FAIL SXLDR SXLADDER: rank ");
  EXPECT_EQ(unique, (std::vector<std::string>{
                        "FAIL SXLDR SXLADDER: rank 2 is written in 2 heat slots; ranks must be "
                        "unique so names can be looked up by rank"}));
  EXPECT_FALSE(ResultHas("PASS SXLDR"));
  EXPECT_TRUE(ResultHas("PASS SXRANK"));
}

TEST_F(SkiCrossSample, ASeedThatIsNoNumberReadsNoName) {
  const int rec = RecordWithSlot("4_01_1");
  const std::string name = common::TrimStr(Record(rec).Text(rf::Name));
  const std::string bib = common::TrimStr(Record(rec).Text(rf::LadderBib));
  SeedOutsideTheTable(rec, "x1");
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Failures(), (std::vector<std::string>{
                            "FAIL SXLDR SXLADDER: heat 9 slot 1 bib " + bib +
                                ": the file records no real qualification rank",
                            "FAIL SXLDR SXLADDER reader=rank: heat 9 slot 1 bib " + bib +
                                " rank 'x1' should show '" + name +
                                "' but the reader gets '' (no key, so no name is read)"}));
  EXPECT_TRUE(
      ResultHas("SXLDR SXLADDER reader=rank: 1 of 16 heat slots do not resolve to the "
                "right name"));
}

TEST_F(SkiCrossSample, NineReaderMissesGiveEightFailuresAndTheSummary) {
  // Ten racers share seed 1: the one written last owns its name record.
  const char* slots[] = {"4_01_1", "4_02_1", "4_03_1", "4_04_1", "4_01_2",
                         "4_02_2", "4_03_2", "4_04_2", "4_01_3", "4_02_3"};
  for (const char* slot : slots) SeedOutsideTheTable(RecordWithSlot(slot), "1");
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(LinesStartingWith(Result(), "FAIL SXLDR SXLADDER reader=rank: ").size(), 8u);
  EXPECT_TRUE(ResultHas("FAIL SXLDR SXLADDER: rank 1 is written in 10 heat slots"));
  EXPECT_TRUE(
      ResultHas("SXLDR SXLADDER reader=rank: 9 of 16 heat slots do not resolve to the "
                "right name"));
  EXPECT_EQ(Failures().size(), 9u);
  // The summary follows the failures it counts.
  const std::vector<std::string> result = Result();
  const auto summary = std::find_if(result.begin(), result.end(), [](const std::string& line) {
    return line.rfind("SXLDR SXLADDER reader=rank: 9 of 16", 0) == 0;
  });
  const auto lastMiss = std::find_if(result.rbegin(), result.rend(), [](const std::string& line) {
    return line.rfind("FAIL SXLDR SXLADDER reader=rank: ", 0) == 0;
  });
  ASSERT_TRUE(summary != result.end() && lastMiss != result.rend());
  EXPECT_LT(lastMiss.base() - 1 - result.begin(), summary - result.begin());
}

TEST_F(SkiCrossSample, ARacerMissingFromTheHeatsIsCounted) {
  // A deleted racer keeps his record but the output leaves his slot open.
  const int rec = RecordWithSlot("4_03_4");
  racefile::RacerRecord deleted = Record(rec);
  deleted.SetText(rf::Name, "DELETED RECORD");
  Put(rec, deleted);
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(LinesStartingWith(Failures(), "FAIL SXLDR"),
            (std::vector<std::string>{"FAIL SXLDR SXLADDER: 15 racers found in the round 1 heats, "
                                      "expected 16"}));
}

TEST_F(SkiCrossSample, SxRankFindsTheRanksInTheReportAndTheDataFiles) {
  EXPECT_EQ(Run(), 0);
  const std::string w = out.file("workSXRANK/");
  // The copy was prepared: the last DNF racer has no ladder bib and no time.
  racefile::RacerRecord nadeau;
  ASSERT_TRUE(racefile::ReadRacerFileRecord(w + "SXLADDER.RCR", 14, nadeau));
  EXPECT_EQ(nadeau.Text(rf::LadderBib), "   ");
  EXPECT_EQ(nadeau.Text(rf::Run1Status), "DNF");
  EXPECT_EQ(nadeau.Single(rf::TotalTime), 0.0f);
  EXPECT_EQ(testsupport::ReadFileBytes(w + "SXLADDER.CLC").substr(0, 11), "self-test\r\n");
  // A report with one of the racers twice is caught by the check run on it.
  std::string report = testsupport::ReadFileBytes(w + "SXLADDER.OFC");
  const size_t at = report.find("OUIMET");
  ASSERT_NE(at, std::string::npos);
  const size_t start = report.rfind('\n', at) + 1;
  const std::string line = report.substr(start, report.find('\n', at) + 1 - start);
  report.insert(start, line);
  testsupport::WriteFileBytes(w + "SXLADDER.OFC", report);
  selftest::ResultFilePath = out.file("again.txt");
  selftest::FailureCount = 0;
  selftest::CheckOfcPositions(w + "SXLADDER.OFC", "OUIMET");
  EXPECT_EQ(FileLines(out.file("again.txt")),
            (std::vector<std::string>{
                "FAIL SXRANK: .OFC has 2 line(s) for OUIMET, 0 without a position"}));
}

}  // namespace
