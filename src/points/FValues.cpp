/*
 * Finds the race's F-value, preferring the number stored in the weather file and falling back to a
 * fixed one per discipline code.
 */
#include "points/FValues.h"

#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "points/ParaFactors.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RecordFiles.h"
#include "racefile/WeatherFile.h"

namespace points {

double DefaultFValue(const std::string& discipline, bool paraEvent) {
  const std::string code = common::UCase(common::TrimStr(discipline));
  if (code == "D") return 1250;
  if (code == "S") return 730;
  if (code == "G") return 1010;
  if (code == "SG") return 1190;
  if (code == "SC" || code == "AC") return 1360;
  // The one code whose default depends on paraEvent.
  if (code == "KK") return paraEvent ? 0 : 870;
  return 0;
}

void GetFValue(const std::string& weatherFilePath, double& fValue) {
  const double fallback =
      DefaultFValue(racefile::RaceDiscipline, RaceParaFactors().isParaActive());
  common::FileNumberGuard file(common::GetFreeFile());
  if (racefile::OpenRecordsIfPresent(file.get(), weatherFilePath,
                                     racefile::kWeatherRecordLength) > 0) {
    const std::string record = racefile::GetRecordBlankFilled(file.get(), 2);
    // The offset counts from 0, so 71 is column 72; " 730" is trimmed to "730".
    const std::string text = common::TrimStr(record.substr(71, 4));
    // Only a blank field takes the default; a stored "0" is not empty and is used.
    fValue = text.empty() ? fallback : common::LeadingNumber(text);
    return;
  }
  // A weather file without records is removed; a missing one is left missing.
  const bool present = common::IsFileOpen(file.get());
  // The file number is given up before the delete, so present has to be read first.
  file.reset(0);
  if (present && common::FileExists(weatherFilePath) != 0)
    racefile::DeleteFileQuietly(weatherFilePath);
  fValue = fallback;
}

}  // namespace points
