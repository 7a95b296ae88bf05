/*
 * Keeps the open race's shared globals, derives each race file's path from RaceFolder and
 * RaceName, which must be set first, and clears them together with the state of the sibling record
 * modules.
 */
#include "racefile/RaceState.h"

#include <filesystem>

#include "common/FileNumbers.h"
#include "common/Paths.h"
#include "racefile/FieldTables.h"
#include "racefile/ForerunnerFile.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RacerRecord.h"
#include "racefile/WeatherFile.h"

namespace racefile {

std::string RaceFolder;
std::string RaceName;
bool RaceOpen = false;
std::string LastRaceFile;
std::string ConversionGender;
std::string LeagueRegVersion;
std::vector<std::string> SnowSeedPositions;
bool SnowSeedActive = false;

std::string RaceFilePath(const std::string& extension) {
  return common::AddExt(RaceFolder + RaceName, extension);
}

std::string GetRecordBlankFilled(int fileNumber, long long recNo) {
  std::string record = common::GetRecord(fileNumber, recNo);
  const long long length = common::RecordLength(fileNumber);
  // Record numbers count from 1. With 100-byte records in a 250-byte file, record 3 has 250 - 200
  // = 50 bytes present, so indexes 50 to 99 become blanks.
  long long present = common::FileLength(fileNumber) - (recNo - 1) * length;
  // A record lying wholly past the end gives a negative count; cast to size_t it would be huge,
  // and the loop would blank nothing.
  if (present < 0) present = 0;
  for (size_t i = static_cast<size_t>(present); i < record.size(); ++i) record[i] = ' ';
  return record;
}

std::string FileNameOf(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void DeleteFileQuietly(const std::string& path) {
  // The error_code overload reports a failed removal here instead of throwing.
  std::error_code ec;
  std::filesystem::remove(common::NativePath(path), ec);
}

void ResetRaceData() {
  RaceFolder.clear();
  RaceName.clear();
  RaceOpen = false;
  ConversionGender.clear();
  LeagueRegVersion.clear();
  SnowSeedPositions.clear();
  SnowSeedActive = false;
  ResetHeaderState();
  ResetWeatherState();
  ResetFieldTables();
  ResetRacerState();
  JuryRec.clear();
  ForerunnerRec.clear();
}

void ResetState() {
  ResetRaceData();
  LastRaceFile.clear();
  ResetJuryState();
}

}  // namespace racefile
