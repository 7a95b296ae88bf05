/*
 * Brings the program's global state back to its start values between test cases by calling the
 * subsystems' own resets one after another. A few globals are assigned directly, and hooks and
 * handlers are set to null. Files are closed first and the temporary HOME is emptied last, so the
 * cleanup on disk follows the resets in memory. Some neighbours go in a fixed order: the language
 * state before the button captions, and the ladder state before the ski cross percentages.
 */
#include "support/ResetState.h"

#include "common/DebugLog.h"
#include "common/DialogScaling.h"
#include "common/DialogScript.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/Headless.h"
#include "common/ProgramExit.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "entry/EntryForm.h"
#include "entry/EntryFormState.h"
#include "entry/FieldChecks.h"
#include "entry/RacerChecks.h"
#include "league/League.h"
#include "menus/MenuInstall.h"
#include "output/XmlResults.h"
#include "platform/Clock.h"
#include "platform/Locale.h"
#include "platform/Process.h"
#include "platform/Random.h"
#include "points/ParaFactors.h"
#include "points/PointsListPeriods.h"
#include "points/PointsState.h"
#include "points/PointsUpdate.h"
#include "points/RaceOptions.h"
#include "racefile/AgeCategory.h"
#include "racefile/CopyOptions.h"
#include "racefile/FieldTables.h"
#include "racefile/FieldText.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "racefile/RacerGender.h"
#include "racers/RacerState.h"
#include "reports/DrawCardOption.h"
#include "reports/DrawLabels.h"
#include "reports/RacerChoice.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "reports/ReportTextState.h"
#include "reports/SortKeys.h"
#include "reports/SortOptions.h"
#include "reports/SortSettings.h"
#include "reports/ViewerState.h"
#include "results/CsvLoad.h"
#include "results/ResultsCommand.h"
#include "selftest/RaceChecks.h"
#include "selftest/SelfTestRunner.h"
#include "session/EntryModes.h"
#include "session/ShellState.h"
#include "shell/FieldHelp.h"
#include "shell/RaceOpen.h"
#include "shell/ShellReset.h"
#include "shell/StatusCommands.h"
#include "shell/UpdateStatus.h"
#include "skicross/LadderBibsModel.h"
#include "skicross/LadderOutput.h"
#include "skicross/LadderReport.h"
#include "skicross/SXLadder.h"
#include "skicross/SXRankStore.h"
#include "skicross/SkiCrossPoints.h"
#include "startorder/DrawCommand.h"
#include "startorder/Run2Order.h"
#include "support/TempDir.h"

namespace testsupport {

void ResetAllState() {
  // First, so that a file an earlier case left open is not still in use when the folder it may lie
  // in is emptied at the end.
  common::CloseAllFiles();
  common::SetWriteFailure("");
  common::Headless = true;
  racefile::ResetState();
  racefile::ResetAllRaceState();
  racefile::ResetCopyOptions();
  // Hooks go back to null because one left by an earlier case could still run in the next, after
  // the objects it works on are gone.
  racefile::ShowRaceOptionsDialog = nullptr;
  racefile::ShowCopyOptionsDialog = nullptr;
  points::ResetParaFactors();
  points::ResetState();
  points::ResetRaceOptionsState();
  points::ResetPointsUpdateState();
  entry::ShowGenderDialog = nullptr;
  entry::ResetEntryModes();
  // The start value is written out here, so this 3 has to follow if the variable's own initial
  // value ever changes.
  entry::GroupWidth = 3;
  entry::ShowSpecialCategoryDialog = nullptr;
  entry::ResetEntryFormState();
  entry::ResetEntryForm();
  entry::ResetEntryTextState();
  entry::ResetFieldChecks();
  entry::ResetRacerChecks();
  league::ResetState();
  menus::ResetMenus();
  racers::ResetState();
  reports::ResetSortState();
  reports::ResetSortOptions();
  reports::ResetReportOptions();
  reports::ResetDrawCardOption();
  reports::ReleaseSortKeys();
  reports::ResetReportState();
  reports::ResetReportTextState();
  reports::ResetViewerState();
  reports::ResetRacerChoice();
  reports::ResetDrawLabels();
  results::ResetCsvLoadState();
  results::ResetResultsCommand();
  output::ResetOutputState();
  shell::ResetState();
  shell::SetFileDialogHandler(nullptr);
  shell::SetFolderPickerHandler(nullptr);
  shell::ResetStatusCommands();
  shell::ResetFieldHelp();
  shell::ResetPointsListPeriods();
  shell::ResetSortSettings();
  shell::ResetUpdateStatus();
  common::DebugLog().Reset();
  common::ResetErrorState();
  common::ResetDialogState();
  common::ResetProgressState();
  common::ResetScalingState();
  common::ResetLanguageState();
  // After the language reset, so that the captions are loaded for the start language and not for
  // one an earlier case chose.
  common::LoadButtonCaptions();
  common::SetEndProgramHandler(nullptr);
  common::SetMayEndProgramHook(nullptr);
  selftest::ResetState();
  selftest::ResetRunnerState();
  selftest::ResetRaceCheckState();
  // Kept ahead of InitSkiCrossPercentages, so that the start-up shares are set on top of whatever
  // this reset leaves.
  skicross::ResetLadderState();
  // The rank shares as start-up leaves them.
  skicross::InitSkiCrossPercentages();
  skicross::ResetLadderBibsState();
  skicross::ResetRankStoreState();
  skicross::ResetLadderReportState();
  platform::SetDocumentOpener(nullptr);
  skicross::ResetLadderOutputState();
  platform::ResetRegionalFormat();
  platform::ResetClock();
  platform::ResetRandom();
  startorder::ResetDrawCommandHooks();
  startorder::ResetRun2Order();
  // Removes what is in the folder but keeps the folder, so HOME stays valid for the next case;
  // does nothing when UseTemporaryHome has not been called.
  ClearTemporaryHome();
}

}  // namespace testsupport
