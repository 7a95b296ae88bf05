#pragma once
// Racers ticked in the racer picker become racers of the race: each ticked line's row of
// the points-list table "PickRacers" fills the racer's fields, and the racer is saved
// unless the race already has that racer (same name and card).
#include <string>
#include <vector>

#include "platform/TableDb.h"

namespace racers {

// The "PickRacers" column whose points seed a race of this discipline (blanks removed):
// "pDH", "pSL", "pGS", "pSG", "pSC" (or "pDH"/"pSG" as ScSeedDiscipline says), "pSX",
// "pKK"; "" for any other discipline.
std::string DisciplineSeedPoints(const std::string& discipline);

// A name from a points list tidied: words split at blanks, empty ones dropped, joined by
// single blanks, the first word as it stands and the others in proper case. A blank name
// comes back unchanged.
std::string NormaliseBlanks(const std::string& name);

// Adds the racer of each ticked picker line (name in columns 1-40, card in 64-70) from its
// row of pointsTable, in the order of the lines. A line without a row, and a racer who is
// already in the race, are passed over silently. In a combined race whose seeding is not
// chosen yet the operator is asked once. The racer index is rebuilt from the racer file
// first (the field values on the entry form are kept), and each racer is appended in add
// mode, so that no racer enters twice. RacersPicked is set only when a racer was added.
void AddPickedRacers(platform::TableRecordset& pointsTable,
                     const std::vector<std::string>& tickedLines);

}  // namespace racers
