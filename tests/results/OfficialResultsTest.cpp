// The official results and training times: the refusals, the header block, the report and
// its data file SD6 against expected files, and the results command's clean-up.
#include "results/OfficialResults.h"

#include <cstdlib>

#include "RaceCalcFixture.h"
#include "common/FileNumbers.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Settings.h"
#include "racefile/FieldTables.h"
#include "racefile/JuryFile.h"
#include "reports/PageWriter.h"
#include "reports/ReportOptionFiles.h"
#include "results/ResultsCommand.h"
#include "results/ResultsHeaderBlock.h"
#include "support/ReadOnlyFolder.h"

namespace {

// One row of the racer tables below; WriteFinishers turns it into a racer record. A run of 0
// stands for no time. The points go into field 11 and the seed into field 4 as given, so a test
// that wants believable points has to set them itself.
struct Finisher {
  std::string name;
  float run1 = 0, run2 = 0;
  std::string status1, status2, gate1, gate2;
  float points = 9999.99f;
  std::string seed = "25.00";
  bool useTotal = true;  // field 10 = run1 + run2 (two runs) or run1
};

// The set-up leaves the race in a state from which a two-run report is accepted: forerunners
// present, a CLC file beside the race and a run count of 2. Tests of a refusal or a stop take one
// of these away.
class OfficialResultsTest : public calctest::CalcTest {
 protected:
  void SetUp() override {
    CalcTest::SetUp();
    WriteForerunners(9);
    reports::RptMargin = 1;
    reports::RptIncClub = false;
    // The content is a marker; the refusal table turns on whether this file exists. Without it an
    // otherwise ready "N" report is refused with "Please Calculate Race Points First".
    testsupport::WriteFileBytes(Path("CLC"), "CLC\r\n");
    // Must agree with the run argument of RACERSLT: 2 goes with false for the one-run flag. Tests
    // of one-run reports set 1 before the call, or the run check refuses them.
    results::CalcRunsDone = 2;
  }

  // Writes fixed-length records of 61 characters with no line ends, so a record is found by its
  // offset alone. Keep the count at 9 or below: with a two-digit number each of the three texts
  // grows by one character, the record becomes 64 long and the records after it shift.
  void WriteForerunners(int count) {
    std::string bytes;
    for (int r = 1; r <= count; ++r) {
      std::string record(61, ' ');
      // "FORERUNNER " is 11 characters and the digit makes 12, which is the length replaced, so
      // the later columns stay in place. The run texts work the same way: 15 characters, a digit
      // and 3 blanks fill 19, from 21 to 39 and from 42 to 60.
      record.replace(0, 12, "FORERUNNER " + std::to_string(r));
      record.replace(21, 19, "RUN ONE PERSON " + std::to_string(r) + "   ");
      record.replace(42, 19, "RUN TWO PERSON " + std::to_string(r) + "   ");
      bytes += record;
    }
    testsupport::WriteFileBytes(Path("FOR"), bytes);
  }

  // The position in the list, counted from 1, serves as record number, bib, start position, and
  // the tail of card and club. The second finisher is therefore bib 2 with card 100002 and CLUB2,
  // which is how the tests recognise a racer in the data file.
  void WriteFinishers(const std::vector<Finisher>& racers, bool twoRuns) {
    std::string bytes;
    int k = 0;
    for (const Finisher& f : racers) {
      ++k;
      loadtest::Racer base{k, f.name, f.run1, f.run2, f.status1, f.status2, f.gate1, f.gate2};
      racefile::RacerRecord record = loadtest::MakeRecord(base, k);
      // Replaces the seven-digit card MakeRecord gave (1000001 for the first racer) with a
      // six-digit one, 100001. The data file tests compare against these shorter numbers.
      record.SetText(2, std::to_string(100000 + k));
      record.SetText(3, "CLUB" + std::to_string(k));
      record.SetText(4, f.seed);
      record.SetText(19, "2001");
      record.SetText(20, "CAN");
      // In a two-run race both times must be there. FOXTROT with 47.00 and no second time is not
      // finished, so field 10 keeps the 0 from MakeRecord and the racer has no total.
      const bool finished = f.run1 > 0 && (!twoRuns || f.run2 > 0);
      if (f.useTotal && finished) record.SetSingle(10, twoRuns ? f.run1 + f.run2 : f.run1);
      // Written for racers without a total as well, so those whose points a test leaves alone
      // carry 9999.99.
      record.SetSingle(11, f.points);
      bytes += record.Bytes();
    }
    testsupport::WriteFileBytes(RacerPath(), bytes);
  }

  // Compares a race file byte for byte with a stored one. When TRIV_UPDATE_GOLDEN is set, to
  // whatever value, the stored file is first overwritten with the new output, so the comparison
  // then passes by construction; it checks something only when the variable is unset.
  void ExpectGolden(const std::string& extension, const std::string& name) const {
    const std::string golden = loadtest::DataFile("official/" + name);
    if (std::getenv("TRIV_UPDATE_GOLDEN") != nullptr)
      testsupport::WriteFileBytes(golden, File(extension));
    EXPECT_EQ(File(extension), testsupport::ReadFileBytes(golden)) << name;
  }

  // Rows of fields, read afresh from disk at each call. Empty lines are dropped so the end of the
  // file adds no row. A semicolon left inside a name would split it in two and show up as a row of
  // more than 19 fields.
  std::vector<std::vector<std::string>> Sd6() const {
    std::vector<std::vector<std::string>> lines;
    for (const std::string& l : common::SplitLines(File("SD6")))
      if (!l.empty()) lines.push_back(common::SplitAt(l, ';'));
    return lines;
  }

