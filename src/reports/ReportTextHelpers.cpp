#include "reports/ReportTextHelpers.h"

#include <cmath>

#include "common/FileNumbers.h"
#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFiles.h"
#include "racers/RacerIndex.h"
#include "racers/RacerState.h"

namespace reports {

std::string SxSeedRank;
std::function<void()> ShowRacerOnEntryForm;
double FinishElevation1 = 0;
double FinishElevation2 = 0;

std::string NormaliseCategoryCode(const std::string& category) {
  const std::string code = common::TrimStr(category);
  // Seniors sort after the age classes: the racer's own category field follows the
  // letter as it stands (fill blanks included), whatever text was passed.
  if (code == "SR") return "U" + racefile::cFLD[8][1];
  if (code == "SA") return "R" + racefile::cFLD[8][1];
  if (code == "U6") return "U06";
  if (code == "R6") return "R06";
  if (code == "U8") return "U08";
  if (code == "R8") return "R08";
  return category;
}

int FindFirstNameStart(const std::string& name) {
  const std::string text = common::TrimStr(name);
  if (text.empty()) return 0;
  int lastBlank = 0;
  int lastOther = 0;
  int result = 0;
  const int length = static_cast<int>(text.size());
  for (int i = 1; i <= length; ++i) {
    const char c = text[static_cast<size_t>(i - 1)];
    if (c == ' ') {
      lastBlank = i;
    } else if ((c >= 'a' && c <= 'z') || c == '-' || c == '.') {
      if (lastBlank > 0 && lastOther == lastBlank + 1 && i > lastOther) {
        // A capital after the blank and lower case after it: the first names start here.
        result = lastBlank;
        break;
      }
      if (lastBlank == 0) {
        if (c == '.' || c == '-') {
          result = 2;  // an initial such as "J." or "J-" before any blank
        } else {
          result = 0;
          break;
        }
      }
    } else {
      lastOther = i;
    }
  }
  if (result == 0 && lastBlank > 0) result = lastBlank;
  return result;
}

bool AnyRunTimeEntered(int run) {
  const int field = run == 1 ? 15 : 16;
  common::FileNumberGuard file;
  const int number = common::GetFreeFile();
  const long long records = racefile::OpenRecordsIfPresent(number, racefile::RaceFilePath("RCR"),
                                                           racefile::kRacerRecordLength);
  if (common::IsFileOpen(number)) file.reset(number);
  racefile::RacerFileNo = static_cast<int16_t>(number);
  racefile::RacerRecord record;
  bool found = false;
  for (long long r = 1; r <= records && !found; ++r) {
    record.SetBytes(common::GetRecord(number, r));
    if (record.IsDeleted()) continue;
    if (record.Single(field) > 0) found = true;
  }
  return found;
}

bool LoadRacerByKey(const std::string& name, const std::string& card) {
  if (common::TrimStr(name).empty()) return true;
  racefile::cFLD[1][1] = name;
  racefile::cFLD[2][1] = card;
  racers::FindRacerInIndex();
  if (racers::IndexPos <= 0) return true;
  const auto at = static_cast<size_t>(racers::IndexPos);
  if (at >= racers::RacerRecNos.size()) return true;
  if (racefile::ReadRacerRecord(racers::RacerRecNos[at]) != 0) return false;
  if (ShowRacerOnEntryForm) ShowRacerOnEntryForm();
  return true;
}

int CharsToTwips(int characters) { return characters * 136; }

std::string TildeToBlank(const std::string& name) {
  if (common::TrimStr(name).empty()) return name;
  std::string out = name;
  for (char& c : out)
    if (c == '~') c = ' ';
  return out;
}

std::string GetDisciplinePoints(const std::string& discipline) {
  int field = 0;
  if (discipline == "D") field = 27;
  else if (discipline == "S") field = 28;
  else if (discipline == "G") field = 29;
  else if (discipline == "SG") field = 30;
  else if (discipline == "SC" || discipline == "AC") field = 31;
  else if (discipline == "SX") field = 32;
  else if (discipline == "KK") field = 33;
  if (field == 0) return "";
  if (field == 32) SxSeedRank = racefile::cFLD[34][1];
  return racefile::cFLD[static_cast<size_t>(field)][1];
}

int RoundPointsUp(double value) {
  // The ski cross figures rest on a whole number counting one higher (680 gives 681, the
  // default points limit is one more than the starters), so that stays. A fraction of .9951
  // and above no longer lifts two. A quotient such as 3400 / 5 may carry noise in its last
  // bits: it still counts as the whole number.
  const double nearest = std::nearbyint(value);
  if (std::fabs(value - nearest) <= 1e-6) return static_cast<int>(nearest) + 1;
  return static_cast<int>(std::ceil(value));
}

std::string BirthYearDisplay(const std::string& twoDigitYear, const std::string& fourDigitYear) {
  if (!common::TrimStr(fourDigitYear).empty() && fourDigitYear.find('*') == std::string::npos)
    return fourDigitYear;
  if (!common::TrimStr(twoDigitYear).empty()) return "19" + twoDigitYear;
  return "    ";
}

void SetFinishElevation1(const std::string& typed) {
  const std::string text = common::TrimStr(typed);
  FinishElevation1 = text.empty() ? 0 : common::ToDouble(text);
}

void SetFinishElevation2(const std::string& typed) {
  const std::string text = common::TrimStr(typed);
  FinishElevation2 = text.empty() ? 0 : common::ToDouble(text);
}

void ResetReportTextState() {
  SxSeedRank.clear();
  ShowRacerOnEntryForm = nullptr;
  FinishElevation1 = 0;
  FinishElevation2 = 0;
}

}  // namespace reports
