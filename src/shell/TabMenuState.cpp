/*
 * Derives the tabbed menu's buttons, captions and page frames from the open race. The two public
 * routines share one pattern: leave at once without TabLook, load the form, change its controls
 * through Enable, Show and Caption, and call NotifyMenuForms once at the end.
 * RefreshTabMenuRun1ListReady goes by which race files exist, SetTabReportButtons by race level,
 * discipline and codex. The page map is separate and must be filled by InitTabPageMap before
 * CurrentPageFrame gives useful answers.
 */
#include "shell/TabMenuState.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileTests.h"
#include "common/RecreationalRace.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "session/CalcState.h"
#include "session/ShellState.h"
#include "shell/MenuState.h"

namespace shell {

std::array<std::array<int16_t, 8>, 9> TabPageMap{};

namespace {

constexpr MenuForm kTab = MenuForm::frmMenuTab;

std::string Res(int number) { return common::GetResString(number); }

// Present unless the file test reports it missing: an empty report file counts.
bool ReportFilePresent(const std::string& extension) {
  // Without a race name there is no file to look for. ErrState is cleared after the test so that a
  // missing file, an ordinary case here, leaves no error behind for later code.
  if (racefile::RaceName.empty()) return false;
  const int state = common::FileExists(racefile::RaceFilePath(extension));
  common::ErrState = 0;
  return state != 0;
}

bool HasData(const std::string& extension) {
  if (racefile::RaceName.empty()) return false;
  const bool data = racefile::AnyRaceFileExists(extension);
  common::ErrState = 0;
  return data;
}

// The controls are the tabbed menu's; touching them loads it, as its window would be.
void Enable(const std::string& name, bool enabled) { Control(kTab, name).enabled = enabled; }
void Show(const std::string& name, bool visible) { Control(kTab, name).visible = visible; }
void Caption(const std::string& name, int text) { CaptionFromText(Control(kTab, name), text); }

}  // namespace

// Column 0 is set to page 1, then the table fills columns 1 to 7; the table's own column 0 is not
// copied. Short rows are padded with zeros: tab 5 has frames 4, 5 and 6 on pages 1 to 3 and 0 on
// pages 4 to 7.
void InitTabPageMap() {
  for (int tab = 1; tab <= TabCount && tab < static_cast<int>(TabPageMap.size()); ++tab) {
    TabPageMap[tab][0] = 1;
    for (int page = 1; page <= TabPageLimit && page < 8; ++page) TabPageMap[tab][page] = 0;
  }
  // clang-format off
  const int frames[9][8] = {
      {0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4, 5, 6}, {1, 7},
      {1, 8, 9, 10, 11, 12, 15, 18}, {1, 19}};
  // clang-format on
  for (int tab = 1; tab <= 8; ++tab)
    for (int page = 1; page <= 7; ++page)
      TabPageMap[tab][page] = static_cast<int16_t>(frames[tab][page]);
}

// With tab 5 on page 2 the answer is frame 5. Tab 1's first page is frame 0, the same value an
// invalid tab or page gives, so a caller cannot tell these apart by the result.
int CurrentPageFrame(int tab) {
  if (tab < 1 || tab > 8) return 0;
  const int page = TabPageMap[tab][0];
  if (page < 1 || page > 7) return 0;
  return TabPageMap[tab][page];
}

std::string FrameControl(int frame) { return "Frame(" + std::to_string(frame) + ")"; }
std::string TitleControl(int frame) { return "lblTitle(" + std::to_string(frame) + ")"; }
std::string TabControl(int tab) { return "TabStrip(" + std::to_string(tab) + ")"; }

// A missing run-1 list does not end the routine early: the buttons are still brought up to date
// and the forms notified before the result is returned.
bool RefreshTabMenuRun1ListReady(bool showWarning) {
  if (!TabLook) return true;
  LoadForm(kTab);
  bool result = true;
  const bool skiCross = racefile::RaceDiscipline == "SX";

  // The unofficial results page's title; ski cross is tested last, so it wins.
  int title;
  if (results::UnofficialMode) {
    title = 1156;
    if (racefile::RaceLevel == "LGR") title = 1157;
    if (skiCross) title = 1455;
  } else {
    title = common::IsRecreationalRace(racefile::RaceCodex) ? 2173 : 2205;
  }
  // Frame 12 is page 5 of tab 7 in the page map.
  CaptionFromText(Control(kTab, TitleControl(12)), title, true);

  const bool run2 = HasData("RN2");
  for (const char* name : {"Clc2RR", "Ufc2RN", "Ofc2RN"}) Enable(name, run2);

  // Ski cross swaps the Clc1RR button for the two ladder buttons, so Clc1RR stays off there even
  // with a run-1 list.
  if (HasData("RN1")) {
    Enable("Ufc1RN", true);
    Enable("Ofc1RN", true);
    Enable("Clc1RR", !skiCross);
    Show("OutLdr", skiCross);
    Show("RptLdr", skiCross);
  } else {
    // The result turns false only together with the message; with showWarning false a missing list
    // still answers true.
    if (showWarning) {
      common::QueryBox(Res(4470), Res(1102), "", Res(1082));
      result = false;
    }
    for (const char* name : {"Ufc1RN", "Ofc1RN", "Clc1RR"}) Enable(name, false);
  }

  // clang-format off
  const struct { const char* button; const char* file; } reprints[] = {
      {"RprLST", "LST"}, {"RprLBL", "LBL"}, {"RprCRD", "CRD"}, {"RprRN1", "RN1"},
      {"RprRN2", "RN2"}, {"RprTRN", "TRN"}, {"RprCLC", "CLC"}, {"RprUFC", "UFC"}};
  // clang-format on
  for (const auto& r : reprints) Enable(r.button, ReportFilePresent(r.file));
  // Either of two files is enough for this button, so it cannot go in the table above.
  Enable("RprOFC", ReportFilePresent("OFC") || ReportFilePresent("RGR"));
  // The points list stays offered once it was; only a new load takes it back.
  if (ReportFilePresent("PTS")) Enable("RprPTS", true);

  NotifyMenuForms();
  return result;
}

// Sets captions and ladder visibility only; whether a button is enabled is left to
// RefreshTabMenuRun1ListReady.
void SetTabReportButtons() {
  if (!TabLook) return;
  LoadForm(kTab);
  const std::string discipline = racefile::RaceDiscipline;
  // The discipline is compared untrimmed, so the leading blank in " D" matters: a plain "D" would
  // get the captions 1061 and 1062.
  const bool speed = discipline == " D" || discipline == "SG";
  Caption("RptLS1", speed ? 1078 : 1061);
  Caption("RptLS2", speed ? 1079 : 1062);

  // The first match wins: an LGR race in ski cross gets captions 1449 and 1450, and a recreational
  // codex counts only when neither test before it applies.
  if (racefile::RaceLevel == "LGR") {
    for (const char* name : {"RptUFC", "RprUFC"}) Caption(name, 1449);
    for (const char* name : {"RptOFC", "RprOFC"}) Caption(name, 1450);
  } else if (discipline == "SX") {
    for (const char* name : {"RptUFC", "RprUFC"}) Caption(name, 1454);
    for (const char* name : {"RptOFC", "RprOFC"}) Caption(name, 1063);
    Show("OutLdr", true);
    Show("RptLdr", true);
  } else if (common::IsRecreationalRace(racefile::RaceCodex)) {
    for (const char* name : {"RptUFC", "RprUFC"}) Caption(name, 4520);
    Caption("RptOFC", 1063);
    Show("RptLdr", false);
  } else {
    Caption("RptUFC", 1059);
    Caption("RptOFC", 1063);
    Show("RptLdr", false);
  }
  NotifyMenuForms();
}

}  // namespace shell
