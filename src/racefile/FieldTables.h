#pragma once
// The field tables through which every record type (header, jury, forerunners, weather,
// racer) is read, written and entered: values, type letters and masks (cFLD), screen
// layout and entry order (iFLD), display-only fields, caption labels and the numeric
// parameters of each editable field. They describe the record type prepared last.
// For racer records, cFLD's rows 1..46 are owed by the record unpacked last (racefile/RacerRecord);
// a record with a number that has no quiet text (beyond a million, not finite) unpacks every field
// at once, with its messages and errors where they always were.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace racefile {

constexpr int kFieldRows = 49;    // field numbers 1..48; row 0 unused
constexpr int kLabelRows = 47;    // label numbers 1..46
constexpr int kCommonField = 48;  // defined for every record type, on no list

// The bytes a row is made from when it is owed (see FieldTable).
constexpr size_t kOwedRecordBytes = 243;

// The rows of cFLD. Column 1 of some rows may be owed by the record unpacked last: a row is
// made from a copy of the record's bytes the first time it is touched (read or written), so
// an unpack costs only the fields read. Every access goes through operator[] or the
// iterators, which make what is owed first, so a caller sees the texts of a whole unpack.
class FieldTable {
 public:
  using Row = std::array<std::string, 4>;
  // Makes row k's column 1 from the record's bytes.
  using RowMaker = std::string (*)(const std::array<char, kOwedRecordBytes>& bytes, size_t k);

  Row& operator[](size_t k) {
    if (IsOwed(k)) Make(k);
    return rows_[k];
  }
  const Row& operator[](size_t k) const {
    if (IsOwed(k)) Make(k);
    return rows_[k];
  }
  Row* begin() {
    MakeAll();
    return rows_.data();
  }
  Row* end() { return rows_.data() + kFieldRows; }
  const Row* begin() const {
    MakeAll();
    return rows_.data();
  }
  const Row* end() const { return rows_.data() + kFieldRows; }
  static constexpr size_t size() { return kFieldRows; }

  // Column 1 of the rows in the mask (bit k for row k) is owed by these record bytes; a
  // row owed by an earlier record is made first when it is not owed again.
  void Owe(uint64_t rows, const char* bytes, RowMaker maker);
  void MakeAll() const;
  // Every row empty and nothing owed.
  void Clear();
  // Row k's column 1 is still owed (never touched since the record was unpacked): its text
  // is the maker's from OwedBytes(), so a packer may take the value from those bytes.
  bool IsOwed(size_t k) const { return k < kFieldRows && (owed_ >> k & 1U) != 0; }
  const std::array<char, kOwedRecordBytes>& OwedBytes() const { return bytes_; }

 private:
  void Make(size_t k) const;

  mutable std::array<Row, kFieldRows> rows_;
  static_assert(kFieldRows <= 64, "one bit a row");
  mutable uint64_t owed_ = 0;
  std::array<char, kOwedRecordBytes> bytes_{};
  RowMaker maker_ = nullptr;
};

// cFLD[k][1] value, [2] type letter ("A", "I", "N", "D", "T"), [3] mask; [0] unused.
extern FieldTable cFLD;
// iFLD[i][0] editable list (field numbers in entry order, i = 1..ActiveFieldCount);
// iFLD[k][1] row, [2] column, [3] width, [4] help number (text 1500 + n),
// [5] position of field k in the editable list.
extern std::array<std::array<int16_t, 6>, kFieldRows> iFLD;
extern int16_t ActiveFieldCount;
extern std::array<int16_t, 47> ShownFields;  // slots 1..46: display-only fields
extern int16_t ShownFieldCount;

// Caption labels: iLBL[n][1] row, [2] column, [3] width, [4] alignment (0 left, 1 right,
// 2 centred); cLBL[n] caption.
extern std::array<std::array<int16_t, 5>, kLabelRows> iLBL;
extern std::array<std::string, kLabelRows> cLBL;
extern int16_t LabelCount;

struct FieldParm {
  int16_t IntDigits = 0;  // digits before the point; the width for text fields
  float TypeCode = 0;     // 0 text, 3 numeric, 4 integer, 5 decimal, 6..8 time
  int16_t Width = 0;
  int16_t Decimals = 0;
};
// By position in the editable list, 1..ActiveFieldCount (0 unused).
extern std::array<FieldParm, 51> FldParm;

// Prepares the tables for "HDR", "JRY", "FOR", "WTH", "RCR" or "STR2" (exact); any other
// text prepares no editable field. Always defines field 48 and ends with SetFldParms.
void DefineRecordFields(const std::string& recType);
// Caption labels for "HDR", "JRY", "FOR", "WTH" or "RCR"; any other text changes nothing.
void SetFieldLabels(const std::string& recType);
// Racer branch only: puts a racer field on the editable list, the display-only list or
// neither, by the entry-mode flags.
void SelectEntryField(int16_t field, int16_t& editableCount, int16_t& shownCount);
// FldParm 1..ActiveFieldCount from the type letters, masks and widths.
void SetFldParms();
// Position of the field in ShownFields (1..ShownFieldCount), 0 when not shown.
int16_t FindShownField(int16_t field);

// All tables empty, as at start-up.
void ResetFieldTables();

}  // namespace racefile
