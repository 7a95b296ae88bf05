/*
 * Moves the user between menus, with TabLook choosing between two mechanisms. The classic look
 * loads, captions and unloads a window per menu, while the tab look keeps one form and switches
 * frames on it. Entry 0 of a TabPageMap row is that tab's current page, and the entry at the page
 * number is the frame to show. Forms are loaded before their state is filled in, because LoadForm
 * starts an unloaded form from a blank record.
 */
#include "shell/MenuNavigation.h"

#include "common/DialogScript.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Settings.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "session/ShellState.h"
#include "shell/TabMenuState.h"

namespace shell {

namespace {

constexpr MenuForm kTab = MenuForm::frmMenuTab;

std::string Res(int number) { return common::GetResString(number); }

std::string ReturnCaption(int text) { return Res(1086) + " " + common::ProperCase(Res(text)); }

// A classic window's menus that lead back, from their text numbers.
void CaptionMenus(MenuFormState& state) {
  // A text number of 0 leaves its pair of captions untouched. The main return item follows
  // mnuMainProper, whereas the sub-menu's is always proper-cased.
  if (state.mnuMainText > 0) {
    state.mnuMain = Res(state.mnuMainText);
    state.mnuMainRtn = state.mnuMainProper ? ReturnCaption(state.mnuMainText)
                                           : Res(1086) + " " + Res(state.mnuMainText);
  }
  if (state.mnuSubText > 0) {
    state.mnuSub = Res(state.mnuSubText);
    state.mnuSubRtn = ReturnCaption(state.mnuSubText);
  }
}

// The frame the named classic window's page is reached from, and that page.
struct PageMove {
  const char* window;
  // A move is allowed from fromFrame or alsoFrom, with -1 where there is no second frame. page is
  // an index into the tab's TabPageMap row, not a frame number.
  int fromFrame, alsoFrom, page;
};
// clang-format off
constexpr PageMove kPageMoves[] = {
    {"frmMenuRuns", 4, 5, 3}, {"frmMenuRunD", 4, -1, 2}, {"frmMenuLstd", 8, -1, 3},
    {"frmMenuTab", 10, -1, 4}, {"frmMenuSpc", 8, -1, 2}, {"frmMenuUfc", 8, -1, 5},
    {"frmMenuOfc", 8, -1, 6}, {"frmMenuRePrt", 8, -1, 7}};
// clang-format on

void SetFrameVisible(int frame, bool visible) {
  Control(kTab, FrameControl(frame)).visible = visible;
}

void OpenTabPage(const std::string& windowName) {
  const PageMove* move = nullptr;
  for (const PageMove& m : kPageMoves)
    if (windowName == m.window) move = &m;
  if (!move) {
    selftest::MsgBox("UnKnown Form Name <" + windowName + ">", selftest::MB_OK);
    return;
  }
  const int tab = CurrentTab;
  // Keeps the TabPageMap index within tabs 1 to 8.
  if (tab < 1 || tab > 8) return;
  const int frame = CurrentPageFrame(tab);
  // A move asked for from another frame is dropped silently. For example, frmMenuLstd is accepted
  // only from frame 8 and then leads to page 3.
  if (frame != move->fromFrame && frame != move->alsoFrom) return;
  // The frames are the tabbed menu's: it loads, as its window would.
  LoadForm(kTab);
  // The old frame number had to be read before this line, since entry 0 now points to the new
  // page. The frame switch below then hides the old frame and shows the one stored for that page.
  TabPageMap[tab][0] = static_cast<int16_t>(move->page);
  SetFrameVisible(frame, false);
  SetFrameVisible(TabPageMap[tab][move->page], true);
  NotifyMenuForms();
}

}  // namespace

void ShowMenu(MenuForm form) {
  if (TabLook) {
    ShowForm(kTab);
    // ShowForm skips the activate rule when the menu is already in front, so this call refreshes
    // it in that case too.
    RefreshTabMenuRun1ListReady(false);
    return;
  }
  ShowForm(form);
}

void OpenSubMenu(MenuForm form, int mainText, int subText, const std::string& windowName) {
  if (TabLook) {
    OpenTabPage(windowName);
  } else {
    // Loading comes before the captions: a load after them would wipe the text numbers and strings
    // just set.
    LoadForm(form);
    MenuFormState& state = FormState(form);
    state.mnuMainText = mainText;
    state.mnuMainProper = true;
    state.mnuSubText = subText;
    CaptionMenus(state);
    NotifyMenuForms();
  }
  ShowMenu(form);
}

void CloseSubMenu(MenuForm form, MenuForm parent) {
  if (!TabLook) {
    UnloadForm(form);
    ShowMenu(parent);
    return;
  }
  // Hiding also clears ActiveMenuForm, so the ShowMenu at the end counts as a fresh activation and
  // runs the activate rule. The form stays loaded, with its controls kept.
  HideForm(kTab);
  const bool loaded = FormState(kTab).loaded;
  for (int tab = 1; tab <= TabCount && tab <= 8; ++tab) {
    // The frame is hidden before entry 0 goes back to 1, because afterwards the lookup would give
    // the first page's frame. A tab on page 3 thus hides page 3's frame and then returns to page
    // 1. The map is reset even when the form is not loaded.
    if (TabPageMap[tab][0] > 1 && loaded) SetFrameVisible(CurrentPageFrame(tab), false);
    TabPageMap[tab][0] = 1;
  }
  // The strip keeps its selection, so no tab change brings the first page back: it is put
  // on view here.
  if (loaded) SetFrameVisible(CurrentPageFrame(CurrentTab), true);
  NotifyMenuForms();
  ShowMenu(kTab);
}

void ShowEntryForm(int mainText, int subText, int titleText, int entryText) {
  // Set before the load, so a load rule already finds the new title.
  EntryTitle = Res(titleText);
  LoadForm(MenuForm::frmEntry);
  MenuFormState& entry = FormState(MenuForm::frmEntry);
  // These captions are stored as plain strings without text numbers, so a language change cannot
  // rebuild them.
  entry.mnuMain = Res(mainText);
  entry.mnuMainRtn = ReturnCaption(mainText);
  entry.mnuSub = Res(subText);
  entry.mnuSubRtn = ReturnCaption(subText);
  entry.mnuEntry = common::ProperCase(Res(entryText));
  ShowForm(MenuForm::frmEntry);
  if (Windows.showEntryForm) Windows.showEntryForm();
}

// Does not load the form. Called on an unloaded one, its captions are lost at the next LoadForm,
// so it belongs in a load rule or after loading.
void SetMenuCaptions(MenuForm form, int mainText) {
  MenuFormState& state = FormState(form);
  state.mnuMainText = mainText;
  state.mnuMainProper = false;
  CaptionMenus(state);
  NotifyMenuForms();
}

void RetranslateMenuForms() {
  for (int i = 0; i < kMenuFormCount; ++i) {
    const auto form = static_cast<MenuForm>(i);
    MenuFormState& state = FormState(form);
    if (form == MenuForm::frmEntry || !state.loaded) continue;
    CaptionMenus(state);
    // Controls with text number 0 carry a caption of their own and keep it. The stored strip flag
    // is passed on, so a caption without hot keys stays without them.
    for (auto& [name, control] : state.controls)
      if (control.captionText > 0)
        CaptionFromText(control, control.captionText, control.captionStripped);
  }
  NotifyMenuForms();
}

void MenuChangeLook() {
  // Flipped first, so everything called below already sees the new look.
  TabLook = !TabLook;
  if (!TabLook) {
    UnloadForm(kTab);
    SetMainLook(false);
    if (racefile::RaceOpen) {
      if (SplashWanted) {
        SplashWanted = false;
        ShowSplash(0);
      }
      ShowForm(MenuForm::frmMenuMain);
      // Follows ShowForm because loading the form clears iniVersion; the extra notification passes
      // the late change on.
      FormState(MenuForm::frmMenuMain).iniVersion = racefile::IniVersionCaption(52);
      NotifyMenuForms();
    } else {
      ShowMainWindow();
    }
    platform::SaveSetting(common::kProgramTitle, "Settings", "Look", "Lst");
    return;
  }
  UnloadForm(MenuForm::frmMenuMain);
  MenuOpenFlags[MenuForm::frmMenuMain] = false;
  CurrentTab = 1;
  SetMainLook(true);
  SetIniVersion(racefile::IniVersionCaption(132));
  LoadForm(kTab);
  if (!SplashWanted) {
    SplashWanted = true;
    ShowSplash(1);
  }
  ShowForm(kTab);
  platform::SaveSetting(common::kProgramTitle, "Settings", "Look", "Tab");
}

}  // namespace shell
