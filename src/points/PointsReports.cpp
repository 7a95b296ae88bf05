/*
 * Builds the date-and-time line from a single clock reading, so date and time belong to the same
 * moment, and empties the report id shared with the report code.
 */
#include "points/PointsReports.h"

#include <cstdio>

#include "common/StringTable.h"
#include "platform/Clock.h"
#include "reports/ReportState.h"

namespace points {

std::string InfoDateTimeLine() {
  const platform::LocalDateTime now = platform::Now();
  char date[32];
  char time[32];
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", now.month, now.day, now.year);
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", now.hour, now.minute, now.second);
  return common::GetResString(2254) + ":" + date + "  " + common::GetResString(2182) + ": " + time;
}

void UseInformationReportFile() { reports::RptId.clear(); }

}  // namespace points
