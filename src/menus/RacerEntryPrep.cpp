/*
 * Decides whether racers or run times may be typed in, and sets up the shared entry state for it.
 * PrepareRacerEntry makes its file checks and its warning while the calling window is still up,
 * then unloads it and loads the racers, by sorting the file for run times or by building an index
 * otherwise. From the unload on, a refusal has to bring up a menu or the report viewer itself. The
 * entry modes must be set before the call, because they steer nearly every branch.
 */
#include "menus/RacerEntryPrep.h"

#include <string>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/StringTable.h"
#include "menus/EntryCommands.h"
#include "points/ParaFactors.h"
#include "racefile/FieldTables.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "racers/PickLists.h"
#include "racers/RacerIndex.h"
#include "racers/RacerState.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"
#include "session/EntryModes.h"
#include "shell/MenuNavigation.h"
#include "startorder/BibCheck.h"

namespace rf = racefile::rf;

namespace menus {

namespace {

using F = shell::MenuForm;
constexpr const char* kDerivedFiles = "RN1,RN2,RC1,RC2,TRN,CLC,UFC,SD2,SD3,SD6,SD7,OFC";

std::string Res(int number) { return common::GetResString(number); }

// The menu the entry form returns to after this input.
F ReturnMenu() {
  // With RunTimeMode and ChangeStartMode both set, the draw menu wins.
  return entry::RunTimeMode && !entry::ChangeStartMode ? F::frmMenuTms : F::frmMenuDrw;
}

// The racers by bib for the run-time style of entry; outside para events the times as
// entered are set to the run times. False after an error.
bool LoadRacersByBib() {
  const std::string path = racefile::RaceFilePath("RCR");
  int16_t result = 0;
  common::TrapErrors("PrepareRacerEntry", [&] {
    result = racefile::SortRacersByValue(path, "");
    // Leaves only the lambda: a positive result makes the function return false below, while a
    // para event counts as loaded with its times untouched.
    if (result > 0 || points::RaceParaFactors().isParaActive()) return;
    const int32_t records = racefile::RacerFileRecordCount(path);
    for (int32_t n = 1; n <= records; ++n) {
      racefile::RacerRecord record;
      if (!racefile::ReadRacerFileRecord(path, n, record) || record.IsDeleted()) continue;
      // Only records that differ are written back. With 61.5 entered and a run time of 61.2, the
      // entered value becomes 61.2; when both runs agree, the file is not touched.
      if (record.Single(rf::Run1Entered) == record.Single(rf::Run1Time) &&
          record.Single(rf::Run2Entered) == record.Single(rf::Run2Time))
        continue;
      record.SetSingle(rf::Run1Entered, record.Single(rf::Run1Time));
      record.SetSingle(rf::Run2Entered, record.Single(rf::Run2Time));
      racefile::WriteRacerFileRecord(path, n, record);
    }
  });
  // Both are tested because an error trapped during the sort leaves result at 0, which alone would
  // look like success.
  return result <= 0 && common::ErrNum == 0;
}

// 0 when bibs and start positions are complete and unique; otherwise the report is ready.
int CheckDraw() {
  int reported = 0;
  common::TrapErrors("PrepareRacerEntry", [&reported] {
    const std::string path = racefile::RaceFilePath("RCR");
    common::FileNumberGuard file(common::GetFreeFile());
    racefile::OpenRecordsIfPresent(file.get(), path, racefile::kRacerRecordLength);
    // The check takes no arguments and finds the open racer file through this shared number, so it
    // must be set before the call.
    racefile::RacerFileNo = static_cast<int16_t>(file.get());
    reported = startorder::CheckBibsAndStartPositions();
    racefile::RacerFileNo = 0;
  });
  return reported;
}

}  // namespace

bool PrepareRacerEntry(F form, int run) {
  if (!racefile::CheckRecordFiles("HR")) return false;
  if (run == 1 && !racefile::AllRaceFilesExist("RN1")) {
    common::ShowMsgNo(57);
    return false;
  }
  // In TrainingRun2Mode, run 2 goes ahead without the RN2 file.
  if (run == 2 && !entry::TrainingRun2Mode && !racefile::AllRaceFilesExist("RN2")) {
    common::ShowMsgNo(54);
    return false;
  }
  entry::RecType = "RCR";
  entry::RunNumber = run;
  // Only draw input asks, and only when one of the derived files exists; any answer but the first
  // button ends the command with the window still open.
  if (run == 0 && racefile::AnyRaceFileExists(kDerivedFiles) &&
      common::QueryBox(Res(2017), Res(1102), Res(2152), "", "", "", Res(1013)) != 1)
    return false;
  racefile::SetFieldLabels("RCR");
  racefile::DefineRecordFields("RCR");
  const F back = ReturnMenu();
  shell::UnloadForm(form);

  if (entry::RunTimeMode) {
    if (!LoadRacersByBib()) {
      shell::ShowMenu(back);
      return false;
    }
    entry::SkipBlankBibMessage = true;
  } else {
    common::TrapErrors("BuildRacerIndex",
                       [] { racers::BuildRacerIndex(racefile::RaceFilePath("RCR")); });
  }
  if (entry::BibEntryMode || entry::LateEntryMode) reports::RptId = "RACERBIB";
  // Run 0 skips the check, as it is the input that completes the draw. The flag set here is how
  // ReturnFromViewer finds the menu once the viewer closes.
  if (run > 0 && CheckDraw() != 0) {
    // Times wait for a complete draw: the report, and from it back to the menu.
    shell::MenuOpenFlags[back] = true;
    if (reports::ShowReportViewer) reports::ShowReportViewer();
    else shell::ShowMenu(back);
    return false;
  }
  ClearRacerFieldValues();
  racers::PickListByName = false;
  // Run-time entry keeps the bib order, so the question about the pick list's order is left out.
  if (entry::RunTimeMode) return true;
  racers::PickListByName = common::QueryBox(Res(2025), Res(1100), Res(2142), Res(2143)) == 1;
  // A window that has set the hook loads the list its own way; without one the list is loaded
  // directly.
  if (LoadPickListWindow) LoadPickListWindow();
  else racers::LoadPickList();
  return true;
}

}  // namespace menus
