#pragma once
// How the command routines move between menus without knowing the look: back to a menu,
// into a sub-menu and out of it, on to the entry form, and the change of look itself. In
// the classic look these show, caption and unload the classic menu windows; in the tab
// look they switch the pages of the tabbed menu (TabPageMap).
// After a change of language RetranslateMenuForms gives again the captions the menus' rules gave (a
// control's caption keeps its text number, shell/MenuState's CaptionFromText), so the tabbed menu's
// tabs and pages and the classic windows speak one language; tests/ui/QtMenuHostTest checks in
// French that no two captions one menu window or tabbed page shows at once share a hot key.
#include <string>

#include "shell/MenuState.h"

namespace shell {

// Back to a menu. Tab look: the tabbed menu shown and refreshed, whatever form is given;
// classic look: the form shown, loading it when unloaded.
void ShowMenu(MenuForm form);

// Into a sub-menu. Classic look: form is the sub-menu window, captioned with the main and
// parent texts (1016 and 1057 or 1044). Tab look: form is the calling window and
// windowName the classic window whose page the current tab moves to, when the frame on
// view allows it; a name that is no such window gives "UnKnown Form Name <name>". Ends
// with ShowMenu of the form.
void OpenSubMenu(MenuForm form, int mainText, int subText, const std::string& windowName);

// Out of a sub-menu. Classic look: the form unloaded and the parent shown. Tab look: every
// tab back on its first page, the current tab's page on view, the tabbed menu shown.
void CloseSubMenu(MenuForm form, MenuForm parent);

// The entry form for a command: EntryTitle and the entry form's captions from the four
// text numbers (main menu, sub-menu, entry title, entry item), then the form shown through
// Windows.showEntryForm (not installed: nothing is shown).
void ShowEntryForm(int mainText, int subText, int titleText, int entryText);

// A classic window's mnuMain := text n, mnuMainRtn := "&Return to" and text n.
void SetMenuCaptions(MenuForm form, int mainText);

// After a change of language: every loaded menu window but the entry form (which keeps its
// captions until it is opened again) takes the captions of its text numbers anew.
void RetranslateMenuForms();

// Switches between the tab look and the classic look and saves "Look" ("Tab" or "Lst").
void MenuChangeLook();

}  // namespace shell
