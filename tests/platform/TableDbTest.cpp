// The table database's rows: many added through one recordset, field sets that change from
// row to row, the current row after adding and editing, failures that leave the recordset
// usable, a database closed while its recordsets keep their statements, and its commits
// synced on its own connection.
#include "platform/TableDb.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

using platform::DbField;
using platform::DbFieldType;
using platform::DbTableDef;
using platform::DbValue;
using platform::TableDatabase;
using platform::TableDbError;
using platform::TableRecordset;

DbTableDef Racers(const std::string& name) {
  DbTableDef t;
  t.name = name;
  t.fields = {{"Nam", DbFieldType::Text, 40},
              {"Crd", DbFieldType::Text, 7},
              {"Clb", DbFieldType::Text, 5},
              {"pSL", DbFieldType::Single, 0}};
  t.indexes = {{"PrimaryKey", {"Nam", "Crd"}, true, true, true}};
  return t;
}

class TableDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = TableDatabase::Create(dir.file("Racers.mdb"));
    db->CreateTable(Racers("PickRacers"));
  }

  void Add(TableRecordset& rows, const std::string& name, const std::string& card, double points) {
    rows.AddNew();
    rows.SetValue("Nam", DbValue::Text(name));
    rows.SetValue("Crd", DbValue::Text(card));
    rows.SetValue("pSL", DbValue::Number(points));
    rows.Update();
  }

  // Every row in key order as "name|card|club|points" (club "-" when null).
  static std::vector<std::string> Walk(TableRecordset& rows) {
    std::vector<std::string> out;
    rows.SetIndex("PrimaryKey");
    for (rows.MoveFirst(); !rows.EndOfFile(); rows.MoveNext()) {
      const DbValue club = rows.Value("Clb");
      out.push_back(rows.Value("Nam").text + "|" + rows.Value("Crd").text + "|" +
                    (club.IsNull() ? "-" : club.text) + "|" + rows.Value("pSL").AsText());
    }
    return out;
  }

  testsupport::TempDir dir;
  std::unique_ptr<TableDatabase> db;
};

TEST_F(TableDbTest, ManyRowsAddedInOneTransactionAllReadBack) {
  TableRecordset rows(*db, "PickRacers");
  db->BeginTransaction();
  for (int i = 0; i < 300; ++i)
    Add(rows, "RACER" + std::to_string(1000 + i) + " \xC9milie", std::to_string(i), i + 0.45);
  db->CommitTransaction();
  EXPECT_EQ(rows.RecordCount(), 300);
  const std::vector<std::string> all = Walk(rows);
  ASSERT_EQ(all.size(), 300u);
  EXPECT_EQ(all[0], "RACER1000 \xC9milie|0|-|0.45");
  EXPECT_EQ(all[299], "RACER1299 \xC9milie|299|-|299.45");
  EXPECT_EQ(rows.RecordCount(), 300);  // a count asked twice runs the same statement again
}

TEST_F(TableDbTest, EachRowKeepsTheFieldsSetForItWhateverTheOrder) {
  TableRecordset rows(*db, "PickRacers");
  Add(rows, "A", "1", 10);
  rows.AddNew();  // other fields, set in another order
  rows.SetValue("Clb", DbValue::Text("QC"));
  rows.SetValue("Crd", DbValue::Text("2"));
  rows.SetValue("Nam", DbValue::Text("B"));
  rows.Update();
  rows.AddNew();  // a field set twice keeps its last value
  rows.SetValue("Nam", DbValue::Text("C"));
  rows.SetValue("Crd", DbValue::Text("9"));
  rows.SetValue("Crd", DbValue::Text("3"));
  rows.SetValue("pSL", DbValue::Text("7.5"));
  rows.Update();
  Add(rows, "D", "4", 83.45);
  EXPECT_EQ(Walk(rows),
            (std::vector<std::string>{"A|1|-|10", "B|2|QC|", "C|3|-|7.5", "D|4|-|83.45"}));
}

