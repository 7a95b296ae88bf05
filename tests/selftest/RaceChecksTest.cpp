// The race checks: the committed result data checked in themselves, the calculation and
// the official results redone in a work folder and compared with the committed files, the
// XML check, and the comparison and dialog report they share.
#include "racefile/RecordFields.h"
#include "selftest/RaceChecks.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "SelfTestFixture.h"
#include "common/DialogScript.h"
#include "common/Errors.h"
#include "common/NumberText.h"
#include "output/ResultDataFiles.h"
#include "racefile/RacerRecord.h"
#include "results/RaceCalcFixture.h"
#include "shell/RaceOpen.h"

namespace rf = racefile::rf;

namespace {

namespace fs = std::filesystem;
using selftesttest::AnyLineHas;
using selftesttest::FileLines;

// ---- the race files check and the comparison, on files written here ----

struct Sd6Row {
  // Text as it will stand in the file, so a test can put in a malformed time, a card with leading
  // zeros or points with a third decimal just as a result file might hold them.
  std::string rank, last, first, total, points, run1, run2, card;
};

// Builds one result record of 19 fields joined by 18 semicolons. The fields a test doesn't set
// hold "x", so a check that read the wrong column would meet text that is no number. The extra
// fields go on after the nineteenth and leave the positions of the others alone; with one of them
// the record has 20 fields.
std::string Sd6Line(const Sd6Row& r, int extraFields = 0) {
  std::vector<std::string> f(19, "x");
  f[3] = r.rank;
  f[7] = r.last;
  f[8] = r.first;
  f[12] = r.total;
  f[13] = r.points;
  f[14] = r.run1;
  f[15] = r.run2;
  f[16] = r.card;
  std::string line;
  for (size_t i = 0; i < f.size(); ++i) line += (i ? ";" : "") + f[i];
  for (int i = 0; i < extraFields; ++i) line += ";x";
  return line + "\r\n";
}

// Three finishers of a slalom with F 730: 101.00, 102.00, 103.00.
std::vector<Sd6Row> GoodRows() {
  // The points follow from (total / best total - 1) * F, rounded to two decimals: 102.00 gives 1 /
  // 101 * 730 = 7.23 and 103.00 gives 2 / 101 * 730 = 14.46. Each total is also the sum of its two
  // runs, so every case below starts from data that agree and breaks one thing. The card numbers
  // come with and without leading zeros on purpose of variety in the input.
  return {{"1", "ALPHA", "ANN", "101.00", "0.00", "50.00", "51.00", "00101"},
          {"2", "BRAVO", "BEA", "102.00", "7.23", "50.50", "51.50", "102"},
          {"3", "CHARLIE", "CAT", "103.00", "14.46", "51.00", "52.00", "103"}};
}

// Writes small result files by hand and runs single checks on them, with no calculation. The
// committed side, the regenerated side and the check's report each have a folder of their own, so
// a file missing on one side can't be found on another.
class CheckFiles : public ::testing::Test {
 protected:
  // The failure count, the dialog log and the result path are globals, so they are reset before
  // each test as well as after it. The path is set after the reset, so that the reset can't undo
  // it.
  void SetUp() override {
    testsupport::ResetAllState();
    selftest::ResultFilePath = out.file("result.txt");
  }
  void TearDown() override { testsupport::ResetAllState(); }

  // Puts the F factor on the third line of the SD2 file and one record per row in the SD6 file.
  // The text in extra goes in raw after the last record, line end included if it is to have one;
  // that is how a blank or overlong line gets in.
  void WriteRace(const std::vector<Sd6Row>& rows, const std::string& fLine = "730",
                 const std::string& extra = "") {
    testsupport::WriteFileBytes(races.file("SL1.SD2"), "SL1\r\nS\r\n" + fLine + "\r\n");
    std::string sd6;
    for (const Sd6Row& r : rows) sd6 += Sd6Line(r);
    testsupport::WriteFileBytes(races.file("SL1.SD6"), sd6 + extra);
  }
  std::vector<std::string> Result() const { return FileLines(out.file("result.txt")); }