  // The data file read as the self-test reads it; f: the F-value.
  void CheckSd6(double f, bool twoRuns) const {
    const auto lines = Sd6();
    // A fatal assertion in a helper ends the helper, not the test that called it; the calling test
    // goes on with its own checks after a failure here.
    ASSERT_FALSE(lines.empty());
    double first = 0, previous = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      const auto& l = lines[i];
      // Fatal, because the checks below index up to field 15 and would read past the end of a
      // short row.
      ASSERT_EQ(l.size(), 19u) << i;
      // The rank counts rows, so racers tied on time still get different numbers here.
      EXPECT_EQ(l[3], std::to_string(i + 1));
      const double total = common::TimeToSeconds(l[12]);
      EXPECT_GT(total, 0);
      EXPECT_LT(total, 999.99);
      // Rows must run from fastest to slowest. Equal totals are allowed: the two tied racers of
      // TwoRunField both have 91.35.
      EXPECT_GE(total, previous) << i;
      previous = total;
      // The first row is the fastest, and its total is the base of the points formula for the rows
      // after it.
      if (i == 0) first = total;
      if (twoRuns)
        EXPECT_NEAR(common::TimeToSeconds(l[14]) + common::TimeToSeconds(l[15]), total, 0.011);
      // Worked with F 730 and a best total of 91.35: a total of 92.50 gives 730 * 1.15 / 91.35,
      // about 9.19. The tolerance of 0.011 leaves room for a difference of one hundredth from
      // rounding. This holds only where the points were made by the formula, so tests with
      // invented points do not call this check.
      EXPECT_NEAR(common::LeadingNumber(l[13]), f * (total - first) / first, 0.011) << i;
    }
  }

  // Records the prompts of the whole test. Tests that need answers of their own, or prompts
  // counted for one run, make a local object and ask that one instead.
  testsupport::ScriptedDialogs dialogs;
};

// Race points as the calculation would give them with F 730.
float Points(double t, double t0) { return static_cast<float>(730 * t / t0 - 730); }

// Eight racers, of whom the first three finish both runs; the other five cover a status in run 1,
// in run 2 and in both. Totals are 91.35, 91.35 and 92.50, so the field also holds a tie for first
// place.
std::vector<Finisher> TwoRunField() {
  std::vector<Finisher> r = {
      {"ALPHA, ANNA", 45.10f, 46.25f},
      {"BRAVO, BEA", 45.60f, 45.75f},  // 91.35: tied with ALPHA
      {"CHARLIE, CLARA", 46.00f, 46.50f},
      {"DELTA, DORA", 0, 0, "DNF"},
      {"ECHO, EVA", 0, 0, "DSQ", "", "12"},
      {"FOXTROT, FAY", 47.00f, 0, "", "DNF"},
      {"GOLF, GINA", 0, 0, "DNS", "DNS"},
      {"HOTEL, HANNA", 48.00f, 0, "", "DSQ", "", "33"},
  };
  // Both tied racers are winners and get 0 points. The five racers without a total keep the
  // default 9999.99.
  r[0].points = 0;
  r[1].points = 0;
  r[2].points = Points(92.50, 91.35);
  return r;
}

TEST_F(OfficialResultsTest, TwoRunsWithTieSectionsAndDataFile) {
  WriteFinishers(TwoRunField(), true);
  results::RACERSLT("N", false);
  // Fatal, since the files compared below mean nothing after a cancelled run.
  ASSERT_FALSE(results::RptCancel);
  ExpectGolden("OFC", "two-runs.OFC");
  ExpectGolden("SD6", "two-runs.SD6");
  CheckSd6(730, true);
  const auto sd6 = Sd6();
  // Three rows for eight racers: those who did not finish both runs are left out of the data file.
  ASSERT_EQ(sd6.size(), 3u);
  EXPECT_EQ(sd6[1][3], "2");  // the tie keeps its own rank in the data file
  EXPECT_EQ(sd6[0][10], "CAN");
  EXPECT_EQ(sd6[0][16], "100002");  // national code in a NAT race; the later start first in a tie
  EXPECT_EQ(sd6[0][6], "");
  EXPECT_EQ(sd6[0][11], "");
  const std::string ofc = File("OFC");
  const size_t firstFeed = ofc.find('\f');
  ASSERT_NE(firstFeed, std::string::npos);
  // The first match in the whole report and the first match after the form feed must be the same
  // place, which means the section does not begin on the first page.
  EXPECT_EQ(ofc.find("DID NOT START"), ofc.find("DID NOT START", firstFeed));
}

// On a read-only disk the results stop with a message that names the file and says the disk
// is read-only, not a file mode; the reports and data files of the last run stay.
TEST_F(OfficialResultsTest, OnAReadOnlyDiskTheMessageNamesTheFileAndTheCause) {
  // The first run, on a writable folder, produces the files that the second, failing run must
  // leave as they were.
  WriteFinishers(TwoRunField(), true);
  results::RACERSLT("N", false);
  ASSERT_FALSE(results::RptCancel);
  const std::string ofc = File("OFC"), sd6 = File("SD6"), sd7 = File("SD7");
  testsupport::ReadOnlyFolder readOnly(dir.folder());
  // Mounting needs rights that a test machine may not give; the test is then skipped instead of
  // failing.
  if (!readOnly.Made()) GTEST_SKIP() << "no right to mount a folder read-only";
  // The dialogs object also holds the prompts of the first run. Remembering the count lets the
  // slice below contain those of the second run alone.
  const size_t asked = dialogs.Prompts().size();
  results::RACERSLT("N", false);
  EXPECT_TRUE(results::RptCancel);
  std::vector<std::string> prompts(dialogs.Prompts().begin() + static_cast<long>(asked),
                                   dialogs.Prompts().end());
  // Compares the complete list, so a second message or a changed wording fails too. The file named
  // is SD7, the write at which the run stopped.
  EXPECT_EQ(prompts, std::vector<std::string>{"REQUEST TERMINATED\r\nThe file " + Path("SD7") +
                                              ": the disk or folder is read-only"});
  EXPECT_EQ(File("OFC"), ofc);
  EXPECT_EQ(File("SD6"), sd6);
  EXPECT_EQ(File("SD7"), sd7);
}

