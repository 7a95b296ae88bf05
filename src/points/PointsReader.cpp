#include "points/PointsReader.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>

#include "common/DialogScript.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/NumberText.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Clock.h"
#include "platform/Text.h"
#include "racefile/AgeCategory.h"
#include "racefile/CategoryLevel.h"
#include "racefile/HeaderFile.h"
#include "racefile/RacerGender.h"

namespace points {

std::string PointsListFileName;
bool ListHasGroup = false;

namespace {

constexpr const char* kNewLine = "\r\n";
constexpr int kTextLoadRacerError = 1489;
constexpr int kTextRacerError = 1488;
constexpr int kTextOkay = 1082;
constexpr int kTextMissingColumn = 9741;
constexpr int kTextNoRacers = 9742;
constexpr int kTextWideEncoding = 9731;
constexpr int kTextLineTooLong = 9760;

// No layout's line comes near this: a longer line is no list's, and is not read whole.
constexpr size_t kLongestListLine = 4096;

constexpr size_t kChunk = 64 * 1024;  // bytes of the list file read at a time

// The list's text read a piece at a time, as Windows-1252 lines: the same lines, line for
// line, as converting the whole file and then splitting it would give. Only the current
// chunk of the file and the current line are held.
class ListText {
 public:
  // Hands count bytes of the file from offset (from 0); fewer only at its end.
  using Fetch = std::function<std::string(long long offset, long long count)>;

  void Attach(Fetch fetch, long long length, size_t chunk) {
    fetch_ = std::move(fetch);
    length_ = length;
    chunk_ = std::max<size_t>(chunk, 1);
    bom_ = length_ >= 3 && fetch_(0, 3) == "\xEF\xBB\xBF";
    // UTF-8 when it says so by its byte-order mark, else when every byte of it is valid
    // UTF-8 and some are above 127: a first pass scans without keeping anything.
    utf8_ = bom_ || ScanUtf8();
    lineCount_ = 0;
    longest_ = longestAt_ = 0;
    Rewind();
    if (!CountLineEnds()) {
      longest_ = longestAt_ = 0;  // counted again from the converted lines
      std::string line;
      while (NextLine(line)) {
        ++lineCount_;
        NoteLength(line.size(), lineCount_);
      }
    }
    Rewind();
  }
  void Detach() {
    fetch_ = nullptr;
    length_ = 0;
    lineCount_ = 0;
    longest_ = longestAt_ = 0;
    Rewind();
    buffer_.clear();
    buffer_.shrink_to_fit();
    line_.clear();
    line_.shrink_to_fit();
  }
  int32_t LineCount() const { return lineCount_; }
  // The longest line's length (in the file's bytes when counted from its line ends, which
  // a UTF-8 letter never makes shorter) and its number (from 1); 0 without lines.
  size_t LongestLength() const { return longest_; }
  int32_t LongestLine() const { return longestAt_; }

  // Line n (from 1); empty beyond the end. Lines are read forward; going back reads the
  // file again from its start.
  const std::string& Line(int32_t n) {
    static const std::string kNone;
    if (n < 1 || n > lineCount_) return kNone;
    if (n < lineNo_) Rewind();
    while (lineNo_ < n) {
      if (!NextLine(line_)) line_.clear();  // the file shrank underneath: nothing more
      ++lineNo_;
    }
    return line_;
  }

  // The next line, false at the end of the text.
  bool NextLine(std::string& line) {
    line.clear();
    for (;;) {
      if (piece_.empty() && !NextPiece(piece_)) return !line.empty();
      // A line feed right after a carriage return ends no line of its own.
      if (crEnded_) {
        crEnded_ = false;
        if (piece_.front() == '\n') {
          piece_.remove_prefix(1);
          continue;
        }
      }
      size_t k = 0;
      while (k < piece_.size() && piece_[k] != '\r' && piece_[k] != '\n') ++k;
      line.append(piece_.data(), k);
      if (k == piece_.size()) {
        piece_ = {};
        continue;
      }
      crEnded_ = piece_[k] == '\r';
      piece_.remove_prefix(k + 1);
      return true;
    }
  }

 private:
  void Rewind() {
    offset_ = bom_ ? 3 : 0;
    buffer_.clear();
    at_ = 0;
    held_.clear();
    converted_.clear();
    piece_ = {};
    crEnded_ = false;
    lineNo_ = 0;
    line_.clear();
  }

  bool Refill() {
    if (offset_ >= length_) return false;
    buffer_ =
        fetch_(offset_, std::min<long long>(static_cast<long long>(chunk_), length_ - offset_));
    at_ = 0;
    if (buffer_.empty()) {
      offset_ = length_;
      return false;
    }
    offset_ += static_cast<long long>(buffer_.size());
    return true;
  }

  // The lines counted from the file's own line ends, without converting it: conversion
  // never makes nor takes a line end. False (nothing counted) where a UTF-8 letter that
  // may convert to nothing decides: between a CR and its LF, or alone on the last line.
  bool CountLineEnds() {
    int32_t count = 0;
    size_t length = 0;                     // bytes of the line not yet ended
    char before = '\0';                    // the byte before this one
    bool crThenHigh = false;               // bytes above 127 alone since a CR
    bool open = false, openAscii = false;  // the line not yet ended, and an ASCII byte in it
    for (long long at = offset_; at < length_;) {
      const std::string chunk =
          fetch_(at, std::min<long long>(static_cast<long long>(chunk_), length_ - at));
      if (chunk.empty()) break;
      at += static_cast<long long>(chunk.size());
      for (const char c : chunk) {
        if (c == '\n' || c == '\r') {
          if (c == '\r' || before != '\r') {  // an LF right after a CR ends no line of its own
            if (c == '\n' && crThenHigh && utf8_) return false;
            ++count;
            NoteLength(length, count);
          }
          length = 0;
          crThenHigh = false;
          open = openAscii = false;
        } else {
          const bool high = static_cast<unsigned char>(c) >= 0x80;
          crThenHigh = high && (before == '\r' || crThenHigh);
          open = true;
          openAscii = openAscii || !high;
          ++length;
        }
        before = c;
      }
    }
    if (open && !openAscii && utf8_) return false;
    lineCount_ = count + (open ? 1 : 0);
    if (open) NoteLength(length, lineCount_);
    return true;
  }

  void NoteLength(size_t length, int32_t lineNo) {
    if (length <= longest_) return;
    longest_ = length;
    longestAt_ = lineNo;
  }

  // The whole file checked as one text, chunk by chunk: a sequence may run across chunks.
  bool ScanUtf8() {
    bool high = false;
    int need = 0;  // continuation bytes still due
    for (long long at = 0; at < length_;) {
      const std::string chunk =
          fetch_(at, std::min<long long>(static_cast<long long>(chunk_), length_ - at));
      if (chunk.empty()) break;
      at += static_cast<long long>(chunk.size());
      for (const char ch : chunk) {
        const auto c = static_cast<unsigned char>(ch);
        if (need > 0) {
          if ((c & 0xC0) != 0x80) return false;
          --need;
        } else if (c >= 0x80) {
          high = true;
          if (c >= 0xC2 && c <= 0xDF) need = 1;
          else if (c >= 0xE0 && c <= 0xEF) need = 2;
          else if (c >= 0xF0 && c <= 0xF4) need = 3;
          else return false;
        }
      }
    }
    return need == 0 && high;
  }

