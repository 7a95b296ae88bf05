#pragma once
// The calculation of an alpine race (report id "RACECALC"): every racer's total time,
// race points and place in race-points order written into the racer file, then the
// calculation report CLC with the best ten at finish, the best five at start and the
// penalty, and the calculation data file SD2. A series race gets series points instead.
#include <string>

namespace results {

// oneRun: a one-run race (the menu's "Y"; "N" two runs). Success is RptCancel clear
// afterwards: CalcRunsDone 1/2, RecalcNeeded clear, the race state file written. A refusal
// or cancel before the report is begun leaves the report files as they were; one after it
// removes the begun CLC and SD2 (CalcRunsDone 0, written to the state file). The race
// points written before a refusal stay.
void RACECALC(bool oneRun);

// Race points of total time t against the best time t0 with factor f, as the racer file
// holds them ("0036.50"): f * t / t0 - f in double precision, half a hundredth up; values
// that would read as "no race points" (9999.98 and more) are written "9999.97".
std::string RacePointsText(double f, double t, double t0);

// The racers given race points by the last run, the winner included.
extern int FinisherPointsCount;

}  // namespace results
