#include "output/WebResults.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/LineFiles.h"
#include "common/Paths.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "reports/ReportState.h"

namespace output {

namespace {

std::string Res(int number) { return common::GetResString(number); }

// The lines of a report file (CR LF, CR or LF ends a line).
std::vector<std::string> ReportLines(const std::string& path) {
  common::FileNumberGuard file(common::GetFreeFile());
  common::OpenFile(file.get(), path, common::FileMode::Binary, 0, common::FileAccess::Read);
  const std::string bytes = common::GetBytes(file.get(), 1, common::FileLength(file.get()));
  return common::SplitLines(bytes);
}

std::string WithoutStrikeMarks(const std::string& line) {
  std::string out;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\b' && i + 1 < line.size() && line[i + 1] == '-') {
      ++i;
      continue;
    }
    out += line[i];
  }
  return out;
}

bool Blank(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

// The chosen folder with its closing separator, or "" when cancelled.
std::string AskFolder(const std::string& pattern) {
  std::string folder = shell::ChooseFolder(Res(4463) + " " + Res(4465), pattern, "Triv Outputs");
  if (common::TrimStr(folder).empty()) return "";
  if (folder.back() != '/' && folder.back() != '\\') folder += "/";
  return folder;
}

// False when the target must stay as it is (empty, or the operator keeps it).
bool MayReplace(const std::string& target) {
  const int exists = common::FileExists(target);
  if (exists == -1) return false;
  if (exists == 1) return common::QueryBox(Res(4474), Res(1100), Res(2143), Res(2142)) == 2;
  return true;
}

// The whole copy in one write: it replaces the old file only once all of it is written.
void WriteLines(const std::string& target, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  common::WriteWholeFile(target, text);
}

// The end of a copy: its completion notice only when the whole file was written; a failure
// was shown by the error dialog, and the request is told ended.
void CopyEnded(bool written) {
  if (written) common::QueryBox(Res(4476), Res(1101), Res(1082));
  else common::ShowMsgNo(43);
}

// The start both copies share: the message table, the header (an empty one ends the run)
// and the report's id.
bool ReportStart(const char* id) {
  common::LoadMessageTable();
  if (racefile::HDRREAD(racefile::RaceFilePath("HDR"), racefile::HeaderMode::Read) == 1)
    return false;
  reports::RptId = id;
  return true;
}

// True when the file holds data; a missing one shows its message, an empty one ends the
// run quietly.
bool Present(const std::string& path, int message, const std::string& text = "") {
  const int exists = common::FileExists(path);
  if (exists == 0) common::ShowMsgNo(message, text);
  return exists > 0;
}

}  // namespace

int ReportMargin(const std::vector<std::string>& lines) {
  const std::string rule(40, '-');
  for (const std::string& line : lines) {
    if (line.find(rule) == std::string::npos) continue;
    const size_t first = line.find_first_not_of(' ');
    return static_cast<int>(first == std::string::npos ? line.size() : first);
  }
  return 0;
}

std::string MarginLine(const std::string& line, int margin) {
  if (margin > 0 && static_cast<size_t>(margin) < line.size())
    return line.substr(static_cast<size_t>(margin - 1));
  return line;
}

void OFCOUT() {
  if (!ReportStart("OFCOUT")) return;
  const std::string official = racefile::RaceFilePath("OFC");
  if (!Present(official, 81)) return;
  const std::string calculation = racefile::RaceFilePath("CLC");
  const bool withCalculation = racefile::RaceLevel == "FIS" || racefile::RaceLevel == "NAT";
  if (withCalculation && !Present(calculation, 80)) return;
  const std::string folder = AskFolder("*.OFC");
  if (folder.empty()) return;
  const std::string target = common::AddExt(folder + racefile::RaceName, "OFC");
  if (common::SamePath(target, official)) {
    common::ShowMsgNo(91);
    return;
  }
  if (!MayReplace(target)) return;
  CopyEnded(common::TrapErrors("OFCOUT", [&] {
    std::vector<std::string> lines = ReportLines(official);
    int margin = ReportMargin(lines);
    for (std::string& line : lines) line = MarginLine(line, margin);
    if (withCalculation) {
      std::vector<std::string> calc = ReportLines(calculation);
      for (std::string& line : calc) line = WithoutStrikeMarks(line);
      margin = ReportMargin(calc);
      for (std::string& line : calc) lines.push_back(MarginLine(line, margin));
    }
    WriteLines(target, lines);
  }));
}

void UFCOUT() {
  if (!ReportStart("UFCOUT")) return;
  const std::string unofficial = racefile::RaceFilePath("UFC");
  if (!Present(unofficial, 0, Res(2210))) return;
  const std::string folder = AskFolder("*.UFC");
  if (folder.empty()) return;
  const std::string target = common::AddExt(folder + racefile::RaceName, "RTF");
  if (!MayReplace(target)) return;
  CopyEnded(common::TrapErrors("UFCOUT", [&] {
    const std::vector<std::string> lines = ReportLines(unofficial);
    const int margin = ReportMargin(lines);
    std::vector<std::string> written;
    bool skipping = true;
    for (const std::string& line : lines) {
      if (skipping && Blank(line)) continue;
      skipping = line.find('\f') != std::string::npos;
      written.push_back(MarginLine(line, margin));
    }
    WriteLines(target, written);
  }));
}

}  // namespace output
