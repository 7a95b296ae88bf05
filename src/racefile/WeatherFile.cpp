/*
 * Converts rows 1 to 10 of cFLD column 1 into the three text lines of the weather file and back,
 * and derives the factor globals on reading. WriteWeatherFile has BuildWeatherRecord compose each
 * line in the shared WeatherRec buffer; ReadWeatherFile loads the same buffer and cuts it at fixed
 * offsets, so a width changed on one side must change on the other. RaceLevel and FisRules must be
 * set before a read, because they decide which globals are filled.
 */
#include "racefile/WeatherFile.h"

#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"

namespace racefile {

std::string WeatherRec;
std::string RaceClassLevel;
double ZFactor = 0;
double CategoryAdder = 0;
double WeatherValue9 = 0;
double WeatherValue10 = 0;

namespace {

const std::string& Field(int k) { return cFLD[static_cast<size_t>(k)][1]; }

// The three characters that follow a word in record 2, after the two that come next.
std::string AfterWord(const std::string& part, const std::string& word) {
  // In "START  -5  C" the word begins at 0, so the cut begins at 0 + 5 + 2 = 7 and "-5 " is
  // trimmed to "-5". Without the word the result is empty.
  size_t p = part.find(word);
  if (p == std::string::npos) return "";
  size_t start = p + word.size() + 2;
  return start >= part.size() ? "" : common::TrimStr(part.substr(start, 3));
}

}  // namespace

void BuildWeatherRecord(int16_t key) {
  switch (key) {
    case 1:
      WeatherRec = Fit("WEATHER:", 13) + FitRight(common::TrimStr(Field(wf::ClassLevel)), 2) +
                   Fit(Field(wf::Weather), 30) + "  " + Fit("SNOW:", 9) + Fit(Field(wf::Snow), 19);
      break;
    case 3:
      // The captions run across the piece borders: "A", "DD" and "ER =" join to ADDER, and "Z"
      // ends one piece while " = " opens the next. The adder thus lands at offset 47 + 4 = 51, the
      // Z factor at 56 + 3 = 59 and the F value at 56 + 15 = 71, where ReadWeatherFile cuts them.
      WeatherRec = Fit("TEMPERATURE:", 13) + "  " +
                   Fit("START  " + Fit(Field(wf::TemperatureTop), 3) + " C  FINISH  " +
                           Fit(Field(wf::TemperatureBottom), 3) + " C  A",
                       30) +
                   "DD" +
                   Fit("ER =" + FitRight(common::TrimStr(Field(wf::CategoryAdder)), 2) + "  Z", 9) +
                   Fit(" = " + Fit(Field(wf::ZFactor), 6) +
                           "  F = " + FitRight(common::TrimStr(Field(wf::FValue)), 4),
                       19);
      break;
    case 5:
      WeatherRec = std::string(13, ' ') + "  " +
                   Fit(common::TrimStr(Field(wf::MinimumPenalty)), 30) + "  " +
                   Fit(common::TrimStr(Field(wf::MaximumPenalty)), 9) + std::string(19, ' ');
      break;
    default: break;
  }
}

void WriteWeatherFile() {
  WriteRecordFile("WTH", kWeatherRecordLength, 3, [](int record) {
    // Records 1, 2 and 3 become keys 1, 3 and 5.
    BuildWeatherRecord(static_cast<int16_t>(2 * record - 1));
    return WeatherRec;
  });
}

int16_t ReadWeatherFile(const std::string& path) {
  common::FileNumberGuard file(common::GetFreeFile());
  const long long count = OpenRecordsIfPresent(file.get(), path, kWeatherRecordLength);
  if (count == 0) {
    // A weather file without records is removed; a missing one is left missing.
    const bool present = common::IsFileOpen(file.get());
    // Closed before the delete, since an open file may refuse removal; whether it was open had to
    // be asked first.
    file.reset(0);
    if (present && common::FileExists(path) != 0) DeleteFileQuietly(path);
    return 1;
  }
  WeatherRec = GetRecordBlankFilled(file.get(), 1);
  cFLD[wf::ClassLevel][1] = common::TrimStr(WeatherRec.substr(13, 2));
  // Empty at other race levels even under FisRules, which sends the defaults below to their last
  // branch.
  RaceClassLevel = RaceLevel == "FIS" ? cFLD[wf::ClassLevel][1] : "";
  cFLD[wf::Weather][1] = common::TrimStr(WeatherRec.substr(15, 30));
  cFLD[wf::Snow][1] = common::TrimStr(WeatherRec.substr(56, 19));

  WeatherRec = GetRecordBlankFilled(file.get(), 2);
  const std::string temperatures = WeatherRec.substr(15, 30);
  cFLD[wf::TemperatureTop][1] = AfterWord(temperatures, "START");
  cFLD[wf::TemperatureBottom][1] = AfterWord(temperatures, "FINISH");
  cFLD[wf::FValue][1] = common::TrimStr(WeatherRec.substr(71, 4));
  cFLD[wf::ZFactor][1] = common::TrimStr(WeatherRec.substr(59, 6));
  cFLD[wf::CategoryAdder][1] = common::TrimStr(WeatherRec.substr(51, 2));

  ZFactor = CategoryAdder = WeatherValue9 = 0;
  auto readPenalties = [&] {
    WeatherRec = GetRecordBlankFilled(file.get(), 3);
    cFLD[wf::MinimumPenalty][1] = common::TrimStr(WeatherRec.substr(15, 30));
    cFLD[wf::MaximumPenalty][1] = common::TrimStr(WeatherRec.substr(47, 9));
  };
  if (FisRules) {
    ZFactor = common::LeadingNumber(Field(wf::ZFactor));
    CategoryAdder = common::LeadingNumber(Field(wf::CategoryAdder));
    bool maximumGiven = false;
    if (count >= 3) {
      readPenalties();
      if (!Field(wf::MinimumPenalty).empty())
        WeatherValue9 = common::LeadingNumber(Field(wf::MinimumPenalty));
      if (!Field(wf::MaximumPenalty).empty()) {
        WeatherValue10 = common::LeadingNumber(Field(wf::MaximumPenalty));
        maximumGiven = true;
      }
    }
    // The maximum alone decides: when it is blank or record 3 is absent, level "2" gives 8 and
    // 999, replacing a minimum just read.
    if (!maximumGiven) {
      // clang-format off
      if (RaceClassLevel == "1") { WeatherValue9 = 6; WeatherValue10 = 999; }
      else if (RaceClassLevel == "2") { WeatherValue9 = 8; WeatherValue10 = 999; }
      else if (RaceClassLevel == "3") { WeatherValue9 = 9; WeatherValue10 = 999; }
      else if (RaceClassLevel == "4") { WeatherValue9 = 40; WeatherValue10 = 999; }
      else WeatherValue9 = 0;
      // clang-format on
    }
  } else if (count > 2) {
    // Outside FIS rules the penalties are kept as texts only.
    readPenalties();
  }
  return 0;
}

// Clears the buffer and the globals; the cFLD rows keep their texts.
void ResetWeatherState() {
  WeatherRec.clear();
  RaceClassLevel.clear();
  ZFactor = CategoryAdder = WeatherValue9 = WeatherValue10 = 0;
}

}  // namespace racefile
