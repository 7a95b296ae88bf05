/*
 * Turns the points list section of the INI file into a table of validity periods in hours. A read
 * first empties the table, then picks the file, fetches the section as one text and cuts it into
 * entries, appending a row per entry. The table and its count are shared globals that move
 * together, so the table stays one row longer than the count.
 */
#include "points/PointsListPeriods.h"

#include <cstdlib>

#include "common/Dates.h"
#include "common/DebugLog.h"
#include "common/Errors.h"
#include "common/FileTests.h"
#include "common/TextHelpers.h"
#include "platform/IniFile.h"
#include "session/CalcState.h"
#include "session/ProgramFacts.h"
#include "session/ShellState.h"

namespace shell {

std::vector<std::array<long, 3>> PointsListPeriods(1);
int PointsListPeriodCount = 0;

namespace {

constexpr const char* kIniName = "Trivenko.ini";
constexpr const char* kSection = "FIS POINTS LIST";
constexpr const char* kDateLayout = "MM-DD-YYYY";

std::string DefaultDataFolder() {
  // An unset or empty HOME gives "./Trivenko/", relative to the working directory.
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/Trivenko/";
}

// Hours of a date field; false when the field is no date.
bool PeriodHours(const std::string& field, long& hours) {
  try {
    hours = common::HoursSince1900(common::ParseDate(field, kDateLayout));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::string PointsListIniPath() {
  const std::string beside = ProgramFolder + kIniName;
  if (!ProgramFolder.empty() && common::FileExists(beside) == 1) return beside;
  // Clears whatever error state the probe beside the program left, so falling back does not look
  // like a failure.
  common::ErrState = 0;
  return (DataFolder.empty() ? DefaultDataFolder() : DataFolder) + kIniName;
}

void ReadPointsListSection() {
  results::RptCancel = false;
  PointsListPeriodCount = 0;
  PointsListPeriods.assign(1, {0, 0, 0});
  racefile::IniFilePath = PointsListIniPath();
  const std::string buffer = platform::ReadIniSectionBuffer(racefile::IniFilePath, kSection);
  racefile::IniSectionLength = static_cast<int>(buffer.size());
  std::string text = common::TrimStr(buffer);
  if (text.empty()) {
    results::RptCancel = true;
    return;
  }
  while (!text.empty()) {
    // The separator is built by length because a "\0" literal would convert to an empty string.
    const std::string line = common::NextToken(text, std::string(1, '\0'));
    int position = 1;
    std::string delimiter = ",";
    common::NextField(position, line, delimiter);  // the key and the list's own number
    const std::string first = common::TrimStr(common::NextField(position, line, delimiter));
    const std::string last = common::TrimStr(common::NextField(position, line, delimiter));
    // Counted before the dates are parsed, so an unreadable entry still takes its number: if entry
    // 2 fails, entry 3 stays at index 3.
    ++PointsListPeriodCount;
    std::array<long, 3> period{0, 0, 0};
    long from = 0, to = 0;
    // A list whose dates cannot be read can never match a race date; start-up goes on.
    if (PeriodHours(first, from) && PeriodHours(last, to)) {
      period[1] = from;
      period[2] = to;
    } else {
      common::DebugLog().writeDebug("Points list " + std::to_string(PointsListPeriodCount) +
                                    ": no valid dates in \"" + line + "\"");
    }
    PointsListPeriods.push_back(period);
  }
}

void ResetPointsListPeriods() {
  PointsListPeriods.assign(1, {0, 0, 0});
  PointsListPeriodCount = 0;
}

}  // namespace shell