  testsupport::TempDir races, work, out;
};

TEST_F(CheckFiles, ConsistentResultDataPass) {
  // The last line holds nothing but blanks. It must be neither a fourth record nor a record with
  // too few fields, so the count stays at 3.
  WriteRace(GoodRows(), "730", "  \r\n");
  selftest::TestRaceFiles(races.folder(), "SL1");
  EXPECT_EQ(Result(), (std::vector<std::string>{"PASS SL1: 3 records, F=730"}));
  EXPECT_EQ(selftest::FailureCount, 0);
}

// Each case starts from fresh good rows, changes them through its function and names the exact
// failure lines it should give. An empty list means that the change must be tolerated. Since the
// whole result is compared, a second failure set off by the same change would fail the case too.
TEST_F(CheckFiles, EachDoctoredCopyFailsAsItShould) {
  struct Case {
    const char* what;
    void (*doctor)(std::vector<Sd6Row>&);
    std::vector<std::string> failures;
  } cases[] = {
      {"second rank reads 3",
       [](std::vector<Sd6Row>& r) { r[1].rank = "3"; },
       {"FAIL SL1: BRAVO BEA rank 3 expected 2"}},
      {"points off by more than 0.011",
       [](std::vector<Sd6Row>& r) { r[2].points = "14.48"; },
       {"FAIL SL1: CHARLIE CAT points 14.48 expected 14.46"}},
      {"points off by less", [](std::vector<Sd6Row>& r) { r[2].points = "14.465"; }, {}},
      {"run sum",
       [](std::vector<Sd6Row>& r) { r[1].run2 = "51.60"; },
       {"FAIL SL1: BRAVO BEA total 102 <> run1+run2 102.1"}},
      {"not ascending",
       [](std::vector<Sd6Row>& r) {
         // A total of 101.50 in third place is below the 102.00 before it. The runs (50.50 +
         // 51.00) and the points (0.50 / 101 * 730 = 3.61) are changed along with it, so the order
         // is the one thing left to report.
         r[2].total = "101.50";
         r[2].run1 = "50.50";
         r[2].run2 = "51.00";
         r[2].points = "3.61";
       },
       {"FAIL SL1: CHARLIE CAT total 101.50 not ascending (CHK6REC error 108)"}},
      {"run time written as minutes",
       [](std::vector<Sd6Row>& r) {
         // 1:43.00 is 103.00 seconds and 0:52.00 is 52.00, so the sum 51.00 + 52.00 and the points
         // 14.46 still hold. The check has to convert the minutes before it compares.
         r[2].total = "1:43.00";
         r[2].run2 = "0:52.00";
       },
       {}},
  };
  for (const Case& c : cases) {
    std::vector<Sd6Row> rows = GoodRows();
    c.doctor(rows);
    WriteRace(rows);
    // Reports are added to the end of the result file and the failure count runs on from check to
    // check. Without clearing both, a case would also see the lines and failures of the cases
    // before it.
    fs::remove(out.file("result.txt"));
    selftest::FailureCount = 0;
    selftest::TestRaceFiles(races.folder(), "SL1");
    std::vector<std::string> expected = c.failures;
    // A tolerated change must give the ordinary PASS line, not merely an empty result, which a
    // check that never ran would leave as well.
    if (expected.empty()) expected.push_back("PASS SL1: 3 records, F=730");
    EXPECT_EQ(Result(), expected) << c.what;
    EXPECT_EQ(selftest::FailureCount, static_cast<int>(c.failures.size())) << c.what;
  }
}

// Only the one line is looked for, not the whole result: a total of 999.99 also disagrees with the
// runs 51.00 and 52.00, so further failures may stand beside it.
TEST_F(CheckFiles, InvalidTotalOnARankedRacer) {
  std::vector<Sd6Row> rows = GoodRows();
  rows[2].total = "999.99";
  WriteRace(rows);
  selftest::TestRaceFiles(races.folder(), "SL1");
  EXPECT_TRUE(
      AnyLineHas(Result(), "FAIL SL1: CHARLIE CAT invalid total '999.99' on a ranked racer"));
}

TEST_F(CheckFiles, LineOfTwentyFieldsIsReportedAndNotCounted) {
  // Apart from its field count this racer would agree with the rest: 52.00 + 52.00 = 104.00, and 3
  // / 101 * 730 = 21.68 points. Nothing but the twentieth field can therefore be what is reported,
  // and no PASS line follows it.
  const Sd6Row extra{"4", "DELTA", "DAN", "104.00", "21.68", "52.00", "52.00", "104"};
  WriteRace(GoodRows(), "730", Sd6Line(extra, 1));
  selftest::TestRaceFiles(races.folder(), "SL1");
  EXPECT_EQ(Result(), (std::vector<std::string>{"FAIL SL1: record 4 has 20 fields, expected 19"}));
}

TEST_F(CheckFiles, BadFactorAndNoRecords) {
  // Both faults have to appear, so the check goes on to the records after it finds the factor bad.
  // The factor is quoted with its surrounding blanks, just as the file has it.
  WriteRace({}, " 0.00 ");
  selftest::TestRaceFiles(races.folder(), "SL1");
  EXPECT_EQ(Result(), (std::vector<std::string>{"FAIL SL1: bad F factor ' 0.00 ' in .SD2",
                                                "FAIL SL1: .SD6 has no records"}));
}

// Ten lines "line 1" ... "line 10", changed where the test says.
std::string TenLines(const std::vector<int>& changed, const std::string& tail = "") {
  // The lines named in changed begin with "other" but keep their number, so a difference shows at
  // its own line and doesn't shift the ones after it. The tail is added without a line end.
  std::string text;
  for (int i = 1; i <= 10; ++i) {
    const bool change = std::find(changed.begin(), changed.end(), i) != changed.end();
    text += (change ? "other " : "line ") + std::to_string(i) + "\r\n";
  }
  return text + tail;
}

TEST_F(CheckFiles, EightDifferingLinesGiveFiveLineFailuresAndTheTotal) {
  testsupport::WriteFileBytes(races.file("SL1.SD3"), TenLines({}));
  testsupport::WriteFileBytes(work.file("SL1.SD3"), TenLines({1, 2, 3, 4, 5, 6, 7, 8}));
  // Eight lines differ, but just the first five are printed, followed by one line with the total.
  // That closing line counts as a failure too, which makes 5 + 1 = 6 and not 8.
  selftest::CompareWithCommitted("OFFICIAL", "SL1", "SD3", races.folder(), work.folder(), false);
  const std::vector<std::string> result = Result();
  ASSERT_EQ(result.size(), 6u);
  EXPECT_EQ(result[0], "FAIL OFFICIAL SL1.SD3 line 1: expected [line 1] got [other 1]");
  EXPECT_EQ(result[4], "FAIL OFFICIAL SL1.SD3 line 5: expected [line 5] got [other 5]");
  EXPECT_EQ(result[5], "FAIL OFFICIAL SL1.SD3: 8 differing lines in total");
  EXPECT_EQ(selftest::FailureCount, 6);
}

TEST_F(CheckFiles, ExtraLastLineIsMissingFromTheCommittedFile) {
  testsupport::WriteFileBytes(races.file("SL1.SD2"), TenLines({}));
  // The eleventh line has no line end and must still count as a line. The shorter committed file
  // supplies "<missing>" for it, and with a single difference no closing total is written.
  testsupport::WriteFileBytes(work.file("SL1.SD2"), TenLines({}, "line 11"));
  selftest::CompareWithCommitted("CALC", "SL1", "SD2", races.folder(), work.folder(), false);
  EXPECT_EQ(
      Result(),
      (std::vector<std::string>{"FAIL CALC SL1.SD2 line 11: expected [<missing>] got [line 11]"}));
}

TEST_F(CheckFiles, OnlyASortedComparisonIgnoresTheOrder) {
  const std::string committed = "DNF1;b\r\nDNS1;a\r\n\xE9;c\r\nDSQ1;d\r\n";
  const std::string reordered = "\xE9;c\r\nDSQ1;d\r\nDNS1;a\r\nDNF1;b";  // LF-free last line
  // Both extensions get the same bytes, so the last argument, which asks for a sorted comparison,
  // is what makes the two results differ. The byte E9 is outside ASCII and has to come through the
  // sorting and the report unchanged.
  for (const char* extension : {"SD7", "SD3"}) {
    testsupport::WriteFileBytes(races.file(std::string("SL1.") + extension), committed);
    testsupport::WriteFileBytes(work.file(std::string("SL1.") + extension), reordered);
  }
  selftest::CompareWithCommitted("OFFICIAL", "SL1", "SD7", races.folder(), work.folder(), true);
  EXPECT_EQ(selftest::FailureCount, 0);
  selftest::CompareWithCommitted("OFFICIAL", "SL1", "SD3", races.folder(), work.folder(), false);
  // In the order given no line meets its equal: all four positions differ. Four is within the
  // limit of five printed lines, so no total is added and the count is exactly 4. The sorted
  // comparison before it added nothing.
  EXPECT_EQ(selftest::FailureCount, 4);
  EXPECT_EQ(Result().front(), "FAIL OFFICIAL SL1.SD3 line 1: expected [DNF1;b] got [\xE9;c]");
}

TEST_F(CheckFiles, FileNotRegeneratedAndCommittedFileMissing) {
  // Neither file exists yet, and the regenerated one is looked for first: its absence is an
  // ordinary FAIL line. Once it is there, the absent committed file is thrown as a run-time error
  // instead, for the caller to handle.
  selftest::CompareWithCommitted("OFFICIAL", "SL1", "SD7", races.folder(), work.folder(), true);
  EXPECT_EQ(Result(), (std::vector<std::string>{"FAIL OFFICIAL SL1: .SD7 was not regenerated"}));
  testsupport::WriteFileBytes(work.file("SL1.SD7"), "x\r\n");
  EXPECT_THROW(
      selftest::CompareWithCommitted("OFFICIAL", "SL1", "SD7", races.folder(), work.folder(), true),
      common::RunError);
}

TEST_F(CheckFiles, VersionLinesAreMaskedOnlyWhenAsked) {
  testsupport::WriteFileBytes(races.file("12345.xml"),
                              "<a>\r\n  <Version>0.9.1</Version>\r\n</a>\r\n");
  testsupport::WriteFileBytes(work.file("12345.xml"),
                              "<a>\r\n  <Version>1.0.0</Version>\r\n</a>\r\n");
  // The same two files are compared twice, so the flag alone decides. With it the differing
  // version lines pass; without it they are one failure, and the count goes from 0 to 1.
  selftest::MaskVersionLines = true;
  selftest::CompareWithCommitted("XML", "12345", "xml", races.folder(), work.folder(), false);
  EXPECT_EQ(selftest::FailureCount, 0);
  selftest::MaskVersionLines = false;
  selftest::CompareWithCommitted("XML", "12345", "xml", races.folder(), work.folder(), false);
  EXPECT_EQ(selftest::FailureCount, 1);
}

TEST_F(CheckFiles, UnexpectedDialogsAreReportedOnce) {
  // Written straight into the log, past the counter, as an answered dialog would leave it. With
  // the count still at 0 the report must stay silent, create no result file and keep the log.
  selftest::DialogLog = "[scripted] a -> '1'\r\n";
  selftest::ReportUnexpectedDialogs("CALC", "SL1");
  EXPECT_FALSE(fs::exists(out.file("result.txt")));
  EXPECT_EQ(selftest::DialogLog, "[scripted] a -> '1'\r\n");  // kept while none counted

  // The two dialogs recorded now raise the count to 2. The report then prints the whole log, the
  // earlier scripted line included, although that line isn't in the number. Reporting clears both
  // count and log, so a later check doesn't report the same dialogs again.
  selftest::SelfTestMode = true;
  selftest::RecordDialog("FILE IS EMPTY");
  selftest::RecordDialog("[MsgBox] Oops");
  selftest::ReportUnexpectedDialogs("CALC", "SL1");
  EXPECT_EQ(Result(), (std::vector<std::string>{
                          "FAIL CALC SL1: 2 unexpected dialog(s): [scripted] a -> '1'  | FILE IS "
                          "EMPTY  | [MsgBox] Oops  | "}));
  EXPECT_EQ(selftest::DialogCount, 0);
  EXPECT_TRUE(selftest::DialogLog.empty());
}

TEST_F(CheckFiles, DeleteFileQuietIgnoresEveryError) {
  testsupport::WriteFileBytes(work.file("SL1.SD2"), "x");
  // A read-only file has to go as well. The two calls after it meet a file already gone and a
  // folder that never existed; an exception from either would fail the test.
  fs::permissions(work.file("SL1.SD2"), fs::perms::owner_read);
  selftest::DeleteFileQuiet(work.file("SL1.SD2"));
  EXPECT_FALSE(fs::exists(work.file("SL1.SD2")));
  selftest::DeleteFileQuiet(work.file("SL1.SD2"));
  selftest::DeleteFileQuiet(work.file("no/such/folder/SL1.SD2"));
}

// ---- the checks on a race the program calculates ----

struct RacerRow {
  const char* name;
  const char* seed;
  // In hundredths-exact seconds; 0 stands for no time, and the status of that run then says why. A
  // racer who drops out in the second run keeps the first run's time.
  float run1, run2;
  const char* status1;
  const char* status2;
};

// A two-run national slalom with a tie, non-starters, non-finishers and a disqualified
// racer in each run; its result data committed as the program writes them.
class SampleRace : public calctest::CalcTest {
 protected:
  // The order matters: the race files must be complete and the result path and self-test mode set
  // before the last step, which runs the real checks to make the committed results.
  void SetUp() override {
    CalcTest::SetUp();
    output::InstallResultDataStep();
    WriteForerunners();
    // Officials named "FIRST LAST NATION" with their number; the national codex in the
    // last field of the tenth record.
    std::string jury;
    for (int r = 1; r <= 10; ++r) {
      // The record is filled by replacing as many characters as are put in, so it stays 75 long
      // and the tenth starts at byte 675. This is also why the number uses r % 10: "1210" in a
      // three-character place would lengthen the last record by one.
      std::string record(75, ' ');
      record.replace(0, 3, "12" + std::to_string(r % 10));
      record.replace(21, 13, "ANN SMITH CAN");
      record.replace(42, 4, "1000");  // elevations, lengths, homologation
      record.replace(59, 3, "900");
      if (r == 10) record.replace(59, 7, "NAT1234");
      jury += record;
    }
    testsupport::WriteFileBytes(Path("JRY"), jury);
    // The XML file takes the place from between the first two "/" of the date line.
    std::string header = testsupport::ReadFileBytes(Path("HDR"));
    std::string dateLine = "12-01-2025/MONT-TREMBLANT/QC";
    // Padded to exactly the 43 bytes it replaces; a shorter text would pull every later field of
    // the header forward.
    dateLine.resize(43, ' ');
    header.replace(325 + 3, 43, dateLine);
    testsupport::WriteFileBytes(Path("HDR"), header);
    // Five finishers at least and a penalty inside its limits: no notice to answer.
    Weather("730", "", "", "0", "999");
    const RacerRow rows[] = {
        {"ALPHA, ANN", "20.00", 50.00f, 51.00f, "", ""},
        {"BRAVO, BEA", "25.00", 50.50f, 50.50f, "", ""},  // tied with ALPHA
        {"CHARLIE, CAT", "30.00", 51.00f, 52.30f, "", ""},
        {"DELTA, DAN", "35.00", 52.10f, 51.90f, "", ""},
        {"KILO, KIM", "36.00", 52.40f, 52.00f, "", ""},
        {"LIMA, LEA", "37.00", 52.80f, 52.60f, "", ""},
        {"ECHO, EVE", "40.00", 0, 0, "DNF", ""},
        {"FOXTROT, FAY", "45.00", 0, 0, "DNS", ""},
        {"GOLF, GUS", "50.00", 0, 0, "DSQ", ""},
        {"HOTEL, HAL", "55.00", 53.00f, 0, "", "DNF"},
        {"INDIA, IDA", "60.00", 53.20f, 0, "", "DNS"},
        {"JULIET, JO", "65.00", 53.40f, 0, "", "DSQ"},
    };
    // The totals come to 101.00 twice, then 103.30, 104.00, 104.40 and 105.40. The other six
    // racers lack a time in one run or both, so of twelve racers six are ranked, the number the
    // PASS lines below give.
    std::vector<calctest::CalcRacer> racers;
    for (const RacerRow& row : rows) {
      calctest::CalcRacer racer;
      racer.name = row.name;
      racer.seed = row.seed;
      racer.run1 = row.run1;
      racer.run2 = row.run2;
      racer.status1 = row.status1;
      racer.status2 = row.status2;
      racers.push_back(racer);
    }
    WriteCalcRacers(racers);
    // Every racer of a national race file has a club.
    for (int rec = 1; rec <= static_cast<int>(racers.size()); ++rec) {
      // Record numbers count from 1. Each record is read, given its club and written back, so what
      // the fixture wrote in the other fields stays.
      racefile::RacerRecord record;
      racefile::ReadRacerFileRecord(RacerPath(), rec, record);
      record.SetText(rf::Club, "MSA");
      racefile::WriteRacerFileRecord(RacerPath(), rec, record);
    }
    selftest::ResultFilePath = out.file("result.txt");
    selftest::SelfTestMode = true;
    Commit();
  }

