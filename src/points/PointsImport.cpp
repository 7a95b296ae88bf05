#include "points/PointsImport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>

#include "common/ErrorMessageBox.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/LineBuffer.h"
#include "common/NumberText.h"
#include "common/Paths.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Text.h"
#include "points/ParaFactors.h"
#include "points/SeriesOptions.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "racers/RacerState.h"
#include "racers/RacerTables.h"

namespace points {

std::string PointsDbPath;
std::unique_ptr<platform::TableDatabase> PointsDb;
std::unique_ptr<platform::TableRecordset> PointsRecordset;
bool PickListLoaded = false;
PickerLines PickRacerLines;

namespace {

constexpr const char* kSource = "LoadPointsListToDatabase";
constexpr int16_t kUnrecognised = 1229;

// The list is closed on every way out of the import (the reader's CLOSE also unloads the
// reader's progress window while the list is open).
class ListCloser {
 public:
  explicit ListCloser(const std::string& path) : path_(path) {}
  ~ListCloser() {
    try {
      ReadRacerRec(path_, "Close", kUnrecognised, ",", 0);
    } catch (...) {
    }
  }
  ListCloser(const ListCloser&) = delete;
  ListCloser& operator=(const ListCloser&) = delete;

 private:
  std::string path_;
};

std::string Fit(const std::string& text, size_t width) {
  std::string t = text.substr(0, std::min(text.size(), width));
  t.resize(width, ' ');
  return t;
}

std::string Cut(const std::string& text, size_t width) {
  return text.size() > width ? text.substr(0, width) : text;
}

std::string Level() { return common::TrimStr(racefile::RaceLevel); }

// The file chooser with the checks of the file and its name; "" when cancelled.
std::string ChooseListFile(bool& seriesPermission) {
  const std::string filter = common::GetResString(1090) + " (*.txt,*.csv)|*.txt;*.csv|" +
                             common::GetResString(1091) + " (*.pts)|*.pts|" +
                             common::GetResString(1092) + " (*.*)|*.*";
  for (;;) {
    seriesPermission = false;
    const std::string path =
        shell::ChooseFileLastPath(common::GetResString(1089), "Points Path", filter, 1);
    if (path.empty()) return "";
    const int state = common::FileExists(path);
    common::ErrState = 0;
    if (state == -1) {
      common::ShowErrorMessage(1115);
      continue;
    }
    std::string drive, folder;
    const std::string name = common::SplitFilePath(path, drive, folder);
    if (state != 1) {
      // Missing, a folder, or unreadable: named, and chosen again.
      common::ShowErrorMessage(common::GetResString(2006) + "\r\n" + name);
      continue;
    }
    // Only a copy of the name is upper-cased; the path keeps its real case for opening.
    const std::string upper = common::UCase(name);
    bool known = false;
    for (const char* word : {"FIS", "ALFP", "ALEX", "FSEX", "NAT", "LGR", "SRS"})
      known = known || upper.find(word) != std::string::npos;
    if (!known) {
      common::ShowMsgNo(26);
      continue;
    }
    if (Level() == "SRS") {
      const size_t nat = upper.find("NAT");
      if (nat != std::string::npos && nat > 0) {
        common::ShowMsgNo(27);
        continue;
      }
      if (upper.find("FIS") != std::string::npos) {
        if (racefile::SeriesType == 0 && ShowSeriesOptions) ShowSeriesOptions();
        if (racefile::SeriesProvince != 9 && racefile::SeriesProvince != 11) {
          common::ShowMsgNo(28);
          continue;
        }
        seriesPermission = true;
      }
    }
    return path;
  }
}

void DeleteFileIfThere(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(common::NativePath(path), ec);
}

// The import given up: nothing stays open, the database file is gone.
std::string CleanUp() {
  ReleasePickDatabase(true);
  return "";
}

// Entries 9..16 put right for the table: missing and out-of-range discipline points take
// the default text (in a series race only when it loads a permitted FIS list).
void ApplyPointsRules(RacerLine& e, bool seriesPermission) {
  const bool series = Level() == "SRS";
  const std::string fallback = series ? "0.00" : "999.00";
  for (int f : {kSlotDH, kSlotSL, kSlotGS, kSlotSG, kSlotSC, kSlotKK}) {
    std::string& v = e.Field[f];
    if (v.empty()) v = fallback;
    if (series && !seriesPermission) continue;
    const double n = common::LeadingNumber(v);
    if (n > 999 || n == 990 || n == 999 || n == 999.99) v = fallback;
  }
  std::string& sx = e.Field[kSlotSX];
  if (sx.empty()) sx = "0.00";
  if (common::LeadingNumber(sx) > 1000) sx = "1000.00";
  std::string& rank = e.Field[kSlotSXRank];
  rank = rank.empty() ? "0" : common::TrimStr(rank);
}

// The row's values in the table's field order; the fields' places are looked up once.
class RowValues {
 public:
  explicit RowValues(const platform::TableRecordset& table) {
    const std::vector<platform::DbField> fields = table.Fields();
    static const char* const kNames[] = {"Nam", "Nat", "Clb", "Cat", "Crd", "Gdr",
                                         "BYr", "pDH", "pSL", "pGS", "pSG", "pSC",
                                         "pSX", "rSX", "pKK", "Grp", "Crd2"};
    for (size_t k = 0; k < std::size(kNames); ++k) {
      size_t at = 0;
      while (at < fields.size() && fields[at].name != kNames[k]) ++at;
      if (at == fields.size())
        throw platform::TableDbError(std::string("Item not found in this collection: ") +
                                     kNames[k]);
      place_[k] = at;
    }
    values_.resize(fields.size());
  }

