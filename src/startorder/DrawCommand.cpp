/*
 * Runs the start-position command from closing the caller to reopening the draw menu, choosing
 * between a message, the league hook and the automatic draw.
 */
#include "startorder/DrawCommand.h"

#include "common/Errors.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racers/RacerIndex.h"
#include "reports/ReportState.h"
#include "startorder/AutomaticDraw.h"

namespace startorder {

std::function<void()> ReturnToDrawMenu;
std::function<void()> LeagueDraw;

void ResetDrawCommandHooks() {
  ReturnToDrawMenu = nullptr;
  LeagueDraw = nullptr;
}

void MenuAssignStartPositions(const std::function<void()>& closeCaller) {
  if (closeCaller) closeCaller();
  reports::RptId = "RACERBIB";
  const std::string path = racefile::RaceFilePath("RCR");
  // Comes before the test below, which needs the racer count for this race.
  racers::BuildRacerIndex(path);
  if (racefile::RacerCount == 0) {
    common::ShowMsgNo(3);
  } else if (racefile::RaceLevel == "LGR") {
    if (LeagueDraw) LeagueDraw();
  } else {
    common::TrapErrors("MenuAssignStartPositions", [&] { AssignStartPositions(path); });
  }
  // Also reached after message 3 and after an error trapped in the automatic draw.
  if (ReturnToDrawMenu) ReturnToDrawMenu();
}

}  // namespace startorder
