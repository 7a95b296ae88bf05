/*
 * Prints the block above the results: jury beside technical data, run heads, course setters with
 * forerunners, then weather and factors. Block derives the layout from the race's discipline and
 * level, and BlockWriter sends the lines to the open report while counting them for the caller.
 * The parts run in that order, and the first one that refuses sets RptCancel and stops the rest;
 * lines already written stay in the report and in the count.
 */
#include "results/ResultsHeaderBlock.h"

#include <algorithm>

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/LineBuffer.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/ForerunnerFile.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceState.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "racefile/WeatherFile.h"
#include "reports/PageWriter.h"
#include "reports/ReportState.h"
#include "session/CalcState.h"

namespace wf = racefile::wf;

namespace results {

namespace {

using racefile::Fit;
using racefile::RightTrim;

std::string Label(int number, size_t width) {
  return Fit(common::GetResString(number) + ":", width);
}

std::string Slice(const std::string& record, size_t from, size_t width) {
  // substr throws when the start lies beyond the end, so a short record yields blanks instead. The
  // result has exactly the asked width, which keeps the later columns aligned.
  std::string piece = from < record.size() ? record.substr(from, width) : "";
  piece.resize(width, ' ');
  return piece;
}

struct BlockWriter {
  int column;
  int& lineCount;
  void Line(const std::string& text) {
    reports::WriteReportLine(reports::RptFileNo, column, RightTrim(text));
    ++lineCount;
  }
};

long long RecordCount(const std::string& path, int length) {
  common::FileNumberGuard file(common::GetFreeFile());
  common::OpenFile(file.get(), path, common::FileMode::Random, length);
  // Whole records only: the division drops an incomplete last one.
  return common::FileLength(file.get()) / length;
}

std::vector<std::string> Records(const std::string& path, int length) {
  // A missing file has no records; opening it would create it.
  if (common::FileExists(path) == 0) return {};
  common::FileNumberGuard file(common::GetFreeFile());
  common::OpenFile(file.get(), path, common::FileMode::Random, length);
  const long long count = common::FileLength(file.get()) / length;
  std::vector<std::string> records;
  for (long long r = 1; r <= count; ++r) records.push_back(common::GetRecord(file.get(), r));
  return records;
}

// Message 0 refuses without a box. The result is false so that callers can return it directly.
bool Refuse(int message) {
  if (message > 0) common::ShowMsgNo(message);
  RptCancel = true;
  return false;
}

// The block's shape, from the race's discipline and level.
struct Block {
  // Members initialize in declaration order and the later ones use the earlier, so this order must
  // stay.
  std::string discipline = common::TrimStr(racefile::RaceDiscipline);
  std::string level = common::TrimStr(racefile::RaceLevel);
  bool combined = discipline == "SC" || discipline == "AC";
  bool speed = discipline == "D" || discipline == "SG" || combined;
  int width = combined ? 85 : 68;
};

// The jury and technical data heads and a line per jury record. False ends the run.
bool JuryLines(const Block& block, BlockWriter& out) {
  const bool tdCandidate = racefile::LoadJuryOptions().tdCandidate;
  std::string line(static_cast<size_t>(block.width), ' ');
  line = reports::OverlayText(line, common::GetResString(4102) + ":", 1,
                              static_cast<int>(common::GetResString(4102).size()) + 1);
  const std::string technical = common::GetResString(4103) + ":";
  line = reports::OverlayText(line, technical, 43, static_cast<int>(technical.size()));
  out.Line(line);
  out.Line("");

  const std::string juryPath = racefile::RaceFilePath("JRY");
  // Comes before the count because RecordCount opens the file in Random mode, which would create a
  // missing one.
  if (racefile::ReadJuryFile(juryPath) == 1) return Refuse(9);
  long long count = RecordCount(juryPath, racefile::kJuryRecordLength);
  if (count == 0) return Refuse(9);
  // A file of nine records is read and written back through WriteJuryFile, then counted again; the
  // table below has ten rows.
  if (count == 9) {
    racefile::ReadJuryFile(juryPath);
    racefile::WriteJuryFile(false);
    count = RecordCount(juryPath, racefile::kJuryRecordLength);
  }
  const std::vector<std::string> jury = Records(juryPath, racefile::kJuryRecordLength);
  struct Row {
    int juryText;
    bool juryShown;
    int technicalText;  // 0 none
    bool technicalShown;
  };
  const bool fis = block.level == "FIS";
  // Row r belongs to jury record r + 1, so the order here must match the file. The flags hide
  // labels that do not apply to the discipline or level.
  const Row rows[10] = {
      {4104, true, 4105, true},        {4118, tdCandidate, 0, false},
      {4106, true, 4107, true},        {4108, true, 4109, true},
      {4111, block.speed, 4112, true}, {4113, !fis, 4114, block.speed || block.discipline == "SX"},
      {4115, !fis, 0, false},          {4110, !fis, 4116, true},
      {4120, !fis, 0, false},          {4121, !fis, 0, false},
  };
  // Records past the tenth are ignored, and a shorter file prints fewer lines.
  for (size_t r = 0; r < jury.size() && r < 10; ++r) {
    const Row& row = rows[r];
    const std::string& record = jury[r];
    std::string text;
    text += row.juryShown ? Label(row.juryText, 19) : std::string(19, ' ');
    text += "  ";
    // A hidden jury row loses its name as well as its label. The blanks keep their width, so the
    // technical label still starts at offset 42, under the heading placed at column 43.
    text += row.juryShown ? Slice(record, 21, 19) : std::string(19, ' ');
    text += "  ";
    const bool lengthRow = r == 5;
    const bool technicalLabel = row.technicalText != 0 && row.technicalShown;
    text += technicalLabel ? Label(row.technicalText, 15) : std::string(15, ' ');
    text += "  ";
    // Other rows print the technical value even without a label; only row 5 suppresses both.
    text += (lengthRow && !row.technicalShown) ? std::string(16, ' ') : Slice(record, 42, 16);
    text += " ";
    // Combined races carry a second technical value from offset 59, which the last row leaves out.
    if (block.combined && r != 9) text += Slice(record, 59, 16);
    out.Line(text);
  }
  return true;
}

// A blank line, then the run heads over the forerunner columns of two runs.
void RunHeads(const Block& block, bool twoRuns, BlockWriter& out) {
  out.Line(" ");
  // One run writes blank lines in place of heads and dashes, so the part is three lines high
  // either way.
  if (!twoRuns) {
    out.Line("");
    out.Line("");
    return;
  }
  std::string heads(static_cast<size_t>(block.width), ' ');
  heads = reports::OverlayText(heads, common::GetResString(4202), 22, 7);
  heads = reports::OverlayText(heads, common::GetResString(4203), 43, 7);
  out.Line(heads);
  std::string dashes(static_cast<size_t>(block.width), ' ');
  dashes = reports::OverlayText(dashes, "-------", 22, 7);
  dashes = reports::OverlayText(dashes, "-------", 43, 7);
  out.Line(dashes);
}

// The course setters and forerunners, a line each. False ends the run.
bool ForerunnerLines(bool twoRuns, const HeaderBlockOptions& options, BlockWriter& out) {
  const std::vector<std::string> forerunners =
      Records(racefile::RaceFilePath("FOR"), racefile::kForerunnerRecordLength);
  if (forerunners.empty()) return Refuse(11);
  for (size_t r = 0; r < forerunners.size(); ++r) {
    // r counts from 0, so these are records 1 and 8. They still take a line, which keeps the
    // following records in place.
    if (options.blankForerunners1And8 && (r == 0 || r == 7)) {
      out.Line("");
      continue;
    }
    // The first 40 characters end before column 43, where the second run's head would stand.
    out.Line(twoRuns ? forerunners[r] : forerunners[r].substr(0, 40));
  }
  out.Line("");
  return true;
}

// The weather and snow line, and the temperatures with the factors. False ends the run.
bool WeatherLines(const Block& block, const HeaderBlockOptions& options, BlockWriter& out) {
  // Message 0: this refusal shows no box of its own. After a good read cFLD holds the weather
  // fields, no longer what it held before.
  if (racefile::ReadWeatherFile(racefile::RaceFilePath("WTH")) != 0) return Refuse(0);
  const auto& f = racefile::cFLD;
  std::string weather(79, ' ');
  weather = reports::OverlayText(weather, common::GetResString(4314) + ":", 3, 15);
  weather = reports::OverlayText(weather, f[wf::Weather][1], 16, 31);
  weather = reports::OverlayText(weather, common::GetResString(4315) + ":", 48, 8);
  weather = reports::OverlayText(weather, f[wf::Snow][1], 57, 20);
  std::string temperature(79, ' ');
  temperature = reports::OverlayText(temperature, common::GetResString(4316) + ":", 3, 15);
  temperature = reports::OverlayText(temperature, common::GetResString(4317), 16, 6);
  temperature = reports::OverlayText(temperature, Fit(f[wf::TemperatureTop][1], 3) + " C", 23, 5);
  temperature = reports::OverlayText(temperature, common::GetResString(4318), 30, 7);
  temperature =
      reports::OverlayText(temperature, Fit(f[wf::TemperatureBottom][1], 3) + " C", 38, 5);
  std::string adder = common::GetResString(4319);
  adder = adder.size() >= 7 ? adder.substr(0, 7) : std::string(7 - adder.size(), ' ') + adder;
  // Two blanks in front and the last two characters kept: "5" becomes " 5" and "10" stays "10".
  const std::string category = "  " + f[wf::CategoryAdder][1];
  std::string factors = adder + " = " + category.substr(category.size() - 2) +
                        "  Z = " + Fit(f[wf::ZFactor][1], 6) + "  F = " + f[wf::FValue][1];
  // Blanks the adder and Z parts and leaves F in its column: 7 for the adder text, 3 for " = ", 2
  // for the value, 6 for "  Z = " and 6 for its value make 24.
  if (!racefile::FisRules) factors.replace(0, 24, std::string(24, ' '));
  if (block.level == "SRS" || options.noFactorText) factors = std::string(37, ' ');
  temperature = reports::OverlayText(temperature, factors, 45, static_cast<int>(factors.size()));
  out.Line(weather);
  out.Line(temperature);
  return true;
}

}  // namespace

bool PrintResultsHeaderBlock(bool twoRuns, int& lineCount, const HeaderBlockOptions& options) {
  const Block block;
  // With RptWidth 80 a block of 68 is indented by 6. The combined width of 85 gives a negative
  // half, which max turns into 0.
  const int offset = std::max(0, (reports::RptWidth - block.width) / 2);
  BlockWriter out{reports::RptMargin + offset, lineCount};
  if (!JuryLines(block, out)) return false;
  RunHeads(block, twoRuns, out);
  // The && keeps the weather lines from being written after the forerunners have refused.
  return ForerunnerLines(twoRuns, options, out) && WeatherLines(block, options, out);
}

}  // namespace results
