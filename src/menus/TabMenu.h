#pragma once
// The tabbed menu (frmMenuTab) of the tab look: eight tabs over a set of frames, each frame
// a page of command buttons that mirrors a classic menu window. Every button runs the same
// command routine as the classic button, with frmMenuTab as the calling form. This module
// holds the window's design (its buttons, frames and titles) and its rules: what its load
// and activation show, what a change of tab does, and the F5 key. The window only shows
// the form state these leave and passes on clicks.
#include <string>
#include <vector>

#include "menus/MenuFrame.h"

namespace menus {

struct TabButton {
  int frame;            // the frame (page) that holds it
  const char* name;     // HdrTTL, RcrADD, ...
  int top;              // twips; left 3950 (4000 on frame 7), 4000 by 500
  int text;             // caption's text number
  CommandRoutine run;   // the command routine both looks run
  bool needsEntryForm;  // its command ends on the entry form
  bool hiddenAtDesign;
  bool disabledAtDesign;
};
const std::vector<TabButton>& TabButtons();
const TabButton* FindTabButton(const std::string& name);

// A button's command can run: it exists, and the entry form it needs is there.
bool TabButtonOffered(const TabButton& button);

// The frames that are pages: their numbers, and each one's title text number ("RePrint
// Reports" for frame 18 is a fixed text).
const std::vector<int>& TabPageFrames();
std::string TabFrameTitle(int frame);

// The warning labels: name, frame, left and top (twips, 3375 by 975 each), text 1055.
struct TabWarning {
  const char* name;
  int frame, left, top;
  bool fontText;  // "Bold Italic 10 Red" at load
};
const std::vector<TabWarning>& TabWarnings();

void TabMenuLoad();
void TabMenuActivate();

// A tab selected in code: the change runs only when the selection changes.
void SelectTab(int tab);
// A click on a tab (1..8): the change runs, also on the tab already selected.
void TabStripClick(int tab);
// A button's click: its command with frmMenuTab as the calling form.
void TabButtonClick(const std::string& name);
// F5 with any shift state: the main window's menus and toolbar off, the racer viewer on.
void TabMenuKeyF5();

}  // namespace menus
