#pragma once
// The two tables of the racer database: "PickRacers", into which a points list is loaded
// so that racers can be picked from it, and "Racers", the racer viewer's table, whose field
// names are texts of the current language.
#include <string>

#include "platform/TableDb.h"

namespace racers {

// Adds the table "PickRacers" or "Racers" with its fields and indexes to an open database
// in which it does not exist yet. "Racers" follows the open race: its fourth field is
// "Nation" under FIS rules, else "Division"; its group field is entry::GroupWidth wide
// (CalcGroupWidth first); "BestOf" only in a league or ski cross race, "SeedRank" only in
// ski cross. Its name-and-card index may hold a key twice, so it is a plain index.
// Any other name is the run-time error "Invalid procedure call".
void CreateDbTable(platform::TableDatabase& database, const std::string& name);

}  // namespace racers