  void WriteForerunners() {
    std::string bytes;
    for (int r = 1; r <= 3; ++r) {
      std::string record(61, ' ');
      record.replace(0, 12, "FORERUNNER " + std::to_string(r));
      bytes += record;
    }
    testsupport::WriteFileBytes(Path("FOR"), bytes);
  }

  // The program's own calculation and results, in a work folder, become the committed files.
  void Commit() {
    // The checks compare with committed files and treat an absent one as an error, so empty ones
    // stand in until the real ones are made.
    for (const char* extension : {"SD2", "SD6"}) testsupport::WriteFileBytes(Path(extension), "");
    testsupport::TempDir scratch;
    const std::string w = scratch.folder() + "workSL1/";
    selftest::TestCalc(dir.folder(), "SL1", w);
    selftest::TestOfficial(dir.folder(), "SL1", w);
    for (const char* extension : {"SD2", "SD3", "SD6", "SD7"})
      if (fs::exists(w + "SL1." + extension))
        fs::copy_file(w + "SL1." + extension, Path(extension),
                      fs::copy_options::overwrite_existing);
    // Removes every trace of the preparing runs: their report, failure count, dialogs and loaded
    // race. Otherwise the first check of a test would begin with failures that aren't its own.
    fs::remove(out.file("result.txt"));
    selftest::FailureCount = 0;
    selftest::DialogCount = 0;
    selftest::DialogLog.clear();
    racefile::ResetAllRaceState();
  }