  // The values are written over those of the row before, whose texts keep their room.
  const std::vector<platform::DbValue>& Of(const PickRow& row) {
    size_t k = 0;
    for (const std::string* text :
         {&row.Nam, &row.Nat, &row.Clb, &row.Cat, &row.Crd, &row.Gdr, &row.BYr})
      SetText(values_[place_[k++]], *text);
    for (double number : {row.pDH, row.pSL, row.pGS, row.pSG, row.pSC, row.pSX})
      SetNumber(values_[place_[k++]], number);
    SetText(values_[place_[k++]], row.rSX);
    SetNumber(values_[place_[k++]], row.pKK);
    SetText(values_[place_[k++]], row.Grp);
    SetText(values_[place_[k]], row.Crd2);
    return values_;
  }

 private:
  static void SetText(platform::DbValue& value, const std::string& text) {
    value.kind = platform::DbValue::Kind::Text;
    value.text.assign(text);
    value.number = 0;
  }
  static void SetNumber(platform::DbValue& value, double number) {
    value.kind = platform::DbValue::Kind::Number;
    value.text.clear();
    value.number = number;
  }
  std::array<size_t, 17> place_{};
  std::vector<platform::DbValue> values_;
};

// The key of a picker line as the table holds it: the name (columns 1-40) and the card
// (64-70), both taken unchanged from the row, without trailing blanks.
std::string_view Trimmed(std::string_view text) {
  const size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}
std::string_view NameOf(const PickerLines& lines, size_t k) { return Trimmed(lines.Name(k)); }
std::string_view CardOf(const PickerLines& lines, size_t k) {
  return Trimmed(lines.Rest(k).substr(63 - PickerLines::kNameWidth, 7));
}

// Fields of a picker line ordered as the table orders their texts: without trailing
// blanks, by their UTF-8 bytes, that is by the letters' code points (Windows-1252 places
// the euro sign and its neighbours below the accented letters, Unicode above them).
int CompareField(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  // A blank where they part, or no parting, may be where one of them ends.
  if (i == n || a[i] == ' ' || b[i] == ' ') {
    const size_t endA = Trimmed(a).size(), endB = Trimmed(b).size();
    if (i >= endA || i >= endB) return endA == endB ? 0 : (endA < endB ? -1 : 1);
  }
  const char32_t x = platform::Cp1252ToCodePoint(static_cast<unsigned char>(a[i]));
  const char32_t y = platform::Cp1252ToCodePoint(static_cast<unsigned char>(b[i]));
  return x < y ? -1 : 1;
}

bool KeyOrder(const PickerLines& lines, size_t a, size_t b) {
  const int names = CompareField(lines.Name(a), lines.Name(b));
  constexpr size_t kCard = 63 - PickerLines::kNameWidth;
  return names != 0
             ? names < 0
             : CompareField(lines.Rest(a).substr(kCard, 7), lines.Rest(b).substr(kCard, 7)) < 0;
}

// The keys already taken, as places in the list of picker lines: open addressing over a
// table of places, which costs far less than a node per key. Each slot keeps the upper half
// of its key's hash beside the place, so a probe reads a line only when those agree.
class TakenKeys {
 public:
  TakenKeys(const PickerLines& lines, size_t expected) : lines_(lines) { Grow(expected); }
  // False when the line at place already has the key of an earlier one.
  bool Take(uint32_t place) {
    if ((count_ + 1) * 4 > slots_.size() * 3) Grow(slots_.size());
    const size_t hash = Hash(place);
    const uint64_t slot = Fingerprint(hash) | place;
    for (size_t k = hash & mask_;; k = (k + 1) & mask_) {
      if (slots_[k] == kEmpty) {
        slots_[k] = slot;
        ++count_;
        return true;
      }
      if ((slots_[k] ^ slot) >> 32 == 0 && Same(static_cast<uint32_t>(slots_[k]), place))
        return false;
    }
  }