// A league racer holds a national card: his data line carries the national code, "CAN",
// the seed points and the club in the national fields, as a national racer's does, so
// the national XML file can name him; a FIS racer's code stays in the FIS field.
TEST_F(OfficialResultsTest, LeagueRaceDataFileCarriesTheNationalFields) {
  // After the level, the members are listed in the order of the data file fields 6, 10, 11, 16, 17
  // and 18, the same order in which they are gathered below.
  const struct {
    const char* level;
    const char* fisCode;
    const char* nation;
    const char* seed;
    const char* nationalCode;
    const char* nationalPoints;
    const char* club;
  } cases[] = {{"NAT", "", "CAN", "", "100002", "25.00", "CLUB2"},
               {"LGR", "", "CAN", "", "100002", "25.00", "CLUB2"},
               {"FIS", "100002", "CAN", "25.00", "", "", ""}};
  for (const auto& c : cases) {
    Race(c.level);
    WriteFinishers(TwoRunField(), true);
    results::RACERSLT("N", false);
    ASSERT_FALSE(results::RptCancel) << c.level;
    const auto sd6 = Sd6();
    ASSERT_EQ(sd6.size(), 3u) << c.level;
    // Row 0 is BRAVO, the second record, because the tie puts the later start first. That is why
    // card 100002 and CLUB2 are expected and not 100001.
    const std::vector<std::string> got = {sd6[0][6],  sd6[0][10], sd6[0][11],
                                          sd6[0][16], sd6[0][17], sd6[0][18]};
    EXPECT_EQ(got, (std::vector<std::string>{c.fisCode, c.nation, c.seed, c.nationalCode,
                                             c.nationalPoints, c.club}))
        << c.level;
  }
}

TEST_F(OfficialResultsTest, TrainingHasNoRanksPointsOrDataFile) {
  WriteFinishers(TwoRunField(), true);
  // A known text in SD6 shows whether a training report touches the data file: it must come back
  // unchanged.
  testsupport::WriteFileBytes(Path("SD6"), "KEEP\r\n");
  // Set on purpose. The same flag makes an "N" report of this race refuse to run, while a training
  // report goes ahead and clears it.
  results::RecalcNeeded = true;
  results::RACERSLT("T", false);
  ASSERT_FALSE(results::RptCancel);
  EXPECT_FALSE(results::RecalcNeeded);
  EXPECT_EQ(File("SD6"), "KEEP\r\n");
  ExpectGolden("TRN", "training.TRN");
}

TEST_F(OfficialResultsTest, SpeedOneRunLayout) {
  Race("NAT", " D");
  // Has to match the one-run flag passed below; the 2 from SetUp would be refused as a calculation
  // for two runs.
  results::CalcRunsDone = 1;
  std::vector<Finisher> r = {
      {"ALPHA, ANNA", 75.10f}, {"BRAVO, BEA", 77.20f}, {"CHARLIE, CLARA", 0, 0, "DNF"}};
  r[0].points = 0;
  // The one-run counterpart of Points, with 1250 as the factor: 1250 * 77.20 / 75.10 - 1250 is
  // about 34.95.
  r[1].points = static_cast<float>(1250 * 77.20 / 75.10 - 1250);
  WriteFinishers(r, false);
  results::RACERSLT("Y", true);
  ASSERT_FALSE(results::RptCancel);
  ExpectGolden("OFC", "speed-one-run.OFC");
  const auto sd6 = Sd6();
  ASSERT_EQ(sd6.size(), 2u);
  // 75.10 seconds are written in minutes and seconds. With a single run the total equals the run-1
  // field, and the run-2 field stays empty.
  EXPECT_EQ(sd6[0][12], "1:15.10");
  EXPECT_EQ(sd6[0][12], sd6[0][14]);
  EXPECT_EQ(sd6[0][15], "");
}

// Two racers whose race points pass 999.99, which asks the technical delegate's question.
std::vector<Finisher> PointsOverTheCap() {
  // The points are set by hand and do not follow from the times: totals of 90 and 180 with a
  // factor of 730 would give 730, not 1234.56. They serve to pass the cap in a field of three.
  std::vector<Finisher> r = {{"ALPHA, ANNA", 45.0f, 45.0f},
                             {"BRAVO, BEA", 90.0f, 90.0f},
                             {"CHARLIE, CLARA", 95.0f, 95.0f}};
  r[0].points = 0;
  r[1].points = 1234.56f;
  r[2].points = 1500.00f;
  return r;
}

TEST_F(OfficialResultsTest, PointsQuestionOnceAndCapInDataFile) {
  Race("FIS");
  WriteFinishers(PointsOverTheCap(), true);
  for (const char* answer : {"1", "2"}) {
    // A fresh object for each answer, so the count of questions starts from nothing in both
    // passes.
    testsupport::ScriptedDialogs local;
    local.Answer("TECHNICAL DELEGATE INPUT REQUIRED", answer);
    reports::RptMargin = 1;
    results::RACERSLT("N", false);
    ASSERT_FALSE(results::RptCancel);
    int asked = 0;
    for (const std::string& p : local.Prompts())
      if (p.find("TECHNICAL DELEGATE INPUT") != std::string::npos) ++asked;
    // Two racers lie above the cap, yet the question comes once for the whole report.
    EXPECT_EQ(asked, 1);
    const auto sd6 = Sd6();
    // The data file is capped whichever answer was given; the answer decides about the printed
    // report alone.
    EXPECT_EQ(common::TrimStr(sd6[1][13]), "999.99");
    EXPECT_EQ(common::TrimStr(sd6[2][13]), "999.99");
    const std::string ofc = File("OFC");
    // Both sides are truth values: 1234.56 must be in the report after answer "2" and must be
    // missing after answer "1".
    EXPECT_EQ(ofc.find("1234.56") != std::string::npos, std::string(answer) == "2");
  }
  // A national race caps at 999.00 without asking.
  Race("NAT");
  testsupport::ScriptedDialogs local;
  reports::RptMargin = 1;
  results::RACERSLT("N", false);
  EXPECT_FALSE(local.WasAsked("TECHNICAL DELEGATE"));
  EXPECT_EQ(common::TrimStr(Sd6()[1][13]), "999.00");
}