  std::vector<std::string> Result() const { return FileLines(out.file("result.txt")); }
  // Changes the first occurrence only. If the text isn't there the test is marked as failed, but
  // the assertion leaves just this helper and the test itself runs on.
  void ReplaceInFile(const std::string& path, const std::string& from, const std::string& to) {
    std::string bytes = testsupport::ReadFileBytes(path);
    const size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    bytes.replace(at, from.size(), to);
    testsupport::WriteFileBytes(path, bytes);
  }

  testsupport::TempDir work, out;
};

TEST_F(SampleRace, CommittedRaceIsConsistentAndRecalculatesInADottedFolder) {
  // Makes sure the test tests what it says: the path has to contain a dot ahead of the one before
  // the extension, so code that cut a name at its first dot would go wrong here.
  ASSERT_NE(work.folder().find('.'), std::string::npos);
  selftest::TestRaceFiles(dir.folder(), "SL1");
  const std::string w = work.folder() + "workSL1/";
  selftest::TestCalc(dir.folder(), "SL1", w);
  EXPECT_EQ(Result(), (std::vector<std::string>{
                          "PASS SL1: 6 records, F=730",
                          "PASS CALC SL1: race points match for 6 racers, .SD2 matches"}));
  EXPECT_TRUE(selftest::CalcPassed);
  EXPECT_EQ(racefile::RaceFolder, w);
  EXPECT_TRUE(fs::exists(w + "SL1.CLC"));
}

TEST_F(SampleRace, OfficialResultsOfTheRecalculatedRaceMatch) {
  const std::string w = work.folder() + "workSL1/";
  selftest::TestCalc(dir.folder(), "SL1", w);
  // Drops the calculation's PASS line so that the result holds the official results' line alone.
  // The files and the loaded race that the calculation left are still needed and stay.
  fs::remove(out.file("result.txt"));
  selftest::TestOfficial(dir.folder(), "SL1", w);
  EXPECT_EQ(Result(), (std::vector<std::string>{
                          "PASS OFFICIAL SL1: .SD3 .SD6 .SD7 (order ignored) match the committed "
                          "files, .OFC produced"}));
  EXPECT_TRUE(selftest::OfficialPassed);
}

TEST_F(SampleRace, OfficialResultsThatDifferFail) {
  ReplaceInFile(Path("SD3"), "\r\n", "X\r\n");
  const std::string w = work.folder() + "workSL1/";
  selftest::TestCalc(dir.folder(), "SL1", w);
  selftest::TestOfficial(dir.folder(), "SL1", w);
  EXPECT_TRUE(AnyLineHas(Result(), "FAIL OFFICIAL SL1.SD3 line 1: expected ["));
  EXPECT_FALSE(selftest::OfficialPassed);
}

TEST_F(SampleRace, XmlFileOfAnEarlierRunNeverPasses) {
  // No national codex: the XML output writes nothing.
  std::string jury = testsupport::ReadFileBytes(Path("JRY"));
  // Byte 9 * 75 + 59 = 734 is where the tenth record holds the codex. Seven blanks replace its
  // seven characters, so the record keeps its length.
  jury.replace(9 * 75 + 59, 7, "       ");
  testsupport::WriteFileBytes(Path("JRY"), jury);
  const std::string w = work.folder() + "workSL1/";
  selftest::TestCalc(dir.folder(), "SL1", w);
  selftest::TestOfficial(dir.folder(), "SL1", w);
  ASSERT_TRUE(selftest::OfficialPassed);
  // Two leftovers, one under the very name the codex would give and one with its extension in
  // capitals. Both must be deleted before the output is looked for, or an old file would be taken
  // for a new one.
  testsupport::WriteFileBytes(w + "NAT1234.xml", "<Fisresults/>");
  testsupport::WriteFileBytes(w + "OLD.XML", "<Fisresults/>");
  fs::remove(out.file("result.txt"));
  selftest::TestXml(dir.folder(), "SL1", w);
  const std::vector<std::string> result = Result();
  ASSERT_EQ(result.size(), 2u);
  // Only the start is compared, since the number and wording of the dialogs are not what this test
  // is about. That no scripted answer is left at the end matters more: it could answer a dialog of
  // a later check.
  EXPECT_EQ(result[0].rfind("FAIL XML SL1: ", 0), 0u);
  EXPECT_NE(result[0].find("unexpected dialog(s): "), std::string::npos);
  EXPECT_EQ(result[1], "FAIL XML SL1: no .xml file was produced in the work folder");
  EXPECT_FALSE(fs::exists(w + "NAT1234.xml"));
  EXPECT_FALSE(fs::exists(w + "OLD.XML"));
  EXPECT_EQ(selftest::ScriptedAnswerCount, 0);
}

TEST_F(SampleRace, ClearingTheRacePointsTouchesNoOtherByte) {
  // A deleted racer, which the calculation leaves alone, with blank seed-points fields.
  racefile::RacerRecord deleted;
  // The record is appended to the committed racers with 12.50 race points. The same object is
  // later given 9999.99 and compared byte by byte with the work copy, so any other field that was
  // rewritten, a blank one turned into a number for instance, shows up.
  deleted.SetText(rf::Name, racefile::kDeletedRacerName);
  deleted.SetText(rf::Card, "100099");
  deleted.SetSingle(rf::RacePoints, 12.5f);
  deleted.SetLineEnd();
  const std::string committed = testsupport::ReadFileBytes(RacerPath()) + deleted.Bytes();
  testsupport::WriteFileBytes(RacerPath(), committed);
  const std::string w = work.folder() + "workSL1/";
  selftest::TestCalc(dir.folder(), "SL1", w);
  EXPECT_TRUE(selftest::CalcPassed);
  deleted.SetSingle(rf::RacePoints, 9999.99f);
  const std::string after = testsupport::ReadFileBytes(w + "SL1.RCR");
  ASSERT_EQ(after.size(), committed.size());
  EXPECT_EQ(after.substr(after.size() - racefile::kRacerRecordLength), deleted.Bytes());
}

TEST_F(SampleRace, PointsThatDifferFromTheCommittedOnesFail) {
  // CHARLIE's total is 103.30 against 101.00, which gives 2.30 / 101 * 730 = 16.62. The committed
  // value is moved by 0.03, and the failure names the recalculated points first and the committed
  // ones as expected.
  ReplaceInFile(Path("SD6"), ";16.62;", ";16.65;");
  selftest::TestCalc(dir.folder(), "SL1", work.folder() + "workSL1/");
  EXPECT_TRUE(
      AnyLineHas(Result(), "FAIL CALC SL1: card 100003 CHARLIE, CAT points 16.62 expected 16.65"))
      << testsupport::ReadFileBytes(out.file("result.txt"));
  EXPECT_FALSE(selftest::CalcPassed);
}

TEST_F(SampleRace, WithoutHeaderTheCalculationIsSkipped) {
  // A race without a header can't be calculated, which is no failure: the count stays 0. The
  // passed flag must be false all the same, because nothing was verified.
  fs::remove(Path("HDR"));
  selftest::TestCalc(dir.folder(), "SL1", work.folder() + "workSL1/");
  EXPECT_EQ(Result(), (std::vector<std::string>{"SKIP CALC SL1: no .HDR in " + dir.folder()}));
  EXPECT_FALSE(selftest::CalcPassed);
  EXPECT_EQ(selftest::FailureCount, 0);
}

TEST_F(SampleRace, RefusedChecksReportTheirDialogs) {
  // The refusal and the dialog that caused it are two separate lines, so the report says why the
  // calculation didn't go on.
  fs::remove(Path("WTH"));
  selftest::TestCalc(dir.folder(), "SL1", work.folder() + "workSL1/");
  const std::vector<std::string> result = Result();
  ASSERT_EQ(result.size(), 2u);
  EXPECT_EQ(result[0], "FAIL CALC SL1: mnuCLC_CHK_Rtns refused to continue");
  EXPECT_EQ(result[1].rfind("FAIL CALC SL1: 1 unexpected dialog(s): ", 0), 0u) << result[1];
}

TEST_F(SampleRace, WorkFolderUnderAMissingRootIsARunTimeErrorOfTheCheck) {
  // The work folder's parent doesn't exist and isn't created on the way. The resulting error is
  // caught inside the check and becomes its FAIL line, so it doesn't end the whole run.
  selftest::TestCalc(dir.folder(), "SL1", work.folder() + "missing/workSL1/");
  EXPECT_EQ(Result(), (std::vector<std::string>{"FAIL CALC SL1: runtime error 76 Path not found"}));
  EXPECT_FALSE(selftest::CalcPassed);
}

TEST_F(SampleRace, CalcFailureSkipsOfficialAndXml) {
  testsupport::TempDir runOut;
  // Changes one committed value that the race files check doesn't object to. The calculation is
  // then the only check to fail, and the run ends with exactly one failure.
  ReplaceInFile(Path("SD2"), "22.91\r\n", "22.92\r\n");
  selftesttest::SelfTestEnvironment environment;
  selftesttest::Env("QVX_SELFTEST_RACEDIR", dir.folder());
  selftesttest::Env("QVX_SELFTEST_OUT", runOut.folder());
  selftesttest::Env("QVX_SELFTEST_WORK", work.folder());
  selftesttest::Env("QVX_SELFTEST_RACES", "SL1");
  EXPECT_EQ(selftesttest::RunToEnd(), 1);
  const std::vector<std::string> result = FileLines(runOut.file("result.txt"));
  EXPECT_TRUE(AnyLineHas(result, "FAIL CALC SL1.SD2 line 1: expected [22.92] got [22.91]"));
  // The later checks leave no line at all, not even a SKIP, when the calculation they build on has
  // failed.
  EXPECT_FALSE(AnyLineHas(result, "OFFICIAL"));
  EXPECT_FALSE(AnyLineHas(result, "XML"));
  EXPECT_EQ(result.back(), "RESULT: FAIL (1 failure(s))");
}

TEST_F(SampleRace, TwoRunsKeepTheSecondResultAndBothProgresses) {
  testsupport::TempDir runOut;
  selftesttest::SelfTestEnvironment environment;
  selftesttest::Env("QVX_SELFTEST_RACEDIR", dir.folder());
  selftesttest::Env("QVX_SELFTEST_OUT", runOut.folder());
  selftesttest::Env("QVX_SELFTEST_WORK", work.folder());
  selftesttest::Env("QVX_SELFTEST_RACES", "SL1");
  selftesttest::RunToEnd();
  const std::vector<std::string> first = FileLines(runOut.file("progress.txt"));
  ASSERT_FALSE(first.empty());
  // The first eight characters are the time of day, which no test can foresee; the colon at index
  // 2 is the part of it that is checked.
  EXPECT_EQ(first.front().substr(8), " calc: race loaded, state set");
  EXPECT_EQ(first.front()[2], ':');
  // With "-" no race is checked: the result is just the title and PASS, and it has replaced the
  // first run's. This run adds no progress lines either, as the last check shows: after a third
  // run like the first there are exactly twice as many.
  selftesttest::Env("QVX_SELFTEST_RACES", "-");
  EXPECT_EQ(selftesttest::RunToEnd(), 0);
  EXPECT_EQ(FileLines(runOut.file("result.txt")),
            (std::vector<std::string>{"Trivenko 1.0.0 selftest", "RESULT: PASS"}));
  selftesttest::Env("QVX_SELFTEST_RACES", "SL1");
  selftesttest::RunToEnd();
  EXPECT_EQ(FileLines(runOut.file("progress.txt")).size(), 2 * first.size());
}

// ---- the committed FIS-rules giant slalom ----

// A committed sample race copied into a folder of its own; its baselines where they are.
class CommittedRace : public ::testing::Test {
 protected:
  explicit CommittedRace(std::string name) : name_(std::move(name)) {}
  void SetUp() override {
    testsupport::ResetAllState();
    output::InstallResultDataStep();
    const fs::path data = fs::path(TRIV_TEST_DATA) / "selftest";
    // The dot is part of the prefix, so a race whose name merely begins with the same letters
    // isn't copied along. Tests change the copies and never the committed sample.
    for (const auto& e : fs::directory_iterator(data / "races"))
      if (e.path().filename().string().rfind(name_ + ".", 0) == 0)
        fs::copy_file(e.path(), races.path() / e.path().filename());
    selftest::ResultFilePath = out.file("result.txt");
    selftest::SelfTestMode = true;
  }
  void TearDown() override { testsupport::ResetAllState(); }