 private:
  static constexpr uint64_t kEmpty = UINT64_MAX;
  static uint64_t Fingerprint(size_t hash) { return static_cast<uint64_t>(hash) >> 32 << 32; }
  size_t Hash(uint32_t place) const {
    return std::hash<std::string_view>()(NameOf(lines_, place)) * 31 +
           std::hash<std::string_view>()(CardOf(lines_, place));
  }
  bool Same(uint32_t a, uint32_t b) const {
    return NameOf(lines_, a) == NameOf(lines_, b) && CardOf(lines_, a) == CardOf(lines_, b);
  }
  // Room for expected keys with a quarter of the table free.
  void Grow(size_t expected) {
    size_t size = 16;
    while (size * 3 < expected * 4 + 4) size *= 2;
    std::vector<uint64_t> old = std::move(slots_);
    slots_.assign(size, kEmpty);
    mask_ = size - 1;
    count_ = 0;
    for (uint64_t slot : old)
      if (slot != kEmpty) Take(static_cast<uint32_t>(slot));
  }
  const PickerLines& lines_;
  std::vector<uint64_t> slots_;
  size_t mask_ = 0, count_ = 0;
};

// STRNUM texts of values met before: a list repeats its points and ranks thousands of
// times. Only values far below the largest a column holds are kept, since STRNUM shows no
// message for them and so is a plain function of the value. Values are told apart by their
// bits (a negative zero is not a zero), in a table of fixed size emptied when it fills.
class NumberTexts {
 public:
  NumberTexts(int width, int decimals) : width_(width), decimals_(decimals) {}
  std::string Of(double value) {
    if (!(std::fabs(value) < 1000)) return common::STRNUM(value, width_, decimals_);
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    if (slots_.empty()) slots_.resize(kSlots);
    size_t k = Spread(bits);
    for (; slots_[k].size != 0; k = (k + 1) & (kSlots - 1))
      if (slots_[k].bits == bits) return std::string(slots_[k].text, slots_[k].size);
    std::string text = common::STRNUM(value, width_, decimals_);
    if (text.empty() || text.size() > sizeof(Slot::text)) return text;
    if ((count_ + 1) * 4 > kSlots * 3) {
      for (Slot& slot : slots_) slot.size = 0;
      count_ = 0;
      k = Spread(bits);
    }
    Slot& slot = slots_[k];
    slot.bits = bits;
    slot.size = static_cast<uint8_t>(text.size());
    std::memcpy(slot.text, text.data(), text.size());
    ++count_;
    return text;
  }

 private:
  static constexpr size_t kSlots = 16384;
  struct Slot {
    uint64_t bits = 0;
    uint8_t size = 0;  // 0: an empty slot
    char text[15] = {};
  };
  static size_t Spread(uint64_t bits) {
    return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ULL) >> 50) & (kSlots - 1);
  }
  int width_, decimals_;
  std::vector<Slot> slots_;
  size_t count_ = 0;
};

// The texts of one import; each call without them formats anew.
struct ImportTexts {
  NumberTexts rank{4, 3}, points{-4, 2};
};

