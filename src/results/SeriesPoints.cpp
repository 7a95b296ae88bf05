/*
 * Gives racers series points by their rank in total time. CalcSeriesPoints sorts the racers, lets
 * ChooseTable find a text table of "place,points" lines, and walks racers and lines side by side,
 * writing each record back straight into the racer file. The table is a file in the data folder,
 * one the operator picks, or a built-in one written out first, so all kinds are read the same way.
 * An empty path means no table, and RptCancel then tells the caller that no points were given.
 */
#include "results/SeriesPoints.h"

#include <filesystem>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/Paths.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "points/SeriesOptions.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "results/RunTimeLoad.h"
#include "session/CalcState.h"
#include "session/ShellState.h"

namespace rf = racefile::rf;

namespace results {

namespace fs = std::filesystem;

namespace {

const char* const kSource = "CalcSeriesPoints";

std::string Res(int number) { return common::GetResString(number); }

// A compact form that BuiltInSeriesTable unrolls into lines: the listed places, a tail falling by
// one point a place, and the closing "REST" line. The tables are indexed by province less one.
struct SeriesTable {
  std::vector<int> listed;  // points of places 1..n
  int lastPlace;            // places after the listed ones lose a point each, never below 1
  int rest;                 // points of the "REST" line
};

// clang-format off
const SeriesTable kTables[] = {
    {{500, 400, 300, 250, 225, 200, 180, 160, 145, 130, 120, 110, 100, 90, 80, 75, 70, 65, 60,
      55, 51, 47, 44, 41, 38, 36, 34, 32, 31, 30}, 60, 1},
    {{200, 180, 160, 140, 125, 115, 110, 106, 102, 98, 94, 90, 86, 83, 80, 77, 74, 71, 68, 65,
      62, 59, 56, 54, 52, 50, 48, 46, 44, 42, 40, 38, 36, 34, 32, 30, 28, 26, 24, 22, 20}, 60, 1},
    {{200, 160, 120, 100, 90, 80, 72, 64, 58, 52, 48, 44, 40, 36, 32, 30}, 45, 1},
    {{100, 80, 60, 50, 45, 40, 36, 32, 29, 26, 24, 22, 20, 18, 16}, 30, 0},
};
// clang-format on

// The data folder's files whose names equal name in any letter case.
std::vector<std::string> FilesNamed(const std::string& name) {
  // Can return several paths where the file system tells letter cases apart. A folder that cannot
  // be opened gives an empty list instead of an exception.
  std::vector<std::string> found;
  std::error_code ec;
  const std::string wanted = common::UCase(name);
  for (fs::directory_iterator it(common::NativePath(shell::DataFolder), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string file = common::MemoryPath(it->path().filename().string());
    if (common::UCase(file) == wanted && it->is_regular_file(ec))
      found.push_back(common::MemoryPath(it->path().string()));
  }
  return found;
}

// With an empty keep, each match goes. Otherwise the kept file is recognised by SamePath and not
// by its spelling.
void DeleteNamed(const std::string& name, const std::string& keep = "") {
  for (const std::string& path : FilesNamed(name))
    if (keep.empty() || !common::SamePath(path, keep)) racefile::DeleteFileQuietly(path);
}

// The file question and the operator's table file; "" when none (RptCancel set).
std::string AskTableFile() {
  if (common::QueryBox(Res(2222), Res(1100), common::CapNo, common::CapYes) != 2) return "";
  const std::string chosen = shell::ChooseFileLastPath(
      Res(2223), "Triv Path", Res(2224) + " (*.srs)|" + AnyCasePattern("*.srs"), 1);
  if (chosen.empty()) return "";
  // The built-in tables written earlier go, unless one of them is the table chosen.
  DeleteNamed("Zaps.SRS", chosen);
  DeleteNamed("Caps.SRS", chosen);
  // Below 1 covers a missing file as well as an empty one, for which the answer is -1.
  if (common::FileExists(chosen) < 1) {
    common::ShowMsgNo(46);
    return "";
  }
  return chosen;
}

// The built-in table of the province written to the data folder; "" when it has none.
std::string WriteBuiltInTable(int province) {
  const std::string name = province == 2 ? "ZAPS.SRS" : "CAPS.SRS";
  // Older copies in any letter case go first, so that a differently spelled one does not stay
  // beside the new file. This happens even when the province turns out to have no table.
  DeleteNamed(name);
  const std::vector<std::string> lines = BuiltInSeriesTable(province);
  if (lines.empty()) return "";
  const std::string path = shell::DataFolder + name;
  // The guard gives the number back if a write throws. After the checked close it is reset to 0,
  // so it does not close the number again.
  common::FileNumberGuard file(common::GetFreeFile());
  common::OpenFile(file.get(), path, common::FileMode::Output);
  for (const std::string& line : lines) common::WriteLine(file.get(), line);
  if (const int err = common::CloseFile(file.get()); err != 0)
    throw common::RunError(err, "Series table not written");
  file.reset(0);
  return path;
}

std::string ChooseTable() {
  switch (racefile::SeriesType) {
    case 1:
      for (const std::string& path : FilesNamed("WorlCup.SRS"))
        if (common::FileExists(path) > 0) return path;
      break;
    case 2: {
      const int answer = common::QueryBox(Res(2221), Res(1100), common::CapNo, common::CapYes);
      if (answer == 0) return "";
      if (answer == 2) {
        std::string path;
        if (!common::TrapErrors(kSource,
                                [&] { path = WriteBuiltInTable(racefile::SeriesProvince); }))
          return "";
        if (!path.empty()) return path;
        common::QueryBox(Res(2018), Res(1101), "", common::CapOkay);
      }
      break;
    }
    default: break;
  }
  return AskTableFile();
}

}  // namespace

std::vector<std::string> BuiltInSeriesTable(int province) {
  if (province < 1 || province > 4) return {};
  const SeriesTable& table = kTables[province - 1];
  std::vector<std::string> lines;
  int place = 0, points = 0;
  for (const int p : table.listed) {
    points = p;
    lines.push_back(std::to_string(++place) + "," + std::to_string(points));
  }
  // Province 1 lists 30 places, the last worth 30 points. Place 31 then gets 29, place 59 gets 1,
  // and place 60 would get 0 but is held at 1.
  while (place < table.lastPlace) {
    points = std::max(points - 1, 1);
    lines.push_back(std::to_string(++place) + "," + std::to_string(points));
  }
  lines.push_back("REST," + std::to_string(table.rest));
  return lines;
}

// RptCancel is the outcome: set when there is no table, when it cannot be read or when a racer
// cannot be written. RecalcNeeded is cleared just when it is still false at the end.
void CalcSeriesPoints(const std::string& racerFilePath) {
  racefile::LoadSortedRacers(racerFilePath, rf::TotalTime, "SORT", "A", {});
  RptCancel = false;
  // Type 0 means no series has been chosen yet. The options are asked before ChooseTable, which
  // branches on the type, and the hook is tested first because it may be unset.
  if (racefile::SeriesType == 0 && points::ShowSeriesOptions) points::ShowSeriesOptions();
  const std::string table = ChooseTable();
  if (table.empty()) {
    RptCancel = true;
    return;
  }
  std::vector<std::string> lines;
  if (!common::TrapErrors(kSource,
                          [&] { lines = common::SplitLines(racefile::ReadWholeFile(table)); })) {
    RptCancel = true;
    return;
  }

  common::ProgressGuard progress(0, racefile::RacerCount, 1162, "None");
  common::FileNumberGuard file(common::GetFreeFile());
  racefile::RacerFileNo = static_cast<int16_t>(file.get());
  common::TrapErrors(kSource, [&] {
    common::OpenFile(file.get(), racerFilePath, common::FileMode::Random,
                     racefile::kRacerRecordLength);
  });
  double previousTime = 0;
  std::string previousPoints, points;
  bool exhausted = false;
  size_t next = 0;
  for (int32_t k = 1; k <= racefile::RacerCount; ++k) {
    const int32_t recNo = racefile::SortRecNo[static_cast<size_t>(k)];
    common::TrapErrors(kSource, [&] {
      racefile::RacerRec.SetBytes(common::GetRecord(file.get(), recNo));
      racefile::UnpackRacerRecord();
    });
    const double t = common::LeadingNumber(racefile::cFLD[rf::TotalTime][1]);
    // A racer without a total time uses up no table line and is written back with the points he
    // had.
    if (t > 0) {
      if (!exhausted && next < lines.size()) {
        // A line is used up even for a tie, so tied racers share the better points and the next
        // place is skipped. In the table of province 1, times 60.10, 60.10 and 60.50 get 500, 500
        // and 300.
        const std::string& line = lines[next++];
        int position = 1;
        std::string comma = ",";
        const std::string place = common::NextField(position, line, comma, "\"");
        const std::string value =
            position > 0 ? common::NextField(position, line, comma, "\"") : "";
        const std::string read = common::STRNUM(common::LeadingNumber(value), 3, 2);
        // previousTime starts at 0 and t is above 0 here, so the first racer cannot pass for a
        // tie.
        if (t == previousTime) {
          points = previousPoints;
        } else {
          points = previousPoints = read;
          previousTime = t;
        }
        // From here on no further line is read and points keeps its value for the racers that
        // follow. In the table of province 1, place 61 reads "REST", and it and all later places
        // get 1.
        exhausted = next >= lines.size() || place == "REST";
      }
      racefile::cFLD[rf::RacePoints][1] = points;
    }
    // A racer left without his series points leaves the race needing calculation.
    if (!common::TrapErrors(kSource, [&] {
          racefile::PackRacerRecord();
          common::PutRecord(file.get(), recNo, racefile::RacerRec.Bytes());
        }))
      RptCancel = true;
    common::StepProgress();
  }
  progress.Unload();
  if (!RptCancel) RecalcNeeded = false;
}

}  // namespace results
