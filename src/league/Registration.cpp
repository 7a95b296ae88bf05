/*
 * Looks up teams, draws and clubs in the registration file. Each lookup reads its section afresh
 * and scans it from the top; groups and schedules are matched by the current league's group code,
 * clubs by team name. Team lists and draw texts go straight into CurrentLeague, so its group code,
 * and for clubs its category, must be set before the call.
 */
#include "league/Registration.h"

#include "common/TextHelpers.h"
#include "league/League.h"
#include "platform/IniFile.h"
#include "racefile/CurrentRacerTexts.h"
#include "session/ProgramFacts.h"
#include "session/ShellState.h"

namespace league {

namespace {

// The section's lines. The platform reads the whole section (the old section buffer's
// 4,092-character limit lost lines silently); its length counts a NUL after each line.
std::vector<std::string> SectionText(const std::string& section, const std::string& path) {
  std::vector<std::string> lines = platform::ReadIniSection(path, section);
  size_t length = 0;
  for (const std::string& line : lines) length += line.size() + 1;
  // Shared state that each section read overwrites: lines "7,A" and "12,B" give 4 + 5 = 9.
  racefile::IniSectionLength = static_cast<int>(length);
  return lines;
}

// The section's lines, each split at ",".
std::vector<std::vector<std::string>> SectionLines(const std::string& section,
                                                   const std::string& path) {
  std::vector<std::vector<std::string>> lines;
  for (const std::string& line : SectionText(section, path))
    lines.push_back(common::SplitAt(line, ','));
  return lines;
}

// The line's group field equals the league's group code, read as one number.
bool OfLeagueGroup(const std::vector<std::string>& fields) {
  double value = 0;
  // Needs at least one field. Text that is no plain number fails before the group code is
  // compared.
  return ReadPlainNumber(fields[0], value) && value == CurrentLeague().GetGroupCode();
}

}  // namespace

// Joined without a separator, so ProgramFolder must end in one.
std::string RegistrationFilePath() { return shell::ProgramFolder + "LGR Registration.ini"; }

std::string RegistrationSectionPrefix(const std::string& category) {
  return racefile::NormaliseCategoryCode(category);
}

bool ReadLeagueGroups(const std::string& section, const std::string& path, bool* refused) {
  if (refused) *refused = false;
  for (const std::string& line : SectionText(section, path)) {
    const size_t comma = line.find(',');
    if (comma == std::string::npos) continue;
    // Cut at the first comma only, because the commas after it belong to the team list.
    if (!OfLeagueGroup({line.substr(0, comma)})) continue;
    // The first line of the group decides: if its list is refused, no later line is tried.
    const bool taken = CurrentLeague().SetTeams(line.substr(comma + 1));
    if (refused) *refused = !taken;
    return taken;
  }
  return false;
}

bool ReadLeagueSchedule(const std::string& section, const std::string& path,
                        const std::string& date) {
  for (const std::vector<std::string>& fields : SectionLines(section, path)) {
    // The size test stands first because it guards fields[1] and fields[4]. Dates are compared as
    // text, so another spelling of the same day does not match.
    if (fields.size() < 5 || !OfLeagueGroup(fields) || fields[1] != date) continue;
    CurrentLeague().SetDraw(fields[4]);
    return true;
  }
  return false;
}

std::vector<std::string> ListLeagueScheduleDates(const std::string& section,
                                                 const std::string& path) {
  std::vector<std::string> dates;
  for (const std::vector<std::string>& fields : SectionLines(section, path))
    if (fields.size() >= 5 && OfLeagueGroup(fields)) dates.push_back(fields[1]);
  return dates;
}

std::string ClubNameOfTeam(const std::string& team) {
  // Changes the shared path, which still names the registration file after the return.
  racefile::IniFilePath = RegistrationFilePath();
  const std::string section =
      RegistrationSectionPrefix(CurrentLeague().GetCatagory()) + "-TEAM-CLUB";
  for (const std::vector<std::string>& fields : SectionLines(section, racefile::IniFilePath))
    if (fields.size() >= 2 && fields[0] == team) return fields[1];
  return "NOT FOUND!";
}

}  // namespace league
