#pragma once
// The racer record of the racer file (RCR): 243 bytes per racer, records numbered from 1,
// no header. Texts are single-byte and blank-padded; the number fields are 4-byte IEEE
// singles, least significant byte first. A deleted racer keeps its record with the name
// "DELETED RECORD" and every reader skips it.
// The racer file is opened once for a pass over its records (RacerFilePass, below): the
// calculation's totals, their order, race points and places (one pass, so the calculation syncs the
// racer file once) and the run-1 list's live count run in passes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace racefile {

constexpr int kRacerRecordLength = 243;
constexpr int kRacerFieldCount = 45;         // fields 1..45; row 46 of cFLD gets the version
constexpr int kRacerVersionOffset = 237;     // single
constexpr int kRacerLineEndOffset = 241;     // CR LF
constexpr float kRacerRecordVersion = 7.1f;  // bits 40E33333
inline constexpr const char* kDeletedRacerName = "DELETED RECORD";

enum class RacerFieldKind { TextLeft, TextRight, Single };

struct RacerFieldLayout {
  int offset;
  int width;
  RacerFieldKind kind;
};

// Layout of fields 1..45 (index 0 unused).
extern const std::array<RacerFieldLayout, kRacerFieldCount + 1> RacerFieldLayouts;

// One racer record as its bytes, with field access that never goes through texts of
// limited width (singles are read and written as they stand).
struct RacerRecord {
  std::array<char, kRacerRecordLength> bytes{};

  RacerRecord();  // all blanks, version 0 bytes, no line end
  // The stored characters of a text field, fill blanks included.
  std::string Text(int field) const;
  // Puts a text into a text field, left- or right-aligned by the layout, cut to its width.
  void SetText(int field, const std::string& text);
  float Single(int field) const;
  void SetSingle(int field, float value);
  float Version() const;
  void SetVersion(float version);
  bool HasLineEnd() const;
  void SetLineEnd();
  std::string Bytes() const;                // exactly 243 bytes
  void SetBytes(const std::string& bytes);  // shorter input is blank-filled
  bool IsDeleted() const;                   // name is "DELETED RECORD"
};

// The one buffer every read and write of the racer file goes through.
extern RacerRecord RacerRec;

// In-memory state of the last whole-file reader (indexes 1 .. records + 10).
extern int16_t RacerFileNo;
extern int32_t RacerCount;        // live racers
extern int32_t RacerRecordCount;  // records, deleted ones included
extern std::vector<int32_t> SortRecNo;
extern std::vector<float> SortValue;
extern std::vector<std::string> SortKey;  // 68-character keys
extern bool LegacySeedPoints;

// cFLD column 1 rows 1..45 -> RacerRec (blank seed points 27..33 become "-001.00" first).
void PackRacerRecord();
// RacerRec -> cFLD column 1 rows 1..46; sets LegacySeedPoints.
void UnpackRacerRecord();
// Reads record recNo of the open race's racer file into RacerRec and unpacks it.
// 0 done, -1 the read failed and the error dialog was not answered Retry.
int16_t ReadRacerRecord(int32_t recNo);
// The group key that sorted racer lists put ahead of the value: the list's chosen sort keys,
// handed down by the report options so this floor need not read them.
struct SortGrouping {
  bool grouped = false;  // a key (blank when no flag is set) goes ahead of the value
  bool nation = false;
  bool club = false;
  bool category = false;
  bool birthYear = false;
};
// Reads the racer file (and sorts when mode is "SORT"); direction "A" or "D". A grouping
// puts the key of its flags ahead of the value. Equal values keep their places
// while tieValue is below 0; otherwise they go by name, and with skiCrossRank by the ski
// cross seed rank (field 34) first and by name only where the value is tieValue.
void LoadSortedRacers(const std::string& racerFilePath, int16_t field, const std::string& mode,
                      const std::string& direction, const SortGrouping& grouping,
                      float tieValue = -1.0f, bool skiCrossRank = false);
// Loads the racers by bib; time rule "" none, "Y" run 1 required, other both runs.
// 0 done, 10 a required run time is missing.
int16_t SortRacersByValue(const std::string& racerFilePath, const std::string& timeRule);
// True when every live racer of the open race has a non-blank value in the field.
bool AllRacersHaveField(int16_t field);

// Whole-file helpers over the 243-byte records (used by the readers above and by others
// that walk the racer file): record count by the rounding rule (length / 243, halves to
// even), one record (false beyond the end), one write. The readers here take a missing
// racer file as one without records and create nothing; only the write creates it.
int32_t RacerFileRecordCount(const std::string& racerFilePath);
bool ReadRacerFileRecord(const std::string& racerFilePath, int recNo, RacerRecord& record);
void WriteRacerFileRecord(const std::string& racerFilePath, int recNo, const RacerRecord& record);

// One open of the racer file for a pass over its records (a command's loop). While a pass
// is alive for a path, ReadRacerFileRecord, WriteRacerFileRecord, RacerFileRecordCount,
// ReadRacerRecord (for the open race's file), LoadSortedRacers, SortRacersByValue,
// AllRacersHaveField and RacerFileUse use its one open file, opened as the routine alone
// would open it (a missing file reads as empty and only a write creates it; each open
// failure is the routine's own), and its record count, kept up to date as writes extend the
// file. What a routine wrote is flushed before it returns, so its errors show where they
// always did. A pass on the same path inside another reuses it; the file is closed when
// the outermost pass ends. A routine may write records under a number of its own while a
// pass is alive: numbers on one file share pages (common/FileNumbers), so the pass reads
// them. Nothing may replace the file whole while a pass is alive: end it first.
class RacerFilePass {
 public:
  explicit RacerFilePass(const std::string& racerFilePath);
  // Closes the file; a failed close throws its RunError when not left by an exception.
  // NOLINTNEXTLINE(bugprone-exception-escape)
  ~RacerFilePass() noexcept(false);
  RacerFilePass(const RacerFilePass&) = delete;
  RacerFilePass& operator=(const RacerFilePass&) = delete;
  // Ends the pass before its scope does (a nested one leaves the outer pass alive).
  void End();

 private:
  std::string path_;
  bool ended_ = false;
  int exceptions_;
};

// The racer file open for one routine: the pass's file when a pass is alive for the path,
// else a file of its own, closed (checked) when the routine ends. Read and ReadWrite open
// as OpenRecordsIfPresent does (nothing created); Create opens for writing and makes a
// missing file. Number() is 0 when a missing file was not opened.
class RacerFileUse {
 public:
  enum class Access { Read, ReadWrite, Create };
  RacerFileUse(const std::string& racerFilePath, Access access);
  // NOLINTNEXTLINE(bugprone-exception-escape)
  ~RacerFileUse() noexcept(false);
  RacerFileUse(const RacerFileUse&) = delete;
  RacerFileUse& operator=(const RacerFileUse&) = delete;
  int Number() const { return number_; }
  long long Count() const;
  // Writes record recNo (the count follows a write past the end).
  void Put(long long recNo, const std::string& bytes);

 private:
  std::string path_;
  int number_ = 0;
  bool pass_ = false;
  bool written_ = false;
  long long count_ = 0;
  int exceptions_;
};

// Back to empty: buffer, sorted lists, counts, LegacySeedPoints; no pass stays
// alive.
void ResetRacerState();

}  // namespace racefile