// A recreational race's run stopped at a question after its first lines: the report and
// data files of the run before stay whole, none half written.
TEST_F(OfficialResultsTest, CancelledRecreationalRunKeepsTheOldReportWhole) {
  for (const bool calculated : {true, false}) {
    SCOPED_TRACE(calculated ? "calculated" : "not calculated");
    Race("REC");
    racefile::RaceCodex = "REC12345";
    WriteFinishers(PointsOverTheCap(), true);
    // Unlike the race of the refusal table, a recreational race without this file is not turned
    // away at the start. It reaches the same question, so the cancel must protect the old files on
    // this path too.
    if (!calculated) std::filesystem::remove(Path("CLC"));
    testsupport::WriteFileBytes(Path("OFC"), "THE OFFICIAL RESULTS BEFORE\r\n");
    testsupport::WriteFileBytes(Path("SD6"), "THE DATA FILE BEFORE\r\n");
    testsupport::ScriptedDialogs local;
    // Answer "0" cancels at the question, after the report has begun.
    local.Answer("TECHNICAL DELEGATE INPUT REQUIRED", "0");
    reports::RptMargin = 1;
    results::RACERSLT("N", false);
    EXPECT_TRUE(local.WasAsked("TECHNICAL DELEGATE INPUT REQUIRED"));
    EXPECT_TRUE(results::RptCancel);
    EXPECT_EQ(File("OFC"), "THE OFFICIAL RESULTS BEFORE\r\n");
    EXPECT_EQ(File("SD6"), "THE DATA FILE BEFORE\r\n");
    // SetUp runs once for the test and not for each pass, so the file removed above is put back
    // for whichever pass follows.
    testsupport::WriteFileBytes(Path("CLC"), "CLC\r\n");
  }
}

TEST_F(OfficialResultsTest, TotalChecksSetRecalcNeeded) {
  std::vector<Finisher> r = {{"ALPHA, ANNA", 45.0f, 46.0f}};
  // Leaves field 10 at 0; the test then writes the mismatched totals into it directly.
  r[0].useTotal = false;
  WriteFinishers(r, true);
  // Two runs asked, the total is the run-1 time.
  racefile::RacerRecord record = Record(1);
  // 45.0 equals the run-1 time although a run-2 time of 46.0 is stored. In a two-run report such a
  // total shows that the calculation was made for one run.
  record.SetSingle(10, 45.0f);
  racefile::WriteRacerFileRecord(RacerPath(), 1, record);
  results::RACERSLT("N", false);
  EXPECT_TRUE(results::RptCancel);
  EXPECT_TRUE(results::RecalcNeeded);
  EXPECT_TRUE(dialogs.WasAsked("RE-CALCULATE AS A 2 RUN RACE"));
  // One run asked, the total is both runs.
  results::RecalcNeeded = false;
  results::CalcRunsDone = 1;
  // 91.0 is 45.0 + 46.0, the total of both runs, while the report is now asked for one run: the
  // reverse of the case above.
  record.SetSingle(10, 91.0f);
  racefile::WriteRacerFileRecord(RacerPath(), 1, record);
  results::RACERSLT("N", true);
  EXPECT_TRUE(results::RptCancel);
  EXPECT_TRUE(results::RecalcNeeded);
  EXPECT_TRUE(dialogs.WasAsked("RE-CALCULATE AS A 1 RUN RACE"));
}

TEST_F(OfficialResultsTest, NamesWithSemicolonsKeepNineteenFields) {
  // The semicolon separates the fields of the data file, so one inside a name or club would move
  // all later fields. Each is replaced by a blank: "AL;PHA, AN;NA" is expected as "AL PHA" and "AN
  // NA".
  std::vector<Finisher> r = {{"AL;PHA, AN;NA", 45.0f, 46.0f}};
  r[0].points = 0;
  WriteFinishers(r, true);
  racefile::RacerRecord record = Record(1);
  record.SetText(3, "CL;UB");
  racefile::WriteRacerFileRecord(RacerPath(), 1, record);
  results::RACERSLT("N", false);
  ASSERT_FALSE(results::RptCancel);
  ASSERT_EQ(Sd6().at(0).size(), 19u);
  EXPECT_EQ(Sd6()[0][18], "CL UB");
  EXPECT_EQ(Sd6()[0][7], "AL PHA");
  EXPECT_EQ(Sd6()[0][8], "AN NA");
  // The comma between last and first name must not reach the data file, since the two parts have
  // fields of their own.
  EXPECT_EQ(File("SD6").find(','), std::string::npos);
}

TEST_F(OfficialResultsTest, SeriesRaceShowsSeriesPointsWithoutZeroTotals) {
  Race("SRS");
  // The points 100, 80 and 60 are stored values that no formula on the times gives, so the rows
  // are checked one by one and not with CheckSd6.
  std::vector<Finisher> r = {{"ALPHA, ANNA", 45.0f, 46.0f},
                             {"BRAVO, BEA", 45.5f, 46.0f},
                             {"CHARLIE, CLARA", 46.0f, 47.0f},
                             {"DELTA, DORA", 46.5f, 47.0f}};
  r[0].points = 100;
  r[1].useTotal = false;  // total 0: neither listed nor ranked
  r[2].points = 80;
  r[3].points = 60;
  WriteFinishers(r, true);
  results::RACERSLT("N", false);
  ASSERT_FALSE(results::RptCancel);
  const std::string ofc = File("OFC");
  EXPECT_NE(ofc.find("SERIES"), std::string::npos);
  EXPECT_EQ(ofc.find("BRAVO, BEA"), std::string::npos);
  EXPECT_EQ(ofc.find("F = 730"), std::string::npos);  // no factor text
  const auto sd6 = Sd6();
  ASSERT_EQ(sd6.size(), 3u);
  EXPECT_EQ(sd6[1][7], "CHARLIE");  // the name's comma goes
  // BRAVO's total of 0 leaves no gap in the ranks: CHARLIE, third in the racer file, is second.
  EXPECT_EQ(sd6[1][3], "2");
  EXPECT_EQ(common::TrimStr(sd6[1][13]), "80.00");
}