PickRow PickRowOf(const RacerLine& racer, ImportTexts* texts) {
  const auto& e = racer.Field;
  PickRow row;
  row.Nam = Fit(e[kSlotLastName] + " " + e[kSlotFirstName], 40);
  // Texts longer than their columns are cut (a fixed-column club is ten characters wide).
  row.Nat = e[kSlotNation].empty() ? " " : Cut(e[kSlotNation], 5);
  row.Clb = e[kSlotClub].empty() ? " " : Cut(e[kSlotClub], 5);
  std::string category = e[kSlotCategory];
  category.erase(std::remove(category.begin(), category.end(), 'r'), category.end());
  if (category.empty()) category = "  ";
  if (e[kSlotCategory].empty() && e[kSlotBirthYear].empty()) category = "SR";
  row.Cat = Cut(category, 3);
  const std::string& card = e[kSlotCard];
  if (card.empty()) row.Crd = "0000000";
  else
    row.Crd =
        card.size() >= 7 ? card.substr(card.size() - 7) : std::string(7 - card.size(), ' ') + card;
  row.Gdr = Cut(e[kSlotGender], 1);
  row.BYr = e[kSlotBirthYear].empty() ? "1900" : Cut(e[kSlotBirthYear], 4);
  row.pDH = common::LeadingNumber(e[kSlotDH]);
  row.pSL = common::LeadingNumber(e[kSlotSL]);
  row.pGS = common::LeadingNumber(e[kSlotGS]);
  row.pSG = common::LeadingNumber(e[kSlotSG]);
  row.pSC = common::LeadingNumber(e[kSlotSC]);
  row.pSX = common::LeadingNumber(e[kSlotSX]);
  const double rank = common::LeadingNumber(e[kSlotSXRank]);
  row.rSX = Cut(texts ? texts->rank.Of(rank) : common::STRNUM(rank, 4, 3), 10);
  row.pKK = common::LeadingNumber(e[kSlotKK]);
  row.Grp = Fit(common::UCase(e[kSlotGroup]), 10);
  row.Crd2 = Fit(e[kSlotCard2], 7);
  return row;
}

std::string PickerLine(const PickRow& row, ImportTexts* texts) {
  // Each piece written over the line in place, blank-filled or cut to its width.
  std::string line(78, ' ');
  auto put = [&line](const std::string& text, size_t column, size_t width) {
    const size_t n = std::min(text.size(), width);
    line.replace(column - 1, n, text, 0, n);
    std::fill_n(line.begin() + static_cast<std::ptrdiff_t>(column - 1 + n), width - n, ' ');
  };
  put(row.Nam, 1, 40);
  if (RaceParaFactors().isParaActive()) {
    put(row.Grp, 41, 10);
  } else {
    put(row.Nat, 41, 5);
    put(row.Clb, 47, 5);
  }
  put(row.Cat, 53, 3);
  put(row.Gdr + " ", 57, 2);
  put(row.BYr, 59, 4);
  put(row.Crd, 64, 7);
  const std::string d = racefile::RaceDiscipline;
  const double* points = nullptr;
  if (d == " D" || d == "D" || d == "DH") points = &row.pDH;
  else if (d == " S" || d == "S" || d == "SL") points = &row.pSL;
  else if (d == " G" || d == "G" || d == "GS") points = &row.pGS;
  else if (d == "SG") points = &row.pSG;
  else if (d == "SC" || d == "AC") points = &row.pSC;
  else if (d == "SX") points = &row.pSX;
  else if (d == "KK") points = &row.pKK;
  std::string column(7, ' ');
  if (points) {
    const std::string text = texts ? texts->points.Of(*points) : common::STRNUM(*points, -4, 2);
    column = text.size() >= 7 ? text : std::string(7 - text.size(), ' ') + text;
  }
  put(column, 72, 7);
  return line;
}

}  // namespace

PickRow PickRowOf(const RacerLine& racer) { return PickRowOf(racer, nullptr); }

std::string PickerLine(const PickRow& row) { return PickerLine(row, nullptr); }

void ReleasePickDatabase(bool deleteFile) {
  PointsRecordset.reset();
  if (PointsDb) PointsDb->Close();
  PointsDb.reset();
  if (deleteFile && !PointsDbPath.empty()) DeleteFileIfThere(PointsDbPath);
}

