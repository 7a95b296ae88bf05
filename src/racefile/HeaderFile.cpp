/*
 * Carries the race header between its record file, the header globals and, for entry, the screen's
 * fields in cFLD. HDRREAD takes titles up to the marked parameter record, splits that record by
 * column, then takes footers and the ladder code, and last derives the values that depend on them.
 * WriteHeaderFile goes the other way, from cFLD to globals and records in one pass. The globals
 * are shared state that stays until the next read, write or ResetHeaderState.
 */
#include "racefile/HeaderFile.h"

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineBuffer.h"
#include "common/NumberText.h"
#include "common/Paths.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/FValues.h"
#include "racefile/FieldTables.h"
#include "racefile/RaceState.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "session/RaceFacts.h"

namespace racefile {

std::string HeaderRec;
// Slot 0 is unused, so the record number serves directly as the index; HeaderFooters is laid out
// the same way.
std::array<std::string, 6> HeaderTitles;
std::array<std::string, 4> HeaderFooters;
std::string RaceDateLocation;
std::string RaceDiscipline;
std::string RaceGender;
std::string RaceLevel;
std::string NatRacerPad;
int16_t SeriesType = 0;
int16_t SeriesProvince = 0;
std::string DisciplineName;
bool FisRules = false;
double DisciplineFValue = 0;
std::string LadderCode;
std::string RaceCodex;
bool TwoRunSpeedRace = false;

namespace {

std::string LeftTrim(const std::string& text) {
  size_t start = text.find_first_not_of(' ');
  return start == std::string::npos ? "" : text.substr(start);
}

// Codes are compared at their full two characters: " D" matches, but "D" without its blank gives
// 0, which means no name text.
int DisciplineTextNumber(const std::string& code) {
  if (code == " D") return 4302;
  if (code == " S") return 4303;
  if (code == " G") return 4304;
  if (code == "SG") return 4306;
  if (code == "SC") return 4327;
  if (code == "AC") return 4330;
  if (code == "KK") return 4329;
  return 0;
}

}  // namespace

// Uses the current globals, so RaceLevel and SeriesType must both be set before the call.
bool ComputeFisRules() {
  return RaceLevel == "FIS" || (RaceLevel == "SRS" && (SeriesType == 1 || SeriesType == 3));
}

int16_t HDRREAD(const std::string& path, HeaderMode mode) {
  const std::string source = "HDRREAD";
  const bool entry = mode == HeaderMode::Entry;
  common::FileNumberGuard file;
  int number = 0;
  long long count = 0;
  auto step = [&](const std::function<void()>& f) { common::TrapErrors(source, f); };

  step([&] {
    number = common::GetFreeFile();
    count = OpenRecordsIfPresent(number, path, kHeaderRecordLength);
    // The guard takes over the number only if the file was really opened; a missing file leaves it
    // with nothing to close.
    if (common::IsFileOpen(number)) file.reset(number);
  });
  if (count == 0) {
    file.reset(0);
    return 1;
  }

  // Titles up to the parameter record marked "XXX"; without one, the last record read
  // serves as the parameter record.
  long long recNo = 0;
  bool found = false;
  // With the marker in record 6, records 1 to 5 become titles. An unmarked record after the fifth
  // raises the subscript error inside its step, before it can index past HeaderTitles.
  while (recNo < count) {
    ++recNo;
    step([&] { HeaderRec = GetRecordBlankFilled(number, recNo); });
    if (HeaderRec.compare(0, 3, "XXX") == 0) {
      found = true;
      break;
    }
    step([&] {
      if (recNo > 5) throw common::RunError(common::kErrSubscript, "Subscript out of range");
      HeaderTitles[static_cast<size_t>(recNo)] = HeaderRec;
      if (entry) cFLD[static_cast<size_t>(recNo)][1] = HeaderRec;
    });
  }

  // Padding to the full 65 characters keeps the fixed substr offsets valid for a short record, as
  // substr throws when its start lies past the end.
  const std::string param = Fit(HeaderRec, kHeaderRecordLength);
  RaceDateLocation = param.substr(3, 43);
  RaceDiscipline = param.substr(46, 2);
  RaceGender = param.substr(48, 1);
  RaceLevel = param.substr(49, 3);
  // The defaults go in before the cFLD copy and ComputeFisRules below, so that both see "NAT" and
  // not blanks.
  if (common::TrimStr(RaceLevel).empty()) RaceLevel = "NAT";
  NatRacerPad = param.substr(52, 7);
  if (common::TrimStr(NatRacerPad).empty()) NatRacerPad = "1000.00";
  std::string seriesText = param.substr(60, 1);
  if (common::TrimStr(seriesText).empty()) seriesText = "0";
  std::string provinceText = param.substr(62, 2);
  if (common::TrimStr(provinceText).empty()) provinceText = "00";

  if (entry) {
    cFLD[hf::DateLocation][1] = RightTrim(RaceDateLocation);
    cFLD[hf::Discipline][1] = LeftTrim(RaceDiscipline);
    cFLD[hf::Gender][1] = LeftTrim(RaceGender);
    cFLD[hf::Level][1] = LeftTrim(RaceLevel);
    cFLD[hf::NatRacerPad][1] = common::STRNUM(common::LeadingNumber(NatRacerPad), 4, 2);
  }

  // A code without a text number keeps these twelve blanks as its name.
  DisciplineName = std::string(12, ' ');
  if (int text = DisciplineTextNumber(RaceDiscipline); text != 0)
    step([&] {
      DisciplineName = reports::RightJustify(DisciplineName, common::GetResString(text), 0);
    });

  SeriesType = static_cast<int16_t>(common::LeadingNumber(seriesText));
  SeriesProvince = static_cast<int16_t>(common::LeadingNumber(provinceText));

  int after = 0;
  bool ladder = false;
  // Counts from the marker and not from the start of the file: in a ten-record file records 7 to 9
  // are the footers and record 10 is the ladder code. Any further record ends the loop.
  if (found) {
    while (recNo < count) {
      ++recNo;
      ++after;
      step([&] { HeaderRec = GetRecordBlankFilled(number, recNo); });
      if (after <= 3) {
        HeaderFooters[static_cast<size_t>(after)] = HeaderRec;
        if (entry) cFLD[static_cast<size_t>(hf::Footer1 - 1 + after)][1] = RightTrim(HeaderRec);
      } else if (after == 4) {
        LadderCode = Fit(common::TrimStr(HeaderRec).substr(0, 3), 3);
        ladder = true;
      } else {
        break;
      }
    }
  }
  // A file that ends before the fourth record after the marker must not keep the ladder code of
  // the race read before.
  if (!ladder) LadderCode.clear();
  file.reset(0);

  FisRules = ComputeFisRules();
  step([&] { points::GetFValue(common::AddExt(path, "WTH"), DisciplineFValue); });
  return 0;
}

namespace {

// The parameter record, from the header screen's fields; sets the header globals it holds.
std::string BuildParameterRecord() {
  // The globals are set from the screen first, because the record text below is put together from
  // them. SeriesType and SeriesProvince have no field here and are used as they stand.
  RaceDateLocation = cFLD[hf::DateLocation][1];
  RaceDiscipline = cFLD[hf::Discipline][1];
  RaceGender = cFLD[hf::Gender][1];
  RaceLevel = cFLD[hf::Level][1];
  DisciplineFValue = points::DefaultFValue(RaceDiscipline, points::ParaEventActive);
  cFLD[hf::NatRacerPad][1] = NatRacerPad = "0000.00";
  // The leading blank guarantees a last character to take: "M" becomes " M" and yields "M", while
  // an empty gender yields a blank.
  std::string gender = " " + RaceGender;
  std::string province = std::to_string(SeriesProvince);
  // Province 7 becomes "07". The size test also keeps the unsigned subtraction from wrapping for
  // longer numbers.
  if (province.size() < 2) province.insert(0, 2 - province.size(), '0');
  // FitRight gives a one-letter discipline its leading blank back, "D" to " D", the form
  // DisciplineTextNumber looks for. With a one-digit series type the parts add up to 64
  // characters, and the caller pads the last one.
  return "XXX" + Fit(RaceDateLocation, 43) + FitRight(RaceDiscipline, 2) +
         gender.substr(gender.size() - 1) + Fit(RaceLevel, 3) + NatRacerPad + " " +
         std::to_string(SeriesType) + " " + province;
}

}  // namespace

void WriteHeaderFile() {
  WriteRecordFile("HDR", kHeaderRecordLength, 10, [](int record) {
    const size_t r = static_cast<size_t>(record);
    std::string text;
    if (record <= 5) {
      text = HeaderTitles[r] = cFLD[r][1];
    } else if (record == 6) {
      text = BuildParameterRecord();
    } else if (record <= 9) {
      // Record 7 is footer 1: r - 6 gives slot 1 and r - 7 adds nothing to hf::Footer1.
      text = HeaderFooters[r - 6] = cFLD[r - 7 + hf::Footer1][1];
    } else {
      text = LadderCode;
    }
    HeaderRec = Fit(text, kHeaderRecordLength);
    return HeaderRec;
  });
  // Has to follow the writing, since RaceLevel is taken from the screen only when record 6 is
  // built.
  FisRules = ComputeFisRules();
}

// Also clears RaceCodex and TwoRunSpeedRace, which HDRREAD does not set. The header fields in cFLD
// are left alone.
void ResetHeaderState() {
  HeaderRec.clear();
  HeaderTitles.fill("");
  HeaderFooters.fill("");
  RaceDateLocation.clear();
  RaceDiscipline.clear();
  RaceGender.clear();
  RaceLevel.clear();
  NatRacerPad.clear();
  SeriesType = 0;
  SeriesProvince = 0;
  DisciplineName.clear();
  FisRules = false;
  DisciplineFValue = 0;
  LadderCode.clear();
  RaceCodex.clear();
  TwoRunSpeedRace = false;
}

}  // namespace racefile
