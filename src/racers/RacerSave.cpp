/*
 * Writes the racer held in cFLD to the racer file and keeps the index in step, and prepares typed
 * names and bibs for that save. SaveRacerRecord first settles the field values, then packs them
 * into RacerRec, and then picks the record to write from the entry mode. In the modes that
 * overwrite a record, IndexPos must still point at the racer being edited. CheckDuplicateBib reads
 * the file through a record of its own, so neither cFLD nor RacerRec changes during the check.
 */
#include "racers/RacerSave.h"

#include <cmath>

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/NumberText.h"
#include "common/RacerTexts.h"
#include "common/TextHelpers.h"
#include "racefile/AgeCategory.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "racers/RacerIndex.h"
#include "racers/RacerState.h"
#include "session/EntryModes.h"

namespace rf = racefile::rf;

namespace racers {

using racefile::cFLD;

namespace {

std::string WithoutBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

int32_t CheckedRecordNumber(const std::vector<int32_t>& numbers) {
  if (IndexPos < 0 || static_cast<size_t>(IndexPos) >= numbers.size())
    throw common::RunError(common::kErrSubscript, "Subscript out of range");
  return numbers[static_cast<size_t>(IndexPos)];
}

// The entry form's "ClearFieldValues ALL, 45": the values of fields 1 to 45 and of the
// display-only fields.
void ClearRacerValues() {
  for (int field = 1; field <= racefile::kRacerFieldCount; ++field) cFLD[field][1].clear();
  // ShownFields is read from index 1 to 46 at most, whatever the count says, and numbers outside
  // the field table are passed over.
  for (int i = 1; i <= racefile::ShownFieldCount && i < 47; ++i) {
    const int field = racefile::ShownFields[static_cast<size_t>(i)];
    if (field > 0 && field < racefile::kFieldRows) cFLD[field][1].clear();
  }
}

}  // namespace

int DisciplinePointsField(const std::string& discipline) {
  // All blanks are dropped, not just the outer ones, so " D" and "D" give the same field. Case
  // still matters.
  const std::string d = WithoutBlanks(discipline);
  if (d == "D" || d == "DH") return rf::SeedDH;
  if (d == "S" || d == "SL") return rf::SeedSL;
  if (d == "G" || d == "GS") return rf::SeedGS;
  if (d == "SG") return rf::SeedSG;
  if (d == "SC" || d == "AC") return rf::SeedSC;
  if (d == "SX") return rf::SeedSX;
  if (d == "KK") return rf::SeedKK;
  return 0;
}

void SaveRacerRecord() {
  if (!entry::DeleteRacerMode && !entry::ChangeNameMode) {
    const int field = DisciplinePointsField(racefile::RaceDiscipline);
    // Runs even when field 4 is blank, so clearing the seed points also clears the discipline's
    // own value.
    if (field > 0) cFLD[field][1] = cFLD[rf::SeedPoints][1];
    if (field == rf::SeedSX) {
      racers::SxSeedRank =
          common::TrimStr(cFLD[rf::SxSeedRank][1]).empty() ? "0" : cFLD[rf::SxSeedRank][1];
      cFLD[rf::SxSeedRank][1] = common::STRNUM(common::ToDouble(racers::SxSeedRank), 4, 3);
    }
  }
  if (!entry::DeleteRacerMode) entry::WidenGroupWidth(cFLD[rf::Group][1]);
  // Packing takes the values from cFLD, so each change to a field has to come before it.
  racefile::PackRacerRecord();
  const std::string path = racefile::RaceFilePath("RCR");
  if (entry::AddRacerMode) {
    // The raised record count is the number of the new record. The write must come before the
    // insert, which may rebuild the index from the file and has to find the racer there.
    ++racefile::RacerCount;
    ++racefile::RacerRecordCount;
    racefile::WriteRacerFileRecord(path, racefile::RacerRecordCount, racefile::RacerRec);
    InsertRacerInIndex();
    // Cleared only after the insert, which makes its key from the name and card in cFLD.
    ClearRacerValues();
  } else if (RunTimeSaved) {
    // A run-time save takes its position in SortRecNo, a different list from the index's
    // RacerRecNos used below.
    racefile::WriteRacerFileRecord(path, CheckedRecordNumber(racefile::SortRecNo),
                                   racefile::RacerRec);
    ClearRacerValues();
    if (ClearEntryForm) ClearEntryForm();
  } else {
    racefile::WriteRacerFileRecord(path, CheckedRecordNumber(RacerRecNos), racefile::RacerRec);
  }
}

std::string FormatRacerName(const std::string& name) {
  const std::string s = common::TrimStr(name);
  if (s.empty() || common::CountOccurrences(s, " ") <= 1) return s;
  const int p = common::FindFirstNameStart(s);
  if (p <= 0 || p > static_cast<int>(s.size())) return s;
  // For "VAN DER BERG Anna Maria" p is 13, the blank after the last name counted from 1: the first
  // 12 characters are the last name, and the first names start right after the blank.
  std::string last = s.substr(0, static_cast<size_t>(p - 1));
  for (char& c : last)
    if (c == ' ') c = '~';
  return last + " " + s.substr(static_cast<size_t>(p));
}

bool CheckDuplicateBib(const std::string& text) {
  const auto bib = [](const std::string& t) {
    // Bibs are compared as rounded numbers, so "7" and "007" are the same bib.
    return static_cast<long long>(std::nearbyint(common::LeadingNumber(common::TrimStr(t))));
  };
  const long long wanted = bib(text);
  std::string pickedCode = PickedRacerCode;
  // The picked racer is brought to the record's layout, 40 characters of name and the card
  // right-aligned in 7, because it is compared with the record's texts as they stand.
  if (pickedCode.size() < 7) pickedCode.insert(0, 7 - pickedCode.size(), ' ');
  const std::string picked = racefile::Fit(PickedRacerName, 40) + pickedCode;
  common::FileNumberGuard file(common::GetFreeFile());
  const long long n = racefile::OpenRecordsIfPresent(file.get(), racefile::RaceFilePath("RCR"),
                                                     racefile::kRacerRecordLength);
  racefile::RacerRecord record;
  for (long long r = 1; r <= n; ++r) {
    record.SetBytes(common::GetRecord(file.get(), r));
    if (record.IsDeleted() || bib(record.Text(rf::Bib)) != wanted) continue;
    if (record.Text(rf::Name) + record.Text(rf::Card) == picked) continue;
    // Gives up the file before the message is shown, so it is not held while the operator reads.
    file.reset(0);
    common::ShowMsgNo(49);
    return true;
  }
  return false;
}

}  // namespace racers
