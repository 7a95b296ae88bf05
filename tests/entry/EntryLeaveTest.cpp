// Leaving the entry form with a racer half typed, without its window: the exit, the return
// to the main menu and the program's end ask whether to save it first; Yes saves, No drops
// it, Cancel stays on the form with the typing kept.
#include "entry/EntryLeave.h"

#include "EntryFixture.h"
#include "EntryFormDriver.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "entry/EntryForm.h"
#include "menus/EntryCommands.h"
#include "menus/MenuInstall.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFiles.h"
#include "racers/RacerState.h"
#include "session/ShellState.h"
#include "shell/MainWindowCommands.h"
#include "shell/MenuState.h"
#include "shell/StatusCommands.h"

namespace {

using entrytest::EntryFormDriver;
using racefile::Fit;
using shell::MenuForm;

class EntryLeave : public entrytest::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    menus::InstallMenus();
    shell::TabLook = false;
    shell::Windows.showEntryForm = [] { entry::EntryFormActivate(); };
    shell::Windows.quitProgram = [this] { ++quits; };
    const std::string parameters = "XXX" + Fit("12-03-2026/ MTRBL", 43) + " SMNAT1000.00 0 00";
    testsupport::WriteFileBytes(
        dir.file("SL1.HDR"), Fit("ALPINE SKI CLUB", 65) + Fit("SPRING CUP", 65) + Fit("", 65 * 3) +
                                 Fit(parameters, 65) + Fit("FOOTER 1", 65) + Fit("", 65 * 3));
    racefile::HDRREAD(dir.file("SL1.HDR"), racefile::HeaderMode::Read);
    WriteRacers({{"SMITH John", "1234567"}});
    racefile::RaceCodex = "NAT26.0001";
  }

  // Add Racer with DOE Jane typed up to her club (card and gender before it); the name came from
  // the name dialog.
  void HalfTypedRacer() {
    dialogs.Answer(common::GetResString(2004), "1");  // typed in, not from a points file
    dialogs.Answer(common::GetResString(2007), "0");
    shell::PointsEntryWanted = false;
    menus::MenuAddRacerToRace(MenuForm::frmMenuEnt);
    ASSERT_TRUE(FormLoaded());
    racers::NameDialogArmed = false;
    form.Click(1);
    form.Type("DOE Jane");
    form.Click(Box(2));
    form.Type("7654321");
    form.Click(Box(21));
    form.Type("M");
    form.Click(Box(3));
    form.Type("MTRBL");
    ASSERT_TRUE(racers::RecordChanged);
  }
  bool FormLoaded() const { return shell::FormState(MenuForm::frmEntry).loaded; }
  int Records() const { return static_cast<int>(racefile::RacerFileRecordCount(RacerFile())); }

  EntryFormDriver form;
  int quits = 0;
};

TEST_F(EntryLeave, ExitAsksToSaveTheTypingCancelStaysNoDropsYesSaves) {
  const std::string question = common::GetResString(2022);
  HalfTypedRacer();
  dialogs.Answer(question, "0", 1);  // Cancel
  form.ClickExit();
  EXPECT_TRUE(FormLoaded());
  EXPECT_EQ(entry::BoxText(Box(3)), "MTRBL");
  EXPECT_EQ(Records(), 1);
  const common::QueryBoxView& asked = dialogs.Views().back();
  EXPECT_EQ(asked.prompt.find(question), 0u);
  EXPECT_EQ(asked.buttons[0], "&Yes");
  EXPECT_EQ(asked.buttons[1], "&No");
  EXPECT_TRUE(asked.buttonVisible[0] && asked.buttonVisible[1]);
  EXPECT_EQ(asked.cancelCaption, "&Cancel");

  dialogs.Answer(question, "2", 1);  // No
  form.ClickExit();
  EXPECT_FALSE(FormLoaded());
  EXPECT_EQ(Records(), 1);
  EXPECT_TRUE(shell::FormState(MenuForm::frmMenuEnt).visible);

  HalfTypedRacer();
  dialogs.Answer(question, "1", 1);  // Yes
  form.ClickExit();
  EXPECT_FALSE(FormLoaded());
  ASSERT_EQ(Records(), 2);
  racefile::RacerRecord saved;
  ASSERT_TRUE(racefile::ReadRacerFileRecord(RacerFile(), 2, saved));
  EXPECT_EQ(common::TrimStr(saved.Text(1)), "DOE Jane");
  EXPECT_EQ(common::TrimStr(saved.Text(3)), "MTRBL");
}

TEST_F(EntryLeave, TheReturnToTheMainMenuAsksToo) {
  HalfTypedRacer();
  dialogs.Answer(common::GetResString(2022), "0", 1);
  entry::ReturnToMainMenu();
  EXPECT_TRUE(FormLoaded());
  dialogs.Answer(common::GetResString(2022), "1", 1);
  entry::ReturnToMainMenu();
  EXPECT_FALSE(FormLoaded());
  EXPECT_EQ(Records(), 2);
}

TEST_F(EntryLeave, TheProgramsEndSavesOrDropsTheTypingAsAnswered) {
  const std::string question = common::GetResString(2022);
  const std::string sure = common::GetResString(2010);
  HalfTypedRacer();
  dialogs.Answer(question, "0", 1);  // Cancel: the program goes on
  EXPECT_FALSE(shell::ConfirmExit());
  EXPECT_TRUE(FormLoaded());
  EXPECT_FALSE(dialogs.WasAsked(sure));

  dialogs.Answer(question, "1", 1);  // Yes: saved, and no second question
  EXPECT_TRUE(shell::ConfirmExit());
  EXPECT_FALSE(dialogs.WasAsked(sure));
  EXPECT_EQ(Records(), 2);

  // Nothing unsaved: only the usual question.
  dialogs.Answer(sure, "0", 1);
  EXPECT_FALSE(shell::ConfirmExit());
  EXPECT_TRUE(dialogs.WasAsked(sure));
}

}  // namespace