  // The next piece of Windows-1252 text, never empty; false at the end. A UTF-8 file is
  // converted a run of bytes above 127 at a time, a run that reaches the end of the chunk
  // held until the run is whole, so a letter cut by the chunk converts as one.
  bool NextPiece(std::string_view& piece) {
    for (;;) {
      if (at_ == buffer_.size() && !Refill()) {
        if (held_.empty()) return false;
        converted_ = platform::Utf8ToCp1252(held_);
        held_.clear();
        if (converted_.empty()) continue;
        piece = converted_;
        return true;
      }
      const std::string_view rest = std::string_view(buffer_).substr(at_);
      if (!utf8_) {
        at_ = buffer_.size();
        piece = rest;
        return true;
      }
      size_t j = 0;
      if (static_cast<unsigned char>(rest[0]) < 0x80) {
        if (!held_.empty()) {
          converted_ = platform::Utf8ToCp1252(held_);
          held_.clear();
          if (converted_.empty()) continue;
          piece = converted_;
          return true;
        }
        while (j < rest.size() && static_cast<unsigned char>(rest[j]) < 0x80) ++j;
        at_ += j;
        piece = rest.substr(0, j);
        return true;
      }
      while (j < rest.size() && static_cast<unsigned char>(rest[j]) >= 0x80) ++j;
      at_ += j;
      if (j == rest.size()) {
        held_.append(rest);
        continue;
      }
      if (held_.empty()) {
        converted_ = platform::Utf8ToCp1252(rest.substr(0, j));
      } else {
        held_.append(rest.substr(0, j));
        converted_ = platform::Utf8ToCp1252(held_);
        held_.clear();
      }
      if (converted_.empty()) continue;
      piece = converted_;
      return true;
    }
  }

