/*
 * Decides whether a menu command is offered and connects the race menus with their load and
 * activation routines. CommandOffered compares the command's function pointer with the few that
 * have a condition, then looks at the race level, the discipline or whether the needed function
 * object is set. These are read at each call, so the answer follows the open race and later
 * installations.
 */
#include "menus/CommandAvailability.h"

#include "common/StringTable.h"
#include "menus/CalcCommands.h"
#include "menus/DrawCommands.h"
#include "menus/LadderReportCommand.h"
#include "menus/OutputCommands.h"
#include "menus/ReportCommands.h"
#include "menus/ReprintCommands.h"
#include "menus/ResultsMenus.h"
#include "menus/StartListCommands.h"
#include "racefile/HeaderFile.h"
#include "results/ResultsCommand.h"
#include "startorder/DrawCommand.h"

namespace menus {

namespace {

using F = shell::MenuForm;

void RunTimesMenuLoad() {
  const bool skiCross = racefile::RaceDiscipline == "SX";
  shell::SetControlCaptionText(F::frmMenuTms, "lblTitle", skiCross ? 2274 : 1043);
  shell::SetControlVisible(F::frmMenuTms, "Command5", skiCross);
  shell::SetControlVisible(F::frmMenuTms, "mnuLdrRslt", skiCross);
}

}  // namespace

bool CommandOffered(CommandRoutine run) {
  if (!run) return false;
  // Only a league race depends on LeagueDraw; at another level the command falls through to the
  // final true.
  if (run == MenuAssignStartPositions && racefile::RaceLevel == "LGR")
    return static_cast<bool>(startorder::LeagueDraw);
  // A ski cross race's unofficial results are its qualification round, ranked there.
  if (run == MenuUnofficialResultsReport || run == MenuPrintUnofficialTwoRun ||
      run == MenuPrintUnofficialOneRun)
    return static_cast<bool>(results::RunUnofficialResults);
  // The ladder report belongs to a ski cross race.
  if (run == MenuSkiCrossLadderReport) return racefile::RaceDiscipline == "SX";
  // The output writers, once installed.
  const OutputWritersSet& w = OutputWriters;
  // A FIS race asks for the xmlFis writer, any other level for xmlNat; having just the other one
  // does not help.
  if (run == MenuOutputPointsUpload)
    return racefile::RaceLevel == "FIS" ? static_cast<bool>(w.xmlFis) : static_cast<bool>(w.xmlNat);
  // Both writers must be set; one alone leaves the command disabled.
  if (run == MenuOutputWebResults) return w.ofcOut && w.ufcOut;
  if (run == MenuOutputCsvFiles) return static_cast<bool>(w.csv);
  // Commands not named above are offered, so a new one with a condition needs its own test before
  // this line.
  return true;
}

// Plain assignments, so calling it again sets the same steps and replaces others put there
// meanwhile.
void InstallRaceMenuSteps() {
  AreaStepsOf(F::frmMenuClc).load = CalcMenuLoad;
  AreaStepsOf(F::frmMenuRpt).load = ReportMenuLoad;
  AreaStepsOf(F::frmMenuOfc).load = OfficialMenuLoad;
  AreaStepsOf(F::frmMenuUfc).load = UnofficialMenuLoad;
  AreaStepsOf(F::frmMenuTms).load = RunTimesMenuLoad;
  AreaStepsOf(F::frmMenuRePrt).load = ReprintMenuLoad;
  AreaStepsOf(F::frmMenuRePrt).activate = ReprintMenuActivate;
  AreaStepsOf(F::frmMenuOut).load = OutputMenuLoad;
}

}  // namespace menus