// In the run-2 sections a racer out in run 1 counts; only a league race lists him.
TEST_F(OfficialResultsTest, RunTwoSectionsListRacersOutInRunOneOnlyInLeagueRaces) {
  for (const char* level : {"NAT", "LGR"}) {
    Race(level);
    // DELTA is out in run 1 and has a run-2 status as well, the combination on which the two
    // levels differ.
    std::vector<Finisher> r = {{"ALPHA, ANNA", 45.0f, 46.0f}, {"DELTA, DORA", 0, 0, "DNF", "DNS"}};
    r[0].points = 0;
    WriteFinishers(r, true);
    reports::RptMargin = 1;
    results::RACERSLT("N", false);
    ASSERT_FALSE(results::RptCancel) << level;
    const std::string ofc = File("OFC");
    const size_t run2 = ofc.find("DID NOT START          (2ND RUN)");
    ASSERT_NE(run2, std::string::npos) << level;
    // The caption runs up to the carriage return, and its last two characters hold the count.
    // Trimmed, it reads "1" at both levels, whether or not the racer is listed under it.
    const std::string caption = ofc.substr(run2, ofc.find('\r', run2) - run2);
    EXPECT_EQ(common::TrimStr(caption.substr(caption.size() - 2)), "1") << level;
    // Searching from the run-2 caption keeps a mention of the racer in an earlier section from
    // counting.
    const bool listed = ofc.find("DELTA, DORA", run2) != std::string::npos;
    EXPECT_EQ(listed, std::string(level) == "LGR") << level;
  }
}

// A racer not permitted to start stands in his run's own section, counted, and never among
// the classified racers.
TEST_F(OfficialResultsTest, NotPermittedToStartSectionOfEachRun) {
  // LIMA has a valid run-1 time and is stopped before run 2; she must appear in the second section
  // and still stay out of the data file.
  std::vector<Finisher> r = {{"ALPHA, ANNA", 45.0f, 46.0f},
                             {"KILO, KIM", 0, 0, "NPS", ""},
                             {"LIMA, LEA", 45.5f, 0, "", "NPS"}};
  r[0].points = 0;
  WriteFinishers(r, true);
  results::RACERSLT("N", false);
  ASSERT_FALSE(results::RptCancel);
  const std::string ofc = File("OFC");
  for (const char* run : {"1ST RUN", "2ND RUN"}) {
    const size_t at = ofc.find(std::string("NOT PERMITTED TO START (") + run + ")");
    ASSERT_NE(at, std::string::npos) << run;
    const std::string caption = ofc.substr(at, ofc.find('\r', at) - at);
    EXPECT_EQ(common::TrimStr(caption.substr(caption.size() - 2)), "1") << run;
    const char* name = std::string(run) == "1ST RUN" ? "KILO, KIM" : "LIMA, LEA";
    const size_t listed = ofc.find(name, at);
    EXPECT_NE(listed, std::string::npos) << run;
    // The name has to come before the next DISQUALIFIED heading. Finding it somewhere after its
    // caption would not be enough, as it could stand in a later section.
    EXPECT_LT(listed, ofc.find("DISQUALIFIED", at)) << run;
  }
  const auto sd6 = Sd6();
  ASSERT_EQ(sd6.size(), 1u);
  EXPECT_EQ(sd6[0][7], "ALPHA");
}

// A status list of more than a hundred racers prints whole, with its count.
TEST_F(OfficialResultsTest, LongNotClassifiedListPrintsWhole) {
  std::vector<Finisher> r = {{"ALPHA, ANNA", 45.0f, 46.0f}};
  r[0].points = 0;
  for (int k = 1; k <= 120; ++k)
    r.push_back({"OUT RACER " + std::to_string(k), 0, 0, "DNS", "DNS"});
  WriteFinishers(r, true);
  results::RACERSLT("N", false);
  ASSERT_FALSE(results::RptCancel);
  int lines = 0;
  std::string caption;
  for (const std::string& line : common::SplitLines(File("OFC"))) {
    if (line.find("OUT RACER") != std::string::npos) ++lines;
    if (line.find("DID NOT START          (1ST RUN)") != std::string::npos) caption = line;
  }
  // These racers have DNS in both runs, yet each is printed once: in this national race the run-2
  // section counts those out in run 1 without listing them.
  EXPECT_EQ(lines, 120);
  // Three characters are taken, as a count of 120 needs one more than the two read in the tests
  // above.
  EXPECT_EQ(common::TrimStr(caption.substr(caption.size() - 3)), "120");
  EXPECT_NE(File("OFC").find("OUT RACER 120"), std::string::npos);
}

