// Whole-file writes under a failing disk: for each command, a write failure injected into
// each file it writes leaves that file's old bytes, shows the error and makes the command
// report failure.
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "RaceCalcFixture.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "league/LeagueFile.h"
#include "output/ResultDataFiles.h"
#include "points/ParaFactors.h"
#include "points/RaceOptions.h"
#include "racefile/RaceCopy.h"
#include "racefile/RaceStateFile.h"
#include "racefile/RacerRecord.h"
#include "reports/ReportOptionFiles.h"
#include "results/KalvoLoad.h"
#include "results/RaceCalc.h"
#include "results/ResultsCommand.h"
#include "session/CalcState.h"
#include "session/ShellState.h"
#include "startorder/DrawFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TracedRun.h"

namespace {

namespace fs = std::filesystem;
using calctest::CalcRacer;

class WholeFileWritesTest : public calctest::CalcTest {
 protected:
  void SetUp() override {
    CalcTest::SetUp();
    dialogs.Answer("National Points List", "1234");
    dialogs.Answer("FIS List Used", "7");
    dialogs.Answer("INFORMATION FOR TECHNICAL DELEGATE", "1");
    dialogs.Answer("Error #", "0");  // Ignore
    output::InstallResultDataStep();
    results::ShowResultsColumnOptions = [] {};
    results::ShowResultsSortOptions = [] {};
    results::ShowResultsSortOrder = [] {};
    WriteForerunners();
    WriteCalcRacers({{"WINNER, ANNA", "12.50", 100.00f},
                     {"SECOND, BEA", "30.00", 105.00f},
                     {"DNF, CARLA", "5.00", 0, 0, "DNF"},
                     {"THIRD, DORA", "45.25", 106.10f}});
  }
  void TearDown() override {
    results::ResetResultsCommand();
    CalcTest::TearDown();
  }
  void WriteForerunners() {
    std::string bytes;
    for (int r = 1; r <= 9; ++r) {
      std::string record(61, ' ');
      record.replace(0, 12, "FORERUNNER " + std::to_string(r));
      bytes += record;
    }
    testsupport::WriteFileBytes(Path("FOR"), bytes);
  }
  // A calculation and its official results, so every file the commands write has old bytes.
  void CalculatedRace() {
    results::RACECALC(true);
    ASSERT_FALSE(results::RptCancel);
    results::ResultsReport({}, "N", true, false);
    ASSERT_FALSE(results::RptCancel);
    testsupport::WriteFileBytes(Path("DRW"), "OLD DRAW\r\n");
    testsupport::WriteFileBytes(Path("INC"), "OLD\r\n");
    testsupport::WriteFileBytes(Path("LGR"), "OLD LEAGUE");
    fs::create_directories(dir.path() / "other");
    testsupport::WriteFileBytes(OtherRace(), "OLD RACERS");
  }
  // New times since: the calculation on file is of the old ones.
  void NewTimesSinceTheCalculation() {
    WriteCalcRacers({{"WINNER, ANNA", "12.00", 100.00f},
                     {"SECOND, BEA", "31.00", 105.00f},
                     {"DNF, CARLA", "5.00", 0, 0, "DNF"},
                     {"THIRD, DORA", "44.25", 106.10f}});
  }
  // A time load that takes no time (bib 9 is not in the race) still puts its work copy of
  // the racer file in place.
  void LoadNothing() {
    dialogs.Answer("UPDATE RUN number", "1");  // run 2
    dialogs.Answer("Skipping Record", "1");
    dialogs.Answer("DATE CHECK FAILED", "1");
    StartLists("RN1,RN2");
    const std::string code = racefile::RaceGender + common::TrimStr(racefile::RaceDiscipline);
    ChooseFile("Run2.dat", code + " 2,12-01-2025,  9,45.10,,0,46.00,,0\r\n");
    results::LoadKalvoRunTimes();
  }
  std::string OtherRace() const { return (dir.path() / "other" / "SL2.RCR").string(); }
  // The full disk told in a prompt from the first'th on.
  bool ErrorShown(size_t first) const {
    const std::vector<std::string>& prompts = dialogs.Prompts();
    for (size_t i = first; i < prompts.size(); ++i)
      if (const std::string& p = prompts[i];
          p.find("Disk full") != std::string::npos || p.find("Error #  61") != std::string::npos)
        return true;
    return false;
  }
  bool AskedSince(size_t first, const std::string& text) const {
    const std::vector<std::string>& prompts = dialogs.Prompts();
    for (size_t i = first; i < prompts.size(); ++i)
      if (prompts[i].find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> Temporaries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
      if (entry.path().string().find(".~") != std::string::npos)
        names.push_back(entry.path().string());
    return names;
  }
};

TEST_F(WholeFileWritesTest, AFailedWriteKeepsTheOldFileAndFailsTheCommand) {
  const auto trapped = [](const std::function<void()>& step) {
    return common::TrapErrors("WholeFileWritesTest", step);
  };
  const auto calculate = [] {
    results::RACECALC(true);
    return !results::RptCancel;
  };
  const auto official = [] {
    results::ResultsReport({}, "N", true, false);
    return !results::RptCancel;
  };
  struct Case {
    const char* command;
    std::string file;  // the file whose writes fail
    std::function<bool()> run;
  };
  const std::vector<Case> cases = {
      {"calculate", Path("CLC"), calculate},
      {"calculate", Path("SD2"), calculate},
      {"calculate", Path("MSR"), calculate},
      {"official results", Path("OFC"), official},
      {"official results", Path("SD6"), official},
      {"official results", Path("SD3"), official},
      {"official results", Path("SD7"), official},
      {"official results", Path("MSR"), official},
      {"XML output's re-sort", Path("SD7"),
       [&] { return common::SortDelimitedFile(Path("SD7"), ";", 5, 3, "A"); }},
      {"draw file", Path("DRW"),
       [] {
         startorder::WriteDrawFile();
         return !results::RptCancel;
       }},
      {"include options", Path("INC"),
       [&] { return trapped([] { reports::WriteIncludeOptions("NC"); }); }},
      {"league save", Path("LGR"), [] { return league::SaveLeagueFile(); }},
      {"copy race", OtherRace(),
       [&] { return racefile::CopyRaceComponent(RacerPath(), OtherRace(), "RCR", ""); }},
      {"race state file", Path("MSR"),
       [&] { return trapped([&] { shell::WriteRaceStateFile(RacerPath()); }); }},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.command) + " / " + fs::path(c.file).filename().string();
    CalculatedRace();
    const std::string before = testsupport::ReadFileBytes(c.file);
    ASSERT_FALSE(before.empty()) << what;
    const size_t asked = dialogs.Prompts().size();
    common::SetWriteFailure(c.file);
    EXPECT_FALSE(c.run()) << what;
    common::SetWriteFailure("");
    EXPECT_EQ(testsupport::ReadFileBytes(c.file), before) << what;
    EXPECT_TRUE(ErrorShown(asked)) << what;
    EXPECT_TRUE(Temporaries().empty()) << what;
    EXPECT_EQ(common::OpenFileCount(), 0) << what;
  }
}

// A calculation that could not write its report or data file does not count as done: the
// old files stay, and the next official results refuse them.
TEST_F(WholeFileWritesTest, AFailedCalculationLeavesNoCalculationThatPasses) {
  CalculatedRace();
  common::SetWriteFailure(Path("SD2"));
  results::RACECALC(true);
  common::SetWriteFailure("");
  EXPECT_TRUE(results::RptCancel);
  EXPECT_EQ(results::CalcRunsDone, 0);
  EXPECT_TRUE(results::RecalcNeeded);
  results::ResultsReport({}, "N", true, false);
  EXPECT_TRUE(results::RptCancel);
}

// The race needs calculation from the calculation's first racer-file write until CLC, SD2 and
// the state file are written: a failure in any of them leaves it so (in the state file too,
// for the next start), and the official results refuse it. When even the first mark in the
// state file fails, nothing is written and the calculation on file still holds.
TEST_F(WholeFileWritesTest, TheRaceNeedsCalculationUntilEveryFileOfItIsWritten) {
  // A host that fails the state file from the seeding question on: the mark before the
  // racer file's writes got through, the last write does not.
  struct FailingFromTheQuestion : testsupport::ScriptedDialogs {
    std::string failing;
    int QueryBox(const common::QueryBoxView& view, std::string* typed) override {
      if (!failing.empty() && view.prompt.find("National Points List") != std::string::npos)
        common::SetWriteFailure(failing);
      return ScriptedDialogs::QueryBox(view, typed);
    }
  };
  struct Case {
    const char* what;
    std::string failing;
    int passingWrites;
    bool fromTheQuestion;
    bool racerFileWritten;
    bool reportKept;  // the old CLC and SD2 stay
  } cases[] = {
      {"CLC", Path("CLC"), 0, false, true, true},
      {"SD2", Path("SD2"), 0, false, true, true},
      {"the state file after the racer file, CLC and SD2", Path("MSR"), 0, true, true, false},
      {"the racer file after 5 of its 12 writes", RacerPath(), 5, false, true, true},
      {"the racer file at its last write", RacerPath(), 11, false, true, true},
      {"the state file before the racer file", Path("MSR"), 0, false, false, true},
  };
  for (const Case& c : cases) {
    CalculatedRace();
    NewTimesSinceTheCalculation();
    const std::string racers = testsupport::ReadFileBytes(RacerPath());
    const std::string state = File("MSR"), report = File("CLC"), data = File("SD2");
    {
      FailingFromTheQuestion script;
      script.Answer("National Points List", "1234");
      script.Answer("INFORMATION FOR TECHNICAL DELEGATE", "1");
      script.Answer("Error #", "0");  // Ignore
      if (c.fromTheQuestion) script.failing = c.failing;
      else
        common::SetWriteFailure(c.failing, common::WriteFailureScope::WritesAndClose,
                                c.passingWrites);
      results::RACECALC(true);
      common::SetWriteFailure("");
      EXPECT_TRUE(script.WasAsked("Error #  61") || script.WasAsked("Disk full")) << c.what;
    }
    EXPECT_TRUE(results::RptCancel) << c.what;
    EXPECT_TRUE(Temporaries().empty()) << c.what;
    if (c.reportKept) {
      EXPECT_EQ(File("CLC"), report) << c.what;
      EXPECT_EQ(File("SD2"), data) << c.what;
    }
    if (!c.racerFileWritten) {
      EXPECT_EQ(testsupport::ReadFileBytes(RacerPath()), racers) << c.what;
      EXPECT_EQ(File("MSR"), state) << c.what;
      EXPECT_EQ(results::CalcRunsDone, 1) << c.what;
      EXPECT_FALSE(results::RecalcNeeded) << c.what;
      continue;
    }
    EXPECT_NE(testsupport::ReadFileBytes(RacerPath()), racers) << c.what;
    EXPECT_EQ(results::CalcRunsDone, 0) << c.what;
    EXPECT_TRUE(results::RecalcNeeded) << c.what;
    // What the next start reads.
    results::ResetCalcState();
    racefile::ReadRaceStateFile(RacerPath());
    EXPECT_EQ(results::CalcRunsDone, 0) << c.what;
    EXPECT_TRUE(results::RecalcNeeded) << c.what;
    const size_t asked = dialogs.Prompts().size();
    results::ResultsReport({}, "N", true, false);
    EXPECT_TRUE(results::RptCancel) << c.what;
    EXPECT_TRUE(AskedSince(asked, "Please Calculate Race Points First")) << c.what;
  }
}

// One racer record the disk refuses (a real single I/O error: every other write and the
// close go through) answered Ignore: the calculation does not count as done, whichever pass
// it fell in, and CLC and SD2 stay as they were; the official results refuse the race.
TEST_F(WholeFileWritesTest, OneRefusedRacerWriteLeavesTheCalculationUndone) {
  struct Case {
    const char* what;
    // Of the 16 writes of four racers: the entered times copied 1-4, the totals 5-8, the
    // race points 9-12, the finish order 13-16.
    int passingWrites;
  } cases[] = {
      {"an entered time copied", 1}, {"a total", 5},
      {"the first race points", 8},  {"race points half way", 9},
      {"the last race points", 11},  {"the first place", 12},
      {"the last place", 15},
  };
  for (const Case& c : cases) {
    CalculatedRace();
    NewTimesSinceTheCalculation();
    const std::string report = File("CLC"), data = File("SD2");
    const size_t asked = dialogs.Prompts().size();
    common::SetWriteFailure(RacerPath(), common::WriteFailureScope::OneWrite, c.passingWrites);
    results::RACECALC(true);
    common::SetWriteFailure("");
    EXPECT_TRUE(AskedSince(asked, "Device I/O error")) << c.what;
    EXPECT_TRUE(results::RptCancel) << c.what;
    EXPECT_EQ(results::CalcRunsDone, 0) << c.what;
    EXPECT_TRUE(results::RecalcNeeded) << c.what;
    EXPECT_EQ(File("CLC"), report) << c.what;
    EXPECT_EQ(File("SD2"), data) << c.what;
    EXPECT_TRUE(Temporaries().empty()) << c.what;
    EXPECT_EQ(common::OpenFileCount(), 0) << c.what;
    results::ResetCalcState();
    racefile::ReadRaceStateFile(RacerPath());
    EXPECT_TRUE(results::RecalcNeeded) << c.what;
    const size_t before = dialogs.Prompts().size();
    results::ResultsReport({}, "N", true, false);
    EXPECT_TRUE(results::RptCancel) << c.what;
    EXPECT_TRUE(AskedSince(before, "Please Calculate Race Points First")) << c.what;
  }
}

// A calculation killed between its racer-file writes leaves the state file saying the race
// needs calculation; after the restart the official results refuse it.
TEST_F(WholeFileWritesTest, ACalculationKilledHalfWayLeavesTheRaceNeedingCalculation) {
  // The process ends at the racer file's write that the hook fails, as a kill would end it.
  struct Killing : testsupport::ScriptedDialogs {
    int QueryBox(const common::QueryBoxView& view, std::string* typed) override {
      if (view.prompt.find("Error #") != std::string::npos) _exit(9);
      return ScriptedDialogs::QueryBox(view, typed);
    }
  };
  for (int passing : {1, 6, 11}) {  // of the 12 record writes of four racers
    CalculatedRace();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Killing script;
      script.Answer("National Points List", "1234");
      script.Answer("INFORMATION FOR TECHNICAL DELEGATE", "1");
      common::SetWriteFailure(RacerPath(), common::WriteFailureScope::WritesOnly, passing);
      results::RACECALC(true);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 9) << "killed after write " << passing;
    results::ResetCalcState();
    racefile::ReadRaceStateFile(RacerPath());
    EXPECT_EQ(results::CalcRunsDone, 0) << passing;
    EXPECT_TRUE(results::RecalcNeeded) << passing;
    const size_t asked = dialogs.Prompts().size();
    results::ResultsReport({}, "N", true, false);
    EXPECT_TRUE(results::RptCancel) << passing;
    EXPECT_TRUE(AskedSince(asked, "Please Calculate Race Points First")) << passing;
  }
}

