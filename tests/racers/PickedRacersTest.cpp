// Racers picked from a points list enter the race with their seed points, once.
#include "racers/PickedRacers.h"

#include "common/FileNumbers.h"
#include "racers/RacerIndex.h"
#include "racers/RacerState.h"
#include "racers/RacerTables.h"
#include "racers/RacersFixture.h"
#include "session/EntryModes.h"

using namespace racers;
using platform::DbValue;
using racefile::cFLD;

namespace {

// Puts rows into a points-list table, passes ticked picker lines to AddPickedRacers and reads the
// resulting racer file back. One Row feeds both sides, through AddRows for the table and LineOf
// for the ticked line, so name and card agree unless a test leaves the row out. The race
// discipline decides which of the four points values becomes the seed, and ScSeedDiscipline keeps
// the answer for a combined race between calls. Rows must be in the table before their lines are
// added.
struct Row {
  std::string name, card;
  double sl = 0, dh = 0, sg = 0, sc = 0;
  std::string club = "ABC", year = "1999", card2 = "";
};

// A picker line: name in 1-40, card in 64-70.
std::string LineOf(const Row& row) {
  // The name is padded to 63 so that the card lands in 64-70. The points at the end are the same
  // 12.50 for every line; a racer that ends up with other points, such as BETA with 21.00, got
  // them from the table.
  std::string line = racefile::Fit(row.name, 63) + racefile::FitRight(row.card, 7);
  return line + " " + racefile::FitRight("12.50", 7);
}

class PickedRacersTest : public racerstest::RacersTest {
 protected:
  void SetUp() override {
    RacersTest::SetUp();
    db = platform::TableDatabase::Create(common::NativePath(dir.file("PickRacers.mdb")));
    CreateDbTable(*db, "PickRacers");
    // The recordset opens a table by name, so the table is created first.
    table = std::make_unique<platform::TableRecordset>(*db, "PickRacers");
    entry::AddRacerMode = true;
  }
  void TearDown() override {
    // The recordset was opened on the database, so it is released before it, and both go before
    // the base fixture tears down.
    table.reset();
    db.reset();
    RacersTest::TearDown();
  }
  void AddRows(const std::vector<Row>& rows) {
    for (const Row& r : rows) {
      table->AddNew();
      table->SetValue("Nam", DbValue::Text(r.name));
      // Right-aligned to seven characters, exactly as LineOf writes the card, so the two texts are
      // equal.
      table->SetValue("Crd", DbValue::Text(racefile::FitRight(r.card, 7)));
      table->SetValue("Clb", DbValue::Text(r.club));
      table->SetValue("BYr", DbValue::Text(r.year));
      table->SetValue("Cat", DbValue::Text("U16"));
      table->SetValue("Crd2", DbValue::Text(r.card2));
      table->SetValue("pSL", DbValue::Number(r.sl));
      table->SetValue("pDH", DbValue::Number(r.dh));
      table->SetValue("pSG", DbValue::Number(r.sg));
      table->SetValue("pSC", DbValue::Number(r.sc));
      table->Update();
    }
  }
  std::unique_ptr<platform::TableDatabase> db;
  std::unique_ptr<platform::TableRecordset> table;
};

TEST_F(PickedRacersTest, APickedRacerGetsItsSlalomPoints) {
  const Row row{"SMITH John", "12345", 12.5};
  AddRows({row});
  AddPickedRacers(*table, {LineOf(row)});
  EXPECT_TRUE(RacersPicked);
  ASSERT_EQ(racefile::RacerFileRecordCount(RacerFile()), 1);
  ASSERT_EQ(racefile::ReadRacerRecord(1), 0);
  EXPECT_EQ(cFLD[1][1], "SMITH John");
  EXPECT_EQ(cFLD[2][1], "  12345");
  // The same 12.5 is stored twice: padded to four digits before the decimal point in field 4 and
  // plain in field 28.
  EXPECT_EQ(cFLD[4][1], "0012.50");
  EXPECT_EQ(cFLD[28][1], "12.50");
  EXPECT_EQ(cFLD[3][1], "  ABC");  // a three-letter club stands right-aligned
  // The last two digits of the year 1999.
  EXPECT_EQ(cFLD[9][1], "99");
  EXPECT_EQ(cFLD[40][1], "  12345");
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(PickedRacersTest, RacersAlreadyInTheRaceAreSkipped) {
  WriteRacers({{"SMITH John", "  12345"}, {"McDONALD Bob", "      7"}});
  // The first two rows differ from the stored names only in letter case, so they must be
  // recognised as the same racers.
  const Row smith{"SMITH JOHN", "12345", 1}, mcdonald{"MCDONALD Bob", "7", 2},
      adams{"ADAMS Cleo", "99", 3, 0, 0, 0, "ABC", "85"};
  AddRows({smith, mcdonald, adams});
  // The lines are ticked in another order than the rows stand in the table.
  AddPickedRacers(*table, {LineOf(mcdonald), LineOf(smith)});
  EXPECT_FALSE(RacersPicked);  // nothing was actually added
  EXPECT_EQ(racefile::RacerFileRecordCount(RacerFile()), 2);

  // A line without a row is passed over; a new racer is added once, however often ticked.
  AddPickedRacers(*table,
                  {LineOf({"NOBODY Here", "5"}), LineOf(adams), LineOf(smith), LineOf(adams)});
  EXPECT_TRUE(RacersPicked);
  // Four lines add one record: NOBODY has no row, SMITH is already in the race, and the second
  // ADAMS meets the one just added.
  ASSERT_EQ(racefile::RacerFileRecordCount(RacerFile()), 3);
  ASSERT_EQ(racefile::ReadRacerRecord(3), 0);
  EXPECT_EQ(cFLD[1][1], "ADAMS Cleo");
  EXPECT_EQ(cFLD[9][1], "  ");  // birth year not of four characters
}

TEST_F(PickedRacersTest, CombinedRaceAsksOnceAndSkiCrossSwapsTheCards) {
  racefile::RaceDiscipline = "SC";
  const Row a{"ALPHA Al", "1", 10, 20, 30, 40}, b{"BETA Bo", "2", 11, 21, 31, 41};
  AddRows({a, b});
  dialogs.Answer("Seed the Super Combined", "2");  // DOWNHILL
  AddPickedRacers(*table, {LineOf(a)});
  // The answer is kept in this global, which is why the second call below does not ask again.
  EXPECT_EQ(ScSeedDiscipline, " D");
  AddPickedRacers(*table, {LineOf(b)});
  EXPECT_EQ(dialogs.Prompts().size(), 1u);
  ASSERT_EQ(racefile::ReadRacerRecord(2), 0);
  // BETA's downhill value is 21, so it is the seed in field 4 and is also stored plain in field
  // 31.
  EXPECT_EQ(cFLD[4][1], "0021.00");
  EXPECT_EQ(cFLD[31][1], "21.00");

  racefile::RaceDiscipline = "SX";
  const Row c{"GAMMA Cy", "3", 0, 0, 0, 0, "ABC", "1999", "X-77"};
  AddRows({c});
  AddPickedRacers(*table, {LineOf(c)});
  ASSERT_EQ(racefile::ReadRacerRecord(3), 0);
  // In ski cross the second card X-77 takes field 40 and the usual card moves to field 41; field 2
  // still holds the usual card.
  EXPECT_EQ(cFLD[41][1], "      3");
  EXPECT_EQ(cFLD[40][1], "X-77   ");
  EXPECT_EQ(cFLD[2][1], "      3");
}

TEST_F(PickedRacersTest, NoTickedLineDoesNothing) {
  racefile::RaceDiscipline = "SC";
  AddPickedRacers(*table, {});
  // Even in a combined race the seeding question is not asked when there is nothing to add.
  EXPECT_TRUE(dialogs.Prompts().empty());
  EXPECT_FALSE(RacersPicked);
  EXPECT_FALSE(std::filesystem::exists(RacerFile()));
}

TEST_F(PickedRacersTest, NamesFromAPointsListAreTidied) {
  // Runs of blanks shrink to one, the first word keeps its capitals and the later words keep only
  // their first. A text of blanks alone comes back unchanged.
  EXPECT_EQ(NormaliseBlanks("SMITH   JOHN  PAUL"), "SMITH John Paul");
  EXPECT_EQ(NormaliseBlanks("   "), "   ");
  EXPECT_EQ(DisciplineSeedPoints("SL"), "pSL");
  // AC leads straight to pSC, whereas SC depends on ScSeedDiscipline, and an unknown discipline
  // gives an empty name.
  EXPECT_EQ(DisciplineSeedPoints("AC"), "pSC");
  ScSeedDiscipline = "SG";
  EXPECT_EQ(DisciplineSeedPoints("SC"), "pSG");
  EXPECT_EQ(DisciplineSeedPoints("XX"), "");
}

}  // namespace
