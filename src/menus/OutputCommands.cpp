#include "menus/OutputCommands.h"

#include <string>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/Paths.h"
#include "common/StringTable.h"
#include "points/ParaFactors.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceCopy.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "shell/MainWindowCommands.h"
#include "shell/MenuNavigation.h"
#include "shell/RaceChooser.h"
#include "shell/RaceStateFile.h"
#include "shell/ShellState.h"

namespace menus {

namespace {

using F = shell::MenuForm;
constexpr F kOut = F::frmMenuOut;

std::string Res(int number) { return common::GetResString(number); }

void CommonOpening(F form) {
  shell::UnloadForm(form);
  shell::SetToolButton(2, true);
  shell::MenuOpenFlags[F::frmMenuMain] = false;
}

// The target folder, asked until it is not the race's own; "" when cancelled.
std::string TargetFolder(const std::string& source) {
  for (;;) {
    std::string folder = shell::ChooseFolder(Res(4453), "*.RCR", "Triv Outputs");
    if (folder.empty()) return "";
    if (folder.back() != '/' && folder.back() != '\\') folder += '/';
    if (!common::SamePath(folder + racefile::RaceName + ".RCR", source)) return folder;
    common::ShowMsgNo(69);
  }
}

}  // namespace

bool OutputRacerCheck() {
  int warning = 0;
  common::TrapErrors("OutputRacerCheck", [&warning] {
    if (!racefile::AllRacersHaveField(5)) warning = 1435;
    else if (points::RaceParaFactors().isParaActive()) {
      if (!racefile::AllRacersHaveField(35)) warning = 1436;
      else if (!racefile::AllRacersHaveField(37)) warning = 1437;
    }
  });
  if (warning == 0) return true;
  const std::string answer = common::QueryButtons(
      Res(warning) + shell::NewLine + shell::NewLine + Res(1438), Res(1101), common::CapYes);
  return answer != common::CapNo;
}

void MenuOutputKalvoFiles(F form) {
  CommonOpening(form);
  const auto back = [form] { shell::ShowMenu(form); };
  if (!racefile::AllRaceFilesExist("RN1")) {
    common::ShowMsgNo(67);
    return back();
  }
  const std::string source = racefile::RaceFilePath("RCR");
  const std::string folder = TargetFolder(source);
  if (folder.empty() || !OutputRacerCheck()) return back();
  const std::string target = folder + racefile::RaceName + ".";
  for (const char* extension : {"HDR", "JRY", "FOR", "WTH", "SNS", "RCR", "DRW", "INC", "LGR"})
    common::TrapErrors("MenuOutputKalvoFiles", [&] {
      racefile::CopyRaceComponent(source, target + extension, extension, "");
    });
  // The race state as it stands, a pending recalculation included.
  common::TrapErrors("MenuOutputKalvoFiles", [&] { shell::WriteRaceStateFile(target + "RCR"); });
  common::QueryBox(Res(4454), Res(1101), "", Res(1082));
  back();
}

void OutputMenuLoad() {
  if (racefile::RaceLevel == "FIS") shell::SetControlCaption(kOut, "Command4", Res(5001));
  shell::SetControlVisible(kOut, "Command6", racefile::RaceDiscipline == "SX");
  shell::SetControlVisible(kOut, "mnuLdr", false);
}

}  // namespace menus
