#include "menus/ResultsMenus.h"

#include <string>

#include "common/Dialogs.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceFileSet.h"
#include "results/CalcState.h"
#include "shell/MenuNavigation.h"

namespace menus {

namespace {

using F = shell::MenuForm;

std::string Res(int number) { return common::GetResString(number); }

void EnableByStartLists(F form, bool warn) {
  if (!racefile::AnyRaceFileExists("RN2")) {
    shell::SetControlEnabled(form, "Command2", false);
    shell::SetControlEnabled(form, "mnuRn2", false);
  }
  if (!racefile::AnyRaceFileExists("RN1")) {
    shell::SetControlEnabled(form, "Command3", false);
    shell::SetControlEnabled(form, "mnuRn1", false);
    if (warn) common::QueryBox(Res(4470), Res(1102), "", Res(1082));
  }
}

}  // namespace

bool CheckResultFiles() {
  return racefile::CheckRecordFiles(racefile::RaceLevel == "LGR" ? "HRT" : "HRWT");
}

void OfficialMenuLoad() { EnableByStartLists(F::frmMenuOfc, true); }

void UnofficialMenuLoad() {
  constexpr F kUfc = F::frmMenuUfc;
  if (results::UnofficialMode) {
    const int title = racefile::RaceDiscipline == "SX" ? 1455
                      : racefile::RaceLevel == "LGR"   ? 1157
                                                       : 1156;
    shell::SetControlCaption(kUfc, "mnuUfc", Res(title));
    shell::SetControlCaption(kUfc, "lblTitle", common::StripHotKeys(Res(title)));
  } else {
    shell::SetControlCaption(kUfc, "mnuUfc", Res(2206));
    shell::SetControlCaption(kUfc, "lblTitle", Res(2205));
  }
  EnableByStartLists(kUfc, true);
}

}  // namespace menus
