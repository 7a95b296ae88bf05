#include "skicross/SXRankStore.h"

#include <algorithm>
#include <cstdio>

#include "common/DialogScript.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "skicross/LadderBibsModel.h"
#include "skicross/LadderSlots.h"

namespace hf = racefile::hf;
namespace rf = racefile::rf;

namespace skicross {

std::function<void()> ShowLadderBibsForm;

namespace {

constexpr size_t kStart = 1, kBib = 2, kKey = 3, kPosition = 4;
constexpr int kShortestOrderInput = 30;

std::string Res(int number) { return common::GetResString(number); }
std::string& Fld(int field) { return racefile::cFLD[static_cast<size_t>(field)][1]; }

bool IsStatusKey(const std::string& key) {
  return key == "997.00" || key == "998.00" || key == "999.00";
}

std::string Digits(size_t value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width)
    text.insert(0, static_cast<size_t>(width) - text.size(), '0');
  return text;
}

// Key ascending; among equal keys the later starter first. Rows beyond n stay put.
void SortRanks(SXRankTable& table, int n) {
  SXRankTable rows(table.begin(), table.begin() + n + 1);
  common::SortRowsByKeys(rows, "3-A,1-D");
  std::move(rows.begin(), rows.end(), table.begin());
}

// The bibs of the rows whose key is the given one, trimmed and joined by ","; count gets
// their number.
std::string BibList(const SXRankTable& table, int n, const std::string& key, int& count) {
  std::string list;
  count = 0;
  for (int r = 1; r <= n; ++r) {
    const auto& row = table[static_cast<size_t>(r)];
    if (row[kKey] != key) continue;
    if (count++ > 0) list += ",";
    list += common::TrimStr(row[kBib]);
  }
  return list;
}

// Asks the order of the bibs in the list; the field takes the whole list however long it
// is. False on Cancel.
bool AskOrder(const std::string& prompt, const std::string& list, const std::string& title,
              std::vector<std::string>& order) {
  std::string answer;
  const int width = std::max(kShortestOrderInput, static_cast<int>(list.size()));
  if (common::QueryInput(prompt, list, 1, width, 0, answer, title, "Accept") == 0) return false;
  order = common::SplitAt(answer, ',');
  for (std::string& bib : order) bib = common::TrimStr(bib);
  return true;
}

// Racers of equal times in the operator's order: their keys get ".000", ".001", ... by
// place in the answer; a racer left out keeps the plain key and ranks ahead.
bool OrderEqualTimes(SXRankTable& table, int n) {
  int row = 1;
  while (row < n) {
    const std::string key = table[static_cast<size_t>(row)][kKey];
    if (IsStatusKey(key)) break;
    int last = row;
    while (last < n && table[static_cast<size_t>(last) + 1][kKey] == key) ++last;
    if (last > row) {
      std::vector<std::string> order;
      int count = 0;
      if (!AskOrder("More then one Time of " + key +
                        " Found is this the bib order you would like them to rank in?",
                    BibList(table, n, key, count), "Time Sorting", order))
        return false;
      for (int r = row; r <= last; ++r) {
        auto& cells = table[static_cast<size_t>(r)];
        const std::string bib = common::TrimStr(cells[kBib]);
        for (size_t j = 0; j < order.size(); ++j)
          if (order[j] == bib) cells[kKey] += "." + Digits(j, 3);
      }
    }
    row = last + 1;
  }
  return true;
}

// Several racers of one status in a seeding, in the operator's order: "997.00",
// "997.01", ... by place in the answer.
bool OrderStatus(SXRankTable& table, int n, const std::string& key, const std::string& name) {
  int count = 0;
  const std::string list = BibList(table, n, key, count);
  if (count < 2) return true;
  std::vector<std::string> order;
  if (!AskOrder(
          "More then one " + name + " Found is this the bib order you would like them to rank in?",
          list, name + " Sorting", order))
    return false;
  for (int r = 1; r <= n; ++r) {
    auto& cells = table[static_cast<size_t>(r)];
    if (cells[kKey] != key) continue;
    const std::string bib = common::TrimStr(cells[kBib]);
    for (size_t j = 0; j < order.size(); ++j)
      if (order[j] == bib) cells[kKey] = key.substr(0, 3) + "." + Digits(j, 2);
  }
  SortRanks(table, n);
  return true;
}

// The ranks, heat-slot codes and ladder bibs of the racers the rows stand for: the row's
// racer is SortRecNo(column 4), so two racers sharing a bib keep their own ranks.
void WriteRanks(const SXRankTable& table, int n, bool seeding,
                const std::vector<std::string>& slots) {
  const std::string path = racefile::RaceFilePath("RCR");
  common::FileNumberGuard file(common::GetFreeFile());
  common::OpenFile(file.get(), path, common::FileMode::Random, racefile::kRacerRecordLength);
  for (int w = 1; w <= n; ++w) {
    const auto m = static_cast<long long>(
        common::LeadingNumber(common::TrimStr(table[static_cast<size_t>(w)][kPosition])));
    if (m < 1 || m >= static_cast<long long>(racefile::SortRecNo.size())) continue;
    const int recNo = racefile::SortRecNo[static_cast<size_t>(m)];
    racefile::RacerRec.SetBytes(common::GetRecord(file.get(), recNo));
    racefile::UnpackRacerRecord();
    const std::string status = common::TrimStr(Fld(rf::Run1Status));
    const bool inLadder = (w <= LadderSize && !status.starts_with("D")) ||
                          (seeding && (status == "DNF" || status == "DNS"));
    std::string rank = std::to_string(w);
    if (rank.size() < 4) rank.insert(0, 4 - rank.size(), ' ');
    Fld(rf::SxQualRank) = rank;
    Fld(rf::HeatSlot) = slots[static_cast<size_t>(w)];
    Fld(rf::LadderBib) = inLadder ? LadderBibs[static_cast<size_t>(w)] : " ";
    racefile::PackRacerRecord();
    common::PutRecord(file.get(), recNo, racefile::RacerRec.Bytes());
  }
}

// The steps after the discipline check.
bool StoreRanks(SXRankTable& table, int n) {
  // The header goes back as read when the ranks are saved: no title of another record
  // may stand in for one the file lacks.
  for (int f = hf::Title1; f <= hf::NatRacerPad; ++f) Fld(f).clear();
  if (racefile::HDRREAD(racefile::RaceFilePath("HDR"), racefile::HeaderMode::Entry) == 1 || n <= 0)
    return false;
  if (static_cast<int>(table.size()) <= n) common::ThrowSubscriptOutOfRange();
  for (int r = 1; r <= n; ++r) table[static_cast<size_t>(r)].resize(kPosition + 1);
  SortRanks(table, n);

  const int size = common::QueryBox(Res(2601), Res(2600), "&8", "1&6", "&32");
  if (size < 1 || size > 3) return false;
  static constexpr const char* kSizes[] = {"", "08", "16", "32"};
  const std::string ladderCode = racefile::RaceGender + kSizes[size];
  LadderSize = static_cast<int16_t>(size == 1 ? 8 : size == 2 ? 16 : 32);

  const bool seeding = common::QueryBox(Res(9791), Res(9792), Res(9793), Res(9794)) == 2;
  if (!OrderEqualTimes(table, n)) return false;
  SortRanks(table, n);
  if (seeding) {
    if (!OrderStatus(table, n, "997.00", "DNF")) return false;
    if (!OrderStatus(table, n, "999.00", "DNS")) return false;
  }

  std::vector<std::string> slots;
  FillLadderSlotTable(slots, static_cast<int16_t>(n), ladderCode);
  LadderBibs.assign(static_cast<size_t>(n) + 1, "");
  for (int r = 1; r <= n; ++r)
    LadderBibs[static_cast<size_t>(r)] =
        r <= LadderSize ? table[static_cast<size_t>(r)][kBib] : " ";

  if (selftest::SelfTestMode) {
    racefile::LadderCode = ladderCode;
    return true;
  }
  LadderBibsSaved = false;
  if (ShowLadderBibsForm) ShowLadderBibsForm();
  if (!LadderBibsSaved) return false;

  // The ladder code is stored with the ranks it was chosen for, never without them.
  racefile::LadderCode = ladderCode;
  racefile::WriteHeaderFile();
  WriteRanks(table, n, seeding, slots);
  return true;
}

}  // namespace

bool StoreSXRanks(SXRankTable& table, int n) {
  if (common::TrimStr(racefile::RaceDiscipline) != "SX") return false;
  // Reading the header sets the ladder code from the file; a cancel gives back the one
  // the program held.
  const std::string codeBefore = racefile::LadderCode;
  const bool stored = StoreRanks(table, n);
  if (!stored) racefile::LadderCode = codeBefore;
  return stored;
}

void ResetRankStoreState() { ShowLadderBibsForm = nullptr; }

}  // namespace skicross
