/*
 * Tests, loads and deletes the open race's files, each found by its extension through
 * RaceFilePath. FileExists state 1 is what counts as having data. CheckRecordFiles does more than
 * look: it fills the header globals and runs the racer records through the shared RacerRec.
 * DeleteRaceFiles also clears the in-memory marks that belong to deleted files.
 */
#include "racefile/RaceFileSet.h"

#include <algorithm>
#include <vector>

#include "common/Errors.h"
#include "common/FileTests.h"
#include "common/TextHelpers.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFiles.h"
#include "session/CalcState.h"
#include "session/ShellState.h"

namespace racefile {

namespace {

std::vector<std::string> SplitList(const std::string& list) {
  std::vector<std::string> items;
  int position = 1;
  std::string delimiter = ",";
  // The body runs before the test, so an empty list still gives one item, and the callers then
  // look for a blank extension.
  do {
    items.push_back(common::NextField(position, list, delimiter));
  } while (position > 0);
  return items;
}

bool HasData(const std::string& extension) {
  return common::FileExists(RaceFilePath(extension)) == 1;
}

bool Fail(int message, bool silent) {
  if (!silent) common::ShowMsgNo(message);
  return false;
}

}  // namespace

// The checks run in the fixed order H, J, F, W, R, T, whatever the order of the letters, and the
// first failure ends them, so at most one message appears. A non-empty mode silences the header
// failures only.
bool CheckRecordFiles(const std::string& letters, const std::string& mode) {
  const std::string want = common::UCase(letters);
  auto asked = [&want](char c) { return want.find(c) != std::string::npos; };
  if (asked('H')) {
    const bool silent = !mode.empty();
    if (!HasData("HDR")) return Fail(8, silent);
    // A header with data can still lack level, discipline or gender, so it is read before they are
    // tested. The globals stay as read even when the check then fails.
    HDRREAD(RaceFilePath("HDR"), racefile::HeaderMode::Read);
    if (common::TrimStr(RaceLevel).empty() || common::TrimStr(RaceDiscipline).empty() ||
        common::TrimStr(RaceGender).empty())
      return Fail(8, silent);
  }
  if (asked('J') && !HasData("JRY")) return Fail(9, false);
  if (asked('F') && !HasData("FOR")) return Fail(11, false);
  if (asked('W') && !HasData("WTH")) return Fail(12, false);
  if (asked('R') && !HasData("RCR")) return Fail(3, false);
  if (asked('T')) {
    const std::string path = RaceFilePath("RCR");
    const int state = common::FileExists(path);
    // Unlike 'R', which needs a racer file with data, 'T' fails only on this state and lets a
    // missing file pass.
    if (state == -2) return Fail(3, false);
    // A missing racer file has no record to read; it is not created here.
    if (state == 1) {
      common::FileNumberGuard file(common::GetFreeFile());
      const long long n = OpenRecordsIfPresent(file.get(), path, kRacerRecordLength);
      for (long long i = 1; i <= n; ++i) {
        // Each pass overwrites RacerRec, so the last record is the one left in it afterwards.
        RacerRec.SetBytes(common::GetRecord(file.get(), i));
        UnpackRacerRecord();
      }
    }
  }
  return true;
}

void DeleteRaceFiles(const std::string& extensions) {
  std::vector<std::string> list = SplitList(extensions);
  // The league team report is a league race's official results: what outdates the one
  // outdates the other, or its reprint would show the old standings.
  if (std::find(list.begin(), list.end(), "OFC") != list.end() &&
      std::find(list.begin(), list.end(), "RGR") == list.end())
    list.emplace_back("RGR");
  for (const std::string& ext : list) {
    // The marks are cleared before the file is touched, so they go even when the file is missing
    // or cannot be deleted.
    if (ext == "CLC") results::CalcRunsDone = 0;
    if (ext == "SNS") SnowSeedActive = false;
    // The try sits inside the loop so that one failure does not keep the remaining files from
    // being deleted.
    try {
      const std::string path = RaceFilePath(ext);
      if (common::FileExists(path) == 1) DeleteFileQuietly(path);
    } catch (const std::exception&) {
      // A file that cannot be tested or deleted is passed over.
    }
  }
  common::ErrState = 0;
}

bool AllRaceFilesExist(const std::string& extensions) {
  for (const std::string& ext : SplitList(extensions))
    if (!HasData(ext)) return false;
  return true;
}

bool AnyRaceFileExists(const std::string& extensions) {
  for (const std::string& ext : SplitList(extensions))
    if (HasData(ext)) return true;
  return false;
}

void ReturnToMainWindow() {
  shell::SplashWanted = true;
  shell::ShowSplash(1);
  shell::ShowMainWindow();
}

std::string IniVersionCaption(int width) {
  if (RaceLevel != "LGR" || width <= 0) return "";
  std::string line(static_cast<size_t>(width), ' ');
  const std::string& version = LeagueRegVersion;
  // Width 20 and a text of 7 give column 6: five blanks before it and eight after. Width 5 and a
  // text of 9 give -2, so only the first 5 characters are returned.
  const int column = (width - static_cast<int>(version.size())) / 2;  // from 1
  // Written over the line from that column, as far as the line reaches.
  if (column < 1) return version.substr(0, static_cast<size_t>(width));
  for (size_t i = 0; i < version.size() && column - 1 + i < line.size(); ++i)
    line[column - 1 + i] = version[i];
  return line;
}

}  // namespace racefile
