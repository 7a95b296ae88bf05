// Loading run times from the timing program's result files: the first line's checks, the
// lines taken, the common steps through a timing file, and every stop leaving the racer
// file as it was.
#include "results/KalvoLoad.h"

#include <csignal>
#include <filesystem>
#include <functional>

#include <sys/resource.h>

#include "LoadFixture.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/StringTable.h"
#include "points/ParaFactors.h"
#include "reports/ReportState.h"
#include "session/EntryModes.h"

namespace {

using loadtest::Racer;
using results::LoadKalvoRunTimes;

// Tests here share one pattern: write the racers, choose a timing file, script the answers, load,
// then either compare stored fields or call ExpectUntouched. Answers must be scripted before the
// load, because the loader asks its questions while it runs.
class KalvoLoadTest : public loadtest::LoadTest {
 protected:
  // Racers with bibs 1 to 7, all without times.
  void SevenRacers() {
    std::vector<Racer> racers;
    for (int bib = 1; bib <= 7; ++bib) racers.push_back({bib});
    WriteRacers(racers);
  }
  // The button numbers run opposite to the run numbers: run 1 is answered with "2" and run 2 with
  // "1". Passing the run straight through would load the other run.
  void AnswerRun(int run) { dialogs.Answer("UPDATE RUN number", run == 2 ? "1" : "2"); }
};

TEST_F(KalvoLoadTest, RunOneFileStoresTimesStatusesAndSkipsOtherCodes) {
  SevenRacers();
  ChooseFixture("men-gs-run1.dat");
  AnswerRun(1);
  dialogs.Answer("Skipping Record", "1");
  LoadKalvoRunTimes();
  // Field takes a record number and a field number. Fields 12 and 13 hold the run-1 and run-2
  // status, 15 and 16 the run-1 and run-2 time. With run 1 alone loaded, 17 and 22 repeat the
  // run-1 time.
  EXPECT_EQ(Field(1, 15), "045.10");
  EXPECT_EQ(Field(1, 17), "045.10");
  EXPECT_EQ(Field(1, 22), "045.10");
  EXPECT_EQ(Field(2, 12), "DNF");  // " dnf" read trimmed and in upper case
  EXPECT_EQ(Field(2, 15), "000.00");
  EXPECT_EQ(Field(3, 15), "062.35");  // the slalom line of bib 3 is passed over
  EXPECT_EQ(Field(4, 12), "NPS");     // timing files take NPS
  // A stored time has six characters, three digits before the point, so anything too long for it
  // is held at 999.99. Dropping the leading digit instead would turn a very slow run into a fast
  // one.
  EXPECT_EQ(Field(5, 15), "999.99");  // 3600 s, from a run-2 line
  EXPECT_EQ(Field(6, 15), "999.99");  // 1200.5 s never becomes 200.50
  // "DISQ" is no status code: the line is named and bib 7 has no time.
  EXPECT_EQ(Count("Run Status is not one of DNS, DNF, DSQ, DNQ and NPS - Skipping Record\r\n"
                  "Line 8: MG 1,12-01-2025,  7,,DISQ,0,,,0"),
            1);
  EXPECT_EQ(Field(7, 12), "   ");
  EXPECT_EQ(Field(7, 15), "      ");
  EXPECT_EQ(Count("STRNUM"), 0);
  EXPECT_TRUE(results::RecalcNeeded);
  // Set here although the load succeeded and stored its times: it goes with the report of missing
  // times, so it can't be read as "nothing was loaded".
  EXPECT_TRUE(results::RptCancel);  // bib 7 is missing
  EXPECT_EQ(WorkCopyLeft(), "");
}

TEST_F(KalvoLoadTest, MissingTimesReportMatchesItsGoldenFile) {
  SevenRacers();
  ChooseFixture("men-gs-run1.dat");
  AnswerRun(1);
  dialogs.Answer("Skipping Record", "1");
  LoadKalvoRunTimes();
  // Checked first because the report exists only when a time is missing; without it the byte
  // comparison below would say little about the cause.
  ASSERT_TRUE(results::RptCancel);
  EXPECT_EQ(reports::RptPath, Path("TMP"));
  EXPECT_EQ(testsupport::ReadFileBytes(Path("TMP")),
            testsupport::ReadFileBytes(loadtest::DataFile("missing-run1-times.TMP")));
}

TEST_F(KalvoLoadTest, CompleteLoadWritesNoReport) {
  WriteRacers({{1}, {3}});
  ChooseFile("Run1.dat",
             "MG 1,12-01-2025,  1,45.10,   ,0,,,0\r\nMG 1,12-01-2025,  3,46.00,,0,,,0\r\n");
  AnswerRun(1);
  LoadKalvoRunTimes();
  EXPECT_FALSE(results::RptCancel);
  EXPECT_FALSE(std::filesystem::exists(Path("TMP")));
  // Record 2 is the racer with bib 3, since records count in the order written and not by bib.
  EXPECT_EQ(Field(2, 15), "046.00");
}

// One file the loader must turn down. The messages are texts to be found within prompts, and run
// is the answer scripted for the run question.
struct RefusedFile {
  const char* fixture;
  std::vector<const char*> messages;  // in order
  int run;
};

class KalvoRefusedTest : public KalvoLoadTest, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(KalvoRefusedTest, ShowsItsMessagesAndChangesNothing) {
  WriteRacers({{1, "A", 50.0f}, {2}, {3}});
  StartLists("RN1,RN2");
  results::RecalcNeeded = false;
  ChooseFixture(GetParam().fixture);
  AnswerRun(GetParam().run);
  LoadKalvoRunTimes();
  // The position carries over from one message to the next, which is what checks their order. With
  // the prompts "format, gender" the first is found at 0 and the search for the second starts at
  // 1. Were the prompts the other way round, "format" would be found at 1 and nothing would be
  // left to search for "gender".
  size_t at = 0;
  for (const char* message : GetParam().messages) {
    bool found = false;
    for (; at < dialogs.Prompts().size() && !found; ++at)
      found = dialogs.Prompts()[at].find(message) != std::string::npos;
    EXPECT_TRUE(found) << message;
  }
  // A case with a single message also requires that the general format notice stays away, so a
  // plain mismatch isn't reported as an unreadable file.
  if (GetParam().messages.size() == 1) {
    EXPECT_EQ(Count("NOT IN EXPECTED FORMAT"), 0);
  }
  ExpectUntouched();
}

// The first and third cases expect the format notice and then the specific refusal; the others
// expect the refusal alone. The last one uses the same fixture that loads for run 1 in the tests
// above and is turned down only because run 2 is answered.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, KalvoRefusedTest,
    ::testing::Values(
        RefusedFile{"wrong-gender-letter.dat",
                    {"INFORMATION NOT IN EXPECTED FORMAT", "FILE CONTAINS WRONG GENDER"},
                    1},
        RefusedFile{"women-file-for-men-race.dat", {"FILE CONTAINS WRONG GENDER"}, 1},
        RefusedFile{"unknown-discipline.dat",
                    {"INFORMATION NOT IN EXPECTED FORMAT", "FILE CONTAINS WRONG DISCIPLINE"},
                    1},
        RefusedFile{"men-gs-run1.dat", {"FILE CONTAINS TIMES FOR WRONG RUN"}, 2}));