TEST_F(TableDbTest, TheRowJustWrittenIsCurrentWithItsStoredValues) {
  TableRecordset rows(*db, "PickRacers");
  Add(rows, "SMITH John", "  12345", 83.45);
  // Read as stored: the single's seven digits, not the double handed in.
  EXPECT_EQ(rows.Value("Nam").text, "SMITH John");
  EXPECT_EQ(rows.Value("pSL").AsText(), "83.45");
  EXPECT_TRUE(rows.Value("Clb").IsNull());

  rows.Edit();  // the added row, without reading it first
  rows.SetValue("Clb", DbValue::Text("MSA"));
  rows.Update();
  EXPECT_EQ(rows.Value("Clb").text, "MSA");

  Add(rows, "ADAMS Ann", "      1", 5);
  rows.SetIndex("PrimaryKey");
  ASSERT_TRUE(rows.Seek({DbValue::Text("SMITH John"), DbValue::Text("  12345")}));
  EXPECT_EQ(rows.Value("Clb").text, "MSA");  // values read, then changed: read anew
  rows.Edit();
  rows.SetValue("pSL", DbValue::Number(1.1));
  rows.SetValue("Clb", DbValue::Text("XYZ"));
  rows.Update();
  EXPECT_EQ(rows.Value("Clb").text, "XYZ");
  EXPECT_EQ(rows.Value("pSL").AsText(), "1.1");
  EXPECT_EQ(Walk(rows),
            (std::vector<std::string>{"ADAMS Ann|      1|-|5", "SMITH John|  12345|XYZ|1.1"}));
}

TEST_F(TableDbTest, AFailedWriteLeavesTheRecordsetUsable) {
  TableRecordset rows(*db, "PickRacers");
  db->BeginTransaction();
  Add(rows, "A", "1", 1);
  EXPECT_THROW(Add(rows, "A", "1   ", 2), TableDbError);  // the same key, trailing blanks aside
  rows.AddNew();
  rows.SetValue("Nam", DbValue::Text("B"));
  rows.SetValue("Crd", DbValue::Text(std::string(8, '9')));  // too long for its field
  EXPECT_THROW(rows.Update(), TableDbError);
  rows.AddNew();
  rows.SetValue("Nam", DbValue::Text("B"));
  rows.SetValue("pSL", DbValue::Number(1));
  EXPECT_THROW(rows.Update(), TableDbError);  // the key's card is required
  Add(rows, "B", "2", 3);                     // the same statements once more
  rows.AddNew();
  rows.SetValue("Nam", DbValue::Text("C"));
  rows.SetValue("pSL", DbValue::Number(4));
  rows.SetValue("Crd", DbValue::Text("3"));
  rows.Update();
  db->CommitTransaction();
  EXPECT_EQ(Walk(rows), (std::vector<std::string>{"A|1|-|1", "B|2|-|3", "C|3|-|4"}));

  db->BeginTransaction();
  Add(rows, "D", "4", 5);
  db->RollbackTransaction();
  EXPECT_EQ(rows.RecordCount(), 3);
}

TEST_F(TableDbTest, TablesWithTheSameFieldsKeepTheirOwnRows) {
  // Names with a quote, a blank and an accent are taken as they stand.
  db->CreateTable(Racers("Liste \"d'\xE9t\xE9\""));
  TableRecordset first(*db, "PickRacers");
  TableRecordset second(*db, "Liste \"d'\xE9t\xE9\"");
  Add(first, "A", "1", 1);
  Add(second, "B", "2", 2);
  Add(first, "x' OR '1'='1", "3", 3);
  EXPECT_EQ(Walk(first), (std::vector<std::string>{"A|1|-|1", "x' OR '1'='1|3|-|3"}));
  EXPECT_EQ(Walk(second), (std::vector<std::string>{"B|2|-|2"}));
  // A table made after statements were prepared does not upset them.
  db->CreateTable(Racers("Later"));
  Add(first, "C", "4", 4);
  EXPECT_EQ(first.RecordCount(), 3);
}

