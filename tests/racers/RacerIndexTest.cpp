// The racer index: capacity, deleted records, look-ups in any case, big files, the progress
// window on every way out and records with long totals.
#include "racers/RacerIndex.h"

#include <cmath>
#include <limits>

#include "common/AccentFold.h"
#include "common/ProgramExit.h"
#include "racefile/RecordFiles.h"
#include "racers/RacerSave.h"
#include "racers/RacerState.h"
#include "racers/RacersFixture.h"
#include "session/EntryModes.h"

using namespace racers;
using racefile::cFLD;
using racefile::RacerCount;
using racefile::RacerRecordCount;
using racefile::SortKey;
using racerstest::Racer;

namespace {

// Builds the index from racer files written for each case, then looks racers up, adds and removes
// them and provokes errors on the way. SortKey and RacerRecNos run in parallel from element 1: a
// key's position gives the record number in the file. RacerCount counts index entries and
// RacerRecordCount the records in the file, so the two differ once a record is deleted or skipped.
// A look-up leaves its result in IndexPos, which removal then uses, so the index must be built
// first and the look-up must come just before.
class RacerIndexTest : public racerstest::RacersTest {
 protected:
  // The look-up takes its input from fields 1 and 2, so calling this overwrites the name and card
  // of the current record. IndexPos is 0 when nothing matches.
  void Find(const std::string& name, const std::string& card) {
    cFLD[1][1] = name;
    cFLD[2][1] = card;
    FindRacerInIndex();
  }
};

TEST_F(RacerIndexTest, CapacityFollowsTheRecordCount) {
  struct Case {
    int records;
    size_t arraySize;  // 0 .. c + 10
  };
  // The sizes follow c = 100 * ((records + 1) / 100 + 1) in whole numbers: 98 records give c = 100
  // and 111 elements, 99 give c = 200 and 211. A count of -1 stands for no file at all.
  const Case cases[] = {{-1, 111}, {0, 111}, {98, 111}, {99, 211}, {198, 211}, {199, 311}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    // Removes the previous case's file, without which the -1 case would still find one.
    std::filesystem::remove(RacerFile());
    if (c.records >= 0) {
      std::vector<Racer> racers;
      racers.reserve(static_cast<size_t>(c.records));
      for (int i = 0; i < c.records; ++i)
        racers.push_back({"RACER" + std::to_string(i) + " A", ""});
      WriteRacers(racers);
    }
    // Emptied so that a caption left by an earlier case cannot pass for one set by this build.
    common::ProgressCaption.clear();
    BuildRacerIndex(RacerFile());
    EXPECT_EQ(SortKey.size(), c.arraySize);
    EXPECT_EQ(RacerRecNos.size(), c.arraySize);
    EXPECT_EQ(RacerCount, std::max(c.records, 0));
    EXPECT_EQ(RacerRecordCount, std::max(c.records, 0));
    if (c.records <= 0) {
      EXPECT_TRUE(common::ProgressCaption.empty());  // no window at all
    }
  }
  // Reading never makes the racer file.
  std::filesystem::remove(RacerFile());
  BuildRacerIndex(RacerFile());
  EXPECT_FALSE(std::filesystem::exists(RacerFile()));
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(RacerIndexTest, OnlyDeletedRecordsGiveTheNextRacerTheNextRecord) {
  WriteRacers({{"DELETED RECORD", ""}, {"DELETED RECORD", ""}, {"DELETED RECORD", ""}});
  BuildRacerIndex(RacerFile());
  // Deleted records take no place in the index but still count as records, which keeps the next
  // free record number right.
  EXPECT_EQ(RacerCount, 0);
  EXPECT_EQ(RacerRecordCount, 3);

  entry::AddRacerMode = true;
  Find("NEW Racer", "12345");
  EXPECT_EQ(IndexPos, 0);
  cFLD[1][1] = "NEW Racer";
  cFLD[2][1] = "12345";
  SaveRacerRecord();
  // The new racer is appended as record 4; the three deleted records are not used again.
  EXPECT_EQ(RacerRecordCount, 4);
  EXPECT_EQ(RacerCount, 1);
  EXPECT_EQ(ReadBack(4).Text(1).substr(0, 9), "NEW Racer");
  EXPECT_TRUE(cFLD[1][1].empty());  // the values are cleared after an add
  // Saving put the racer into the index at once, so it is found without another build.
  Find("NEW Racer", "  12345");
  ASSERT_EQ(IndexPos, 1);
  EXPECT_EQ(RacerRecNos[1], 4);
}

TEST_F(RacerIndexTest, LookUpsIgnoreCaseAndSpacing) {
  // Mixed-case names whose stored order differs from their upper-case order.
  WriteRacers({{"McDONALD Bob", "   1"},
               {"MACDONALD Amy", "   2"},
               {"MCDONALD Carl", "   3"},
               {"de LA CRUZ Ana", "   4"},
               {"DELACROIX Eve", "   5"},
               {"SMITH John", "12345"}});
  BuildRacerIndex(RacerFile());
  struct Case {
    const char* name;
    const char* card;
    int record;
  };
  // Letter case, doubled or trailing blanks and the alignment of the card make no difference, but
  // the whole card must match: 1234 does not find 12345.
  const Case cases[] = {{"McDONALD Bob", "1", 1},     {"MCDONALD BOB", "1", 1},
                        {"macdonald amy", "2", 2},    {"MCDONALD Carl", "3", 3},
                        {"de LA CRUZ Ana", "4", 4},   {"DELACROIX Eve", "5", 5},
                        {"SMITH  John ", "12345", 6}, {"smith john", "  12345", 6},
                        {"SMITH John", "1234", 0},    {"SMYTH John", "12345", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Find(c.name, c.card);
    if (c.record == 0) {
      EXPECT_EQ(IndexPos, 0);
    } else {
      ASSERT_GT(IndexPos, 0);
      EXPECT_EQ(RacerRecNos[static_cast<size_t>(IndexPos)], c.record);
    }
  }
  // An empty index finds nothing and inserts at 1.
  std::filesystem::remove(RacerFile());
  BuildRacerIndex(RacerFile());
  Find("SMITH John", "12345");
  EXPECT_EQ(IndexPos, 0);
  // IndexBound is the place for an insert, and entries start at 1.
  EXPECT_EQ(IndexBound, 1);
}

// Names in Windows-1252: "\xC9" is É, "\xE9" é, "\xC7" Ç.
TEST_F(RacerIndexTest, AccentedNamesSortWithTheirPlainLetters) {
  WriteRacers({{"BOUCHARD Luc", "1"},
               {"B\xC9LANGER Marc", "2"},
               {"BERNARD Anne", "3"},
               {"\xC7OT\xC9 Zo\xE9", "4"},
               {"CYR Paul", "5"},
               {"CARON Lea", "6"}});
  BuildRacerIndex(RacerFile());
  ASSERT_EQ(RacerCount, 6);
  std::vector<int32_t> order;
  for (int32_t k = 1; k <= RacerCount; ++k) order.push_back(RacerRecNos[static_cast<size_t>(k)]);
  // Accented letters sort as their plain forms, so record 2 comes before BERNARD and record 4
  // between CARON and CYR. By byte value, 0xC9 and 0xC7 would come after Z.
  EXPECT_EQ(order, std::vector<int32_t>({2, 3, 1, 6, 4, 5}));
  // Found as typed, with or without its accents.
  for (const char* typed : {"B\xC9LANGER Marc", "b\xE9langer marc", "BELANGER Marc"}) {
    Find(typed, "2");
    ASSERT_GT(IndexPos, 0) << typed;
    EXPECT_EQ(RacerRecNos[static_cast<size_t>(IndexPos)], 2);
  }
  // Letter case is kept, and 0xD7, the multiplication sign, is no letter and stays as it is.
  EXPECT_EQ(common::FoldAccents("\xC0\xC9\xCF\xD6\xDC\xD1\xE7\xE8\xFF\x8A\xD7 x"),
            "AEIOUNceyS\xD7 x");
}

TEST_F(RacerIndexTest, InsertKeepsTheOrderAndRemoveLeavesTheRecordCount) {
  WriteRacers({{"BROWN Ann", "1"}, {"JONES Bea", "2"}});
  BuildRacerIndex(RacerFile());
  entry::AddRacerMode = true;
  for (const char* name : {"ZANDER Zoe", "adams Cleo", "JONES Bea"}) {
    cFLD[1][1] = name;
    // The second JONES Bea has card 3 where the stored one has card 2, so the same name with
    // another card is a separate racer.
    cFLD[2][1] = name[0] == 'J' ? "3" : "9";
    SaveRacerRecord();
  }
  ASSERT_EQ(RacerCount, 5);
  for (int k = 2; k <= RacerCount; ++k) EXPECT_LE(SortKey[k - 1], SortKey[k]);
  EXPECT_EQ(RacerRecNos[1], 4);  // adams, whatever the case, comes first
  EXPECT_EQ(RacerRecNos[5], 3);  // ZANDER appended

  Find("jones bea", "2");
  // The order is now adams, BROWN, JONES with card 2, JONES with card 3, ZANDER, so card 2 stands
  // at position 3.
  ASSERT_EQ(IndexPos, 3);
  RemoveRacerFromIndex();
  EXPECT_EQ(RacerCount, 4);
  // Removal touches the index alone; the record count must stay at 5 or the next add would get a
  // number already in use.
  EXPECT_EQ(RacerRecordCount, 5);
  // The later entries move down by one, and the freed last slot is reset to a blank key and record
  // number 0.
  EXPECT_EQ(SortKey[5], std::string(kRacerKeyLength, ' '));
  EXPECT_EQ(RacerRecNos[5], 0);
  // Position 0 means no racer was found, so removing there raises an error and leaves the index
  // unchanged.
  IndexPos = 0;
  EXPECT_THROW(RemoveRacerFromIndex(), common::RunError);
  EXPECT_EQ(RacerCount, 4);
}

TEST_F(RacerIndexTest, AnInsertBeyondTheCapacityRebuildsFromTheFile) {
  std::vector<Racer> racers;
  racers.reserve(98);
  // 98 records give room for 100 entries, so the third add below, entry 101, no longer fits.
  for (int i = 0; i < 98; ++i) racers.push_back({"RACER" + std::to_string(100 + i) + " A", ""});
  WriteRacers(racers);
  BuildRacerIndex(RacerFile());
  ASSERT_EQ(SortKey.size(), 111u);
  entry::AddRacerMode = true;
  for (int i = 0; i < 3; ++i) {
    cFLD[1][1] = "ADDED" + std::to_string(i) + " Bo";
    cFLD[2][1] = "77";
    SaveRacerRecord();
  }
  EXPECT_EQ(RacerCount, 101);
  EXPECT_EQ(SortKey.size(), 211u);  // rebuilt with room for the next hundred
  Find("ADDED2 Bo", "77");
  ASSERT_GT(IndexPos, 0);
  // The last racer added is in the file as record 101, and the rebuild has picked it up.
  EXPECT_EQ(RacerRecNos[static_cast<size_t>(IndexPos)], 101);
}

TEST_F(RacerIndexTest, AFileOfOver32767RecordsFindsItsLastRacer) {
  // More than a signed 16-bit number can hold, so a record number or count kept in that width
  // would overflow.
  const int records = 33000;
  // One record is reused with a new name and card each time, and the bytes are written in a single
  // step.
  racefile::RacerRecord record = racerstest::RecordOf({"", ""});
  std::string bytes;
  bytes.reserve(static_cast<size_t>(records) * racefile::kRacerRecordLength);
  for (int i = 1; i <= records; ++i) {
    record.SetText(1, "RACER" + std::to_string(i) + " Anna");
    record.SetText(2, std::to_string(i));
    bytes += record.Bytes();
  }
  testsupport::WriteFileBytes(RacerFile(), bytes);
  BuildRacerIndex(RacerFile());
  EXPECT_EQ(RacerRecordCount, records);
  EXPECT_EQ(RacerCount, records);
  Find("RACER33000 Anna", "33000");
  ASSERT_GT(IndexPos, 0);
  EXPECT_EQ(RacerRecNos[static_cast<size_t>(IndexPos)], 33000);
  // Reading by the number found shows that the offset into the file is right this far in as well.
  EXPECT_EQ(racefile::ReadRacerRecord(RacerRecNos[static_cast<size_t>(IndexPos)]), 0);
  EXPECT_EQ(cFLD[1][1], "RACER33000 Anna");
}

TEST_F(RacerIndexTest, ARunTimeErrorInALoopLeavesNoProgressWindow) {
  // A record whose total is no number: unpacking it is a run-time error, and Abort ends
  // the program from inside the loop.
  racefile::RacerRecord bad = racerstest::RecordOf({"BAD Record", "1"});
  bad.SetSingle(10, std::numeric_limits<float>::quiet_NaN());
  testsupport::WriteFileBytes(RacerFile(),
                              racerstest::RecordOf({"GOOD Racer", "2"}).Bytes() + bad.Bytes());
  // Ending the program is turned into an exception, so the test can see it and the loop unwinds
  // instead of the process stopping.
  common::SetEndProgramHandler([](int code) { throw std::runtime_error("ended"); });
  dialogs.Answer("BuildRacerIndex", "2", 1);  // Abort
  dialogs.Answer("ARE YOU SURE YOU WISH TO EXIT", "1", 1);
  EXPECT_THROW(BuildRacerIndex(RacerFile()), std::runtime_error);
  EXPECT_FALSE(common::ProgressShowing);
  // The racer file was open when the error occurred, so it must be closed on this way out too.
  EXPECT_EQ(common::OpenFileCount(), 0);

  // Ignore passes over the record: it is not indexed, and the window is gone too.
  dialogs.Answer("BuildRacerIndex", "0");
  BuildRacerIndex(RacerFile());
  EXPECT_EQ(RacerCount, 1);
  EXPECT_EQ(RacerRecordCount, 2);
  EXPECT_FALSE(common::ProgressShowing);

  // The record-file writer's loop: an error while building a record.
  EXPECT_THROW(racefile::WriteRecordFile("WTH", 10, 5,
                                         [](int record) -> std::string {
                                           if (record == 3)
                                             throw common::RunError(common::kErrOverflow, "x");
                                           return "0123456789";
                                         }),
               common::RunError);
  EXPECT_FALSE(common::ProgressShowing);
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(RacerIndexTest, ATotalOf1000SecondsOrMoreIndexesSilently) {
  // 1234.56 needs seven characters where the usual form, such as 095.12, has six. Building has to
  // unpack it without an error dialog.
  WriteRacers({{"LONG Run", "1", {{12, "   "}}, {{10, 1234.56f}, {15, 617.25f}, {16, 617.31f}}},
               {"SHORT Run", "2", {}, {{10, 95.12f}}}});
  BuildRacerIndex(RacerFile());
  EXPECT_EQ(RacerCount, 2);
  EXPECT_TRUE(dialogs.Prompts().empty());
  // The value unpacks whole; one that fits keeps its usual width.
  EXPECT_EQ(racefile::ReadRacerRecord(1), 0);
  EXPECT_EQ(cFLD[10][1], "1234.56");
  EXPECT_EQ(cFLD[15][1], "617.25");
  EXPECT_EQ(racefile::ReadRacerRecord(2), 0);
  EXPECT_EQ(cFLD[10][1], "095.12");
  EXPECT_TRUE(dialogs.Prompts().empty());
}

TEST_F(RacerIndexTest, BuildTellsWhetherARecreationalCategoryIsPresent) {
  WriteRacers({{"A Aa", "1", {{8, "U14"}}}, {"B Bb", "2", {{8, "R12"}}}});
  // R12 alone is enough for true: the category tests count it as recreational at NAT, but not U14.
  EXPECT_TRUE(BuildRacerIndex(RacerFile()));
  racefile::RaceLevel = "SRS";
  // The same file gives false at SRS, where no code is recreational, so the result belongs to the
  // race level at build time.
  EXPECT_FALSE(BuildRacerIndex(RacerFile()));
  // The build reads records through the shared fields and leaves the name empty afterwards.
  EXPECT_TRUE(cFLD[1][1].empty());
}

}  // namespace