ino_t Inode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// What the traced run writes: a file made by a plain copy (as the racer file's conversion
// makes its new file) put in place, a time load that takes nothing, then a calculation.
TEST_F(WholeFileWritesTest, TracedWholeFiles) {
  if (!std::getenv("TRIV_TRACED_RUN")) GTEST_SKIP() << "run under strace by EveryPutIsSynced";
  testsupport::WriteFileBytes(Path("RCR") + "~copied", testsupport::ReadFileBytes(RacerPath()));
  ASSERT_EQ(common::PutFileInPlace(Path("RCR") + "~copied", RacerPath()), 0);
  const std::string racers = testsupport::ReadFileBytes(RacerPath());
  LoadNothing();
  ASSERT_EQ(testsupport::ReadFileBytes(RacerPath()), racers);
  results::RACECALC(true);
  ASSERT_FALSE(results::RptCancel);
}

// Every way a whole file goes in place (a writer's temporary closed, a loader's work copy
// put over the racer file) renames only bytes synced since they were last opened for writing,
// and syncs the folder after the rename, before the next one.
TEST_F(WholeFileWritesTest, EveryPutIsSynced) {
  if (std::getenv("TRIV_TRACED_RUN")) GTEST_SKIP() << "the traced run itself";
  const std::vector<std::string> trace = testsupport::TracedRun(
      "WholeFileWritesTest.TracedWholeFiles", dir.file("strace.log"),
      "openat,open,close,fsync,fdatasync,rename,renameat,renameat2", "TRIV_TRACED_RUN", "1");
  if (trace.empty()) GTEST_SKIP() << "strace is missing or may not trace here";
  static const std::regex open(
      R"re(open(?:at)?\((?:AT_FDCWD, )?"([^"]+)", ([A-Z_|]+).*= (\d+)$)re");
  static const std::regex close(R"re(close\((\d+)\))re");
  static const std::regex sync(R"re(f(?:data)?sync\((\d+)\)\s+= 0)re");
  static const std::regex rename(
      R"re(rename(?:at2?)?\((?:AT_FDCWD, )?"([^"]+)", (?:AT_FDCWD, )?"([^"]+)".*= 0)re");
  std::map<int, std::string> opened;
  std::map<std::string, bool> synced;  // since its last opening for writing
  std::string folderDue;               // the folder of the last rename, until it is synced
  int copies = 0, workCopies = 0, temporaries = 0;
  std::smatch m;
  for (const std::string& line : trace) {
    if (std::regex_search(line, m, open)) {
      const std::string flags = m[2];
      opened[std::stoi(m[3])] = m[1];
      if (flags.find("O_WRONLY") != std::string::npos || flags.find("O_RDWR") != std::string::npos)
        synced[m[1]] = false;
    } else if (std::regex_search(line, m, close)) {
      opened.erase(std::stoi(m[1]));
    } else if (std::regex_search(line, m, sync)) {
      const std::string& path = opened[std::stoi(m[1])];
      synced[path] = true;
      if (path == folderDue) folderDue.clear();
    } else if (std::regex_search(line, m, rename)) {
      const std::string from = m[1], to = m[2];
      EXPECT_TRUE(folderDue.empty()) << "no sync of " << folderDue << " before: " << line;
      EXPECT_TRUE(synced[from]) << "put in place before its bytes were synced: " << line;
      folderDue = fs::path(to).parent_path().string();
      if (from.ends_with(".RCR~copied")) ++copies;
      // The time load's work copy is a writer's temporary beside the racer file.
      if (to.ends_with(".RCR") && from.find(".~") != std::string::npos) ++workCopies;
      if (from.find(".~") != std::string::npos) ++temporaries;
    }
  }
  EXPECT_TRUE(folderDue.empty()) << "no sync of " << folderDue << " after the last rename";
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(workCopies, 1);
  EXPECT_GE(temporaries, 3);  // the calculation's files
}

// A replaced file keeps its owner and mode, whichever way it went in place: the racer file
// under the time load's work copy, the calculation's files under their temporaries. Only a
// privileged process may give a file to another owner.
TEST_F(WholeFileWritesTest, AReplacedFileKeepsItsOwnerAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
  CalculatedRace();
  const std::vector<std::string> files = {RacerPath(), Path("CLC"), Path("SD2")};
  for (const std::string& f : files) {
    ASSERT_EQ(::chown(f.c_str(), 4321, 4322), 0) << f;
    ASSERT_EQ(::chmod(f.c_str(), 0640), 0) << f;
  }
  std::vector<ino_t> before;
  before.reserve(files.size());
  for (const std::string& f : files) before.push_back(Inode(f));
  LoadNothing();
  results::RACECALC(true);
  ASSERT_FALSE(results::RptCancel);
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string& f = files[i];
    EXPECT_NE(Inode(f), before[i]) << "not replaced: " << f;
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0) << f;
    EXPECT_EQ(st.st_uid, 4321u) << f;
    EXPECT_EQ(st.st_gid, 4322u) << f;
    EXPECT_EQ(st.st_mode & 07777, 0640u) << f;
  }
  EXPECT_TRUE(Temporaries().empty());
}

