/*
 * Asks which ski cross ladder to print and passes the choice to CurrentLadder, either from memory
 * or from a result file whose path is built out of the race's folder, name and ladder code. Both
 * print calls run inside TrapErrors.
 */
#include "menus/LadderReportCommand.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileTests.h"
#include "common/Paths.h"
#include "common/StringTable.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "skicross/LadderOutput.h"
#include "skicross/SXLadder.h"

namespace menus {

namespace {

std::string Res(int number) { return common::GetResString(number); }

}  // namespace

std::string LadderResultCopyPath() {
  // The ladder code comes from the header file: only a safe one may name a file.
  if (!skicross::IsSafeLadderCode(racefile::LadderCode)) return {};
  // Race "ABC" with code "M16" and gender "M" gives ABC-M16.MRC; a gender other than "M" takes
  // LRC.
  return common::AddExt(racefile::RaceFolder + racefile::RaceName + "-" + racefile::LadderCode,
                        racefile::RaceGender == "M" ? "MRC" : "LRC");
}

void MenuSkiCrossLadderReport(shell::MenuForm form) {
  (void)form;
  // An answer other than 1 or 2 prints nothing.
  const int answer = common::QueryBox(Res(1457), Res(1100), Res(1458), Res(1459));
  if (answer == 1) {
    common::TrapErrors("MenuSkiCrossLadderReport",
                       [] { skicross::CurrentLadder.PrintLadderMemory(); });
  } else if (answer == 2) {
    const std::string path = LadderResultCopyPath();
    // The empty path of a refused code is tested first, so FileExists is not asked about it.
    if (path.empty() || common::FileExists(path) == 0) {
      common::QueryBox("Please load the output file from Kalvo before trying again.", Res(1102));
      return;
    }
    common::TrapErrors("MenuSkiCrossLadderReport",
                       [&path] { skicross::CurrentLadder.PrintLadder(path); });
  }
}

}  // namespace menus
