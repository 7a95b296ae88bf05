/*
 * Supplies the F-value of a race and makes the checks before a calculation. GetFValue prefers the
 * value in the weather file and falls back on DefaultFValue, while DisciplineFromFValue goes the
 * other way from value to code. The same figures stand in both directions, so a changed factor
 * must be changed in both. The discipline, the para flag and the rules in force are read from
 * shared race state.
 */
#include "racefile/FValues.h"

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RecordFiles.h"
#include "racefile/WeatherFile.h"
#include "session/RaceFacts.h"

namespace points {

double DisciplineMaxPoints = 0;

double DefaultFValue(const std::string& discipline, bool paraEvent) {
  const std::string code = common::UCase(common::TrimStr(discipline));
  if (code == "D") return 1250;
  if (code == "S") return 730;
  if (code == "G") return 1010;
  if (code == "SG") return 1190;
  if (code == "SC" || code == "AC") return 1360;
  if (code == "KK") return paraEvent ? 0 : 870;
  return 0;
}

void GetFValue(const std::string& weatherFilePath, double& fValue) {
  const double fallback = DefaultFValue(racefile::RaceDiscipline, ParaEventActive);
  common::FileNumberGuard file(common::GetFreeFile());
  if (racefile::OpenRecordsIfPresent(file.get(), weatherFilePath, racefile::kWeatherRecordLength) >
      0) {
    // Offset 71 counts from zero, so it is column 72. A stored 0 is not blank and is used as it
    // stands instead of the default.
    const std::string record = racefile::GetRecordBlankFilled(file.get(), 2);
    const std::string text = common::TrimStr(record.substr(71, 4));
    fValue = text.empty() ? fallback : common::LeadingNumber(text);
    return;
  }
  // A weather file without records is removed; a missing one is left missing.
  const bool present = common::IsFileOpen(file.get());
  file.reset(0);
  if (present && common::FileExists(weatherFilePath) != 0)
    racefile::DeleteFileQuietly(weatherFilePath);
  fValue = fallback;
}

std::string DisciplineFromFValue(double fValue) {
  // In a para event a value of 0 therefore gives KK; in other races 0 matches nothing and gives an
  // empty code.
  const double kk = ParaEventActive ? 0 : 870;
  if (fValue == 1250) return "D";
  if (fValue == 730) return "S";
  if (fValue == 1010) return "G";
  if (fValue == 1190) return "SG";
  if (fValue == 1360) return "AC";
  if (fValue == kk) return "KK";
  return "";
}

bool mnuCLC_CHK_Rtns() {
  const std::string& code = racefile::RaceDiscipline;
  double maxPoints = 0;
  if (racefile::FisRules) {
    // Codes are compared untrimmed: under FIS rules " D" is accepted but "D" is not, while the
    // list for other races holds both forms.
    if (code == " D" || code == "DH") maxPoints = 330;
    else if (code == "SG" || code == "SC" || code == "AC") maxPoints = 270;
    else if (code == " S" || code == "SL") maxPoints = 165;
    else if (code == " G" || code == "GS") maxPoints = 220;
  } else {
    static const char* kCodes[] = {" D", "D", "DH", "SG", " S", "S", "SL",
                                   " G", "G", "GS", "SC", "AC", "KK"};
    for (const char* known : kCodes)
      if (code == known) maxPoints = 500;
    if (maxPoints > 0) racefile::WeatherValue10 = 500;
  }
  // Zero means that no code matched, so it cannot serve as a real maximum.
  if (maxPoints == 0) {
    common::ShowMsgNo(45);
    return false;
  }
  // Stored before the file check, so the new maximum remains even when that check returns false.
  DisciplineMaxPoints = maxPoints;
  return racefile::CheckRecordFiles(common::TrimStr(racefile::RaceLevel) == "LGR" ? "HRT" : "HRWT");
}

}  // namespace points
