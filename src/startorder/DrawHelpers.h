#pragma once
// The draw's building blocks: random permutations from the one random source, the re-sort
// of the racers by seed points, the top seed by points with racers on equal points drawn,
// and the lines of the computed-draw listing. None of them asks the operator anything;
// they work on the shared racer tables (racefile::SortRecNo, RacerCount) and on the racer
// file open under racefile::RacerFileNo.
#include <cstdint>
#include <string>

namespace startorder {

// Fills DrawNumber(1..n) with a random permutation of 1..n and DrawOrder(1..n) with the
// random order in which its slots were filled: DrawOrder is a uniform permutation and the
// numbers in that order, DrawNumber(DrawOrder(k)) for k = 1..n, an independent one. Both
// are linear shuffles from platform::RandomBelow; nothing is reseeded. n below 1 leaves
// both tables empty.
void RandomPermutation(int32_t n);

// Closes the file under RacerFileNo, opens the racer file at path for random access under
// a new number kept in RacerFileNo (left open for the caller's writes; a missing file is a
// race without racers and is not made), and lists the live racers in SortRecNo with their
// seed points in SortKeyValue and their run-1 start positions in SortTieValue, sorted by
// seed points in the direction ("A" ascending, "D" descending), equal points by ascending
// start position (a blank position counting as 0). Sets RacerCount (live racers) and
// RacerRecordCount. Run-time errors go to the caller.
void SortRacersBySeedPoints(const std::string& path, const std::string& direction = "A");

// Gives the first topEnd - 1 racers of SortRecNo the start positions 1..topEnd - 1 in
// the order of their seed points (invert "Y": the reverse, the first racer starting
// last), racers on equal points sharing their block of positions in random order, each
// drawn racer with a code-7 line in the computed-draw listing (its place within the
// block). Fills TopSeedTable rows 1..topEnd - 1: [1] position, [2] record number. Nothing
// is done for topEnd below 2. A list shorter than topEnd - 1 is the run-time error
// "Subscript out of range".
void DrawTiedRacers(int32_t topEnd, const std::string& invert, int& listFile, int& listLines);

// Appends one line to the computed-draw listing: the code left-aligned in 3, the name,
// a blank, the points (above 0: the value with two decimals right-aligned in 7, which the
// caller's points also receive; otherwise as passed), two blanks, the drawn value right-
// aligned in 3, three blanks, the start text, two blanks, the bib text. listFile 0 opens
// the listing first (emptying it). Failures go to the error dialog; listLines rises by 1
// in any case.
void WriteComputedDrawLine(int& listFile, int& listLines, int code, const std::string& name,
                           std::string& points, int32_t drawn, const std::string& startText,
                           const std::string& bibText);

// Appends a line made by the caller to the computed-draw listing, opening it as above.
void AppendComputedDrawLine(int& listFile, int& listLines, const std::string& line);

}  // namespace startorder
