#include "racefile/RacerRecord.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <exception>
#include <utility>

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/LineBuffer.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/Progress.h"
#include "common/TextHelpers.h"
#include "racefile/CurrentRacerTexts.h"
#include "racefile/FieldTables.h"
#include "racefile/RaceState.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "session/RaceFacts.h"

namespace rf = racefile::rf;

namespace racefile {

using K = RacerFieldKind;

const std::array<RacerFieldLayout, kRacerFieldCount + 1> RacerFieldLayouts = {{
    {0, 0, K::TextLeft},                                                    // unused
    {0, 40, K::TextLeft},   {40, 7, K::TextRight},  {47, 5, K::TextRight},  // 1-3
    {52, 7, K::TextLeft},   {59, 3, K::TextRight},  {62, 3, K::TextRight},  // 4-6
    {65, 3, K::TextRight},  {68, 3, K::TextLeft},   {71, 2, K::TextLeft},   // 7-9
    {73, 4, K::Single},     {77, 4, K::Single},     {81, 3, K::TextLeft},   // 10-12
    {84, 3, K::TextLeft},   {87, 3, K::TextRight},  {90, 4, K::Single},     // 13-15
    {94, 4, K::Single},     {98, 4, K::Single},     {102, 4, K::Single},    // 16-18
    {106, 4, K::TextLeft},  {110, 5, K::TextLeft},  {115, 1, K::TextLeft},  // 19-21
    {116, 4, K::Single},    {120, 4, K::TextRight}, {124, 8, K::TextLeft},  // 22-24
    {132, 8, K::TextRight}, {140, 8, K::TextRight}, {148, 4, K::Single},    // 25-27
    {152, 4, K::Single},    {156, 4, K::Single},    {160, 4, K::Single},    // 28-30
    {164, 4, K::Single},    {168, 4, K::Single},    {172, 4, K::Single},    // 31-33
    {176, 10, K::TextLeft}, {186, 10, K::TextLeft}, {196, 3, K::TextLeft},  // 34-36
    {199, 4, K::Single},    {203, 4, K::Single},    {207, 4, K::Single},    // 37-39
    {211, 7, K::TextLeft},  {218, 7, K::TextLeft},  {225, 3, K::TextLeft},  // 40-42
    {228, 3, K::TextLeft},  {231, 3, K::TextLeft},  {234, 3, K::TextLeft},  // 43-45
}};

RacerRecord RacerRec;
int16_t RacerFileNo = 0;
int32_t RacerCount = 0;
int32_t RacerRecordCount = 0;
std::vector<int32_t> SortRecNo;
std::vector<float> SortValue;
std::vector<std::string> SortKey;
bool LegacySeedPoints = false;

namespace {

const RacerFieldLayout& LayoutOf(int field) {
  if (field < 1 || field > kRacerFieldCount)
    throw common::RunError(common::kErrSubscript, "Subscript out of range");
  return RacerFieldLayouts[field];
}

float ReadSingle(const char* p) {
  unsigned char b[4];
  std::memcpy(b, p, 4);
  uint32_t bits = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                  (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
  float value;
  std::memcpy(&value, &bits, 4);
  return value;
}

void WriteSingle(char* p, float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, 4);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

bool IsSeedPointsField(int field) { return field >= 27 && field <= 33; }

// A number text's value as a single: beyond the single range it is the run-time error
// "Overflow" for the caller's trap, never an undefined conversion.
float ToSingle(double value) {
  if (!(std::fabs(value) <= FLT_MAX)) throw common::RunError(common::kErrOverflow, "Overflow");
  return static_cast<float>(value);
}

// Width and decimals of the number texts of the single fields.
void SingleFormat(int field, int& width, int& decimals) {
  width = 3;
  decimals = 2;
  if (field == 11) width = 4;
  if (field == 37) {
    width = 2;
    decimals = 7;
  }
  if (IsSeedPointsField(field)) width = -4;
}

// The number text of a single field. A value too wide for the field's usual width (a total
// of 1000 seconds and more) gets the integer digits it needs, so that every reader that
// unpacks whole files (the racer index, the viewer, the sorts) has the value whole and no
// operator message; a value that fits comes out exactly as before.
std::string ComputeSingleText(float value, int width, int decimals) {
  const int d = decimals > 0 ? decimals : 0;
  const double scaledValue = std::fabs(static_cast<double>(value)) * std::pow(10.0, d);
  if (width == 0 || !(scaledValue < 1e17)) return common::STRNUM(value, width, decimals);
  const long long scaled = std::llround(scaledValue);
  const int sign = value < 0 ? 1 : 0;
  int digits = std::abs(width) - sign;
  long long limit = 1;
  for (int i = 0; i < digits + d; ++i) limit *= 10;
  while (scaled > limit - 1) {
    ++digits;
    limit *= 10;
  }
  const int fitting = digits + sign;
  return common::STRNUM(value, width > 0 ? fitting : -fitting, decimals);
}

// A single field's text and the single its text packs back to, made once per value and
// format: the same value always makes the same text (only quiet values are kept).
struct SingleForm {
  std::string text;
  float packed = 0;
  bool packedKnown = false;
};

// The forms kept: one slot per value and format, by a hash of them, a newer form taking
// the slot of an older one.
constexpr size_t kSingleFormSlots = size_t{1} << 14;

SingleForm& SingleFormOf(float value, int width, int decimals) {
  struct Slot {
    uint64_t key = 0;
    bool used = false;
    SingleForm form;
  };
  static std::vector<Slot> slots(kSingleFormSlots);
  uint32_t bits;
  std::memcpy(&bits, &value, 4);
  const uint64_t key = (static_cast<uint64_t>(static_cast<uint8_t>(width)) << 40) |
                       (static_cast<uint64_t>(static_cast<uint8_t>(decimals)) << 32) | bits;
  const uint64_t hash = key * 0x9E3779B97F4A7C15ULL;
  Slot& slot = slots[static_cast<size_t>(hash >> 50) & (kSingleFormSlots - 1)];
  if (slot.used && slot.key == key) return slot.form;
  slot.form = SingleForm{ComputeSingleText(value, width, decimals)};
  slot.key = key;
  slot.used = true;
  return slot.form;
}

// Values this quiet make their text without a message or an error.
bool KeepsForm(float value) { return std::fabs(value) < 1e6f; }

std::string SingleText(float value, int width, int decimals) {
  if (!KeepsForm(value)) return ComputeSingleText(value, width, decimals);
  return SingleFormOf(value, width, decimals).text;
}

const std::string kBlankTime(6, ' ');
const std::string kBlankStatus(3, ' ');

void SizeSortLists(int records) {
  const size_t size = static_cast<size_t>(records) + 11;
  SortRecNo.assign(size, 0);
  SortValue.assign(size, 0.0f);
}

float FieldValue(int16_t field) {
  if (field < 0 || field >= kFieldRows)
    throw common::RunError(common::kErrSubscript, "Subscript out of range");
  return ToSingle(common::LeadingNumber(cFLD[field][1]));
}

// Sorts racers 1..RacerCount with the sorting window, which steps each time the sort
// reaches a racer further down the list.
template <typename OutOfOrder, typename Exchange>
void SortRacersWithProgress(OutOfOrder outOfOrder, Exchange exchange) {
  common::ProgressGuard progress(0, RacerCount, 1147, "None");
  int furthest = 0;
  common::DiminishingGapSort(
      RacerCount,
      [&](int i, int j) {
        if (i > furthest) {
          furthest = i;
          common::StepProgress();
        }
        return outOfOrder(i, j);
      },
      exchange);
  progress.Unload();
}

}  // namespace

// --- RacerRecord -------------------------------------------------------------------

RacerRecord::RacerRecord() {
  bytes.fill(' ');
  std::memset(&bytes[kRacerVersionOffset], 0, 4);
}

std::string RacerRecord::Text(int field) const {
  const RacerFieldLayout& f = LayoutOf(field);
  return std::string(&bytes[f.offset], static_cast<size_t>(f.width));
}

void RacerRecord::SetText(int field, const std::string& text) {
  const RacerFieldLayout& f = LayoutOf(field);
  const size_t width = static_cast<size_t>(f.width);
  std::string value = text.substr(0, width);  // a longer value keeps its first characters
  if (f.kind == K::TextRight) value.insert(0, width - value.size(), ' ');
  else value.resize(width, ' ');
  std::memcpy(&bytes[f.offset], value.data(), width);
}

float RacerRecord::Single(int field) const { return ReadSingle(&bytes[LayoutOf(field).offset]); }

void RacerRecord::SetSingle(int field, float value) {
  WriteSingle(&bytes[LayoutOf(field).offset], value);
}

float RacerRecord::Version() const { return ReadSingle(&bytes[kRacerVersionOffset]); }
void RacerRecord::SetVersion(float version) { WriteSingle(&bytes[kRacerVersionOffset], version); }

bool RacerRecord::HasLineEnd() const {
  return bytes[kRacerLineEndOffset] == '\r' && bytes[kRacerLineEndOffset + 1] == '\n';
}

void RacerRecord::SetLineEnd() {
  bytes[kRacerLineEndOffset] = '\r';
  bytes[kRacerLineEndOffset + 1] = '\n';
}

std::string RacerRecord::Bytes() const { return std::string(bytes.data(), bytes.size()); }

void RacerRecord::SetBytes(const std::string& data) {
  bytes.fill(' ');
  std::memcpy(bytes.data(), data.data(), std::min(data.size(), bytes.size()));
}

bool RacerRecord::IsDeleted() const { return common::TrimStr(Text(rf::Name)) == kDeletedRacerName; }

// --- packing ---------------------------------------------------------------------

namespace {

// Rows 1..46 of cFLD: the 45 fields and the version.
constexpr uint64_t kUnpackedRows = ((uint64_t{1} << (kRacerFieldCount + 2)) - 1) & ~uint64_t{1};
static_assert(kOwedRecordBytes == kRacerRecordLength);

// A single whose text is made without a message and without an error: a text made later,
// when its row is read, is then exactly the text an unpack of every field makes at once.
bool FormatsQuietly(float value, float limit) { return std::fabs(value) < limit; }

bool UnpacksQuietly(const RacerRecord& record) {
  for (int field = 1; field <= kRacerFieldCount; ++field)
    if (RacerFieldLayouts[field].kind == K::Single && !FormatsQuietly(record.Single(field), 1e6f))
      return false;
  // The version keeps the width 3 of its text (negative: 2 places).
  return FormatsQuietly(record.Version(), 99.0f);
}

bool IsLegacyZero(float version, float value) { return version == 0.0f && value == 0.0f; }

// Field 19 as racefile::BirthYearText makes it from the stored four- and two-digit years.
std::string BirthYearOf(const std::string& year4, const std::string& year2) {
  std::string y = common::TrimStr(year4);
  if (y.empty() || y.find('*') != std::string::npos)
    y = common::TrimStr(year2).empty() ? "" : "19" + year2;
  return common::TrimStr(y);
}

// How a single field of the record reads: blank (a blank time or no seed points) or the
// text of the value in the field's format.
struct SingleRow {
  bool blank = false;
  float value = 0;
  int width = 0;
  int decimals = 0;
};

SingleRow SingleRowOf(const std::array<char, kRacerRecordLength>& bytes, int field) {
  auto text = [&](int f, const std::string& blank) {
    const RacerFieldLayout& l = RacerFieldLayouts[static_cast<size_t>(f)];
    return std::memcmp(&bytes[static_cast<size_t>(l.offset)], blank.data(), blank.size()) == 0;
  };
  auto single = [&](int f) {
    return ReadSingle(
        &bytes[static_cast<size_t>(RacerFieldLayouts[static_cast<size_t>(f)].offset)]);
  };
  SingleRow row;
  const bool run1Blank = text(rf::Run1Status, kBlankStatus);
  const bool bothBlank = run1Blank && text(rf::Run2Status, kBlankStatus);
  row.blank = ((field == rf::Run1Time || field == rf::Run1Entered) && run1Blank &&
               single(rf::Run1Time) == 0.0f) ||
              ((field == rf::Run2Time || field == rf::Run2Entered) && bothBlank &&
               single(rf::Run2Time) == 0.0f) ||
              (field == rf::TotalTime && bothBlank && single(rf::TotalTime) == 0.0f);
  if (row.blank) return row;
  row.value = single(field);
  SingleFormat(field, row.width, row.decimals);
  if (IsSeedPointsField(field)) {
    const float version = ReadSingle(&bytes[kRacerVersionOffset]);
    row.blank = IsLegacyZero(version, row.value) || row.value == -1.0f;
  }
  return row;
}

// The text of row k of the record, as the unpack of every field at once gives it.
std::string UnpackedRow(const std::array<char, kRacerRecordLength>& bytes, size_t k) {
  const int field = static_cast<int>(k);
  if (field == kRacerFieldCount + 1)
    return common::STRNUM(ReadSingle(&bytes[kRacerVersionOffset]), 3, 2);
  const RacerFieldLayout& layout = RacerFieldLayouts[k];
  auto text = [&](int f) {
    const RacerFieldLayout& l = RacerFieldLayouts[static_cast<size_t>(f)];
    return std::string(&bytes[static_cast<size_t>(l.offset)], static_cast<size_t>(l.width));
  };
  if (layout.kind != K::Single) {
    std::string value = text(field);
    if (field == rf::Name) value.erase(value.find_last_not_of(' ') + 1);
    if (field == rf::BirthYear) value = BirthYearOf(value, text(rf::BirthYear2));
    return value;
  }
  const SingleRow row = SingleRowOf(bytes, field);
  if (row.blank) return std::string(IsSeedPointsField(field) ? 7 : 6, ' ');
  return SingleText(row.value, row.width, row.decimals);
}

// Packs a field whose row is still owed by the unpacked record straight from that record's
// bytes, to the bytes its text would pack to; false leaves it to the text (blank rows,
// whose packing may change the row, and the birth year).
bool PackOwedField(int field) {
  const auto& bytes = cFLD.OwedBytes();
  const RacerFieldLayout& layout = RacerFieldLayouts[static_cast<size_t>(field)];
  if (layout.kind != K::Single) {
    if (field == 19) return false;
    // A text field's row is its stored characters (the name less its fill blanks), which
    // pack back to the same characters.
    std::memcpy(&RacerRec.bytes[static_cast<size_t>(layout.offset)],
                &bytes[static_cast<size_t>(layout.offset)], static_cast<size_t>(layout.width));
    return true;
  }
  const SingleRow row = SingleRowOf(bytes, field);
  if (row.blank || !KeepsForm(row.value)) return false;
  SingleForm& form = SingleFormOf(row.value, row.width, row.decimals);
  if (!form.packedKnown) {
    form.packed = ToSingle(common::LeadingNumber(form.text));
    form.packedKnown = true;
  }
  RacerRec.SetSingle(field, form.packed);
  return true;
}

// Every field at once, in field order: a record with a number that has no quiet text shows
// its messages and stops at its error just where and as it always did.
void UnpackEveryField() {
  const float version = RacerRec.Version();
  for (int field = 1; field <= kRacerFieldCount; ++field) {
    if (RacerFieldLayouts[field].kind != K::Single) {
      std::string text = RacerRec.Text(field);
      if (field == 1) text.erase(text.find_last_not_of(' ') + 1);
      cFLD[field][1] = text;
      continue;
    }
    int width, decimals;
    SingleFormat(field, width, decimals);
    float value = RacerRec.Single(field);
    cFLD[field][1] = SingleText(value, width, decimals);
    if (IsSeedPointsField(field)) {
      if (IsLegacyZero(version, value)) {
        value = -1.0f;
        LegacySeedPoints = true;
      }
      if (value == -1.0f) cFLD[field][1] = std::string(7, ' ');
    }
  }
  cFLD[rf::Version][1] = common::STRNUM(version, 3, 2);
  cFLD[rf::BirthYear][1] = racefile::BirthYearText();
  const bool run1Blank = cFLD[rf::Run1Status][1] == kBlankStatus;
  const bool bothBlank = run1Blank && cFLD[rf::Run2Status][1] == kBlankStatus;
  if (run1Blank && RacerRec.Single(rf::Run1Time) == 0.0f)
    cFLD[rf::Run1Time][1] = cFLD[rf::Run1Entered][1] = kBlankTime;
  if (bothBlank && RacerRec.Single(rf::Run2Time) == 0.0f)
    cFLD[rf::Run2Time][1] = cFLD[rf::Run2Entered][1] = kBlankTime;
  if (bothBlank && RacerRec.Single(rf::TotalTime) == 0.0f) cFLD[rf::TotalTime][1] = kBlankTime;
}

}  // namespace

void PackRacerRecord() {
  for (int field = 1; field <= kRacerFieldCount; ++field) {
    if (cFLD.IsOwed(static_cast<size_t>(field)) && PackOwedField(field)) continue;
    std::string& value = cFLD[field][1];
    if (IsSeedPointsField(field) && common::TrimStr(value).empty()) value = "-001.00";
    if (RacerFieldLayouts[field].kind == K::Single)
      RacerRec.SetSingle(field, ToSingle(common::LeadingNumber(value)));
    else RacerRec.SetText(field, value);
  }
  RacerRec.SetVersion(kRacerRecordVersion);
  RacerRec.SetLineEnd();
}

void UnpackRacerRecord() {
  LegacySeedPoints = false;
  if (!UnpacksQuietly(RacerRec)) {
    UnpackEveryField();
    return;
  }
  const float version = RacerRec.Version();
  for (int field = 27; field <= 33; ++field)
    if (IsLegacyZero(version, RacerRec.Single(field))) LegacySeedPoints = true;
  cFLD.Owe(kUnpackedRows, RacerRec.bytes.data(), UnpackedRow);
}

// --- the racer file ----------------------------------------------------------------

namespace {

// A pass alive for a racer file: its one open file (0 while not open: not yet opened, a
// missing file read, or dropped after a failure) and the file's length in bytes.
struct OpenPass {
  std::string path;
  int depth = 0;
  int number = 0;
  bool writable = false;
  long long length = 0;
};

std::vector<OpenPass>& Passes() {
  static std::vector<OpenPass> passes;
  return passes;
}

OpenPass* PassFor(const std::string& path) {
  for (OpenPass& p : Passes())
    if (p.path == path) return &p;
  return nullptr;
}

long long PassCount(const OpenPass& p) {
  return p.number == 0 ? 0 : common::RecordCountOfLength(p.length, kRacerRecordLength);
}

// After a failure the pass's file is closed as the routine alone would have closed its own;
// the next use opens it again.
void DropPassFile(OpenPass& p) {
  common::DiscardFile(p.number);
  p.number = 0;
  p.writable = false;
}

// The pass's file open for the access, opened (or opened again for writing) as the routine
// would open its own: 0 when a file that is read is missing.
int OpenPassFile(OpenPass& p, RacerFileUse::Access access) {
  using Access = RacerFileUse::Access;
  if (p.number != 0 && (p.writable || access == Access::Read)) return p.number;
  if (p.number != 0) {
    common::CloseChecked(p.number);  // read only so far: opened again for writing
    p.number = 0;
  }
  const int number = common::GetFreeFile();
  try {
    if (access == Access::Create) {
      common::OpenFile(number, p.path, common::FileMode::Random, kRacerRecordLength);
    } else {
      OpenRecordsIfPresent(
          number, p.path, kRacerRecordLength,
          access == Access::Read ? common::FileAccess::Read : common::FileAccess::ReadWrite);
      if (!common::IsFileOpen(number)) return 0;
    }
    p.length = common::FileLength(number);
  } catch (...) {
    common::DiscardFile(number);
    throw;
  }
  p.number = number;
  p.writable = access != Access::Read;
  return number;
}

// Runs a step on the pass's file; a failure drops the file and goes on to the caller.
template <typename Step>
auto OnPassFile(OpenPass& p, Step step) {
  try {
    return step();
  } catch (...) {
    DropPassFile(p);
    throw;
  }
}

void NoteWritten(OpenPass& p, long long recNo) {
  p.length = std::max(p.length, recNo * kRacerRecordLength);
}

}  // namespace

RacerFilePass::RacerFilePass(const std::string& racerFilePath)
    : path_(racerFilePath), exceptions_(std::uncaught_exceptions()) {
  if (OpenPass* p = PassFor(path_)) {
    ++p->depth;
    return;
  }
  OpenPass pass;
  pass.path = path_;
  pass.depth = 1;
  Passes().push_back(pass);
}

RacerFilePass::~RacerFilePass() noexcept(false) { End(); }

void RacerFilePass::End() {
  if (ended_) return;
  ended_ = true;
  OpenPass* p = PassFor(path_);
  if (p == nullptr || --p->depth > 0) return;
  const int number = p->number;
  auto& passes = Passes();
  passes.erase(passes.begin() + (p - passes.data()));
  if (std::uncaught_exceptions() > exceptions_) common::DiscardFile(number);
  else common::CloseChecked(number);
}

RacerFileUse::RacerFileUse(const std::string& racerFilePath, Access access)
    : path_(racerFilePath), exceptions_(std::uncaught_exceptions()) {
  if (OpenPass* p = PassFor(path_)) {
    pass_ = true;
    number_ = OnPassFile(*p, [&] { return OpenPassFile(*p, access); });
    count_ = PassCount(*p);
    return;
  }
  const int number = common::GetFreeFile();
  try {
    if (access == Access::Create) {
      common::OpenFile(number, path_, common::FileMode::Random, kRacerRecordLength);
      count_ = common::RecordCount(number);
    } else {
      count_ = OpenRecordsIfPresent(
          number, path_, kRacerRecordLength,
          access == Access::Read ? common::FileAccess::Read : common::FileAccess::ReadWrite);
    }
  } catch (...) {
    common::DiscardFile(number);
    throw;
  }
  number_ = common::IsFileOpen(number) ? number : 0;
}

RacerFileUse::~RacerFileUse() noexcept(false) {
  const bool unwinding = std::uncaught_exceptions() > exceptions_;
  if (!pass_) {
    if (unwinding) common::DiscardFile(number_);
    else common::CloseChecked(number_);
    return;
  }
  OpenPass* p = PassFor(path_);
  if (p == nullptr || p->number != number_ || number_ == 0) return;
  // Left by an error the file goes as the routine's own would have gone; otherwise what was
  // written reaches the file before the routine returns, as its own close did.
  if (unwinding) DropPassFile(*p);
  else if (written_) OnPassFile(*p, [&] { common::FlushFile(number_); });
}

long long RacerFileUse::Count() const { return count_; }

void RacerFileUse::Put(long long recNo, const std::string& bytes) {
  written_ = true;  // a write that failed is still reported again when the routine ends
  common::PutRecord(number_, recNo, bytes);
  count_ = std::max(count_, recNo);
  if (OpenPass* p = pass_ ? PassFor(path_) : nullptr; p != nullptr && p->number == number_)
    NoteWritten(*p, recNo);
}

int32_t RacerFileRecordCount(const std::string& racerFilePath) {
  if (OpenPass* p = PassFor(racerFilePath)) {
    OnPassFile(*p, [&] { return OpenPassFile(*p, RacerFileUse::Access::Read); });
    return static_cast<int32_t>(PassCount(*p));
  }
  common::FileNumberGuard file(common::GetFreeFile());
  return static_cast<int32_t>(OpenRecordsIfPresent(file.get(), racerFilePath, kRacerRecordLength));
}

bool ReadRacerFileRecord(const std::string& racerFilePath, int recNo, RacerRecord& record) {
  if (OpenPass* p = PassFor(racerFilePath)) {
    return OnPassFile(*p, [&] {
      const int number = OpenPassFile(*p, RacerFileUse::Access::Read);
      if (recNo < 1 || recNo > PassCount(*p)) return false;
      record.SetBytes(common::GetRecord(number, recNo));
      return true;
    });
  }
  common::FileNumberGuard file(common::GetFreeFile());
  const long long count = OpenRecordsIfPresent(file.get(), racerFilePath, kRacerRecordLength);
  if (recNo < 1 || recNo > count) return false;
  record.SetBytes(common::GetRecord(file.get(), recNo));
  return true;
}

void WriteRacerFileRecord(const std::string& racerFilePath, int recNo, const RacerRecord& record) {
  if (OpenPass* p = PassFor(racerFilePath)) {
    OnPassFile(*p, [&] {
      const int number = OpenPassFile(*p, RacerFileUse::Access::Create);
      common::PutRecord(number, recNo, record.Bytes());
      common::FlushFile(number);
      NoteWritten(*p, recNo);
    });
    return;
  }
  common::FileNumberGuard file(common::GetFreeFile());
  common::OpenFile(file.get(), racerFilePath, common::FileMode::Random, kRacerRecordLength);
  common::PutRecord(file.get(), recNo, record.Bytes());
  common::FlushFile(file.get());
}

namespace {

// ReadRacerRecord through the pass's file: the same steps under the error trap, without
// the open and close of a file of its own.
int16_t ReadPassRecord(OpenPass& pass, int32_t recNo) {
  const std::string source = "ReadRacerRecord";
  const std::string path = pass.path;
  int number = 0;
  auto fail = [&]() -> int16_t {
    if (OpenPass* p = PassFor(path)) DropPassFile(*p);
    return -1;
  };
  common::ErrState = 0;
  if (!common::TrapErrors(source, [&] {
        OpenPass* p = PassFor(path);
        if (p != nullptr)
          number = OnPassFile(*p, [&] { return OpenPassFile(*p, RacerFileUse::Access::Read); });
      }))
    return fail();
  if (!common::TrapErrors(source, [&] {
        if (number != 0) {
          RacerRec.SetBytes(common::GetRecord(number, recNo));
          return;
        }
        if (recNo < 1) throw common::RunError(common::kErrBadRecordNumber, "Bad record number");
        RacerRec.SetBytes(std::string(kRacerRecordLength, '\0'));
      }))
    return fail();
  if (!common::TrapErrors(source, [&] { UnpackRacerRecord(); })) return fail();
  return 0;
}

}  // namespace

int16_t ReadRacerRecord(int32_t recNo) {
  if (OpenPass* pass = PassFor(RaceFilePath("RCR"))) return ReadPassRecord(*pass, recNo);
  const std::string source = "ReadRacerRecord";
  common::FileNumberGuard file;
  int number = 0;
  auto fail = [&]() -> int16_t {
    file.reset(0);
    return -1;
  };
  common::ErrState = 0;
  if (!common::TrapErrors(source, [&] { number = common::GetFreeFile(); })) return fail();
  if (!common::TrapErrors(source, [&] {
        OpenRecordsIfPresent(number, RaceFilePath("RCR"), kRacerRecordLength);
        if (common::IsFileOpen(number)) file.reset(number);
      }))
    return fail();
  if (!common::TrapErrors(source, [&] {
        if (file.get() != 0) {
          RacerRec.SetBytes(common::GetRecord(number, recNo));
          return;
        }
        // No racer file: the record reads as one beyond the end of an empty file.
        if (recNo < 1) throw common::RunError(common::kErrBadRecordNumber, "Bad record number");
        RacerRec.SetBytes(std::string(kRacerRecordLength, '\0'));
      }))
    return fail();
  if (!common::TrapErrors(source, [&] { UnpackRacerRecord(); })) return fail();
  if (!common::TrapErrors(source, [&] { file.reset(0); })) return fail();
  return 0;
}

void LoadSortedRacers(const std::string& racerFilePath, int16_t field, const std::string& mode,
                      const std::string& direction, const SortGrouping& grouping, float tieValue,
                      bool skiCrossRank) {
  const bool grouped = grouping.grouped;
  RacerFileUse file(racerFilePath, RacerFileUse::Access::Read);
  const int n = static_cast<int>(file.Count());
  SortRecNo.clear();
  SortValue.clear();
  SizeSortLists(n);
  std::vector<std::string> keys(static_cast<size_t>(n) + 11);
  const bool tieBreak = tieValue >= 0.0f;
  std::vector<std::string> names(tieBreak ? static_cast<size_t>(n) + 11 : 0);
  std::vector<float> ranks(tieBreak && skiCrossRank ? static_cast<size_t>(n) + 11 : 0);
  RacerRecordCount = static_cast<int32_t>(n);
  RacerCount = static_cast<int32_t>(n);
  int deleted = 0, k = 0;
  common::ProgressGuard progress;
  if (n > 0) progress.Show(0, RacerCount, 1146, "None");
  for (int j = 1; j <= n; ++j) {
    RacerRec.SetBytes(common::GetRecord(file.Number(), j));
    UnpackRacerRecord();
    common::StepProgress();
    if (RacerRec.IsDeleted()) {
      ++deleted;
      continue;
    }
    ++k;
    if (grouped) {
      std::string key(20, ' ');
      if (grouping.nation)
        key = reports::OverlayText(key, common::TrimStr(cFLD[rf::Nation][1]), 1, 5);
      if (grouping.club) key = reports::OverlayText(key, common::TrimStr(cFLD[rf::Club][1]), 6, 5);
      if (grouping.category)
        key = reports::OverlayText(
            key, common::TrimStr(racefile::NormaliseCategoryCode(cFLD[rf::Category][1])), 12, 3);
      if (grouping.birthYear) key = reports::OverlayText(key, racefile::BirthYearText(), 15, 4);
      key.resize(30, ' ');
      keys[static_cast<size_t>(k)] = key;
    }
    SortValue[static_cast<size_t>(k)] = FieldValue(field);
    SortRecNo[static_cast<size_t>(k)] = j;
    if (tieBreak) names[static_cast<size_t>(k)] = cFLD[rf::Name][1];
    if (!ranks.empty()) ranks[static_cast<size_t>(k)] = FieldValue(rf::SxSeedRank);
  }
  RacerCount -= deleted;
  progress.Unload();
  if (mode == "SORT" && RacerCount > 0) {
    const bool ascending = direction == "A";
    const bool descending = direction == "D";
    // The sort exchanges one small item per racer; the texts stay where they were read and
    // are reached through the racer's place there. The same comparisons decide each step.
    struct Item {
      float value;
      int32_t recNo;
      int32_t place;
    };
    std::vector<Item> items(static_cast<size_t>(RacerCount) + 1);
    for (int i = 1; i <= RacerCount; ++i)
      items[static_cast<size_t>(i)] = {SortValue[static_cast<size_t>(i)],
                                       SortRecNo[static_cast<size_t>(i)], i};
    SortRacersWithProgress(
        [&](int i, int j) {
          const Item& a = items[static_cast<size_t>(i)];
          const Item& b = items[static_cast<size_t>(j)];
          if (grouped) {
            const std::string& keyA = keys[static_cast<size_t>(a.place)];
            const std::string& keyB = keys[static_cast<size_t>(b.place)];
            if (keyA > keyB) return true;
            if (keyA != keyB) return false;
          }
          if (a.value != b.value || !tieBreak)
            return (ascending && a.value > b.value) || (descending && a.value < b.value);
          if (!ranks.empty()) {
            const float rankA = ranks[static_cast<size_t>(a.place)];
            const float rankB = ranks[static_cast<size_t>(b.place)];
            if (rankA != rankB) return rankA > rankB;
            if (a.value != tieValue) return false;
          }
          return names[static_cast<size_t>(a.place)] > names[static_cast<size_t>(b.place)];
        },
        [&](int i, int j) {
          std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
        });
    for (int i = 1; i <= RacerCount; ++i) {
      SortValue[static_cast<size_t>(i)] = items[static_cast<size_t>(i)].value;
      SortRecNo[static_cast<size_t>(i)] = items[static_cast<size_t>(i)].recNo;
    }
  }
}

int16_t SortRacersByValue(const std::string& racerFilePath, const std::string& timeRule) {
  common::ErrNum = 0;
  // Records are written back, but a missing racer file is not made: it has none to sort.
  RacerFileUse file(racerFilePath, RacerFileUse::Access::ReadWrite);
  RacerFileNo = static_cast<int16_t>(file.Number());
  const int n = static_cast<int>(file.Count());
  SortValue.clear();
  SortRecNo.clear();
  SortKey.clear();
  SizeSortLists(n);
  SortKey.assign(static_cast<size_t>(n) + 11, "");
  RacerRecordCount = static_cast<int32_t>(n);
  RacerCount = static_cast<int32_t>(n);
  const bool paraEvent = points::ParaEventActive;
  int deleted = 0, k = 0;
  bool stopped = false;
  common::ProgressGuard progress;
  if (n > 0) progress.Show(0, RacerCount, 1146, "None");
  for (int i = 1; i <= n; ++i) {
    common::StepProgress();
    RacerRec.SetBytes(common::GetRecord(RacerFileNo, i));
    UnpackRacerRecord();
    if (RacerRec.IsDeleted()) {
      ++deleted;
      continue;
    }
    if ((!timeRule.empty() && cFLD[rf::Run1Time][1] == kBlankTime) ||
        (!timeRule.empty() && timeRule != "Y" && cFLD[rf::Run2Time][1] == kBlankTime)) {
      common::ErrNum = 10;
      progress.Unload();
      common::ShowMsgNo(10);
      common::ErrNum = 10;
      stopped = true;
      break;
    }
    ++k;
    std::string key = cFLD[rf::Bib][1];
    key.resize(68, ' ');
    SortKey[static_cast<size_t>(k)] = key;
    SortValue[static_cast<size_t>(k)] = static_cast<float>(common::LeadingNumber(cFLD[rf::Bib][1]));
    SortRecNo[static_cast<size_t>(k)] = i;
    if (!paraEvent) {
      // The times as entered follow the run times, copied as stored: a repack through the
      // field texts would cut totals of 1000 seconds and more and round the factors.
      RacerRec.SetSingle(rf::Run1Entered, RacerRec.Single(rf::Run1Time));
      RacerRec.SetSingle(rf::Run2Entered, RacerRec.Single(rf::Run2Time));
      RacerRec.SetLineEnd();
      cFLD[rf::Run1Entered][1] = cFLD[rf::Run1Time][1];
      cFLD[rf::Run2Entered][1] = cFLD[rf::Run2Time][1];
      file.Put(i, RacerRec.Bytes());
    }
  }
  if (!stopped) {
    progress.Unload();
    RacerCount -= deleted;
    if (RacerCount > 0) {
      SortRacersWithProgress([&](int i, int j) { return SortValue[i] > SortValue[j]; },
                             [&](int i, int j) {
                               std::swap(SortValue[i], SortValue[j]);
                               std::swap(SortKey[i], SortKey[j]);
                               std::swap(SortRecNo[i], SortRecNo[j]);
                             });
    }
  }
  if (timeRule.empty()) cFLD[rf::Bib][1] = "";
  return static_cast<int16_t>(common::ErrNum);
}

bool AllRacersHaveField(int16_t field) {
  const std::string path = RaceFilePath("RCR");
  if (common::FileExists(path) == -2) {
    common::ShowMsgNo(3);
    return false;
  }
  RacerFileUse file(path, RacerFileUse::Access::Read);
  const long long n = file.Count();
  for (long long i = 1; i <= n; ++i) {
    RacerRec.SetBytes(common::GetRecord(file.Number(), i));
    UnpackRacerRecord();
    if (RacerRec.IsDeleted()) continue;
    if (field < 0 || field >= kFieldRows)
      throw common::RunError(common::kErrSubscript, "Subscript out of range");
    if (common::TrimStr(cFLD[field][1]).empty()) return false;
  }
  return true;
}

void ResetRacerState() {
  RacerRec = RacerRecord();
  RacerFileNo = 0;
  RacerCount = 0;
  RacerRecordCount = 0;
  SortRecNo.clear();
  SortValue.clear();
  SortKey.clear();
  LegacySeedPoints = false;
  for (OpenPass& p : Passes()) common::DiscardFile(p.number);
  Passes().clear();
}

}  // namespace racefile
