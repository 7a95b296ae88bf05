#include "menus/EntryCommands.h"

#include <string>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/StringTable.h"
#include "points/PointsImport.h"
#include "points/PointsUpdate.h"
#include "racefile/FieldTables.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racers/PickLists.h"
#include "racers/RacerIndex.h"
#include "racers/RacerState.h"
#include "session/EntryModes.h"
#include "session/ShellState.h"
#include "shell/MenuNavigation.h"

namespace menus {

std::function<void()> LoadPickListWindow;
std::function<void()> UnloadPickListWindow;

namespace {

using racefile::cFLD;

constexpr int kMainMenuText = 1016;
constexpr int kEntryMenuText = 1032;
constexpr int kRacerFields = racefile::rf::Run2Gate;  // the last field of the record

std::string Res(int number) { return common::GetResString(number); }

void PrepareRacerFields() {
  racefile::SetFieldLabels("RCR");
  racefile::DefineRecordFields("RCR");
}

bool BuildIndex() {
  bool ageClasses = false;
  common::TrapErrors("BuildRacerIndex", [&ageClasses] {
    ageClasses = racers::BuildRacerIndex(racefile::RaceFilePath("RCR"));
  });
  return ageClasses;
}

void LoadPickList() {
  if (LoadPickListWindow) LoadPickListWindow();
  else racers::LoadPickList();
}

void UnloadPickList() {
  if (UnloadPickListWindow) UnloadPickListWindow();
  else racers::PickListActive = false;
}

void ClearEntryScreen() {
  ClearRacerFieldValues();
  if (shell::Windows.clearEntryForm) shell::Windows.clearEntryForm();
}

enum class Edit { Rename, Change, Delete };

// Rename, edit and delete: the racers must be there; the entry form waits for a racer to
// be chosen from the pick list.
void PickedRacerCommand(shell::MenuForm form, Edit edit, int titleText, int itemText) {
  if (!racefile::CheckRecordFiles("HR")) return;
  entry::RecType = "RCR";
  entry::RunNumber = 0;
  if (edit == Edit::Rename) entry::ChangeNameMode = true;
  if (edit == Edit::Change) entry::EditRacerMode = true;
  if (edit == Edit::Delete) entry::DeleteRacerMode = true;
  shell::SeedPointsPrompt = true;
  PrepareRacerFields();
  shell::UnloadForm(form);
  const bool ageClasses = BuildIndex();
  // The edit screen derives categories from birth years when the race holds age classes.
  if (edit == Edit::Change) entry::CategoryFromBirthYear = ageClasses;
  ClearRacerFieldValues();
  LoadPickList();
  if (edit == Edit::Change) ClearRacerFieldValues();
  if (edit == Edit::Delete && racefile::RacerCount == 0) UnloadPickList();
  // Emptied before the form comes up: its activation offers the pick list, and the racer
  // chosen there must not be wiped afterwards.
  ClearEntryScreen();
  shell::ShowEntryForm(kMainMenuText, kEntryMenuText, titleText, itemText);
}

}  // namespace

void ClearRacerFieldValues() {
  for (int k = 1; k <= kRacerFields; ++k) cFLD[k][1].clear();
  for (int i = 1;
       i <= racefile::ShownFieldCount && i < static_cast<int>(racefile::ShownFields.size()); ++i)
    cFLD[racefile::ShownFields[i]][1].clear();
}

void MenuAddRacerToRace(shell::MenuForm form) {
  entry::RecType = "RCR";
  entry::RunNumber = 0;
  shell::HideForm(form);
  shell::PointsListMode = false;

  // Racers come in only once the jury data carries a codex the race level accepts; a league
  // race keeps no jury data, so it asks for no codex.
  std::string codex = racefile::RaceCodex;
  if (racefile::RaceLevel != "LGR" && racefile::CheckCodex(codex, 1) != 0) {
    common::QueryBox(Res(4531) + shell::NewLine + shell::NewLine + Res(4532), Res(1102), "",
                     Res(1082));
    shell::ShowForm(form);
    return;
  }
  const int source = common::QueryBox(Res(2004), Res(1100), Res(2143), Res(2142));
  if (source != 1 && source != 2) {
    shell::ShowForm(form);
    return;
  }
  shell::UnloadForm(form);
  if (source == 1) {
    // Typed in: closing the birth-year question counts as Yes.
    entry::CategoryFromBirthYear = true;
    if (common::QueryBox(Res(2007), Res(1100), Res(2143), Res(2142)) == 1)
      entry::CategoryFromBirthYear = false;
  } else {
    std::string loaded;
    common::TrapErrors("LoadPointsListToDatabase",
                       [&loaded] { loaded = points::LoadPointsListToDatabase(); });
    if (loaded.empty()) {
      shell::ShowMenu(form);
      return;
    }
    shell::PointsListMode = true;
  }
  entry::AddRacerMode = true;
  shell::SeedPointsPrompt = true;
  PrepareRacerFields();
  BuildIndex();
  ClearRacerFieldValues();
  shell::ShowEntryForm(kMainMenuText, kEntryMenuText, 4401, 1033);
}

void MenuChangeRacerName(shell::MenuForm form) {
  PickedRacerCommand(form, Edit::Rename, 4402, 1034);
}

void MenuEditRacerInformation(shell::MenuForm form) {
  PickedRacerCommand(form, Edit::Change, 4403, 1035);
}

void MenuDeleteRacerFromRace(shell::MenuForm form) {
  PickedRacerCommand(form, Edit::Delete, 4404, 1036);
}

void MenuUpdateRacersPoints(shell::MenuForm form) {
  points::MenuUpdateRacersPoints([form](bool visible) {
    if (visible) shell::ShowForm(form);
    else shell::HideForm(form);
  });
}

void EntriesMenuOpened() { racefile::CheckRecordFiles("H"); }

}  // namespace menus
