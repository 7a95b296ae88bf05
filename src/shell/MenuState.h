#pragma once
// The menu windows as logic sees them: which of the classic menu windows, the tabbed menu
// and the entry form are loaded and on view, the captions, enabling and visibility that
// logic gives their controls, the menu-open entries (MenuOpenFlags) that the toolbar and
// the report viewer read, and the entry state that the menu commands hand the entry form.
// The windows follow this state (MenuFormsChanged); the Load, Activate and Unload rules of
// each window are the menus' and are reached through FormEvents, which the menus install.
// Tests run every menu command on this state without a window.
// ShowForm, HideForm and UnloadForm run the window rules the menus install (menus::InstallMenus:
// the frame of the classic menus, the main menu, the tabbed menu's load, activation and tab
// change). A window menus/QtMenuHost has registered is "built" (MenuWindowBuilt); a button whose
// window is not registered (tests) is shown disabled.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace shell {

// The forms the menu commands reach: the classic menu windows, the tabbed menu and the
// entry form.
enum class MenuForm {
  frmMenuMain,
  frmMenuHdr,
  frmMenuEnt,
  frmMenuDrw,
  frmMenuTms,
  frmMenuRuns,
  frmMenuRunD,
  frmMenuClc,
  frmMenuRpt,
  frmMenuSpc,
  frmMenuRePrt,
  frmMenuOfc,
  frmMenuUfc,
  frmMenuLstd,
  frmMenuLsts,
  frmMenuOut,
  frmMenuTab,
  frmEntry,
  None
};
inline constexpr int kMenuFormCount = static_cast<int>(MenuForm::None);

// "frmMenuHdr" and back; MenuForm::None for a name that is no menu form.
std::string MenuFormName(MenuForm form);
MenuForm MenuFormByName(const std::string& name);

// One entry per classic menu window, False at start-up. The report viewer's entry is
// reports::ViewerOpen.
class MenuFlagTable {
 public:
  bool& operator[](MenuForm form) { return flags_[Index(form)]; }
  bool operator[](MenuForm form) const { return flags_[Index(form)]; }
  void Clear() { flags_.fill(false); }

 private:
  static size_t Index(MenuForm form) { return static_cast<size_t>(form); }
  std::array<bool, kMenuFormCount + 1> flags_{};
};
extern MenuFlagTable MenuOpenFlags;

// What logic has set on one control; an empty part leaves the window's design.
struct ControlState {
  std::optional<std::string> caption;
  std::optional<bool> enabled;
  std::optional<bool> visible;
  // The text number the caption came from (0: a text of its own) and whether its hot-key
  // markers went, so that a change of language can caption it again.
  int captionText = 0;
  bool captionStripped = false;
};
// The caption of text n in the language in use (without its hot-key markers when asked),
// remembering n.
void CaptionFromText(ControlState& control, int text, bool stripHotKeys = false);

struct MenuFormState {
  bool loaded = false;
  bool visible = false;
  // Captions of the menus that lead back: mnuMain, mnuMainRtn, mnuSub, mnuSubRtn, and the
  // entry form's mnuEntry.
  std::string mnuMain, mnuMainRtn, mnuSub, mnuSubRtn, mnuEntry;
  // The text numbers of mnuMain and mnuSub (0: none); the return items are "&Return to"
  // and the text, proper-cased when mnuMainProper.
  int mnuMainText = 0, mnuSubText = 0;
  bool mnuMainProper = false;
  std::string iniVersion;  // the INIVer menu's caption
  int selectedTab = 0;     // frmMenuTab: the tab its strip shows selected, 1..8
  // By control name: buttons and items by their names, "Frame(n)", "lblTitle(n)",
  // "TabStrip(n)" for the tabbed menu's frames, frame titles and tabs.
  std::map<std::string, ControlState> controls;
};
MenuFormState& FormState(MenuForm form);

// The menu form in front (activated last and still on view); None when none is.
extern MenuForm ActiveMenuForm;

ControlState& Control(MenuForm form, const std::string& name);
const ControlState* FindControl(MenuForm form, const std::string& name);
void SetControlCaption(MenuForm form, const std::string& name, const std::string& caption);
void SetControlCaptionText(MenuForm form, const std::string& name, int text,
                           bool stripHotKeys = false);
void SetControlEnabled(MenuForm form, const std::string& name, bool enabled);
void SetControlVisible(MenuForm form, const std::string& name, bool visible);

// The rules a window runs when it loads (first shown), activates (comes to the front) and
// unloads; the menus install them. Empty: the state alone changes.
struct MenuFormEvents {
  std::function<void(MenuForm)> load;
  std::function<void(MenuForm)> activate;
  std::function<void(MenuForm)> unload;
};
extern MenuFormEvents FormEvents;

// Called after every change of the forms' state; the window layer follows it.
extern std::function<void()> MenuFormsChanged;
void NotifyMenuForms();

// Whether the program has a window for the form (the window layer answers); a command
// whose window is missing is offered disabled. Not installed: no window.
extern std::function<bool(MenuForm)> MenuWindowBuilt;
bool HasMenuWindow(MenuForm form);

// Load (once, with its rules; every control back to its design), show (loading first;
// activating when it was not in front), hide (it stays loaded) and unload (its rules
// first). Hiding or unloading an unloaded form does nothing.
void LoadForm(MenuForm form);
void ShowForm(MenuForm form);
void HideForm(MenuForm form);
void UnloadForm(MenuForm form);

// The entry state the menu commands set for the entry form, besides the entry modes of
// entry/EntryModes.
extern std::string EntryTitle;  // title of the entry screen
extern bool SeedPointsPrompt;   // the seed-points popup opens during racer entry
extern bool PointsListMode;     // racers are added from the imported points list

// Everything above back to start-up (SeedPointsPrompt True), hooks removed.
void ResetMenuState();

}  // namespace shell
