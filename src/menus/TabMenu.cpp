/*
 * Runs the tabbed menu: tables describe its buttons, page frames, titles and warnings, and the
 * functions turn them into control states. TabMenuLoad must come first, as it builds those states
 * with one frame visible. Every change of tab then ends in TabChange, reached through SelectTab,
 * which skips the tab already selected, or through TabStripClick, which does not. A tab is not the
 * same as a frame: shell::CurrentPageFrame tells which frame a tab shows at the moment. Button
 * clicks are looked up by name and run the same commands as the classic windows.
 */
#include "menus/TabMenu.h"

#include "common/Dialogs.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "menus/CalcCommands.h"
#include "menus/CommandAvailability.h"
#include "menus/DrawCommands.h"
#include "menus/EntryCommands.h"
#include "menus/HeaderCommands.h"
#include "menus/LabelAndBoardCommands.h"
#include "menus/LadderReportCommand.h"
#include "menus/OutputCommands.h"
#include "menus/ReportCommands.h"
#include "menus/ReprintCommands.h"
#include "menus/ResultsMenus.h"
#include "menus/RunTimeCommands.h"
#include "menus/StartListCommands.h"
#include "menus/SubMenuCommands.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "session/ShellState.h"
#include "shell/MenuNavigation.h"
#include "shell/TabMenuState.h"

