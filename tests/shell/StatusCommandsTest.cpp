// The status commands: keys and panel clicks, the panels they paint, the time format
// switch, the seed-points call and the club filter.
#include <gtest/gtest.h>

#include "common/StringTable.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RecordFields.h"
#include "session/ShellState.h"
#include "shell/StatusCommands.h"
#include "support/ResetState.h"

using shell::MainWindow;

namespace rf = racefile::rf;

namespace {

// Stands in for the entry form: the hooks in shell::Entry capture this fixture and read or write
// its members. The help members start at -1, so a hook that was never called can be told from one
// called with false (0) or true (1).
class StatusCommands : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }

  // An entry form that is loaded, its help applying, with a run-time box in focus.
  void EntryFormOpen(const std::string& timeBox) {
    // Also serves to refill the box, since calling it again replaces the text and installs the
    // same hooks.
    box = timeBox;
    shell::Entry.helpActive = [] { return true; };
    shell::Entry.showEntryHelp = [this](bool shown) { entryHelp = shown ? 1 : 0; };
    shell::Entry.showPointsHelp = [this](bool shown) { pointsHelp = shown ? 1 : 0; };
    shell::Entry.focusedTimeBox = [this](std::string& text) {
      // Returning false leaves text untouched and reports that no run-time box has the focus.
      if (!timeFocused) return false;
      text = box;
      return true;
    };
    shell::Entry.setFocusedTimeBox = [this](const std::string& text) { box = text; };
  }
  std::string Panel(int n) const { return MainWindow.panelTexts[n]; }
  int Bevel(int n) const { return MainWindow.panelBevels[n]; }

  std::string box;
  bool timeFocused = true;
  int entryHelp = -1;
  int pointsHelp = -1;
};

// The panel names the current state, and a click on it switches to the other one: INSERT becomes
// OVERTYPE and back. The bevel moves with the text, 2 for overtype and 1 for insert.
TEST_F(StatusCommands, InsertTogglesAndPanelOneFollows) {
  shell::ProcessEditKey(shell::kKeyInsert, 0);
  EXPECT_EQ(shell::OvertypeOn, 1);
  EXPECT_EQ(Panel(1), "OVERTYPE");
  EXPECT_EQ(Bevel(1), 2);
  shell::ProcessEditKey(shell::kKeyInsert, 0);
  EXPECT_EQ(shell::OvertypeOn, 0);
  EXPECT_EQ(Panel(1), "INSERT");
  EXPECT_EQ(Bevel(1), 1);
  // A click on the panel runs the command it names.
  shell::DoStatusPanelCommand(1);
  EXPECT_EQ(Panel(1), "OVERTYPE");
  shell::DoStatusPanelCommand(1);
  EXPECT_EQ(Panel(1), "INSERT");
}

// Unlike panel 1, panel 7 names what the next press will do. Help starts on, so the first F9 sets
// the flag to 0 and the caption offers to turn it on again.
TEST_F(StatusCommands, F9TogglesHelpAndBothHelpBoxesFollow) {
  EntryFormOpen("");
  // The points window must count as open too, as its help box is expected to follow the key along
  // with the entry form's.
  shell::PointsEntryOpen = true;
  shell::FieldHelpOn = 1;
  shell::ProcessEditKey(shell::kKeyF9, 0);
  EXPECT_EQ(shell::FieldHelpOn, 0);
  EXPECT_EQ(Panel(7), "F9= Help On");
  EXPECT_EQ(Bevel(7), 2);
  EXPECT_EQ(entryHelp, 0);
  EXPECT_EQ(pointsHelp, 0);
  shell::ProcessEditKey(shell::kKeyF9, 0);
  EXPECT_EQ(Panel(7), "F9= Help Off");
  EXPECT_EQ(Bevel(7), 1);
  EXPECT_EQ(entryHelp, 1);
  EXPECT_EQ(pointsHelp, 1);
  shell::DoStatusPanelCommand(7);
  EXPECT_EQ(shell::FieldHelpOn, 0);
  EXPECT_EQ(Panel(7), "F9= Help On");
}

// The key still flips the flag from 1 to 0 without a form; only the caption is blank. If the click
// on the blank counted as a command, the flag would be back at 1.
TEST_F(StatusCommands, WithoutAnEntryFormPanelSevenIsBlankAndItsClickDoesNothing) {
  shell::FieldHelpOn = 1;
  shell::ProcessEditKey(shell::kKeyF9, 0);
  EXPECT_EQ(Panel(7), " ");
  shell::DoStatusPanelCommand(7);
  EXPECT_EQ(shell::FieldHelpOn, 0) << "the blank is no command";
  EXPECT_EQ(Panel(1), "INSERT") << "every key paints panel 1";
}

// The second argument is compared as a whole and not tested bit by bit: 1 gives backward (-1),
// while 3, which contains the same bit, gives forward like 0.
TEST_F(StatusCommands, TabSetsTheDirectionByTheShiftStateAlone) {
  shell::ProcessEditKey(shell::kKeyTab, 1);
  EXPECT_EQ(shell::TabDirection, -1);
  shell::ProcessEditKey(shell::kKeyTab, 3);
  EXPECT_EQ(shell::TabDirection, 1);
  shell::ProcessEditKey(shell::kKeyTab, 0);
  EXPECT_EQ(shell::TabDirection, 1);
}

