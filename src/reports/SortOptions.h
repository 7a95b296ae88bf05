#pragma once
// The chosen sort keys of the reports, as flags: which parts make the group key of
// sorted racer lists (nation, club, category, group, birth year).
namespace reports {

extern bool SrtByNation;
extern bool SrtByClub;
extern bool SrtByCategory;
extern bool SrtByGroup;
extern bool SrtByBirthYear;

// Every flag false.
void ResetSortState();

}  // namespace reports
