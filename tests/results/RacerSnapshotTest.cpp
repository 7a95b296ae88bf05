// The racer file read once for a results run: each record served from memory leaves the
// racer buffer and the fields as reading it from the file does, a stored text is the
// unpacked one, and the order by a field is the whole-file sort's, equal values included.
#include "results/RacerSnapshot.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "racefile/FieldTables.h"
#include "racefile/RacerRecord.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

namespace {

constexpr int kFields = 46;

class RacerSnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }

  static racefile::RacerRecord Record(const std::string& name, const std::string& start) {
    racefile::RacerRecord record;
    for (int f = 1; f <= racefile::kRacerFieldCount; ++f)
      if (racefile::RacerFieldLayouts[f].kind == racefile::RacerFieldKind::Single)
        record.SetSingle(f, f >= 27 && f <= 33 ? -1.0f : 0.0f);
    record.SetText(1, name);
    record.SetText(6, start);
    record.SetVersion(racefile::kRacerRecordVersion);
    record.SetLineEnd();
    return record;
  }

  void Write(const std::vector<racefile::RacerRecord>& records) const {
    std::string bytes;
    for (const auto& r : records) bytes += r.Bytes();
    testsupport::WriteFileBytes(path, bytes);
  }

  struct State {
    std::string bytes;
    std::array<std::string, kFields + 1> fields;
    bool legacy = false;
    bool operator==(const State&) const = default;
  };
  static State Now() {
    State s;
    s.bytes = racefile::RacerRec.Bytes();
    for (int f = 1; f <= kFields; ++f) s.fields[static_cast<size_t>(f)] = racefile::cFLD[f][1];
    s.legacy = racefile::LegacySeedPoints;
    return s;
  }
  // What reading record recNo from the file and unpacking it leaves.
  State Read(int recNo) const {
    racefile::RacerRecord record;
    racefile::ReadRacerFileRecord(path, recNo, record);
    racefile::RacerRec = record;
    racefile::UnpackRacerRecord();
    return Now();
  }

  testsupport::TempDir dir;
  std::string path = dir.file("SL1.RCR");
};

TEST_F(RacerSnapshotTest, ServedRecordsMatchReadingTheFile) {
  std::vector<racefile::RacerRecord> records;
  records.push_back(Record("ALPHA, ANNA", "  3"));
  // Run times and statuses; a total past 999.99 keeps its digits.
  racefile::RacerRecord timed = Record("BRAVO, BEA", " 12");
  timed.SetText(12, "DNF");
  timed.SetSingle(15, 45.25f);
  timed.SetSingle(16, 46.5f);
  timed.SetSingle(10, 1234.56f);
  timed.SetSingle(11, 17.3f);
  timed.SetSingle(28, 55.5f);
  records.push_back(timed);
  // A record of the first layout: seed points 0 read as none, and the flag set.
  racefile::RacerRecord legacy = Record("CHARLIE, CLARA", "");
  legacy.SetSingle(27, 0.0f);
  legacy.SetVersion(0.0f);
  records.push_back(legacy);
  records.push_back(Record(racefile::kDeletedRacerName, "  1"));
  Write(records);
  // A short last record counts by the rounding rule and reads blank-filled.
  testsupport::WriteFileBytes(
      path, testsupport::ReadFileBytes(path) + Record("DELTA, DORA", "  9").Bytes().substr(0, 150));

  results::RacerSnapshot snapshot;
  snapshot.Load(path);
  ASSERT_EQ(snapshot.Records(), 5);
  EXPECT_TRUE(snapshot.IsDeleted(4));
  EXPECT_FALSE(snapshot.IsDeleted(1));
  for (const int recNo : {1, 2, 3, 4, 5, 6, 0, 2}) {
    const State read = Read(recNo);
    racefile::ResetRacerState();
    for (int f = 1; f <= kFields; ++f) racefile::cFLD[f][1] = "X";
    snapshot.Serve(recNo);
    EXPECT_TRUE(Now() == read) << recNo;
    if (recNo < 1 || recNo > 5) continue;
    // The stored text of a text field is its unpacked text.
    for (int field = 2; field <= racefile::kRacerFieldCount; ++field)
      if (field != 19 &&
          racefile::RacerFieldLayouts[field].kind != racefile::RacerFieldKind::Single) {
        EXPECT_EQ(snapshot.Text(recNo, field), read.fields[static_cast<size_t>(field)])
            << recNo << " " << field;
      }
  }
  for (const int field : {1, 19, 15, 0, 46}) EXPECT_ANY_THROW(snapshot.Text(1, field)) << field;
  EXPECT_ANY_THROW(snapshot.Text(6, 2));
  EXPECT_TRUE(Read(3).legacy);
}

// A record the run writes back serves as written; the file's other records stay.
TEST_F(RacerSnapshotTest, ReplacedRecordServesAsWritten) {
  Write({Record("ALPHA, ANNA", "  3"), Record("BRAVO, BEA", "  4")});
  results::RacerSnapshot snapshot;
  snapshot.Load(path);
  racefile::RacerRecord written = Record("BRAVO, BEA", "  4");
  written.SetSingle(38, 91.35f);
  written.SetText(12, "DNF");
  snapshot.Replace(2, written);
  racefile::WriteRacerFileRecord(path, 2, written);
  for (const int recNo : {1, 2}) {
    const State read = Read(recNo);
    snapshot.Serve(recNo);
    EXPECT_TRUE(Now() == read) << recNo;
  }
  EXPECT_EQ(snapshot.Text(2, 12), "DNF");
  EXPECT_ANY_THROW(snapshot.Replace(3, written));
}

TEST_F(RacerSnapshotTest, MissingFileHasNoRecordsAndStaysMissing) {
  results::RacerSnapshot snapshot;
  snapshot.Load(dir.file("MISSING.RCR"));
  EXPECT_EQ(snapshot.Records(), 0);
  EXPECT_TRUE(snapshot.ByField(6).empty());
  EXPECT_FALSE(std::filesystem::exists(dir.file("MISSING.RCR")));
}

// Many equal and blank start positions and a deleted record: the order is the one the
// whole-file sort gives, tie for tie.
TEST_F(RacerSnapshotTest, OrderByFieldIsTheWholeFileSortsOrder) {
  for (const int count : {1, 2, 7, 40}) {
    std::vector<racefile::RacerRecord> records;
    for (int k = 1; k <= count; ++k) {
      const int start = (k * 7) % 5;
      records.push_back(
          Record(k % 11 == 3 ? racefile::kDeletedRacerName : "RACER " + std::to_string(k),
                 start == 0 ? "" : std::to_string(start)));
    }
    Write(records);
    racefile::LoadSortedRacers(path, 6, "SORT", "A", {});
    const std::vector<int> expected(racefile::SortRecNo.begin() + 1,
                                    racefile::SortRecNo.begin() + 1 + racefile::RacerCount);
    results::RacerSnapshot snapshot;
    snapshot.Load(path);
    EXPECT_EQ(snapshot.ByField(6), expected) << count;
  }
}

}  // namespace