// The para switch of a calculated race cut short at a racer write, by a kill or by a refused
// write answered Ignore: the official results refuse the race until it is calculated again,
// and that calculation sees every racer's times alike (none factored).
TEST_F(WholeFileWritesTest, AParaSwitchCutShortLeavesNoCalculationThatPasses) {
  shell::ProgramFolder = std::string(TRIV_SOURCE_DIR) + "/src/resources/programdata/";
  // Every racer of class LW2 (factor 0.85 in slalom).
  const auto classed = [&] {
    std::string bytes = testsupport::ReadFileBytes(RacerPath());
    for (size_t at = 0; at + racefile::kRacerRecordLength <= bytes.size();
         at += racefile::kRacerRecordLength) {
      racefile::RacerRecord record;
      record.SetBytes(bytes.substr(at, racefile::kRacerRecordLength));
      record.SetText(35, "LW2");
      bytes.replace(at, racefile::kRacerRecordLength, record.Bytes());
    }
    testsupport::WriteFileBytes(RacerPath(), bytes);
  };
  struct Killing : testsupport::ScriptedDialogs {
    int QueryBox(const common::QueryBoxView& view, std::string* typed) override {
      if (view.prompt.find("Error #") != std::string::npos) _exit(9);
      return ScriptedDialogs::QueryBox(view, typed);
    }
  };
  for (const bool killed : {true, false}) {
    const std::string what = killed ? "killed" : "ignored";
    classed();
    CalculatedRace();
    points::ResetParaFactors();
    const std::string racers = testsupport::ReadFileBytes(RacerPath());
    const auto runTime = [&](int recNo) {
      racefile::RacerRecord record;
      EXPECT_TRUE(racefile::ReadRacerFileRecord(RacerPath(), recNo, record));
      return record.Single(15);
    };
    std::vector<float> times;
    for (int r = 1; r <= 4; ++r) times.push_back(runTime(r));
    dialogs.Answer("Please Select National Race", "1");
    if (killed) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        Killing script;
        script.Answer("Please Select National Race", "1");
        common::SetWriteFailure(RacerPath(), common::WriteFailureScope::OneWrite, 2);
        points::SwitchParaOn();
        _exit(0);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 9);
      for (const std::string& name : Temporaries()) fs::remove(name);
      results::ResetCalcState();
      racefile::ReadRaceStateFile(RacerPath());
    } else {
      common::SetWriteFailure(RacerPath(), common::WriteFailureScope::OneWrite, 2);
      EXPECT_EQ(points::SwitchParaOn(), points::ParaSwitch::WriteFailed);
      common::SetWriteFailure("");
    }
    EXPECT_FALSE(points::RaceParaFactors().isParaActive()) << what;
    EXPECT_EQ(testsupport::ReadFileBytes(RacerPath()), racers) << what;
    const size_t asked = dialogs.Prompts().size();
    results::ResultsReport({}, "N", true, false);
    EXPECT_TRUE(results::RptCancel) << what;
    EXPECT_TRUE(AskedSince(asked, "Please Calculate Race Points First")) << what;
    // Calculated again, from every racer's time as entered.
    results::RACECALC(true);
    EXPECT_FALSE(results::RptCancel) << what;
    for (int r = 1; r <= 4; ++r)
      EXPECT_EQ(runTime(r), times[static_cast<size_t>(r - 1)]) << what << ", racer " << r;
  }
}

}  // namespace
