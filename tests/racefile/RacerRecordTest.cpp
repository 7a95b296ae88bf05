#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <random>

#include "RecordsFixture.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "racefile/FieldTables.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFiles.h"
#include "support/TempDir.h"

using namespace racefile;
using rectest::Left;
using rectest::Right;
using rectest::SingleBytes;

namespace {

void ClearRacerFields() {
  for (int k = 1; k <= 46; ++k) cFLD[k][1].clear();
}

// One racer written through the field table as a caller of the record routines does.
struct Racer {
  std::string name, bib = "", category = "", birthYear = "", points = "0";
  std::string status1 = "", status2 = "", run1 = "0", run2 = "0", group = "";
  std::string sxRank = "";  // field 34, the ski cross seed rank
};

void Store(const std::string& path, int recNo, const Racer& r) {
  ClearRacerFields();
  cFLD[1][1] = r.name;
  cFLD[5][1] = r.bib;
  cFLD[8][1] = r.category;
  cFLD[19][1] = r.birthYear;
  cFLD[11][1] = r.points;
  cFLD[12][1] = r.status1;
  cFLD[13][1] = r.status2;
  cFLD[15][1] = r.run1;
  cFLD[16][1] = r.run2;
  cFLD[35][1] = r.group;
  if (!r.sxRank.empty()) cFLD[34][1] = r.sxRank;
  PackRacerRecord();
  WriteRacerFileRecord(path, recNo, RacerRec);
}

class RecRacerRecord : public rectest::RecordsTest {};

TEST_F(RecRacerRecord, PackLaysOutEveryFieldByteForByte) {
  ClearRacerFields();
  const char* values[46] = {nullptr, "SMITH John", "12345", "SKIM",  "0012.50", "7",   "3", "12",
                            "U16",   "",           "95.12", "45.67", "",        "DNF", "",  "47.50",
                            "0",     "47.50",      "0",     "2008",  "CAN",     "M",   "0", "1M",
                            "A1",    "x",          "",      "12.5",  "",        "30",  "",  "",
                            "",      "0",          "5",     "GRP",   "",        "1.0", "0", "0",
                            "12345", "",           " ",     "",      "",        "12"};
  for (int k = 1; k <= 45; ++k) cFLD[k][1] = values[k];
  PackRacerRecord();

  std::string expected =
      Left("SMITH John", 40) + Right("12345", 7) + Right("SKIM", 5) + "0012.50" + "  7" + "  3" +
      " 12" + "U16" + "  " + SingleBytes(95.12f) + SingleBytes(45.67f) + "   " + "DNF" + "   " +
      SingleBytes(47.5f) + SingleBytes(0) + SingleBytes(47.5f) + SingleBytes(0) + "2008" + "CAN  " +
      "M" + SingleBytes(0) + "  1M" + Left("A1", 8) + Right("x", 8) + std::string(8, ' ') +
      SingleBytes(12.5f) + SingleBytes(-1) + SingleBytes(30) + SingleBytes(-1) + SingleBytes(-1) +
      SingleBytes(-1) + SingleBytes(0) + Left("5", 10) + Left("GRP", 10) + "   " +
      SingleBytes(1.0f) + SingleBytes(0) + SingleBytes(0) + "12345  " + std::string(7, ' ') +
      "   " + "   " + "   " + "12 ";
  ASSERT_EQ(expected.size(), 237u);
  expected += std::string("\x33\x33\xE3\x40", 4) + "\r\n";

  const std::string bytes = RacerRec.Bytes();
  ASSERT_EQ(bytes.size(), 243u);
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(bytes.substr(237, 4), std::string("\x33\x33\xE3\x40", 4));
  EXPECT_EQ(bytes.substr(241, 2), "\r\n");
  // Blank seed points are stored as -1 and the field table keeps "-001.00".
  EXPECT_EQ(cFLD[28][1], "-001.00");
  EXPECT_EQ(cFLD[32][1], "-001.00");
  EXPECT_EQ(cFLD[27][1], "12.5");
}

TEST_F(RecRacerRecord, LongerTextsKeepTheirFirstCharacters) {
  ClearRacerFields();
  cFLD[2][1] = "ABCDEFGHIJ";  // right-aligned field of 7
  cFLD[8][1] = "U16X";
  PackRacerRecord();
  EXPECT_EQ(RacerRec.Text(2), "ABCDEFG");
  EXPECT_EQ(RacerRec.Text(8), "U16");
}

TEST_F(RecRacerRecord, UnpackGivesTheFieldTexts) {
  ClearRacerFields();
  cFLD[1][1] = "SMITH John";
  cFLD[10][1] = "95.12";
  cFLD[11][1] = "45.67";
  cFLD[13][1] = "DNF";
  cFLD[15][1] = "47.5";
  cFLD[27][1] = "12.5";
  cFLD[33][1] = "0";
  cFLD[37][1] = "0.8893412";
  PackRacerRecord();
  ClearRacerFields();
  UnpackRacerRecord();
  EXPECT_EQ(cFLD[1][1], "SMITH John");
  EXPECT_EQ(cFLD[2][1], "       ");  // fill blanks kept
  EXPECT_EQ(cFLD[10][1], "095.12");
  EXPECT_EQ(cFLD[11][1], "0045.67");
  EXPECT_EQ(cFLD[15][1], "047.50");
  EXPECT_EQ(cFLD[17][1], "000.00");  // run 1 has a time: the entered time is not blanked
  EXPECT_EQ(cFLD[16][1], "000.00");  // run 2 has a status (DNF): zero time shown
  EXPECT_EQ(cFLD[27][1], "12.50");
  EXPECT_EQ(cFLD[28][1], std::string(7, ' '));  // blank seed points: -1 shown as 7 blanks
  EXPECT_EQ(cFLD[33][1], "0.00");               // a real 0 in a current record
  EXPECT_EQ(cFLD[37][1], "00.8893412");
  EXPECT_EQ(cFLD[46][1], "007.10");
  EXPECT_FALSE(LegacySeedPoints);
}

TEST_F(RecRacerRecord, ZeroTimesWithoutStatusUnpackAsBlanks) {
  struct Case {
    const char* status1;
    const char* status2;
    const char* run1;
    const char* f15;
    const char* f16;
    const char* f10;
  };
  const Case cases[] = {
      {"", "", "0", "      ", "      ", "      "},
      {"", "", "45.3", "045.30", "      ", "      "},
      {"DNF", "", "0", "000.00", "000.00", "000.00"},
      {"", "DSQ", "0", "      ", "000.00", "000.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.status1) + "/" + c.status2 + "/" + c.run1);
    ClearRacerFields();
    cFLD[12][1] = c.status1;
    cFLD[13][1] = c.status2;
    cFLD[15][1] = c.run1;
    cFLD[17][1] = c.run1;
    PackRacerRecord();
    UnpackRacerRecord();
    EXPECT_EQ(cFLD[15][1], c.f15);
    EXPECT_EQ(cFLD[17][1], c.f15);
    EXPECT_EQ(cFLD[16][1], c.f16);
    EXPECT_EQ(cFLD[18][1], c.f16);
    EXPECT_EQ(cFLD[10][1], c.f10);
  }
}

TEST_F(RecRacerRecord, VersionZeroRecordWithZeroSeedPointsIsLegacy) {
  ClearRacerFields();
  cFLD[27][1] = "0";
  cFLD[29][1] = "25";
  PackRacerRecord();
  RacerRec.SetVersion(0);
  UnpackRacerRecord();
  EXPECT_EQ(cFLD[27][1], std::string(7, ' '));
  EXPECT_EQ(cFLD[29][1], "25.00");
  EXPECT_EQ(cFLD[46][1], "000.00");
  EXPECT_TRUE(LegacySeedPoints);

  // The same record at the current version holds a real zero.
  RacerRec.SetVersion(kRacerRecordVersion);
  UnpackRacerRecord();
  EXPECT_EQ(cFLD[27][1], "0.00");
  EXPECT_FALSE(LegacySeedPoints);
}

TEST_F(RecRacerRecord, BirthYearFromTheTwoDigitField) {
  struct Case {
    const char* year4;
    const char* year2;
    const char* expected;
  };
  const Case cases[] = {
      {"*", "87", "1987"}, {"", "85", "1985"}, {"2008", "87", "2008"}, {"", "", ""}, {"*", "", ""}};
  for (const Case& c : cases) {
    ClearRacerFields();
    cFLD[19][1] = c.year4;
    cFLD[9][1] = c.year2;
    PackRacerRecord();
    UnpackRacerRecord();
    EXPECT_EQ(cFLD[19][1], c.expected) << c.year4 << "/" << c.year2;
  }
}

TEST_F(RecRacerRecord, ReadRacerRecordReadsTheOpenRace) {
  Store(Path("RCR"), 1, {"FIRST Anna", "1"});
  Store(Path("RCR"), 2, {"SECOND Bea", "2"});
  ClearRacerFields();
  EXPECT_EQ(ReadRacerRecord(2), 0);
  EXPECT_EQ(cFLD[1][1], "SECOND Bea");
  EXPECT_EQ(cFLD[5][1], "  2");
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(RecRacerRecord, ReadRacerRecordFailureIgnoredReturnsMinusOne) {
  // The race folder is missing: opening fails and the operator answers Ignore.
  RaceFolder = dir.folder() + "missing/";
  dialogs.Answer("ReadRacerRecord", "0");  // cancel button of the error dialog: Ignore
  EXPECT_EQ(ReadRacerRecord(1), -1);
  EXPECT_TRUE(dialogs.WasAsked("ReadRacerRecord"));
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(RecRacerRecord, LoadSortedRacersSkipsDeletedRacers) {
  const std::string path = Path("RCR");
  Store(path, 1, {"ALPHA A", "3", "", "", "30"});
  Store(path, 2, {kDeletedRacerName, "9", "", "", "1"});
  Store(path, 3, {"GAMMA C", "1", "", "", "10"});
  Store(path, 4, {"DELTA D", "2", "", "", "20"});
  LoadSortedRacers(path, 11, "SORT", "A", {});
  EXPECT_EQ(RacerRecordCount, 4);
  EXPECT_EQ(RacerCount, 3);
  ASSERT_EQ(SortRecNo.size(), 15u);  // indexes 0 .. 4 + 10
  EXPECT_EQ(SortRecNo[1], 3);
  EXPECT_EQ(SortRecNo[2], 4);
  EXPECT_EQ(SortRecNo[3], 1);
  EXPECT_FLOAT_EQ(SortValue[1], 10);
  EXPECT_FLOAT_EQ(SortValue[3], 30);
  EXPECT_EQ(common::OpenFileCount(), 0);

  // Without "SORT" the racers stay in file order.
  LoadSortedRacers(path, 11, "LOAD", "A", {});
  EXPECT_EQ(SortRecNo[1], 1);
  EXPECT_EQ(SortRecNo[2], 3);
  EXPECT_EQ(SortRecNo[3], 4);
}

TEST_F(RecRacerRecord, AllDeletedLeavesNoRacer) {
  const std::string path = Path("RCR");
  Store(path, 1, {kDeletedRacerName});
  Store(path, 2, {kDeletedRacerName});
  LoadSortedRacers(path, 11, "SORT", "A", SortGrouping{true});
  EXPECT_EQ(RacerCount, 0);
  EXPECT_EQ(RacerRecordCount, 2);
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(RecRacerRecord, DescendingSortNeverExchangesEqualValues) {
  const std::string path = Path("RCR");
  Store(path, 1, {"A", "", "", "", "1"});
  Store(path, 2, {"B", "", "", "", "5"});
  Store(path, 3, {"C", "", "", "", "5"});
  Store(path, 4, {"D", "", "", "", "9"});
  LoadSortedRacers(path, 11, "SORT", "D", {});
  // The gap passes carry record 3 past record 2; no tie-break puts them back.
  EXPECT_EQ(SortRecNo[1], 4);
  EXPECT_EQ(SortRecNo[2], 3);
  EXPECT_EQ(SortRecNo[3], 2);
  EXPECT_EQ(SortRecNo[4], 1);
}

// Ski cross seeding: equal points go by seed rank; only racers without points (the tie
// value) and of one rank go by name, racers with equal points and rank keep their order.
TEST_F(RecRacerRecord, SkiCrossRanksBreakTiesAndNamesOnlyAtTheTieValue) {
  const std::string path = Path("RCR");
  auto racer = [](const char* name, const char* points, const char* rank) {
    Racer r;
    r.name = name;
    r.points = points;
    r.sxRank = rank;
    return r;
  };
  Store(path, 1, racer("ZULU", "0", "7"));
  Store(path, 2, racer("ALPHA", "50", "3"));
  Store(path, 3, racer("DELTA", "50", "3"));
  Store(path, 4, racer("BRAVO", "0", "7"));
  Store(path, 5, racer("CHARLIE", "50", "1"));
  Store(path, 6, racer("ECHO", "0", "2"));
  LoadSortedRacers(path, 11, "SORT", "D", {}, 0.0f, true);
  std::vector<int32_t> order;
  for (int i = 1; i <= RacerCount; ++i) order.push_back(SortRecNo[static_cast<size_t>(i)]);
  EXPECT_EQ(order, (std::vector<int32_t>{5, 3, 2, 6, 4, 1}));
  // Without the ranks every tie goes by name.
  LoadSortedRacers(path, 11, "SORT", "D", {}, 0.0f, false);
  order.clear();
  for (int i = 1; i <= RacerCount; ++i) order.push_back(SortRecNo[static_cast<size_t>(i)]);
  EXPECT_EQ(order, (std::vector<int32_t>{2, 5, 3, 4, 6, 1}));
}

TEST_F(RecRacerRecord, GroupedByCategoryThenBirthYearThenValue) {
  const std::string path = Path("RCR");
  Store(path, 1, {"A", "", "U16", "2008", "10"});
  Store(path, 2, {"B", "", "U14", "2010", "50"});
  Store(path, 3, {"C", "", "U14", "2011", "5"});
  Store(path, 4, {"D", "", "U14", "2010", "20"});
  Store(path, 5, {"E", "", "U16", "2009", "1"});
  SortGrouping grouping{true};
  grouping.category = true;
  grouping.birthYear = true;
  LoadSortedRacers(path, 11, "SORT", "A", grouping);
  const int16_t expected[] = {4, 2, 3, 1, 5};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(SortRecNo[i + 1], expected[i]) << i + 1;
}

TEST_F(RecRacerRecord, FileLengthNotAMultipleOfTheRecordIsRoundedAndRead) {
  const std::string path = Path("RCR");
  Store(path, 1, {"ONE", "1"});
  Store(path, 2, {"TWO", "2"});
  const std::string two = testsupport::ReadFileBytes(path);
  struct Case {
    size_t extra;
    int records;
  };
  for (Case c : {Case{0, 2}, Case{100, 2}, Case{121, 2}, Case{122, 3}, Case{242, 3}}) {
    SCOPED_TRACE(c.extra);
    testsupport::WriteFileBytes(path, two + std::string(c.extra, 'X'));
    EXPECT_EQ(RacerFileRecordCount(path), c.records);
    LoadSortedRacers(path, 5, "LOAD", "A", {});
    EXPECT_EQ(RacerRecordCount, c.records);
    EXPECT_EQ(RacerCount, c.records);  // a partial record is not a deleted one
    EXPECT_EQ(SortRecNo[1], 1);
    EXPECT_EQ(common::OpenFileCount(), 0);
  }
  testsupport::WriteFileBytes(path, std::string(121, 'X'));
  LoadSortedRacers(path, 5, "SORT", "A", {});
  EXPECT_EQ(RacerRecordCount, 0);
  EXPECT_EQ(RacerCount, 0);
}

TEST_F(RecRacerRecord, MissingRacerFileIsNotCreatedByTheReaders) {
  const std::string path = Path("RCR");
  RacerCount = RacerRecordCount = 5;
  LoadSortedRacers(path, 5, "SORT", "A", {});
  EXPECT_EQ(RacerCount, 0);
  EXPECT_EQ(RacerRecordCount, 0);
  RacerCount = RacerRecordCount = 5;
  EXPECT_EQ(SortRacersByValue(path, "Y"), 0);  // reads and writes back: still nothing made
  EXPECT_EQ(RacerCount, 0);
  EXPECT_EQ(RacerRecordCount, 0);
  EXPECT_EQ(RacerFileRecordCount(path), 0);
  RacerRecord record;
  EXPECT_FALSE(ReadRacerFileRecord(path, 1, record));
  EXPECT_TRUE(AllRacersHaveField(5));
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(RecRacerRecord, ReadRacerRecordOfAMissingFileReadsAsAnEmptyFile) {
  // The record beyond the end of an empty file and of a missing one read alike.
  ASSERT_EQ(ReadRacerRecord(1), 0);
  EXPECT_FALSE(std::filesystem::exists(Path("RCR")));
  const std::string missing = RacerRec.Bytes();
  testsupport::WriteFileBytes(Path("RCR"), "");
  ASSERT_EQ(ReadRacerRecord(1), 0);
  EXPECT_EQ(RacerRec.Bytes(), missing);
  EXPECT_EQ(missing, std::string(kRacerRecordLength, '\0'));
  EXPECT_FALSE(dialogs.WasAsked("ReadRacerRecord"));
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(RecRacerRecord, SortRacersByValueOrdersByBib) {
  const std::string path = Path("RCR");
  Store(path, 1, {"A", "12", "", "", "0", "", "", "40", "41"});
  Store(path, 2, {kDeletedRacerName, "1"});
  Store(path, 3, {"C", "3", "", "", "0", "", "", "42", "43"});
  Store(path, 4, {"D", "7", "", "", "0", "", "", "44", "45"});
  EXPECT_EQ(SortRacersByValue(path, ""), 0);
  EXPECT_EQ(RacerCount, 3);
  EXPECT_EQ(RacerRecordCount, 4);
  EXPECT_EQ(SortRecNo[1], 3);
  EXPECT_EQ(SortRecNo[2], 4);
  EXPECT_EQ(SortRecNo[3], 1);
  EXPECT_EQ(SortKey[1], Left("  3", 68));
  EXPECT_FLOAT_EQ(SortValue[3], 12);
  EXPECT_EQ(cFLD[5][1], "");  // no time rule: the bib field is emptied
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(RecRacerRecord, SortRacersByValueTimeRules) {
  const std::string path = Path("RCR");
  Store(path, 1, {"A", "1", "", "", "0", "", "", "40", "41"});
  Store(path, 2, {"B", "2", "", "", "0", "", "", "42", "0"});  // no run-2 time
  Store(path, 3, {"C", "3", "", "", "0", "", "", "43", "44"});
  EXPECT_EQ(SortRacersByValue(path, "Y"), 0);
  EXPECT_EQ(RacerCount, 3);
  EXPECT_FALSE(dialogs.WasAsked("RACER TIME MISSING"));

  EXPECT_EQ(SortRacersByValue(path, "N"), 10);
  EXPECT_EQ(common::ErrNum, 10);
  EXPECT_TRUE(dialogs.WasAsked("RACER TIME MISSING, PROCESSING ABORTED"));
  EXPECT_EQ(RacerCount, 3);    // the full record count after the stop
  EXPECT_EQ(SortRecNo[1], 1);  // what was read before the stop stays
  EXPECT_EQ(SortRecNo[2], 0);
  EXPECT_EQ(common::OpenFileCount(), 0);
  EXPECT_FALSE(common::ProgressShowing);
}

TEST_F(RecRacerRecord, SortRacersByValueCopiesRunTimesAsStored) {
  const std::string path = Path("RCR");
  Store(path, 1, {"A", "1", "", "", "0", "", "", "61.37", "58.02"});
  // A total of 1000 seconds and more and a factor of seven decimals, set as stored.
  ReadRacerFileRecord(path, 1, RacerRec);
  RacerRec.SetSingle(10, 1234.56f);
  RacerRec.SetSingle(37, 0.8893412f);
  RacerRec.SetSingle(17, 99.0f);
  WriteRacerFileRecord(path, 1, RacerRec);
  const std::string before = testsupport::ReadFileBytes(path);

  ASSERT_EQ(SortRacersByValue(path, "Y"), 0);
  const std::string after = testsupport::ReadFileBytes(path);
  ASSERT_EQ(after.size(), 243u);
  // Only the times as entered (fields 17 and 18, offsets 98..105) change.
  EXPECT_EQ(after.substr(0, 98), before.substr(0, 98));
  EXPECT_EQ(after.substr(106), before.substr(106));
  EXPECT_EQ(after.substr(98, 4), SingleBytes(61.37f));
  EXPECT_EQ(after.substr(102, 4), SingleBytes(58.02f));
  EXPECT_EQ(after.substr(73, 4), SingleBytes(1234.56f));
}

TEST_F(RecRacerRecord, SortRacersByValueLeavesAParaEventAlone) {
  const std::string path = Path("RCR");
  Store(path, 1, {"A", "1", "", "", "0", "", "", "61.37", "58.02"});
  ReadRacerFileRecord(path, 1, RacerRec);
  RacerRec.SetSingle(17, 70.0f);
  WriteRacerFileRecord(path, 1, RacerRec);
  const std::string before = testsupport::ReadFileBytes(path);
  points::RaceParaFactors().SetParaActive();
  ASSERT_EQ(SortRacersByValue(path, "Y"), 0);
  EXPECT_EQ(testsupport::ReadFileBytes(path), before);
}

TEST_F(RecRacerRecord, NumbersBeyondTheSingleRangeOverflow) {
  // Texts whose number has no single: the run-time error 6 for the caller's trap.
  for (const char* text : {"1E39", "-4D40", "1E999"}) {
    SCOPED_TRACE(text);
    ClearRacerFields();
    cFLD[10][1] = text;
    try {
      PackRacerRecord();
      ADD_FAILURE() << "no error";
    } catch (const common::RunError& e) {
      EXPECT_EQ(e.number, common::kErrOverflow);
    }
  }
  ClearRacerFields();
  cFLD[27][1] = "3.4E38";  // the largest singles still fit
  PackRacerRecord();
  EXPECT_FLOAT_EQ(RacerRec.Single(27), 3.4e38f);

  // A sort by a text field whose text reads as such a number.
  const std::string path = Path("RCR");
  Store(path, 1, {"1E40 SMITH"});
  try {
    LoadSortedRacers(path, 1, "SORT", "A", {});
    ADD_FAILURE() << "no error";
  } catch (const common::RunError& e) {
    EXPECT_EQ(e.number, common::kErrOverflow);
  }
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(RecRacerRecord, AllRacersHaveFieldSkipsDeletedRacers) {
  const std::string path = Path("RCR");
  Store(path, 1, {"A", "1", "", "", "0", "", "", "0", "0", "G1"});
  Store(path, 2, {kDeletedRacerName, "", "", "", "0", "", "", "0", "0", ""});
  Store(path, 3, {"C", "3", "", "", "0", "", "", "0", "0", ""});
  EXPECT_TRUE(AllRacersHaveField(5));
  EXPECT_FALSE(AllRacersHaveField(35));
  EXPECT_EQ(common::OpenFileCount(), 0);
}

}  // namespace

// Every field holds a value of its full width, so a field moved by one byte cannot pass.
TEST_F(RecRacerRecord, PackPutsEveryFilledFieldAtItsOffset) {
  ClearRacerFields();
  const char* values[46] = {nullptr,      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn",
                            "1234567",    "CLUBX",
                            "0012.50",  // 1-4
                            "101",        "202",
                            "303",        "U16",
                            "08",         "95.12",
                            "45.67",      "DNF",
                            "DSQ",        "G14",  // 5-14
                            "47.5",       "48.25",
                            "47.75",      "48.5",
                            "2008",       "CAN12",
                            "M",          "1.5",
                            "AB1M",  // 15-23
                            "A1234567",   "B1234567",
                            "C1234567",   "12.5",
                            "13.5",       "14.5",
                            "15.5",       "16.5",  // 24-31
                            "17.5",       "18.5",
                            "SEEDRANK01", "GROUPCLASS",
                            "F36",        "0.75",
                            "3.25",       "4.75",  // 32-39
                            "7654321",    "XYZ1234",
                            "T42",        "T43",
                            "T44",        "G45"};  // 40-45
  for (int k = 1; k <= 45; ++k) cFLD[k][1] = values[k];
  PackRacerRecord();

  const std::string expected =
      std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn") + "1234567" + "CLUBX" + "0012.50" +
      "101" + "202" + "303" + "U16" + "08" + SingleBytes(95.12f) + SingleBytes(45.67f) + "DNF" +
      "DSQ" + "G14" + SingleBytes(47.5f) + SingleBytes(48.25f) + SingleBytes(47.75f) +
      SingleBytes(48.5f) + "2008" + "CAN12" + "M" + SingleBytes(1.5f) + "AB1M" + "A1234567" +
      "B1234567" + "C1234567" + SingleBytes(12.5f) + SingleBytes(13.5f) + SingleBytes(14.5f) +
      SingleBytes(15.5f) + SingleBytes(16.5f) + SingleBytes(17.5f) + SingleBytes(18.5f) +
      "SEEDRANK01" + "GROUPCLASS" + "F36" + SingleBytes(0.75f) + SingleBytes(3.25f) +
      SingleBytes(4.75f) + "7654321" + "XYZ1234" + "T42" + "T43" + "T44" + "G45" +
      std::string("\x33\x33\xE3\x40", 4) + "\r\n";
  ASSERT_EQ(expected.size(), 243u);
  EXPECT_EQ(RacerRec.Bytes(), expected);

  // And every field reads back from where it was put.
  RacerRec.SetBytes(expected);
  UnpackRacerRecord();
  EXPECT_EQ(cFLD[36][1], "F36");
  EXPECT_EQ(cFLD[35][1], "GROUPCLASS");
  EXPECT_EQ(cFLD[45][1], "G45");
  EXPECT_EQ(cFLD[41][1], "XYZ1234");
}

// Racer files beyond 16-bit record counts are read whole.
TEST_F(RecRacerRecord, RacerFilesBeyondSixteenBitCountsAreReadWhole) {
  for (const int records : {32768, 65541}) {
    SCOPED_TRACE(records);
    std::string file;
    file.reserve(static_cast<size_t>(records) * kRacerRecordLength);
    for (int i = 1; i <= records; ++i) {
      RacerRecord r;
      r.SetText(1, "RACER " + std::to_string(i));
      r.SetText(5, std::to_string(records - i + 1 > 999 ? 999 : records - i + 1));
      r.SetSingle(11, static_cast<float>(records - i) / 10);  // descending race points
      r.SetVersion(kRacerRecordVersion);
      r.SetLineEnd();
      file += r.Bytes();
    }
    const std::string path = Path("RCR");
    testsupport::WriteFileBytes(path, file);

    EXPECT_EQ(RacerFileRecordCount(path), records);
    LoadSortedRacers(path, 11, "SORT", "A", {});
    EXPECT_EQ(RacerRecordCount, records);
    ASSERT_EQ(RacerCount, records);
    EXPECT_EQ(SortRecNo[1], records);  // the lowest points stand in the last record
    EXPECT_EQ(SortRecNo[static_cast<size_t>(records)], 1);
    EXPECT_NEAR(SortValue[static_cast<size_t>(records)], (records - 1) / 10.0, 0.01);

    EXPECT_EQ(SortRacersByValue(path, ""), 0);
    EXPECT_EQ(RacerCount, records);
    EXPECT_EQ(common::OpenFileCount(), 0);
  }
}

// --- the field texts of unpacked records, against the texts recorded in tests/data ------

namespace {

// A record with every kind of field filled: names, cards, statuses, times, points, the
// seven seed points and the para factor.
RacerRecord FullRecord() {
  RacerRecord r;
  const int texts[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  12, 13, 14, 19, 20,
                       21, 23, 24, 25, 26, 34, 35, 36, 40, 41, 42, 43, 44, 45};
  const char* values[] = {"SMITH John  ",
                          "12345",
                          "SKIM",
                          "0012.50",
                          "7",
                          "3",
                          "12",
                          "U16",
                          "87",
                          "",
                          "",
                          "",
                          "2008",
                          "CAN",
                          "M",
                          "1M",
                          "A1",
                          "x",
                          "y",
                          "5",
                          "GRP",
                          "z",
                          "12345",
                          "SX77",
                          " ",
                          "q",
                          "4",
                          "12"};
  for (size_t i = 0; i < std::size(texts); ++i) r.SetText(texts[i], values[i]);
  r.SetSingle(10, 95.12f);
  r.SetSingle(11, 45.67f);
  r.SetSingle(15, 47.5f);
  r.SetSingle(16, 47.62f);
  r.SetSingle(17, 47.5f);
  r.SetSingle(18, 47.62f);
  r.SetSingle(22, 0.0f);
  const float seeds[] = {12.5f, -1.0f, 0.0f, 1234.5f, -1.0f, 0.005f, 999.99f};
  for (int f = 27; f <= 33; ++f) r.SetSingle(f, seeds[f - 27]);
  r.SetSingle(37, 0.8893412f);
  r.SetSingle(38, -12.345f);
  r.SetSingle(39, 7.0f);
  r.SetVersion(kRacerRecordVersion);
  r.SetLineEnd();
  return r;
}

struct UnpackCase {
  std::string name;
  RacerRecord record;
};

// The table of records: every kind of field, blank and legacy seed points, blank statuses
// with zero times, totals too wide for their width and beyond any width, and records of
// bytes from a fixed generator.
std::vector<UnpackCase> UnpackCases() {
  std::vector<UnpackCase> cases;
  auto add = [&](const std::string& name, const std::function<void(RacerRecord&)>& change) {
    RacerRecord r = FullRecord();
    change(r);
    cases.push_back({name, r});
  };
  add("full", [](RacerRecord&) {});
  add("no status, zero times", [](RacerRecord& r) {
    for (int f : {10, 15, 16, 17, 18}) r.SetSingle(f, 0.0f);
  });
  add("no status, run 1 only", [](RacerRecord& r) {
    for (int f : {10, 16, 18}) r.SetSingle(f, 0.0f);
  });
  add("no status, zero run 1 with entered time", [](RacerRecord& r) {
    r.SetSingle(15, 0.0f);
    r.SetSingle(17, 51.0f);
  });
  add("run 1 DNF, zero times", [](RacerRecord& r) {
    r.SetText(12, "DNF");
    for (int f : {10, 15, 16, 17, 18}) r.SetSingle(f, 0.0f);
  });
  add("run 2 DSQ, zero times", [](RacerRecord& r) {
    r.SetText(13, "DSQ");
    for (int f : {10, 15, 16, 17, 18}) r.SetSingle(f, 0.0f);
  });
  add("statuses not blank but short", [](RacerRecord& r) {
    r.SetText(12, " N");
    for (int f : {10, 15, 16, 17, 18}) r.SetSingle(f, 0.0f);
  });
  add("negative zero times", [](RacerRecord& r) {
    for (int f : {10, 15, 16, 17, 18}) r.SetSingle(f, -0.0f);
  });
  add("legacy version with zero seed points", [](RacerRecord& r) {
    r.SetVersion(0.0f);
    r.SetSingle(27, 0.0f);
    r.SetSingle(31, 0.0f);
  });
  add("legacy version without zero seed points", [](RacerRecord& r) {
    r.SetVersion(0.0f);
    r.SetSingle(29, 3.0f);
  });
  add("other version with zero seed points", [](RacerRecord& r) { r.SetVersion(6.0f); });
  add("all seed points blank", [](RacerRecord& r) {
    for (int f = 27; f <= 33; ++f) r.SetSingle(f, -1.0f);
  });
  add("birth year star with two digits", [](RacerRecord& r) { r.SetText(19, "*"); });
  add("birth year empty with two digits", [](RacerRecord& r) { r.SetText(19, ""); });
  add("birth year empty without two digits", [](RacerRecord& r) {
    r.SetText(19, "");
    r.SetText(9, "");
  });
  add("birth year star inside", [](RacerRecord& r) { r.SetText(19, "19*8"); });
  add("birth year blank-led", [](RacerRecord& r) { r.SetText(19, " 99"); });
  add("blank name", [](RacerRecord& r) { r.SetText(1, ""); });
  add("name with inner blanks", [](RacerRecord& r) { r.SetText(1, " VAN DER  BERG  Jo "); });
  add("deleted racer", [](RacerRecord& r) { r.SetText(1, kDeletedRacerName); });
  add("wide totals", [](RacerRecord& r) {
    r.SetSingle(10, 1234.5f);
    r.SetSingle(11, 9999.99f);
    r.SetSingle(15, 999.995f);
    r.SetSingle(16, 99999.99f);
    r.SetSingle(17, 123456.79f);
    r.SetSingle(18, 999999.9f);
    r.SetSingle(22, 5000000.0f);
    r.SetSingle(37, 12.3456789f);
    r.SetSingle(38, -999.99f);
    r.SetSingle(39, -12345.67f);
  });
  add("small and negative values", [](RacerRecord& r) {
    r.SetSingle(10, -0.004f);
    r.SetSingle(11, -0.25f);
    r.SetSingle(15, 0.05f);
    r.SetSingle(16, 1.005f);
    r.SetSingle(22, -2.5f);
    r.SetSingle(37, -0.0000001f);
    r.SetSingle(28, -2.0f);
    r.SetSingle(29, -0.999f);
  });
  add("huge total", [](RacerRecord& r) { r.SetSingle(10, 1e20f); });
  add("huge factor and version", [](RacerRecord& r) {
    r.SetSingle(37, 3e12f);
    r.SetVersion(12345.0f);
  });
  add("huge seed points", [](RacerRecord& r) { r.SetSingle(30, -3e30f); });
  add("infinite run time",
      [](RacerRecord& r) { r.SetSingle(16, std::numeric_limits<float>::infinity()); });
  add("not a number in points",
      [](RacerRecord& r) { r.SetSingle(11, std::numeric_limits<float>::quiet_NaN()); });
  add("not a number version",
      [](RacerRecord& r) { r.SetVersion(std::numeric_limits<float>::quiet_NaN()); });
  RacerRecord nul;
  nul.bytes.fill('\0');
  cases.push_back({"all NUL (beyond the end)", nul});
  cases.push_back({"fresh record", RacerRecord()});

  // Records from a fixed generator: every single a value of one of several kinds (now and
  // then any bits at all), texts of printable characters or blanks, statuses mostly blank.
  std::mt19937 generator(20261218);
  auto bits = [&] { return static_cast<uint32_t>(generator()); };
  for (int n = 0; n < 60; ++n) {
    RacerRecord r;
    for (int f = 1; f <= kRacerFieldCount; ++f) {
      const RacerFieldLayout& layout = RacerFieldLayouts[f];
      if (layout.kind != RacerFieldKind::Single) {
        std::string text;
        const uint32_t kind = bits() % 4;
        for (int i = 0; i < layout.width; ++i)
          text += kind == 0 ? ' ' : static_cast<char>(' ' + bits() % 95);
        if ((f == 12 || f == 13) && bits() % 4 != 0) text = "   ";
        r.SetText(f, text);
        continue;
      }
      float value = 0.0f;
      switch (bits() % 40) {
        case 0: value = 0.0f; break;
        case 1: value = -1.0f; break;
        case 2: value = static_cast<float>(bits() % 20000) / 100.0f; break;
        case 3: value = static_cast<float>(bits() % 2000000) / 100.0f - 10000.0f; break;
        case 4: value = static_cast<float>(bits() % 10000000) / 10000000.0f; break;
        case 5: value = static_cast<float>(bits() % 100000000) / 7.0f; break;
        case 6: {
          const uint32_t raw = bits();
          std::memcpy(&value, &raw, 4);  // any bits, huge, tiny or not a number
          break;
        }
        case 7: value = static_cast<float>(bits() % 1000) / 8.0f; break;
        default: value = static_cast<float>(bits() % 100000) / 100.0f; break;
      }
      r.SetSingle(f, value);
    }
    const uint32_t version = bits() % 4;
    r.SetVersion(version == 0 ? 0.0f : version == 1 ? 6.0f : kRacerRecordVersion);
    r.SetLineEnd();
    cases.push_back({"generated " + std::to_string(n), r});
  }
  return cases;
}

// Printable ASCII as it is, every other byte as \xHH.
std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7F && b != '\\') {
      out += c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", b);
      out += hex;
    }
  }
  return out;
}

// Rows 1..46 start as "before" so that an unpack stopped by an error shows which rows it
// changed.
void MarkRowsBefore() {
  for (int k = 1; k <= 46; ++k) cFLD[k][1] = "before";
}

// Unpacks the record and describes what a caller sees: the error it stopped at, the
// messages shown while unpacking, LegacySeedPoints, then the rows read in the order given.
std::string DescribeUnpack(const RacerRecord& record, const std::vector<int>& order,
                           const testsupport::ScriptedDialogs& dialogs) {
  MarkRowsBefore();
  RacerRec = record;
  const size_t before = dialogs.Prompts().size();
  std::string out;
  try {
    UnpackRacerRecord();
  } catch (const common::RunError& e) {
    out += "error " + std::to_string(e.number) + "\n";
  }
  for (size_t i = before; i < dialogs.Prompts().size(); ++i)
    out += "asked " + Escaped(dialogs.Prompts()[i]) + "\n";
  out += std::string("legacy ") + (LegacySeedPoints ? "1" : "0") + "\n";
  const size_t unpacked = dialogs.Prompts().size();
  std::vector<std::string> rows(47);
  for (const int k : order) rows[static_cast<size_t>(k)] = cFLD[k][1];
  for (int k = 1; k <= 46; ++k)
    out += (k < 10 ? "0" : "") + std::to_string(k) + "|" + Escaped(rows[k]) + "\n";
  // Reading the rows shows nothing more.
  for (size_t i = unpacked; i < dialogs.Prompts().size(); ++i)
    out += "asked on reading " + Escaped(dialogs.Prompts()[i]) + "\n";
  return out;
}

std::vector<int> RowsInOrder() {
  std::vector<int> order;
  for (int k = 1; k <= 46; ++k) order.push_back(k);
  return order;
}

const std::string kUnpackedGolden = std::string(TRIV_TEST_DATA) + "/racefile/UnpackedRacers.txt";

}  // namespace

TEST_F(RecRacerRecord, UnpackedTextsOfEveryKindOfRecordAreTheRecordedOnes) {
  std::string all;
  for (const UnpackCase& c : UnpackCases())
    all += "== " + c.name + "\n" + DescribeUnpack(c.record, RowsInOrder(), dialogs);
  if (std::getenv("TRIV_UPDATE_GOLDEN")) testsupport::WriteFileBytes(kUnpackedGolden, all);
  EXPECT_EQ(all, testsupport::ReadFileBytes(kUnpackedGolden));
}

TEST_F(RecRacerRecord, EveryReadingOrderGivesTheSameTexts) {
  std::vector<int> backwards = RowsInOrder();
  std::reverse(backwards.begin(), backwards.end());
  // The derived rows before the rows they derive from.
  const std::vector<int> derivedFirst = {
      19, 17, 18, 15, 16, 10, 46, 27, 31, 9,  12, 13, 1,  2,  3,  4,  5,  6,  7,  8,  11, 14, 20,
      21, 22, 23, 24, 25, 26, 28, 29, 30, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45};
  ASSERT_EQ(derivedFirst.size(), 46u);
  for (const UnpackCase& c : UnpackCases()) {
    SCOPED_TRACE(c.name);
    const std::string inOrder = DescribeUnpack(c.record, RowsInOrder(), dialogs);
    EXPECT_EQ(DescribeUnpack(c.record, backwards, dialogs), inOrder);
    EXPECT_EQ(DescribeUnpack(c.record, derivedFirst, dialogs), inOrder);
  }
}

TEST_F(RecRacerRecord, EachRowReadAloneIsTheTextOfAWholeUnpack) {
  for (const UnpackCase& c : UnpackCases()) {
    SCOPED_TRACE(c.name);
    MarkRowsBefore();
    RacerRec = c.record;
    try {
      UnpackRacerRecord();
    } catch (const common::RunError&) {
      continue;  // a record that stops the unpack has no whole texts
    }
    std::array<std::string, 47> whole;
    for (int k = 1; k <= 46; ++k) whole[k] = cFLD[k][1];
    for (int k = 1; k <= 46; ++k) {
      // Another record unpacked and left unread, then this one, then only row k.
      RacerRec = FullRecord();
      UnpackRacerRecord();
      RacerRec = c.record;
      UnpackRacerRecord();
      // The buffer may change after the unpack: the texts are those of the record unpacked.
      RacerRec.SetText(12, "DNF");
      RacerRec.SetSingle(15, 0.0f);
      RacerRec.SetText(19, "");
      RacerRec.SetText(9, "55");
      EXPECT_EQ(cFLD[k][1], whole[k]) << "row " << k;
    }
  }
}

TEST_F(RecRacerRecord, RowsWrittenAfterAnUnpackKeepWhatWasWritten) {
  const RacerRecord record = FullRecord();
  RacerRec = record;
  UnpackRacerRecord();
  std::array<std::string, 47> whole;
  for (int k = 1; k <= 46; ++k) whole[k] = cFLD[k][1];

  // The rows a derived row depends on are changed before it is read: it keeps the text of
  // the record as unpacked.
  RacerRec = record;
  UnpackRacerRecord();
  cFLD[9][1] = "55";
  cFLD[12][1] = "DNF";
  cFLD[13][1] = "DSQ";
  cFLD[19][1].clear();
  cFLD[15][1] += "9";
  EXPECT_EQ(cFLD[9][1], "55");
  EXPECT_EQ(cFLD[12][1], "DNF");
  EXPECT_EQ(cFLD[19][1], "");
  EXPECT_EQ(cFLD[15][1], whole[15] + "9");  // a write changes the text of the record
  for (int k : {10, 16, 17, 18, 46, 1, 27, 28}) EXPECT_EQ(cFLD[k][1], whole[k]) << k;

  // Columns 2 and 3 are written without losing column 1.
  RacerRec = record;
  UnpackRacerRecord();
  cFLD[11][2] = "N";
  cFLD[11][3] = "####.##";
  EXPECT_EQ(cFLD[11][1], whole[11]);

  // A copy of the table holds the texts, and so does the table it is copied back into.
  RacerRec = record;
  UnpackRacerRecord();
  const auto copy = cFLD;
  RacerRec.SetText(1, "OTHER Racer");
  UnpackRacerRecord();
  EXPECT_EQ(copy[1][1], whole[1]);
  EXPECT_EQ(cFLD[1][1], "OTHER Racer");
  cFLD = copy;
  for (int k = 1; k <= 46; ++k) EXPECT_EQ(cFLD[k][1], whole[k]) << k;

  // Walking and filling the whole table sees the texts, and an emptied table stays empty.
  RacerRec = record;
  UnpackRacerRecord();
  int row = 0;
  for (const auto& r : cFLD) {
    if (row >= 1 && row <= 46) {
      EXPECT_EQ(r[1], whole[static_cast<size_t>(row)]) << row;
    }
    ++row;
  }
  EXPECT_EQ(row, kFieldRows);
  UnpackRacerRecord();
  for (auto& r : cFLD) r.fill("");
  for (int k = 1; k <= 46; ++k) EXPECT_EQ(cFLD[k][1], "") << k;
  UnpackRacerRecord();
  ResetFieldTables();
  for (int k = 1; k <= 46; ++k) EXPECT_EQ(cFLD[k][1], "") << k;
}

TEST_F(RecRacerRecord, PackingUnreadRowsGivesTheBytesAndTextsOfPackingReadOnes) {
  for (const UnpackCase& c : UnpackCases()) {
    SCOPED_TRACE(c.name);
    // Each record twice: the second time its number texts are the ones made before.
    for (int round = 0; round < 2; ++round) {
      RacerRec = c.record;
      try {
        UnpackRacerRecord();
      } catch (const common::RunError&) {
        break;  // nothing to pack
      }
      for (int k = 1; k <= 46; ++k) static_cast<void>(cFLD[k][1]);
      std::string wholeError;
      try {
        PackRacerRecord();
      } catch (const common::RunError& e) {
        wholeError = std::to_string(e.number);
      }
      const std::string wholeBytes = RacerRec.Bytes();
      std::array<std::string, 47> wholeRows;
      for (int k = 1; k <= 46; ++k) wholeRows[k] = cFLD[k][1];
      // Nothing read, one number row read, a row written, the birth year read.
      for (const int touched : {0, 10, 11, 27, 15, 19, 1}) {
        SCOPED_TRACE(touched);
        RacerRec = c.record;
        UnpackRacerRecord();
        if (touched == 15) cFLD[15][1] = cFLD[15][1];
        else if (touched != 0) static_cast<void>(cFLD[touched][1]);
        // The buffer changed after the unpack is not what is packed.
        RacerRec.SetSingle(16, 3.0f);
        RacerRec.SetText(2, "999");
        std::string error;
        try {
          PackRacerRecord();
        } catch (const common::RunError& e) {
          error = std::to_string(e.number);
        }
        EXPECT_EQ(error, wholeError);
        if (!error.empty()) continue;
        EXPECT_EQ(RacerRec.Bytes(), wholeBytes);
        for (int k = 1; k <= 46; ++k) EXPECT_EQ(cFLD[k][1], wholeRows[k]) << "row " << k;
      }
    }
  }
}

// --- one open of the racer file for a pass --------------------------------------------

namespace {

RacerRecord Named(const std::string& name, const std::string& bib) {
  RacerRecord r = FullRecord();
  r.SetText(1, name);
  r.SetText(5, bib);
  return r;
}

}  // namespace

TEST_F(RecRacerRecord, APassReadsAndWritesThroughOneOpenFileWithTheSameBytes) {
  // The same writes and reads without a pass and within one.
  const std::string plain = Path("RCR");
  const std::string passed = dir.file("PASS.RCR");
  for (const std::string& path : {plain, passed}) {
    std::optional<RacerFilePass> pass;
    if (path == passed) pass.emplace(path);
    EXPECT_EQ(RacerFileRecordCount(path), 0);  // missing: nothing made
    RacerRecord read;
    EXPECT_FALSE(ReadRacerFileRecord(path, 1, read));
    EXPECT_FALSE(std::filesystem::exists(path));
    WriteRacerFileRecord(path, 1, Named("FIRST Anna", "1"));
    WriteRacerFileRecord(path, 3, Named("THIRD Cleo", "3"));  // past the end
    EXPECT_EQ(RacerFileRecordCount(path), 3);
    ASSERT_TRUE(ReadRacerFileRecord(path, 3, read));
    EXPECT_EQ(read.Text(5), "  3");
    ASSERT_TRUE(ReadRacerFileRecord(path, 2, read));  // the gap reads as NULs
    EXPECT_EQ(read.bytes[0], '\0');
    EXPECT_FALSE(ReadRacerFileRecord(path, 4, read));
    WriteRacerFileRecord(path, 2, Named("SECOND Bea", "2"));
    // Every write is in the file before the call returns.
    EXPECT_EQ(testsupport::ReadFileBytes(path).size(), 3u * kRacerRecordLength);
    LoadSortedRacers(path, 5, "SORT", "D", {});
    ASSERT_EQ(RacerCount, 3);
    EXPECT_EQ(SortRecNo[1], 3);
    EXPECT_EQ(SortRacersByValue(path, ""), 0);  // writes the entered times back
    EXPECT_EQ(SortRecNo[1], 1);
    EXPECT_EQ(common::OpenFileCount(), path == passed ? 1 : 0);
  }
  EXPECT_EQ(common::OpenFileCount(), 0);
  EXPECT_EQ(testsupport::ReadFileBytes(passed), testsupport::ReadFileBytes(plain));
}

TEST_F(RecRacerRecord, NestedPassesShareTheOuterFile) {
  const std::string path = Path("RCR");
  WriteRacerFileRecord(path, 1, Named("FIRST Anna", "1"));
  RacerFilePass outer(path);
  EXPECT_EQ(RacerFileRecordCount(path), 1);
  {
    RacerFilePass inner(path);
    RacerRecord read;
    EXPECT_TRUE(ReadRacerFileRecord(path, 1, read));
    WriteRacerFileRecord(path, 2, Named("SECOND Bea", "2"));
    EXPECT_EQ(common::OpenFileCount(), 1);
  }
  EXPECT_EQ(common::OpenFileCount(), 1);
  EXPECT_EQ(RacerFileRecordCount(path), 2);  // the outer pass counts the inner's write
  // The open race's file: ReadRacerRecord reads through the pass.
  ASSERT_EQ(ReadRacerRecord(2), 0);
  EXPECT_EQ(cFLD[1][1], "SECOND Bea");
  EXPECT_EQ(common::OpenFileCount(), 1);
  outer.End();
  EXPECT_EQ(common::OpenFileCount(), 0);
  ASSERT_EQ(ReadRacerRecord(1), 0);
  EXPECT_EQ(cFLD[1][1], "FIRST Anna");
}

TEST_F(RecRacerRecord, AFailedWriteInAPassIsTheSameError) {
  const std::string path = Path("RCR");
  WriteRacerFileRecord(path, 1, Named("FIRST Anna", "1"));
  const std::string before = testsupport::ReadFileBytes(path);
  auto failure = [&] {
    try {
      WriteRacerFileRecord(path, 1, Named("CHANGED Name", "9"));
    } catch (const common::RunError& e) {
      return e.number;
    }
    return 0;
  };
  common::SetWriteFailure("SL1.RCR");
  const int alone = failure();
  EXPECT_EQ(alone, common::kErrDiskFull);
  {
    RacerFilePass pass(path);
    RacerRecord read;
    EXPECT_TRUE(ReadRacerFileRecord(path, 1, read));
    EXPECT_EQ(failure(), alone);
    EXPECT_EQ(failure(), alone);  // again, on a file opened again
    common::SetWriteFailure("");
    EXPECT_TRUE(ReadRacerFileRecord(path, 1, read));
    EXPECT_EQ(read.Bytes(), before);
    WriteRacerFileRecord(path, 2, Named("SECOND Bea", "2"));
  }
  EXPECT_EQ(common::OpenFileCount(), 0);
  EXPECT_EQ(testsupport::ReadFileBytes(path), before + Named("SECOND Bea", "2").Bytes());

  // A whole-file reader that writes back reports its failed write when it returns.
  common::SetWriteFailure("SL1.RCR");
  RacerFilePass pass(path);
  int error = 0;
  try {
    SortRacersByValue(path, "");
  } catch (const common::RunError& e) {
    error = e.number;
  }
  EXPECT_EQ(error, common::kErrDiskFull);
  common::SetWriteFailure("");
}

// The draw's loops rewrite racers under a number of their own while a pass may be alive:
// each side reads what the other wrote, and the file holds both writes.
TEST_F(RecRacerRecord, ALoopWithItsOwnNumberAndAPassSeeEachOthersWrites) {
  const std::string path = Path("RCR");
  WriteRacerFileRecord(path, 1, Named("FIRST Anna", "1"));
  WriteRacerFileRecord(path, 2, Named("SECOND Bea", "2"));
  RacerFilePass pass(path);
  RacerRecord read;
  ASSERT_TRUE(ReadRacerFileRecord(path, 2, read));
  common::FileNumberGuard own(common::GetFreeFile());
  OpenRecordsIfPresent(own.get(), path, kRacerRecordLength, common::FileAccess::ReadWrite);
  EXPECT_EQ(common::GetRecord(own.get(), 1), Named("FIRST Anna", "1").Bytes());
  common::PutRecord(own.get(), 2, Named("SECOND Cleo", "7").Bytes());
  ASSERT_TRUE(ReadRacerFileRecord(path, 2, read));
  EXPECT_EQ(read.Bytes(), Named("SECOND Cleo", "7").Bytes());
  WriteRacerFileRecord(path, 1, Named("FIRST Dora", "4"));
  EXPECT_EQ(common::GetRecord(own.get(), 1), Named("FIRST Dora", "4").Bytes());
  own.reset(0);
  pass.End();
  EXPECT_EQ(testsupport::ReadFileBytes(path),
            Named("FIRST Dora", "4").Bytes() + Named("SECOND Cleo", "7").Bytes());
}