namespace menus {

namespace {

using F = shell::MenuForm;
constexpr F kTab = F::frmMenuTab;

std::string Res(int number) { return common::GetResString(number); }

// clang-format off
const std::vector<TabButton> kButtons = {
    {1, "HdrTTL", 1450, 1027, MenuEnterRaceTitles, true, false, false},
    {1, "HdrJry", 2300, 1028, MenuEnterJury, true, false, false},
    {1, "HdrFor", 3150, 1029, MenuEnterForerunners, true, false, false},
    {1, "HdrWth", 4000, 1030, MenuEnterWeather, true, false, false},
    {2, "RcrADD", 1440, 1033, MenuAddRacerToRace, true, false, false},
    {2, "RcrUPD", 2300, 1400, MenuUpdateRacersPoints, false, false, false},
    {2, "RcrNAM", 3150, 1034, MenuChangeRacerName, true, false, false},
    {2, "RcrINF", 4000, 1035, MenuEditRacerInformation, true, false, false},
    {2, "RcrDEL", 4850, 1036, MenuDeleteRacerFromRace, true, false, false},
    {3, "drwASG", 1450, 1039, MenuAssignStartPositions, false, false, false},
    {3, "drwMAN", 2300, 1040, MenuInputBibsAndStartPositions, true, false, false},
    {3, "drwINS", 3150, 1041, MenuInsertLateEntries, true, false, false},
    {3, "drwCHG", 4000, 1042, MenuChangeStartPosition, true, false, false},
    {4, "tmsKlvo", 1450, 1045, MenuLoadKalvoRunTimes, false, false, false},
    {4, "tmsCSV", 2300, 1404, MenuLoadCsvRunTimes, false, false, false},
    {4, "tmsMAN", 3150, 1046, MenuManualRunTimes, false, false, false},
    {4, "LdrRslt", 4000, 2273, MenuLoadLadderResults, false, true, false},
    {5, "RdhTr1", 1450, 1075, MenuInputTraining1Times, true, false, false},
    {5, "RdhTr2", 2300, 1076, MenuInputTraining2Times, true, false, false},
    {5, "RdhOfc", 3150, 1077, MenuInputOfficialTimes, true, false, false},
    {5, "RdhExt", 6550, 1024, MenuExitRunDMenu, false, false, false},
    {6, "ManRN1", 1450, 1049, MenuInputRun1Times, true, false, false},
    {6, "ManRN2", 2300, 1050, MenuInputRun2Times, true, false, false},
    {6, "ManEXT", 6550, 1024, MenuExitRunsMenu, false, false, false},
    {7, "Clc2RR", 1700, 1053, MenuCalcTwoRunRace, false, false, false},
    {7, "Clc1RR", 2550, 1054, MenuCalcOneRunRace, false, false, false},
    {7, "ClcSX", 3400, 2280, MenuCalcSkiCrossPoints, false, true, false},
    {8, "RptLST", 600, 1058, MenuCompetitorReport, false, false, false},
    {8, "RptSPC", 1320, 1060, MenuShowSpecialMenu, false, false, false},
    {8, "RptLS1", 2040, 1061, MenuReportRun1StartList, false, false, false},
    {8, "RptLS2", 2760, 1062, MenuReportRun2StartList, false, false, false},
    {8, "RptUFC", 3480, 1059, MenuUnofficialResultsReport, false, false, false},
    {8, "RptOFC", 4200, 1063, MenuOfficialResultsReport, false, false, false},
    {8, "RptLdr", 4920, 2618, MenuSkiCrossLadderReport, false, true, false},
    {8, "RptPRT", 5640, 2097, MenuShowReprintMenu, false, false, false},
    {9, "SpcTMC", 600, 1066, MenuPrintTimeCardLabels, false, false, false},
    {9, "SpcLDB", 1450, 1418, MenuPrintLargeDrawBoardLabels, false, false, false},
    {9, "SpcSDB", 2300, 2451, MenuPrintSmallDrawBoardLabels, false, false, false},
    {9, "SpcENT", 3150, 1067, MenuPrintEntryCards, false, false, false},
    {9, "SpcRBL", 4000, 2450, MenuPrintResultsBoardListing, false, false, false},
    {9, "SpcSMF", 4850, 1426, MenuStartMinusFinishRanking, false, false, false},
    {9, "SpcEXT", 6550, 1024, MenuExitSpecialMenu, false, false, false},
    {10, "DhsTRN", 1450, 1160, MenuPrintTrainingStartList, false, false, false},
    {10, "DhsLST", 2300, 1161, MenuShowRaceStartListsMenu, false, false, false},
    {10, "DhsEXT", 6530, 1024, MenuExitTrainingListsMenu, false, false, false},
    {11, "D2rRN1", 1450, 1061, MenuPrintRun1StartList, false, false, false},
    {11, "D2rRN2", 2300, 1062, MenuPrintRun2StartList, false, false, false},
    {11, "D2rEXT", 6550, 1024, MenuExitRaceListsMenu, false, false, false},
    {12, "Ufc2RN", 1450, 1098, MenuPrintUnofficialTwoRun, false, false, false},
    {12, "Ufc1RN", 2300, 1099, MenuPrintUnofficialOneRun, false, false, false},
    {12, "UfcEXT", 6550, 1024, MenuExitUnofficialMenu, false, false, false},
    {15, "Ofc2RN", 1530, 1098, MenuPrintOfficialTwoRun, false, false, false},
    {15, "Ofc1RN", 2300, 1099, MenuPrintOfficialOneRun, false, false, false},
    {15, "OfcEXT", 6645, 1024, MenuExitOfficialMenu, false, false, false},
    {18, "RprLST", 600, 2098, MenuReprintCompetitorList, false, false, true},
    {18, "RprPTS", 1200, 2099, MenuReprintPointsList, false, false, true},
    {18, "RprLBL", 1800, 1066, MenuReprintTimeCardLabels, false, false, false},
    {18, "RprCRD", 2400, 1067, MenuReprintEntryCards, false, false, true},
    {18, "RprRN1", 3000, 1061, MenuReprintRun1List, false, false, true},
    {18, "RprRN2", 3600, 1062, MenuReprintRun2List, false, false, true},
    {18, "RprTRN", 4200, 1079, MenuReprintTrainingTimes, false, false, true},
    {18, "RprCLC", 4800, 2100, MenuReprintPenaltyReport, false, false, true},
    {18, "RprUFC", 5400, 1059, MenuReprintUnofficialResults, false, false, true},
    {18, "RprOFC", 6000, 1063, MenuReprintOfficialResults, false, false, true},
    {18, "RprEXT", 6600, 1024, MenuExitReprintMenu, false, false, false},
    {19, "OutKLV", 1450, 1070, MenuOutputKalvoFiles, false, false, false},
    {19, "OutWEB", 2300, 4455, MenuOutputWebResults, false, false, false},
    {19, "OutFLS", 3150, 1072, MenuOutputPointsUpload, false, false, false},
    {19, "OutCSV", 4000, 4479, MenuOutputCsvFiles, false, false, false},
    {19, "OutLdr", 4850, 2612, MenuOutputKalvoLadder, false, true, false}};

// Frame numbers are not continuous: 13, 14, 16 and 17 are absent, so a position in this list is
// not a frame number from 13 on.
const std::vector<int> kPageFrames = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 18, 19};

// Title text numbers; 0 for none. Frame 18's title is a fixed text.
constexpr int kTitles[21] = {0,    1025, 1031, 1037, 1043, 1047, 1047, 1073, 1056, 1064, 1158,
                             1158, 1156, 0,    0,    1096, 0,    0,    0,    1068, 0};

// The second value is the frame the warning belongs to: 7, 12 and 15, the calculation and the two
// results pages.
const std::vector<TabWarning> kWarnings = {
    {"lblWarn1", 7, 8225, 2400, true},
    {"lblWarn2", 12, 8280, 2160, true},
    {"lblWarn3", 15, 8225, 2170, false}};
// clang-format on

void ShowFrame(int frame, bool visible) {
  shell::Control(kTab, shell::FrameControl(frame)).visible = visible;
}

// Hiding comes before showing, so that when both tabs give the same frame it ends up visible.
void SwitchFrames(int oldTab, int newTab) {
  ShowFrame(shell::CurrentPageFrame(oldTab), false);
  ShowFrame(shell::CurrentPageFrame(newTab), true);
}

void ShowSplashOnHome() {
  // The flag doubles as a record that the splash is up, so repeated visits to the home tab show it
  // once. It is cleared again when another tab is entered with a race open.
  if (shell::SplashWanted) return;
  shell::SplashWanted = true;
  shell::ShowSplash(1);
}

// Expects the caller to have stored selectedTab already. The captions and buttons that depend on
// the race are renewed first, on every change, because another race may have been opened since the
// last one. After that come the home tab, the refusal without an open race, and the ordinary
// pages, in that order.
void TabChange(int newTab) {
  const int oldTab = shell::CurrentTab;
  const bool skiCross = racefile::RaceDiscipline == "SX";
  // Tab 5 and the title of frame 4 are renamed for ski cross. For example, tab 5 reads text 6009
  // in an "SX" race and goes back to 6005, the text TabMenuLoad gave it, in any other.
  shell::CaptionFromText(shell::Control(kTab, shell::TabControl(5)), skiCross ? 6009 : 6005);
  shell::CaptionFromText(shell::Control(kTab, shell::TitleControl(4)), skiCross ? 2274 : 1047);
  // These two buttons are shown or hidden here on each change, which overrides the visibility
  // TabMenuLoad took from the table.
  shell::Control(kTab, "LdrRslt").visible = skiCross;
  shell::Control(kTab, "ClcSX").visible = skiCross;
  shell::CaptionFromText(shell::Control(kTab, "OutFLS"),
                         racefile::RaceLevel == "FIS" ? 5001 : 1072);
  // The main window is told only when the toolbar really was visible, so further tab changes cause
  // no needless update.
  if (shell::MainWindow.toolbarVisible) {
    shell::MainWindow.toolbarVisible = false;
    if (shell::MainWindowChanged) shell::MainWindowChanged();
  }
  // Set before the notification, so that whoever reads CurrentTab in answer to it sees the new
  // tab. From here on the former tab is known only through oldTab.
  shell::CurrentTab = newTab;
  shell::NotifyMenuForms();

  // A click on the home tab while it is already open and no splash is wanted: the frame stays as
  // it is and just the splash comes back.
  if (oldTab == 1 && newTab == 1 && !shell::SplashWanted) {
    ShowSplashOnHome();
    return;
  }
  // Home is dealt with before the test for an open race, since it must be reachable without one.
  if (newTab == 1) {
    SwitchFrames(oldTab, newTab);
    shell::NotifyMenuForms();
    ShowSplashOnHome();
    return;
  }
  if (!racefile::RaceOpen) {
    common::QueryBox(Res(4514), Res(1102), "", Res(1082));
    // No frame has been switched yet. SelectTab enters TabChange again with the refused tab as the
    // old one; it does not skip, because selectedTab still holds the refused tab, and it cannot
    // loop, because tab 1 returns before this test.
    SelectTab(1);
    return;
  }
  // Reached only on the way to a page other than home with a race open, so a refused change leaves
  // the splash flag set.
  if (shell::SplashWanted) {
    shell::SplashWanted = false;
    shell::ShowSplash(0);
  }
  switch (newTab) {
    case 2:
      SwitchFrames(oldTab, newTab);
      shell::SetTabReportButtons();
      break;
    case 6:
      // The state of the run 1 list is renewed before the page becomes visible.
      shell::RefreshTabMenuRun1ListReady(false);
      SwitchFrames(oldTab, newTab);
      shell::NotifyMenuForms();
      // The league message waits until the frames are switched, so it appears over the page it
      // concerns.
      if (racefile::RaceLevel == "LGR") common::QueryBox(Res(4512), Res(1101), "", Res(1082));
      break;
    case 7:
      shell::SetTabReportButtons();
      SwitchFrames(oldTab, newTab);
      // Tab 7 may still stand on the reprint page when the user returns to it, and then the
      // reprint menu counts as open again. MenuExitReprintMenu clears the flag.
      if (shell::CurrentPageFrame(7) == 18) shell::MenuOpenFlags[F::frmMenuRePrt] = true;
      break;
    default: SwitchFrames(oldTab, newTab); break;
  }
  shell::NotifyMenuForms();
}

}  // namespace

