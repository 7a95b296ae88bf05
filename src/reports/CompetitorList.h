#pragma once
// The competitor list: every live racer of the race on one line, with the columns of the
// report column options, in the order of the sort options. Three forms by mode:
//   "LST" the competitor list (file LST): the chosen keys, then name;
//   "PTS" the race entry list (file PTS): the chosen keys (not the group), then seed points
//         ascending; descending in series and ski cross races, equal points by name, in
//         ski cross by seed rank first (a seed-rank column is added);
//   "BIB" the list by bib (file LST): the chosen keys, then bib.
// The line takes at most 104 columns and is centred in them (NameFieldWidth); pages break
// at RptNextPageLen lines from page 1 on, and an empty line separates the groups of the
// first chosen key. A race without a live racer shows message 3 and writes no file. The
// competitor report command shows the report options, asks for bibs (RptIncBib), shows
// the sort options with SrtCompetitorList set, sets RptIncSeedPoints for the run and calls
// RACERLST with SrtByCode; the viewer then shows RptPath.
#include <string>

namespace reports {

void RACERLST(const std::string& mode);

// The list's title: "LIST OF THE COMPETITORS BY", the chosen keys and the mode's word.
std::string CompetitorListTitle(const std::string& mode);

}  // namespace reports