  Fetch fetch_;
  long long length_ = 0;
  size_t chunk_ = 1;
  bool bom_ = false, utf8_ = false;
  int32_t lineCount_ = 0;
  size_t longest_ = 0;
  int32_t longestAt_ = 0;
  long long offset_ = 0;  // of the next chunk
  std::string buffer_;    // the current chunk
  size_t at_ = 0;         // the next byte of buffer_ to take
  std::string held_;      // bytes above 127 that reached the end of the chunk
  std::string converted_;
  std::string_view piece_;  // what is left of the current piece
  bool crEnded_ = false;    // the last line ended at a carriage return
  int32_t lineNo_ = 0;      // the line in line_
  std::string line_;
};

PointsReaderState S;
ListText List;                    // the open list
std::vector<std::string> Fields;  // the line last split, 1..ColumnCount

// Line n of the list (from 1); empty beyond its end. The reference holds until the next call.
const std::string& LineAt(int32_t n) { return List.Line(n); }

// text without the blanks at its ends, as common::TrimStr gives it.
std::string_view TrimmedView(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool Contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// The bar moves in about two hundred steps: a repaint per line would cost more than the
// reading itself on long lists.
class ProgressSteps {
 public:
  void Start(int32_t range) {
    every_ = std::max<int32_t>(1, range / 200);
    pending_ = 0;
  }
  void Step() {
    if (++pending_ < every_) return;
    common::StepProgress(pending_);
    pending_ = 0;
  }

 private:
  int32_t every_ = 1, pending_ = 0;
};
ProgressSteps Progress;

void CloseListFile() {
  if (S.FileNo > 0) common::DiscardFile(S.FileNo);  // read only: nothing to put in place
  S.FileNo = 0;
  List.Detach();
}

void CloseList() {
  CloseListFile();
  common::UnloadProgress();
}

// The refusal ending: the list closed, the message text msgNo (and the failed check's
// text) in the query box, "*ERR*". The format is forgotten, so a READ is refused too.
std::string RefuseWithText(const std::string& prompt) {
  CloseList();
  S.Format.clear();
  common::QueryBox(prompt, common::GetResString(kTextLoadRacerError), "",
                   common::GetResString(kTextOkay));
  return "*ERR*";
}

std::string Refuse(int16_t msgNo, const std::string& detail = "") {
  std::string prompt = common::GetResString(msgNo);
  if (!detail.empty()) prompt += std::string(kNewLine) + kNewLine + detail;
  return RefuseWithText(prompt);
}

// ---- OPEN: detection ------------------------------------------------------------------

void Detect(const std::string& firstLine) {
  const std::string up = common::UCase(firstLine);
  auto all = [&up](std::initializer_list<const char*> words) {
    for (const char* w : words)
      if (!Contains(up, w)) return false;
    return true;
  };
  const std::string& name = PointsListFileName;
  if (all({"GENDER", "FISCODE", "NATIONCODE", "DHPOINTS", "SLPOINTS", "GSPOINTS", "SGPOINTS",
           "SCPOINTS"})) {
    S.IsFisAlp = true;
    S.ListType = "FISALP";
  } else if (all({"GENDER", "FISCODE", "NATIONCODE", "SXPOINTS"})) {
    S.IsFisSkx = true;
    S.ListType = "FISSKX";
  } else if (Contains(firstLine, "FIS - INTERNATIONAL SKI FEDERATION")) {
    S.IsFisOrg = true;
    S.ListType = "FISORG";
    S.DefaultGender = "U";
    if (Contains(name, "W")) S.DefaultGender = "F";
    if (Contains(name, "M")) S.DefaultGender = "M";
  } else if (all({"CAT", "CARD", "GENDER", "SXCARD", "SXPOINTS", "KKPOINTS"})) {
    S.IsNatAca = true;
    S.ListType = "NATACA";
  } else if (all({"CAT", "CARD", "GENDER", "SXCARD", "SXPOINTS"})) {
    S.IsFisAca = true;
    S.ListType = "FISACA";
  } else if (all({"CAT", "CARD", "GENDER", "SLORDER", "GSORDER"})) {
    S.IsLgrAca = true;
    S.ListType = "LGRACA";
  } else if (all({"LAST NAME", "FIRST NAME", "CARD", "SXCARD", "GENDER", "FIS CARD", "NAT CARD",
                  "FSX CARD"})) {
    S.IsRegAca = true;
    S.ListType = "REGACA";
  } else if (all({"LAST NAME", "FIRST NAME", "CARD", "GENDER", "FIS CARD", "NAT CARD"})) {
    S.IsRegOld = true;
    S.ListType = "REGOLD";
  } else if (Contains(up, "CALCULATIONDATE") && !Contains(up, "LISTNAME") &&
             !Contains(up, "LISTPUBLISHED")) {
    S.IsFisWebCalc = true;
    S.ListType = "FISWEBCALC";
  } else if (Contains(up, "LISTPUBLISHED") ||
             (!Contains(up, "PARACLASS") && !Contains(up, "PTSO"))) {
    S.IsFisWebPub = true;
    S.ListType = "FISWEBPUB";
  } else if (Contains(up, "PTSO") && !Contains(up, "LIST")) {
    S.IsAlpPntsWebPara = true;
    S.ListType = "ALPPNTSWEBPARA";
  } else if (Contains(up, "PTSO") && Contains(up, "LIST")) {
    S.IsAlpPntsWebReg = true;
    S.ListType = "ALPPNTSWEBREG";
  } else if (Contains(name, "NAT")) {
    S.IsNatOld = true;
    S.ListType = "NATOLD";
  } else if (Contains(name, "SRS")) {
    S.IsSrsOld = true;
    S.ListType = "SRSOLD";
    S.DefaultGender = "U";
    if (Contains(name, "F")) S.DefaultGender = "F";
    if (Contains(name, "M")) S.DefaultGender = "M";
  }
}

int16_t ListTypeNumberOf(const std::string& type) {
  struct Entry {
    const char* name;
    int16_t number;
  };
  static const Entry kTypes[] = {
      {"FISSKX", kFisSkx},
      {"NATACA", kNatAca},
      {"FISACA", kFisAca},
      {"NATOLD", kNatOld},
      {"SRSOLD", kSrsOld},
      {"FISORG", kFisOrg},
      {"FISALP", kFisAlp},
      {"LGRACA", kLgrAca},
      {"REGOLD", kRegOld},
      {"REGACA", kRegAca},
      {"ALPPNTSWEBREG", kAlpPntsWebReg},
      {"FISWEBCALC", kFisWebCalc},
      {"ALPPNTSWEBPARA", kAlpPntsWebPara},
      {"FISWEBPUB", kFisWebPub},
  };
  for (const Entry& e : kTypes)
    if (type == e.name) return e.number;
  return 0;
}

// ---- OPEN: layouts and checks ---------------------------------------------------------

// The fixed-column layout, its pieces checked on the sample line. False refuses the file.
bool SetFixedColumns() {
  const std::string& line = S.SampleLine;
  int nameWidth = 20, clubWidth = 10;
  const size_t slash = line.find('/');
  if (slash != std::string::npos && static_cast<int>(slash) + 1 > 37) {
    nameWidth = static_cast<int>(slash) + 1 - 17;
    clubWidth = 11;
  }
  auto set = [](int slot, int order, int start, int width) {
    S.Columns[slot] = {static_cast<int16_t>(order), static_cast<int16_t>(start),
                       static_cast<int16_t>(width)};
  };
  const int clubStart = 12 + nameWidth;
  int start = clubStart + clubWidth + (clubWidth == 11 ? 1 : 0);
  set(kSlotCard, 1, 1, 6);
  set(kSlotCategory, 2, 8, 2);
  set(kSlotWholeName, 3, 11, nameWidth);
  set(kSlotClub, 4, clubStart, clubWidth);
  set(kSlotDH, 5, start, 7);
  set(kSlotSL, 6, start += 9, 7);
  set(kSlotGS, 7, start += 9, 7);
  set(kSlotSG, 8, start += 9, 7);
  set(kSlotBirthYear, 9, start += 9, 2);

  auto piece = [&line](int slot) {
    const int from = S.Columns[slot][1] - 1;
    if (from < 0 || static_cast<size_t>(from) >= line.size()) return std::string();
    return common::TrimStr(line.substr(from, S.Columns[slot][2]));
  };
  if (!common::IsNumericText(piece(kSlotCard), false, false)) return false;
  for (int slot : {kSlotDH, kSlotSL, kSlotGS, kSlotSG, kSlotBirthYear}) {
    const std::string value = piece(slot);
    if (!value.empty() && !common::IsNumericText(value, false, false)) return false;
  }
  return true;
}

void SetDelimitedColumns() {
  // Field number of each slot 0..18 per list type, for races other than ski cross.
  // clang-format off
  static const int16_t kFisSkxCols[] = {0, 9, 10, 11, 0, 0, 0, 12, 17, 0, 0, 0, 0, 0, 25, 26, 0, 0, 8};
  static const int16_t kNatAcaCols[] = {0, 2, 3, 0, 4, 1, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0, 6};
  static const int16_t kFisAcaCols[] = {0, 2, 3, 0, 4, 1, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 0, 6};
  static const int16_t kNatOldCols[] = {0, 2, 3, 0, 4, 1, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0, 0, 0, 0};
  static const int16_t kFisOrgCols[] = {2, 0, 0, 6, 0, 0, 1, 0, 5, 7, 10, 13, 16, 0, 0, 0, 0, 0, 0};
  static const int16_t kFisAlpCols[] = {0, 3, 4, 6, 0, 0, 2, 1, 5, 7, 10, 13, 16, 19, 0, 0, 0, 0, 0};
  static const int16_t kLgrAcaCols[] = {0, 2, 3, 0, 4, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 14, 15, 0};
  static const int16_t kRegOldCols[] = {0, 1, 2, 0, 9, 6, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  static const int16_t kRegAcaCols[] = {0, 1, 2, 0, 10, 7, 3, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  static const int16_t kWebRegCols[] = {0, 2, 3, 5, 4, 1, 6, 8, 7, 13, 10, 11, 12, 14, 0, 0, 0, 0, 0};
  static const int16_t kWebCalcCols[] = {0, 8, 9, 10, 0, 0, 7, 11, 16, 18, 21, 24, 27, 30, 0, 0, 0, 0, 0};
  static const int16_t kWebParaCols[] = {0, 3, 4, 6, 5, 1, 7, 9, 8, 13, 10, 11, 12, 14, 0, 0, 0, 0, 0};
  static const int16_t kWebPubCols[] = {0, 9, 10, 11, 0, 0, 8, 12, 17, 19, 22, 25, 28, 31, 0, 0, 0, 0, 0};
  // clang-format on

  const int16_t* cols = nullptr;
  switch (S.ListTypeNo) {
    case kFisSkx: cols = kFisSkxCols; break;
    case kNatAca: cols = kNatAcaCols; break;
    case kFisAca: cols = kFisAcaCols; break;
    case kNatOld: cols = kNatOldCols; break;
    case kFisOrg: cols = kFisOrgCols; break;
    case kFisAlp: cols = kFisAlpCols; break;
    case kLgrAca: cols = kLgrAcaCols; break;
    case kRegOld: cols = kRegOldCols; break;
    case kRegAca: cols = kRegAcaCols; break;
    case kAlpPntsWebReg: cols = kWebRegCols; break;
    case kFisWebCalc: cols = kWebCalcCols; break;
    case kAlpPntsWebPara: cols = kWebParaCols; break;
    case kFisWebPub: cols = kWebPubCols; break;
    default: return;
  }
  for (int slot = 0; slot < kSlotCount; ++slot) S.Columns[slot][0] = cols[slot];

  // Columns that only some lists of a type have.
  const int16_t n = S.ColumnCount;
  if (S.ListTypeNo == kNatAca && n > 16) {
    S.Columns[kSlotGroup][0] = 17;
    ListHasGroup = true;
  }
  if (S.ListTypeNo == kNatOld) {
    if (n >= 13) S.Columns[kSlotKK][0] = 13;
    if (n >= 14) {
      S.Columns[kSlotGroup][0] = 14;
      ListHasGroup = true;
    }
  }
  if (S.ListTypeNo == kFisOrg && n >= 19) S.Columns[kSlotSC][0] = 19;
  if (S.ListTypeNo == kLgrAca) ListHasGroup = true;

  // A ski cross race takes the ski cross card as the racer's card.
  if (racefile::RaceDiscipline == "SX") {
    auto& card = S.Columns[kSlotCard][0];
    auto& card2 = S.Columns[kSlotCard2][0];
    switch (S.ListTypeNo) {
      case kFisSkx:
      case kNatAca:
      case kFisAca:
      case kNatOld:
      case kFisOrg:
      case kFisAlp:
      case kLgrAca: std::swap(card, card2); break;
      default: break;
    }
  }
}

// The field of a slot in Fields (split fields are trimmed); empty when the slot has none.
const std::string& SlotField(int slot) {
  static const std::string kNone;
  const int col = S.Columns[slot][0];
  if (col <= 0 || col > S.ColumnCount || col >= static_cast<int>(Fields.size())) return kNone;
  return Fields[col];
}

// Whether the status field two places right of a field holds "1".
bool StatusAllows(int col) {
  const int status = col + 2;
  if (col <= 0 || status > S.ColumnCount || status >= static_cast<int>(Fields.size())) return false;
  return Fields[status] == "1";
}

std::string Replaced(std::string text, const std::string& marker, const std::string& value) {
  for (size_t at = text.find(marker); at != std::string::npos;
       at = text.find(marker, at + value.size()))
    text.replace(at, marker.size(), value);
  return text;
}

// ---- OPEN: columns found by the names of a header line -----------------------------------

struct NamedField {
  int16_t field;
  const char* name;
};

// The names of each delimited layout's own header at the fields its layout reads. A list
// whose header line names its columns is read where these names stand in it.
const std::vector<NamedField>& OwnHeaderOf(int16_t listType) {
  // clang-format off
  static const std::vector<NamedField> kFisSkxNames = {{8, "Fiscode"}, {9, "Lastname"},
      {10, "Firstname"}, {11, "Nationcode"}, {12, "Gender"}, {17, "Birthyear"},
      {25, "SXpoints"}, {26, "SXpos"}};
  static const std::vector<NamedField> kNatAcaNames = {{1, "Cat"}, {2, "LastName"},
      {3, "FirstName"}, {4, "Club"}, {5, "Card"}, {6, "SXCard"}, {7, "Gender"}, {8, "Birth"},
      {9, "DHPoints"}, {10, "SLPoints"}, {11, "GSPoints"}, {12, "SGPoints"}, {13, "SCPoints"},
      {14, "SXPoints"}, {15, "SXRank"}, {16, "KKPoints"}, {17, "Group"}};
  static const std::vector<NamedField> kNatOldNames = {{1, "Cat"}, {2, "Last"}, {3, "First"},
      {4, "Club"}, {5, "Card"}, {6, "Gender"}, {7, "YOB"}, {8, "DH"}, {9, "SL"}, {10, "GS"},
      {11, "SG"}, {12, "SC"}, {13, "KK"}, {14, "ParaClass"}};
  static const std::vector<NamedField> kFisOrgNames = {{1, "Code"}, {2, "Name"}, {5, "Born"},
      {6, "Nation"}, {7, "DH"}, {10, "SL"}, {13, "GS"}, {16, "SG"}, {19, "SC"}};
  static const std::vector<NamedField> kFisAlpNames = {{1, "Gender"}, {2, "Fiscode"},
      {3, "Lastname"}, {4, "Firstname"}, {5, "Birthyear"}, {6, "Nationcode"},
      {7, "DHpoints"}, {10, "SLpoints"}, {13, "GSpoints"}, {16, "SGpoints"}, {19, "SCpoints"}};
  static const std::vector<NamedField> kLgrAcaNames = {{1, "Cat"}, {2, "LastName"},
      {3, "FirstName"}, {4, "Club"}, {5, "Card"}, {6, "Gender"}, {7, "Birth"},
      {8, "DHPoints"}, {9, "SLPoints"}, {10, "GSPoints"}, {11, "SGPoints"}, {12, "SCPoints"},
      {13, "SXPoints"}, {14, "KKPoints"}, {15, "Team"}};
  static const std::vector<NamedField> kRegOldNames = {{1, "Last Name"}, {2, "First Name"},
      {3, "Card"}, {4, "Gender"}, {5, "Birth"}, {6, "Category"}, {9, "Club"}};
  static const std::vector<NamedField> kRegAcaNames = {{1, "Last Name"}, {2, "First Name"},
      {3, "Card"}, {5, "Gender"}, {6, "Birth"}, {7, "Category"}, {10, "Club"}};
  static const std::vector<NamedField> kWebRegNames = {{1, "Cat"}, {2, "Lastname"},
      {3, "Firstname"}, {4, "Club"}, {5, "Nation"}, {6, "Card"}, {7, "YOB"}, {8, "Gender"},
      {10, "SL"}, {11, "GS"}, {12, "SG"}, {13, "DH"}, {14, "SC"}};
  static const std::vector<NamedField> kWebCalcNames = {{7, "Fiscode"}, {8, "Lastname"},
      {9, "Firstname"}, {10, "Nationcode"}, {11, "Gender"}, {16, "Birthyear"},
      {18, "DHpoints"}, {21, "SLpoints"}, {24, "GSpoints"}, {27, "SGpoints"}, {30, "ACpoints"}};
  static const std::vector<NamedField> kWebParaNames = {{1, "Cat"}, {3, "Lastname"},
      {4, "Firstname"}, {5, "Club"}, {6, "Nation"}, {7, "Card"}, {8, "YOB"}, {9, "Gender"},
      {10, "SL"}, {11, "GS"}, {12, "SG"}, {13, "DH"}, {14, "SC"}};
  static const std::vector<NamedField> kWebPubNames = {{8, "Fiscode"}, {9, "Lastname"},
      {10, "Firstname"}, {11, "Nationcode"}, {12, "Gender"}, {17, "Birthyear"},
      {19, "DHpoints"}, {22, "SLpoints"}, {25, "GSpoints"}, {28, "SGpoints"}, {31, "ACpoints"}};
  // clang-format on
  static const std::vector<NamedField> kNone;
  switch (listType) {
    case kFisSkx: return kFisSkxNames;
    case kNatAca:
    case kFisAca: return kNatAcaNames;
    case kNatOld: return kNatOldNames;
    case kFisOrg: return kFisOrgNames;
    case kFisAlp: return kFisAlpNames;
    case kLgrAca: return kLgrAcaNames;
    case kRegOld: return kRegOldNames;
    case kRegAca: return kRegAcaNames;
    case kAlpPntsWebReg: return kWebRegNames;
    case kFisWebCalc: return kWebCalcNames;
    case kAlpPntsWebPara: return kWebParaNames;
    case kFisWebPub: return kWebPubNames;
    default: return kNone;
  }
}

// A column name as compared: upper case, letters and digits only ("Birth Year" is BIRTHYEAR).
std::string NameKey(const std::string& name) {
  std::string key;
  for (char c : common::UCase(name))
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) key += c;
  return key;
}

// Other names the same column goes by in the lists; the layout's own name is looked for first.
std::vector<std::string> OtherNamesOf(const std::string& key) {
  static const std::vector<std::vector<std::string>> kSameColumn = {
      {"LASTNAME", "LAST", "NAME"},
      {"FIRSTNAME", "FIRST"},
      {"BIRTHYEAR", "YOB", "BIRTH", "BORN", "YEAROFBIRTH"},
      {"NATIONCODE", "NATION"},
      {"FISCODE", "CODE"},
      {"CAT", "CATEGORY"},
      {"GROUP", "PARACLASS", "TEAM"},
      {"DHPOINTS", "DH"},
      {"SLPOINTS", "SL"},
      {"GSPOINTS", "GS"},
      {"SGPOINTS", "SG"},
      {"SCPOINTS", "ACPOINTS", "SC", "AC"},
      {"SXPOINTS", "SX"},
      {"SXPOS", "SXRANK"},
      {"KKPOINTS", "KK"},
  };
  std::vector<std::string> keys = {key};
  for (const auto& names : kSameColumn)
    if (std::find(names.begin(), names.end(), key) != names.end())
      for (const std::string& other : names)
        if (other != key) keys.push_back(other);
  return keys;
}

// The slots the layout reads only when the sample line is long enough, with their fields.
int16_t ConditionalField(int slot) {
  if (S.ListTypeNo == kNatAca && slot == kSlotGroup) return 17;
  if (S.ListTypeNo == kNatOld && slot == kSlotKK) return 13;
  if (S.ListTypeNo == kNatOld && slot == kSlotGroup) return 14;
  if (S.ListTypeNo == kFisOrg && slot == kSlotSC) return 19;
  return 0;
}

// The slots a list cannot be read without: the name, the card, the birth year and the
// points of the race's discipline.
bool IsRequiredSlot(int slot) {
  if (slot == kSlotWholeName || slot == kSlotLastName || slot == kSlotFirstName ||
      slot == kSlotCard || slot == kSlotBirthYear)
    return true;
  const std::string d = common::TrimStr(racefile::RaceDiscipline);
  if (d == "D" || d == "DH") return slot == kSlotDH;
  if (d == "S" || d == "SL") return slot == kSlotSL;
  if (d == "G" || d == "GS") return slot == kSlotGS;
  if (d == "SG") return slot == kSlotSG;
  if (d == "SC" || d == "AC") return slot == kSlotSC;
  if (d == "SX") return slot == kSlotSX;
  if (d == "KK") return slot == kSlotKK;
  return false;
}

// A list whose header line names its columns is read by those names: each slot takes the
// field where the name of its field in the layout's own header stands, so a published list
// without some columns, or with them in another order, is read right. A required column the
// header does not name refuses the list (the failure text names it); a field beyond the
// header's last name, and every field of a header that names fewer than two of the layout's
// columns (a title line), keep the layout's positions. "" when the list may be read.
std::string FindColumnsByName() {
  const std::vector<NamedField>& own = OwnHeaderOf(S.ListTypeNo);
  if (own.empty()) return "";
  // The last line in front of the sample line holding more than blanks and tabs, read
  // forward: the list is read from its start, not line by line backwards.
  std::string headerLine;
  for (int32_t n = 1; n <= S.HeaderLines; ++n)
    if (LineAt(n).find_first_not_of(" \t") != std::string::npos) headerLine = LineAt(n);
  if (headerLine.empty()) return "";
  const int count = common::CountOccurrences(headerLine, S.Delimiter) + 1;
  const std::vector<std::string> names = SplitListLine(headerLine, count, S.Delimiter, true);
  auto fieldNamed = [&names](const std::string& key) {
    for (size_t f = 1; f < names.size(); ++f)
      if (NameKey(names[f]) == key) return static_cast<int16_t>(f);
    return static_cast<int16_t>(0);
  };
  auto ownName = [&own](int16_t field) -> const char* {
    for (const NamedField& n : own)
      if (n.field == field) return n.name;
    return nullptr;
  };
  int named = 0;
  for (const NamedField& n : own)
    if (fieldNamed(NameKey(n.name)) > 0) ++named;
  if (named < 2) return "";

  std::array<int16_t, kSlotCount> found{};
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const int16_t conditional = ConditionalField(slot);
    const int16_t partField = conditional > 0 ? conditional : S.Columns[slot][0];
    const char* name = partField > 0 ? ownName(partField) : nullptr;
    if (!name) continue;
    int16_t field = 0;
    for (const std::string& key : OtherNamesOf(NameKey(name))) {
      field = fieldNamed(key);
      if (field > 0) break;
    }
    // A field beyond the header's last name has no name that could say otherwise.
    if (field == 0 && partField >= static_cast<int16_t>(names.size())) field = partField;
    // The slots read only from a long enough line are read where the line reaches.
    if (conditional > 0 && field > S.ColumnCount) field = 0;
    if (field == 0 && conditional == 0 && IsRequiredSlot(slot))
      return Replaced(common::GetResString(kTextMissingColumn), "XcccX", name);
    found[slot] = field;
  }
  for (int slot = 0; slot < kSlotCount; ++slot) S.Columns[slot][0] = found[slot];
  if (S.ListTypeNo == kNatAca || S.ListTypeNo == kNatOld) ListHasGroup = found[kSlotGroup] > 0;
  return "";
}

// The checks of the sample line; the failure text, or "" when it passes.
std::string CheckSampleLine() {
  std::string card = SlotField(kSlotCard);
  if (!card.empty()) {
    if ((S.IsRegOld || S.IsRegAca) && card.size() >= 3 && (card[0] == 'C' || card[0] == 'c'))
      card.erase(0, 1);
    if (!common::IsNumericText(card, false, true))
      return Replaced(common::GetResString(2268), "XnnnX", card);
  }
  std::string year = SlotField(kSlotBirthYear);
  if (!year.empty()) {
    if (year.size() > 4) {
      year = Replaced(common::UCase(year), "XX/XX/", "");
      if (year.size() > 4) year = year.substr(year.size() - 4);
    }
    if (!common::IsNumericText(year, false, false))
      return Replaced(common::GetResString(2269), "XyyyX", year);
  }
  auto points = [](int slot) {
    std::string value = SlotField(slot);
    if (S.IsFisOrg && (value == "---" || value == "0") && !StatusAllows(S.Columns[slot][0]))
      value.clear();
    if (value.empty() || common::IsNumericText(value, false, false)) return std::string();
    return Replaced(common::GetResString(2270), "XpppX", value);
  };
  for (int slot : {kSlotDH, kSlotSL, kSlotGS, kSlotSG, kSlotSC, kSlotSX}) {
    const std::string failure = points(slot);
    if (!failure.empty()) return failure;
  }
  const std::string& rank = SlotField(kSlotSXRank);
  if (!rank.empty() && !common::IsNumericText(rank, false, false))
    return Replaced(common::GetResString(2271), "XrrrX", rank);
  return points(kSlotKK);
}

// Reads on to the end of the list for the progress display, then positions the list at
// its first racer.
void ReadOnAndReposition() {
  common::ShowProgress(S.LineNo, S.LineCount + 1, 1495, "None");
  Progress.Start(S.LineCount);
  for (int32_t n = S.HeaderLines + 2; n <= S.LineCount; ++n) {
    const std::string& line = LineAt(n);
    if (line.empty()) continue;
    ++S.LineNo;
    if (Contains(line, "Report finished") || line.find_first_not_of(' ') == std::string::npos) {
      --S.LineNo;
      break;
    }
    Progress.Step();
  }
  // Shown anew while open: the bar and caption reset without closing the window.
  common::ShowProgress(S.HeaderLines, S.LineCount, 1496, PointsListFileName);
  Progress.Start(S.LineCount - S.HeaderLines);
  S.LineNo = S.HeaderLines;
}

// Opens the list file and attaches its text: false when it cannot be read or is too short
// (the caller refuses it), with the whole refusal text in refusal when the text is one no
// list is written in: an encoding of two bytes a character, a line longer than any list's.
// The list type is detected on its first line.
bool AttachListFile(const std::string& path, std::string& refusal) {
  try {
    S.FileNo = static_cast<int16_t>(common::GetFreeFile());
    if (S.FileNo <= 0) return false;
    S.LineCount = 0;
    common::OpenFile(S.FileNo, path, common::FileMode::Binary, 0, common::FileAccess::Read);
    const long long length = common::FileLength(S.FileNo);
    if (length < 20) return false;
    S.DefaultGender = "B";
    const int fileNo = S.FileNo;
    if (const std::string wide = platform::WideEncodingOf(common::GetBytes(fileNo, 1, 64));
        !wide.empty()) {
      // Read byte by byte, its zeros would split every name and it would pass for no list.
      refusal = Replaced(common::GetResString(kTextWideEncoding), "XnnnX", wide);
      return false;
    }
    List.Attach([fileNo](long long offset,
                         long long count) { return common::GetBytes(fileNo, offset + 1, count); },
                length, kChunk);
    S.LineCount = List.LineCount();
    if (List.LongestLength() > kLongestListLine) {
      std::string text = Replaced(common::GetResString(kTextLineTooLong), "XnnnX",
                                  std::to_string(List.LongestLine()));
      text = Replaced(text, "XlllX", std::to_string(List.LongestLength()));
      refusal = Replaced(text, "XmmmX", std::to_string(kLongestListLine));
      return false;
    }
    if (S.LineCount > 0) Detect(LineAt(1));
  } catch (const std::exception&) {
    // A file that cannot be opened or read (missing, locked, a folder) is refused.
    return false;
  }
  return true;
}

// The international lists' header line: its delimiter, or the list is no longer taken for
// one. Gives the current line (the header, or empty for other lists).
std::string ReadInternationalHeader() {
  std::string current;
  if (S.IsFisAlp || S.IsFisSkx) {
    current = LineAt(1);
    if (common::CountOccurrences(current, ",") < 15) {
      if (common::CountOccurrences(current, "\t") >= 19) {
        S.Delimiter = "\t";
      } else {
        S.IsFisAlp = false;
        S.IsFisSkx = false;
      }
    }
    ++S.LineNo;
  }
  return current;
}

// A line of column names, told by the line as a whole: among its fields (split at commas and
// tabs, compared as column names) stand the columns every layout reads a racer by, his name,
// his card and his birth year, under one of the names the lists give them. A racer's own
// line holds his card and birth year as numbers, so a racer named like a column (a first
// name "Dh", a club "NAME") leaves his line a racer's.
bool IsColumnHeadingLine(const std::string& line) {
  static const std::vector<std::vector<std::string>> kRequiredColumns = {
      {"LASTNAME", "LAST", "NAME"},
      {"CARD", "FISCODE", "CODE"},
      {"BIRTHYEAR", "YOB", "BIRTH", "BORN", "YEAROFBIRTH"},
  };
  std::vector<std::string> keys;
  for (size_t start = 0;;) {
    const size_t end = line.find_first_of(",\t", start);
    keys.push_back(NameKey(line.substr(start, end == std::string::npos ? end : end - start)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  for (const std::vector<std::string>& names : kRequiredColumns) {
    const bool named = std::any_of(keys.begin(), keys.end(), [&names](const std::string& key) {
      return std::find(names.begin(), names.end(), key) != names.end();
    });
    if (!named) return false;
  }
  return true;
}

// The sample line: the first line after the headings, with HeaderLines set.
void FindSampleLine(std::string current) {
  while (current.empty() && S.LineNo <= S.LineCount) {
    current = LineAt(++S.LineNo);
    if (S.IsFisOrg) {
      int pos = 1;
      std::string comma = ",";
      if (!common::IsNumericText(common::TrimStr(common::NextField(pos, current, comma, "\"")),
                                 false, false))
        current.clear();
    }
    if (IsColumnHeadingLine(current)) current.clear();
  }
  S.HeaderLines = S.LineNo - 1;
  if (S.HeaderLines == 0) {
    current = LineAt(S.LineNo + 1);
    S.HeaderLines = 1;
  }
  S.SampleLine = std::move(current);
}

// A list of its header line alone (column names between delimiters) is a list without
// racers, not an unknown format.
bool IsHeaderWithoutRacers() {
  auto blank = [](const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
  };
  if (!blank(S.SampleLine)) return false;
  bool header = false, racers = false;
  for (int32_t n = 1; n <= S.LineCount; ++n) {
    if (blank(LineAt(n))) continue;
    if (n > S.HeaderLines) racers = true;
    else if (LineAt(n).find(S.Delimiter) != std::string::npos) header = true;
  }
  return header && !racers;
}

// The format and column layout from the sample line. Nothing when the list may be read,
// else the failure text of its checks (empty for a fixed-column line, which has none).
std::optional<std::string> SetLayout() {
  S.Format = common::CountOccurrences(S.SampleLine, S.Delimiter) <= 5 ? "FLAT" : "COMMA";
  if (S.Format == "FLAT") {
    if (SetFixedColumns()) return std::nullopt;
    return std::string();
  }
  S.ColumnCount = static_cast<int16_t>(
      std::min(common::CountOccurrences(S.SampleLine, S.Delimiter) + 1, 32767));
  S.QuotedFields = S.SampleLine.find('"') != std::string::npos &&
                   common::CountOccurrences(S.SampleLine, "\"") == 2 * S.ColumnCount;
  SplitListLine(S.SampleLine, S.ColumnCount, S.Delimiter, S.QuotedFields, Fields);
  S.ListTypeNo = ListTypeNumberOf(S.ListType);
  SetDelimitedColumns();
  std::string failure = FindColumnsByName();
  if (failure.empty()) failure = CheckSampleLine();
  if (failure.empty()) return std::nullopt;
  return failure;
}

std::string Open(const std::string& path, int16_t msgNo, int16_t noCategory) {
  CloseListFile();  // a list an earlier OPEN left open is not kept
  ListHasGroup = false;
  S = PointsReaderState{};
  S.LineCount = 200;
  List.Detach();
  Fields.clear();
  common::ShowProgress(0, S.LineCount, 1495, "None");

  const size_t sep = path.find_last_of("/\\");
  if (sep == std::string::npos) return Refuse(msgNo);
  PointsListFileName = common::UCase(path.substr(sep + 1));

  std::string refusal;
  if (!AttachListFile(path, refusal))
    return refusal.empty() ? Refuse(msgNo) : RefuseWithText(refusal);
  if (S.ListType.empty()) return Refuse(msgNo);
  FindSampleLine(ReadInternationalHeader());
  if (IsHeaderWithoutRacers()) return RefuseWithText(common::GetResString(kTextNoRacers));
  if (const std::optional<std::string> failure = SetLayout()) return Refuse(msgNo, *failure);
  ReadOnAndReposition();
  S.FirstRead = true;
  S.CalcCategory = noCategory == 0;
  return "*OPN*";
}

// ---- READ -----------------------------------------------------------------------------

enum class Outcome { Answer, Drop };

struct Racer {
  std::array<std::string, kSlotCount> v;  // working values by slot
};

// What READ answers for a racer when no line is built.
const std::string kRacerRead = "*RACER*";

std::string EndOfList() {
  CloseList();
  return "*EOF*";
}

void ShowRacerError(const Racer& r) {
  common::QueryBox(common::GetResString(kTextRacerError) + " " + common::UCase(r.v[kSlotLastName]) +
                       " " + r.v[kSlotFirstName],
                   common::GetResString(kTextLoadRacerError), "", common::GetResString(kTextOkay));
}

std::string JoinLine(const RacerLine& line, const std::string& delim) {
  std::string text;
  for (int f = 1; f < kSlotCount; ++f) {
    text += line.Field[f];
    if (f < kSlotCount - 1) text += delim;
  }
  return text;
}

// The whole name split into last and first names, and the nation taken out of a club
// column that carries both as "nation/club" (or "club/nation" without a nation column).
void SplitNameAndClub(Racer& r) {
  auto& v = r.v;
  if (S.Columns[kSlotWholeName][0] > 0)
    common::SplitRacerName(v[kSlotWholeName], v[kSlotLastName], v[kSlotFirstName]);
  v[kSlotLastName] = common::UCase(v[kSlotLastName]);

  std::string slash = "/";
  if (S.ListTypeNo == kNatAca || S.ListTypeNo == kFisAca || S.ListTypeNo == kLgrAca) {
    const std::string text = v[kSlotClub];
    int pos = 1;
    v[kSlotNation] = common::NextField(pos, text, slash, "");
    v[kSlotClub] = pos == -1 ? "" : common::NextField(pos, text, slash, "");
  } else if (S.Columns[kSlotClub][0] > 0 && S.Columns[kSlotNation][0] == 0) {
    const std::string text = v[kSlotClub];
    if (text.find('/') == std::string::npos) {
      v[kSlotNation] = " ";
    } else {
      int pos = 1;
      v[kSlotClub] = common::NextField(pos, text, slash, "");
      v[kSlotNation] = pos == -1 ? "" : common::NextField(pos, text, slash, "");
    }
  }
}

// The first racer read asks once whether categories are worked out from the birth year.
void AskCategoryOnFirstRead() {
  if (!S.FirstRead) return;
  if (S.CalcCategory) {
    const int pressed =
        common::QueryBox(common::GetResString(2007) + kNewLine + common::GetResString(3054),
                         common::GetResString(1100), common::GetResString(2143));
    if (pressed == 1) S.CalcCategory = false;
  }
  S.FirstRead = false;
}

// A birth year of one or two characters gets its century (a zero year stays); the category
// follows the age for international lists, or the race level when asked for.
void CompleteBirthYearAndCategory(Racer& r, bool delimited) {
  auto& v = r.v;
  bool zeroYear = false;
  if (delimited) {
    const std::string& raw = SlotField(kSlotBirthYear);
    zeroYear =
        !raw.empty() && common::IsNumericText(raw, false, false) && common::LeadingNumber(raw) <= 0;
  }
  if (!zeroYear && v[kSlotBirthYear].size() <= 2) {
    const std::string year = common::TrimStr(v[kSlotBirthYear]);
    v[kSlotBirthYear] = year.empty() ? " " : WidenBirthYear(year);
  }

  if (S.IsFisAlp || S.IsFisSkx || S.IsFisOrg || S.IsFisWebCalc || S.IsFisWebPub) {
    std::string level = racefile::RaceLevel;
    entry::CalcAgeCategory(v[kSlotBirthYear], v[kSlotCategory], level);
  }
  if (S.CalcCategory) entry::CategoryByRaceLevel(v[kSlotCategory], v[kSlotBirthYear]);
}

// A missing gender from the card number, the list's default or the operator; "L" and "W"
// read as "F". Anything but "M" or "F" is a racer error: a numeric one drops the racer (or
// answers empty for a fixed list), any other ends the list with "*ERR*".
std::optional<Outcome> SettleGender(Racer& r, bool delimited, std::string& answer) {
  std::string& gender = r.v[kSlotGender];
  if (gender.empty()) {
    if (S.DefaultGender == "B") {
      const std::string& card = r.v[kSlotCard];
      if (card.size() > 4) {
        const std::string padded = std::string(card.size() < 6 ? 6 - card.size() : 0, '0') + card;
        const char third = padded[padded.size() - 6 + 2];
        gender = third >= '5' && third <= '9' ? "F" : "M";
      }
    } else if (S.DefaultGender == "M" || S.DefaultGender == "F") {
      gender = S.DefaultGender;
    } else if (S.DefaultGender == "U") {
      const std::string asked = entry::AskRacerGender();
      if (asked != "M" && asked != "F") {
        ShowRacerError(r);
        CloseList();
        answer = "*ERR*";
        return Outcome::Answer;
      }
      S.DefaultGender = asked;
      gender = asked;
    }
  }
  if (gender == "L" || gender == "W") gender = "F";
  if (gender == "M" || gender == "F") return std::nullopt;
  ShowRacerError(r);
  if (common::IsNumericText(gender, false, false)) {
    if (delimited) return Outcome::Drop;
    answer.clear();
    return Outcome::Answer;
  }
  CloseList();
  answer = "*ERR*";
  return Outcome::Answer;
}

// The racer's values, trimmed, move into its line: they are not needed after this.
RacerLine MoveIntoLine(Racer& r) {
  RacerLine line;
  for (int f = 1; f < kSlotCount; ++f) {
    std::string& value = r.v[f];
    const std::string_view kept = TrimmedView(value);
    if (kept.size() != value.size()) value = std::string(kept);
    line.Field[f] = std::move(value);
  }
  line.Field[kSlotLastName] = common::UCase(std::move(line.Field[kSlotLastName]));
  line.Field[kSlotFirstName] = common::ProperCase(line.Field[kSlotFirstName]);
  return line;
}

// Steps C and D: the racer completed, cleaned up and built into its line. Drop means the
// racer yields no line and a delimited list reads on.
// outDelim null builds no line: a racer read answers kRacerRead.
Outcome Complete(Racer& r, bool delimited, const std::string* outDelim, RacerLine* out,
                 std::string& answer) {
  SplitNameAndClub(r);
  AskCategoryOnFirstRead();
  CompleteBirthYearAndCategory(r, delimited);
  if (const std::optional<Outcome> refused = SettleGender(r, delimited, answer)) return *refused;
  for (int slot : {kSlotDH, kSlotSL, kSlotGS, kSlotSG, kSlotSC, kSlotSX, kSlotKK})
    if (r.v[slot] == "---") r.v[slot].clear();

  RacerLine line = MoveIntoLine(r);
  if (delimited && line.Field[kSlotLastName].empty()) return Outcome::Drop;
  answer = outDelim ? JoinLine(line, *outDelim) : kRacerRead;
  if (out) *out = std::move(line);
  return Outcome::Answer;
}

std::string Piece(const std::string& line, int slot) {
  const int from = S.Columns[slot][1] - 1;
  if (from < 0 || static_cast<size_t>(from) >= line.size()) return "";
  return line.substr(from, S.Columns[slot][2]);
}

std::string ReadFixed(const std::string* outDelim, RacerLine* out) {
  if (++S.LineNo > S.LineCount) return EndOfList();
  const std::string& line = LineAt(S.LineNo);
  Progress.Step();
  Racer r;
  auto& v = r.v;
  v[kSlotWholeName] = Piece(line, kSlotWholeName);
  v[kSlotCard] = Piece(line, kSlotCard);
  v[kSlotCategory] = Piece(line, kSlotCategory);
  v[kSlotClub] = Piece(line, kSlotClub);
  v[kSlotDH] = Piece(line, kSlotDH);
  // A letter in front of the downhill points is the club's last character.
  if (!v[kSlotDH].empty() && static_cast<unsigned char>(v[kSlotDH][0]) > '9') {
    v[kSlotClub] += v[kSlotDH][0];
    v[kSlotDH].erase(0, 1);
  }
  v[kSlotSL] = Piece(line, kSlotSL);
  v[kSlotGS] = Piece(line, kSlotGS);
  v[kSlotSG] = Piece(line, kSlotSG);
  v[kSlotBirthYear] = Piece(line, kSlotBirthYear);
  std::string answer;
  Complete(r, false, outDelim, out, answer);
  return answer;
}

std::string ReadDelimited(const std::string* outDelim, RacerLine* out) {
  for (;;) {
    if (++S.LineNo > S.LineCount) return EndOfList();
    const std::string& line = LineAt(S.LineNo);
    if (line.empty()) continue;
    Progress.Step();
    SplitListLine(line, S.ColumnCount, S.Delimiter, S.QuotedFields, Fields);

    Racer r;
    auto& v = r.v;
    for (int slot = 0; slot < kSlotCount; ++slot) v[slot] = SlotField(slot);
    if (v[kSlotClub].size() > 5) v[kSlotClub].clear();
    if (v[kSlotCard].empty()) v[kSlotCard] = "0000000";
    if (v[kSlotBirthYear].size() > 4) {
      std::string year = Replaced(common::UCase(v[kSlotBirthYear]), "XX/XX/", "01/01/");
      v[kSlotBirthYear] = year.substr(year.size() - 4);
    }
    if (S.IsFisOrg) {
      for (int slot : {kSlotDH, kSlotSL, kSlotGS, kSlotSG, kSlotKK}) {
        std::string& p = v[slot];
        if ((p == "---" || p == "0") && !StatusAllows(S.Columns[slot][0])) p.clear();
      }
      for (int slot : {kSlotSC, kSlotSX}) {
        std::string& p = v[slot];
        if ((p == "---" || common::LeadingNumber(p) == 0) && !StatusAllows(S.Columns[slot][0]))
          p.clear();
      }
    }
    if (!ListHasGroup) {
      v[kSlotGroup].clear();
    } else if (S.IsLgrAca) {
      v[kSlotGroup] = common::UCase(v[kSlotGroup]);
    }
    if (v[kSlotCard2].empty()) v[kSlotCard2] = "0000000";
    if (S.IsFisOrg && (v[kSlotCard] == "Code" || Contains(common::UCase(v[kSlotCard]), "PRINTED")))
      continue;

    std::string answer;
    if (Complete(r, true, outDelim, out, answer) == Outcome::Drop) continue;
    return answer;
  }
}

std::string Read(int16_t msgNo, const std::string* outDelim, RacerLine* out) {
  if (S.Format != "FLAT" && S.Format != "COMMA") return Refuse(msgNo);
  // The list was closed at its end or after an error: nothing is left to read.
  if (S.FileNo == 0) return "*EOF*";
  return S.Format == "FLAT" ? ReadFixed(outDelim, out) : ReadDelimited(outDelim, out);
}

std::string Close() {
  if (S.FileNo > 0) CloseList();
  return "*CLS*";
}

}  // namespace

const PointsReaderState& ReaderState() { return S; }

std::vector<std::string> ListTextLines(std::string_view bytes, size_t chunk) {
  ListText text;
  text.Attach(
      [bytes](long long offset, long long count) {
        return std::string(bytes.substr(static_cast<size_t>(offset), static_cast<size_t>(count)));
      },
      static_cast<long long>(bytes.size()), chunk);
  std::vector<std::string> lines;
  std::string line;
  while (text.NextLine(line)) lines.push_back(line);
  return lines;
}

std::vector<std::string> SplitListLine(const std::string& line, int columnCount,
                                       const std::string& delimiter, bool quotedFields) {
  std::vector<std::string> fields;
  SplitListLine(line, columnCount, delimiter, quotedFields, fields);
  return fields;
}

void SplitListLine(const std::string& line, int columnCount, const std::string& delimiter,
                   bool quotedFields, std::vector<std::string>& fields) {
  fields.resize(static_cast<size_t>(std::max(columnCount, 0)) + 1);
  for (std::string& field : fields) field.clear();  // their room is kept for the next line
  // Two scans of the line: find_first_of would search the set once per character.
  if (delimiter.size() == 1 && line.find('"') == std::string::npos &&
      line.find('&') == std::string::npos) {
    // Without quotes and entities each field simply runs to the next delimiter.
    const char d = delimiter[0];
    size_t start = 0;
    for (int index = 1; index <= columnCount; ++index) {
      const size_t end = std::min(line.find(d, start), line.size());
      const std::string_view piece = std::string_view(line).substr(start, end - start);
      std::string& field = fields[static_cast<size_t>(index)];
      if (piece.find(',') == std::string_view::npos) {
        field.assign(TrimmedView(piece));
      } else {
        field.assign(piece);
        if (d == '\t') std::replace(field.begin(), field.end(), ',', '.');
        field.erase(std::remove(field.begin(), field.end(), ','), field.end());
        field = common::TrimStr(field);
      }
      if (end >= line.size()) break;
      start = end + 1;
    }
    return;
  }
  const std::string quote = quotedFields ? "\"" : "";
  std::string text = Replaced(line, "&nbsp;", "");
  if (delimiter == "\t") std::replace(text.begin(), text.end(), ',', '.');
  std::string delim = delimiter;
  int pos = 1;
  int index = 0;
  do {
    std::string field = common::NextField(pos, text, delim, quote);
    field.erase(std::remove(field.begin(), field.end(), ','), field.end());
    if (field.size() > 1 && field.front() == '"' && field.back() == '"')
      field = field.substr(1, field.size() - 2);
    if (++index <= columnCount) fields[static_cast<size_t>(index)] = common::TrimStr(field);
  } while (pos != -1);
}

std::string WidenBirthYear(const std::string& year) {
  const std::string y = common::TrimStr(year);
  if (y.empty() || y.size() > 2 ||
      !std::all_of(y.begin(), y.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return year;
  const int value = std::stoi(y);
  const int thisYear = platform::Now().year;
  const int full = 2000 + value <= thisYear ? 2000 + value : 1900 + value;
  return std::to_string(full);
}

std::string ReadRacerRec(const std::string& path, const std::string& command, int16_t msgNo,
                         const std::string& outDelim, int16_t noCategory, RacerLine* racer) {
  const std::string word = common::UCase(command);
  try {
    if (word == "OPEN") return Open(path, msgNo, noCategory);
    if (word == "READ") return Read(msgNo, &outDelim, racer);
    if (word == "CLOSE") return Close();
  } catch (const std::exception&) {
    // The reader lets no error of its own steps escape: the list is given up.
    if (word == "OPEN") return Refuse(msgNo);
    CloseList();
    return "*ERR*";
  }
  selftest::MsgBox("Unknown ReadRacerRec Command", selftest::MB_OK);
  CloseList();
  return "*ERR*";
}

ReadResult ReadRacer(int16_t msgNo, RacerLine& racer) {
  std::string answer;
  try {
    answer = Read(msgNo, nullptr, &racer);
  } catch (const std::exception&) {
    // As READ: the list is given up.
    CloseList();
    return ReadResult::Error;
  }
  if (answer == kRacerRead) return ReadResult::Racer;
  if (answer == "*EOF*") return ReadResult::End;
  if (answer.empty()) return ReadResult::Dropped;
  return ReadResult::Error;
}

void ResetPointsReader() {
  CloseListFile();
  S = PointsReaderState{};
  List.Detach();
  Fields.clear();
  PointsListFileName.clear();
  ListHasGroup = false;
}

}  // namespace points