TEST_F(KalvoLoadTest, CombinedCodesInterchangeWithoutQuestion) {
  // The race is SC and the file AC. The two count as the same event on the first line, so the
  // question about another event must not appear.
  SetRace("NAT", "SC", "M");
  WriteRacers({{1}, {2}});
  ChooseFixture("ac-file-for-sc-race.dat");
  AnswerRun(1);
  LoadKalvoRunTimes();
  EXPECT_EQ(Count("File contains times for a"), 0);
  EXPECT_EQ(Field(1, 15), "045.10");
  EXPECT_EQ(Field(2, 15), "      ");  // the slalom line comes after the first: not taken
}

TEST_F(KalvoLoadTest, CombinedQuestionComesOnceForSpeedAndSlalomLines) {
  SetRace("NAT", "AC", "M");
  WriteRacers({{1}, {2}, {3}, {4}});
  ChooseFixture("slalom-file-for-combined-race.dat");
  AnswerRun(1);
  // Here "2" accepts the file and "1", in the next test, declines it.
  dialogs.Answer("File contains times for a < S > Event", "2");
  LoadKalvoRunTimes();
  EXPECT_EQ(Count("File contains times for a"), 1);
  // Speed and slalom lines are both taken after the one yes, so no racer may be left with a blank
  // time.
  for (int r = 1; r <= 4; ++r) EXPECT_NE(Field(r, 15), "      ") << r;
}

