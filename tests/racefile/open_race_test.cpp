// Opening, creating and converting races through OpenRaceFile, on fixture races.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "common/FileNumbers.h"
#include "common/Paths.h"
#include "league/LeagueFile.h"
#include "open_fixtures.h"
#include "platform/Settings.h"
#include "points/ParaFactors.h"
#include "racefile/CopyOptions.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceFileSet.h"
#include "results/CalcState.h"
#include "shell/RaceStateFile.h"
#include "startorder/DrawState.h"
#include "support/ScriptedDialogs.h"

using namespace openfix;
namespace fs = std::filesystem;

namespace {

// Reads a stored path back through the settings, so the tests see what the next start of the
// program would see.
std::string PathSetting(const std::string& key) {
  return platform::GetSetting(common::kProgramTitle, "Paths", key);
}

// A state file with the eleven lines.
std::string StateFile(const std::string& racePath, const std::string& recalc,
                      const std::string& points, const std::string& para,
                      const std::string& runs, const std::string& top) {
  // The varying lines are 1 (path), 4 (recalculation), 6 (points list), 9 (para), 10 (runs done)
  // and 11 (top seeds). The reader goes by line position, so a line added or dropped here shifts
  // everything after it.
  return "OP=" + racePath + "\r\n7\r\n0\r\n" + recalc + "\r\n6.27.1\r\n" + points +
         "\r\n0\r\n1\r\n" + para + "\r\n" + runs + "\r\n" + top + "\r\n";
}

// Replaces the file chooser and the message boxes, so OpenRaceFile runs without a user. A test
// lays out race files, queues chooser answers and scripted replies, then checks the global race
// state, the window and the disk.
class OpenRace : public ::testing::Test {
 protected:
  void SetUp() override {
    CleanState();
    // The handler captures the fixture, so it may be called only while the test object exists.
    // Each request is recorded before it is answered, and an empty queue returns an empty path,
    // which stands for a cancelled chooser.
    shell::SetFileDialogHandler([this](const shell::FileDialogRequest& request) {
      requests.push_back(request);
      if (chooserAnswers.empty()) return std::string();
      std::string answer = chooserAnswers.front();
      chooserAnswers.pop_front();
      return answer;
    });
  }
  void TearDown() override { CleanState(); }

  std::string F(const std::string& name) { return dir.file(name); }
  void Write(const std::string& name, const std::string& bytes) {
    // Creates the folder too, so tests can name files such as "race/SL1.RCR" without preparing it.
    // Tests that write nothing into a target folder have to create it themselves.
    fs::create_directories(fs::path(F(name)).parent_path());
    testsupport::WriteFileBytes(F(name), bytes);
  }
  std::string Read(const std::string& name) { return testsupport::ReadFileBytes(F(name)); }

  // A current national slalom race "SL1" with two racers.
  void MakeRace(const std::string& folder = "race", const std::string& level = "NAT") {
    // The two racers differ in name only. Passing another level, such as LGR, turns the same set
    // of files into a league race.
    Racer second;
    second.name = "SECOND Racer";
    Write(folder + "/SL1.RCR", CurrentRecord(Racer{}) + CurrentRecord(second));
    Write(folder + "/SL1.HDR", HeaderFile("S", "M", level, "0000.00", " 0 00 "));
    Write(folder + "/SL1.JRY", std::string(750, ' '));
  }

