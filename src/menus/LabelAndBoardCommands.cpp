/*
 * Takes the calling menu off the screen, runs a report printer and then shows either the report
 * viewer or the menu again. TabLook decides how the menu leaves: the tab look unloads it, the
 * classic look hides it. The results-board listing is built here in three stages: the racer file
 * is turned into sortable lines, the lines are sorted, and the BRD file is written and shown. A
 * failure at any stage brings the menu back.
 */
#include "menus/LabelAndBoardCommands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "reports/DrawLabels.h"
#include "reports/EntryCards.h"
#include "reports/ReportOptionFiles.h"
#include "reports/SmallDrawLabels.h"
#include "reports/StartMinusFinish.h"
#include "reports/TimeCardLabels.h"
#include "reports/ViewerState.h"
#include "session/ShellState.h"
#include "shell/MenuNavigation.h"

namespace rf = racefile::rf;

namespace menus {

namespace {

using F = shell::MenuForm;

// Off the screen for a printer: unloaded in the tab look, hidden in the classic look.
void LeaveMenu(F form) {
  if (shell::TabLook) shell::UnloadForm(form);
  else shell::HideForm(form);
}

// The menu also comes back when no viewer is installed, so the operator is not left without a
// window.
void ViewerOrMenu(F form, bool written) {
  if (written && reports::ShowReportViewer) reports::ShowReportViewer();
  else shell::ShowMenu(form);
}

// The text is cut before it is padded, so the blank count cannot go below zero. In width 5, "SUI"
// gets two blanks in front and "ABCDEFG" becomes "ABCDE".
std::string RightIn(const std::string& text, size_t width) {
  const std::string cut = text.substr(0, width);
  return std::string(width - cut.size(), ' ') + cut;
}

std::string LeftIn(const std::string& text, size_t width) {
  std::string cut = text.substr(0, width);
  cut.resize(width, ' ');
  return cut;
}

// The listing's entries (start position, blank, racer line); false after a refusal, which
// has told the operator.
bool ListingEntries(std::vector<std::string>& entries) {
  const std::string path = racefile::RaceFilePath("RCR");
  const int32_t count = racefile::RacerFileRecordCount(path);
  const bool fis = racefile::RaceLevel == "FIS";
  for (int32_t n = 1; n <= count; ++n) {
    racefile::RacerRecord record;
    // An unreadable record ends the scan, and the racers gathered so far still make the list.
    if (!racefile::ReadRacerFileRecord(path, n, record)) break;
    // Tested before the bib, so a deleted racer without one does not refuse the whole listing.
    if (common::TrimStr(record.Text(rf::Name)) == racefile::kDeletedRacerName) continue;
    if (common::TrimStr(record.Text(rf::Bib)).empty()) {
      common::ShowMsgNo(39);
      return false;
    }
    const std::string code = common::TrimStr(record.Text(fis ? rf::Nation : rf::Club));
    // The start position leads because the entries are sorted as text. With the blank after it, it
    // must fill exactly four characters, which the writer cuts off again.
    entries.push_back(record.Text(rf::Run1Start) + " " + record.Text(rf::Bib) + " " +
                      LeftIn(record.Text(rf::Name), 21) + " " + RightIn(code, 5));
  }
  if (entries.empty()) {
    // Deleted racers only: as an empty racer file.
    common::ShowMsgNo(0, common::GetResString(1115));
    return false;
  }
  return true;
}

}  // namespace

void MenuPrintTimeCardLabels(F form) {
  LeaveMenu(form);
  ViewerOrMenu(form, reports::RACERLBL());
}

void MenuPrintEntryCards(F form) {
  LeaveMenu(form);
  ViewerOrMenu(form, reports::RACERCRD());
}

// The printer's outcome is not used here: no viewer is opened and the menu returns in either case.
void MenuPrintLargeDrawBoardLabels(F form) {
  LeaveMenu(form);
  reports::RACERLDW();
  shell::ShowMenu(form);
}

void MenuPrintSmallDrawBoardLabels(F form) {
  if (shell::TabLook) shell::UnloadForm(form);
  // The viewer takes the place of the menu it was called from, which is hidden meanwhile.
  reports::RACERSDW(
      [] {
        // Both steps name frmMenuSpc itself, not the calling form. The second restores the entry
        // in the classic look only, since the tab look has already unloaded its window.
        shell::MenuOpenFlags[F::frmMenuSpc] = false;
        if (!shell::TabLook) shell::HideForm(F::frmMenuSpc);
      },
      [] {
        if (!shell::TabLook) shell::MenuOpenFlags[F::frmMenuSpc] = true;
      });
}

void MenuStartMinusFinishRanking(F form) {
  LeaveMenu(form);
  ViewerOrMenu(form, reports::RACERSMF());
}

void MenuPrintResultsBoardListing(F form) {
  if (shell::TabLook) shell::UnloadForm(form);
  std::vector<std::string> entries;
  bool listed = false;
  common::TrapErrors("MenuPrintResultsBoardListing", [&] { listed = ListingEntries(entries); });
  // All entries are collected before BRD is opened for output, so a refusal never empties an
  // existing listing.
  if (!listed) return shell::ShowMenu(form);
  std::sort(entries.begin(), entries.end());
  bool written = false;
  common::TrapErrors("MenuPrintResultsBoardListing", [&] {
    common::FileNumberGuard file(common::GetFreeFile());
    common::OpenFile(file.get(), racefile::RaceFilePath("BRD"), common::FileMode::Output);
    for (const std::string& entry : entries) {
      common::WriteLine(file.get(), std::string(10, ' '));
      common::WriteLine(file.get(), entry.substr(4));
    }
    // Set last, so an error while opening or writing leaves it false. The file guard ends with
    // this block, before the report is shown.
    written = true;
  });
  if (!written) return shell::ShowMenu(form);
  reports::ShowStoredReport(
      [form] {
        if (!shell::TabLook) shell::HideForm(form);
      },
      "BRD");
}

}  // namespace menus