const std::vector<TabButton>& TabButtons() { return kButtons; }

// Searches the table in order and returns a pointer into it, valid for the whole run of the
// program; an unknown name gives a null pointer that callers have to test.
const TabButton* FindTabButton(const std::string& name) {
  for (const TabButton& b : kButtons)
    if (name == b.name) return &b;
  return nullptr;
}

// Two conditions must hold: the command itself is offered, and a button that needs the entry form
// has a window hook to open it with. Without that hook the entry buttons are refused even though
// their commands exist.
bool TabButtonOffered(const TabButton& button) {
  if (!CommandOffered(button.run)) return false;
  return !button.needsEntryForm || static_cast<bool>(shell::Windows.showEntryForm);
}

const std::vector<int>& TabPageFrames() { return kPageFrames; }

// The range is tested before the table is read, so any number may be passed. Frame 15 gives text
// 1096, while frame 13, whose entry is 0, and frame 21, which is outside the table, both give an
// empty title.
std::string TabFrameTitle(int frame) {
  if (frame == 18) return "RePrint Reports";
  if (frame < 0 || frame > 20 || kTitles[frame] == 0) return "";
  return Res(kTitles[frame]);
}

const std::vector<TabWarning>& TabWarnings() { return kWarnings; }

void TabMenuLoad() {
  for (int tab = 1; tab <= 8; ++tab)
    shell::CaptionFromText(shell::Control(kTab, shell::TabControl(tab)), 6000 + tab);
  for (int frame = 1; frame <= 20; ++frame) {
    shell::ControlState& title = shell::Control(kTab, shell::TitleControl(frame));
    if (kTitles[frame] != 0) shell::CaptionFromText(title, kTitles[frame]);
    else title.caption = TabFrameTitle(frame);
  }
  // Every frame from 0 to 20 is hidden first, including numbers that have no page, so exactly the
  // current tab's frame is visible once the load is done.
  for (int frame = 0; frame <= 20; ++frame) ShowFrame(frame, false);
  for (const TabButton& b : kButtons) {
    shell::ControlState& c = shell::Control(kTab, b.name);
    shell::CaptionFromText(c, b.text);
    c.visible = !b.hiddenAtDesign;
    c.enabled = !b.disabledAtDesign;
  }
  ShowFrame(shell::CurrentPageFrame(shell::CurrentTab), true);
  // Set to 1 whatever CurrentTab is, so the next activation notices a difference. With CurrentTab
  // 7, SelectTab(7) finds 1 here and runs the full TabChange; with CurrentTab 1 nothing more
  // happens.
  shell::FormState(kTab).selectedTab = 1;
}