  // The index of the first prompt containing the text, -1 when none.
  int PromptIndex(const std::string& text) {
    // Gives a position rather than a yes or no, so that a test can also check which of two
    // messages came first.
    const auto& p = dialogs.Prompts();
    for (size_t i = 0; i < p.size(); ++i)
      if (p[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  }

  testsupport::TempDir dir;
  testsupport::ScriptedDialogs dialogs;
  std::deque<std::string> chooserAnswers;
  std::vector<shell::FileDialogRequest> requests;
};

TEST_F(OpenRace, OpeningAFixtureSetsTheRaceAndTheSettings) {
  MakeRace();
  Write("race/SL1.MSR", StateFile(F("race/SL1.RCR"), "1", "4", "0", "2", " 15 "));
  // After the three digits each line gives a two-character seed: "C" is padded to "C " and a line
  // with nothing there becomes two blanks.
  Write("race/SL1.SNS", "001AB\r\n002C\r\n3\r\n");
  racefile::OpenRaceFile(F("race/SL1.RCR"), 0);
  EXPECT_TRUE(racefile::RaceOpen);
  EXPECT_EQ(racefile::RaceFolder, dir.folder() + "race/");
  EXPECT_EQ(racefile::RaceName, "SL1");
  EXPECT_EQ(racefile::LastRaceFile, F("race/SL1.RCR"));
  EXPECT_EQ(PathSetting("Last Path"), racefile::RaceFolder);
  EXPECT_EQ(PathSetting("Race Path"), racefile::RaceFolder);
  // What the race keeps between runs of the program.
  EXPECT_TRUE(results::RecalcNeeded);
  EXPECT_EQ(shell::PointsListUsed, "4");
  EXPECT_EQ(results::CalcRunsDone, "2");
  EXPECT_EQ(startorder::TopSeedCount, 15);
  EXPECT_EQ(racefile::RaceLevel, "NAT");
  EXPECT_TRUE(racefile::SnowSeedActive);
  // Four entries for three lines, because positions count from 1 and entry 0 is only a filler.
  ASSERT_EQ(racefile::SnowSeedPositions.size(), 4u);
  EXPECT_EQ(racefile::SnowSeedPositions[1], "AB");
  EXPECT_EQ(racefile::SnowSeedPositions[2], "C ");
  EXPECT_EQ(racefile::SnowSeedPositions[3], "  ");
  // The main window.
  EXPECT_EQ(shell::MainWindow.caption, "Trivenko " + common::ShortPathForDisplay(F("race/SL1.RCR")));
  EXPECT_TRUE(shell::MainWindow.menuEnabled);
  EXPECT_TRUE(shell::MainWindow.mainMenuButton);
  EXPECT_TRUE(shell::MainWindow.subMenuButton);
  EXPECT_EQ(shell::MainWindow.panelTexts[4], "F5 = View Racers");
  EXPECT_TRUE(shell::MainWindow.visible);
  // An ordinary opening must go through without asking anything.
  EXPECT_TRUE(dialogs.Prompts().empty());
  // Nothing was added to the race by reading it.
  EXPECT_FALSE(fs::exists(F("race/SL1.FOR")));
  EXPECT_FALSE(fs::exists(F("race/SL1.WTH")));
}

TEST_F(OpenRace, AStateFileOfFiveBytesIsDeleted) {
  MakeRace();
  Write("race/SL1.MSR", "OP=ab");
  results::CalcRunsDone = "1";
  // The result is the path passed in, even though the file holds another text after "OP="; the
  // stored path is not what gets opened.
  EXPECT_EQ(racefile::ReadRaceStateFile(F("race/SL1.RCR")), F("race/SL1.RCR"));
  EXPECT_FALSE(fs::exists(F("race/SL1.MSR")));
  Write("race/SL1.MSR", "OP=abc");  // six bytes are a file
  EXPECT_EQ(racefile::ReadRaceStateFile(F("race/SL1.RCR")), F("race/SL1.RCR"));
  EXPECT_TRUE(fs::exists(F("race/SL1.MSR")));
  // A missing state file is not created by reading.
  EXPECT_EQ(racefile::ReadRaceStateFile(F("race/OTHER.RCR")), F("race/OTHER.RCR"));
  EXPECT_FALSE(fs::exists(F("race/OTHER.MSR")));
}

TEST_F(OpenRace, AnOpenNewMarkGivesAnEmptyPath) {
  Write("race/SL1.MSR", StateFile("$OPEN$NEW$", "0", "0", "0", "0", " 0 "));
  // An empty result tells the caller that there is no race to reopen. The mark has this effect
  // alone or at the end of a path, and so does an "OP=" line with nothing after it.
  EXPECT_EQ(racefile::ReadRaceStateFile(F("race/SL1.RCR")), "");
  Write("race/SL1.MSR", "OP=" + F("race/SL1.RCR") + "$OPEN$NEW$\r\n7\r\n");
  EXPECT_EQ(racefile::ReadRaceStateFile(F("race/SL1.RCR")), "");
  Write("race/SL1.MSR", "OP=\r\n7\r\n0\r\n");
  EXPECT_EQ(racefile::ReadRaceStateFile(F("race/SL1.RCR")), "");
}

TEST_F(OpenRace, AStateFileCutShortKeepsWhatItDoesNotGive) {
  // Only six of the eleven lines are present: the recalculation and points lines are read, and the
  // rest is missing.
  Write("race/SL1.MSR", "OP=" + F("race/SL1.RCR") + "\r\n7\r\n0\r\n1\r\n6.27.1\r\n3\r\n");
  results::CalcRunsDone = "2";
  startorder::TopSeedCount = 9;
  points::RaceParaFactors().SetParaActive();
  racefile::TwoRunSpeedRace = true;
  shell::RaceTypeCode = "1";
  EXPECT_EQ(racefile::ReadRaceStateFile(F("race/SL1.RCR")), F("race/SL1.RCR"));
  EXPECT_TRUE(results::RecalcNeeded);
  EXPECT_EQ(shell::PointsListUsed, "3");
  // Missing lines are not all treated alike. The speed race flag, the race type and the top seed
  // count fall back to false, "0" and 0, while the para switch and the runs done keep the values
  // set above.
  EXPECT_FALSE(racefile::TwoRunSpeedRace);
  EXPECT_EQ(shell::RaceTypeCode, "0");
  EXPECT_TRUE(points::RaceParaFactors().isParaActive());
  EXPECT_EQ(results::CalcRunsDone, "2");
  EXPECT_EQ(startorder::TopSeedCount, 0);
  // A top seed line that is present but blank differs from a missing one: here the count keeps its
  // 7 instead of dropping to 0.
  Write("race/SL1.MSR", StateFile("x.RCR", "0", "0", "0", "0", "   "));
  startorder::TopSeedCount = 7;
  racefile::ReadRaceStateFile(F("race/SL1.RCR"));
  EXPECT_EQ(startorder::TopSeedCount, 7);
}

TEST_F(OpenRace, APathNamingNoFileCreatesTheRaceFromAnOldOne) {
  MakeRace("old");
  Write("old/SL1.FOR", std::string(61, 'F'));
  Write("old/SL1.WTH", std::string(75, 'W'));
  Write("old/SL1.DRW", "DRAW\r\n");
  Write("old/SL1.INC", "INC\r\n");
  Write("old/SL1.SNS", "001AA\r\n");
  Write("old/SL1.LGR", "NOT A LEAGUE RACE\r\n");
  Write("old/SL1.MSR", StateFile(F("old/SL1.RCR"), "1", "7", "1", "1", " 4 "));
  // Nothing is written into the new folder beforehand, so it has to be made for the race files to
  // land in it.
  fs::create_directories(dir.path() / "new");
  int optionsShown = 0;
  racefile::ShowRaceOptionsDialog = [&] { ++optionsShown; };
  // Stands in for the copy dialog and confirms at once, as no window is there to do it.
  racefile::ShowCopyOptionsDialog = [] {
    racefile::CopyOptionChoice choice;
    choice.racerOption = 3;  // keep bibs, blank times
    racefile::ConfirmCopyOptions(choice);
  };
  // The three answers accept the copy as a whole, then the header part, then the racer part; the
  // queued chooser answer names the race to copy from.
  dialogs.Answer("COPY INFORMATION FROM OLD RACE FILE", "1");
  dialogs.Answer("Copy Race Header Information, ", "1");
  dialogs.Answer("Copy Racer Information, ", "1");
  chooserAnswers.push_back(F("old/SL1.RCR"));

  racefile::OpenRaceFile(F("new/CUP.RCR"), 0);
  EXPECT_TRUE(racefile::RaceOpen);
  EXPECT_EQ(racefile::RaceName, "CUP");
  EXPECT_EQ(optionsShown, 1);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].title, "Select Race File to Copy");
  for (const char* ext : {"HDR", "JRY", "FOR", "WTH", "DRW", "INC", "RCR", "SNS"})
    EXPECT_TRUE(fs::exists(F(std::string("new/CUP.") + ext))) << ext;
  // The .LGR file is the one companion that is not carried over, though the old race has it.
  EXPECT_FALSE(fs::exists(F("new/CUP.LGR")));
  const std::string racers = Read("new/CUP.RCR");
  // Both racers arrive as full records of 243 bytes. The bib in field 5 survives and the time in
  // field 15 is zero, as racer option 3 asks.
  ASSERT_EQ(racers.size(), 2u * 243u);
  EXPECT_EQ(FieldText(racers, 5), " 12");
  EXPECT_EQ(FieldSingle(racers, 15), 0.0f);
  // The old race's state went with it, into the new race's own state file.
  const std::string state = Read("new/CUP.MSR");
  // The first line must name the new race; a plain copy of the old state file would still point to
  // the old one.
  EXPECT_EQ(state.substr(0, state.find("\r\n")), "OP=" + F("new/CUP.RCR"));
  EXPECT_TRUE(results::RecalcNeeded);
  EXPECT_EQ(shell::PointsListUsed, "7");
  EXPECT_TRUE(points::RaceParaFactors().isParaActive());
  EXPECT_EQ(startorder::TopSeedCount, 4);
  EXPECT_EQ(PromptIndex("No Race File Opened"), -1);
}

TEST_F(OpenRace, ANewRaceWithoutCopyIsEmpty) {
  // With mode 0 a path that names no file starts a new race. The copy question gets no scripted
  // answer here, and nothing is copied.
  racefile::OpenRaceFile(F("NEW.RCR"), 0);
  EXPECT_TRUE(racefile::RaceOpen);
  EXPECT_TRUE(dialogs.WasAsked("COPY INFORMATION FROM OLD RACE FILE"));
  EXPECT_TRUE(fs::exists(F("NEW.RCR")));
  EXPECT_EQ(fs::file_size(F("NEW.RCR")), 0u);
  EXPECT_FALSE(fs::exists(F("NEW.HDR")));
  EXPECT_TRUE(shell::MainWindow.mainMenuButton);
  // The sub menu button stays off for a race without a header, although the race counts as open.
  EXPECT_FALSE(shell::MainWindow.subMenuButton);
}

TEST_F(OpenRace, ANewRaceCannotCopyFromItself) {
  fs::create_directories(dir.path() / "new");
  racefile::ShowCopyOptionsDialog = [] { racefile::ConfirmCopyOptions({}); };
  dialogs.Answer("COPY INFORMATION FROM OLD RACE FILE", "1");
  // "Copy R" is the beginning shared by the header and the racer question, so one entry serves
  // both.
  dialogs.Answer("Copy R", "1");
  chooserAnswers.push_back(F("new/CUP.RCR"));
  racefile::OpenRaceFile(F("new/CUP.RCR"), 0);
  EXPECT_TRUE(dialogs.WasAsked("Source and Target are the Same File"));
  // The refused copy leaves the new racer file empty, and the race still opens.
  EXPECT_EQ(fs::file_size(F("new/CUP.RCR")), 0u);
  EXPECT_TRUE(racefile::RaceOpen);
}

TEST_F(OpenRace, NewRaceFromTheMenuAsksForAValidName) {
  dialogs.Answer("COPY INFORMATION", "0");
  // The first name has a comma and the second a dot inside the name, so each is refused and the
  // chooser comes up again. The third is accepted: the name keeps its case, while the extension
  // becomes .RCR on disk.
  chooserAnswers = {F("bad,name.RCR"), F("cup.2024.RCR"), F("Cup1.rcr")};
  racefile::OpenRaceFile("", -1);
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_TRUE(requests[0].save);
  EXPECT_EQ(requests[0].title, "Indicate Save Location & Enter NEW Race File Name");
  EXPECT_TRUE(dialogs.WasAsked("Names CAN NOT contain"));
  EXPECT_TRUE(racefile::RaceOpen);
  EXPECT_EQ(racefile::RaceName, "Cup1");
  EXPECT_TRUE(fs::exists(F("Cup1.RCR")));
  EXPECT_EQ(PathSetting("Race Path"), dir.folder());
}

TEST_F(OpenRace, NewRaceRefusesARaceWithData) {
  MakeRace();
  dialogs.Answer("COPY INFORMATION", "0");
  // Neither answer has an extension. The first names a race that already has racers and is
  // refused, which leads to the second request.
  chooserAnswers = {F("race/SL1"), F("race/SL2")};
  racefile::OpenRaceFile("", 1);
  EXPECT_TRUE(dialogs.WasAsked("FILE ALREADY EXISTS"));
  EXPECT_EQ(racefile::RaceName, "SL2");
}

TEST_F(OpenRace, CancellingNewFailsWithText1108) {
  racefile::OpenRaceFile("", 1);
  EXPECT_FALSE(racefile::RaceOpen);
  EXPECT_TRUE(dialogs.WasAsked("No Race File Opened or Created"));
  // Without a race the caption shows the program title alone, with no path after it.
  EXPECT_EQ(shell::MainWindow.caption, "Trivenko");
  EXPECT_FALSE(shell::MainWindow.menuEnabled);
}

TEST_F(OpenRace, AnUnknownExtensionGivesMessage29ThenText1108) {
  MakeRace();
  Write("race/SL1.XYZ", "data");
  racefile::OpenRaceFile(F("race/SL1.XYZ"), 0);
  EXPECT_FALSE(racefile::RaceOpen);
  const int msg29 = PromptIndex("FILE FORMAT WAS NOT RECOGNIZABLE");
  const int text1108 = PromptIndex("No Race File Opened or Created");
  // Must stop the test if the first message is missing: with msg29 at -1, the order check below
  // would pass for any later prompt.
  ASSERT_GE(msg29, 0);
  EXPECT_GT(text1108, msg29);
  // A known extension of a race whose racer file is missing is refused the same way.
  Write("lone/SL9.HDR", HeaderFile("S", "M", "NAT"));
  racefile::OpenRaceFile(F("lone/SL9.HDR"), 0);
  EXPECT_FALSE(racefile::RaceOpen);
  // Refusing must not create the racer file. Only a path ending in .RCR may start a new race this
  // way, not one of its companion files.
  EXPECT_FALSE(fs::exists(F("lone/SL9.RCR")));
}

TEST_F(OpenRace, AKnownExtensionOpensTheRacersFile) {
  MakeRace();
  // Naming a companion file opens the race it belongs to, and the racer file is what gets
  // remembered as the last race.
  racefile::OpenRaceFile(F("race/SL1.HDR"), 0);
  EXPECT_TRUE(racefile::RaceOpen);
  EXPECT_EQ(racefile::LastRaceFile, F("race/SL1.RCR"));
}

TEST_F(OpenRace, CancellingTheOpenChooserReopensTheLastRace) {
  // No race has been opened yet, so cancelling has nothing to fall back on and fails.
  racefile::OpenRaceFile("", 0);
  EXPECT_FALSE(racefile::RaceOpen);
  EXPECT_TRUE(dialogs.WasAsked("No Race File Opened or Created"));
  MakeRace();
  chooserAnswers.push_back(F("race/SL1.RCR"));
  racefile::OpenRaceFile("", 0);
  EXPECT_TRUE(racefile::RaceOpen);
  EXPECT_EQ(requests.back().title, "Open Race File");
  EXPECT_EQ(PathSetting("Race Path"), racefile::RaceFolder);
  // A false value in memory: finding NAT again afterwards proves that cancelling reads the last
  // race from disk and does not simply keep the current state.
  racefile::RaceLevel = "XXX";
  racefile::OpenRaceFile("", 0);  // cancelled
  EXPECT_TRUE(racefile::RaceOpen);
  EXPECT_EQ(racefile::RaceName, "SL1");
  EXPECT_EQ(racefile::RaceLevel, "NAT");
}

TEST_F(OpenRace, NothingOfThePreviousRaceLeaksIntoTheNext) {
  MakeRace("a", "LGR");
  Write("a/SL1.MSR", StateFile(F("a/SL1.RCR"), "1", "5", "1", "2", " 8 "));
  Write("a/SL1.LGR", "LEAGUE STATE");
  racefile::OpenRaceFile(F("a/SL1.RCR"), 0);
  // These checks make sure that race A really set something other than the defaults; otherwise the
  // comparisons for race B would prove nothing.
  ASSERT_TRUE(points::RaceParaFactors().isParaActive());
  ASSERT_EQ(results::CalcRunsDone, "2");
  ASSERT_TRUE(league::CurrentLeague().IsLoaded());
  ASSERT_EQ(racefile::RaceLevel, "LGR");
  for (const std::string state : {"", "OP"}) {  // no state file, and one too short
    Write("b/RACE.RCR", CurrentRecord(Racer{}));
    if (!state.empty()) Write("b/RACE.MSR", state);
    racefile::OpenRaceFile(F("b/RACE.RCR"), 0);
    EXPECT_TRUE(racefile::RaceOpen) << state;
    EXPECT_FALSE(points::RaceParaFactors().isParaActive()) << state;
    EXPECT_EQ(results::CalcRunsDone, "0") << state;
    EXPECT_FALSE(results::RecalcNeeded) << state;
    EXPECT_EQ(startorder::TopSeedCount, 0) << state;
    EXPECT_EQ(shell::PointsListUsed, "0") << state;
    EXPECT_FALSE(league::CurrentLeague().IsLoaded()) << state;
    EXPECT_EQ(racefile::RaceLevel, "") << state;  // race B has no header
    EXPECT_EQ(racefile::HeaderTitles[1], "") << state;
    EXPECT_EQ(racefile::LeagueRegVersion, "") << state;
    EXPECT_FALSE(shell::MainWindow.subMenuButton) << state;
    // Loads race A again, so that the second pass also starts from a state full of another race's
    // values.
    racefile::OpenRaceFile(F("a/SL1.RCR"), 0);
  }
}

TEST_F(OpenRace, ALeagueRaceReadsItsRegistrationVersionAndLeagueState) {
  MakeRace("race", "LGR");
  Write("race/SL1.LGR", "SAVED LEAGUE");
  std::string ini = "[OTHER]\r\nx=1\r\n[Version]\r\n  Version=LGR 2024-B  \r\nno equals sign\r\n";
  // Pads the section with 300 lines, 8,890 bytes in all, to show that a section far longer than
  // 4092 bytes is read in full. The line without an equals sign must not end the reading.
  for (int i = 0; i < 300; ++i) ini += "line" + std::to_string(i) + "=" + std::string(20, 'v') + "\r\n";
  ini += "[NEXT-GROUPS]\r\nA=1\r\n";
  Write("prog/LGR Registration.ini", ini);
  shell::ProgramFolder = dir.folder() + "prog/";
  racefile::OpenRaceFile(F("race/SL1.RCR"), 0);
  // The whole first line of the section is kept, key included; only the blanks around it are
  // trimmed.
  EXPECT_EQ(racefile::LeagueRegVersion, "Version=LGR 2024-B");
  EXPECT_EQ(racefile::IniFilePath, dir.folder() + "prog/LGR Registration.ini");
  EXPECT_GT(racefile::IniSectionLength, 4092);
  EXPECT_EQ(league::CurrentLeague().SavedBytes(), "SAVED LEAGUE");
  Write("prog/LGR Registration.ini", "[NEXT-GROUPS]\r\nA=1\r\n");
  // A file that exists but has no [Version] section gives an empty version, not an error.
  EXPECT_EQ(racefile::ReadLeagueRegVersion(), "");
  racefile::RaceLevel = "NAT";
  EXPECT_EQ(racefile::ReadLeagueRegVersion(), "");
}

// Paths are Windows-1252 in memory and UTF-8 on disk: a race in a folder with an accented
// name reads and writes the same files as any other.
TEST_F(OpenRace, ARaceInAnAccentedFolderReadsAndWritesItsFiles) {
  // The escape ends by itself, since the p that follows is not a hexadecimal digit. The letter is
  // one byte here and two in the UTF-8 path on disk.
  const std::string folder = dir.folder() + "Coupe D\xE9part/";  // "Départ" in memory
  // The test's own file calls need the converted path, while everything passed to the program and
  // compared with its state uses the unconverted one. Mixing them would look in a folder that does
  // not exist.
  const std::string disk = common::NativePath(folder);
  fs::create_directories(disk);
  Racer wide;
  wide.group = "GROUP12345";
  testsupport::WriteFileBytes(disk + "SL1.RCR", CurrentRecord(Racer{}) + CurrentRecord(wide));
  testsupport::WriteFileBytes(disk + "SL1.HDR", HeaderFile("S", "M", "LGR"));
  testsupport::WriteFileBytes(disk + "SL1.MSR",
                              StateFile(folder + "SL1.RCR", "1", "4", "0", "2", " 15 "));
  testsupport::WriteFileBytes(disk + "SL1.SNS", "001AB\r\n");
  testsupport::WriteFileBytes(disk + "SL1.LGR", "SAVED LEAGUE");
  testsupport::WriteFileBytes(disk + "SL1.SD2", "x");
  racefile::OpenRaceFile(folder + "SL1.RCR", 0);
  ASSERT_TRUE(racefile::RaceOpen);
  EXPECT_EQ(racefile::RaceFolder, folder);
  EXPECT_TRUE(results::RecalcNeeded);
  EXPECT_EQ(shell::PointsListUsed, "4");
  EXPECT_EQ(startorder::TopSeedCount, 15);
  ASSERT_EQ(racefile::SnowSeedPositions.size(), 2u);
  EXPECT_EQ(racefile::SnowSeedPositions[1], "AB");
  EXPECT_EQ(league::CurrentLeague().SavedBytes(), "SAVED LEAGUE");
  // The width follows the longest group: "GROUP12345" has ten characters.
  EXPECT_EQ(entry::GroupWidth, 10);

  racefile::DeleteRaceFiles("SD2");
  EXPECT_FALSE(fs::exists(disk + "SL1.SD2"));
  shell::WriteRaceStateFile(racefile::LastRaceFile);
  // Compares the whole first line: 3 bytes for "OP=", the folder, 7 for "SL1.RCR" and 1 for the
  // carriage return, which makes folder.size() + 11. The path inside the file keeps its in-memory
  // form with the one-byte letter.
  EXPECT_EQ(testsupport::ReadFileBytes(disk + "SL1.MSR").substr(0, 4 + folder.size() + 7),
            "OP=" + folder + "SL1.RCR\r");
  // An empty state file is removed on reading.
  testsupport::WriteFileBytes(disk + "SL1.MSR", "OP");
  racefile::ReadRaceStateFile(racefile::LastRaceFile);
  EXPECT_FALSE(fs::exists(disk + "SL1.MSR"));
}

TEST_F(OpenRace, AMissingSnowSeedFileIsNoSnowSeed) {
  MakeRace();
  // An empty file still switches the snow seed on, with only the unused entry 0 in the list. It is
  // the file's existence that decides, as the removal below shows.
  Write("race/SL1.SNS", "");
  racefile::OpenRaceFile(F("race/SL1.RCR"), 0);
  EXPECT_TRUE(racefile::SnowSeedActive);
  EXPECT_EQ(racefile::SnowSeedPositions.size(), 1u);
  fs::remove(F("race/SL1.SNS"));
  racefile::OpenRaceFile(F("race/SL1.RCR"), 0);
  EXPECT_FALSE(racefile::SnowSeedActive);
  EXPECT_FALSE(fs::exists(F("race/SL1.SNS")));
}

}  // namespace