TEST_F(KalvoLoadTest, CombinedQuestionAnsweredNoChangesNothing) {
  SetRace("NAT", "AC", "M");
  WriteRacers({{1}, {2}});
  ChooseFixture("slalom-file-for-combined-race.dat");
  AnswerRun(1);
  dialogs.Answer("File contains times for a", "1");
  LoadKalvoRunTimes();
  // The event question comes before the run question, so declining it ends the load without the
  // run being asked.
  EXPECT_EQ(Count("UPDATE RUN"), 0);
  ExpectUntouched();
}

TEST_F(KalvoLoadTest, RunTwoFileLoadsAsRunOneAndTheClosingPassClearsRunTwo) {
  // Racer 1 starts with a run-2 time and racer 3 with a run-2 status, so the blanks expected below
  // can come only from clearing and not from fields that were empty all along.
  WriteRacers({{1, "A", 40.0f, 41.0f}, {2, "B", 0, 0}, {3, "C", 0, 0, "", "DNQ"}});
  ChooseFixture("men-gs-run2.dat");
  AnswerRun(1);
  // Two separate consents are needed: one to use a run-2 file for run 1, and one to overwrite
  // racer 1's 40.00. Both are given with "2"; the next test refuses the first with "1".
  dialogs.Answer("Do you wish to Update Run 1 from this Run 2 File", "2");
  dialogs.Answer("Run Times already Loaded", "2");
  LoadKalvoRunTimes();
  EXPECT_EQ(Count("Do you wish to Update Run 1"), 1);
  EXPECT_EQ(Field(1, 15), "045.10");
  EXPECT_EQ(Field(1, 16), "      ");
  EXPECT_EQ(Field(2, 15), "044.00");
  EXPECT_EQ(Field(3, 13), "   ");  // the closing pass clears every run-2 status
  EXPECT_EQ(Record(1).Text(7), "   ");
  EXPECT_EQ(Record(1).Single(11), 0.0f);
}

TEST_F(KalvoLoadTest, RunTwoFileRefusedForRunOneChangesNothing) {
  WriteRacers({{1}, {2}});
  ChooseFixture("men-gs-run2.dat");
  AnswerRun(1);
  dialogs.Answer("Do you wish to Update Run 1 from this Run 2 File", "1");
  LoadKalvoRunTimes();
  ExpectUntouched();
}

TEST_F(KalvoLoadTest, ThreeCharacterSecondFieldIsTheBibAndTheDateQuestionComesOnce) {
  WriteRacers({{1}, {2}, {3}});
  ChooseFixture("bib-in-field-two.dat");
  AnswerRun(1);
  // The buttons are the reverse of the overwrite question's: "1" goes on and "2", in the next
  // test, aborts.
  dialogs.Answer("DATE CHECK FAILED", "1");
  LoadKalvoRunTimes();
  EXPECT_EQ(Field(1, 15), "045.10");
  EXPECT_EQ(Field(2, 15), "044.00");
  EXPECT_EQ(Field(3, 15), "043.00");
  // All three racers get a time from this file, yet the question comes once, so its answer holds
  // for the rest of the load.
  EXPECT_EQ(Count("DATE CHECK FAILED"), 1);
  EXPECT_EQ(Count("Kalvo FILE DATE IS 11-30-2025"), 1);
}

TEST_F(KalvoLoadTest, DateQuestionAbortedChangesNothing) {
  WriteRacers({{1}, {2}, {3}});
  ChooseFixture("bib-in-field-two.dat");
  AnswerRun(1);
  dialogs.Answer("DATE CHECK FAILED", "2");
  LoadKalvoRunTimes();
  ExpectUntouched();
}

TEST_F(KalvoLoadTest, GateIsAskedAgainWhenBlankAndStoredRightAligned) {
  WriteRacers({{1}, {2}});
  ChooseFile("Run1.dat", "MG 1,12-01-2025,  1,,DSQ,0,,,0\r\nMG 1,12-01-2025,  2,,dsq,0,,,0\r\n");
  AnswerRun(1);
  // The two answers for bib 1 are used in turn. The empty one brings the MUST ENTER A VALUE
  // message and the same question again, and then 12 is accepted.
  dialogs.AnswerInput("BIB # 1 )", "", 1, 1);
  dialogs.AnswerInput("BIB # 1 )", "12", 1, 1);
  dialogs.AnswerInput("BIB # 2 )", "", 0);  // Cancel: racer 2 is skipped
  LoadKalvoRunTimes();
  EXPECT_EQ(Count("MUST ENTER A VALUE"), 1);
  EXPECT_EQ(Count("BIB # 1 )"), 2);
  EXPECT_EQ(Field(1, 12), "DSQ");
  // The gate is stored three characters wide, so 12 gets one leading blank.
  EXPECT_EQ(Record(1).Text(14), " 12");
  EXPECT_EQ(Field(2, 12), "   ");
  EXPECT_EQ(Field(2, 15), "      ");
}

