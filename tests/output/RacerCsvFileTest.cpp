// The comma-separated racer file: expected files before times, for one run, two runs, a
// partly entered run 2 and a run-2 disqualification; points, classes and factors; names
// with commas and quotes read back whole; the racer file changed in field 38 alone.
#include "output/RacerCsvFile.h"

#include "OutputFixture.h"
#include "common/Errors.h"
#include "points/ParaFactors.h"
#include "racefile/RecordFields.h"

namespace rf = racefile::rf;

namespace {

using outtest::Racer;

// A line split into fields by the file's quoting rule.
std::vector<std::string> CsvFields(const std::string& line) {
  // Starts with one empty field, so n separators give n + 1 fields and a trailing comma gives an
  // empty last one.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      // Two quotes in a row inside a quoted field stand for one: "O""BRIEN, Pat" in quotes reads
      // as O"BRIEN, Pat, and its comma does not split.
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        // Steps over the second quote, which would otherwise close the field on the next pass.
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// Reads the CSV file back from the output folder, either as raw bytes or as rows of fields, so
// tests can check the quoting itself as well as the values.
class RacerCsvFileTest : public outtest::OutputTest {
 protected:
  void SetUp() override {
    OutputTest::SetUp();
    common::LoadMessageTable();
  }
  std::string Csv() const { return testsupport::ReadFileBytes(out.file("SL1.CSV")); }
  // Empty lines are left out. When a heading was asked for it is row 0 and the first racer is row
  // 1; without one the racers start at row 0.
  std::vector<std::vector<std::string>> Rows() const {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& l : common::SplitLines(Csv()))
      if (!l.empty()) rows.push_back(CsvFields(l));
    return rows;
  }
};

// Four racers whose file order, start order and time order all differ. By start they are DELTA 1,
// BRAVO 2, ALPHA 7, CHARLIE 10; compared as text, 10 would come before 2. DELTA never has a time,
// and CHARLIE's 9999.99 points must print as none.
std::vector<Racer> Field(float r1a, float r2a, float r1b, float r2b, float r1c, float r2c) {
  std::vector<Racer> r(4);
  r[0].name = "ALPHA Anna", r[0].start = "7", r[0].run1 = r1a, r[0].run2 = r2a;
  r[1].name = "BRAVO Bea", r[1].start = "2", r[1].run1 = r1b, r[1].run2 = r2b;
  r[2].name = "CHARLIE Clara", r[2].start = "10", r[2].run1 = r1c, r[2].run2 = r2c;
  r[2].points = 9999.99f;
  r[3].name = "DELTA Dora", r[3].start = "1", r[3].status1 = "DNS";
  return r;
}

// Takes the same four racers through five stages, comparing each file byte for byte and checking
// that every row, heading included, has 14 fields.
TEST_F(RacerCsvFileTest, ExpectedFilesByStageOfTheRace) {
  struct Case {
    std::string golden;
    std::vector<Racer> racers;
  };
  // BRAVO has a run-1 time and a run-2 disqualification at gate 17; the other two with times
  // finish both runs.
  std::vector<Racer> dsq = Field(45.1f, 46.25f, 45.6f, 0, 44.0f, 47.0f);
  dsq[1].status2 = "DSQ", dsq[1].gate2 = "17";
  std::vector<Racer> before = Field(0, 0, 0, 0, 0, 0);
  // Removes DELTA's DNS, so that nobody has a time or a status yet.
  before[3].status1 = "";
  const Case cases[] = {{"before-times.CSV", before},
                        {"one-run.CSV", Field(45.1f, 0, 45.6f, 0, 44.0f, 0)},
                        {"two-runs.CSV", Field(45.1f, 46.25f, 45.6f, 45.755f, 44.0f, 47.0f)},
                        {"run2-partly.CSV", Field(45.1f, 46.25f, 45.6f, 0, 44.0f, 47.0f)},
                        {"dsq2.CSV", dsq}};
  for (const Case& c : cases) {
    Racers(c.racers);
    output::OutputCsvFile(true);
    ExpectGolden(Csv(), c.golden);
    for (const auto& row : Rows()) EXPECT_EQ(row.size(), 14u) << c.golden;
  }
  // One completion message for each of the five cases.
  EXPECT_EQ(Count("Output of Comma Delimited (CSV) File Complete"), 5);
}

TEST_F(RacerCsvFileTest, LinesFollowTheRules) {
  std::vector<Racer> before = Field(0, 0, 0, 0, 0, 0);
  before[3].status1 = "";
  Racers(before);
  output::OutputCsvFile(true);
  auto rows = Rows();
  // The heading and four racers.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0][0], "Pos");
  EXPECT_EQ(rows[1][0], "  1");  // by start position, three characters
  EXPECT_EQ(rows[2][0], "  2");

  Racers(Field(45.1f, 0, 45.6f, 0, 44.0f, 0));
  output::OutputCsvFile(true);
  rows = Rows();
  // Once run 1 has times the fastest leads: CHARLIE with 44.00, then ALPHA with 45.10 and BRAVO
  // with 45.60. DELTA, without a time, comes last with stars for a position.
  EXPECT_EQ(rows[1][4], "CHARLIE Clara");
  EXPECT_EQ(rows[1][0], "1");
  EXPECT_EQ(rows[1][10], "  044.00");
  EXPECT_EQ(rows[1][11], "");  // 9999.99: no points
  EXPECT_EQ(rows[2][11], "0012.50");
  EXPECT_EQ(rows[4][0], "***");
  EXPECT_EQ(rows[4][8], "* DNS *");
  EXPECT_EQ(rows[4][10], "*********");

  // Run 2 partly entered: totals are run-1 times for everyone, never sums.
  Racers(Field(45.1f, 46.25f, 45.6f, 0, 44.0f, 47.0f));
  output::OutputCsvFile(true);
  rows = Rows();
  // CHARLIE's two runs would add up to 91.00, but BRAVO's run 2 is still missing, so the total
  // column stays at 44.00 and the order stays that of run 1.
  EXPECT_EQ(rows[1][10], "  044.00");
  EXPECT_EQ(rows[1][9], "047.00");
  EXPECT_EQ(rows[3][9], "MISSING");
  EXPECT_EQ(rows[2][10], "  045.10");
}

TEST_F(RacerCsvFileTest, NamesWithCommasAndQuotesReadBackWhole) {
  std::vector<Racer> r(2);
  r[0].name = "O\"BRIEN, Pat";
  r[0].club = "A,B";
  r[1].name = "SMITH \"Jo\"";
  Racers(r);
  output::OutputCsvFile(true);
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].size(), 14u);
  EXPECT_EQ(rows[1][4], "O\"BRIEN, Pat");
  EXPECT_EQ(rows[1][7], "A,B");
  EXPECT_EQ(rows[2][4], "SMITH \"Jo\"");
  // Looks at the raw bytes, so the quoting is checked without relying on CsvFields: the field is
  // enclosed in quotes and the quote inside it is doubled.
  EXPECT_NE(Csv().find("\"O\"\"BRIEN, Pat\""), std::string::npos);
}