TEST_F(StatusCommands, F5OpensTheRacerViewerOnlyWithARaceOpen) {
  int opened = 0, kept = 0;
  shell::Windows.showRacerViewer = [&] { ++opened; };
  shell::Entry.keepFieldValues = [&] { ++kept; };
  shell::ProcessEditKey(shell::kKeyF5, 0);
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(MainWindow.fileMenuEnabled) << "nothing changes without a race";

  racefile::RaceOpen = true;
  // The field values are kept once for the one opening, and the File and Preferences menus and the
  // toolbar are disabled along with it.
  shell::ProcessEditKey(shell::kKeyF5, 0);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(kept, 1);
  EXPECT_FALSE(MainWindow.fileMenuEnabled);
  EXPECT_FALSE(MainWindow.prefMenuEnabled);
  EXPECT_FALSE(MainWindow.toolbarEnabled);
  // The command text reaches the same action as the key, so the counter goes from 1 to 2.
  shell::DoStatusCommand("View Racers");
  EXPECT_EQ(opened, 2);
}

// A plain number of seconds above 60 is split up: 83.45 is 60 + 23.45 and gives 1:23.45, and
// 3725.5 is 3600 + 120 + 5.5 and gives 1:02:05.50, padded to two decimals. A time with a colon
// goes back to seconds. Exactly 60, smaller values and blanks stay as typed.
TEST_F(StatusCommands, F8SwitchesTheFocusedRunTime) {
  struct Case {
    const char* typed;
    const char* after;
  } cases[] = {
      {"83.45", "1:23.45"}, {"1:23.45", "83.45"},     {"45.20", "45.20"},
      {"60", "60"},         {"3725.5", "1:02:05.50"}, {"   ", "   "},
  };
  for (const Case& c : cases) {
    EntryFormOpen(c.typed);
    shell::ProcessEditKey(shell::kKeyF8, 0);
    EXPECT_EQ(box, c.after) << c.typed;
  }
  EntryFormOpen("83.45");
  timeFocused = false;  // another box has the focus
  shell::DoStatusCommand("F8 = Time Format");
  EXPECT_EQ(box, "83.45");
}

// Command texts are compared with the string table of the current language, so code that sends one
// must take it from GetResString and not spell it out.
TEST_F(StatusCommands, CommandsAreMatchedInTheLanguageInUse) {
  common::LangIndex = 1;
  shell::DoStatusCommand("OVERTYPE");
  EXPECT_EQ(shell::OvertypeOn, 0) << "an English text in French is no command";
  // Text 1081 is the command that turns overtype on, and 1080 is what panel 1 shows afterwards,
  // the counterpart of INSERT turning into OVERTYPE on a click.
  shell::DoStatusCommand(common::GetResString(1081));
  EXPECT_EQ(shell::OvertypeOn, 1);
  EXPECT_EQ(Panel(1), common::GetResString(1080));
}

// Each refusal hands back the points passed in. The league level is tried with a valid name and
// the blank name with a valid level, so each condition is shown to be enough by itself.
TEST_F(StatusCommands, SeedPointsWindowOnlyForANamedRacerOfAPointsRace) {
  int shown = 0;
  shell::Entry.showPointsEntry = [&] { ++shown; };
  // Any code but SG yields a question mark, which would show up in the result if the wrong
  // discipline were passed.
  shell::Entry.disciplinePoints = [](const std::string& code) {
    return code == "SG" ? std::string("  45.10") : std::string("?");
  };
  racefile::RaceDiscipline = "SG";
  racefile::RaceLevel = "LGR";
  racefile::cFLD[rf::Name][1] = "SMITH John";
  EXPECT_EQ(shell::EnterRacerPoints("12.00"), "12.00");
  racefile::RaceLevel = "FIS";
  racefile::cFLD[rf::Name][1] = "   ";
  EXPECT_EQ(shell::EnterRacerPoints("12.00"), "12.00");
  EXPECT_EQ(shown, 0);
  racefile::cFLD[rf::Name][1] = "SMITH John";
  EXPECT_EQ(shell::EnterRacerPoints("12.00"), "  45.10");
  EXPECT_EQ(shown, 1);
  // Switched off in the window for the rest of the command: the points typed in it this
  // time still reach the box, and the window is not offered again.
  shell::Entry.showPointsEntry = [&] {
    ++shown;
    shell::PointsEntryWanted = false;
  };
  EXPECT_EQ(shell::EnterRacerPoints("12.00"), "  45.10");
  // The flag cleared during the previous call takes effect here: the count stays at 2 and the
  // argument comes back unchanged.
  EXPECT_EQ(shell::EnterRacerPoints("12.00"), "12.00");
  EXPECT_EQ(shown, 2);
}

// Empty text, blanks and a text containing a star all become five spaces, whatever their length;
// other text is returned as it is.
TEST_F(StatusCommands, BlankStarValue) {
  EXPECT_EQ(shell::BlankStarValue(""), "     ");
  EXPECT_EQ(shell::BlankStarValue("   "), "     ");
  EXPECT_EQ(shell::BlankStarValue("SK*M"), "     ");
  EXPECT_EQ(shell::BlankStarValue("SKIM"), "SKIM");
}

}  // namespace
