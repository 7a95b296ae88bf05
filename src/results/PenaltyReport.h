#pragma once
// The middle and end of the calculation report: the table of the best ten at finish with
// the best five marked, the table of the best five at start, the sums A, B and C, the
// penalty computation, and the three lines of the calculation data file SD2.
#include <string>

namespace results {

// What one calculation run hands from section to section.
struct CalcRun {
  bool oneRun = false;
  int finishers = 0;  // FinisherPointsCount
  int page = 1;
  int lineCount = 0;
  int sd2FileNo = 0;
  std::string sd2Path;
  bool writeFailed = false;  // a file of the run could not be written
  bool noticeShown = false;
  double sumA = 0, sumB = 0, sumC = 0;
  int p1 = 58, p2 = 66, p3 = 74;  // points columns of the tables
  std::string bLabelLine;         // the "B" label, written by the penalty section
};

// The technical delegate notice, once per run: true to go on, false when cancelled.
bool TechnicalDelegateNotice(CalcRun& run);

// The figures of the penalty from the three sums (each already to two decimals).
struct PenaltyFigures {
  double s = 0;               // A + B - C, to three decimals
  double calculated = 0;      // S / 10, to two decimals (SD2 line 1)
  double p = 0;               // penalty shown in the formula
  double q = 0;               // after the Z factor
  double applied = 0;         // after the adder and the limits (SD2 line 2)
  bool zBelowZero = false;    // Q < 0: struck to 0
  bool natCapped = false;     // NAT formula penalty over the maximum
  bool raisedToMin = false;   // applied raised to the minimum penalty
  bool loweredToMax = false;  // applied lowered to the maximum penalty
};
PenaltyFigures ComputePenalty(double a, double b, double c, double zFactor, double adder,
                              double minimum, double maximum, bool national);

// A penalty value as SD2 holds it: "5.58", "0.00", "-3.50".
std::string Sd2Number(double value);
// The F-value as SD2 holds it: rounded, digits only ("730").
std::string Sd2FValue(double fValue);

// Writes both tables and the sums into the open CLC (reports::RptFileNo) after the
// finishers' heading. False when the notice was cancelled (RptCancel set).
bool WritePenaltyTables(CalcRun& run);
// Writes the penalty section, the SD2 lines and ends the page (the caller closes the report
// and SD2); RecalcNeeded cleared.
// False when cancelled or SD2 could not be written (RptCancel set).
bool WritePenaltySection(CalcRun& run);

}  // namespace results