TEST_F(KalvoLoadTest, OverwriteQuestionComesOncePerLoad) {
  // Racers 1 and 2 both have a time to overwrite, so a question asked per racer would be counted
  // twice. Racer 3 has only a status, which must give way to the new time.
  WriteRacers({{1, "A", 50.0f}, {2, "B", 51.0f}, {3, "C", 0, 0, "DNS"}});
  ChooseFile("Run1.dat",
             "MG 1,12-01-2025,  1,45.10,,0,,,0\r\nMG 1,12-01-2025,  2,46.10,,0,,,0\r\n"
             "MG 1,12-01-2025,  3,47.10,,0,,,0\r\n");
  AnswerRun(1);
  dialogs.Answer("Run Times already Loaded for Run 1", "2");
  LoadKalvoRunTimes();
  EXPECT_EQ(Count("Run Times already Loaded for Run 1"), 1);
  EXPECT_NE(dialogs.Prompts().end(),
            std::find_if(dialogs.Prompts().begin(), dialogs.Prompts().end(), [](auto& p) {
              return p.find("Any Run 2 Times will also be removed") != std::string::npos;
            }));
  EXPECT_EQ(Field(3, 15), "047.10");
  EXPECT_EQ(Field(3, 12), "   ");
}

TEST_F(KalvoLoadTest, OverwriteRefusedChangesNothing) {
  // Racer 1 has nothing to overwrite, so the question first arises at the second line. The refusal
  // must therefore also drop the 45.10 already read for racer 1.
  WriteRacers({{1}, {2, "B", 51.0f}});
  ChooseFile("Run1.dat",
             "MG 1,12-01-2025,  1,45.10,,0,,,0\r\nMG 1,12-01-2025,  2,46.10,,0,,,0\r\n");
  AnswerRun(1);
  dialogs.Answer("Run Times already Loaded", "1");
  LoadKalvoRunTimes();
  ExpectUntouched();
}

TEST_F(KalvoLoadTest, RunTwoLoadWaitsForEveryRunOneTime) {
  StartLists("RN2");
  WriteRacers({{1}, {2, "B", 50.0f}});
  ChooseFile("Run2.dat", "MG 2,12-01-2025,  1,,,0,46.00,,0\r\n");
  AnswerRun(2);
  LoadKalvoRunTimes();
  // Racer 1 has no run-1 time: the run-1 check before a run-2 load lists him.
  EXPECT_TRUE(results::RptCancel);
  // The run has to be known before its precondition can be checked, so the question is asked once
  // and the load stops after it.
  EXPECT_EQ(Count("UPDATE RUN"), 1);
  ExpectUntouched();
}

TEST_F(KalvoLoadTest, RacerWithRunOneStatusIsWrittenWithoutTheOverwriteQuestion) {
  StartLists("RN2");
  // Racer 2 alone has a run-2 time to lose. Racer 1's run-1 DNF doesn't count as loaded run-2
  // data, so his line goes through without a question.
  WriteRacers({{1, "A", 0, 0, "DNF"}, {2, "B", 50.0f, 52.0f}});
  ChooseFile("Run2.dat",
             "MG 2,12-01-2025,  1,,DNF,0,46.00,,0\r\nMG 2,12-01-2025,  2,50.00,,0,47.00,,0\r\n");
  AnswerRun(2);
  dialogs.Answer("Run Times already Loaded for Run 2", "2");
  LoadKalvoRunTimes();
  EXPECT_EQ(Count("Run Times already Loaded for Run 2"), 1);  // asked for racer 2 only
  EXPECT_EQ(Field(1, 16), "046.00");  // a timing file stores every racer's run-2 time
  EXPECT_EQ(Field(2, 16), "047.00");
}

