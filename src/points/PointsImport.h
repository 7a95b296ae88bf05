#pragma once
// The import of a points list into the pick database: the operator chooses a list file,
// its name is checked against the level of the open race, the table "PickRacers" of the
// pick database PickRacers.mdb in the race folder is rebuilt from the list, one row per
// racer of the race's gender, and the racer picker's lines are built from the rows in key
// order (name, then card). The picker (frmPickRacer) shows PickRacerLines and finds a
// chosen line's row again through PointsRecordset.
// The import keeps only each row's picker line (it holds the key; the keys taken are places in
// those lines), in racers/PickerLines beside the picker that shows them, sorted by moving the
// places. It hands each racer over as fields, never as a delimited line a value could split
// (points::ReadRacer; each line is split into one list of fields kept from line to line, and a
// points or rank value met before keeps its STRNUM text), and adds the rows through one insert
// prepared at the first row (TableRecordset::AddRow) into a pick database whose page cache is held
// to 256 KB (TableDatabase::LimitCache).
#include <memory>
#include <string>
#include <vector>

#include "platform/TableDb.h"
#include "points/PointsReader.h"
#include "racers/PickerLines.h"

namespace points {

// The pick database: its path, the open database and its table "PickRacers" (index
// PrimaryKey). Open from a successful import until released.
extern std::string PointsDbPath;
extern std::unique_ptr<platform::TableDatabase> PointsDb;
extern std::unique_ptr<platform::TableRecordset> PointsRecordset;
// Set by the command that shows the picker; the entry form then releases and deletes the
// pick database when it closes.
extern bool PickListLoaded;
// The racer picker's lines (78 characters each), in key order.
extern PickerLines PickRacerLines;

// Runs the import. "Okay" when the pick database holds at least one racer and the picker's
// lines are built (the database stays open); "" when the choice was cancelled, the reader
// refused or gave up on the list, or no racer was stored (then nothing stays open and the
// database file is gone). A chosen file that is missing or cannot be read is named in a
// message and the chooser opens again. Every value goes into the table as a bound value.
std::string LoadPointsListToDatabase();

// Closes PointsRecordset and PointsDb, and deletes the file PointsDbPath when asked.
void ReleasePickDatabase(bool deleteFile);

// One PickRacers row as the import writes it from a racer line.
struct PickRow {
  std::string Nam, Nat, Clb, Cat, Crd, Gdr, BYr;
  double pDH = 0, pSL = 0, pGS = 0, pSG = 0, pSC = 0, pSX = 0;
  std::string rSX;
  double pKK = 0;
  std::string Grp, Crd2;
};

// The row of a racer line (fields 1..18 after the points rules of the import), each text
// held to its column's width.
PickRow PickRowOf(const RacerLine& racer);

// The picker's 78-character line of a row: name, nation and club (a para event: the group),
// category, gender, birth year, card and the seed points of the race discipline.
std::string PickerLine(const PickRow& row);

}  // namespace points
