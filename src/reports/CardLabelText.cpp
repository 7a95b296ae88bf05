/*
 * Builds the short texts that cards and labels print from the race header and stored racer fields,
 * and puts a finished report file in place of the race's earlier one. The text functions read the
 * shared race state, so they give the values of the race that is current at the call. ReportBeside
 * remembers two paths between its calls: Start sets them, and Finish uses them and clears the
 * first, so a second Finish returns without doing anything.
 */
#include "reports/CardLabelText.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/NumberText.h"
#include "common/Paths.h"
#include "common/TextHelpers.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racers/RacerState.h"
#include "reports/PageWriter.h"
#include "reports/ReportState.h"

namespace reports {

std::string LevelWord() {
  if (racefile::RaceLevel == "NAT") return "NAT";
  if (racefile::RaceLevel == "SRS") return "SRS";
  return "FIS";
}

std::string CardPointsText(const std::string& points) {
  std::string text = common::STRNUM(common::LeadingNumber(points), 4, 2);
  // The zero is overwritten, not removed, so the text keeps its width and the decimals stay in
  // line.
  if (!text.empty() && text[0] == '0') text[0] = ' ';
  return text;
}

std::string CardCodeText(const std::string& card) {
  // A stored card is never the empty text: blanks read as 0.
  return common::PointsSortKey(card.empty() ? std::string(7, ' ') : card);
}

std::string NumberOrLine(const std::string& text) {
  return common::TrimStr(text).empty() ? "___" : text;
}

bool HeaderDateAndLocation(std::string& date, std::string& location) {
  if (racefile::HDRREAD(racefile::RaceFilePath("HDR"), racefile::HeaderMode::Check) == 1)
    return false;
  const std::string& text = racefile::RaceDateLocation;
  const size_t slash = text.find('/');
  date = common::TrimStr(text.substr(0, slash));
  location.clear();
  if (slash != std::string::npos) {
    // The count leaves out both slashes: "A/B/C" has them at 1 and 3, so one character, "B", is
    // taken.
    const size_t next = text.find('/', slash + 1);
    location = common::TrimStr(
        text.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1));
  }
  return true;
}

std::string DefaultEvent(const std::string& genderWord, int maxLength) {
  // No blank is added after genderWord, so a space there has to come with it.
  const std::string event = genderWord + common::TrimStr(racefile::DisciplineName) + " - " +
                            common::TrimStr(racefile::HeaderTitles[1]);
  return event.substr(0, static_cast<size_t>(maxLength));
}

void ReportBeside::Start() {
  const std::string name = racefile::RaceName;
  // Gives the race its own name back on return and on a throw alike.
  struct Restore {
    std::string name;
    ~Restore() { racefile::RaceName = name; }
  } restore{name};
  racefile::RaceName = name + "~";
  int lineCount = 0;
  try {
    StartReportPage("", 1, 1, 80, lineCount);
  } catch (...) {
    // The page opened its file before the write that failed: no later Finish closes it.
    if (RptFileNo != 0 && common::IsFileOpen(RptFileNo)) common::DiscardFile(RptFileNo);
    throw;
  }
  // Set only once the page has opened, so Started stays false on a new object whose Start failed.
  written_ = RptPath;
  final_ = common::AddExt(racefile::RaceFolder + name, RptExt);
}

void ReportBeside::Finish(bool keep) {
  if (written_.empty()) return;
  if (RptFileNo != 0 && common::IsFileOpen(RptFileNo)) {
    if (!keep) common::DiscardFile(RptFileNo);
    else if (const int error = common::CloseFile(RptFileNo); error != 0) {
      // Cleared before the throw so that a later Finish returns at once and cannot put this file
      // over the earlier one.
      written_.clear();
      throw common::RunError(error, common::FileErrorText(error));
    }
  }
  if (keep) {
    // A failure here leaves written_ set, so Finish(false) can still delete the new file.
    if (const int error = common::PutFileInPlace(written_, final_); error != 0)
      throw common::RunError(error, common::FileErrorText(error), final_, errno);
  } else {
    racefile::DeleteFileQuietly(written_);
  }
  RptPath = final_;
  written_.clear();
}

void ReleaseSortTables() {
  racefile::SortRecNo.clear();
  racefile::SortValue.clear();
  racefile::SortKey.clear();
  racers::RacerRecNos.clear();
}

}  // namespace reports