TEST_F(KalvoLoadTest, DnqRacerKeepsDnqWithZeroRunTwoTime) {
  StartLists("RN2");
  WriteRacers({{1, "A", 50.0f, 0, "", "DNQ"}, {2, "B", 51.0f}});
  ChooseFile("Run2.dat",
             "MG 2,12-01-2025,  1,50.00,,0,46.00,,0\r\nMG 2,12-01-2025,  2,51.00,,0,47.00,,0\r\n");
  AnswerRun(2);
  LoadKalvoRunTimes();
  // The run-2 status outranks the time in the file: 46.00 is read for racer 1, but 000.00 is
  // stored and field 10 is zero as well.
  EXPECT_EQ(Field(1, 13), "DNQ");
  EXPECT_EQ(Field(1, 16), "000.00");
  EXPECT_EQ(Field(1, 10), "000.00");
  EXPECT_EQ(Field(2, 16), "047.00");
  // A racer with DNQ isn't listed as missing a run-2 time, so the load counts as complete.
  EXPECT_FALSE(results::RptCancel);
}

TEST_F(KalvoLoadTest, RacerNotOnFileGetsANoticeAndTheLoadGoesOn) {
  WriteRacers({{1}, {2}});
  // Bibs 99 and 98 are both unknown, but only the line for 99 carries a time. A line with nothing
  // after the bib has nothing to lose and is passed over quietly.
  ChooseFile("Run1.dat",
             "MG 1,12-01-2025, 99,45.10,,0,,,0\r\nMG 1,12-01-2025, 98,,,,,,\r\n"
             "MG 1,12-01-2025,  1,45.10,,0,,,0\r\nMG 1,12-01-2025,  2,46.10,,0,,,0\r\n");
  AnswerRun(1);
  LoadKalvoRunTimes();
  EXPECT_EQ(Count("RACER NOT ON FILE ( BIB # 99 )"), 1);
  EXPECT_EQ(Count("BIB # 98"), 0);  // nothing after the bib: no notice
  EXPECT_EQ(Field(2, 15), "046.10");
}

TEST_F(KalvoLoadTest, SeriesRaceComparesTheGenderLetter) {
  SetRace("SRS", " G", "F");
  WriteRacers({{1}});
  ChooseFile("Run1.dat", "FG 1,12-01-2025,  1,45.10,,0,,,0\r\n");
  AnswerRun(1);
  LoadKalvoRunTimes();
  EXPECT_EQ(Field(1, 15), "045.10");
  EXPECT_EQ(Count("WRONG GENDER"), 0);
}

TEST_F(KalvoLoadTest, RecreationalRaceOfOneGenderRefusesBothGendersFile) {
  SetRace("NAT", " G", "M", "REC01");
  WriteRacers({{1}});
  ChooseFile("Run1.dat", "BG 1,12-01-2025,  1,45.10,,0,,,0\r\n");
  AnswerRun(1);
  LoadKalvoRunTimes();
  EXPECT_EQ(Count("FILE CONTAINS WRONG GENDER"), 1);
  // B is a letter the loader knows, so the file is refused as the wrong gender for a race of one
  // gender and not as unreadable.
  EXPECT_EQ(Count("NOT IN EXPECTED FORMAT"), 0);
  ExpectUntouched();
}

TEST_F(KalvoLoadTest, ParaClassWithoutFactorStopsAndChangesNothing) {
  points::RaceParaFactors().SetParaActive();  // no factor table: no class has a factor
  WriteRacers({{1, "A", 0, 0, "", "", "", "", "LW2"}});
  ChooseFile("Run1.dat", "MG 1,12-01-2025,  1,45.10,,0,,,0\r\n");
  AnswerRun(1);
  LoadKalvoRunTimes();
  // The stop comes when the racer's line is handled, after the run question, so the file
  // comparison below also covers a load that was already under way.
  EXPECT_EQ(Count("No Para Factor found for Racer   1 A"), 1);
  ExpectUntouched();
}

namespace {

// Runs the body with files limited to that many bytes, as a disk that fills up does.
void WithFileSizeLimit(rlim_t bytes, const std::function<void()>& body) {
  rlimit saved{};
  // The ASSERT macros return from the function they stand in, which is why this helper returns
  // void.
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Starting from the saved values keeps the hard limit as it is. Only the soft limit is lowered,
  // and a process may raise that again without special rights.
  rlimit small = saved;
  small.rlim_cur = bytes;
  // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
  // error that the loader has to handle. The limit covers the whole process, so the body should
  // hold nothing but the load.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  body();
  // The limit goes back up before the signal handler does, so no write can meet the low limit
  // while the default action is in force.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
}

}  // namespace

