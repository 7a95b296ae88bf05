/*
 * Sends report files that a race already has to the viewer and switches the menu's items by the
 * files found. Load sets the captions and turns the items off, then activation turns on those
 * whose file exists, so load has to come first. Both walk one table of button, menu item and file
 * code, while the results item is handled apart because its file depends on the race level. The
 * calling window is unloaded through a callback given to the viewer.
 */
#include "menus/ReprintCommands.h"

#include <string>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileTests.h"
#include "common/StringTable.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "reports/ReportOptionFiles.h"
#include "shell/MenuNavigation.h"

namespace menus {

namespace {

using F = shell::MenuForm;
constexpr F kPrt = F::frmMenuRePrt;

std::string Res(int number) { return common::GetResString(number); }

// The race has the report file, empty or not.
bool Has(const std::string& code) {
  const bool present = common::FileExists(racefile::RaceFilePath(code)) != 0;
  // The shared error state is cleared after the probe, so testing for a missing file leaves
  // nothing there for later code to find.
  common::ErrState = 0;
  return present;
}

void Show(F form, const std::string& code) {
  reports::ShowStoredReport([form] { shell::UnloadForm(form); }, code);
}

bool League() { return racefile::RaceLevel == "LGR"; }

bool WantsCompressed() { return common::QueryBox(Res(2160), Res(1100), Res(2142)) == 1; }

struct Entry {
  const char* button;
  const char* item;
  const char* code;
};
// clang-format off
const Entry kEntries[] = {
    {"Command1", "mnuLst", "LST"}, {"Command2", "mnuPts", "PTS"}, {"Command3", "mnuLbl", "LBL"},
    {"Command4", "mnuCrd", "CRD"}, {"Command5", "mnuRn1", "RN1"}, {"Command6", "mnuRn2", "RN2"},
    {"Command7", "mnuTrn", "TRN"}, {"Command9", "mnuClc", "CLC"}, {"Command10", "mnuUfc", "UFC"}};
// clang-format on

}  // namespace

void MenuReprintCompetitorList(F form) { Show(form, "LST"); }
void MenuReprintPointsList(F form) { Show(form, "PTS"); }
void MenuReprintTimeCardLabels(F form) { Show(form, "LBL"); }
void MenuReprintEntryCards(F form) { Show(form, "CRD"); }
void MenuReprintTrainingTimes(F form) { Show(form, "TRN"); }
void MenuReprintPenaltyReport(F form) { Show(form, "CLC"); }
void MenuReprintUnofficialResults(F form) { Show(form, "UFC"); }
void MenuReprintOfficialResults(F form) { Show(form, League() ? "RGR" : "OFC"); }

// When the compressed list is wanted but RC1 is absent, the plain list takes its place; with
// neither file the menu simply stays as it is.
void MenuReprintRun1List(F form) {
  if (!WantsCompressed()) return Show(form, "RN1");
  if (Has("RC1")) return Show(form, "RC1");
  if (Has("RN1")) Show(form, "RN1");
}

void MenuReprintRun2List(F form) {
  if (!WantsCompressed()) return Show(form, "RN2");
  if (Has("RC2")) return Show(form, "RC2");
  common::QueryBox(Res(1107), Res(1101));
}

void ReprintMenuLoad() {
  // The results items follow their buttons.
  int unofficial = 0;
  int official = 0;
  // The league test comes first, so a league race in SX takes the league captions 1449 and 1450.
  // For other races both numbers stay 0 and the captions are left alone.
  if (League()) {
    unofficial = 1449;
    official = 1450;
  } else if (racefile::RaceDiscipline == "SX") {
    unofficial = 1454;
    official = 1063;
  }
  if (unofficial) {
    for (const char* name : {"Command10", "mnuUfc"})
      shell::SetControlCaptionText(kPrt, name, unofficial);
    for (const char* name : {"Command11", "mnuOfc"})
      shell::SetControlCaptionText(kPrt, name, official);
  }
  for (const Entry& e : kEntries) {
    shell::SetControlEnabled(kPrt, e.button, false);
    shell::SetControlEnabled(kPrt, e.item, false);
  }
  shell::SetControlEnabled(kPrt, "Command11", false);
  shell::SetControlEnabled(kPrt, "mnuOfc", false);
}

void ReprintMenuActivate() {
  // Only turns items on; turning them off is left to ReprintMenuLoad.
  for (const Entry& e : kEntries) {
    if (!Has(e.code)) continue;
    shell::SetControlEnabled(kPrt, e.button, true);
    shell::SetControlEnabled(kPrt, e.item, true);
  }
  // Must make the same choice of file as MenuReprintOfficialResults, or the enabled item would ask
  // for a file that was not tested.
  if (League() ? Has("RGR") : Has("OFC")) {
    shell::SetControlEnabled(kPrt, "Command11", true);
    shell::SetControlEnabled(kPrt, "mnuOfc", true);
  }
  shell::NotifyMenuForms();
}

}  // namespace menus
