/*
 * Turns the open race into files for other programs: XML results, web copies, a comma-separated
 * racer file, a copy of the race files and the ski cross ladder. The results commands share
 * ResultOutputChecks, the racer file and the race copy share OutputRacerCheck, and the writing
 * goes through OutputWriters or the copy routines. Once CommonOpening has unloaded the calling
 * window, the command has to show the menu again on every way out, refusals included.
 */
#include "menus/OutputCommands.h"

#include <string>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/Paths.h"
#include "common/RecreationalRace.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "output/RacerCsvFile.h"
#include "output/WebResults.h"
#include "output/XmlResults.h"
#include "points/ParaFactors.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceCopy.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RaceStateFile.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "session/CalcState.h"
#include "session/ShellState.h"
#include "shell/MainWindowCommands.h"
#include "shell/MenuNavigation.h"
#include "skicross/LadderOutput.h"

namespace rf = racefile::rf;

namespace menus {

OutputWritersSet OutputWriters = DefaultOutputWriters();

OutputWritersSet DefaultOutputWriters() {
  OutputWritersSet writers;
  writers.xmlFis = output::XMLOUT_FIS;
  writers.xmlNat = output::XMLOUT_NAT;
  writers.csv = [] { output::OutputCsvFile(true); };
  writers.ofcOut = output::OFCOUT;
  writers.ufcOut = output::UFCOUT;
  return writers;
}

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
  // A separator is added only where the chosen folder lacks one. For a race named ABC, the folder
  // "D:/Copy" is tested as "D:/Copy/ABC.RCR"; if that is the source file itself, the copy would
  // overwrite what it reads, so the question comes again.
  for (;;) {
    std::string folder = shell::ChooseFolder(Res(4453), "*.RCR", "Triv Outputs");
    if (folder.empty()) return "";
    if (folder.back() != '/' && folder.back() != '\\') folder += '/';
    if (!common::SamePath(folder + racefile::RaceName + ".RCR", source)) return folder;
    common::ShowMsgNo(69);
  }
}

// An emptied writer is skipped, since calling an empty std::function throws
// std::bad_function_call.
void Run(const std::function<void()>& writer) {
  if (writer) writer();
}

// Jury data, then the common opening and the files of the XML and web outputs; false
// when the command ends here (after the opening, with the menu shown again).
bool ResultOutputChecks(F form, bool& opened) {
  // Tells the caller whether the window is gone: it stays false when the jury data fails, and is
  // true even when the file check at the end returns false.
  opened = false;
  if (racefile::ReadJuryFile(racefile::RaceFilePath("JRY")) == 1) {
    common::ShowMsgNo(9);
    return false;
  }
  CommonOpening(form);
  opened = true;
  return racefile::CheckRecordFiles("HJFWRT");
}

}  // namespace

void MenuOutputPointsUpload(F form) {
  bool opened = false;
  if (ResultOutputChecks(form, opened)) {
    // A recreational race passes here even with a recalculation pending.
    if (!common::IsRecreationalRace(racefile::RaceCodex) && results::RecalcNeeded)
      common::ShowMsgNo(42);
    else Run(racefile::RaceLevel == "FIS" ? OutputWriters.xmlFis : OutputWriters.xmlNat);
  }
  if (opened) shell::ShowMenu(form);
}

void MenuOutputWebResults(F form) {
  bool opened = false;
  if (ResultOutputChecks(form, opened)) {
    // The codex counts only while a recalculation is pending. Even for a recreational race, a
    // codex of 7 characters then ends in message 42, while one of 8 gets the unofficial copy.
    if (!results::RecalcNeeded) Run(OutputWriters.ofcOut);
    else if (racefile::RaceCodex.size() > 7 && common::IsRecreationalRace(racefile::RaceCodex))
      Run(OutputWriters.ufcOut);
    else common::ShowMsgNo(42);
  }
  if (opened) shell::ShowMenu(form);
}

void MenuOutputCsvFiles(F form) {
  CommonOpening(form);
  // The operator's question comes last, so it is not asked when a file check has already refused.
  if (racefile::CheckRecordFiles("H") && racefile::CheckRecordFiles("R") && OutputRacerCheck())
    Run(OutputWriters.csv);
  shell::ShowMenu(form);
}

bool OutputRacerCheck() {
  int warning = 0;
  common::TrapErrors("OutputRacerCheck", [&warning] {
    // Stops at the first gap: groups are looked at once all bibs are there, factors once all
    // groups are, so the operator gets one question at most.
    if (!racefile::AllRacersHaveField(rf::Bib)) warning = 1435;
    else if (points::RaceParaFactors().isParaActive()) {
      if (!racefile::AllRacersHaveField(rf::Group)) warning = 1436;
      else if (!racefile::AllRacersHaveField(rf::ParaFactor)) warning = 1437;
    }
  });
  if (warning == 0) return true;
  const std::string answer = common::QueryButtons(
      Res(warning) + shell::NewLine + shell::NewLine + Res(1438), Res(1101), common::CapYes);
  // Anything other than No counts as going on.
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
  // Each file is copied under its own error trap, so one failure does not keep the others from
  // being copied. The flag collects both kinds of failure, a false return and a trapped error.
  bool copied = true;
  for (const char* extension : {"HDR", "JRY", "FOR", "WTH", "SNS", "RCR", "DRW", "INC", "LGR"})
    if (!common::TrapErrors("MenuOutputKalvoFiles", [&] {
          if (!racefile::CopyRaceComponent(source, target + extension, extension, ""))
            copied = false;
        }))
      copied = false;
  // The para factor table and the sort options are the race's files too: copied as they are.
  for (const char* extension : {"FAC", "SRT"})
    if (!common::TrapErrors("MenuOutputKalvoFiles", [&] {
          if (!racefile::BackupRaceComponent(source, target + extension, extension)) copied = false;
        }))
      copied = false;
  // The race state as it stands, a pending recalculation included.
  if (!common::TrapErrors("MenuOutputKalvoFiles",
                          [&] { shell::WriteRaceStateFile(target + "RCR"); }))
    copied = false;
  // A copy that failed was told by its error; it is not reported done.
  if (copied) common::QueryBox(Res(4454), Res(1101), "", Res(1082));
  else results::RptCancel = true;
  back();
}

void MenuOutputKalvoLadder(F form) {
  CommonOpening(form);
  skicross::LdrOut(false);
  shell::ShowMenu(form);
}

void OutputMenuLoad() {
  // At other levels the caption is left as it was.
  if (racefile::RaceLevel == "FIS") shell::SetControlCaptionText(kOut, "Command4", 5001);
  shell::SetControlVisible(kOut, "Command6", racefile::RaceDiscipline == "SX");
  shell::SetControlVisible(kOut, "mnuLdr", false);
}

}  // namespace menus