namespace {

TEST_F(OpenRace, FilesThatCannotNameARaceAreRefused) {
  // A dotted race name, and a racer file whose extension differs in case.
  Write("race/cup.2024.RCR", CurrentRecord(Racer{}));
  racefile::OpenRaceFile(F("race/cup.2024.RCR"), 0);
  EXPECT_FALSE(racefile::RaceOpen);
  // The name must not be cut at its first dot, which would create or open a different race called
  // "cup".
  EXPECT_FALSE(fs::exists(F("race/cup.RCR")));
  // A file name that is all extension names no race.
  for (const std::string name : {"race/.RCR", "race/.hidden.RCR"}) {
    // A separate script for each name, so a message caused by the previous name can't satisfy the
    // checks.
    testsupport::ScriptedDialogs local;
    racefile::OpenRaceFile(F(name), 0);
    EXPECT_FALSE(racefile::RaceOpen) << name;
    EXPECT_TRUE(local.WasAsked("FILE FORMAT WAS NOT RECOGNIZABLE")) << name;
    // The name has to be turned down by the format check itself, not by a run-time error that is
    // reported afterwards.
    EXPECT_FALSE(local.WasAsked("Error #")) << name;
  }
  Write("race/sl1.rcr", CurrentRecord(Racer{}));
  chooserAnswers.push_back(F("race/sl1.rcr"));
  racefile::OpenRaceFile("", 0);
  EXPECT_FALSE(racefile::RaceOpen);
  // Opening does not change the extension to upper case, unlike entering a new race name. The
  // check needs a file system that tells the two spellings apart.
  EXPECT_FALSE(fs::exists(F("race/sl1.RCR")));
  EXPECT_TRUE(dialogs.WasAsked("FILE FORMAT WAS NOT RECOGNIZABLE"));
}

}  // namespace