TEST_F(KalvoLoadTest, ErrorDialogStopsTheLoadAndChangesNothing) {
  WriteRacers({{1}});
  ChooseFile("Run1.dat", "MG 1,12-01-2025,  1,45.10,,0,,,0\r\n");
  AnswerRun(1);
  // The work copy cannot take a byte.
  WithFileSizeLimit(0, [] { LoadKalvoRunTimes(); });
  EXPECT_EQ(Count("Error #"), 1);
  // Read after the helper has returned, with the normal limit in force again.
  EXPECT_EQ(testsupport::ReadFileBytes(RacerPath()), before);
  EXPECT_EQ(WorkCopyLeft(), "");
  EXPECT_FALSE(results::RecalcNeeded);
}

// A work copy cut short by a full disk (here a file size limit below the racer file's) is not
// left beside the race.
TEST_F(KalvoLoadTest, AWorkCopyThatFailsOnAFullDiskIsNotLeft) {
  WriteRacers({{1}, {2}, {3}});
  ChooseFile("Run1.dat", "MG 1,12-01-2025,  1,45.10,,0,,,0\r\n");
  AnswerRun(1);
  // Unlike the limit of 0 above, 300 bytes let the copy begin and then break off, so a partly
  // written file has to be removed.
  WithFileSizeLimit(300, [] { LoadKalvoRunTimes(); });
  EXPECT_EQ(Count("Error #"), 1);
  EXPECT_EQ(testsupport::ReadFileBytes(RacerPath()), before);
  EXPECT_EQ(WorkCopyLeft(), "");
  EXPECT_FALSE(results::RecalcNeeded);
}

// One record write of the work copy refused by the disk (every other write and the close
// going through), in the lines' pass or the closing pass, answered Ignore: the load stops
// and the racer file stays as it was, the race not marked.
TEST_F(KalvoLoadTest, OneRefusedRecordWriteStopsTheLoadAndChangesNothing) {
  // Every one of the load's nine record writes in turn: the lines' pass and the closing pass.
  for (int passing = 0; passing < 9; ++passing) {
    // The whole starting state is built anew in each round, so a round can't pass or fail because
    // of what the one before it left.
    StartLists("RN2");
    WriteRacers({{1, "A", 50.0f, 0},
                 {2, "B", 51.0f},
                 {3, "C", 0, 0, "DNF"},
                 {4, "D", 52.0f, 0, "", "DNQ"}});
    ChooseFile(
        "Run2.dat",
        "MG 2,12-01-2025,  1,50.00,,0,46.00,,0\r\nMG 2,12-01-2025,  2,51.00,,0,47.00,,0\r\n");
    AnswerRun(2);
    dialogs.Answer("Error #", "0");  // Ignore
    // Prompts pile up over the rounds, so the check below looks for one more than this count and
    // not for a total of 1.
    const int errors = Count("Device I/O error");
    results::RecalcNeeded = false;
    // The failure is aimed at the work copy, whose name is the racer file's with ".~" added. The
    // number is how many record writes pass first: 0 refuses the first write and 8 the ninth.
    // Since later writes succeed again, the loader has to remember the failure itself.
    common::SetWriteFailure(RacerPath() + ".~", common::WriteFailureScope::OneWrite, passing);
    LoadKalvoRunTimes();
    // Lifted before the next round writes its files.
    common::SetWriteFailure("");
    EXPECT_EQ(Count("Device I/O error"), errors + 1) << passing;
    EXPECT_EQ(testsupport::ReadFileBytes(RacerPath()), before) << passing;
    EXPECT_EQ(WorkCopyLeft(), "") << passing;
    EXPECT_FALSE(results::RecalcNeeded) << passing;
    // The early stop must close its files too; one left open would show here in the round that
    // caused it.
    EXPECT_EQ(common::OpenFileCount(), 0) << passing;
  }
}

TEST_F(KalvoLoadTest, CancelledDialogsEndWithTheirMessages) {
  WriteRacers({{1}});
  // The three loads end one step later each time: at the file choice, at the empty file, and at
  // the run question, for which no answer is scripted. One run question in total shows that the
  // first two never got that far.
  chosen = "";
  LoadKalvoRunTimes();
  EXPECT_EQ(Count("Kalvo FILE NOT LOADED"), 1);
  ChooseFile("Run1.dat", "");
  LoadKalvoRunTimes();
  EXPECT_EQ(Count("Kalvo FILE IS EMPTY"), 1);
  ChooseFile("Run1.dat", "MG 1,12-01-2025,  1,45.10,,0,,,0\r\n");
  LoadKalvoRunTimes();  // the run question cancelled
  EXPECT_EQ(Count("UPDATE RUN"), 1);
  ExpectUntouched();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests[0].title, "Open Kalvo Output File");
  // The bracket pairs make the pattern match upper and lower case alike, so RUN1.DAT and run1.dat
  // are both offered where file names are case-sensitive.
  EXPECT_NE(requests[0].filter.find("*[Rr][Uu][Nn]1.[Dd][Aa][Tt]"), std::string::npos);
}

