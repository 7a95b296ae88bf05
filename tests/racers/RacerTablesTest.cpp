// The racer database tables on the table database: columns by race kind, names in the
// current language, the indexes, and values that must come back as they went in.
#include "racers/RacerTables.h"

#include "common/FileNumbers.h"
#include "common/StringTable.h"
#include "racefile/AgeCategory.h"
#include "racers/RacersFixture.h"

using namespace racers;
using platform::DbValue;

namespace {

class RacerTablesTest : public racerstest::RacersTest {
 protected:
  // Each test owns its database through the returned pointer. Create refuses a file that already
  // exists, so a test that makes several databases must give each its own name.
  std::unique_ptr<platform::TableDatabase> NewDatabase(const std::string& name) {
    return platform::TableDatabase::Create(common::NativePath(dir.file(name)));
  }
};

// The field positions are checked as well as the names, so inserting or moving a column shows up
// here.
TEST_F(RacerTablesTest, PickRacersHas17FieldsAndAUniqueKey) {
  auto db = NewDatabase("PickRacers.mdb");
  CreateDbTable(*db, "PickRacers");
  const platform::DbTableDef t = db->Describe("PickRacers");
  ASSERT_EQ(t.fields.size(), 17u);
  EXPECT_EQ(t.fields[0].name, "Nam");
  EXPECT_EQ(t.fields[0].size, 40);
  EXPECT_EQ(t.fields[7].type, platform::DbFieldType::Single);
  EXPECT_EQ(t.fields[16].name, "Crd2");
  ASSERT_EQ(t.indexes.size(), 1u);
  EXPECT_EQ(t.indexes[0].name, "PrimaryKey");
  // The key is name and card together, so two racers may share a name as long as their cards
  // differ.
  EXPECT_EQ(t.indexes[0].fields, (std::vector<std::string>{"Nam", "Crd"}));
  EXPECT_TRUE(t.indexes[0].primary);
  EXPECT_TRUE(t.indexes[0].unique);
  EXPECT_TRUE(t.indexes[0].required);
  EXPECT_THROW(CreateDbTable(*db, "PickRacers"), platform::TableDbError);  // already there
  // A table name the function does not know is a RunError from the program, unlike the database's
  // own TableDbError for a table that exists.
  EXPECT_THROW(CreateDbTable(*db, "Other"), common::RunError);
}

TEST_F(RacerTablesTest, TheViewersTableFollowsTheRace) {
  struct Case {
    const char* level;
    const char* discipline;
    bool fis;
    size_t fields;
    const char* fourth;
  };
  // The table has 19 fields at least. A league race adds BestOf as the 20th, and ski cross adds
  // both BestOf and SeedRank, making 21. The fourth column is Nation under FIS rules and Division
  // otherwise.
  const Case cases[] = {{"NAT", "SL", false, 19, "Division"},
                        {"FIS", "GS", true, 19, "Nation"},
                        {"LGR", "SL", false, 20, "Division"},
                        {"NAT", "SX", false, 21, "Division"}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + " " + c.discipline);
    // The table's layout is read from these globals when it is created, so they must all be set
    // before CreateDbTable.
    racefile::RaceLevel = c.level;
    racefile::RaceDiscipline = c.discipline;
    racefile::FisRules = c.fis;
    entry::GroupWidth = 7;
    auto db = NewDatabase("view" + std::to_string(++n) + ".mdb");
    CreateDbTable(*db, "Racers");
    const platform::DbTableDef t = db->Describe("Racers");
    ASSERT_EQ(t.fields.size(), c.fields);
    EXPECT_EQ(t.fields[3].name, c.fourth);
    EXPECT_EQ(t.fields[17].name, "Group");
    // The Group column takes its size from GroupWidth, set to 7 above.
    EXPECT_EQ(t.fields[17].size, 7);
    if (c.fields >= 20) {
      EXPECT_EQ(t.fields[19].name, "BestOf");
    }
    if (c.fields == 21) {
      EXPECT_EQ(t.fields[20].name, "SeedRank");
    }
    ASSERT_EQ(t.indexes.size(), 7u);
    EXPECT_EQ(t.indexes[0].name, "PrimaryKey");
    EXPECT_FALSE(t.indexes[0].unique);  // two records may share name and card
    EXPECT_TRUE(t.indexes[0].required);
    EXPECT_EQ(t.indexes[1].name, "Bib");
    EXPECT_EQ(t.indexes[6].name, "Total");
  }
}

TEST_F(RacerTablesTest, FrenchFieldNamesWithAccentsAreTakenAsTheyStand) {
  // The language must be chosen before the table is created, because the field and index names are
  // fixed at that moment.
  common::LangIndex = 1;
  auto db = NewDatabase("SL1.mdb");
  CreateDbTable(*db, "Racers");
  const platform::DbTableDef t = db->Describe("Racers");
  EXPECT_EQ(t.fields[0].name, "Coureur");
  // The accent is the single byte E9. The "p" after it is no hex digit, so it ends the escape and
  // stays a letter of its own.
  EXPECT_EQ(t.fields[7].name, "D\xE9p-1");
  EXPECT_EQ(t.indexes[1].name, "Doss");
  platform::TableRecordset rows(*db, "Racers");
  rows.AddNew();
  rows.SetValue("Coureur", DbValue::Text("L\xC9VESQUE Ren\xE9"));
  rows.SetValue("Carte", DbValue::Text("      1"));
  rows.SetValue("D\xE9p-1", DbValue::Text("  4"));
  rows.Update();
  // The index carries a translated name too, so it is selected by "Doss" and not by "Bib".
  rows.SetIndex("Doss");
  rows.MoveFirst();
  EXPECT_EQ(rows.Value("Coureur").text, "L\xC9VESQUE Ren\xE9");
  EXPECT_EQ(rows.Value("D\xE9p-1").text, "  4");
}

