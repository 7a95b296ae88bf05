/*
 * Describes the layouts of two database tables and creates the one asked for by name. PickRacers
 * has a fixed layout, while the Racers layout depends on the open race and on the texts of the
 * string table. The race's header values and the group width must therefore be set before
 * CreateDbTable is called.
 */
#include "racers/RacerTables.h"

#include "common/Errors.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/AgeCategory.h"
#include "racefile/HeaderFile.h"

namespace racers {

namespace {

using platform::DbField;
using platform::DbFieldType;
using platform::DbIndex;
using platform::DbTableDef;

DbField Text(const std::string& name, int size) { return {name, DbFieldType::Text, size}; }
// A number column has no text length, so its size is given as 0.
DbField Single(const std::string& name) { return {name, DbFieldType::Single, 0}; }

DbTableDef PickRacersTable() {
  DbTableDef t;
  t.name = "PickRacers";
  t.fields = {Text("Nam", 40), Text("Nat", 5),  Text("Clb", 5), Text("Cat", 3),  Text("Crd", 7),
              Text("Gdr", 1),  Text("BYr", 4),  Single("pDH"),  Single("pSL"),   Single("pGS"),
              Single("pSG"),   Single("pSC"),   Single("pSX"),  Text("rSX", 10), Single("pKK"),
              Text("Grp", 10), Text("Crd2", 10)};
  t.indexes = {{"PrimaryKey", {"Nam", "Crd"}, true, true, true}};
  return t;
}

DbTableDef RacersTable() {
  // Column names come from the string table by number, so code that addresses a column needs the
  // same number, not a fixed name.
  auto name = [](int number) { return common::GetResString(number); };
  const std::string discipline = common::TrimStr(racefile::RaceDiscipline);
  const bool skiCross = discipline == "SX";
  DbTableDef t;
  t.name = "Racers";
  t.fields = {Text(name(1900), 40), Text(name(1901), 7),
              Text(name(1921), 1),  Text(name(racefile::FisRules ? 1902 : 1917), 5),
              Text(name(1903), 5),  Text(name(1904), 7),
              Text(name(1905), 3),  Text(name(1906), 3),
              Text(name(1907), 3),  Single(name(1908)),
              Text(name(1909), 3),  Single(name(1910)),
              Text(name(1911), 3),  Text(name(1912), 3),
              Single(name(1913)),   Single(name(1914)),
              Text(name(1915), 3),  Text(name(1920), entry::GroupWidth),
              Text(name(1916), 4)};
  // The table has 19 columns as a rule, 20 in an LGR race and 21 in ski cross, which gets both
  // extra columns.
  if (racefile::RaceLevel == "LGR" || skiCross) t.fields.push_back(Single(name(1922)));
  if (skiCross) t.fields.push_back(Single(name(1923)));
  // Two records may carry the same name and card: the name index is not a unique key.
  t.indexes.push_back({"PrimaryKey", {name(1900), name(1901)}, false, false, true});
  // Each of these indexes covers one column and carries that column's name.
  for (int number : {1905, 1906, 1907, 1908, 1910, 1913})
    t.indexes.push_back({name(number), {name(number)}, false, false, false});
  return t;
}

}  // namespace

// The name must match exactly, case included; any other name raises the error before the database
// is touched.
void CreateDbTable(platform::TableDatabase& database, const std::string& name) {
  if (name == "PickRacers") database.CreateTable(PickRacersTable());
  else if (name == "Racers") database.CreateTable(RacersTable());
  else throw common::RunError(common::kErrInvalidCall, "Invalid procedure call or argument");
}

}  // namespace racers