TEST_F(KalvoLoadTest, StartListsAreRequired) {
  WriteRacers({{1}});
  // The other run-1 tests load without making a start list themselves, so this one has to take the
  // list away to reach the check.
  std::filesystem::remove(Path("RN1"));
  ChooseFile("Run1.dat", "MG 1,12-01-2025,  1,45.10,,0,,,0\r\n");
  AnswerRun(1);
  LoadKalvoRunTimes();
  EXPECT_EQ(Count("MUST CREATE A RUN 1 START LIST"), 1);
  ExpectUntouched();
}

TEST_F(KalvoLoadTest, TrainingRunTwoOfASpeedRaceNeedsNoStartList) {
  SetRace("NAT", " D", "M");
  WriteRacers({{1, "A", 90.0f}});
  ChooseFile("Run2.dat", "MD 2,12-01-2025,  1,90.00,,0,91.00,,0\r\n");
  // No RN2 list is made here, unlike in the other run-2 loads. Answering the training question
  // with "1" is what lets the load go on and sets TrainingRun2Mode.
  AnswerRun(2);
  dialogs.Answer("Are these Times for TRAINING Run 2", "1");
  LoadKalvoRunTimes();
  EXPECT_TRUE(entry::TrainingRun2Mode);
  EXPECT_EQ(Field(1, 16), "091.00");
}

// Broken files: each gives a named message or a skip, never a crash; after a stop the
// racer file is as it was.
struct BrokenFile {
  const char* name;
  // A std::string with its length given can hold zero bytes, which the binary case needs; a plain
  // C string would end at the first one.
  std::string bytes;
  const char* shown;  // a text some prompt holds, "" none
};

