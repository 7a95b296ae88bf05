// The checks and deletions over the open race's file set.
#include <gtest/gtest.h>

#include <filesystem>

#include "RaceFixtures.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceFileSet.h"
#include "session/CalcState.h"
#include "support/ScriptedDialogs.h"

using namespace openfix;
namespace fs = std::filesystem;

namespace {

// Runs the presence checks, the deletions and the version caption against real files in a
// temporary directory. SetUp points the shared RaceFolder and RaceName at that directory, so calls
// that take only letters or extensions land on files named SL1. A case writes files of chosen
// size, then judges by the return value, by the prompts that the scripted dialogs collect, and by
// globals that the calls change. Those globals outlive a case, so the state is reset before and
// after it.
class OpenFileSet : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset has to come before the folder and name are set, since it clears shared state and
    // would wipe them.
    CleanState();
    racefile::RaceFolder = dir.folder();
    racefile::RaceName = "SL1";
  }
  void TearDown() override { CleanState(); }
  std::string F(const std::string& ext) { return dir.file("SL1." + ext); }
  void Write(const std::string& ext, const std::string& bytes) {
    testsupport::WriteFileBytes(F(ext), bytes);
  }

  testsupport::TempDir dir;
  testsupport::ScriptedDialogs dialogs;
};

TEST_F(OpenFileSet, HeaderIsTestedFirstWhateverTheOrder) {
  // Header and racer file are both missing and R stands first, yet the single prompt is about the
  // header: H is tested first and its failure ends the check. Lower-case letters count too.
  EXPECT_FALSE(racefile::CheckRecordFiles("rh"));
  ASSERT_EQ(dialogs.Prompts().size(), 1u);
  EXPECT_NE(dialogs.Prompts()[0].find("RACE HEADER INFORMATION MISSING"), std::string::npos);
  EXPECT_FALSE(fs::exists(F("HDR")));
}

TEST_F(OpenFileSet, SilentModeSilencesOnlyTheHeader) {
  // The header file exists, but its gender is blank, and that alone fails the H check.
  Write("HDR", HeaderFile("S", " ", "NAT"));
  EXPECT_FALSE(racefile::CheckRecordFiles("H", "SILENT"));
  EXPECT_TRUE(dialogs.Prompts().empty());
  Write("HDR", HeaderFile("S", "M", "NAT"));
  // With gender M the header passes, so the failure now comes from J, whose message appears in
  // spite of SILENT.
  EXPECT_FALSE(racefile::CheckRecordFiles("HJ", "SILENT"));
  EXPECT_TRUE(dialogs.WasAsked("JURY & TECH. DATA MISSING"));
  EXPECT_EQ(racefile::RaceLevel, "NAT");
}

TEST_F(OpenFileSet, EachLetterHasItsMessage) {
  Write("HDR", HeaderFile("S", "M", "NAT"));
  struct Case {
    std::string letters, missing, message;
  } cases[] = {
      {"J", "JRY", "JURY & TECH. DATA MISSING"},
      {"F", "FOR", "COURSE SETTER & FORERUNNERS MISSING"},
      {"W", "WTH", "WEATHER INFORMATION MISSING"},
      {"R", "RCR", "RACER FILE IS EMPTY"},
  };
  for (const Case& c : cases) {
    // A fresh script for each row starts the prompt count at zero, so the count of one below
    // belongs to this row alone.
    testsupport::ScriptedDialogs local;
    // Whole records: a weather file without one is removed when the header is read.
    for (const char* ext : {"JRY", "FOR", "WTH", "RCR"})
      Write(ext, c.missing == ext ? "" : std::string(243, 'd'));
    // One file is empty and the other three are filled, so exactly one prompt also shows that the
    // other letters passed.
    EXPECT_FALSE(racefile::CheckRecordFiles("HJFWR")) << c.letters;
    ASSERT_EQ(local.Prompts().size(), 1u) << c.letters;
    EXPECT_NE(local.Prompts()[0].find(c.message), std::string::npos) << c.letters;
  }
  for (const char* ext : {"JRY", "FOR", "WTH"}) Write(ext, std::string(75, 'd'));
  // T reads the racer file, so this one needs a real record and not filler bytes.
  Write("RCR", CurrentRecord(Racer{}));
  EXPECT_TRUE(racefile::CheckRecordFiles("TRWFJH"));
}

