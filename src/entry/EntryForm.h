#pragma once
// The entry form's life and its boxes' events without a window: what the form does when it
// loads, comes up and unloads, where its captions, value labels and boxes stand (twips),
// and what a box does when it gets or loses the focus, takes Enter, Shift+Tab, a change or
// a double click. The window (frmEntry) calls these and then follows the model of
// EntryFormState: texts, enabled boxes, the focus request (a box, or the Save, Exit and
// Blank buttons) and the one Enter key to send.
#include <cstdint>
#include <functional>
#include <string>

namespace entry {

// Focus requests beyond the boxes (boxes are 1..48).
constexpr int kFocusSave = 101;
constexpr int kFocusExit = 102;
constexpr int kFocusBlank = 103;

enum class EntryScreen { Other, Header, Jury, Forerunner };

// The form's own state, all cleared when it loads.
extern EntryScreen ScreenKind;
extern bool HoldFocus;               // the next focus event and the next save return at once
extern bool ButtonPressed;           // the mouse went down on Exit or Blank: skip one box check
extern bool SelectOnFocus;           // the next mouse-up selects nothing
extern bool SaveFailed;              // the last save found an error
extern std::string OldName;          // the racer's name before a rename
extern bool FieldValueChanged;       // a box's checked value differed from the stored one
extern bool DisciplineChanged;       // the header's discipline box took another discipline
extern std::string TypedDiscipline;  // the discipline last accepted in that box
extern bool EntryHelpActive;
extern bool PointsDbInUse;  // racers are being added from the imported points list
extern double EntryScaleX;  // main window width / 12500
extern double EntryScaleY;  // main window height / 8600

// The name dialog's hand-over (frmGetName).
extern bool NameDialogOpen;
extern bool NameDialogExit;
extern bool ViewerAfterName;
extern std::string EnteredName;
inline constexpr const char* kPickListName = "!Pick!List!";

// The windows the form opens; the window layer installs them. Unset: nothing is shown.
struct EntryFormLinks {
  std::function<void()> showPickList;               // frmPickList, modal
  std::function<void()> reloadPickList;             // frmPickList unloaded and loaded again
  std::function<void()> unloadPickList;             // frmPickList unloaded
  std::function<void(int32_t)> removePickListLine;  // the line of that racer record
  std::function<int()> pickListSelected;            // the selected line (0-based), -1 none
  std::function<int()> pickListCount;               // the lines of the list
  std::function<void(int, const std::string&)> replacePickListLine;  // keeps its racer
  std::function<std::string()> pickListCaption;
  std::function<void(const std::string&)> setPickListCaption;
  std::function<void()> showRacerPicker;  // frmPickRacer, modal, over the main window
  std::function<void()> showNameDialog;   // frmGetName, modal
  std::function<void()> openRace;         // the open-race command of the menus
  std::function<void(int width, int height)> mainWindowTwips;  // unused when unset
};
extern EntryFormLinks EntryLinks;

// Layout (twips). 16-bit arithmetic: a row beyond it is the run-time error "Overflow".
int EntryRowTop(int row);
int EntryColumnLeft(int column);
struct TwipsBox {
  int left = 0, top = 0, width = 0, height = 0;
};
TwipsBox CaptionPlace(int label);    // caption label 1..LabelCount
TwipsBox ValueLabelPlace(int slot);  // value label 1..ShownFieldCount
TwipsBox EditBoxPlace(int box);      // edit box 1..ActiveFieldCount
// A caption of text 2027 stays hidden on the draw screens (RunNumber 0).
bool CaptionShown(int label);
// The help box of a box: lines of its text, and its place by Part of the screen.
int HelpLineCount(const std::string& helpText);
TwipsBox HelpBoxPlace(int box, int lines);
// The help text of a box (its field's help number).
std::string BoxHelpText(int box);

// The main window's size in twips sets EntryScaleX and EntryScaleY.
void SetEntryScale(double mainWidthTwips, double mainHeightTwips);

// Load (before the window builds its controls), activation (the window is up) and unload
// (run by shell::UnloadForm of the entry form).
void EntryFormLoad();
void EntryFormActivate();
void EntryFormUnload();

// The report viewer closed: when it was shown over the loaded entry form, the form is on
// view again and the main toolbar stays hidden.
void ShowEntryFormAfterViewer();

// A way out without a save: the number of runs the header's discipline box asked goes back
// to what it was when the form loaded (the discipline itself was never applied).
void RestoreUnsavedHeader();

// Box events; box is 1..ActiveFieldCount.
void BoxGotFocus(int box);
void BoxLostFocus(int box);
void BoxEnterKey(int box);
void BoxShiftTab(int box);
void BoxChanged(int box, const std::string& text);
void BoxDoubleClick(int box);
// Save button colour: 0 system, 1 light green, 2 red (delete), 3 yellow (rename, late).
int SaveButtonColour();
void SaveButtonGotFocus();
void SaveButtonLostFocus();
// The last box of the record (ActiveFieldCount; run-time entry: by status and time typed).
int LastRecordBox();

// The entry form as the racer routines and reports reach it: racers::ClearEntryForm,
// reports::ShowRacerOnEntryForm and the shell's clearEntryForm show on this model.
void InstallEntryFormHooks();

// Every flag and link above back to start (tests).
void ResetEntryForm();

}  // namespace entry