// A crowded field: several racers in each list of both runs, equal and blank start
// positions inside a list, a deleted record, racers out in run 1 with a run-2 status, two
// not qualified for run 2, a card of zeros and a special category (listed nowhere), and
// every column (category, group, name, nation, club, birth year) filled.
TEST_F(OfficialResultsTest, CrowdedFieldListsEveryRacerOutInStartOrder) {
  // The texts after the run times are, in order: status and gate for both runs, start positions
  // for both runs, card, category and group. An empty card is filled with 100000 plus the record
  // number; an empty start position stays blank.
  const std::vector<loadtest::CrowdedRacer> field = {
      {"ALPHA, ANNA", 45.10f, 46.25f, "", "", "", "", "3", "5"},
      {"BRAVO, BEA", 45.60f, 45.75f, "", "", "", "", "9", "1"},  // tied with ALPHA
      {"DELTA, DORA", 0, 0, "DNF", "", "", "", "7", ""},
      {"CHARLIE, CLARA", 46.00f, 46.50f, "", "", "", "", "1", "3", "", "U14", "G2"},
      {"ECHO, EVA", 0, 0, "DNF", "", "", "", "7", ""},
      {"FOXTROT, FAY", 0, 0, "DNF", "", "", "", "", ""},
      {"", 0, 0, "", "", "", "", "", "", "", "", "", true},
      {"GOLF, GINA", 0, 0, "DNS", "DNS", "", "", "12", "12"},
      {"HOTEL, HANNA", 0, 0, "DNS", "", "", "", "", ""},
      {"INDIA, IDA", 0, 0, "DSQ", "", "12", "", "15", ""},
      {"JULIET, JO", 0, 0, "DSQ", "", "7", "", "15", ""},
      {"KILO, KIM", 0, 0, "NPS", "", "", "", "16", ""},
      {"LIMA, LEA", 0, 0, "DNF", "", "", "", "2", "", "0000000"},
      {"MIKE, MIA", 0, 0, "DNS", "", "", "", "4", "", "", "EL"},
      {"NOVEMBER, NEL", 46.20f, 46.60f, "", "", "", "", "6", "2", "", "U14", "G2"},
      {"OSCAR, OLA", 46.40f, 0, "", "DNF", "", "", "8", "4"},
      {"PAPA, PIA", 46.50f, 0, "", "DNF", "", "", "10", "4"},
      {"QUEBEC, QUI", 46.70f, 0, "", "DSQ", "", "33", "11", "6"},
      {"ROMEO, RAE", 46.80f, 0, "", "NPS", "", "", "13", "7"},
      {"SIERRA, SUE", 47.90f, 0, "", "DNQ", "", "", "14", ""},
      {"TANGO, TIA", 47.95f, 0, "", "DNQ", "", "", "14", ""},
      {"UNIFORM, UMA", 46.90f, 0, "", "DNS", "", "", "17", "8"},
      {"VICTOR, VAL", 0, 0, "DSQ", "DSQ", "3", "9", "18", "9"},
  };
  const std::string bytes = loadtest::CrowdedFieldBytes(
      field, [](racefile::RacerRecord& record, const loadtest::CrowdedRacer& e) {
        // Totals and points are given to racers with both times only; the others keep what
        // MakeRecord wrote. The base 91.35 is the total shared by ALPHA and BRAVO, so NOVEMBER
        // with 92.80 gets about 11.59 points.
        if (e.run1 > 0 && e.run2 > 0) {
          record.SetSingle(10, e.run1 + e.run2);
          record.SetSingle(11, Points(e.run1 + e.run2, 91.35));
        }
      });
  testsupport::WriteFileBytes(RacerPath(), bytes);
  reports::RptIncCategory = true;
  reports::RptIncGroup = true;
  reports::RptIncNation = true;
  // SetUp turned the club column off; with all five optional columns on, the expected file covers
  // the widest layout.
  reports::RptIncClub = true;
  reports::RptIncBirthYear = true;
  results::RACERSLT("N", false);
  ASSERT_FALSE(results::RptCancel);
  ExpectGolden("OFC", "crowded-field.OFC");
  ExpectGolden("SD6", "crowded-field.SD6");
  const std::string ofc = File("OFC");
  for (const char* name : {"LIMA, LEA", "MIKE, MIA"})
    EXPECT_EQ(ofc.find(name), std::string::npos) << name;
  // Racers not qualified for run 2 are printed ahead of the first DID NOT START heading.
  EXPECT_LT(ofc.find("SIERRA, SUE"), ofc.find("DID NOT START"));
}

// kind, one run, CalcRunsDone, RecalcNeeded, CLC present, two-run speed -> text, flags.
TEST_F(OfficialResultsTest, RefusalTable) {
  WriteFinishers(TwoRunField(), true);
  // The rows also fix which check wins. With a recalculation due and a count of 1, a two-run "N"
  // report names the wrong run count and keeps its files; with a matching count it asks for the
  // calculation and does not keep them.
  struct Case {
    const char* kind;
    bool oneRun;
    int done;
    bool recalc, clc, twoRunSpeed;
    const char* text;  // nullptr: no refusal
    bool keep;
  } cases[] = {
      {"N", false, 2, false, false, false, "Please Calculate Race Points First", true},
      {"N", false, 0, false, true, false, "Please Calculate Race Points First", true},
      {"N", false, 1, false, true, false, "Calculation is for a 1 Run Race Only", true},
      {"N", true, 2, false, true, false, "Calculation is for a 2 Run Race Only", true},
      {"N", false, 2, true, true, false, "Please Calculate Race Points First", false},
      {"N", false, 1, true, true, false, "Calculation is for a 1 Run Race Only", true},
      {"Y", true, 1, false, false, false, "Please Calculate Race Points First", false},
      {"Y", false, 2, false, true, false, "Calculation is for a 1 Run Race Only", true},
      {"Y", false, 0, false, true, true, "Please Calculate Race Points First", true},
      {"Y", false, 1, false, true, true, "Calculation is for a 1 Run Race Only", true},
      {"Y", true, 2, false, true, true, "Calculation is for a 2 Run Race Only", true},
      {"Y", true, 1, true, true, false, "Please Calculate Race Points First", false},
      {"T", false, 0, true, false, false, nullptr, false},
      {"N", false, 2, false, true, false, nullptr, false},
      // A state file's odd count text is no count: no run check refuses it.
      {"N", false, results::kCalcRunsOtherText, false, true, false, nullptr, false},
      {"Y", false, results::kCalcRunsOtherText, false, true, true, nullptr, false},
  };
  for (const Case& c : cases) {
    testsupport::ScriptedDialogs local;
    std::filesystem::remove(Path("CLC"));
    // Placeholder files, written anew for each row, show which refusals delete and which leave
    // things alone.
    for (const char* ext : {"OFC", "SD2", "SD3", "SD7"})
      testsupport::WriteFileBytes(Path(ext), "X\r\n");
    if (c.clc) testsupport::WriteFileBytes(Path("CLC"), "CLC\r\n");
    results::CalcRunsDone = c.done;
    results::RecalcNeeded = c.recalc;
    // Matters for kind "Y": without it a two-run request is refused even after a calculation for
    // two runs, with it the run checks answer as they do for "N".
    racefile::TwoRunSpeedRace = c.twoRunSpeed;
    // Starts as the opposite of the expected value, so the check below passes only if the refusal
    // itself set the flag.
    results::RptCancelKeepFiles = !c.keep;
    reports::RptMargin = 1;
    // Names the row in a failure message: kind, one-run flag, count, then a letter for each flag
    // that is on. The "N" row with count 2, recalculation due and CLC present reads "NN2RC".
    const std::string label = std::string(c.kind) + (c.oneRun ? "Y" : "N") +
                              std::to_string(c.done) + (c.recalc ? "R" : "") + (c.clc ? "C" : "") +
                              (c.twoRunSpeed ? "S" : "");
    results::RACERSLT(c.kind, c.oneRun);
    if (c.text == nullptr) {
      EXPECT_FALSE(results::RptCancel) << label;
      continue;
    }
    EXPECT_TRUE(local.WasAsked(c.text)) << label;
    EXPECT_TRUE(results::RptCancel) << label;
    EXPECT_EQ(results::RptCancelKeepFiles, c.keep) << label;
    EXPECT_EQ(results::RecalcNeeded, c.recalc) << label;
    // Deleting takes both conditions. A "Y" report that finds no CLC file does not keep its files
    // either, but as no recalculation is due its SD2 stays.
    if (c.recalc && !c.keep) {
      EXPECT_FALSE(Exists("SD2")) << label;
      EXPECT_FALSE(Exists("CLC")) << label;
    } else {
      EXPECT_TRUE(Exists("SD2")) << label;
    }
  }
}

