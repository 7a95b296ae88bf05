// The racer entry preparation as the draw and run-time commands reach it: what each
// command asks for, when the entry form opens with which record type, run and modes, and
// what a refusal leaves behind.
#include "menus/RacerEntryPrep.h"

#include "menus/DrawCommands.h"
#include "menus/RaceMenusFixture.h"
#include "menus/RunTimeCommands.h"
#include "racefile/RecordFields.h"
#include "reports/ViewerState.h"
#include "session/EntryModes.h"
#include "shell/MenuNavigation.h"

namespace rf = racefile::rf;

namespace {

using menustest::RaceMenusTest;
using shell::MenuForm;

// Runs the entry commands of the draw and run-time menus against race files on disk and checks the
// shared entry state they leave: mode flags, run number, form title and how often the entry form
// was shown. Each test starts from a slalom race with three racers and no start list, so a test
// that needs RN1 or RN2 writes it before calling the command. The prompts recorded by the dialogs
// tell a refusal from a command that went through.
class RacerEntryPrep : public RaceMenusTest {
 protected:
  void SetUp() override {
    RaceMenusTest::SetUp();
    Header("S");
    ThreeRacers();
    reports::ShowReportViewer = [this] { ++viewerShows; };
    dialogs.Answer("Sort Pick List", "2");
  }
  int viewerShows = 0;
};

TEST_F(RacerEntryPrep, TheDrawWarningContinuesToTheFormOrCancelsWithoutAMode) {
  // The list has to be there for the warning: without RN1 the draw commands ask nothing, as the
  // next test shows.
  Write("RN1", "LIST\r\n");
  struct Case {
    const char* answer;
    bool opens;
  } cases[] = {{"1", true}, {"0", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // The first case leaves the count at 1 and the mode on, while the second expects 0 and off, so
    // both are reset on each pass.
    entryShows = 0;
    entry::BibEntryMode = false;
    dialogs.Answer("Making Draw Changes", c.answer, 1);
    shell::ShowForm(MenuForm::frmMenuDrw);
    menus::MenuInputBibsAndStartPositions(MenuForm::frmMenuDrw);
    EXPECT_EQ(entryShows, c.opens ? 1 : 0);
    EXPECT_EQ(entry::BibEntryMode, c.opens);
    EXPECT_EQ(OnView(MenuForm::frmMenuDrw), !c.opens);
    EXPECT_TRUE(std::filesystem::exists(Path("RN1"))) << "nothing deleted here";
  }
  // Read after the loop, so the cancelled second pass must not have changed what the first one
  // set.
  EXPECT_EQ(entry::RecType, "RCR");
  EXPECT_EQ(shell::FormState(MenuForm::frmEntry).mnuSub, common::GetResString(1038));
}

TEST_F(RacerEntryPrep, DrawInputWithoutStartListsAsksNothingAndOffersThePickListOrder) {
  menus::MenuInsertLateEntries(MenuForm::frmMenuDrw);
  EXPECT_FALSE(dialogs.WasAsked("Making Draw Changes"));
  EXPECT_TRUE(dialogs.WasAsked("Sort Pick List"));
  EXPECT_EQ(entryShows, 1);
  EXPECT_TRUE(entry::LateEntryMode);
  // Draw input belongs to no run, hence 0 where the time commands set 1 or 2.
  EXPECT_EQ(entry::RunNumber, 0);
  EXPECT_EQ(shell::EntryTitle, common::GetResString(4406));
}

TEST_F(RacerEntryPrep, RunTimeInputNeedsTheStartListOfItsRun) {
  // An empty start list counts as none: the file exists, yet run 1 is refused.
  Write("RN1", "");
  struct Case {
    const char* name;
    void (*command)(MenuForm);
    const char* message;  // nullptr: the form opens
    int run;
  } cases[] = {
      {"run 1, empty RN1", menus::MenuInputRun1Times, "BEFORE ENTRY OF RUN 1 TIMES", 1},
      {"run 2 without RN2", menus::MenuInputRun2Times, "BEFORE ENTRY OF RUN 2 TIMES", 2},
      {"training run 2 without RN2", menus::MenuInputTraining2Times, nullptr, 2},
  };
  // The refused cases come first because nothing here resets the mode flags, and the training case
  // leaves them on.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    entryShows = 0;
    // Comparing with this count proves that the last prompt comes from this command and not from
    // an earlier case.
    const size_t asked = dialogs.Prompts().size();
    shell::ShowForm(MenuForm::frmMenuRuns);
    c.command(MenuForm::frmMenuRuns);
    const bool refused = c.message != nullptr;
    if (refused) {
      ASSERT_GT(dialogs.Prompts().size(), asked);
      EXPECT_NE(dialogs.Prompts().back().find(c.message), std::string::npos);
      EXPECT_TRUE(OnView(MenuForm::frmMenuRuns));
      EXPECT_FALSE(entry::RunTimeMode) << "a refused command leaves no mode";
      EXPECT_FALSE(entry::TrainingRun2Mode);
    } else {
      EXPECT_EQ(entry::RunNumber, c.run);
      EXPECT_TRUE(entry::RunTimeMode);
      EXPECT_TRUE(entry::TrainingRun2Mode);
      EXPECT_TRUE(entry::SkipBlankBibMessage);
      EXPECT_EQ(shell::FormState(MenuForm::frmEntry).mnuSub, common::GetResString(1044));
    }
    EXPECT_EQ(entryShows, refused ? 0 : 1);
  }
  EXPECT_FALSE(dialogs.WasAsked("Sort Pick List")) << "times are found by bib";
}

TEST_F(RacerEntryPrep, ARefusedTrainingRunLiftsNoLaterRunTwoDemand) {
  std::filesystem::remove(Path("RCR"));
  menus::MenuInputTraining2Times(MenuForm::frmMenuRunD);  // refused: no racers
  EXPECT_TRUE(dialogs.WasAsked("RACER FILE IS EMPTY"));
  EXPECT_FALSE(entry::TrainingRun2Mode);
  ThreeRacers();
  // RN2 is missing for both commands. A training flag left over from the refusal could let run 2
  // through, as training run 2 needs no list.
  menus::MenuInputRun2Times(MenuForm::frmMenuRuns);
  EXPECT_TRUE(dialogs.WasAsked("BEFORE ENTRY OF RUN 2 TIMES"));
  EXPECT_EQ(entryShows, 0);
}

TEST_F(RacerEntryPrep, ADoubledBibShowsTheBibReportAndNoForm) {
  // Bib 1 stands on two racers while the start positions stay distinct, and RN1 is filled below,
  // so the doubled bib is the only reason to refuse.
  Racers({{"ALPHA Anna", "1", "1"}, {"BRAVO Berta", "1", "2"}, {"CHARLIE Carla", "3", "3"}});
  Write("RN1", "LIST\r\n");
  shell::ShowForm(MenuForm::frmMenuRuns);
  menus::MenuInputRun1Times(MenuForm::frmMenuRuns);
  EXPECT_EQ(viewerShows, 1);
  EXPECT_EQ(entryShows, 0);
  EXPECT_FALSE(Loaded(MenuForm::frmMenuRuns));
  EXPECT_TRUE(shell::MenuOpenFlags[MenuForm::frmMenuTms]) << "the viewer returns to the times";
  EXPECT_FALSE(entry::RunTimeMode);
}

TEST_F(RacerEntryPrep, TimeEntrySetsTheTimesAsEnteredToTheRunTimes) {
  openfix::Racer r;
  r.bib = "1";
  r.start1 = "1";
  racefile::RacerRecord rec;
  rec.SetBytes(openfix::CurrentRecord(r));
  // Only the entered time is zeroed, so the record starts with an entered time that differs from
  // its run time r.run1.
  rec.SetSingle(rf::Run1Entered, 0.0f);
  Write("RCR", rec.Bytes());
  Write("RN1", "LIST\r\n");
  menus::MenuInputTraining1Times(MenuForm::frmMenuRunD);
  EXPECT_EQ(entryShows, 1);
  racefile::RacerRecord back;
  // Record 1 is read back from the disk, so the command must have saved the change and not just
  // held it in memory.
  ASSERT_TRUE(racefile::ReadRacerFileRecord(Path("RCR"), 1, back));
  EXPECT_FLOAT_EQ(back.Single(rf::Run1Entered), r.run1);
}

}  // namespace
