#include "racefile/RaceCopy.h"

#include <vector>

#include "common/DialogHost.h"
#include "common/DialogScript.h"
#include "common/Dialogs.h"
#include "common/ErrorMessageBox.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/Paths.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/AgeCategory.h"
#include "racefile/FieldTables.h"
#include "racefile/ForerunnerFile.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerConversion.h"
#include "racefile/RacerFileVersions.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "racefile/WeatherFile.h"

namespace racefile {

namespace {

constexpr const char* kSource = "CopyRaceComponent";
constexpr int kTextSameFile = 9610;

// Written whole: a target that cannot be written keeps its old bytes, and the copy fails.
bool WriteWhole(const std::string& path, const std::string& bytes) {
  return common::TrapErrors(kSource, [&] { common::WriteWholeFile(path, bytes); });
}

// Record i (from 1) of the bytes; beyond the end it reads as NUL, like a record file.
std::string RecordAt(const std::string& bytes, long long i, int length) {
  const size_t from = static_cast<size_t>((i - 1) * length);
  std::string r = from < bytes.size() ? bytes.substr(from, length) : "";
  r.resize(length, '\0');
  return r;
}

// Record i (from 1) as the source holds it: a cut last record keeps only the bytes it has.
std::string RecordAsHeld(const std::string& bytes, long long i, int length) {
  const size_t from = static_cast<size_t>((i - 1) * length);
  return from < bytes.size() ? bytes.substr(from, length) : "";
}

// The lines of a text file as written again: each line followed by CR LF.
std::string AsCrLfLines(const std::string& bytes) {
  std::string out;
  for (const std::string& line : common::SplitLines(bytes)) out += line + "\r\n";
  return out;
}

// Writes the records of a copy whole, with the progress window over its records.
bool WriteRecords(const std::string& to, const std::string& bytes, long long records) {
  common::ShowProgress(0, static_cast<int>(records), 1137, FileNameOf(to));
  const bool written = WriteWhole(to, bytes);
  common::SetProgressValue(static_cast<int>(records));
  common::UnloadProgress();
  return written;
}

void ShowCopyError(const std::string& sourceName, const std::string& text) {
  common::ShowErrorMessage(common::GetResString(1125) + " <" + sourceName + "> " + text);
}

void NoRecords(const std::string& sourceName) {
  ShowCopyError(sourceName, common::GetResString(1126));
}

// A file copied onto itself would be emptied before it is read.
bool RefusedAsSameFile(const std::string& from, const std::string& to) {
  if (!common::SamePath(from, to)) return false;
  ShowCopyError(FileNameOf(from), common::GetResString(kTextSameFile));
  return true;
}

// Reads a record file to copy whole. False when there is nothing to copy: a source without
// data (said to the operator), a target that is the source, or a read that failed.
bool ReadCopySource(const std::string& from, const std::string& to, std::string& bytes) {
  if (common::FileExists(from) != 1) {
    NoRecords(FileNameOf(from));
    return false;
  }
  if (RefusedAsSameFile(from, to)) return false;
  return common::TrapErrors(kSource, [&] { bytes = ReadWholeFile(from); });
}

// As ReadCopySource, giving the count of records of that length; 0 when there is nothing to
// copy (a source of no whole record said to the operator).
long long ReadCopyRecords(const std::string& from, const std::string& to, int length,
                          std::string& bytes) {
  if (!ReadCopySource(from, to, bytes)) return 0;
  const long long count = common::RecordCountOfLength(static_cast<long long>(bytes.size()), length);
  if (count == 0) NoRecords(FileNameOf(from));
  return count;
}

void CheckCount(long long count) {
  if (count > 32767) throw common::RunError(common::kErrOverflow, "Overflow");
}

bool IsLeagueCategory(const std::string& c) {
  return c == "EL" || c == "K1" || c == "K2" || c == "J1" || c == "J2";
}

// The current record from a record of version 6.7 or later.
RacerRecord FromVersionFields(const OldRacerRecordFields& o, const std::string& option) {
  RacerRecord rec;
  PutLeft(rec, rf::Name, o.name);
  PutLeft(rec, rf::Card, o.card);
  PutLeft(rec, rf::Club, o.club);
  PutLeft(rec, rf::SeedPoints, o.seedPointsText);
  std::string bibs = Fit(o.bibAndStarts, 9);
  if (option == "O") bibs = bibs.substr(0, 6) + "   ";
  if (option == "S") bibs = bibs.substr(0, 3) + "      ";
  if (option == "Y") bibs = std::string(9, ' ');
  PutLeft(rec, rf::Bib, bibs.substr(0, 3));
  PutLeft(rec, rf::Run1Start, bibs.substr(3, 3));
  PutLeft(rec, rf::Run2Start, bibs.substr(6, 3));

  std::string category = common::UCase(common::TrimStr(o.category));
  if (!IsLeagueCategory(category)) {
    std::string birthYear = Fit(o.birthYearAndNation, 9).substr(0, 4);
    std::string level = RaceLevel;  // the rule must not change the header global
    category = entry::CalcAgeCategory(birthYear, category, level);
  }
  PutLeft(rec, rf::Category, category);
  PutLeft(rec, rf::BirthYear2, o.birthYear2);

  const bool blank = option == "Y" || option == "O" || option == "S";
  const std::string statuses = blank ? std::string(6, ' ') : Fit(o.runStatuses, 6);
  rec.SetSingle(rf::TotalTime, blank ? 0.0f : o.totalTime);
  rec.SetSingle(rf::RacePoints, blank ? 0.0f : o.racePoints);
  PutLeft(rec, rf::Run1Status, statuses.substr(0, 3));
  PutLeft(rec, rf::Run2Status, statuses.substr(3, 3));
  PutLeft(rec, rf::Run1Gate, blank ? "" : o.run1Gate);
  rec.SetSingle(rf::Run1Time, blank ? 0.0f : o.run1Time);
  rec.SetSingle(rf::Run2Time, blank ? 0.0f : o.run2Time);
  rec.SetSingle(rf::Run1Entered, blank ? 0.0f : o.run1Entered);
  rec.SetSingle(rf::Run2Entered, blank ? 0.0f : o.run2Entered);
  const std::string byn = Fit(o.birthYearAndNation, 9);
  PutLeft(rec, rf::BirthYear, byn.substr(0, 4));
  PutLeft(rec, rf::Nation, byn.substr(4, 5));
  PutLeft(rec, rf::Gender, o.gender);
  rec.SetSingle(rf::BestOfTime, blank ? 0.0f : o.bestOfTime);
  PutLeft(rec, rf::Place, o.place);
  PutLeft(rec, rf::HeatSlot, o.field24);
  PutLeft(rec, rf::LadderColumn8, o.field25);
  PutLeft(rec, rf::LadderColumn9, o.field26);
  for (int i = 0; i < 7; ++i) rec.SetSingle(rf::SeedDH + i, o.seedPoints[static_cast<size_t>(i)]);
  PutLeft(rec, rf::SxSeedRank, o.sxSeedRank);
  PutLeft(rec, rf::Group, o.group);
  PutLeft(rec, rf::SeedDiscipline, o.field36);
  rec.SetSingle(rf::ParaFactor, o.field37);
  rec.SetSingle(rf::UnofficialTotal, blank ? 0.0f : o.field38);
  rec.SetSingle(rf::FinishPlace, blank ? 0.0f : o.field39);
  PutLeft(rec, rf::AlpineCard, o.alpineCard);
  PutLeft(rec, rf::SxCard, o.sxCard);
  PutLeft(rec, rf::LadderBib, o.field42);
  PutLeft(rec, rf::LadderColumn4, o.field43);
  PutLeft(rec, rf::SxRaceRank, o.field44);
  PutLeft(rec, rf::Run2Gate, blank ? "" : o.run2Gate);
  rec.SetVersion(kRacerRecordVersion);
  rec.SetLineEnd();
  return rec;
}

// The racer file: layout detected, every record made current, the target written whole.
bool CopyRacerFile(const std::string& from, const std::string& to, const std::string& option) {
  DefineRecordFields("RCR");
  const std::string sourceName = FileNameOf(from);
  std::string bytes;
  if (!ReadCopySource(from, to, bytes)) return true;

  std::string converted;
  long long written = 0;
  bool ready = false;
  common::TrapErrors(kSource, [&] {
    converted.clear();
    const long long count138 =
        common::RecordCountOfLength(static_cast<long long>(bytes.size()), 138);
    if (count138 == 0) {
      NoRecords(sourceName);
      return;
    }
    const std::string first = RecordAt(bytes, 1, 138);
    if (first.substr(136, 2) == "\r\n") {
      CheckCount(count138);
      for (long long i = 1; i <= count138; ++i)
        converted +=
            ConvertOldRacerRecord(RecordAt(bytes, i, 138), OldRacerLayout::Bytes138, option)
                .Bytes();
      written = count138;
      ready = true;
      return;
    }
    float version = 0;
    const int length = GetRacerFileVersion(from, version);
    if (length == -1) {
      ShowCopyError(sourceName, "\r\n" + common::GetResString(1229));
      return;
    }
    const long long count =
        common::RecordCountOfLength(static_cast<long long>(bytes.size()), length);
    if (count == 0) {
      NoRecords(sourceName);
      return;
    }
    CheckCount(count);
    for (long long i = 1; i <= count; ++i) {
      const std::string record = RecordAt(bytes, i, length);
      if (length == 128) {
        converted += ConvertOldRacerRecord(record, OldRacerLayout::Text128, option).Bytes();
      } else if (version >= 6.7f) {
        // Every record is read with the file's layout, whatever a damaged record stores.
        DecodeOldRacerRecord(record, version);
        converted += FromVersionFields(OldRacerFields, option).Bytes();
      } else {
        const std::string r157 = version == 6.0f ? WidenVersion60Record(record) : record;
        converted += ConvertOldRacerRecord(r157, OldRacerLayout::Bytes157, option).Bytes();
      }
    }
    written = count;
    ready = true;
  });
  if (!ready) return true;
  return WriteRecords(to, converted, written);
}

// The header: records copied in place, the parameter record normalised.
bool CopyHeaderFile(const std::string& from, const std::string& to) {
  std::string bytes;
  const long long count = ReadCopyRecords(from, to, kHeaderRecordLength, bytes);
  if (count == 0) return true;
  RaceLevel.clear();
  NatRacerPad.clear();
  std::string out;
  for (long long i = 1; i <= count; ++i) {
    std::string rec = RecordAsHeld(bytes, i, kHeaderRecordLength);
    if (rec.compare(0, 3, "XXX") == 0) {
      // The parameter record is written whole, a cut one filled with blanks.
      rec.resize(kHeaderRecordLength, ' ');
      std::string level = rec.substr(49, 3);
      const std::string pad = rec.substr(52, 7);
      if (common::TrimStr(level).empty()) {
        const std::string answer = common::UCase(common::TrimStr(
            common::AskChoice(common::GetResString(2002), common::GetResString(2003))));
        level = answer == "F" ? "FIS" : answer == "S" ? "SRS" : "NAT";
      }
      RaceLevel = level;
      NatRacerPad = level == "NAT" ? "0000.00" : pad;
      if (level == "FIS" && pad != "0000.00" && common::LeadingNumber(pad) == 0) {
        std::string answer;
        // Asked again while empty, as long as someone can answer.
        for (int asked = 0; answer.empty() && asked < 100; ++asked) {
          if (asked > 0 && !common::GetDialogHost() && !selftest::SelfTestMode) break;
          answer = common::TrimStr(
              common::AskChoice("NATIONAL SEED POINTS WERE PADDED WITH: ", "/####.##"));
        }
        NatRacerPad = answer.empty() ? pad : common::STRNUM(common::LeadingNumber(answer), 4, 2);
      }
      // Characters 60-65 (series type and province) stay as the source has them, so the
      // copy is calculated under the same series rules.
      rec = rec.substr(0, 49) + Fit(RaceLevel, 3) + Fit(NatRacerPad, 7) + rec.substr(59, 6);
    }
    out += rec;
  }
  return WriteRecords(to, out, count);
}

// Jury, forerunner and weather files: records copied unchanged, or an empty target.
bool CopyRecordFile(const std::string& from, const std::string& to, int length,
                    const std::string& option) {
  if (RaceLevel == "LGR") return true;
  std::string bytes;
  const long long count = ReadCopyRecords(from, to, length, bytes);
  if (count == 0) return true;
  if (option == "Y") return WriteWhole(to, "");
  std::string out;
  for (long long i = 1; i <= count; ++i) out += RecordAsHeld(bytes, i, length);
  return WriteRecords(to, out, count);
}

// Draw, racer-list, league state and snow-seed files: only a source with data is copied.
bool CopyTextFile(const std::string& from, const std::string& to, bool lineByLine) {
  if (common::FileExists(from) < 1) return true;
  if (RefusedAsSameFile(from, to)) return true;
  std::string bytes;
  if (!common::TrapErrors(kSource, [&] { bytes = ReadWholeFile(from); })) return false;
  return WriteWhole(to, lineByLine ? AsCrLfLines(bytes) : bytes);
}

}  // namespace

bool CopyRaceComponent(const std::string& source, const std::string& target,
                       const std::string& extension, const std::string& option) {
  std::string from = common::AddExt(source, extension);
  if (common::GetExtension(source) == "OLD" && extension == "RCR") from = source;
  const std::string to = common::AddExt(target, extension);

  if (extension == "RCR") return CopyRacerFile(from, to, option);
  if (extension == "HDR") return CopyHeaderFile(from, to);
  if (extension == "JRY") return CopyRecordFile(from, to, kJuryRecordLength, option);
  if (extension == "FOR") return CopyRecordFile(from, to, kForerunnerRecordLength, option);
  if (extension == "WTH") return CopyRecordFile(from, to, kWeatherRecordLength, option);
  if (extension == "DRW" || extension == "INC")
    return RaceLevel == "LGR" || CopyTextFile(from, to, true);
  // The league state is the league object's saved form: copied byte for byte.
  if (extension == "LGR") return RaceLevel != "LGR" || CopyTextFile(from, to, false);
  // The snow-seed marks go wherever the racers' start positions go, whatever the copy
  // options of an earlier race creation left set: a backup or update keeps them.
  if (extension == "SNS") return option == "Y" || CopyTextFile(from, to, true);
  return true;
}

bool BackupRaceComponent(const std::string& source, const std::string& target,
                         const std::string& extension) {
  const std::string from = common::AddExt(source, extension);
  const std::string to = common::AddExt(target, extension);
  if (common::FileExists(from) != 1) return true;
  if (RefusedAsSameFile(from, to)) return true;
  std::string bytes;
  if (!common::TrapErrors(kSource, [&] { bytes = ReadWholeFile(from); })) return false;
  return WriteWhole(to, bytes);
}

}  // namespace racefile