class KalvoBrokenTest : public KalvoLoadTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(KalvoBrokenTest, GivesAMessageOrASkip) {
  WriteRacers({{1, "A", 50.0f}, {2}, {12}});
  ChooseFile("Run1.dat", GetParam().bytes);
  AnswerRun(1);
  dialogs.Answer("Run Times already Loaded", "2");
  // Exit is chosen at the first bad line, so a file with one bad line stops the load instead of
  // going on with the rest.
  dialogs.Answer("Skipping Record", "0");  // E&xit
  LoadKalvoRunTimes();
  if (*GetParam().shown) {
    EXPECT_GE(Count(GetParam().shown), 1) << GetParam().name;
  }
  // Some of these files are odd but loadable and rightly change the racer file. The full check
  // therefore applies only where the bytes stayed the same.
  if (testsupport::ReadFileBytes(RacerPath()) == before) ExpectUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    Files, KalvoBrokenTest,
    ::testing::Values(
        BrokenFile{"binary", std::string("\x01\x02\x00\xff\xfe,\x80\x81\r\n\x00\x00\x00\x00", 14),
                   "INFORMATION NOT IN EXPECTED FORMAT"},
        BrokenFile{"cut line", "MG 1,12-01-2025,  2,45.10,,0,,,0\r\nMG 1,12-01-2025, 1", "Line 2:"},
        BrokenFile{"ten thousand commas", "MG 1,12-01-2025,  2,45.10" + std::string(10000, ','),
                   ""},
        BrokenFile{"no line end", "MG 1,12-01-2025,  2,45.10,,0,,,0", ""},
        BrokenFile{"line feeds only",
                   "MG 1,12-01-2025,  2,45.10,,0,,,0\nMG 1,12-01-2025, 12,46.00,,0,,,0\n", ""},
        BrokenFile{"byte-order mark", "\xEF\xBB\xBFMG 1,12-01-2025,  2,45.10,,0,,,0\r\n", ""},
        BrokenFile{"four-digit bib", "MG 1,12-01-2025,1234,45.10,,0,,,0\r\n", "Bib is Not Numeric"},
        BrokenFile{"fraction bib", "MG 1,12-01-2025,12.7,45.10,,0,,,0\r\n", "Line 1: MG 1,"},
        BrokenFile{"text time", "MG 1,12-01-2025,  2,4x.10,,0,,,0\r\n", "Run Time is Not Valid"},
        BrokenFile{"short lines only", "MG\r\n1\r\n", "INFORMATION NOT IN EXPECTED FORMAT"}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "four-digit
      // bib" becomes four_digit_bib. Two case names that differ only in punctuation would collide.
      std::string n = info.param.name;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

TEST_F(KalvoLoadTest, LineFeedsAndByteOrderMarkStillLoadEveryLine) {
  WriteRacers({{2}, {12}});
  // A hex escape takes in all hex digits that follow it. It ends here because M is none; text
  // beginning with A to F or a digit would need a separate literal. The second line has no line
  // end, so the last line must load without one.
  ChooseFile("Run1.dat",
             "\xEF\xBB\xBFMG 1,12-01-2025,  2,45.10,,0,,,0\nMG 1,12-01-2025, 12,46.00,,0,,,0");
  AnswerRun(1);
  LoadKalvoRunTimes();
  EXPECT_EQ(Field(1, 15), "045.10");
  EXPECT_EQ(Field(2, 15), "046.00");
}

// Lines the loader names through its notice and skips, their racers keeping no time, while
// the good lines around them load: text after the last field (also after a blank tenth
// field), a time where a status belongs, a field longer than any a timing file has.
TEST_F(KalvoLoadTest, BadLinesAreNamedAndTheirRacersKeepNoTime) {
  struct Case {
    std::string line, notice;
  };
  const std::string afterLast = "Line goes on after its last Field - Skipping Record\r\nLine 2: ";
  const std::string noStatus =
      "Run Status is not one of DNS, DNF, DSQ, DNQ and NPS - Skipping Record\r\nLine 2: ";
  const Case cases[] = {
      {"MG 1,12-01-2025,  2,46.00,,0,,,0,7", afterLast + "MG 1,12-01-2025,  2,46.00,,0,,,0,7"},
      {"MG 1,12-01-2025,  2,46.00,,0,,,0,,MG 1",
       afterLast + "MG 1,12-01-2025,  2,46.00,,0,,,0,,MG 1"},
      {"MG 1,12-01-2025,  2,46.00,47.50,0,,,0", noStatus + "MG 1,12-01-2025,  2,46.00,47.50,0,,,0"},
      {"MG 1,12-01-2025,  2,46.00,,0,,," + std::string(5'000'000, 'x'),
       "Field 9 of the line is 5000000 characters long, and no field of a timing file has more "
       "than 40 - Skipping Record\r\nLine 2: MG 1,12-01-2025,  2,46.00,,0,,," +
           std::string(29, 'x') + "..."},
  };
  for (const Case& c : cases) {
    // Cut to 60 characters so that a failure doesn't print a line of five million.
    SCOPED_TRACE(c.line.substr(0, 60));
    SetRace("NAT", " G", "M");  // as the race is after each load
    WriteRacers({{1}, {2}, {3}});
    ChooseFile("Run1.dat", "MG 1,12-01-2025,  1,45.10,,0,,,0\r\n" + c.line +
                               "\r\nMG 1,12-01-2025,  3,47.00,,0,,,0\r\n");
    AnswerRun(1);
    dialogs.Answer("Skipping Record", "1");
    // Taken before the load because prompts from earlier rounds are still counted; only the
    // difference belongs to this line.
    const int seen = Count(c.notice);
    LoadKalvoRunTimes();
    EXPECT_EQ(Count(c.notice) - seen, 1);
    EXPECT_EQ(Field(1, 15), "045.10");
    EXPECT_EQ(Field(2, 15), "      ");
    EXPECT_EQ(Field(2, 12), "   ");
    EXPECT_EQ(Field(3, 15), "047.00");
  }
}

TEST_F(KalvoLoadTest, BadLineSkippedWithOkayLeavesOtherRacersLoaded) {
  // Bib 234 is there as a trap: a reader that kept the last three digits of 1234 would give this
  // racer the 46.00.
  WriteRacers({{1}, {2}, {234}});
  ChooseFile("Run1.dat",
             "MG 1,12-01-2025,  1,45.10,,0,,,0\r\nMG 1,12-01-2025,1234,46.00,,0,,,0\r\n"
             "MG 1,12-01-2025,  2,47.00,,0,,,0\r\n");
  AnswerRun(1);
  dialogs.Answer("Bib is Not Numeric", "1");
  LoadKalvoRunTimes();
  EXPECT_EQ(Count("Line 2: MG 1,12-01-2025,1234"), 1);
  EXPECT_EQ(Field(2, 15), "047.00");
  EXPECT_EQ(Field(3, 15), "      ");  // bib 234 untouched
}

}  // namespace