  std::string Work() const { return work.folder() + "work" + name_ + "/"; }
  std::vector<std::string> Result() const { return FileLines(out.file("result.txt")); }
  void Replace(const std::string& name, const std::string& from, const std::string& to) {
    std::string bytes = testsupport::ReadFileBytes(races.file(name));
    const size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    bytes.replace(at, from.size(), to);
    testsupport::WriteFileBytes(races.file(name), bytes);
  }

  // Outside national races the calculation asks for its list until it has a number: the
  // check answers the number the race stored, "0" when none, never runs into the abort and
  // leaves no answer behind. The CLC names the list after the race's level.
  void ExpectTheStoredListAnswered(const std::string& level, const std::string& pass) {
    // Read once before the loop, since each pass overwrites the state file and has to start from
    // the original lines again.
    const std::string committed = testsupport::ReadFileBytes(races.file(name_ + ".MSR"));
    for (const char* stored : {"7", "0", "  "}) {
      std::vector<std::string> lines = common::SplitLines(committed);
      ASSERT_EQ(lines[5], "0");  // sixth line of the race state file
      // "7" must come out as "# 7", while "0" and the blank field must both come out as "# 0". The
      // blank is the case where the race has stored no number and the question still needs one.
      lines[5] = stored;
      std::string state;
      for (const std::string& line : lines) state += line + "\r\n";
      testsupport::WriteFileBytes(races.file(name_ + ".MSR"), state);
      fs::remove(out.file("result.txt"));
      selftest::TestCalc(races.folder(), name_, Work());
      EXPECT_EQ(Result(), (std::vector<std::string>{pass})) << stored;
      EXPECT_TRUE(selftest::CalcPassed) << stored;
      // The blank after the number belongs to the text sought; without it "# 7" would also be
      // found in "# 70".
      const std::string printed =
          "SEEDING LIST USED: " + level + " # " + (std::string(stored) == "7" ? "7" : "0") + " ";
      EXPECT_NE(testsupport::ReadFileBytes(Work() + name_ + ".CLC").find(printed),
                std::string::npos)
          << stored;
      EXPECT_EQ(selftest::ScriptedAnswerCount, 0) << "the answer does not outlive the check";
    }
  }

