// The main menu: the file check of each work area before its sub-menu opens, the league
// refusal of the calculation, the toolbar and captions of its activation, and its ways
// out, which all end on the bare main window with the splash.
#include "menus/MainMenu.h"

#include "menus/MenusFixture.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceDialogs.h"

namespace {

using menus::MainMenuItem;
using menustest::MenusTest;
using shell::MenuForm;

// Opens the main menu on a race whose files and globals a test has just set up, clicks an item or
// a way out, and reads the result from the forms' loaded and visible flags, MenuOpenFlags, the
// toolbar buttons and the recorded prompts. The race has to be in place before Open or the click,
// since both look at it. The fixture resets the shared state around each test, but inside a test
// one step's forms and files carry over to the next until they are unloaded or removed.
class MainMenu : public MenusTest {
 protected:
  void Open() { shell::ShowForm(MenuForm::frmMenuMain); }
  bool Button(int b) const { return shell::MainWindow.toolButtons[b]; }
};

struct ItemCase {
  MainMenuItem item;
  const char* name;
};
// The position here is also the index into each race's expected array, so both must keep the same
// order and length: kAreas[4], the calculation, is judged by expected[4].
const ItemCase kAreas[] = {
    {MainMenuItem::mnuHdr, "header"},       {MainMenuItem::mnuEnt, "entries"},
    {MainMenuItem::mnuDrw, "draw"},         {MainMenuItem::mnuTms, "run times"},
    {MainMenuItem::mnuCalc, "calculation"}, {MainMenuItem::mnuRpt, "reports"},
    {MainMenuItem::mnuOut, "outputs"}};

TEST_F(MainMenu, EachAreaChecksTheFilesItNeeds) {
  // "" opens; otherwise the message that stops it.
  struct Race {
    const char* name;
    bool header;
    // nullptr leaves the race without a racer file, "" writes one of zero length, and other text
    // copies the fixture's racers; the text itself is not written.
    const char* racers;
    const char* expected[7];
  } races[] = {
      {"no header",
       false,
       nullptr,
       {"", "RACE HEADER INFORMATION MISSING", "RACE HEADER INFORMATION MISSING",
        "RACE HEADER INFORMATION MISSING", "RACE HEADER INFORMATION MISSING",
        "RACE HEADER INFORMATION MISSING", ""}},
      {"empty racer file",
       true,
       "",
       {"", "", "RACER FILE IS EMPTY", "RACER FILE IS EMPTY", "WEATHER INFORMATION MISSING",
        "RACER FILE IS EMPTY", ""}},
      {"racers without weather",
       true,
       "racers",
       {"", "", "", "", "WEATHER INFORMATION MISSING", "", ""}},
  };
  for (const Race& race : races) {
    // UseHeader and UseRacers copy without an overwrite option, which fails on an existing target,
    // so the previous race's files go first. Removing a file that is not there does no harm.
    std::filesystem::remove(Path("HDR"));
    std::filesystem::remove(Path("RCR"));
    if (race.header) UseHeader();
    if (race.racers && *race.racers) UseRacers();
    else if (race.racers) Write("RCR", "");
    for (int i = 0; i < 7; ++i) {
      SCOPED_TRACE(std::string(race.name) + ", " + kAreas[i].name);
      const MenuForm area = menus::SubMenuOfItem(kAreas[i].item);
      shell::UnloadForm(area);
      // Prompts are gathered per item, so a refusal of an earlier item can neither satisfy nor
      // spoil this one's check.
      testsupport::ScriptedDialogs asked;
      Open();
      menus::MainMenuItemClick(kAreas[i].item);
      const std::string expected = race.expected[i];
      if (expected.empty()) {
        // The message after << is evaluated only when the expectation fails, so the index is not
        // reached on an empty list.
        EXPECT_TRUE(asked.Prompts().empty()) << asked.Prompts()[0];
        EXPECT_TRUE(OnView(area));
        EXPECT_FALSE(OnView(MenuForm::frmMenuMain));
        EXPECT_FALSE(shell::MenuOpenFlags[MenuForm::frmMenuMain]);
        EXPECT_TRUE(Button(2));
        shell::UnloadForm(area);
      } else {
        EXPECT_TRUE(asked.WasAsked(expected));
        EXPECT_FALSE(OnView(area));
        EXPECT_TRUE(OnView(MenuForm::frmMenuMain)) << "the main menu stays";
      }
    }
  }
}

TEST_F(MainMenu, TheCalculationOfALeagueRaceIsNotRequired) {
  UseHeader();
  UseRacers();
  // Set after the header is read, so that the read cannot put another level over it. The race has
  // no weather file either, which in the table above stops the calculation with the weather
  // message; here the league message must come.
  racefile::RaceLevel = "LGR";
  Open();
  menus::MainMenuItemClick(MainMenuItem::mnuCalc);
  EXPECT_TRUE(dialogs.WasAsked("Not Required for League Racing"));
  ASSERT_FALSE(dialogs.Views().empty());
  EXPECT_EQ(dialogs.Views().back().title, "Trivenko Message");
  EXPECT_FALSE(OnView(MenuForm::frmMenuClc));
  EXPECT_TRUE(OnView(MenuForm::frmMenuMain));
}

TEST_F(MainMenu, TheDrawUnloadsTheMainMenuTheOthersHideIt) {
  UseHeader();
  UseRacers();
  Open();
  menus::MainMenuItemClick(MainMenuItem::mnuEnt);
  // A hidden form stays loaded, so Loaded and not OnView tells hiding from unloading.
  EXPECT_TRUE(Loaded(MenuForm::frmMenuMain));
  shell::UnloadForm(MenuForm::frmMenuEnt);
  Open();
  menus::MainMenuItemClick(MainMenuItem::mnuDrw);
  EXPECT_FALSE(Loaded(MenuForm::frmMenuMain));
}

TEST_F(MainMenu, ActivationShowsTheToolbarAndTheRunTimesCaptionByTheRace) {
  // A race without racers leaves the toolbar and the captions as they were.
  UseHeader();
  Write("RCR", "");
  // Both flags start as true because the checks below would otherwise pass without any activation.
  entry::RunTimeMode = true;
  shell::MainWindowActive = true;
  Open();
  EXPECT_FALSE(entry::RunTimeMode);
  EXPECT_FALSE(shell::MainWindowActive);
  EXPECT_TRUE(shell::MenuOpenFlags[MenuForm::frmMenuMain]);
  EXPECT_FALSE(Button(3));
  EXPECT_EQ(Caption(MenuForm::frmMenuMain, "Command4"), "<design>");
  shell::UnloadForm(MenuForm::frmMenuMain);

  std::filesystem::remove(Path("RCR"));
  UseRacers();
  Open();
  EXPECT_TRUE(Button(3));
  EXPECT_TRUE(Button(4));
  EXPECT_EQ(Caption(MenuForm::frmMenuMain, "Command4"), "INPUT RUN &TIMES");
  shell::UnloadForm(MenuForm::frmMenuMain);

  racefile::RaceDiscipline = "SX";
  Open();
  EXPECT_EQ(Caption(MenuForm::frmMenuMain, "Command4"), "INPUT RUN &TIMES or RESULTS");
  EXPECT_EQ(Caption(MenuForm::frmMenuMain, "mnuTms"), "INPUT RUN &TIMES or RESULTS");
}

TEST_F(MainMenu, EveryWayOutEndsOnTheBareMainWindowWithTheSplash) {
  UseHeader();
  UseRacers();
  for (auto leave : {menus::MainMenuExit, menus::MainMenuOpen, menus::MainMenuNew}) {
    shell::SetFileDialogHandler([](const shell::FileDialogRequest&) { return std::string(); });
    Open();
    // The pass before ended with this flag set, which would meet the check below by itself.
    shell::SplashWanted = false;
    shell::ShowSplash(0);
    leave();
    EXPECT_FALSE(Loaded(MenuForm::frmMenuMain));
    EXPECT_FALSE(shell::MenuOpenFlags[MenuForm::frmMenuMain]);
    EXPECT_TRUE(shell::SplashWanted);
    EXPECT_TRUE(shell::SplashVisible);
    EXPECT_TRUE(Button(1));
  }
  // Exit alone keeps the race: the main menu's toolbar button and the racer viewer's panel.
  Open();
  menus::MainMenuExit();
  EXPECT_TRUE(Button(2));
  EXPECT_EQ(shell::StatusPanelText(4), "View Racers");
}

TEST_F(MainMenu, ChangeOfOptionsHidesAndBringsBackTheMainMenu) {
  bool hidden = false;
  racefile::ShowRaceOptionsDialog = [&hidden] {
    hidden = !shell::FormState(MenuForm::frmMenuMain).visible;
  };
  Open();
  menus::MainMenuChangeOptions();
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(OnView(MenuForm::frmMenuMain));
  EXPECT_FALSE(dialogs.WasAsked("Once Correction Made"));
}

}  // namespace
