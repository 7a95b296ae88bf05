#pragma once
// The state of the tabbed menu (frmMenuTab) that the race decides: the page map that tells
// which frame each tab shows (TabPageMap), and the two routines that enable, show and
// caption its buttons from the race's files and kind (RefreshTabMenuRun1ListReady,
// SetTabReportButtons).
// Both work on the form state of MenuState, which the window follows; in the classic look
// they do nothing.
#include <array>
#include <cstdint>
#include <string>

namespace shell {

// TabPageMap[tab][0] is the tab's current page (1 after a reset), TabPageMap[tab][page]
// the frame shown as that page (0 where the tab has no such page). Tabs 1..8, pages 1..7;
// row 0 is not used.
extern std::array<std::array<int16_t, 8>, 9> TabPageMap;

// Every tab on page 1 with the frames of its pages.
void InitTabPageMap();
// The frame of the tab's current page; 0 for a tab outside 1..8.
int CurrentPageFrame(int tab);

// Names of the tabbed menu's indexed controls in the form state.
std::string FrameControl(int frame);  // "Frame(4)"
std::string TitleControl(int frame);  // "lblTitle(4)"
std::string TabControl(int tab);      // "TabStrip(5)"

// Titles the unofficial results page and enables the calculation, results and reprint
// buttons by the race files; the ski cross ladder buttons by race kind. With showWarning,
// a race without run-1 start list gets message 4470 and the answer false; true otherwise,
// and always true in the classic look. Known elsewhere as RefreshTabMenu.
bool RefreshTabMenuRun1ListReady(bool showWarning);

// Captions of the start-list and results buttons of the report and reprint pages by race
// kind, and the ski cross ladder buttons.
void SetTabReportButtons();

}  // namespace shell
