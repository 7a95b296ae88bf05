#pragma once
// The officials' files of a sample race: ten jury records, the course setters, forerunners,
// gates and start times of both runs, and the weather, which the program's own record
// builder lays out, so its temperatures stand in the columns the reports read.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "racefile/FieldTables.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/WeatherFile.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "reports/SortOptions.h"

namespace samplerace {

inline std::string Fit(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// Jury codes codeBase+1.., elevations from the two bases; record 8 holds the homologation,
// record 10 the codex.
inline std::string JuryRecords(int codeBase, int startBase, int finishBase,
                               const std::string& homologation, const std::string& codex) {
  std::string jury;
  for (int r = 1; r <= 10; ++r) {
    std::string record(75, ' ');
    record.replace(0, 5, std::to_string(codeBase + r));
    record.replace(21, 19, Fit(std::string(r % 2 ? "ANNE" : "MARIE") + " OFFICIAL CAN", 19));
    record.replace(42, 3, std::to_string(startBase + r));
    record.replace(59, 3, std::to_string(finishBase + r));
    if (r == 8) record.replace(42, 16, Fit(homologation, 16));
    if (r == 10) record.replace(59, 16, Fit(codex, 16));
    jury += record;
  }
  return jury;
}

// One record per row: run 1's text, run 2's text.
inline std::string ForerunnerRecords(const std::vector<std::pair<std::string, std::string>>& rows) {
  std::string records;
  for (const auto& [run1, run2] : rows) {
    std::string record(61, ' ');
    record.replace(21, 19, Fit(run1, 19));
    record.replace(42, 19, Fit(run2, 19));
    records += record;
  }
  return records;
}

// The course setters, forerunners, gates and start times of a two-run alpine sample.
inline std::string TwoRunForerunnerRecords() {
  return ForerunnerRecords({{"JEAN SETTER CAN", "LUC SETTER CAN"},
                            {"ALEX FIRST CAN", "ALEX FIRST CAN"},
                            {"SAM SECOND CAN", "SAM SECOND CAN"},
                            {"", ""},
                            {"", ""},
                            {"", ""},
                            {"", ""},
                            {"45/43", "47/45"},
                            {"09:30", "12:30"}});
}

// The three weather records as the weather screen writes them; the minimum and maximum
// penalty 0 and 999. The entry fields are left empty, as the screen leaves them.
inline std::string WeatherRecords(const std::string& weather, const std::string& snow,
                                  const std::string& top, const std::string& bottom,
                                  const std::string& fValue) {
  using racefile::cFLD;
  for (int k = racefile::wf::Weather; k <= racefile::wf::MaximumPenalty; ++k) cFLD[k][1].clear();
  cFLD[racefile::wf::Weather][1] = weather;
  cFLD[racefile::wf::Snow][1] = snow;
  cFLD[racefile::wf::TemperatureTop][1] = top;
  cFLD[racefile::wf::TemperatureBottom][1] = bottom;
  cFLD[racefile::wf::FValue][1] = fValue;
  cFLD[racefile::wf::MinimumPenalty][1] = "0";
  cFLD[racefile::wf::MaximumPenalty][1] = "999";
  std::string records;
  for (const int16_t key : {int16_t{1}, int16_t{3}, int16_t{5}}) {
    racefile::BuildWeatherRecord(key);
    records += racefile::WeatherRec;
  }
  for (int k = racefile::wf::Weather; k <= racefile::wf::MaximumPenalty; ++k) cFLD[k][1].clear();
  return records;
}

// The racer fields as the entry form leaves them for a pick: empty, so no value another
// screen left there reaches the first racer picked.
inline void ClearRacerFields() {
  for (int field = 1; field <= racefile::kRacerFieldCount; ++field)
    racefile::cFLD[field][1].clear();
}

// The report state the calculation of a sample race prints with: 86 wide, the category
// column, the club column when asked for, no nation, group or birth year.
inline void SetCalcReportState(bool club) {
  using namespace reports;
  RptFirstPageLen = 57;
  RptNextPageLen = 72;
  RptActive = true;
  RptWidth = 86;
  RptMargin = 3;
  RptIncCategory = true;
  RptIncGroup = SrtAllowGroup = RptOfferBlankNoPoints = RptIncBirthYear = false;
  RptIncNation = false;
  RptIncClub = club;
}

}  // namespace samplerace
