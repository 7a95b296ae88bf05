#pragma once
// The look-up by bib in the bib table that the run-time entry and the run-time loaders
// prepare with racefile::SortRacersByValue: racefile::SortKey 1..RacerCount hold the live
// racers' bibs in ascending order of value, racefile::SortRecNo their record numbers.
namespace results {

// Searches the table by halving for the bib of cFLD field 5 (rounded to a whole number):
// racers::IndexPos is its position, 0 when no racer has it; racers::IndexBound keeps the
// upper bound of the search. Of racers sharing a bib, the one met first is found.
void FindBibInTable();

}  // namespace results
