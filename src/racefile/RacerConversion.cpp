#include "racefile/RacerConversion.h"

#include <utility>

#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "racefile/RacerFileVersions.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"

namespace rf = racefile::rf;

namespace racefile {
namespace {

// Where the parts of one old layout stand (offset, width); -1 when the layout has none.
struct Parts {
  int nameTail, nameTailWidth;
  int bibs;
  int run1, run2, total, points, pointsWidth;  // texts (128) or singles
  int statuses, gate, gateWidth, category, birthYear2;
  int run1Entered, run2Entered, birthYearNation;
  int seeds;  // DH, SL, GS, SG singles
  int groupText, fields37to39;
  int endOfLine;  // where the old record's line end stands
};

// clang-format off
constexpr Parts kVariantA = {0, 40, 40, 49, 55, 61, 67, 7, 74, 80, 2, 82, 84, -1, -1, -1, -1, -1, -1, 86};
constexpr Parts kVariantB = {0, 39, 39, 48, 54, 60, 66, 7, 73, 79, 2, 81, 83, -1, -1, -1, -1, -1, -1, 85};
constexpr Parts kVariantC = {0, 38, 38, 47, 53, 59, 65, 7, 72, 78, 2, 80, 82, -1, -1, -1, -1, -1, -1, 84};
constexpr Parts kVariantD = {0, 38, 38, 47, 53, 59, 65, 6, 71, 77, 2, 79, 81, -1, -1, -1, -1, -1, -1, 83};
constexpr Parts k138 = {0, 40, 40, 70, 74, 53, 57, 4, 61, 67, 3, 49, 51, 78, 82, 86, 95, 111, 120, 136};
constexpr Parts k157 = {0, 59, 59, 89, 93, 72, 76, 4, 80, 86, 3, 68, 70, 97, 101, 105, 114, 130, 139, 155};
// clang-format on

bool IsBlank(const std::string& text) { return common::TrimStr(text).empty(); }

// The race points as the old files are read: capped where an old field overflowed, and
// rounded to two decimals.
double RacePointsOf(const std::string& text) {
  const std::string first7 = text.substr(0, 7);
  const std::string trimmed = common::TrimStr(first7);
  if (trimmed.empty()) return 0;
  double value = common::LeadingNumber(text);
  if (value > 9999) value = 9999.99;
  if (value > 999 && trimmed.size() == 6) value = 9999.99;
  return common::LeadingNumber(common::STRNUM(value, 4, 2));
}

}  // namespace

void PutLeft(RacerRecord& record, int field, const std::string& text) {
  const RacerFieldLayout& l = RacerFieldLayouts[static_cast<size_t>(field)];
  const std::string t = Fit(text, static_cast<size_t>(l.width));
  for (int i = 0; i < l.width; ++i)
    record.bytes[static_cast<size_t>(l.offset + i)] = t[static_cast<size_t>(i)];
}

char Text128Variant(const std::string& record) {
  if (TextAt(record, 86, 2) == "\r\n") return 'A';
  if (TextAt(record, 85, 2) == "\r\n") return 'B';
  if (TextAt(record, 84, 2) == "\r\n") return 'C';
  return 'D';
}

namespace {

// The layout's parts; an old text record tells its variant by its own bytes.
const Parts& LayoutParts(const std::string& r, OldRacerLayout layout) {
  if (layout == OldRacerLayout::Bytes157) return k157;
  if (layout != OldRacerLayout::Text128) return k138;
  switch (Text128Variant(r)) {
    case 'A': return kVariantA;
    case 'B': return kVariantB;
    case 'C': return kVariantC;
    default: return kVariantD;
  }
}

// What an old record holds, read by its layout's parts.
struct OldRacer {
  std::string name, card, club, seedText, bibs, category, birthYear2, statuses, gate;
  double total = 0, points = 0, run1 = 0, run2 = 0;
  float run1Entered = 0, run2Entered = 0;
  std::string birthYearNation, groupText;
  float seeds[4] = {0, 0, 0, 0};
  float f37 = 0, f38 = 0, f39 = 0;
};

// The name and the tail of card, club and seed points text (the 6-character points of a
// short layout become 7).
void ReadNameAndTail(const std::string& r, const Parts& p, OldRacer& o) {
  const std::string nameTail = TextAt(r, p.nameTail, p.nameTailWidth);
  std::string tail;
  if (p.nameTailWidth >= 40) {
    o.name = nameTail.substr(0, nameTail.size() - 19);
    tail = nameTail.substr(nameTail.size() - 19);
  } else {
    o.name = nameTail.substr(0, nameTail.size() - 18);
    const std::string t18 = nameTail.substr(nameTail.size() - 18);
    tail = t18.substr(0, 12) + "0" + t18.substr(12);
  }
  if (tail.rfind("999999", 0) == 0) tail = "0000000" + tail.substr(6);
  o.card = tail.substr(0, 7);
  o.club = tail.substr(7, 5);
  o.seedText = tail.substr(tail.size() - 7);
}

OldRacer ReadOldRacer(const std::string& r, const Parts& p, bool text128) {
  OldRacer o;
  ReadNameAndTail(r, p, o);
  o.bibs = TextAt(r, p.bibs, 9);
  o.category = TextAt(r, p.category, 2);
  o.birthYear2 = TextAt(r, p.birthYear2, 2);
  o.statuses = TextAt(r, p.statuses, 6);
  o.gate = TextAt(r, p.gate, p.gateWidth);
  if (text128) {
    o.total = common::LeadingNumber(TextAt(r, p.total, 6));
    o.points = RacePointsOf(TextAt(r, p.points, p.pointsWidth));
    o.run1 = common::LeadingNumber(TextAt(r, p.run1, 6));
    o.run2 = common::LeadingNumber(TextAt(r, p.run2, 6));
    return o;
  }
  o.total = common::LeadingNumber(common::STRNUM(SingleAt(r, p.total), 3, 2));
  o.points = RacePointsOf(common::STRNUM(SingleAt(r, p.points), 4, 2));
  o.run1 = common::LeadingNumber(common::STRNUM(SingleAt(r, p.run1), 3, 2));
  o.run2 = common::LeadingNumber(common::STRNUM(SingleAt(r, p.run2), 3, 2));
  o.run1Entered = SingleAt(r, p.run1Entered);
  o.run2Entered = SingleAt(r, p.run2Entered);
  o.birthYearNation = TextAt(r, p.birthYearNation, 9);
  for (int i = 0; i < 4; ++i) o.seeds[i] = SingleAt(r, p.seeds + 4 * i);
  o.groupText = TextAt(r, p.groupText, 9);
  o.f37 = SingleAt(r, p.fields37to39);
  o.f38 = SingleAt(r, p.fields37to39 + 4);
  o.f39 = SingleAt(r, p.fields37to39 + 8);
  return o;
}

// A record that ends at its category holds nothing after it; a birth year of two digits
// fills a blank four-digit one; a gate text ending the record loses its line end.
void TidyOldRacer(OldRacer& o) {
  if (o.category == "\r\n") {
    o.category.clear();
    o.birthYear2.clear();
    o.birthYearNation.clear();
    o.groupText.clear();
    o.run1Entered = o.run2Entered = 0;
    for (float& s : o.seeds) s = 0;
    o.f37 = o.f38 = o.f39 = 0;
  }
  if (IsBlank(o.birthYearNation) && !IsBlank(o.birthYear2))
    o.birthYearNation = "19" + o.birthYear2 + "     ";
  if (o.gate.size() >= 2 && o.gate.substr(o.gate.size() - 2) == "\r\n")
    o.gate = o.gate.substr(0, o.gate.size() - 2) + "  ";
}

// With option "Y" the racer starts afresh: no bibs, times, points, statuses or gates.
void ClearRaceData(OldRacer& o, std::string& gate1, std::string& gate2) {
  o.bibs = std::string(9, ' ');
  o.total = o.points = o.run1 = o.run2 = 0;
  o.run1Entered = o.run2Entered = 0;
  o.f37 = o.f38 = o.f39 = 0;
  o.statuses = std::string(6, ' ');
  gate1 = gate2 = "   ";
}

RacerRecord NewRacerRecord(OldRacer o, const std::string& option) {
  const std::string gate3 = FitRight(o.gate, 3);
  const bool run2Dsq = o.statuses.substr(3, 3) == "DSQ";
  RacerRecord rec;
  PutLeft(rec, rf::Name, Fit(o.name, 40));
  PutLeft(rec, rf::Card, FitRight(o.card, 7));
  PutLeft(rec, rf::Club, Fit(o.club, 5));
  PutLeft(rec, rf::SeedPoints, FitRight(o.seedText, 7));
  std::string gate1Out = run2Dsq ? "   " : gate3;
  std::string gate2Out = run2Dsq ? gate3 : "   ";
  if (option == "Y") ClearRaceData(o, gate1Out, gate2Out);
  PutLeft(rec, rf::Bib, o.bibs.substr(0, 3));
  PutLeft(rec, rf::Run1Start, o.bibs.substr(3, 3));
  PutLeft(rec, rf::Run2Start, o.bibs.substr(6, 3));
  PutLeft(rec, rf::Category, Fit(o.category, 3));
  PutLeft(rec, rf::BirthYear2, o.birthYear2);
  rec.SetSingle(rf::TotalTime, static_cast<float>(o.total));
  rec.SetSingle(rf::RacePoints, static_cast<float>(o.points));
  PutLeft(rec, rf::Run1Status, o.statuses.substr(0, 3));
  PutLeft(rec, rf::Run2Status, o.statuses.substr(3, 3));
  PutLeft(rec, rf::Run1Gate, gate1Out);
  rec.SetSingle(rf::Run1Time, static_cast<float>(o.run1));
  rec.SetSingle(rf::Run2Time, static_cast<float>(o.run2));
  rec.SetSingle(rf::Run1Entered, o.run1Entered);
  rec.SetSingle(rf::Run2Entered, o.run2Entered);
  const std::string byn = Fit(o.birthYearNation, 9);
  PutLeft(rec, rf::BirthYear, byn.substr(0, 4));
  PutLeft(rec, rf::Nation, byn.substr(4, 5));
  PutLeft(rec, rf::Gender, "");
  rec.SetSingle(rf::BestOfTime, 0);
  for (int f = rf::Place; f <= rf::LadderColumn9; ++f) PutLeft(rec, f, "");
  for (int i = 0; i < 4; ++i) rec.SetSingle(rf::SeedDH + i, o.seeds[i]);
  rec.SetSingle(rf::SeedSC, 999);
  rec.SetSingle(rf::SeedSX, 0);
  rec.SetSingle(rf::SeedKK, 999);
  const std::string group = Fit(o.groupText, 9);
  PutLeft(rec, rf::SxSeedRank, group.substr(3, 3));
  PutLeft(rec, rf::Group, group.substr(0, 3));
  PutLeft(rec, rf::SeedDiscipline, group.substr(6, 3));
  rec.SetSingle(rf::ParaFactor, o.f37);
  rec.SetSingle(rf::UnofficialTotal, o.f38);
  rec.SetSingle(rf::FinishPlace, o.f39);
  PutLeft(rec, rf::AlpineCard, FitRight(o.card, 7));
  for (int f = rf::SxCard; f <= rf::SxRaceRank; ++f) PutLeft(rec, f, "");
  PutLeft(rec, rf::Run2Gate, gate2Out);
  rec.SetVersion(kRacerRecordVersion);
  // A current racer file always ends its records with CR LF, whatever the old record held
  // there; the readers recognise the file by it.
  rec.SetLineEnd();
  return rec;
}

}  // namespace

RacerRecord ConvertOldRacerRecord(const std::string& r, OldRacerLayout layout,
                                  const std::string& option) {
  const bool text128 = layout == OldRacerLayout::Text128;
  OldRacer old = ReadOldRacer(r, LayoutParts(r, layout), text128);
  TidyOldRacer(old);
  return NewRacerRecord(std::move(old), option);
}

}  // namespace racefile
