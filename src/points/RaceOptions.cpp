#include "points/RaceOptions.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "points/FactorFiles.h"
#include "points/ParaFactors.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceDialogs.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RaceStateFile.h"
#include "racers/RacerState.h"
#include "reports/ViewerState.h"
#include "session/CalcState.h"
#include "session/RaceFacts.h"

namespace points {

namespace {

constexpr const char* kSource = "frmOptRace";

bool RaceIsOpen() { return racefile::RaceOpen && !racefile::RaceName.empty(); }

bool WriteStateFile() {
  if (!RaceIsOpen()) return true;
  return common::TrapErrors(kSource,
                            [] { shell::WriteRaceStateFile(racefile::RaceFilePath("RCR")); });
}

// The run times are about to change: from before the first racer write the race needs
// calculation, in the state file too, with the para mark the times on file still carry, so
// that a switch killed half way leaves no calculation that passes. False when that cannot be
// recorded: then nothing is changed.
bool MarkRaceForCalculation(bool paraOnFile) {
  const bool para = ParaEventActive, recalc = results::RecalcNeeded;
  const int runsDone = results::CalcRunsDone;
  results::RecalcNeeded = true;
  results::CalcRunsDone = 0;
  ParaEventActive = paraOnFile;
  const bool written = WriteStateFile();
  ParaEventActive = para;
  if (written) return true;
  results::RecalcNeeded = recalc;
  results::CalcRunsDone = runsDone;
  return false;
}

// The new state's F-value, and the files made from the old times gone.
void FinishFactorChange() {
  RaceParaFactors().ChangeDisc_Factor(racefile::RaceDiscipline);
  if (!racefile::AnyRaceFileExists(kDerivedRaceFiles)) return;
  common::QueryBox(common::GetResString(4489), common::GetResString(1100),
                   common::GetResString(1082));
  racefile::DeleteRaceFiles(kDerivedRaceFiles);
}

ParaSwitch FailActivation() {
  RaceParaFactors().SetParaDeactive();
  return ParaSwitch::Failed;
}

}  // namespace

void LoadRaceOptions() {
  if (!RaceIsOpen()) return;
  const std::string racerFile = racefile::RaceFilePath("RCR");
  racefile::ReadRaceStateFile(racerFile);
  WriteStateFile();
}

ParaSwitch SwitchParaOff() {
  const int answer = common::QueryBox(
      "Removing the PARA EVENT Indicator will remove all Factors from the Race File\r\n\r\n"
      "Do you wish the Factors REMOVED",
      common::GetResString(1102), common::CapNo, common::CapYes);
  if (answer != 2) return ParaSwitch::KeptOn;
  ParaFactors& para = RaceParaFactors();
  if (!MarkRaceForCalculation(true)) return ParaSwitch::WriteFailed;
  para.SetParaDeactive();
  if (!para.RemoveFactorFromFile()) {
    para.SetParaActive();  // the times on file are still factored
    return ParaSwitch::WriteFailed;
  }
  WriteStateFile();  // the mark as the times on file now carry it
  FinishFactorChange();
  return ParaSwitch::Changed;
}

ParaSwitch SwitchParaOn() {
  ParaFactors& para = RaceParaFactors();
  para.SetParaActive();
  const int choice = common::QueryBox("Please Select National Race or Other Factor File",
                                      "Please Select Factor File", "&NAT", "&Other File");
  if (choice != 1 && choice != 2) return FailActivation();
  common::ErrState = 0;
  const bool loaded = choice == 1 ? para.LoadNationalParaFactors() : para.LoadOtherParaFactors();
  if (!loaded || common::ErrState == 1) return FailActivation();

  std::string code = common::TrimStr(racefile::RaceDiscipline);
  if (code == "D") code = "DH";
  if (code == "S") code = "SL";
  if (code == "G") code = "GS";
  if (!code.empty() && !TableHasField(FactorDbPath(), kFactorTable, code)) {
    std::string text = common::GetResString(1448);
    const size_t at = text.find("XdddX");
    if (at != std::string::npos) text.replace(at, 5, racefile::RaceDiscipline);
    common::ShowMsgNo(0, text);
    return FailActivation();
  }
  if (!para.FactorGroupOkay()) {
    para.SetParaDeactive();
    return ParaSwitch::ClassMissing;
  }
  if (!MarkRaceForCalculation(false) || !para.AddFactorFromFile()) {
    para.SetParaDeactive();  // no time on file is factored
    return ParaSwitch::WriteFailed;
  }
  WriteStateFile();  // the mark as the times on file now carry it
  FinishFactorChange();
  return ParaSwitch::Changed;
}

void CloseRaceOptions() {
  WriteStateFile();
  shell::RaceTypeCode = "1";
  WriteStateFile();
}

bool RaceOptionsCommand() {
  if (racefile::ShowRaceOptionsDialog) racefile::ShowRaceOptionsDialog();
  if (!FactorReportPending) return false;
  if (reports::ShowReportViewerModal) reports::ShowReportViewerModal();
  return true;
}

void MainMenuRaceOptionsCommand() {
  if (!RaceOptionsCommand()) return;
  common::QueryBox(common::GetResString(1439), common::GetResString(1101),
                   common::GetResString(1082));
}

void InstallParaFactorHooks() {
  reports::ViewerUnloaded = [] { FactorReportPending = false; };
  // The picker stores the factor of a picked racer's class, 1 when it has none.
  racers::ParaFactorOf = [](const std::string& group, double& factor) {
    int status = 0;
    factor = RaceParaFactors().Factor(group, status);
    return true;
  };
}

void ResetRaceOptionsState() { FactorReportPending = false; }

}  // namespace points
