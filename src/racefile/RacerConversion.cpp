#include "racefile/RacerConversion.h"

#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "racefile/RacerFileVersions.h"
#include "racefile/RecordFiles.h"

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

RacerRecord ConvertOldRacerRecord(const std::string& r, OldRacerLayout layout,
                                  const std::string& option) {
  const bool text128 = layout == OldRacerLayout::Text128;
  const Parts* p = &k138;
  if (layout == OldRacerLayout::Bytes157) {
    p = &k157;
  } else if (text128) {
    switch (Text128Variant(r)) {
      case 'A': p = &kVariantA; break;
      case 'B': p = &kVariantB; break;
      case 'C': p = &kVariantC; break;
      default: p = &kVariantD; break;
    }
  }

  // Name and tail (card, club, seed points text).
  const std::string nameTail = TextAt(r, p->nameTail, p->nameTailWidth);
  std::string name, tail;
  if (p->nameTailWidth >= 40) {
    name = nameTail.substr(0, nameTail.size() - 19);
    tail = nameTail.substr(nameTail.size() - 19);
  } else {
    name = nameTail.substr(0, nameTail.size() - 18);
    const std::string t18 = nameTail.substr(nameTail.size() - 18);
    tail = t18.substr(0, 12) + "0" + t18.substr(12);  // the 6-character points become 7
  }
  if (tail.rfind("999999", 0) == 0) tail = "0000000" + tail.substr(6);
  const std::string card = tail.substr(0, 7);
  const std::string club = tail.substr(7, 5);
  const std::string seedText = tail.substr(tail.size() - 7);

  const std::string bibs = TextAt(r, p->bibs, 9);
  std::string category = TextAt(r, p->category, 2);
  const std::string birthYear2 = TextAt(r, p->birthYear2, 2);
  std::string statuses = TextAt(r, p->statuses, 6);
  std::string gate = TextAt(r, p->gate, p->gateWidth);

  double total, points, run1, run2;
  float run1Entered = 0, run2Entered = 0;
  std::string birthYearNation, groupText;
  float seeds[4] = {0, 0, 0, 0};
  float f37 = 0, f38 = 0, f39 = 0;
  if (text128) {
    total = common::LeadingNumber(TextAt(r, p->total, 6));
    points = RacePointsOf(TextAt(r, p->points, p->pointsWidth));
    run1 = common::LeadingNumber(TextAt(r, p->run1, 6));
    run2 = common::LeadingNumber(TextAt(r, p->run2, 6));
  } else {
    total = common::LeadingNumber(common::STRNUM(SingleAt(r, p->total), 3, 2));
    points = RacePointsOf(common::STRNUM(SingleAt(r, p->points), 4, 2));
    run1 = common::LeadingNumber(common::STRNUM(SingleAt(r, p->run1), 3, 2));
    run2 = common::LeadingNumber(common::STRNUM(SingleAt(r, p->run2), 3, 2));
    run1Entered = SingleAt(r, p->run1Entered);
    run2Entered = SingleAt(r, p->run2Entered);
    birthYearNation = TextAt(r, p->birthYearNation, 9);
    for (int i = 0; i < 4; ++i) seeds[i] = SingleAt(r, p->seeds + 4 * i);
    groupText = TextAt(r, p->groupText, 9);
    f37 = SingleAt(r, p->fields37to39);
    f38 = SingleAt(r, p->fields37to39 + 4);
    f39 = SingleAt(r, p->fields37to39 + 8);
  }

  // A record that ends at its category holds nothing after it.
  std::string birthYear2Out = birthYear2;
  if (category == "\r\n") {
    category.clear();
    birthYear2Out.clear();
    birthYearNation.clear();
    groupText.clear();
    run1Entered = run2Entered = 0;
    for (float& s : seeds) s = 0;
    f37 = f38 = f39 = 0;
  }
  if (IsBlank(birthYearNation) && !IsBlank(birthYear2Out))
    birthYearNation = "19" + birthYear2Out + "     ";

  if (gate.size() >= 2 && gate.substr(gate.size() - 2) == "\r\n")
    gate = gate.substr(0, gate.size() - 2) + "  ";
  const std::string gate3 = FitRight(gate, 3);
  const bool run2Dsq = statuses.substr(3, 3) == "DSQ";

  RacerRecord rec;
  PutLeft(rec, 1, Fit(name, 40));
  PutLeft(rec, 2, FitRight(card, 7));
  PutLeft(rec, 3, Fit(club, 5));
  PutLeft(rec, 4, FitRight(seedText, 7));
  std::string bibText = bibs;
  float totalOut = static_cast<float>(total), pointsOut = static_cast<float>(points);
  float run1Out = static_cast<float>(run1), run2Out = static_cast<float>(run2);
  std::string gate1Out = run2Dsq ? "   " : gate3;
  std::string gate2Out = run2Dsq ? gate3 : "   ";
  if (option == "Y") {
    bibText = std::string(9, ' ');
    totalOut = pointsOut = run1Out = run2Out = 0;
    run1Entered = run2Entered = 0;
    f37 = f38 = f39 = 0;
    statuses = std::string(6, ' ');
    gate1Out = gate2Out = "   ";
  }
  PutLeft(rec, 5, bibText.substr(0, 3));
  PutLeft(rec, 6, bibText.substr(3, 3));
  PutLeft(rec, 7, bibText.substr(6, 3));
  PutLeft(rec, 8, Fit(category, 3));
  PutLeft(rec, 9, birthYear2Out);
  rec.SetSingle(10, totalOut);
  rec.SetSingle(11, pointsOut);
  PutLeft(rec, 12, statuses.substr(0, 3));
  PutLeft(rec, 13, statuses.substr(3, 3));
  PutLeft(rec, 14, gate1Out);
  rec.SetSingle(15, run1Out);
  rec.SetSingle(16, run2Out);
  rec.SetSingle(17, run1Entered);
  rec.SetSingle(18, run2Entered);
  const std::string byn = Fit(birthYearNation, 9);
  PutLeft(rec, 19, byn.substr(0, 4));
  PutLeft(rec, 20, byn.substr(4, 5));
  PutLeft(rec, 21, "");
  rec.SetSingle(22, 0);
  for (int f = 23; f <= 26; ++f) PutLeft(rec, f, "");
  for (int i = 0; i < 4; ++i) rec.SetSingle(27 + i, seeds[i]);
  rec.SetSingle(31, 999);
  rec.SetSingle(32, 0);
  rec.SetSingle(33, 999);
  const std::string group = Fit(groupText, 9);
  PutLeft(rec, 34, group.substr(3, 3));
  PutLeft(rec, 35, group.substr(0, 3));
  PutLeft(rec, 36, group.substr(6, 3));
  rec.SetSingle(37, f37);
  rec.SetSingle(38, f38);
  rec.SetSingle(39, f39);
  PutLeft(rec, 40, FitRight(card, 7));
  for (int f = 41; f <= 44; ++f) PutLeft(rec, f, "");
  PutLeft(rec, 45, gate2Out);
  rec.SetVersion(kRacerRecordVersion);
  // A current racer file always ends its records with CR LF, whatever the old record held
  // there; the readers recognise the file by it.
  rec.SetLineEnd();
  return rec;
}

}  // namespace racefile
