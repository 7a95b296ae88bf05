/*
 * Drives the entry form through its life and its box events, working on field tables and global
 * state while the windows are reached through hooks. EntryFormLoad reads the entry mode flags and
 * the title, so both must be set before it runs; EntryFormUnload clears the modes. In between,
 * BoxGotFocus prepares a box, BoxChanged notes typing, and BoxLostFocus checks the text and writes
 * it to the record's field table. Moving the focus or opening a dialog raises these events again,
 * and one-shot flags such as HoldFocus and ButtonPressed keep the nested ones from checking twice.
 */
#include "entry/EntryForm.h"

#include <algorithm>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "entry/EntryFormState.h"
#include "entry/EntryLeave.h"
#include "entry/FieldChecks.h"
#include "entry/FieldPreparation.h"
#include "entry/RacerChecks.h"
#include "entry/RunStatus.h"
#include "points/ParaFactors.h"
#include "points/PointsImport.h"
#include "points/SeriesOptions.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryElevations.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RecordFields.h"
#include "racers/RacerSave.h"
#include "racers/RacerState.h"
#include "reports/EntryFormRacerLoad.h"
#include "session/CalcState.h"
#include "session/EntryModes.h"
#include "session/ShellState.h"
#include "shell/FieldHelp.h"
#include "shell/MenuState.h"
#include "shell/StatusCommands.h"

namespace rf = racefile::rf;
namespace hf = racefile::hf;
namespace jf = racefile::jf;
namespace ff = racefile::ff;

