#include "menus/ReportCommands.h"

#include <string>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/StringTable.h"
#include "entry/AgeCategory.h"
#include "menus/StartListCommands.h"
#include "platform/Settings.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "reports/CompetitorList.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "reports/SortOptions.h"
#include "reports/ViewerState.h"
#include "results/CalcState.h"
#include "shell/MenuNavigation.h"
#include "shell/ShellState.h"

namespace menus {

namespace {

using F = shell::MenuForm;
constexpr F kRpt = F::frmMenuRpt;

std::string Res(int number) { return common::GetResString(number); }

}  // namespace

void MenuCompetitorReport(F form) {
  using namespace reports;
  if (shell::TabLook) shell::UnloadForm(form);
  else shell::HideForm(form);
  const auto back = [form] {
    RptActive = false;
    shell::ShowMenu(form);
  };

  RptIncNation = RptIncClub = RptIncCategory = RptIncGroup = RptIncBirthYear = true;
  SrtOfferName = SrtOfferPoints = true;
  SrtOfferBib = false;
  SrtAllowNation = SrtAllowClub = SrtAllowCategory = SrtAllowGroup = SrtAllowBirthYear = false;
  RptOfferZeroCards = false;
  const char* title = common::kProgramTitle;
  const bool fis = racefile::FisRules;
  platform::SaveSetting(title, "OptRpt", "Options", fis ? "XNP" : "XC");
  platform::SaveSetting(title, "OptSrt", "SrtByFirst", fis ? "N" : "C");
  platform::SaveSetting(title, "OptSrt", "SrtBy", "LST");
  // The nation column stays ticked under FIS rules.
  if (fis) RptIncNation = false;

  RptOfferBlankNoPoints = true;
  ShowReportOptions();
  RptOfferBlankNoPoints = false;
  if (results::RptCancel) return back();

  RptIncBib = common::QueryBox(Res(2520), Res(1100), Res(2142)) == 1;
  SrtOfferBib = RptIncBib;
  SrtCompetitorList = true;
  ShowSortOptions();
  SrtCompetitorList = false;
  if (results::RptCancel) return back();

  const bool league = racefile::RaceLevel == "LGR";
  if (!league && racefile::ReadJuryFile(racefile::RaceFilePath("JRY")) == 1) {
    common::ShowMsgNo(9);
    return back();
  }
  RptIncSeedPoints = true;
  RACERLST(SrtByCode);
  RptIncSeedPoints = false;
  RptActive = false;
  if (racefile::RacerCount <= 0 || !ShowReportViewer) return shell::ShowMenu(form);
  ShowReportViewer();
}

void ReportMenuLoad() {
  common::TrapErrors("ReportMenuLoad", [] { entry::CalcGroupWidth(); });
  if (SpeedRace()) {
    for (const char* name : {"Command3", "mnuLst1"})
      shell::SetControlCaption(kRpt, name, Res(1078));
    for (const char* name : {"Command4", "mnuLst2"})
      shell::SetControlCaption(kRpt, name, Res(1079));
  }
  shell::SetControlVisible(kRpt, "Command9", false);
  shell::SetControlVisible(kRpt, "mnuLdr", false);
  if (racefile::RaceLevel == "LGR") {
    shell::SetControlCaption(kRpt, "Command5", Res(1449));
    shell::SetControlCaption(kRpt, "Command6", Res(1450));
  } else if (racefile::RaceDiscipline == "SX") {
    shell::SetControlCaption(kRpt, "Command5", Res(1454));
    shell::SetControlVisible(kRpt, "Command9", true);
  }
}

}  // namespace menus