TEST_F(RacerCsvFileTest, ClassAndFactorColumns) {
  std::vector<Racer> r = Field(45.1f, 0, 45.6f, 0, 44.0f, 0);
  r[0].group = "LW2", r[0].factor = 0.8765f;
  Racers(r);
  points::RaceParaFactors().SetParaActive();
  output::OutputCsvFile(true);
  auto rows = Rows();
  EXPECT_EQ(rows[2][4], "ALPHA Anna");
  EXPECT_EQ(rows[2][12], "");  // one racer with a group: no class column
  // The factor prints with two digits before the point and seven after it, so 0.8765 becomes
  // 00.8765000 and the default 1 becomes 01.0000000.
  EXPECT_EQ(rows[2][13], "00.8765000");
  EXPECT_EQ(rows[1][13], "01.0000000");
  // A second racer with a group brings the class column in for the whole file; CHARLIE, who has
  // none, keeps an empty field there.
  r[1].group = "LW3";
  Racers(r);
  output::OutputCsvFile(false);
  rows = Rows();
  // Passing false leaves the heading out, so every racer moves up a row: ALPHA, at row 2 above, is
  // now at row 1.
  EXPECT_EQ(rows[0][4], "CHARLIE Clara");  // no heading
  EXPECT_EQ(rows[1][12], "LW2");
  EXPECT_EQ(rows[2][12], "LW3");
  EXPECT_EQ(rows[0][12], "");
}