namespace entry {

EntryScreen ScreenKind = EntryScreen::Other;
// Raised when a check refuses a box. While it stands BoxLostFocus checks nothing, and a following
// BoxGotFocus clears it instead of preparing its box.
bool HoldFocus = false;
// Lets one BoxLostFocus pass without a check, which then clears it.
bool ButtonPressed = false;
bool SelectOnFocus = false;
bool SaveFailed = false;
std::string OldName;
// Set when a checked value differs from the stored one. At unload it decides whether files derived
// from the run are deleted, unlike racers::RecordChanged, which already reacts to typing.
bool FieldValueChanged = false;
bool DisciplineChanged = false;
std::string TypedDiscipline;
bool EntryHelpActive = false;
bool PointsDbInUse = false;
double EntryScaleX = 1.0;
double EntryScaleY = 1.0;
// While true, BoxLostFocus checks nothing and BoxGotFocus does not start the name dialog again.
bool NameDialogOpen = false;
bool NameDialogExit = false;
bool ViewerAfterName = false;
std::string EnteredName;
EntryFormLinks EntryLinks;

namespace {

// The two-run setting as it was at load, kept because leaving the discipline box changes the
// global before the header is saved.
bool TwoRunsAtLoad = false;

using racefile::cFLD;
using racefile::iFLD;

constexpr int kCharTwips = 136;
constexpr int kRowTwips = 375;
constexpr int kButtonTop = 6840;
constexpr int kHelpWidth = 4080;
constexpr int kHelpHeight = 1125;
constexpr int kHelpRightEdge = 11380;

// Gives a reference into the field table, so assigning to it changes the record's value at once.
// The field number is not range-checked.
std::string& Value(int field) { return cFLD[static_cast<size_t>(field)][1]; }
// Boxes count from 1. A box outside the table maps to field 0, so callers go on with row 0 instead
// of reading past the end.
int FieldOfBox(int box) {
  return box >= 1 && box < racefile::kFieldRows ? iFLD[static_cast<size_t>(box)][0] : 0;
}
std::string Trim(const std::string& text) { return common::TrimStr(text); }

bool RacerMode() {
  return AddRacerMode || ChangeNameMode || EditRacerMode || DeleteRacerMode || BibEntryMode ||
         LateEntryMode || RunTimeMode;
}

// Coordinates must fit 16 bits. Row 90 gives 375 * 90 - 1100 = 32650 and passes; row 91 gives
// 33025 and throws the overflow error.
int16_t Checked16(long value) {
  if (value < -32768 || value > 32767) throw common::RunError(common::kErrOverflow, "Overflow");
  return static_cast<int16_t>(value);
}

// The jury's elevations, drops and lengths carry their unit in the record; on screen the
// box holds the number and the unit caption beside it the unit, so the unit shows once.
std::string ShownText(int field, const std::string& value) {
  const bool unitField = field == jf::StartElevation || field == jf::StartElevation2 ||
                         field == jf::FinishElevation || field == jf::FinishElevation2 ||
                         field == jf::VerticalDrop || field == jf::VerticalDrop2 ||
                         field == jf::CourseLength || field == jf::CourseLength2;
  if (ScreenKind == EntryScreen::Jury && unitField) return FirstWord(value);
  return value;
}

// The jury check may change the finish elevations and drops that the next boxes show.
void ShowJuryFollowers(int field) {
  // A start elevation affects both its finish elevation and its drop, a finish elevation only the
  // drop. The texts come from the field table, and followers that have no box on this form are
  // skipped.
  std::vector<int> shown;
  if (field == jf::StartElevation) shown = {jf::FinishElevation, jf::VerticalDrop};
  if (field == jf::StartElevation2) shown = {jf::FinishElevation2, jf::VerticalDrop2};
  if (field == jf::FinishElevation) shown = {jf::VerticalDrop};
  if (field == jf::FinishElevation2) shown = {jf::VerticalDrop2};
  for (int k : shown)
    if (const int b = BoxOfField(k)) SetBoxText(b, ShownText(k, Trim(Value(k))));
}

// The header's discipline box was left with an accepted code. The racers' seed points
// follow the new discipline only when the header is saved.
void DisciplineLeft(int box, const std::string& result) {
  TypedDiscipline = result;
  // The record still holds the old discipline here, because BoxLostFocus stores the new one only
  // after this call. A first entry into an empty field does not count as a change.
  const std::string stored = Trim(Value(hf::Discipline));
  if (stored != Trim(result) && !stored.empty()) DisciplineChanged = true;
  const bool wasTwoRuns = racefile::TwoRunSpeedRace;
  const std::string code = Trim(result);
  // Codes containing D, and SG, ask the operator; button 1 means one run, and every other answer
  // two. AC and SC keep the setting as it is, and the remaining codes switch it off.
  if (code.find('D') != std::string::npos || code == "SG") {
    const int answer = common::QueryBox(
        common::GetResString(2008) + "\r" + common::GetResString(2009), common::GetResString(1100),
        common::GetResString(1918), "", "", "", common::GetResString(1919));
    racefile::TwoRunSpeedRace = answer != 1;
  } else if (code != "AC" && code != "SC") {
    racefile::TwoRunSpeedRace = false;
  }
  // Answering the question the same way as before must not mark the record or ask for new results.
  if (racefile::TwoRunSpeedRace != wasTwoRuns) {
    racers::RecordChanged = true;
    results::RecalcNeeded = true;
  }
  // FocusTarget holds the box that Enter or Shift+Tab was heading for, and it wins over the plain
  // next box.
  FocusBox(FocusTarget > 0 ? FocusTarget : box + 1);
}

}  // namespace

// Rows are 375 twips apart: row 3 starts at 3 * 375 - 1100 = 25, while rows 1 and 2 come out
// negative.
int EntryRowTop(int row) { return Checked16(static_cast<long>(kRowTwips) * row - 1100); }

int EntryColumnLeft(int column) { return Checked16(static_cast<long>(kCharTwips) * column + 340); }

TwipsBox CaptionPlace(int label) {
  const auto& l = racefile::iLBL[static_cast<size_t>(label)];
  return {EntryColumnLeft(l[2]), EntryRowTop(l[1]) + 50, kCharTwips * l[3], 250};
}

TwipsBox ValueLabelPlace(int slot) {
  const int k = racefile::ShownFields[static_cast<size_t>(slot)];
  const auto& f = iFLD[static_cast<size_t>(k)];
  return {EntryColumnLeft(f[2]), EntryRowTop(f[1]), (f[3] + 1) * kCharTwips, kRowTwips};
}

// The width allows one character more than the field length, so length 10 gives 11 * 136 = 1496.
// Fields marked T use (136 * 10 + 2) times the horizontal scale instead, 1362 at scale 1. Left and
// top are not scaled here.
TwipsBox EditBoxPlace(int box) {
  const int k = FieldOfBox(box);
  const auto& f = iFLD[static_cast<size_t>(k)];
  int width = (f[3] + 1) * kCharTwips;
  if (Trim(cFLD[static_cast<size_t>(k)][2]) == "T")
    width = static_cast<int>((kCharTwips * f[3] + 2) * EntryScaleX);
  return {EntryColumnLeft(f[2]), EntryRowTop(f[1]), width, kRowTwips};
}

// Hides one particular caption, string 2027, while no run is selected; all other captions show.
bool CaptionShown(int label) {
  return !(RunNumber == 0 &&
           Trim(racefile::cLBL[static_cast<size_t>(label)]) == Trim(common::GetResString(2027)));
}

// Counts 30 characters to a line after cutting trailing blanks, with at least 3 lines and one
// spare line beyond that. 70 characters give 3 lines; 95 give 4 plus the spare, so 5. An empty
// text gives 3.
int HelpLineCount(const std::string& helpText) {
  std::string t = helpText;
  t.erase(t.find_last_not_of(' ') == std::string::npos ? 0 : t.find_last_not_of(' ') + 1);
  int lines = static_cast<int>(t.size()) / 30 + 1;
  lines = std::max(lines, 3);
  if (lines > 3) ++lines;
  return lines;
}

TwipsBox HelpBoxPlace(int box, int lines) {
  const TwipsBox b = EditBoxPlace(box);
  TwipsBox help;
  help.width = static_cast<int>(31 * kCharTwips * EntryScaleX);
  // The side is chosen with the fixed height of 1125, not the real one: the help goes below the
  // box while the box's top is at most 6840 - 1125 - 375 = 5340.
  const bool below = b.top + kRowTwips + kHelpHeight <= kButtonTop;
  help.top = below ? b.top + kRowTwips + 25 : b.top - kHelpHeight - 25;
  help.left = b.left;
  const int right = static_cast<int>(kHelpRightEdge * EntryScaleX);
  // Pushes the help left when it would pass the right edge. At scale 1 its width is 31 * 136 =
  // 4216, so a box at 8000 moves the help to 11380 - 4216 = 7164.
  if (help.left + help.width > right) help.left = right - help.width;
  help.height = static_cast<int>(lines * kRowTwips * EntryScaleY);
  // A help above the box that is taller than the fixed height could cover the box. Five lines at
  // scale 1 are 1875 high and would reach 725 below the box's top, so the help is moved up to end
  // exactly at that top.
  if (!below && help.top + help.height > b.top + kRowTwips) help.top = b.top - help.height;
  return help;
}

std::string BoxHelpText(int box) {
  const int k = FieldOfBox(box);
  const int n = iFLD[static_cast<size_t>(k)][4];
  // A help number outside the table gives an empty text instead of an invalid lookup.
  if (n < 0 || n >= shell::kFieldHelpCount) return "";
  return shell::FieldHelpText(n);
}

// A main window of 12500 by 8600 twips means scale 1. A size of zero or less leaves the earlier
// factor standing.
void SetEntryScale(double mainWidthTwips, double mainHeightTwips) {
  if (mainWidthTwips > 0) EntryScaleX = mainWidthTwips / 12500.0;
  if (mainHeightTwips > 0) EntryScaleY = mainHeightTwips / 8600.0;
}

void EntryFormLoad() {
  HoldFocus = false;
  SelectOnFocus = false;
  ButtonPressed = false;
  SaveFailed = false;
  OldName.clear();
  shell::MenuOpenFlags[shell::MenuForm::frmEntry] = true;
  racers::RecordChanged = false;
  FieldValueChanged = false;
  DisciplineChanged = false;
  TypedDiscipline.clear();
  // A reload is pending by default; adding a racer and changing a name switch it off below.
  RacerReloadPending = true;
  racers::NameDialogArmed = false;
  if (AddRacerMode) {
    RacerReloadPending = false;
    racers::NameDialogArmed = true;
  }
  if (ChangeNameMode) RacerReloadPending = false;
  // Remembered for the unload, which releases the points database only when the form was loaded in
  // points list mode.
  PointsDbInUse = shell::PointsListMode;
  TwoRunsAtLoad = racefile::TwoRunSpeedRace;
  shell::MainWindow.toolbarVisible = false;
  if (shell::MainWindowChanged) shell::MainWindowChanged();
  shell::MainToolbarAllowed = false;
  shell::ShowEntryMode(true);
  if (RunNumber > 0) shell::SetStatusPanel(6, common::GetResString(2028), 2);
  EntryHelpActive = true;
  shell::ShowHelpState(shell::HelpBox::Entry);

  const std::string& title = shell::EntryTitle;
  // The screen is recognised by its title, so EntryTitle must hold exactly the string table's
  // text. The kind has to be settled before the boxes are filled, because ShownText depends on it.
  ScreenKind = EntryScreen::Other;
  if (title == common::GetResString(4001)) ScreenKind = EntryScreen::Header;
  if (title == common::GetResString(4101)) ScreenKind = EntryScreen::Jury;
  if (title == common::GetResString(4201)) ScreenKind = EntryScreen::Forerunner;

  if (ScreenKind == EntryScreen::Jury) {
    // All four are emptied first, so the second pair stays empty for disciplines other than AC and
    // SC.
    racefile::SetStartElevation1("");
    racefile::SetStartElevation2("");
    racefile::SetFinishElevation1("");
    racefile::SetFinishElevation2("");
    racefile::SetStartElevation1(FirstWord(Value(jf::StartElevation)));
    racefile::SetFinishElevation1(FirstWord(Value(jf::FinishElevation)));
    const std::string d = Trim(racefile::RaceDiscipline);
    if (d == "AC" || d == "SC") {
      racefile::SetStartElevation2(FirstWord(Value(jf::StartElevation2)));
      racefile::SetFinishElevation2(FirstWord(Value(jf::FinishElevation2)));
    }
  }
  if (ScreenKind == EntryScreen::Forerunner) {
    for (auto [gates, turning] :
         {std::pair{ff::Gates, ff::Turns}, std::pair{ff::Gates2, ff::Turns2}}) {
      // One stored text holds both numbers: 45/43 becomes 45 in the gates field and 43 in the
      // turns field. Without a slash the whole text stays with the gates and the turns are
      // emptied. This runs before the boxes are filled, so they show the split values.
      const std::string v = Value(gates);
      const size_t slash = v.find('/');
      Value(gates) = Trim(v.substr(0, slash));
      Value(turning) = slash == std::string::npos ? "" : Trim(v.substr(slash + 1));
    }
  }
  // Boxes and value labels start from the record's values.
  for (int i = 1; i <= racefile::ActiveFieldCount; ++i) {
    SetBoxText(i, ShownText(FieldOfBox(i), Trim(Value(FieldOfBox(i)))));
    EnableBox(i, true);
  }
  for (int j = 1; j <= racefile::ShownFieldCount; ++j)
    SetLabelText(j, Trim(Value(racefile::ShownFields[static_cast<size_t>(j)])));
  FocusTarget = 0;
  shell::TabDirection = 0;
  // Zero means that no box has had the focus yet; the first BoxGotFocus turns it into 1.
  CurrentField = 0;
  FocusRequest = 0;
  EnterKeyRequest = false;
}

void EntryFormActivate() {
  ButtonPressed = false;
  // A racer is asked for first when a pick list is in use. An empty pick leaves the focus alone.
  if (racers::PickListActive && EntryLinks.showPickList) {
    RacerReloadPending = true;
    EntryLinks.showPickList();
    OldName = racers::PickedRacerName;
    SetBoxText(1, Trim(racers::PickedRacerName));
    if (!Trim(racers::PickedRacerName).empty()) {
      // Name changes and deletions stop at the name box, while editing, bib entry and late entry
      // move straight on as if Enter had been pressed.
      if (ChangeNameMode || DeleteRacerMode) {
        FocusBox(1);
      } else if (EditRacerMode || BibEntryMode || LateEntryMode) {
        FocusBox(1);
        SendEnterKey();
      }
    }
  }
  SaveFailed = false;
  RepaintEntryForm();
}

void EntryFormUnload() {
  shell::SetStatusPanel(1, " ", 1);
  shell::SetStatusPanel(6, " ", 1);
  EntryHelpActive = false;
  shell::ShowHelpState(shell::HelpBox::Entry);
  if (PointsDbInUse) {
    points::ReleasePickDatabase(true);
    PointsDbInUse = false;
    shell::PointsListMode = false;
  }
  // Changed values make files built from them stale. A change in run 1 also deletes the RN2 and
  // RC2 files, which a change in run 2 leaves alone; with any other run number nothing is deleted.
  if (FieldValueChanged) {
    if (RunNumber == 1) racefile::DeleteRaceFiles("RN2,RC2,TRN,CLC,UFC,SD2,SD3,SD6,SD7,OFC");
    if (RunNumber == 2) racefile::DeleteRaceFiles("TRN,CLC,UFC,SD2,SD3,SD6,SD7,OFC");
  }
  // The modes are global and would otherwise carry over into the next load of the form.
  AddRacerMode = EditRacerMode = DeleteRacerMode = ChangeNameMode = false;
  BibEntryMode = LateEntryMode = ChangeStartMode = RunTimeMode = false;
  racers::PickListByName = false;
  LastFieldPassed = false;
  if (racers::PickListActive) {
    if (EntryLinks.unloadPickList) EntryLinks.unloadPickList();
    racers::PickListActive = false;
  }
  if (!shell::TabLook) {
    shell::MainWindow.toolbarVisible = true;
    if (shell::MainWindowChanged) shell::MainWindowChanged();
  }
  shell::MainToolbarAllowed = true;
  shell::MenuOpenFlags[shell::MenuForm::frmEntry] = false;
  TimeFieldFocused = false;
  // The racers' seed points and the para factors followed a discipline change when the
  // header was saved; an unsaved change has touched nothing.
  DisciplineChanged = false;
  EntryFormChanged = nullptr;
}

void ShowEntryFormAfterViewer() {
  // Nothing is done when the form was unloaded meanwhile. Otherwise the main toolbar is hidden
  // again, as EntryFormLoad left it.
  if (!shell::MenuOpenFlags[shell::MenuForm::frmEntry]) return;
  shell::ShowForm(shell::MenuForm::frmEntry);
  shell::MainWindow.toolbarVisible = false;
  if (shell::MainWindowChanged) shell::MainWindowChanged();
  shell::MainToolbarAllowed = false;
}

// Takes back what DisciplineLeft did to the globals when the header is given up unsaved. On other
// screens it does nothing.
void RestoreUnsavedHeader() {
  if (ScreenKind != EntryScreen::Header) return;
  racefile::TwoRunSpeedRace = TwoRunsAtLoad;
  DisciplineChanged = false;
}

void BoxGotFocus(int box) {
  FocusTarget = 0;
  // Tested before HoldFocus, so a skipped focus event leaves HoldFocus standing for a later one.
  if (racers::SkipNextFocus) {
    racers::SkipNextFocus = false;
    return;
  }
  common::DialogOpen = false;
  if (HoldFocus) {
    HoldFocus = false;
    return;
  }
  if (CurrentField == 0) CurrentField = 1;
  SelectOnFocus = true;
  std::string text = BoxText(box);
  const std::string prepared = PrepareEntryField(box, text);
  // The preparation refused the box. The next focus event is skipped, so the refusal is not
  // repeated at once.
  if (prepared == kEntryError) {
    racers::SkipNextFocus = true;
    RepaintEntryForm();
    return;
  }
  bool namePath = false;
  if (FieldOfBox(box) == rf::Name && (AddRacerMode || ChangeNameMode) && !NameDialogOpen) {
    EnteredName = prepared;
    // The name dialog comes up only when armed, so coming back to the name box does not open it
    // each time.
    namePath = racers::NameDialogArmed;
  }
  if (!namePath) {
    if (ShowCheckedValue && !ChangeNameMode) SetBoxText(box, prepared);
  } else {
    if (EntryLinks.showNameDialog) EntryLinks.showNameDialog();
    // Leaving the dialog by its exit runs the exit command and ends here, before any box or focus
    // state is touched.
    if (NameDialogExit) {
      NameDialogExit = false;
      ExitCommand();
      return;
    }
    // kPickListName is a marker standing for a request to pick from a list, not a racer's name.
    // Any other text is taken as the name entered.
    if (EnteredName != kPickListName) {
      if (ChangeNameMode) {
        racers::PickedRacerName = EnteredName;
        // When changing a name, the chosen racer's record is loaded and shown before the name goes
        // into the box.
        reports::LoadRacerByKey(racers::PickedRacerName, racers::PickedRacerCode);
        ShowEntryFields(1, racefile::ActiveFieldCount);
      }
      SetBoxText(box, EnteredName);
      // A Tab moves on from the name box as Enter does.
      SendEnterKey();
    } else {
      // The flag covers the whole pick, so focus changes caused by the picker neither check the
      // box nor open the name dialog once more. The box is then emptied and focused again.
      NameDialogOpen = true;
      BoxDoubleClick(box);
      NameDialogOpen = false;
      EnteredName.clear();
      ViewerAfterName = racers::RacersPicked;
      SetBoxText(box, "");
      FocusBox(box);
    }
  }
  CurrentField = static_cast<int16_t>(box);
  RepaintEntryForm();
}

void BoxLostFocus(int box) {
  const int field = FieldOfBox(box);
  // Done ahead of the early returns, so it happens even when no check follows. Leaving any box but
  // the name arms the dialog for the next visit to the name; leaving the name box, or a held
  // focus, disarms it.
  racers::NameDialogArmed = !(field == rf::Name || HoldFocus);
  // Losing the focus to a dialog or the racer viewer is not leaving the box, so the text stays
  // unchecked until the operator really moves on.
  if (NameDialogOpen || common::QueryBoxLoaded) return;
  if (shell::RacerViewerOpen || common::DialogOpen) return;
  if (ButtonPressed) {
    ButtonPressed = false;
    return;
  }
  if (HoldFocus) return;
  const std::string value = BoxText(box);
  // The check gets the picked racer's code; a racer being added has none yet, so the code typed
  // into box 3 is used.
  std::string code = racers::PickedRacerCode;
  if (AddRacerMode) code = Trim(BoxText(3));
  const std::string result = ValidateEntryField(box, value, code);
  if (result == kEntryError) {
    // Raised before the focus goes back, so the focus events caused by FocusBox do not check the
    // refused text again. The record keeps its old value.
    HoldFocus = true;
    CurrentField = static_cast<int16_t>(box);
    if (LateEntryMode) racers::SkipNextFocus = true;
    if (box == 1) {
      CurrentField = 1;
      if (AddRacerMode || EditRacerMode || BibEntryMode || LateEntryMode)
        SetBoxText(1, racers::FormatRacerName(BoxText(1)));
    }
    if (BoxEnabled(CurrentField)) FocusBox(CurrentField);
    RepaintEntryForm();
    return;
  }
  // Copied before anything is written: the jury branch stores the result early, and the comparison
  // further down would then find no change.
  const std::string stored = Value(field);
  if (ShowCheckedValue) {
    if (ScreenKind == EntryScreen::Jury) {
      Value(field) = result;
      ShowJuryFollowers(field);
    }
    if (ScreenKind == EntryScreen::Header && field == hf::Level && !SkipSeriesOptions) {
      // Opening the series options moves the focus, so both flags are set first to keep those
      // events from checking or preparing boxes.
      HoldFocus = true;
      racers::SkipNextFocus = true;
      if (points::ShowSeriesOptions) points::ShowSeriesOptions();
      FocusBox(box + 1);
    }
    if (ScreenKind == EntryScreen::Header && field == hf::Discipline) DisciplineLeft(box, result);
    SetBoxText(box, ShownText(field, result));
  }
  // Compared trimmed, so padding blanks alone do not count as a change.
  if (Trim(result) != Trim(stored)) FieldValueChanged = true;
  Value(field) = result;
  RepaintEntryForm();
}

void BoxEnterKey(int box) {
  CurrentField = static_cast<int16_t>(box);
  int next = box + 1;
  // Past the last field, the racer screens go to the save button when the second test still allows
  // the box; otherwise the focus wraps round to box 1.
  if (IsPastLastField(next, false)) {
    if (RacerMode() && !IsPastLastField(next, true)) {
      if ((ChangeNameMode || DeleteRacerMode) && box == 1)
        SetBoxText(1, racers::FormatRacerName(BoxText(1)));
      FocusBox(kFocusSave);
      RepaintEntryForm();
      return;
    }
    next = 1;
  }
  // Set before the focus moves, because leaving the discipline box reads it to learn where Enter
  // was heading.
  FocusTarget = static_cast<int16_t>(next);
  if (BoxEnabled(next)) {
    FocusBox(next);
  } else {
    // A disabled next box ends the entry: the save button gets the focus, and the form counts as
    // passed through.
    CurrentField = 1;
    LastFieldPassed = true;
    FocusBox(kFocusSave);
  }
  RepaintEntryForm();
}

void BoxShiftTab(int box) {
  shell::TabDirection = 0;
  // Box 1 has nothing before it, so Shift+Tab there stays on box 1.
  const int previous = box > 1 ? box - 1 : 1;
  FocusTarget = static_cast<int16_t>(previous);
  FocusBox(previous);
  RepaintEntryForm();
}

void BoxChanged(int box, const std::string& text) {
  SetBoxText(box, text);
  const std::string typed = common::UCase(Trim(text));
  // Compared with the text as shown, so a jury value displayed without its unit does not look
  // edited.
  const std::string stored =
      common::UCase(ShownText(FieldOfBox(box), Trim(Value(FieldOfBox(box)))));
  // When editing or deleting, the name box also serves to find a racer, so an empty side is not a
  // change.
  if (box == 1 && (DeleteRacerMode || EditRacerMode) && (typed.empty() || stored.empty())) return;
  const auto noBlanks = [](std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
  };
  // Upper case and missing blanks make both sides alike: "smith  john" equals "SMITH JOHN". The
  // flag is only raised here; typing the old value back does not lower it.
  if (noBlanks(typed) != noBlanks(stored)) racers::RecordChanged = true;
}

void BoxDoubleClick(int box) {
  ButtonPressed = false;
  // The points database comes first, but only while the name box is empty; with text in it, the
  // pick list below is tried.
  if (box == 1 && PointsDbInUse && Trim(BoxText(1)).empty()) {
    if (EntryLinks.showRacerPicker) EntryLinks.showRacerPicker();
    return;
  }
  if (box == 1 && racers::PickListActive) {
    RacerReloadPending = true;
    if (EntryLinks.showPickList) EntryLinks.showPickList();
    if (Trim(racers::PickedRacerName).empty()) return;
    OldName = racers::PickedRacerName;
    SetBoxText(1, Trim(racers::PickedRacerName));
    if (ChangeNameMode || DeleteRacerMode) {
      RacerReloadPending = true;
      FocusBox(1);
    } else if (EditRacerMode || BibEntryMode || LateEntryMode) {
      // Box 3 receives the picked code before Enter is sent, so the code is in place when the form
      // moves on.
      SetBoxText(3, Trim(racers::PickedRacerCode));
      FocusBox(1);
      SendEnterKey();
    }
    RepaintEntryForm();
    return;
  }
  // Box 7 opens the points entry only where it really holds the seed points, since box numbers
  // mean different fields on different screens.
  if (box == 7 && FieldOfBox(7) == rf::SeedPoints) {
    std::string text = Trim(Value(rf::SeedPoints));
    if (!text.empty()) text = common::STRNUM(common::LeadingNumber(text), -4, 2);
    SetBoxText(7, shell::EnterRacerPoints(text));
    RepaintEntryForm();
  }
}

// Deletion is tested first and wins over the other modes; normal entry gives 1.
int SaveButtonColour() {
  if (DeleteRacerMode) return 2;
  if (ChangeNameMode || LateEntryMode) return 3;
  return 1;
}

void SaveButtonGotFocus() {
  if (ChangeNameMode) racers::NameDialogArmed = true;
}

// In run 2 the blocked bib is forgotten as soon as the record holds a different one. An empty bib
// or the same number keeps the block.
void SaveButtonLostFocus() {
  if (RunNumber == 2 && !Trim(Value(rf::Bib)).empty() && BlockedRun2Bib != 0 &&
      static_cast<int>(common::LeadingNumber(Value(rf::Bib))) != BlockedRun2Bib)
    BlockedRun2Bib = 0;
}

int LastRecordBox() { return CheckedFieldCount(); }

// Hands the form's actions to the other modules as callable hooks, which must be in place before
// those modules need the form. The shell gets its answer as a number: 2 to stay, 1 to leave, 0 for
// the remaining answer.
void InstallEntryFormHooks() {
  racers::ClearEntryForm = [] { ClearEntryForm("ALL", 0); };
  reports::ShowRacerOnEntryForm = [] {
    ClearEntryForm("ALL", 0);
    ShowEntryFields(1, racefile::ActiveFieldCount);
  };
  shell::Windows.clearEntryForm = [] { ClearEntryForm("ALL", 0); };
  shell::Entry.saveBeforeLeaving = [] {
    const UnsavedAnswer answer = AskSaveBeforeLeaving();
    return answer == UnsavedAnswer::Stay ? 2 : answer == UnsavedAnswer::Leave ? 1 : 0;
  };
}

// Puts this form's own state back to its starting values. EntryLinks is emptied too, so the window
// hooks must be set again afterwards; the entry mode flags are not touched.
void ResetEntryForm() {
  ScreenKind = EntryScreen::Other;
  HoldFocus = ButtonPressed = SelectOnFocus = SaveFailed = false;
  OldName.clear();
  FieldValueChanged = DisciplineChanged = false;
  TypedDiscipline.clear();
  EntryHelpActive = PointsDbInUse = false;
  EntryScaleX = EntryScaleY = 1.0;
  NameDialogOpen = NameDialogExit = ViewerAfterName = false;
  EnteredName.clear();
  EntryLinks = EntryFormLinks{};
  TwoRunsAtLoad = false;
}

}  // namespace entry