TEST_F(OpenFileSet, ReadableTestWithoutRacerFile) {
  EXPECT_TRUE(racefile::CheckRecordFiles("T"));
  EXPECT_FALSE(fs::exists(F("RCR")));  // nothing is created by a check
  // T alone passes without a racer file; it is the added R that demands one.
  EXPECT_FALSE(racefile::CheckRecordFiles("RT"));
  EXPECT_TRUE(dialogs.WasAsked("RACER FILE IS EMPTY"));
  Racer r;
  r.name = "LAST Racer";
  Write("RCR", CurrentRecord(Racer{}) + CurrentRecord(r));
  EXPECT_TRUE(racefile::CheckRecordFiles("T"));
  // After T the second of the two records is the one left in cFLD, its name without the padding
  // blanks.
  EXPECT_EQ(racefile::cFLD[1][1], "LAST Racer");
}

TEST_F(OpenFileSet, DeleteRaceFilesSetsItsFlagsAndKeepsEmptyFiles) {
  results::CalcRunsDone = 2;
  racefile::SnowSeedActive = true;
  // Neither file exists here: naming the extension is enough to reset the state that goes with it.
  racefile::DeleteRaceFiles("CLC,SNS");
  EXPECT_EQ(results::CalcRunsDone, 0);
  EXPECT_FALSE(racefile::SnowSeedActive);
  // A file of zero length stays on disk although the list names it, while SD2 with one byte goes.
  Write("CLC", "");
  Write("SD2", "x");
  Write("SD3", "y");
  racefile::DeleteRaceFiles("CLC,SD2,\"SD3\"");
  EXPECT_TRUE(fs::exists(F("CLC")));
  EXPECT_FALSE(fs::exists(F("SD2")));
  EXPECT_TRUE(fs::exists(F("SD3")));  // the field is used as it stands, quotes and all
  EXPECT_TRUE(dialogs.Prompts().empty());
}

// Whatever outdates the official results (changed run times, a new calculation) outdates
// the league team report, a league race's official results, with them.
TEST_F(OpenFileSet, TheOfficialResultsTakeTheLeagueTeamReportWithThem) {
  for (const char* ext : {"OFC", "RGR", "UFC"}) Write(ext, "old standings");
  racefile::DeleteRaceFiles("UFC");
  EXPECT_TRUE(fs::exists(F("RGR")));
  // RGR is not in this list; it goes because OFC is. The earlier call without OFC left it alone.
  racefile::DeleteRaceFiles("TRN,CLC,UFC,SD2,SD3,SD6,SD7,OFC");
  EXPECT_FALSE(fs::exists(F("OFC")));
  EXPECT_FALSE(fs::exists(F("RGR")));
}

TEST_F(OpenFileSet, AllAndAny) {
  Write("RN1", "data");
  // An empty file counts as missing for both tests, so RN2 fails the first and adds nothing to the
  // second.
  Write("RN2", "");
  EXPECT_FALSE(racefile::AllRaceFilesExist("RN1,RN2"));
  EXPECT_TRUE(racefile::AnyRaceFileExists("RN1,RN2"));
  EXPECT_FALSE(racefile::AnyRaceFileExists("RN2,RC1"));
  Write("RN2", "data");
  EXPECT_TRUE(racefile::AllRaceFilesExist("RN1,RN2"));
}

TEST_F(OpenFileSet, IniVersionCaptionStandsLeftOfCentre) {
  racefile::LeagueRegVersion = "V 2024";
  racefile::RaceLevel = "NAT";
  EXPECT_EQ(racefile::IniVersionCaption(10), "");
  racefile::RaceLevel = "LGR";
  // The text has 6 characters, which leaves 4 of the width of 10: one blank goes to the left and
  // three to the right.
  EXPECT_EQ(racefile::IniVersionCaption(10), " V 2024   ");
  EXPECT_EQ(racefile::IniVersionCaption(0), "");
  EXPECT_EQ(racefile::IniVersionCaption(), "");
}

TEST_F(OpenFileSet, ReturnToMainWindowShowsTheSplash) {
  racefile::ReturnToMainWindow();
  EXPECT_TRUE(shell::SplashWanted);
  EXPECT_TRUE(shell::SplashVisible);
  EXPECT_TRUE(shell::MainWindow.visible);
}

}  // namespace