TEST_F(RacerCsvFileTest, RacerFileChangesInField38Alone) {
  std::vector<Racer> r = Field(45.1f, 46.25f, 45.6f, 45.75f, 44.0f, 47.0f);
  // A fifth, deleted racer, whose record must come through without any change, field 38 included.
  r.push_back(Racer());
  r.back().deleted = true;
  Racers(r);
  const std::string before = File("RCR");
  output::OutputCsvFile(true);
  const std::string after = File("RCR");
  ASSERT_EQ(before.size(), after.size());
  const int offset = racefile::RacerFieldLayouts[rf::UnofficialTotal].offset;
  for (size_t i = 0; i < before.size(); ++i) {
    // The remainder gives the byte's place in its record. The four bytes of field 38 are passed
    // over in the first four records alone; every other byte must match.
    const int inRecord = static_cast<int>(i % racefile::kRacerRecordLength);
    if (inRecord >= offset && inRecord < offset + 4 && i < 4 * racefile::kRacerRecordLength)
      continue;
    ASSERT_EQ(before[i], after[i]) << "byte " << i;
  }
  racefile::RacerRecord record;
  ASSERT_TRUE(racefile::ReadRacerFileRecord(Path("RCR"), 1, record));
  // ALPHA's 45.10 and 46.25 add up to 91.35.
  EXPECT_FLOAT_EQ(record.Single(rf::UnofficialTotal), 91.35f);
  ASSERT_TRUE(racefile::ReadRacerFileRecord(Path("RCR"), 4, record));
  // DELTA did not start and gets 599.99 in place of a sum.
  EXPECT_FLOAT_EQ(record.Single(rf::UnofficialTotal), 599.99f);
}

TEST_F(RacerCsvFileTest, EmptyRacerFileOrCancelledFolderWritesNothing) {
  testsupport::WriteFileBytes(Path("RCR"), "");
  output::OutputCsvFile(true);
  EXPECT_EQ(Count("RACER FILE IS EMPTY"), 1);
  EXPECT_EQ(Count("REQUEST TERMINATED"), 1);
  Racers(Field(0, 0, 0, 0, 0, 0));
  // An empty answer from the picker means the folder was cancelled. The second termination counted
  // below comes from this call, and neither call may leave a file.
  folderAnswer.clear();
  output::OutputCsvFile(true);
  EXPECT_EQ(Count("REQUEST TERMINATED"), 2);
  EXPECT_TRUE(std::filesystem::is_empty(out.folder()));
}

// A CSV file that cannot be written whole is not reported complete, and the timing program
// keeps reading the old file, byte for byte; nothing is left beside it.
TEST_F(RacerCsvFileTest, AFailedWriteKeepsTheOldFileAndSaysNoCompletion) {
  Racers(Field(45.1f, 0, 45.6f, 0, 44.0f, 0));
  const std::string old = "OLD RACER LIST\r\n";
  for (const outtest::FailingWrite& failing : outtest::FailingWrites(out.file("SL1.CSV"))) {
    // The racer file, larger than the CSV file, would meet a file size limit first.
    if (std::string(failing.what) == "a file size limit") continue;
    testsupport::WriteFileBytes(out.file("SL1.CSV"), old);
    // Completions and terminations are counted before each failure, since the prompts of earlier
    // rounds are still in the list.
    const int completed = Count("File Complete"), ended = Count("REQUEST TERMINATED");
    failing.begin();
    output::OutputCsvFile(true);
    // The failure ends before the checks, so it covers the output call alone.
    failing.end();
    EXPECT_EQ(Count("File Complete"), completed) << failing.what;
    EXPECT_EQ(Count("REQUEST TERMINATED"), ended + 1) << failing.what;
    EXPECT_EQ(Csv(), old) << failing.what;
    // Exactly one entry in the folder: the old file, with no partly written one beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.folder()),
                            std::filesystem::directory_iterator()),
              1)
        << failing.what;
    // A failed write must give its file number back too, or numbers would run out over repeated
    // attempts.
    EXPECT_EQ(common::OpenFileCount(), 0) << failing.what;
  }
  // A target that cannot be opened for writing (a folder of that name): the open says why.
  std::filesystem::remove(out.file("SL1.CSV"));
  // A folder of that name makes the open itself fail, so this way out is taken before any data is
  // written.
  std::filesystem::create_directory(out.file("SL1.CSV"));
  const int ended = Count("REQUEST TERMINATED");
  output::OutputCsvFile(true);
  EXPECT_EQ(Count("Path/File access error"), 1);
  EXPECT_EQ(Count("REQUEST TERMINATED"), ended + 1);
  EXPECT_EQ(Count("File Complete"), 0);
  std::filesystem::remove(out.file("SL1.CSV"));
  testsupport::WriteFileBytes(out.file("SL1.CSV"), old);
  output::OutputCsvFile(true);  // the disk back: the file is written and reported
  EXPECT_NE(Csv(), old);
  EXPECT_EQ(Count("Output of Comma Delimited (CSV) File Complete"), 1);
}

}  // namespace
