/*
 * Carries out the ways off the entry form: back to the previous menu, to the main menu, or on to
 * another race, and also blanks the form for the next record. ExitCommand and ReturnToMainMenu
 * first pass through AskSaveBeforeLeaving and stop when it answers Stay; OpenAnotherRace validates
 * and writes without asking. RecType and the entry mode flags decide which menu returns and how a
 * blanked form is refilled from the pick list.
 */
#include "entry/EntryLeave.h"

#include "common/Dialogs.h"
#include "common/ErrorMessageBox.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "entry/EntryForm.h"
#include "entry/EntryFormState.h"
#include "entry/EntrySave.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "racers/RacerIndex.h"
#include "racers/RacerState.h"
#include "reports/EntryFormRacerLoad.h"
#include "reports/ViewerState.h"
#include "session/EntryModes.h"
#include "session/ShellState.h"
#include "shell/MenuNavigation.h"
#include "startorder/BibCheck.h"

namespace entry {

namespace {

using shell::MenuForm;

std::string Res(int number) { return common::GetResString(number); }

// Bibs and start positions typed by hand are checked before the draw menu comes back; a
// report of missing or doubled ones is shown, and leaving it returns to the draw menu.
void CheckTypedDraw() {
  // Declared outside the trapped block so its value outlives it; if the block ends before the
  // check has run, it is still 0 and the draw menu opens.
  int reported = 0;
  common::TrapErrors("ShowLastMenu", [&reported] {
    const std::string path = racefile::RaceFilePath("RCR");
    racers::BuildRacerIndex(path);
    common::FileNumberGuard file(common::GetFreeFile());
    racefile::OpenRecordsIfPresent(file.get(), path, racefile::kRacerRecordLength);
    // The check takes no file argument, so the open file's number is handed over in this shared
    // variable for the length of the call.
    racefile::RacerFileNo = static_cast<int16_t>(file.get());
    reported = startorder::CheckBibsAndStartPositions();
    racefile::RacerFileNo = 0;
  });
  if (reported != 0 && reports::ShowReportViewer) {
    shell::MenuOpenFlags[MenuForm::frmMenuDrw] = true;
    reports::ShowReportViewer();
    return;
  }
  shell::ShowMenu(MenuForm::frmMenuDrw);
}

void Leave() {
  ShowLastMenu();
  shell::UnloadForm(MenuForm::frmEntry);
}

}  // namespace

// Header-type records return before the toolbar call at the end, so only racer records reach it.
// The three draw modes are tested before RunTimeMode and win if both are set.
void ShowLastMenu() {
  if (RecType == "HDR" || RecType == "JRY" || RecType == "FOR" || RecType == "WTH") {
    shell::ShowMenu(MenuForm::frmMenuHdr);
    return;
  }
  if (RecType != "RCR") {
    common::ShowErrorMessage("frmEntry General ShowLastMenu ERROR - Unknow RecType <" + RecType +
                             ">");
    return;
  }
  if (BibEntryMode || LateEntryMode || ChangeStartMode) CheckTypedDraw();
  else if (RunTimeMode) shell::ShowMenu(MenuForm::frmMenuTms);
  else shell::ShowMenu(MenuForm::frmMenuEnt);
  if (!shell::TabLook) shell::SetToolButton(2, true);
}

// Answer 0 stays on the form, 1 saves, and any other answer discards the typing. Callers may go on
// with both NothingUnsaved and Leave.
UnsavedAnswer AskSaveBeforeLeaving() {
  if (!shell::MenuOpenFlags[MenuForm::frmEntry] || !racers::RecordChanged)
    return UnsavedAnswer::NothingUnsaved;
  const int answer =
      common::QueryBox(Res(2022), Res(1100), Res(2142), Res(2143), "", "", Res(1013));
  if (answer == 0) return UnsavedAnswer::Stay;
  if (answer == 1) {
    // BlankCommand opens the pick list only while this is set, so blanking after this save does
    // not bring the list up.
    racers::PickListActive = false;
    if (CurrentField >= 1) FocusBox(CurrentField);
    SaveCommand(false);
    // A save that returned before writing (a refused box still holding the focus) keeps
    // the record changed: the typing stays on the form.
    if (SaveFailed || racers::RecordChanged) {
      // The failure is used up here, and the repaint passes the pending focus request to the
      // window.
      SaveFailed = false;
      RepaintEntryForm();
      return UnsavedAnswer::Stay;
    }
    return UnsavedAnswer::Leave;
  }
  // Nothing of the record was written: a discipline typed on the header changed neither
  // the racers nor the number of runs.
  RestoreUnsavedHeader();
  racers::RecordChanged = false;
  return UnsavedAnswer::Leave;
}

void ExitCommand() {
  if (AskSaveBeforeLeaving() == UnsavedAnswer::Stay) return;
  Leave();
}

// Discards the typing without a question, then requests the focus for box 1, or for box 2 when a
// racer was picked for editing.
void BlankCommand() {
  if (!AddRacerMode) RacerReloadPending = true;
  ClearFieldValues("ALL", racefile::rf::Run2Gate);
  ClearEntryForm("ALL", 0);
  ButtonPressed = false;
  racers::RecordChanged = false;
  RestoreUnsavedHeader();
  if (racers::PickListActive && EntryLinks.showPickList) {
    EntryLinks.showPickList();
    // OldName keeps the name exactly as picked, while the box gets it trimmed.
    OldName = racers::PickedRacerName;
    const std::string picked = common::TrimStr(racers::PickedRacerName);
    SetBoxText(1, picked);
    if (!picked.empty()) {
      if (ChangeNameMode || EditRacerMode || DeleteRacerMode) {
        // The name is set again after the load, so box 1 ends with the picked name whatever the
        // load put there.
        if (reports::LoadRacerByKey(racers::PickedRacerName, racers::PickedRacerCode))
          SetBoxText(1, picked);
        if (EditRacerMode) {
          CurrentField = 2;
          FocusBox(2);
          RepaintEntryForm();
          return;
        }
      } else {
        // In the other modes no record is loaded here; the requested Enter goes with the focus set
        // on box 1 below.
        SendEnterKey();
      }
    }
  }
  CurrentField = 1;
  FocusBox(1);
  RepaintEntryForm();
}

// Bypasses ShowLastMenu, so the typed draw is not checked on this way out.
void ReturnToMainMenu() {
  if (AskSaveBeforeLeaving() == UnsavedAnswer::Stay) return;
  RestoreUnsavedHeader();
  shell::UnloadForm(MenuForm::frmEntry);
  if (!shell::TabLook) shell::SetToolButton(2, false);
  shell::ShowMenu(MenuForm::frmMenuMain);
}

void OpenAnotherRace() {
  if (!ValidateAllFields()) return;
  // Cleared first, so the test after the write sees only this write's result; a failure leaves the
  // form loaded.
  SaveFailed = false;
  WriteEntryFlds();
  if (SaveFailed) return;
  shell::UnloadForm(MenuForm::frmEntry);
  if (EntryLinks.openRace) EntryLinks.openRace();
  shell::ShowMainWindow();
}

}  // namespace entry
