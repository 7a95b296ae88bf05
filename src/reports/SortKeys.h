#pragma once
// The racers of a report in the order of the chosen sort keys (shell::SortKeyTable and
// shell::SortKeyFields, as LoadSortSettings loads them from the race's SRT file): up to
// five racer fields, each ascending ("A") or descending (any other direction), compared as
// 10-character texts by character code, and a numeric field of the racer as the last
// tie-break. Start lists, results and the result data files use it.
#include <array>
#include <string>
#include <vector>

namespace reports {

// The key texts of the sorted racers, parallel to racefile::SortRecNo: SortKeyValues[i][k]
// is racer i's text of key k (1..5; empty for a key not in use).
extern std::vector<std::array<std::string, 6>> SortKeyValues;

// Reads the open race's racer file and leaves in racefile::SortRecNo(1..RacerCount) the
// record numbers of the racers the report shows, in key order, with racefile::SortValue
// the tie-break field's value (indexField, ascending for "A", descending for "D"). Deleted
// racers are left out, and so, unless RptIncZeroCards is set, racers whose card is 0 (or
// blank) and racers of a special category (entry::IsSpecialCategory). Keys are taken from
// the tidied fields: birth year as BirthYearText, club, category and nation trimmed, the
// category by NormaliseCategoryCode (so "U6" sorts as "U06"). RacerRecordCount becomes
// the number of records. groupField receives the racer field of the last key in use and
// is left alone when no key is in use or no racer remains. The first argument is unused.
void BuildSortKeys(const std::string& unused, int indexField, const std::string& direction,
                   int& groupField);

// Empties the key texts (report writers call it when they end).
void ReleaseSortKeys();

}  // namespace reports