std::string LoadPointsListToDatabase() {
  bool seriesPermission = false;
  const std::string path = ChooseListFile(seriesPermission);
  if (path.empty()) return "";
  ListCloser closer(path);

  // The pick database made anew: an earlier one is let go and its file, of any size,
  // replaced.
  ReleasePickDatabase(false);
  PickRacerLines.clear();
  PointsDbPath = common::AddExt(racefile::RaceFolder + "PickRacers", "mdb");
  const bool made = common::TrapErrors(kSource, [] {
    ReleasePickDatabase(true);
    PointsDb = platform::TableDatabase::Create(common::NativePath(PointsDbPath));
    // The list's rows are written through a small cache: the picker lines are what the
    // import holds.
    PointsDb->LimitCache(256);
    racers::CreateDbTable(*PointsDb, "PickRacers");
    PointsRecordset = std::make_unique<platform::TableRecordset>(*PointsDb, "PickRacers");
  });
  if (!made) return CleanUp();

  if (ReadRacerRec(path, "Open", kUnrecognised, ",", 0) != "*OPN*") return CleanUp();

  // Rows are added in one transaction; a second racer of the same name and card is
  // dropped, as the table's unique key would refuse it (trailing blanks do not count).
  // Only the picker line of each row is kept: it holds the key.
  const std::string gender = common::TrimStr(racefile::RaceGender);
  PickerLines lines;         // of the rows tried, in list order
  std::vector<bool> stored;  // per line: its row is in the table
  const auto expected = static_cast<size_t>(
      std::max(ReaderState().LineCount - ReaderState().HeaderLines, int32_t{0}));
  // Room for the longest lines: the pages of what goes unused are never touched.
  lines.reserve(expected, expected * (1 + PickerLines::kWidth));
  TakenKeys keys(lines, expected);
  std::unique_ptr<RowValues> values;
  std::string answer;
  RacerLine racer;
  ImportTexts texts;
  common::TrapErrors(kSource, [] { PointsDb->BeginTransaction(); });
  for (;;) {
    common::ErrState = 0;
    const ReadResult read = ReadRacer(kUnrecognised, racer);
    if (read == ReadResult::Error || read == ReadResult::End) {
      answer = read == ReadResult::End ? "*EOF*" : "*ERR*";
      break;
    }
    if (read == ReadResult::Dropped) continue;
    std::string& category = racer.Field[kSlotCategory];
    category.erase(std::remove(category.begin(), category.end(), 'r'), category.end());
    if (racer.Field[kSlotGender] != gender && gender != "B") continue;
    ApplyPointsRules(racer, seriesPermission);
    const PickRow row = PickRowOf(racer, &texts);
    lines.push_back(PickerLine(row, &texts));
    if (!keys.Take(static_cast<uint32_t>(lines.size() - 1))) {
      lines.pop_back();
      continue;
    }
    const bool added = common::TrapErrors(kSource, [&row, &values] {
      if (!values) values = std::make_unique<RowValues>(*PointsRecordset);
      PointsRecordset->AddRow(values->Of(row));
    });
    stored.push_back(added);
  }
  common::TrapErrors(kSource, [] { PointsDb->CommitTransaction(); });
  // A row the table did not take loses its line; its key stayed taken while reading, so
  // a later racer of the same key was dropped too.
  lines.KeepIf([&stored](size_t k) { return stored[k]; });
  stored = {};

  if (answer != "*EOF*") return CleanUp();
  if (lines.empty()) {
    common::ShowMsgNo(30);
    return CleanUp();
  }

  // The picker's lines in the table's key order, from the rows as they were stored.
  ReadRacerRec(path, "Close", kUnrecognised, ",", 0);
  const std::string discipline = racefile::RaceDiscipline;
  if (discipline == "SC" || discipline == "AC") racers::ScSeedDiscipline = discipline;
  common::ProgressGuard progress(0, static_cast<int>(lines.size()) + 1, 1497, "None");
  lines.Sort([&lines](uint32_t a, uint32_t b) { return KeyOrder(lines, a, b); });
  const size_t every = std::max<size_t>(1, lines.size() / 200);  // a repaint per line costs
  for (size_t k = 0; k < lines.size(); ++k)
    if ((k + 1) % every == 0) common::StepProgress(static_cast<int>(every));
  PickRacerLines = std::move(lines);
  common::TrapErrors(kSource, [] { PointsRecordset->SetIndex("PrimaryKey"); });
  return "Okay";
}

}  // namespace points
