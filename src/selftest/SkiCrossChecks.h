#pragma once
// The self-test's ski cross checks on the committed sample race SXLADDER, each in a work
// folder of its own under the work root: SXLDR (the ladder exchange file read back slot by
// slot), SXTIE (the rank store's DNF and DNS order questions) and SXRANK (seeding DNF
// racers that hold a ladder place keep their rank in the official results).
// Folders are given with their trailing "/"; outcomes go through TestFail and
// WriteResultLine.
// SXTIE drives StoreSXRanks through three DNF/DNS order cases; SXRANK prepares the racers and
// checks the ranks in SD6, SD7 and OFC. The sample race's expected names and ranks are named data
// at the top of SkiCrossChecks.cpp.
#include <string>

namespace selftest {

void TestSxLadder(const std::string& raceFolder, const std::string& workRoot);
void TestSxTie(const std::string& raceFolder, const std::string& workRoot);
// Bib lists are numbers separated by ","; an empty answer is not scripted.
void TestSxTieCase(const std::string& caseName, const std::string& dnfBibs,
                   const std::string& dnsBibs, const std::string& dnfAnswer,
                   const std::string& dnsAnswer, const std::string& expectedLastBibs);
void TestSxRank(const std::string& raceFolder, const std::string& workRoot);

// A failure unless exactly one line of the report holds the name, and that line starts
// with at least four numbers (position, bib, card, time). A missing report is a run-time
// error for the caller.
void CheckOfcPositions(const std::string& reportPath, const std::string& name);
// The blank-separated pieces at the start of the trimmed line that are plain numbers
// (digits, at most one ".", a "-" only first).
int CountLeadingNumbers(const std::string& line);

}  // namespace selftest
