/*
 * Checks how ladder files are written and read: runs of 56-byte records, each addressed by a pair
 * h and s. The pair gives a record number, the number decides the kind of record, and the kind
 * decides which of the numbered fields go into its bytes and where. Tests write into temporary
 * files and compare the raw bytes with fixtures or with strings built by hand. Reads often start
 * from fields filled with markers, which tells a field the reader clears from one it leaves alone.
 */
#include "skicross/LadderFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "SkiCrossFixture.h"
#include "common/FileNumbers.h"
#include "support/TempDir.h"

using namespace skicross;
using testsupport::ReadFileBytes;

namespace {

const std::string kNoSuchRecord = "Write Error no such record for Ladder";

class LadderFileTest : public sxtest::SkiCrossTest {
 protected:
  // Fields not listed stay empty. The number serves directly as the index, so field 10 is f[10].
  static LadderFields Fields(std::initializer_list<std::pair<int, std::string>> values) {
    LadderFields f;
    for (const auto& [k, v] : values) f[static_cast<size_t>(k)] = v;
    return f;
  }
  // Gives fields 1 to 13 a different text each, so that a read shows exactly which of them it
  // touched.
  static LadderFields Marked() {
    LadderFields f;
    for (size_t k = 1; k <= 13; ++k) f[k] = "keep" + std::to_string(k);
    return f;
  }
  static std::string Nuls(size_t n) { return std::string(n, '\0'); }
};

// Heat slots are numbered six to a heat, (h - 1) * 6 + s, so heat 3 slot 2 is record 14. From 100
// up the number is simply h + s, as in 100 + 7 = 107. All cases share one set of fields, and each
// kind takes only its own from it.
TEST_F(LadderFileTest, EachKindIsWrittenAtItsRecordNumber) {
  struct Case {
    int16_t h, s;
    int record;
    std::string bytes;  // the record as written from fields 1..13 below
  };
  const LadderFields f = Fields({{1, "3"},
                                 {2, "45"},
                                 {3, "1"},
                                 {5, "2"},
                                 {10, "NAME"},
                                 {11, "SUI"},
                                 {12, "U16"},
                                 {13, "TEXT"}});
  // Field 1 takes bytes 0-1, field 2 bytes 3-5, field 3 bytes 7-8 and field 5 byte 14, counted
  // from 0; the numbers are right-aligned and blanks fill the rest.
  const std::string heatSlot = " 3  45  1     2" + std::string(41, ' ');
  const std::string racer = "NAME" + std::string(37, ' ') + "SUI" + std::string(9, ' ') + "U16";
  const std::string text = "TEXT" + std::string(52, ' ');
  const std::string rank = "NAME" + std::string(52, ' ');
  const Case cases[] = {{3, 2, 14, heatSlot}, {16, 4, 94, heatSlot}, {16, 6, 96, heatSlot},
                        {100, 7, 107, racer}, {200, 14, 214, text},  {250, 32, 282, rank}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    EXPECT_EQ(LadderRecordNumber(c.h, c.s), c.record);
    const std::string path = tmp.file("rec" + std::to_string(c.record) + ".LDR");
    WriteLadderRecord(path, c.h, c.s, f);
    // Each file is new, so the records skipped before the written one are NULs: 13 * 56 = 728 of
    // them ahead of record 14.
    EXPECT_EQ(ReadFileBytes(path), Nuls(static_cast<size_t>(c.record - 1) * 56) + c.bytes);
  }
  EXPECT_TRUE(dialogs->Prompts().empty());
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(LadderFileTest, AnAddressOfNoKindWritesNothingAndReadsNothing) {
  struct Case {
    int16_t h, s;
    int record;
  };
  // These numbers lie in the gaps between the kinds: 97 and 100 on either side of the unused
  // stretch after the last heat slot, 215 after the texts, 300 after the ranks.
  const Case cases[] = {{200, 15, 215}, {100, 0, 100}, {250, 50, 300}, {17, 1, 97}};
  const std::string existing = CopyOf("one-of-each.LDR");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    EXPECT_EQ(LadderRecordNumber(c.h, c.s), c.record);
    EXPECT_EQ(LadderKindOf(c.record), LadderRecordKind::None);
    const int before = PromptCount(kNoSuchRecord);
    const std::string fresh = tmp.file("none.LDR");
    WriteLadderRecord(fresh, c.h, c.s, Fields({{1, "1"}, {10, "X"}, {13, "Y"}}));
    EXPECT_FALSE(std::filesystem::exists(fresh));
    WriteLadderRecord(existing, c.h, c.s, Fields({{1, "1"}, {10, "X"}, {13, "Y"}}));
    EXPECT_EQ(ReadFileBytes(existing), FixtureBytes("one-of-each.LDR"));
    // One message for each of the two writes. The count is taken relative to the earlier one
    // because the prompts add up over the cases.
    EXPECT_EQ(PromptCount(kNoSuchRecord), before + 2);

    LadderFields f = Marked();
    ReadLadderRecord(existing, c.h, c.s, f);
    EXPECT_EQ(f, Marked());
  }
}

TEST_F(LadderFileTest, HeatSlotRecordMatchesItsLayoutByteForByte) {
  const std::string path = tmp.file("SX1-M16.MRC");
  WriteLadderRecord(path, 9, 2, Fields({{1, "5"}, {2, "12"}, {3, "0"}, {5, "2"}, {7, "4_02_2"}}));
  const std::string bytes = ReadFileBytes(path);
  EXPECT_EQ(bytes, FixtureBytes("heat9-slot2.LDR"));
  // Heat 9 slot 2 is record 8 * 6 + 2 = 50, which starts at byte 49 * 56 = 2744.
  EXPECT_EQ(bytes.substr(2744), " 5  12  0     2       4_02_2" + std::string(28, ' '));

  LadderFields f = Marked();
  ReadLadderRecord(Fixture("heat9-slot2.LDR"), 9, 2, f);
  // The numbers in fields 1 to 3 come back with their padding, field 7 without it. A heat slot
  // also clears the fields it does not hold, so none of the markers remain.
  const LadderFields expected = Fields({{1, " 5"}, {2, " 12"}, {3, " 0"}, {5, "2"}, {7, "4_02_2"}});
  EXPECT_EQ(f, expected);
}

TEST_F(LadderFileTest, RacerListTextAndRankRecordsMatchTheirLayouts) {
  const std::string path = tmp.file("each.LDR");
  // A 45-character name keeps its first 40; the rank record keeps four characters.
  WriteLadderRecord(path, 100, 7,
                    Fields({{1, "9"},
                            {10, std::string(40, 'A') + "BCDEF"},
                            {11, "CAN/ABC"},
                            {12, "U16"},
                            {13, "unused"}}));
  WriteLadderRecord(path, 200, 14, Fields({{13, "  41  "}}));
  WriteLadderRecord(path, 250, 7, Fields({{10, "12"}}));
  EXPECT_EQ(ReadFileBytes(path), FixtureBytes("one-of-each.LDR"));
  EXPECT_EQ(ReadFileBytes(path).substr(256 * 56, 56), "12" + std::string(54, ' '));

  LadderFields racer = Marked();
  ReadLadderRecord(path, 100, 7, racer);
  LadderFields expected = Marked();
  // The number comes from the address, slot 7, and not from the 9 passed to the write, which a
  // racer record does not store.
  expected[1] = "  7";
  for (size_t k = 2; k <= 5; ++k) expected[k].clear();
  expected[10] = std::string(40, 'A');
  expected[11] = "CAN/ABC";
  expected[12] = "U16";
  EXPECT_EQ(racer, expected);

  LadderFields text = Marked();
  ReadLadderRecord(path, 200, 14, text);
  expected = Marked();
  expected[13] = "41";
  EXPECT_EQ(text, expected);

  LadderFields rank = Marked();
  ReadLadderRecord(path, 250, 7, rank);
  // Text and rank records set their single field and leave the other markers in place, unlike a
  // heat slot.
  expected = Marked();
  expected[10] = "12";
  EXPECT_EQ(rank, expected);
}

TEST_F(LadderFileTest, ValuesTooLongLoseTheirFrontWhenRightAlignedAndTheirEndWhenLeft) {
  const std::string path = tmp.file("long.LDR");
  WriteLadderRecord(path, 1, 1, Fields({{1, "123"}, {2, "1234"}, {7, "12345678901"}}));
  WriteLadderRecord(path, 100, 1, Fields({{11, "CANADA/CLUB-LONG"}, {12, "MASTER"}}));
  const std::string bytes = ReadFileBytes(path);
  // Right-aligned fields keep their last characters: 123 becomes 23 in two, 1234 becomes 234 in
  // three, and field 7 keeps the last eight.
  EXPECT_EQ(bytes.substr(0, 28), "23 234" + std::string(14, ' ') + "45678901");
  // Field 11 is left-aligned in 12 bytes and loses its end, while field 12 is right-aligned in
  // three, so MASTER leaves TER.
  EXPECT_EQ(bytes.substr(100 * 56 + 41, 15), "CANADA/CLUB-TER");
}

TEST_F(LadderFileTest, WritingARecordKeepsEveryOtherByteOfTheFile) {
  const std::string path = CopyOf("SX1-M16.MRC");
  std::string expected = FixtureBytes("SX1-M16.MRC");
  WriteLadderRecord(path, 13, 4, Fields({{1, "4"}, {2, "104"}, {3, "4"}, {5, "4"}}));
  // Heat 13 slot 4 is record 76. All its 56 bytes are replaced, and fields not given turn to
  // blanks instead of keeping their old content.
  expected.replace(75 * 56, 56, " 4 104  4     4" + std::string(41, ' '));
  EXPECT_EQ(ReadFileBytes(path), expected);
}

TEST_F(LadderFileTest, UnwrittenRecordsReadAsNulsAndAMissingFileStaysMissing) {
  LadderFields f = Marked();
  ReadLadderRecord(Fixture("heat9-slot2.LDR"), 1, 1, f);
  // Only record 50 of this file was written. The NULs of record 1 are returned at full field width
  // and not trimmed like blanks, so a caller must not expect an empty string here.
  EXPECT_EQ(f[1], Nuls(2));
  EXPECT_EQ(f[2], Nuls(3));
  EXPECT_EQ(f[3], Nuls(2));
  EXPECT_EQ(f[4], Nuls(3));
  EXPECT_EQ(f[7], Nuls(8));
  EXPECT_EQ(f[10], "");

  const std::string missing = tmp.file("missing.MRC");
  // One address of each kind. Reading a missing file raises no error; only the flag tells that the
  // record was not there.
  for (int16_t h : {int16_t{16}, int16_t{100}, int16_t{200}, int16_t{250}}) {
    LadderFields m = Marked();
    bool whole = true;
    ReadLadderRecord(missing, h, 3, m, &whole);
    EXPECT_FALSE(whole);
  }
  LadderFields racer = Marked();
  ReadLadderRecord(missing, 100, 3, racer);
  EXPECT_EQ(racer[10], Nuls(40));
  EXPECT_EQ(racer[1], "  3");
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(LadderFileTest, ARecordCutByTheEndOfTheFileIsNotWhole) {
  const std::string path = tmp.file("cut.MRC");
  // Twenty bytes of the record remain. Fields 1 to 5 lie before the cut, and field 7 starts
  // exactly at it, so it reads as NULs.
  testsupport::WriteFileBytes(path, FixtureBytes("heat9-slot2.LDR").substr(0, 2744 + 20));
  LadderFields f;
  bool whole = true;
  ReadLadderRecord(path, 9, 2, f, &whole);
  EXPECT_FALSE(whole);
  EXPECT_EQ(f[2], " 12");
  EXPECT_EQ(f[7], Nuls(8));
  ReadLadderRecord(Fixture("heat9-slot2.LDR"), 9, 2, f, &whole);
  EXPECT_TRUE(whole);
}

// A missing folder is an error for the writer, which creates a missing file but not the folder
// above it.
TEST_F(LadderFileTest, FileErrorsPassToTheCaller) {
  const std::string path = tmp.file("no-folder/x.MRC");
  EXPECT_EQ(ErrorOf([&] {
              WriteLadderRecord(path, 1, 1, Fields({{1, "1"}}));
            }),
            common::kErrPathNotFound);
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(LadderFileTest, RankRecordsAnswerForSeedsOneToFortyEight) {
  const std::string path = CopyOf("one-of-each.LDR");  // seed 7: "12"
  WriteLadderRecord(path, 250, 9, Fields({{10, "~"}}));
  // Record 299 is still a rank record, so this write succeeds without a message. The lookup of
  // seed 49 below fails because of its own limit of 48.
  WriteLadderRecord(path, 250, 49, Fields({{10, "5"}}));
  WriteLadderRecord(path, 250, 48, Fields({{10, "48"}}));
  struct Case {
    std::string seed;
    bool found;
    std::string rank;
  };
  // The seed is text and may carry blanks or decimals: 7.4 finds seed 7, while 7.5 does not and
  // fits a rounding to 8, which has no rank. A stored tilde counts as found but gives an empty
  // rank.
  const Case cases[] = {{"7", true, "12"},  {" 7 ", true, "12"}, {"7.4", true, "12"},
                        {"9", true, ""},    {"48", true, "48"},  {"8", false, ""},
                        {"7.5", false, ""}, {"0", false, ""},    {"49", false, ""},
                        {"abc", false, ""}, {"1:2", false, ""},  {"", false, ""},
                        {"-7", false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE("seed '" + c.seed + "'");
    std::string rank = "old";
    EXPECT_EQ(ReadLadderRankRecord(path, c.seed, rank), c.found);
    EXPECT_EQ(rank, c.rank);
  }
  std::string rank = "old";
  // A missing file or folder just means not found here, with no error passed on, and the old rank
  // is still cleared.
  EXPECT_FALSE(ReadLadderRankRecord(tmp.file("missing.MRC"), "7", rank));
  EXPECT_FALSE(ReadLadderRankRecord(tmp.file("no-folder/x.MRC"), "7", rank));
  EXPECT_EQ(rank, "");
  EXPECT_TRUE(dialogs->Prompts().empty());
  EXPECT_FALSE(std::filesystem::exists(tmp.file("missing.MRC")));
}

TEST_F(LadderFileTest, HeatSizeIsSixOnlyForLaddersOfTwentyFourAndFortyEight) {
  const std::pair<std::string, int> cases[] = {
      {"48", 6}, {"24", 6}, {"32", 4}, {"16", 4}, {"08", 4}};
  for (const auto& [size, slots] : cases) {
    LadderSizeText = size;
    EXPECT_EQ(LadderHeatSize(), slots) << size;
  }
  // The size must be a number as a whole: 1x is refused and not read as 1, and an empty size
  // raises the same error.
  for (const std::string size : {"", "M1", "1x"}) {
    LadderSizeText = size;
    EXPECT_EQ(ErrorOf([] { LadderHeatSize(); }), common::kErrTypeMismatch) << size;
  }
}

}  // namespace