void TabMenuActivate() {
  if (shell::TabLook) SelectTab(shell::CurrentTab);
}

void SelectTab(int tab) {
  if (tab < 1 || tab > 8) return;
  shell::MenuFormState& state = shell::FormState(kTab);
  // Stops repeated activation from running the tab change again, with its messages and splash.
  if (state.selectedTab == tab) return;
  state.selectedTab = tab;
  TabChange(tab);
}

void TabStripClick(int tab) {
  if (tab < 1 || tab > 8) return;
  // There is no test for the same tab here: a click on the open home tab must reach TabChange,
  // which answers it with the splash.
  shell::FormState(kTab).selectedTab = tab;
  TabChange(tab);
}

void TabButtonClick(const std::string& name) {
  const TabButton* button = FindTabButton(name);
  // The availability is tested again at the click, so a button not offered does nothing even if
  // the window still shows it. The command receives the tab form as its calling window.
  if (button && TabButtonOffered(*button)) button->run(kTab);
}

// The plus before each lambda turns it into a plain function pointer, which gives both steps one
// type so that they can stand in the same list.
void TabMenuKeyF5() {
  // Each step is tried on its own; a failing one is passed over.
  for (auto step : {+[] {
                      shell::MainWindow.fileMenuEnabled = false;
                      shell::MainWindow.prefMenuEnabled = false;
                      shell::MainWindow.toolbarEnabled = false;
                      if (shell::MainWindowChanged) shell::MainWindowChanged();
                    },
                    +[] {
                      if (shell::Windows.showRacerViewer) shell::Windows.showRacerViewer();
                    }}) {
    try {
      step();
    } catch (...) {
    }
  }
}

}  // namespace menus
