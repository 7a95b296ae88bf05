#include "app/ResetAll.h"

#include "common/CommonReset.h"
#include "entry/EntryReset.h"
#include "league/LeagueReset.h"
#include "menus/MenusReset.h"
#include "output/OutputReset.h"
#include "platform/PlatformReset.h"
#include "points/PointsReset.h"
#include "racefile/RaceFileReset.h"
#include "racers/RacersReset.h"
#include "reports/ReportsReset.h"
#include "results/ResultsReset.h"
#include "selftest/SelfTestReset.h"
#include "session/SessionReset.h"
#include "shell/RaceOpen.h"
#include "shell/ShellReset.h"
#include "skicross/SkiCrossReset.h"
#include "startorder/StartOrderReset.h"

namespace app {

void ResetAllState() {
  // Files closed before the race list lets go of the racer file's passes.
  platform::ResetProgramState();
  common::ResetProgramState();
  racefile::ResetAllRaceState();
  session::ResetProgramState();
  racefile::ResetProgramState();
  racers::ResetProgramState();
  reports::ResetProgramState();
  league::ResetProgramState();
  points::ResetProgramState();
  skicross::ResetProgramState();
  results::ResetProgramState();
  startorder::ResetProgramState();
  shell::ResetProgramState();
  entry::ResetProgramState();
  // After results: it installs the result data step the results runs call.
  output::ResetProgramState();
  menus::ResetProgramState();
  selftest::ResetProgramState();
}

}  // namespace app
