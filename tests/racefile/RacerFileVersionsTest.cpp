// Recognising racer files of older versions and reading their records.
#include <gtest/gtest.h>

#include <filesystem>

#include "RaceFixtures.h"
#include "racefile/RacerFileVersions.h"

using namespace openfix;

namespace {

// Decoding works through globals, ConversionGender as input and OldRacerFields as output, so state
// is cleaned on both sides of each test to keep one test's values out of the next.
class OpenVersions : public ::testing::Test {
 protected:
  void SetUp() override { CleanState(); }
  void TearDown() override { CleanState(); }
  testsupport::TempDir dir;

  // The path is the same at each call, so a second call replaces the first file. Tests that need
  // several files at once name the others through dir.
  std::string File(const std::string& bytes) {
    const std::string path = dir.file("R.RCR");
    testsupport::WriteFileBytes(path, bytes);
    return path;
  }
};

// A record of the given length whose version single stands before its CR LF.
std::string VersionRecord(int length, float version) {
  std::string r = BlankRecord(length);
  // The last six bytes are the 4-byte version and the 2-byte line end, so in a 243-byte record the
  // single starts at 237.
  PutF(r, length - 6, version);
  return r;
}

// Length and stored version must agree, with one exception: a 149-byte record storing 0 is
// accepted and reported as 6.0. On a mismatch the result is -1, but version still returns what the
// record stored.
TEST_F(OpenVersions, RecognisesEachLayoutByLengthAndVersion) {
  struct Case {
    int length;
    float stored;
    int expect;
    float version;
  } cases[] = {
      // clang-format off
      {149, 0.0f, 149, 6.0f}, {149, 6.0f, 149, 6.0f}, {157, 6.6f, 157, 6.6f},
      {165, 6.7f, 165, 6.7f}, {179, 6.8f, 179, 6.8f}, {236, 6.9f, 236, 6.9f},
      {242, 7.0f, 242, 7.0f}, {243, 7.1f, 243, 7.1f},
      {243, 7.0f, -1, 7.0f},  // a 243-byte record must say 7.1
      {242, 7.1f, -1, 7.1f},  {165, 6.8f, -1, 6.8f},
      // clang-format on
  };
  for (const Case& c : cases) {
    float version = -1;
    const std::string path =
        File(VersionRecord(c.length, c.stored) + VersionRecord(c.length, c.stored));
    EXPECT_EQ(racefile::GetRacerFileVersion(path, version), c.expect)
        << c.length << " " << c.stored;
    EXPECT_EQ(version, c.version) << c.length;
  }
}

TEST_F(OpenVersions, A128ByteRecordIsVersionZeroWhateverItsLastBytes) {
  std::string r = BlankRecord(128);
  // Offset 122 is 128 - 6, where a longer layout would keep its version. The 7.1 put there must be
  // ignored, because the 128-byte text records have no version field.
  PutF(r, 122, 7.1f);
  float version = -1;
  EXPECT_EQ(racefile::GetRacerFileVersion(File(r + r), version), 128);
  EXPECT_EQ(version, 0.0f);
}

TEST_F(OpenVersions, A128ByteRecordWithItsLineEndInsideIsRecognised) {
  // Variants A to C carry CR LF in their end-of-line field and again at the record's end.
  for (int at : {86, 85, 84}) {
    std::string r = BlankRecord(128);
    // Taking the first CR LF as the record's end would give a length of 88, 87 or 86 here, none of
    // them a known layout. The length must still come out as 128.
    Put(r, at, "\r\n");
    float version = -1;
    EXPECT_EQ(racefile::GetRacerFileVersion(File(r + r), version), 128) << at;
  }
}

// Starting version at 9 shows that a failed recognition resets it to 0. The last check makes sure
// that asking about a missing file does not create it, which opening it in Random mode could do.
TEST_F(OpenVersions, NoLineEndOrAMissingFileIsUnrecognised) {
  float version = 9;
  EXPECT_EQ(racefile::GetRacerFileVersion(File(std::string(300, 'x')), version), -1);
  EXPECT_EQ(version, 0.0f);
  const std::string missing = dir.file("NONE.RCR");
  EXPECT_EQ(racefile::GetRacerFileVersion(missing, version), -1);
  EXPECT_FALSE(std::filesystem::exists(missing));
}

// A version 6.7 record: the single gate goes to the run that was disqualified.
std::string Record67(const std::string& statuses, const std::string& gate) {
  std::string r = BlankRecord(165);
  Put(r, 0, "DOE Jane");
  Put(r, 40, "  77777");
  Put(r, 68, "U1");
  Put(r, 70, "88");
  Put(r, 80, statuses);
  Put(r, 86, gate);
  PutF(r, 114, 11.0f);  // DH
  PutF(r, 118, 12.0f);  // SL
  PutF(r, 122, 13.0f);  // GS
  PutF(r, 126, 14.0f);  // SG
  PutF(r, 130, 15.0f);  // SC
  PutF(r, 134, 16.0f);  // KK
  Put(r, 138, "GR1");
  Put(r, 141, "SX1");
  Put(r, 144, "Z36");
  // 159 is 165 - 6, directly before the line end.
  PutF(r, 159, 6.7f);
  return r;
}

// In "DNFDSQ" both runs have a status, but the gate goes to run 2, since it belongs to the DSQ and
// not to the DNF. The second decode must also empty run2Gate, which still holds " 12" from the
// first.
TEST_F(OpenVersions, Version67GateFollowsTheDisqualifiedRun) {
  racefile::ConversionGender = "F";
  racefile::DecodeOldRacerRecord(Record67("DNFDSQ", " 12"), 6.7f);
  EXPECT_EQ(racefile::OldRacerFields.run2Gate, " 12");
  EXPECT_EQ(racefile::OldRacerFields.run1Gate, "");
  racefile::DecodeOldRacerRecord(Record67("DSQ   ", " 12"), 6.7f);
  EXPECT_EQ(racefile::OldRacerFields.run1Gate, " 12");
  EXPECT_EQ(racefile::OldRacerFields.run2Gate, "");
}

// A 6.7 record has one card, no gender and six seed points. The gender therefore comes from
// ConversionGender, the card becomes the alpine card with the ski cross card left empty, and a 0
// is inserted at index 5, which moves the sixth stored value, 16, to index 6.
TEST_F(OpenVersions, Version67FillsWhatItDoesNotHold) {
  racefile::ConversionGender = "F";
  racefile::DecodeOldRacerRecord(Record67("      ", "   "), 6.7f);
  const auto& o = racefile::OldRacerFields;
  EXPECT_EQ(o.group, "GR1");
  EXPECT_EQ(o.sxSeedRank, "SX1");
  EXPECT_EQ(o.field36, "Z36");
  EXPECT_EQ(o.gender, "F");
  EXPECT_EQ(o.alpineCard, "  77777");
  EXPECT_EQ(o.sxCard, "");
  const float expected[7] = {11, 12, 13, 14, 15, 0, 16};  // SX has none
  for (int i = 0; i < 7; ++i) EXPECT_EQ(o.seedPoints[i], expected[i]) << i;
  EXPECT_EQ(o.version, 6.7f);
  EXPECT_EQ(o.endOfRecord, "\r\n");
}

// Version 6.7 has the group at 138 and the rank behind it, each three wide. Here the order is
// reversed and both are ten wide, so decoding with the wrong version would exchange them.
TEST_F(OpenVersions, Version68ReadsSeedRankBeforeGroup) {
  std::string r = BlankRecord(179);
  Put(r, 138, "RANK000001");
  Put(r, 148, "GROUP00002");
  PutF(r, 173, 6.8f);
  racefile::DecodeOldRacerRecord(r, 6.8f);
  EXPECT_EQ(racefile::OldRacerFields.sxSeedRank, "RANK000001");
  EXPECT_EQ(racefile::OldRacerFields.group, "GROUP00002");
}

TEST_F(OpenVersions, Version70ReadsEveryField) {
  std::string r = BlankRecord(242);
  Put(r, 114, "F");
  PutF(r, 115, 55.5f);
  Put(r, 119, " 3F ");
  Put(r, 210, "ALP0001");
  Put(r, 217, "SXC0002");
  Put(r, 224, "L01X02Y03");
  Put(r, 233, "17 ");
  // Seven singles fill offsets 147 to 174. Index 5, the ski cross value that 6.7 lacks, is read
  // from 147 + 20 = 167 and gives 105.
  for (int i = 0; i < 7; ++i) PutF(r, 147 + 4 * i, 100.0f + i);
  PutF(r, 236, 7.0f);
  racefile::DecodeOldRacerRecord(r, 7.0f);
  const auto& o = racefile::OldRacerFields;
  EXPECT_EQ(o.gender, "F");
  EXPECT_EQ(o.bestOfTime, 55.5f);
  EXPECT_EQ(o.place, " 3F ");
  EXPECT_EQ(o.alpineCard, "ALP0001");
  EXPECT_EQ(o.sxCard, "SXC0002");
  EXPECT_EQ(o.field42, "L01");
  EXPECT_EQ(o.field44, "Y03");
  EXPECT_EQ(o.run2Gate, "17 ");
  EXPECT_EQ(o.seedPoints[5], 105.0f);
}

// The three fields at 224 take one character each instead of the three of version 7.0, which makes
// the record 6 bytes shorter: the gate moves from 233 to 227 and the version from 236 to 230.
// Their texts stay empty after decoding, although the record holds "XYZ".
TEST_F(OpenVersions, Version69LeavesItsOneCharacterFieldsUnread) {
  std::string r = BlankRecord(236);
  Put(r, 114, "M");
  Put(r, 175, "RANK69");
  Put(r, 185, "GROUP69");
  Put(r, 195, "F36");
  Put(r, 210, "ALP0069");
  Put(r, 217, "SXC0069");
  Put(r, 224, "XYZ");  // the three 1-character fields
  Put(r, 227, " 21");
  PutF(r, 230, 6.9f);
  racefile::DecodeOldRacerRecord(r, 6.9f);
  const auto& o = racefile::OldRacerFields;
  EXPECT_EQ(o.gender, "M");
  EXPECT_EQ(o.sxSeedRank, "RANK69    ");
  EXPECT_EQ(o.group, "GROUP69   ");
  EXPECT_EQ(o.field36, "F36");
  EXPECT_EQ(o.alpineCard, "ALP0069");
  EXPECT_EQ(o.sxCard, "SXC0069");
  EXPECT_EQ(o.field42 + o.field43 + o.field44, "");
  EXPECT_EQ(o.run2Gate, " 21");
  EXPECT_EQ(o.version, 6.9f);
}

// The name grows from 32 to 40 characters by eight blanks inserted behind it, so the card moves
// from 32 to 40 and the length from 149 to 157. Version 6.0 records can then be read with the
// 157-byte offsets.
TEST_F(OpenVersions, Version60NameIsWidenedTo40) {
  std::string r = BlankRecord(149);
  Put(r, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
  Put(r, 32, "1234567");
  const std::string wide = racefile::WidenVersion60Record(r);
  ASSERT_EQ(wide.size(), 157u);
  EXPECT_EQ(wide.substr(0, 40), "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345        ");
  EXPECT_EQ(wide.substr(40, 7), "1234567");
  EXPECT_EQ(wide.substr(155, 2), "\r\n");
}

}  // namespace

namespace {

TEST_F(OpenVersions, RecordReadersTakeTheCallersFileNumber) {
  std::string first = Record67("      ", "   ");
  std::string second = Record67("DSQ   ", " 33");
  Put(second, 0, "SECOND Racer");
  const std::string path = File(first + second);
  float version = 6.7f;
  const int f = common::GetFreeFile();
  common::FileNumberGuard guard(f);
  // The file is deliberately opened with a length of 138, which does not fit. The reader has to
  // leave the number open with 165, because record 2 starts at byte 165 and would otherwise be
  // read from inside record 1.
  common::OpenFile(f, path, common::FileMode::Random, 138);
  racefile::ReadOldRacerRecord(path, f, 2, version);
  EXPECT_EQ(racefile::OldRacerFields.name.substr(0, 12), "SECOND Racer");
  EXPECT_EQ(racefile::OldRacerFields.run1Gate, " 33");
  EXPECT_EQ(version, 6.7f);
  EXPECT_EQ(common::RecordLength(f), 165);

  std::string old66 = BlankRecord(157);
  Put(old66, 0, "SIX SIX");
  PutF(old66, 151, 6.6f);
  std::string old60 = BlankRecord(149);
  Put(old60, 0, "SIX ZERO");
  const std::string path66 = dir.file("V66.RCR");
  testsupport::WriteFileBytes(path66, old66 + old66);
  const std::string path60 = dir.file("V60.RCR");
  testsupport::WriteFileBytes(path60, old60);
  std::string record;
  const int g = common::GetFreeFile();
  common::FileNumberGuard guard2(g);
  common::OpenFile(g, path66, common::FileMode::Random, 157);
  // This reader works on a number already opened with the matching length. A 6.6 record comes back
  // byte for byte, while a 6.0 record is widened, so callers get 157 bytes from either version.
  racefile::ReadVersion6Record(g, 2, record, 6.6f);
  EXPECT_EQ(record, old66);
  (void)common::CloseFile(g);
  common::OpenFile(g, path60, common::FileMode::Random, 149);
  // The version argument decides on the widening: this record was built without a version single
  // of its own.
  racefile::ReadVersion6Record(g, 1, record, 6.0f);
  EXPECT_EQ(record.substr(0, 40), "SIX ZERO" + std::string(32, ' '));
  EXPECT_EQ(record.size(), 157u);
}

}  // namespace
