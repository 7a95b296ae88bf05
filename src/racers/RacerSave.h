#pragma once
// The three routines every racer entry path shares: writing the racer of cFLD to the racer
// file (new record or over the racer being edited), the stored form of a typed name, and
// the check that another racer already carries a bib.
#include <string>

namespace racers {

// The per-discipline seed points field of a race discipline (blanks removed): "D"/"DH" 27,
// "S"/"SL" 28, "G"/"GS" 29, "SG" 30, "SC"/"AC" 31, "SX" 32, "KK" 33; 0 for any other.
int DisciplinePointsField(const std::string& discipline);

// Writes the racer of cFLD. Outside the delete and rename modes the seed points (field 4)
// are first copied into the race discipline's field (ski cross: the seed rank of field 34
// becomes a number of 4 digits and 3 decimals). Add mode appends the record, inserts the
// racer into the index and clears the field values; a run-time save rewrites the record
// SortRecNo(IndexPos) and clears the values and the entry form; every other mode rewrites
// RacerRecNos(IndexPos). A position outside the lists is a run-time error for the caller.
void SaveRacerRecord();

// The stored name form: trimmed, the words of the capitalised last name joined by "~",
// one blank, the first names as typed ("VAN DER BERG Anna Maria" gives
// "VAN~DER~BERG Anna Maria"). A name of one or two words, or one whose last name cannot
// be told, comes back trimmed.
std::string FormatRacerName(const std::string& name);

// True, after numbered message 49, when a live racer other than the one being edited
// (PickedRacerName and PickedRacerCode) has this bib; blank bibs count as 0.
bool CheckDuplicateBib(const std::string& text);

}  // namespace racers