TEST_F(RacerTablesTest, ONeilAndOBrienSurviveTheRoundTrip) {
  auto db = NewDatabase("PickRacers.mdb");
  CreateDbTable(*db, "PickRacers");
  platform::TableRecordset rows(*db, "PickRacers");
  // The names hold an apostrophe, a double quote and an accented letter, characters that would end
  // or alter a quoted text if values were pasted into a query.
  for (const char* name : {"O'BRIEN Se\xE1n", "D\"ANGELO Al", "O'NEIL Kate"}) {
    rows.AddNew();
    rows.SetValue("Nam", DbValue::Text(name));
    rows.SetValue("Crd", DbValue::Text("  12345"));
    rows.SetValue("pSL", DbValue::Number(12.5));
    rows.SetValue("pGS", DbValue::Number(83.45));
    rows.Update();
  }
  // Closing and opening again makes the values below come from the file and not from memory.
  db->Close();
  db = platform::TableDatabase::Open(common::NativePath(dir.file("PickRacers.mdb")));
  platform::TableRecordset again(*db, "PickRacers");
  // Seek compares its values with the fields of the selected index in their order, here Nam and
  // then Crd, so the index must be chosen first.
  again.SetIndex("PrimaryKey");
  // The name as a picker line holds it, blank-filled to 40: trailing blanks do not count.
  ASSERT_TRUE(
      again.Seek({DbValue::Text(racefile::Fit("O'BRIEN Se\xE1n", 40)), DbValue::Text("  12345")}));
  EXPECT_EQ(again.Value("Nam").text, "O'BRIEN Se\xE1n");
  EXPECT_EQ(again.Value("pSL").number, 12.5);
  // 83.45 has no exact binary form; as a single it is about 83.449997. AsText must still give the
  // short form that was entered.
  EXPECT_EQ(again.Value("pGS").AsText(), "83.45");  // a single's value, not its binary tail
  // Nat was not set when the row was added, so it comes back as null and not as an empty text.
  EXPECT_TRUE(again.Value("Nat").IsNull());
  // An accented letter is not equal to its plain one: "Sean" does not find the stored name.
  EXPECT_FALSE(again.Seek({DbValue::Text("O'BRIEN Sean"), DbValue::Text("  12345")}));
  EXPECT_TRUE(again.NoMatch());
  // The apostrophes belong to the value sought, so this text is compared as a name and finds
  // nothing.
  EXPECT_FALSE(again.Seek({DbValue::Text("x' OR '1'='1"), DbValue::Text("  12345")}));
  EXPECT_EQ(again.RecordCount(), 3);
  // Key order: D"ANGELO, O'BRIEN, O'NEIL.
  again.MoveFirst();
  std::vector<std::string> names;
  for (; !again.EndOfFile(); again.MoveNext()) names.push_back(again.Value("Nam").text);
  EXPECT_EQ(names, (std::vector<std::string>{"D\"ANGELO Al", "O'BRIEN Se\xE1n", "O'NEIL Kate"}));
}

// Each refused Update is followed by a new AddNew, so the three faults are tried on separate rows:
// a text too long, a text in a number field, and a missing key field.
TEST_F(RacerTablesTest, TheTableRefusesWhatDoesNotFit) {
  auto db = NewDatabase("PickRacers.mdb");
  CreateDbTable(*db, "PickRacers");
  platform::TableRecordset rows(*db, "PickRacers");
  rows.AddNew();
  rows.SetValue("Nam", DbValue::Text("A Bb"));
  rows.SetValue("Crd", DbValue::Text("12345678"));  // 8 characters in a field of 7
  EXPECT_THROW(rows.Update(), platform::TableDbError);
  rows.AddNew();
  rows.SetValue("Nam", DbValue::Text("A Bb"));
  rows.SetValue("Crd", DbValue::Text("      1"));
  rows.SetValue("pSL", DbValue::Text("abc"));
  EXPECT_THROW(rows.Update(), platform::TableDbError);
  rows.AddNew();
  rows.SetValue("Nam", DbValue::Text("A Bb"));
  EXPECT_THROW(rows.Update(), platform::TableDbError);  // the key is required
  // None of the three refused rows may remain, not even in part.
  EXPECT_EQ(rows.RecordCount(), 0);
  EXPECT_THROW(platform::TableDatabase::Create(common::NativePath(dir.file("PickRacers.mdb"))),
               platform::TableDbError);
  // Opening a missing file must fail and not create an empty database in its place.
  EXPECT_THROW(platform::TableDatabase::Open(common::NativePath(dir.file("none.mdb"))),
               platform::TableDbError);
}

}  // namespace
