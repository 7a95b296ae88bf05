// The entries menu's racer commands: their checks (header, racers, codex), the questions
// of the add command, and what they hand the entry form: RecType "RCR", RunNumber 0, one
// mode flag, the seed-points prompt, the category rule, the title and the captions. Every
// refusal leaves the mode flags cleared.
#include "menus/EntryCommands.h"

#include "menus/MenusFixture.h"
#include "racefile/FieldTables.h"
#include "racefile/JuryFile.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racers/RacerState.h"

namespace rf = racefile::rf;

namespace {

using menustest::MenusTest;
using shell::MenuForm;

using Command = void (*)(shell::MenuForm);

class EntryCommands : public MenusTest {
 protected:
  void OpenEntriesMenu() { shell::ShowForm(MenuForm::frmMenuEnt); }
  // Sets a codex that the add command accepts; rename, edit and delete are tested without one.
  void ValidCodex() { racefile::RaceCodex = "SUI1234.5678"; }
};

// One row for each command that works on a racer picked from the race. The mode member points at
// the global flag itself, so the test reads its value after the command has run, not the value at
// the time the table was built.
struct PickedCase {
  const char* name;
  Command command;
  bool* mode;
  const char* title;
  const char* item;
};
const PickedCase kPicked[] = {
    {"rename", menus::MenuChangeRacerName, &entry::ChangeNameMode, "Change Racer Name",
     "&Change Racers Name"},
    {"edit", menus::MenuEditRacerInformation, &entry::EditRacerMode, "Change Racer Data",
     "&Edit Racer Information"},
    {"delete", menus::MenuDeleteRacerFromRace, &entry::DeleteRacerMode, "Delete Racer from Race",
     "&Delete Racer From Race"},
};

// The first row lacks the racer file as well as the header, yet expects the header message, which
// fixes the order of the two checks. The other rows show that a missing racer file and an empty
// one are refused alike.
TEST_F(EntryCommands, RenameEditAndDeleteNeedTheHeaderThenRacers) {
  struct Race {
    const char* name;
    bool header;
    const char* racers;  // nullptr: no racer file
    const char* message;
  } races[] = {
      {"no header", false, nullptr, "RACE HEADER INFORMATION MISSING"},
      {"no racer file", true, nullptr, "RACER FILE IS EMPTY"},
      {"empty racer file", true, "", "RACER FILE IS EMPTY"},
  };
  for (const Race& race : races) {
    for (const PickedCase& c : kPicked) {
      SCOPED_TRACE(std::string(race.name) + ", " + c.name);
      // Files written in one round would still be there in the next, so both are removed before
      // the row decides which of them to write.
      std::filesystem::remove(Path("HDR"));
      std::filesystem::remove(Path("RCR"));
      if (race.header) UseHeader();
      if (race.racers) Write("RCR", race.racers);
      // A script of its own for each round; with a shared one, a message from an earlier command
      // could satisfy the check for this one.
      testsupport::ScriptedDialogs asked;
      OpenEntriesMenu();
      // The counter runs on through all rounds, so the checks compare it with its value just
      // before the command.
      const int shows = entryShows;
      c.command(MenuForm::frmMenuEnt);
      EXPECT_TRUE(asked.WasAsked(race.message));
      EXPECT_EQ(entryShows, shows);
      EXPECT_TRUE(OnView(MenuForm::frmMenuEnt)) << "the menu stays";
      EXPECT_FALSE(AnyModeSet());
    }
  }
}

TEST_F(EntryCommands, RenameEditAndDeleteOpenTheEntryFormOnTheirMode) {
  UseHeader();
  UseRacers();
  for (const PickedCase& c : kPicked) {
    SCOPED_TRACE(c.name);
    entry::ResetEntryModes();
    // The prompt flag and the run number start with values other than the expected ones, so the
    // checks below prove that the command sets them and does not merely find them right.
    shell::SeedPointsPrompt = false;
    entry::RunNumber = 2;
    OpenEntriesMenu();
    const int shows = entryShows;
    c.command(MenuForm::frmMenuEnt);
    ASSERT_EQ(entryShows, shows + 1);
    EXPECT_TRUE(*c.mode);
    EXPECT_EQ(entry::RecType, "RCR");
    EXPECT_EQ(entry::RunNumber, 0);
    EXPECT_TRUE(shell::SeedPointsPrompt);
    EXPECT_EQ(shell::EntryTitle, c.title);
    const shell::MenuFormState& form = shell::FormState(MenuForm::frmEntry);
    EXPECT_EQ(form.mnuSub, "&Race Entry Menu");
    EXPECT_EQ(form.mnuSubRtn, "&Return to &Race Entry Menu");
    EXPECT_EQ(form.mnuEntry, c.item);
    // An accepted command unloads the calling menu, whereas a refused one leaves it on view.
    EXPECT_FALSE(Loaded(MenuForm::frmMenuEnt));
    EXPECT_EQ(racefile::RacerCount, 3);
    EXPECT_TRUE(racers::PickListActive) << "the pick list is loaded for the entry form";
    // The entry form starts empty and waits for a racer to be chosen.
    EXPECT_EQ(racefile::cFLD[rf::Name][1], "");
    EXPECT_EQ(racefile::cFLD[rf::Card][1], "");
  }
}

TEST_F(EntryCommands, EditDerivesCategoriesOnlyWhenTheRaceHoldsAgeClasses) {
  UseHeader();
  UseRacers();  // seniors only
  // Starts as true, so the false expected after the first edit must come from the command, which
  // finds no age class among the seniors.
  entry::CategoryFromBirthYear = true;
  menus::MenuEditRacerInformation(MenuForm::frmMenuEnt);
  EXPECT_FALSE(entry::CategoryFromBirthYear);

  racefile::RacerRecord kid;
  // The first record of the racer file serves as a template: its bytes are cut out at the fixed
  // record length, and just the name and category are changed. Appended to the file, this one U10
  // racer among the seniors is enough to turn the rule on.
  kid.SetBytes(testsupport::ReadFileBytes(Path("RCR")).substr(0, racefile::kRacerRecordLength));
  kid.SetText(rf::Name, "PETIT Lea");
  kid.SetText(rf::Category, "U10");
  Write("RCR", testsupport::ReadFileBytes(Path("RCR")) + kid.Bytes());
  menus::MenuEditRacerInformation(MenuForm::frmMenuEnt);
  EXPECT_TRUE(entry::CategoryFromBirthYear);
}

TEST_F(EntryCommands, AddRacerRefusesARaceWithoutValidCodex) {
  UseHeader();
  // An empty codex and one of the wrong form are refused alike, before the question about the
  // points file is reached.
  for (const char* codex : {"", "NAT1234"}) {
    SCOPED_TRACE(codex);
    racefile::RaceCodex = codex;
    testsupport::ScriptedDialogs asked;
    OpenEntriesMenu();
    menus::MenuAddRacerToRace(MenuForm::frmMenuEnt);
    ASSERT_TRUE(asked.WasAsked("CODEX IS INCORRECT"));
    EXPECT_TRUE(asked.WasAsked("Please change it by Clicking on the HEADER Tab"));
    EXPECT_FALSE(asked.WasAsked("Add Racers from a Points File"));
    // Compared with 0 and not with an earlier count, because no round of this test may open the
    // form.
    EXPECT_EQ(entryShows, 0);
    EXPECT_TRUE(OnView(MenuForm::frmMenuEnt)) << "shown again";
    EXPECT_EQ(racefile::RaceCodex, codex) << "the race's codex is not touched";
    EXPECT_FALSE(AnyModeSet());
  }
}

TEST_F(EntryCommands, ALeagueRaceTakesRacersWithoutACodex) {
  // A league race has no jury screen on which a codex could be typed.
  UseHeader();
  UseRacers();
  racefile::RaceLevel = "LGR";
  // The codex is cleared, which would stop any other race, so passing the check here rests on the
  // league level alone.
  racefile::RaceCodex.clear();
  for (const char* source : {"1", "2"}) {  // typed in; from a points file (none chosen)
    SCOPED_TRACE(source);
    entry::ResetEntryModes();
    testsupport::ScriptedDialogs asked;
    asked.Answer("Add Racers from a Points File", source);
    asked.Answer("Calculate Category", "2");
    OpenEntriesMenu();
    const int shows = entryShows;
    menus::MenuAddRacerToRace(MenuForm::frmMenuEnt);
    EXPECT_FALSE(asked.WasAsked("CODEX IS INCORRECT"));
    EXPECT_TRUE(asked.WasAsked("Add Racers from a Points File"));
    // Only typing in opens the form. From a count of 0, the first round must end at 1 and the
    // second must stay at 1, since no points file was chosen.
    EXPECT_EQ(entryShows, shows + (std::string(source) == "1" ? 1 : 0));
  }
}

TEST_F(EntryCommands, AddRacerCancelledChangesOnlyTheRecordTypeAndRun) {
  UseHeader();
  ValidCodex();
  // Run 1 and the points list flag stand for what an earlier command left behind. Cancelling at
  // the first question still ends with record type RCR and run 0, so these two do not depend on
  // the answer.
  entry::RunNumber = 1;
  shell::PointsListMode = true;
  dialogs.Answer("Add Racers from a Points File", "0");
  OpenEntriesMenu();
  menus::MenuAddRacerToRace(MenuForm::frmMenuEnt);
  EXPECT_EQ(entryShows, 0);
  EXPECT_TRUE(OnView(MenuForm::frmMenuEnt));
  EXPECT_EQ(entry::RecType, "RCR");
  EXPECT_EQ(entry::RunNumber, 0);
  EXPECT_FALSE(AnyModeSet());
}

TEST_F(EntryCommands, AddRacerTypedInAsksTheCategoryRule) {
  UseHeader();
  UseRacers();
  ValidCodex();
  struct Case {
    const char* answer;
    bool category;
  } cases[] = {{"1", false}, {"2", true}, {"0", true}};  // No, Yes, closed
  // Only the answer No turns the category rule off; closing the question counts as Yes. The No
  // case runs first, so the second round must turn the rule back on.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    entry::ResetEntryModes();
    testsupport::ScriptedDialogs asked;
    asked.Answer("Add Racers from a Points File", "1");
    asked.Answer("Calculate Category", c.answer);
    OpenEntriesMenu();
    const int shows = entryShows;
    menus::MenuAddRacerToRace(MenuForm::frmMenuEnt);
    ASSERT_EQ(entryShows, shows + 1);
    EXPECT_EQ(entry::CategoryFromBirthYear, c.category);
    EXPECT_TRUE(entry::AddRacerMode);
    EXPECT_FALSE(shell::PointsListMode);
    EXPECT_TRUE(shell::SeedPointsPrompt);
    EXPECT_EQ(shell::EntryTitle, "Add Racer to Race");
    EXPECT_EQ(shell::FormState(MenuForm::frmEntry).mnuEntry, "&Add Racer To Race");
    EXPECT_FALSE(Loaded(MenuForm::frmMenuEnt));
    EXPECT_EQ(racefile::RacerCount, 3) << "the racer index is built";
  }
}