  testsupport::TempDir races, work, out;

 private:
  std::string name_;
};

class CommittedFisRace : public CommittedRace {
 protected:
  CommittedFisRace() : CommittedRace("GSFIS") {}
};

TEST_F(CommittedFisRace, CalculationGetsTheSeedingListTheRaceStored) {
  ExpectTheStoredListAnswered("FIS",
                              "PASS CALC GSFIS: race points match for 6 racers, .SD2 matches");
}

// A FIS race's results carry the racer's FIS code, not a national one: its points are
// still compared racer by racer.
TEST_F(CommittedFisRace, PointsAreComparedByFisCode) {
  // The total is part of the text sought, so the points are changed in the intended racer's record
  // and not in another that happens to hold 1.02.
  Replace("GSFIS.SD6", ";2:18.25;1.02;", ";2:18.25;1.05;");
  selftest::TestCalc(races.folder(), "GSFIS", Work());
  EXPECT_EQ(Result(), (std::vector<std::string>{
                          "FAIL CALC GSFIS: card 196710 FERRAND Hugo points 1.02 expected 1.05"}));
  EXPECT_FALSE(selftest::CalcPassed);
}

// The national writer refuses a FIS race: the XML check writes the international file and
// compares it with its baseline.
TEST_F(CommittedFisRace, XmlCheckWritesAndComparesTheInternationalFile) {
  testsupport::TempDir golden;
  // Baselines are looked for in a subfolder named after the race. The baseline is copied because
  // the second half of the test changes it.
  fs::create_directory(golden.path() / "GSFIS");
  const std::string baseline = (golden.path() / "GSFIS" / "CAN0271.xml").string();
  fs::copy_file(fs::path(TRIV_TEST_DATA) / "selftest/golden/GSFIS/CAN0271.xml", baseline);
  selftest::GoldenFolder = golden.folder();
  selftest::TestCalc(races.folder(), "GSFIS", Work());
  selftest::TestOfficial(races.folder(), "GSFIS", Work());
  ASSERT_TRUE(selftest::OfficialPassed) << testsupport::ReadFileBytes(out.file("result.txt"));
  fs::remove(out.file("result.txt"));
  selftest::TestXml(races.folder(), "GSFIS", Work());
  const std::vector<std::string> passed = Result();
  ASSERT_EQ(passed.size(), 3u) << testsupport::ReadFileBytes(out.file("result.txt"));
  EXPECT_EQ(passed[0].rfind("XML GSFIS: produced CAN0271.xml (", 0), 0u);
  EXPECT_EQ(passed[1], "XML GSFIS: compared with baseline CAN0271.xml");
  EXPECT_EQ(passed[2],
            "PASS XML GSFIS: XMLOUT_FIS produced well-formed XML with 6 ranked competitors");
  EXPECT_EQ(selftest::FailureCount, 0);

  std::string bytes = testsupport::ReadFileBytes(baseline);
  // The baseline is altered, not the output, so the changed text must appear as the expected side.
  // The length 24 is that of the whole element: 10 for the opening tag, 3 for FIS and 11 for the
  // closing one.
  const size_t at = bytes.find("<Category>FIS</Category>");
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, 24, "<Category>NC</Category>");
  testsupport::WriteFileBytes(baseline, bytes);
  fs::remove(out.file("result.txt"));
  // The XML check can be repeated on the same work folder without a new calculation. One differing
  // line is enough to withhold its PASS line, well-formed or not.
  selftest::TestXml(races.folder(), "GSFIS", Work());
  EXPECT_TRUE(AnyLineHas(Result(), "FAIL XML CAN0271.xml line 8: expected [\t\t<Category>NC"));
  EXPECT_FALSE(AnyLineHas(Result(), "PASS XML"));
}

