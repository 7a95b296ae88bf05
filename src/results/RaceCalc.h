#pragma once
// The calculation of an alpine race (report id "RACECALC"): every racer's total time,
// race points and place in race-points order written into the racer file, then the
// calculation report CLC with the best ten at finish, the best five at start and the
// penalty, and the calculation data file SD2. A series race gets series points instead.
// Before its first write to the racer file a run writes CalcRunsDone 0 and RecalcNeeded to the race
// state file (when that fails it writes nothing), and it writes the run count only once CLC and SD2
// are in place, so a run that fails or is killed in between leaves a race that needs calculation,
// which the official results and the output files refuse. A run refused or cancelled once its
// report is begun removes CLC and SD2; a run stopped by a failed write keeps the old CLC and SD2
// byte for byte; either way CalcRunsDone is 0 and RecalcNeeded set. The penalty figures are a pure
// function (results/PenaltyReport ComputePenalty) that the report section prints.
#include <string>

namespace results {

// oneRun: a one-run race (the menu's "Y"; "N" two runs). Before its first write to the racer
// file the run marks the race as needing calculation in the state file (CalcRunsDone 0,
// RecalcNeeded), and writes nothing when that mark fails. Success is RptCancel clear
// afterwards: CLC and SD2 in place, then CalcRunsDone 1/2 and RecalcNeeded clear written to
// the state file. A refusal before the racer file is touched changes nothing; any later
// refusal, cancel or failed write leaves the race needing calculation (a run killed half way
// too), the report files as they were, except that a refusal after the report was begun
// removes the begun CLC and SD2. The race points written before a refusal stay.
void RACECALC(bool oneRun);

// Race points of total time t against the best time t0 with factor f, as the racer file
// holds them ("0036.50"): f * t / t0 - f in double precision, half a hundredth up; values
// that would read as "no race points" (9999.98 and more) are written "9999.97".
std::string RacePointsText(double f, double t, double t0);

// The racers given race points by the last run, the winner included.
extern int FinisherPointsCount;

}  // namespace results