TEST_F(EntryCommands, AddRacerFromAPointsListThatIsNotLoadedReturnsToTheMenu) {
  UseHeader();
  ValidCodex();
  // Set beforehand to show that this path does not touch it: the rule belongs to typed-in racers,
  // and with no list loaded the command ends before the entry form.
  entry::CategoryFromBirthYear = true;
  dialogs.Answer("Add Racers from a Points File", "2");
  // No list chosen: the import answers nothing.
  OpenEntriesMenu();
  menus::MenuAddRacerToRace(MenuForm::frmMenuEnt);
  EXPECT_EQ(entryShows, 0);
  EXPECT_TRUE(OnView(MenuForm::frmMenuEnt)) << "loaded again";
  EXPECT_FALSE(AnyModeSet());
  EXPECT_TRUE(entry::CategoryFromBirthYear) << "left as the last command left it";
}

TEST_F(EntryCommands, ThePointsUpdateGivesTheMenuBackWhenItIsCancelled) {
  UseHeader();
  UseRacers();
  OpenEntriesMenu();
  // No answer is scripted for the update, so it ends as cancelled; the race name shows that the
  // open race was kept.
  menus::MenuUpdateRacersPoints(MenuForm::frmMenuEnt);
  EXPECT_TRUE(OnView(MenuForm::frmMenuEnt));
  EXPECT_EQ(racefile::RaceName, "SL1") << "no new race";
}

TEST_F(EntryCommands, UnloadingTheEntriesMenuEndsTheRun) {
  OpenEntriesMenu();
  // The run number is set after the menu was opened, so only the unloading can bring it back to 0.
  entry::RunNumber = 2;
  shell::UnloadForm(MenuForm::frmMenuEnt);
  EXPECT_EQ(entry::RunNumber, 0);
}

}  // namespace
