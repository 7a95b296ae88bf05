#include "racefile/RacerFileVersions.h"

#include <bit>
#include <cstring>

#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "racefile/RaceState.h"

namespace racefile {

OldRacerRecordFields OldRacerFields;

namespace {

// Where each part of the record stands in one version's layout (offset from 0; -1 none).
struct OldLayout {
  float version;
  int length;
  int categoryWidth;
  int category, birthYear2, times, statuses, gate, runTimes, birthYearNation;
  int gender, bestOf, place, fields24to26;
  int seedPoints, seedCount;  // 6: DH SL GS SG SC KK; 7: fields 27..33
  int sxSeedRank, sxSeedRankWidth, group, groupWidth, field36, fields37to39;
  int alpineCard, sxCard, fields42to44, run2Gate, versionAt;
};

constexpr OldLayout kLayouts[] = {
    // clang-format off
    // ver  len  cw cat by2 tim sta gat run byn gen bst plc f24 seed n  sxr w  grp w  f36 f37 alp sxc f42 g2  ver
    {6.7f, 165, 2, 68, 70, 72, 80, 86, 89, 105, -1, -1, -1, -1, 114, 6, 141, 3, 138, 3, 144, 147, -1, -1, -1, -1, 159},
    {6.8f, 179, 2, 68, 70, 72, 80, 86, 89, 105, -1, -1, -1, -1, 114, 6, 138, 10, 148, 10, 158, 161, -1, -1, -1, -1, 173},
    {6.9f, 236, 2, 68, 70, 72, 80, 86, 89, 105, 114, 115, 119, 123, 147, 7, 175, 10, 185, 10, 195, 198, 210, 217, -1, 227, 230},
    {7.0f, 242, 2, 68, 70, 72, 80, 86, 89, 105, 114, 115, 119, 123, 147, 7, 175, 10, 185, 10, 195, 198, 210, 217, 224, 233, 236},
    {7.1f, 243, 3, 68, 71, 73, 81, 87, 90, 106, 115, 116, 120, 124, 148, 7, 176, 10, 186, 10, 196, 199, 211, 218, 225, 234, 237},
    // clang-format on
};

const OldLayout* LayoutOf(float version) {
  for (const OldLayout& l : kLayouts)
    if (l.version == version) return &l;
  return nullptr;
}

}  // namespace

std::string TextAt(const std::string& record, int offset, int width) {
  if (offset < 0 || width <= 0) return "";
  std::string t = offset < static_cast<int>(record.size()) ? record.substr(offset, width) : "";
  t.resize(width, ' ');
  return t;
}

float SingleAt(const std::string& record, int offset) {
  unsigned char b[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4; ++i)
    if (offset + i >= 0 && offset + i < static_cast<int>(record.size()))
      b[i] = static_cast<unsigned char>(record[offset + i]);
  const uint32_t bits = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                        (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
  return std::bit_cast<float>(bits);
}

int16_t GetRacerFileVersion(const std::string& path, float& version) {
  version = 0;
  // Looking must not leave an empty file behind where there was none.
  if (common::FileExists(path) != 1) return -1;
  std::string head;
  {
    const int f = common::GetFreeFile();
    common::FileNumberGuard guard(f);
    common::OpenFile(f, path, common::FileMode::Binary, 0, common::FileAccess::Read);
    head = common::GetBytes(f, 1, 250);
  }
  const size_t crlf = head.find("\r\n");
  if (crlf == std::string::npos) return -1;
  // The 128-byte text layout: its records end at 128, and variants A to C (and at times
  // D) carry a line end of their own in the middle, which would otherwise be taken for
  // the record's end.
  if (head.size() >= 128 && head.compare(126, 2, "\r\n") == 0 &&
      (crlf == 126 || (crlf >= 83 && crlf <= 86)))
    return 128;
  const int length = static_cast<int>(crlf) + 2;  // 1-based position of the LF
  if (length < 6) return -1;
  bool failed = false;
  version = common::FourCharsToSingle(head.substr(crlf - 4, 4), failed);
  if (length == 128) {
    version = 0;
    return 128;
  }
  if (failed && version == 0) return -1;
  if (version == 0 && length == 149) version = 6.0f;
  static constexpr struct {
    int length;
    float version;
  } kKnown[] = {{149, 6.0f}, {157, 6.6f}, {165, 6.7f}, {179, 6.8f},
                {236, 6.9f}, {242, 7.0f}, {243, 7.1f}};
  for (const auto& k : kKnown)
    if (k.length == length && k.version == version) return static_cast<int16_t>(length);
  return -1;
}

void DecodeOldRacerRecord(const std::string& r, float version) {
  const OldLayout* l = LayoutOf(version);
  if (!l) return;
  OldRacerRecordFields& o = OldRacerFields;
  o = OldRacerRecordFields{};
  o.name = TextAt(r, 0, 40);
  o.card = TextAt(r, 40, 7);
  o.club = TextAt(r, 47, 5);
  o.seedPointsText = TextAt(r, 52, 7);
  o.bibAndStarts = TextAt(r, 59, 9);
  o.category = TextAt(r, l->category, l->categoryWidth);
  o.birthYear2 = TextAt(r, l->birthYear2, 2);
  o.totalTime = SingleAt(r, l->times);
  o.racePoints = SingleAt(r, l->times + 4);
  o.runStatuses = TextAt(r, l->statuses, 6);
  const std::string gate = TextAt(r, l->gate, 3);
  o.run1Time = SingleAt(r, l->runTimes);
  o.run2Time = SingleAt(r, l->runTimes + 4);
  o.run1Entered = SingleAt(r, l->runTimes + 8);
  o.run2Entered = SingleAt(r, l->runTimes + 12);
  o.birthYearAndNation = TextAt(r, l->birthYearNation, 9);
  o.sxSeedRank = TextAt(r, l->sxSeedRank, l->sxSeedRankWidth);
  o.group = TextAt(r, l->group, l->groupWidth);
  o.field36 = TextAt(r, l->field36, 3);
  o.field37 = SingleAt(r, l->fields37to39);
  o.field38 = SingleAt(r, l->fields37to39 + 4);
  o.field39 = SingleAt(r, l->fields37to39 + 8);
  o.version = SingleAt(r, l->versionAt);
  o.endOfRecord = TextAt(r, l->length - 2, 2);

  if (l->seedCount == 6) {
    // Versions 6.7 and 6.8: one gate for whichever run was disqualified, no gender, no
    // ski cross seed points and one card.
    if (o.runStatuses.substr(3, 3) == "DSQ") {
      o.run2Gate = gate;
    } else {
      o.run1Gate = gate;
    }
    o.gender = ConversionGender;
    static constexpr int kSlot[6] = {0, 1, 2, 3, 4, 6};  // DH SL GS SG SC KK
    for (int i = 0; i < 6; ++i) o.seedPoints[kSlot[i]] = SingleAt(r, l->seedPoints + 4 * i);
    o.seedPoints[5] = 0;
    o.alpineCard = o.card;
    return;
  }
  o.run1Gate = gate;
  o.gender = TextAt(r, l->gender, 1);
  o.bestOfTime = SingleAt(r, l->bestOf);
  o.place = TextAt(r, l->place, 4);
  o.field24 = TextAt(r, l->fields24to26, 8);
  o.field25 = TextAt(r, l->fields24to26 + 8, 8);
  o.field26 = TextAt(r, l->fields24to26 + 16, 8);
  for (int i = 0; i < 7; ++i) o.seedPoints[i] = SingleAt(r, l->seedPoints + 4 * i);
  o.alpineCard = TextAt(r, l->alpineCard, 7);
  o.sxCard = TextAt(r, l->sxCard, 7);
  if (l->fields42to44 >= 0) {
    o.field42 = TextAt(r, l->fields42to44, 3);
    o.field43 = TextAt(r, l->fields42to44 + 3, 3);
    o.field44 = TextAt(r, l->fields42to44 + 6, 3);
  }
  o.run2Gate = TextAt(r, l->run2Gate, 3);
}

void ReadOldRacerRecord(const std::string& path, int fileNumber, int32_t recNo, float& version) {
  const OldLayout* l = LayoutOf(version);
  if (!l) return;
  common::CloseChecked(fileNumber);
  common::OpenFile(fileNumber, path, common::FileMode::Random, l->length, common::FileAccess::Read);
  const std::string record = common::GetRecord(fileNumber, recNo);
  DecodeOldRacerRecord(record, version);
  version = OldRacerFields.version;
}

std::string WidenVersion60Record(const std::string& record149) {
  std::string r = record149;
  r.resize(149, '\0');
  std::string name = r.substr(0, 32);
  name.resize(40, ' ');
  return name + r.substr(32);
}

void ReadVersion6Record(int fileNumber, int32_t recNo, std::string& record157, float version) {
  if (version == 6.6f) {
    record157 = common::GetRecord(fileNumber, recNo);
    record157.resize(157, '\0');
  } else if (version == 6.0f) {
    record157 = WidenVersion60Record(common::GetRecord(fileNumber, recNo));
  }
}

}  // namespace racefile