TEST_F(TableDbTest, ClosingLetsThePreparedStatementsGo) {
  {
    TableRecordset rows(*db, "PickRacers");
    Add(rows, "A", "1", 1);
    rows.SetIndex("PrimaryKey");
    ASSERT_TRUE(rows.Seek({DbValue::Text("A"), DbValue::Text("1")}));
    db->Close();
    db->Close();
    EXPECT_THROW(Add(rows, "B", "2", 2), TableDbError);
    EXPECT_THROW(rows.RecordCount(), TableDbError);
  }
  db = TableDatabase::Open(dir.file("Racers.mdb"));
  TableRecordset again(*db, "PickRacers");
  Add(again, "B", "2", 2);
  EXPECT_EQ(Walk(again), (std::vector<std::string>{"A|1|-|1", "B|2|-|2"}));
}

// A whole row at a time through the insert kept for the recordset: stored as AddNew,
// SetValue and Update store it, refused on the same faults, usable after a refusal, and
// refused once the database is closed.
TEST_F(TableDbTest, WholeRowsGoInThroughOneKeptInsert) {
  TableRecordset rows(*db, "PickRacers");
  db->BeginTransaction();
  rows.AddRow({DbValue::Text("B\xC9LANGER \xC9milie"), DbValue::Text("  12345"), DbValue::Null(),
               DbValue::Number(83.45)});
  EXPECT_EQ(rows.Value("Nam").text, "B\xC9LANGER \xC9milie");  // the row added is current
  EXPECT_EQ(rows.Value("pSL").AsText(), "83.45");
  EXPECT_THROW(rows.AddRow({DbValue::Text("A"), DbValue::Text("1")}), TableDbError);
  EXPECT_THROW(rows.AddRow({DbValue::Text("B\xC9LANGER \xC9milie  "), DbValue::Text("  12345"),
                            DbValue::Text("X"), DbValue::Number(1)}),
               TableDbError);  // the same key, trailing blanks aside
  EXPECT_THROW(rows.AddRow({DbValue::Text("C"), DbValue::Text(std::string(8, '9')),
                            DbValue::Text("X"), DbValue::Number(1)}),
               TableDbError);  // too long for its field
  rows.AddRow({DbValue::Text("ADAMS Ann"), DbValue::Text("      1"), DbValue::Text("MSA"),
               DbValue::Number(5)});
  Add(rows, "CLARK Tom", "2", 7);  // beside rows added field by field
  db->CommitTransaction();
  EXPECT_EQ(Walk(rows),
            (std::vector<std::string>{"ADAMS Ann|      1|MSA|5",
                                      "B\xC9LANGER \xC9milie|  12345|-|83.45", "CLARK Tom|2|-|7"}));
  db->Close();
  EXPECT_THROW(
      rows.AddRow({DbValue::Text("D"), DbValue::Text("3"), DbValue::Null(), DbValue::Number(1)}),
      TableDbError);
}

// A commit reaches the disk with its journal: the sync setting, which each connection holds
// for itself, read back on the database's own connection is NORMAL or FULL, never OFF, for a
// database made and for one opened again.
TEST_F(TableDbTest, CommitsAreSyncedOnTheDatabasesOwnConnection) {
  db->Close();
  db = TableDatabase::Open(dir.file("Racers.mdb"));
  const std::unique_ptr<TableDatabase> made = TableDatabase::Create(dir.file("Other.mdb"));
  for (TableDatabase* database : {db.get(), made.get()}) {
    QSqlQuery query(QSqlDatabase::database(QString::fromStdString(database->ConnectionName())));
    ASSERT_TRUE(query.exec("PRAGMA synchronous")) << database->Path();
    ASSERT_TRUE(query.next()) << database->Path();
    EXPECT_GE(query.value(0).toInt(), 1) << database->Path() << ": 0 is OFF";
  }
}

}  // namespace