// ---- the committed league slalom ----

class CommittedLeagueRace : public CommittedRace {
 protected:
  CommittedLeagueRace() : CommittedRace("SLLGR") {}
};

TEST_F(CommittedLeagueRace, CalculationGetsTheListTheRaceStored) {
  ExpectTheStoredListAnswered("LGR",
                              "PASS CALC SLLGR: race points match for 7 racers, .SD2 matches");
}

// The league race passes the three checks; its national XML file names every racer by
// his national card.
TEST_F(CommittedLeagueRace, PassesCalcOfficialAndXml) {
  // Points straight at the committed baselines, as this test changes none of them.
  selftest::GoldenFolder = std::string(TRIV_TEST_DATA) + "/selftest/golden/";
  selftest::TestCalc(races.folder(), "SLLGR", Work());
  selftest::TestOfficial(races.folder(), "SLLGR", Work());
  selftest::TestXml(races.folder(), "SLLGR", Work());
  EXPECT_EQ(selftest::FailureCount, 0) << testsupport::ReadFileBytes(out.file("result.txt"));
  EXPECT_TRUE(AnyLineHas(Result(), "PASS OFFICIAL SLLGR"));
  // Looked for separately because the PASS line speaks only of well-formed XML and the number of
  // racers; this line is what shows that a baseline took part.
  EXPECT_TRUE(AnyLineHas(Result(), "XML SLLGR: compared with baseline NAT2468.xml"));
  EXPECT_TRUE(
      AnyLineHas(Result(), "PASS XML SLLGR: XMLOUT_NAT produced well-formed XML with 7 ranked"));
  EXPECT_NE(testsupport::ReadFileBytes(Work() + "NAT2468.xml").find("<Natcode>4000410</Natcode>"),
            std::string::npos);
}

}  // namespace