// The ski cross calculation leaves CalcRunsDone 0: its report is accepted, while an
// alpine race with "0" stays refused (table above).
TEST_F(OfficialResultsTest, SkiCrossCalculationCountsNoRuns) {
  Race("FIS", "SX");
  WriteFinishers(TwoRunField(), true);
  results::CalcRunsDone = 0;
  results::RACERSLT("N", false);
  EXPECT_FALSE(dialogs.WasAsked("Please Calculate Race Points First"));
  EXPECT_FALSE(results::RptCancel);
  EXPECT_TRUE(Exists("OFC"));
}

// Prints the header block without the rest of the report, so that its layout can be compared for
// each level, discipline and run count.
class HeaderBlockTest : public OfficialResultsTest {
 protected:
  // The block alone, written as the top of a report file.
  std::string Block(const std::string& runs) {
    reports::RptId = "RACERSLT(N)";
    int lines = 0;
    int page = 1;
    EXPECT_EQ(reports::StartReportPage("T", page, reports::RptMargin, reports::RptWidth, lines), 0);
    // The text "N" means two runs and becomes true here; "Y" stands for one run. The file is
    // closed before the result is looked at, so a refused block does not leave it open either.
    const bool ok = results::PrintResultsHeaderBlock(runs == "N", lines);
    (void)common::CloseFile(reports::RptFileNo);
    if (!ok) return "";
    const std::string all = File("OFC");
    // Drops the page heading and starts at the first JURY, so the expected files hold the block
    // alone.
    return all.substr(all.find("JURY"));
  }
  // Works like ExpectGolden, with the same update switch, but compares the cut-out block and not
  // the whole file.
  void ExpectBlock(const std::string& runs, const std::string& name) {
    const std::string golden = loadtest::DataFile("official/" + name);
    const std::string block = Block(runs);
    if (std::getenv("TRIV_UPDATE_GOLDEN") != nullptr) testsupport::WriteFileBytes(golden, block);
    EXPECT_EQ(block, testsupport::ReadFileBytes(golden)) << name;
  }
};

TEST_F(HeaderBlockTest, LevelsDisciplinesAndRuns) {
  reports::RptWidth = 90;
  Race("FIS", " G");
  ExpectBlock("N", "block-fis-gs-two-runs.txt");
  Race("NAT", " D");
  ExpectBlock("Y", "block-nat-dh-one-run.txt");
  // The expected files depend on the width, so it has to be set before each group of blocks; these
  // two use the wider page.
  reports::RptWidth = 100;
  Race("FIS", "AC");
  ExpectBlock("N", "block-fis-ac.txt");
  Race("SRS", " S");
  ExpectBlock("N", "block-srs.txt");
}

// The same giant slalom as above: national against FIS, one run against two.
TEST_F(HeaderBlockTest, FisAgainstNationalAndOneRunAgainstTwo) {
  reports::RptWidth = 90;
  Race("FIS", " G");
  // The texts are kept, since each further call of Block writes the report file again.
  const std::string fisTwo = Block("N");
  ExpectBlock("Y", "block-fis-gs-one-run.txt");
  const std::string fisOne = Block("Y");
  Race("NAT", " G");
  ExpectBlock("N", "block-nat-gs-two-runs.txt");
  const std::string natTwo = Block("N");
  // FIS: no start and finish referee, chief of course, administrator or chief of timing,
  // but the adder and Z factor.
  for (const char* row : {"START REFEREE:", "FINISH REFEREE:", "CHIEF OF COURSE:",
                          "RACE ADMINISTRATOR:", "CHIEF OF TIMING:"}) {
    EXPECT_EQ(fisTwo.find(row), std::string::npos) << row;
    EXPECT_NE(natTwo.find(row), std::string::npos) << row;
  }
  EXPECT_NE(fisTwo.find("ADDER ="), std::string::npos);
  EXPECT_EQ(natTwo.find("ADDER ="), std::string::npos);
  // One run: no run headings, forerunners cut after their run-1 entry.
  EXPECT_NE(fisTwo.find("RUN TWO PERSON 1"), std::string::npos);
  EXPECT_EQ(fisOne.find("RUN TWO PERSON"), std::string::npos);
  EXPECT_EQ(fisOne.find("1ST RUN"), std::string::npos);
  // An entry such as "RUN ONE PERSON 1" has 16 characters. Taking 14 of the last 16 leaves out the
  // blank and the digit, so the check holds for all nine forerunners and fails if a run-2 entry
  // follows.
  for (const std::string& line : common::SplitLines(fisOne))
    if (line.find("FORERUNNER") != std::string::npos)
      EXPECT_EQ(line.substr(line.size() - 16, 14), "RUN ONE PERSON") << line;
}

