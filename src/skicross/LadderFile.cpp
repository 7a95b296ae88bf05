/*
 * Converts between an array of text fields and the fixed-width records of the ladder file. An (h,
 * s) address becomes a record number, the number's range gives the kind of record, and the kind
 * selects the columns. Writing and reading share the same column tables, so a changed width alters
 * both directions and the layout other programs see. The whole-number helpers at the end turn
 * field texts into seeds and sizes within 16 bits.
 */
#include "skicross/LadderFile.h"

#include <algorithm>
#include <cmath>

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "racefile/RecordFiles.h"

namespace skicross {

std::string LadderSizeText;

namespace {

// Where a field stands in its record. The right flag also decides which end of an overlong value
// is lost.
struct FieldPlace {
  int column;  // from 1
  int width;
  bool right;
};

// clang-format off
// Heat-slot fields 1..9.
constexpr FieldPlace kHeatSlotPlaces[10] = {
    {0, 0, false},
    {1, 2, true}, {4, 3, true}, {8, 2, true}, {11, 3, true}, {15, 1, true},
    {17, 3, true}, {21, 8, true}, {30, 8, true}, {39, 8, true}};
// Name, nation and category fill columns 1 to 40, 42 to 53 and 54 to 56, so the category follows
// the nation without a gap and ends on the record's last byte.
constexpr FieldPlace kNamePlace{1, 40, false};
constexpr FieldPlace kNationPlace{42, 12, false};
constexpr FieldPlace kCategoryPlace{54, 3, true};
constexpr FieldPlace kTextPlace{1, 55, false};
// clang-format on

std::string Fit(const std::string& value, const FieldPlace& place) {
  const std::string v = common::TrimStr(value);
  const auto w = static_cast<size_t>(place.width);
  // Right-aligned fields keep the last characters: at width 2, "123" becomes "23" and "7" becomes
  // " 7". Left-aligned ones keep the first characters.
  if (place.right) {
    const std::string padded = std::string(w, ' ') + v;
    return padded.substr(padded.size() - w);
  }
  return (v + std::string(w, ' ')).substr(0, w);
}

// Overwrites as many bytes as the text has, so the record keeps its length as long as the field
// ends inside it.
void Put(std::string& record, const std::string& text, int column) {
  record.replace(static_cast<size_t>(column - 1), text.size(), text);
}

std::string Cut(const std::string& record, const FieldPlace& place) {
  return record.substr(static_cast<size_t>(place.column - 1), static_cast<size_t>(place.width));
}

// Bytes never written read as NUL; dropping them makes such a field an empty text.
std::string RemoveNuls(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
  return text;
}

// The record's bytes, NUL beyond the end of the file; a missing file is left missing.
std::string ReadRecordBytes(const std::string& path, int recordNumber, bool& whole) {
  const int fileNo = common::GetFreeFile();
  racefile::OpenRecordsIfPresent(fileNo, path, kLadderRecordLength);
  if (!common::IsFileOpen(fileNo)) {
    whole = false;
    return std::string(kLadderRecordLength, '\0');
  }
  common::FileNumberGuard guard(fileNo);
  // Record n ends at byte n * 56, so record 3 is whole from a file length of 168 on.
  whole = common::FileLength(fileNo) >= static_cast<long long>(recordNumber) * kLadderRecordLength;
  std::string record = common::GetRecord(fileNo, recordNumber);
  // Padding to full length lets Cut reach every column, even in a cut-off record.
  record.resize(kLadderRecordLength, '\0');
  return record;
}

}  // namespace

int LadderRecordNumber(int16_t h, int16_t s) {
  if (h == 100 || h == 200 || h == 250) return h + s;
  // Each heat takes six numbers, even when it uses four slots: heat 2, slot 3 is record 9, and 16
  // heats fill records 1 to 96.
  return (h - 1) * 6 + s;
}

// The kind follows from the number alone, so heat addresses must stay within heats 1 to 16 and
// slots 1 to 6 to land in the first range. Numbers between the ranges, such as 97 to 100, belong
// to no kind.
LadderRecordKind LadderKindOf(int recordNumber) {
  if (recordNumber >= 1 && recordNumber <= 96) return LadderRecordKind::HeatSlot;
  if (recordNumber >= 101 && recordNumber <= 199) return LadderRecordKind::RacerList;
  if (recordNumber >= 201 && recordNumber <= 214) return LadderRecordKind::Text;
  if (recordNumber >= 251 && recordNumber <= 299) return LadderRecordKind::Rank;
  return LadderRecordKind::None;
}

void WriteLadderRecord(const std::string& path, int16_t h, int16_t s, const LadderFields& fields) {
  const int recordNumber = LadderRecordNumber(h, s);
  // Starting from blanks leaves the gaps between fields, and everything after a short field,
  // blank.
  std::string record(kLadderRecordLength, ' ');
  switch (LadderKindOf(recordNumber)) {
    case LadderRecordKind::HeatSlot:
      for (int k = 1; k <= 9; ++k)
        Put(record, Fit(fields[k], kHeatSlotPlaces[k]), kHeatSlotPlaces[k].column);
      break;
    case LadderRecordKind::RacerList:
      Put(record, Fit(fields[10], kNamePlace), kNamePlace.column);
      Put(record, Fit(fields[11], kNationPlace), kNationPlace.column);
      Put(record, Fit(fields[12], kCategoryPlace), kCategoryPlace.column);
      break;
    case LadderRecordKind::Text: Put(record, Fit(fields[13], kTextPlace), kTextPlace.column); break;
    case LadderRecordKind::Rank: Put(record, Fit(fields[10], kNamePlace).substr(0, 4), 1); break;
    case LadderRecordKind::None:
      common::ShowMsgNo(0, "Write Error no such record for Ladder");
      return;
  }
  const int fileNo = common::GetFreeFile();
  common::OpenFile(fileNo, path, common::FileMode::Random, kLadderRecordLength);
  common::FileNumberGuard guard(fileNo);
  common::PutRecord(fileNo, recordNumber, record);
  // Closed by hand because an error on closing also means the record may not be written, and it
  // has to reach the caller. The guard covers the earlier exits by exception and is released
  // before the throw.
  const int closeError = common::CloseFile(guard.get());
  guard.reset(0);
  if (closeError != 0) throw common::RunError(closeError, "Ladder record not written");
}

void ReadLadderRecord(const std::string& path, int16_t h, int16_t s, LadderFields& fields,
                      bool* wholeRecord) {
  const int recordNumber = LadderRecordNumber(h, s);
  const LadderRecordKind kind = LadderKindOf(recordNumber);
  bool whole = false;
  if (kind == LadderRecordKind::None) {
    if (wholeRecord) *wholeRecord = false;
    return;
  }
  const std::string record = ReadRecordBytes(path, recordNumber, whole);
  if (wholeRecord) *wholeRecord = whole;
  switch (kind) {
    case LadderRecordKind::HeatSlot:
      for (int k = 1; k <= 9; ++k) {
        const std::string text = Cut(record, kHeatSlotPlaces[k]);
        // The first three fields keep their column blanks, so callers that need the bare value
        // must trim them.
        fields[k] = k <= 3 ? text : common::TrimStr(text);
      }
      // Cleared so that a reused array does not carry the name or text of a record read before.
      for (int k = 10; k <= 13; ++k) fields[k].clear();
      break;
    case LadderRecordKind::RacerList: {
      // The record does not hold its own index, so field 1 is rebuilt from s in three characters:
      // 12 becomes " 12".
      const std::string index = "   " + std::to_string(s);
      fields[1] = index.substr(index.size() - 3);
      for (int k = 2; k <= 5; ++k) fields[k].clear();
      fields[10] = common::TrimStr(Cut(record, kNamePlace));
      fields[11] = common::TrimStr(Cut(record, kNationPlace));
      fields[12] = common::TrimStr(Cut(record, kCategoryPlace));
      break;
    }
    case LadderRecordKind::Text: fields[13] = common::TrimStr(Cut(record, kTextPlace)); break;
    case LadderRecordKind::Rank:
      fields[10] = common::TrimStr(RemoveNuls(record.substr(0, 4)));
      break;
    case LadderRecordKind::None: break;
  }
}

bool ReadLadderRankRecord(const std::string& path, const std::string& seedText,
                          std::string& rankText) {
  rankText.clear();
  int seed = 0;
  // The range is tested before the cast to 16 bits and keeps the address within rank records 251
  // to 298.
  if (!TryWholeNumber(seedText, seed) || seed < 1 || seed > 48) return false;
  LadderFields fields;
  try {
    ReadLadderRecord(path, 250, static_cast<int16_t>(seed), fields);
  } catch (const std::exception&) {
    return false;
  }
  const std::string text = common::TrimStr(RemoveNuls(fields[10]));
  if (text.empty()) return false;
  // "~" marks a seed written without a rank; the result is true with an empty text, which tells it
  // apart from a record never written.
  if (text != "~") rankText = text;
  return true;
}

int16_t LadderHeatSize() {
  const int size = WholeNumber(LadderSizeText);
  return (size == 24 || size == 48) ? 6 : 4;
}

bool TryWholeNumber(const std::string& text, int& value) {
  const std::string t = common::TrimStr(text);
  if (!common::IsNumericText(t, false, false)) return false;
  // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range is tested after
  // rounding, so 32767.4 passes and 32767.5 fails. On failure value stays as passed.
  const double v = std::nearbyint(common::LeadingNumber(t));
  if (v < -32768 || v > 32767) return false;
  value = static_cast<int>(v);
  return true;
}

int WholeNumber(const std::string& text) {
  int value = 0;
  if (TryWholeNumber(text, value)) return value;
  // TryWholeNumber fails for two reasons, and this second test separates them: "40000" is a number
  // too large, "abc" is no number.
  if (common::IsNumericText(common::TrimStr(text), false, false))
    throw common::RunError(common::kErrOverflow, "Overflow");
  throw common::RunError(common::kErrTypeMismatch, "Type mismatch");
}

}  // namespace skicross