TEST_F(HeaderBlockTest, NineJuryRecordsBecomeTenWithTheirValues) {
  // Jury records are 75 characters long without line ends, so this keeps exactly nine. The value
  // placed at offset 42 of the first record shows below whether the contents survive the
  // rewriting.
  std::string jury = File("JRY").substr(0, 9 * 75);
  jury.replace(42, 9, "1234     ");
  testsupport::WriteFileBytes(Path("JRY"), jury);
  racefile::LengthUnit = "'";
  reports::RptWidth = 90;
  // Printing the block is what brings the jury file up to ten records; the checks after it read
  // the result.
  EXPECT_NE(Block("N"), "");
  const std::string after = File("JRY");
  ASSERT_EQ(after.size(), 10u * 75);
  EXPECT_EQ(after.substr(0, 9 * 75).substr(42, 4), "1234");
}

TEST_F(HeaderBlockTest, MissingForerunnersStopWithMessage11) {
  // An empty file counts as missing forerunners. The block then reports failure, which Block
  // passes on as an empty text.
  testsupport::WriteFileBytes(Path("FOR"), "");
  reports::RptWidth = 90;
  EXPECT_EQ(Block("N"), "");
  EXPECT_TRUE(results::RptCancel);
  EXPECT_TRUE(dialogs.WasAsked("COURSE SETTER & FORERUNNERS MISSING"));
}

class ResultsCommandTest : public OfficialResultsTest {
 protected:
  void SetUp() override {
    OfficialResultsTest::SetUp();
    // The command opens its option dialogs through these hooks. Empty functions let it pass
    // straight through, and a test can put in one that cancels.
    results::ShowResultsColumnOptions = [] {};
    results::ShowResultsSortOptions = [] {};
    results::ShowResultsSortOrder = [] {};
    // The sort file holds one key per line. The first, "C", is expected later as the stored
    // setting SrtByFirst.
    testsupport::WriteFileBytes(Path("SRT"), "C\r\nA\r\n");
  }
  void TearDown() override {
    // The hooks belong to the results namespace and outlive the test object, so the command is
    // reset before the rest is torn down.
    results::ResetResultsCommand();
    OfficialResultsTest::TearDown();
  }
};

// The stages build on each other: each starts from the files and counts the one before it left, so
// their order matters.
TEST_F(ResultsCommandTest, SortOptionsStayAndCleanUpByOutcome) {
  WriteFinishers(TwoRunField(), true);
  const std::string srt = File("SRT");
  results::ResultsReport({}, "N", false, false);
  EXPECT_FALSE(results::RptCancel);
  EXPECT_TRUE(Exists("OFC"));
  EXPECT_EQ(File("SRT"), srt);
  EXPECT_EQ(platform::GetSetting(common::kProgramTitle, "OptSrt", "SrtByFirst", "?"), "C");
  EXPECT_FALSE(reports::RptActive);

  // Refused by itself (calculation for one run): the files stay.
  results::CalcRunsDone = 1;
  results::ResultsReport({}, "N", false, false);
  EXPECT_TRUE(results::RptCancel);
  EXPECT_TRUE(Exists("CLC"));
  EXPECT_TRUE(Exists("OFC"));
  EXPECT_EQ(File("SRT"), srt);

  // Stopped by the total check: the calculation goes.
  results::CalcRunsDone = 2;
  // Written by hand so that there is a file whose removal can be seen.
  testsupport::WriteFileBytes(Path("SD2"), "1\r\n");
  racefile::RacerRecord record = Record(1);
  // 45.10 is ALPHA's run-1 time without the 46.25 of run 2, which stops the report as a total of
  // one run.
  record.SetSingle(10, 45.10f);
  racefile::WriteRacerFileRecord(RacerPath(), 1, record);
  results::ResultsReport({}, "N", false, false);
  EXPECT_TRUE(results::RptCancel);
  for (const char* ext : {"OFC", "CLC", "SD2"}) EXPECT_FALSE(Exists(ext)) << ext;
  EXPECT_TRUE(!Exists("SD6") || File("SD6").empty());
  // The count goes back to 0 along with the deleted files, so the race reads as not calculated.
  EXPECT_EQ(results::CalcRunsDone, 0);
  EXPECT_EQ(File("SRT"), srt);
  EXPECT_FALSE(reports::RptActive);

  // A cancelled training run removes only its own report.
  testsupport::WriteFileBytes(Path("CLC"), "CLC\r\n");
  // Cancels in the sort dialog, before the report itself has started, and so leaves the earlier
  // training report alone.
  results::ShowResultsSortOptions = [] { results::RptCancel = true; };
  testsupport::WriteFileBytes(Path("TRN"), "OLD\r\n");
  results::ResultsReport({}, "T", false, false);
  EXPECT_TRUE(Exists("TRN"));  // cancelled in a dialog: nothing deleted
  EXPECT_EQ(File("SRT"), srt);
}

// A training run stopped by the report itself removes its own report and nothing else.
TEST_F(ResultsCommandTest, StoppedTrainingRunRemovesOnlyItsReport) {
  WriteFinishers(TwoRunField(), true);
  for (const char* ext : {"OFC", "SD2", "SD6", "TRN"})
    testsupport::WriteFileBytes(Path(ext), "X\r\n");
  // Lets the run get past the dialogs and stop inside the report, at the header block. That is the
  // difference from a cancel in a dialog, after which TRN stays.
  testsupport::WriteFileBytes(Path("FOR"), "");
  const std::string srt = File("SRT");
  results::ResultsReport({}, "T", false, false);
  EXPECT_TRUE(results::RptCancel);
  EXPECT_TRUE(dialogs.WasAsked("COURSE SETTER & FORERUNNERS MISSING"));
  EXPECT_FALSE(Exists("TRN"));
  for (const char* ext : {"CLC", "OFC", "SD2", "SD6"}) EXPECT_TRUE(Exists(ext)) << ext;
  // The calculation is still valid after a failed training report, so neither its count nor its
  // files may go.
  EXPECT_EQ(results::CalcRunsDone, 2);
  EXPECT_EQ(File("SRT"), srt);
  EXPECT_FALSE(reports::RptActive);
}

}  // namespace
