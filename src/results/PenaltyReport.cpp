/*
 * Builds the body of the penalty report and the figures of the SD2 file. RACECALC calls
 * WritePenaltyTables first, then WritePenaltySection, passing one CalcRun that carries the three
 * sums, the column positions, the line count and the held-back "B" label from the first to the
 * second. Racers come one at a time from the racer file into the shared cFLD table, from which the
 * row builders read; missing racers are filled into the same table as dummies. ComputePenalty does
 * the arithmetic without any output. A false result means the run stops there and the caller
 * discards the unfinished files.
 */
#include "results/PenaltyReport.h"

#include <cmath>

#include "common/Dialogs.h"
#include "common/FileNumbers.h"
#include "common/LineBuffer.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/FValues.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/WeatherFile.h"
#include "reports/PageWriter.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "results/PenaltyRanking.h"
#include "session/CalcState.h"

namespace rf = racefile::rf;

namespace results {

namespace {

using racefile::cFLD;
using reports::OverlayText;
using reports::RptFileNo;
using reports::RptMargin;
using reports::RptWidth;

// Refers to the one shared field table, so what it returns belongs to the racer last loaded by
// ReadRacer or FillDummy.
std::string& Fld(int field) { return cFLD[static_cast<size_t>(field)][1]; }

// The widths are whole digits plus point plus two decimals: 4 + 1 + 2 = 7, the width of a points
// column. StrikeMark relies on that width for its backspaces.
std::string Num7(double v) { return common::RightAlignNumber(v, 4, 2); }
std::string Num6(double v) { return common::RightAlignNumber(v, 3, 2); }
std::string Num5(double v) { return common::RightAlignNumber(v, 2, 2); }

// The STRNUM rounding: half a unit of the last decimal added, the rest cut.
double Rounded(double v, int width, int decimals) {
  // Going through the text makes the number used in later sums the same as the one printed.
  return common::LeadingNumber(common::STRNUM(v, width, decimals));
}

// A negative count gives an empty string; cast straight to size_t it would ask for an enormous
// one.
std::string Blanks(int n) { return std::string(static_cast<size_t>(n < 0 ? 0 : n), ' '); }

std::string RightTrimmed(std::string s) {
  // Text that is empty or all blanks has no last non-blank, and becomes empty.
  const size_t last = s.find_last_not_of(' ');
  s.resize(last == std::string::npos ? 0 : last + 1);
  return s;
}

// Overprints the figure just written: seven backspaces return to its start, the dashes run across
// it, and the value that replaces it follows. It must be appended directly behind a right-aligned
// figure, with no trailing blanks between.
std::string StrikeMark(double value) { return std::string(7, '\b') + "-------- " + Num7(value); }

bool IsFisRace() { return common::TrimStr(racefile::RaceLevel) == "FIS"; }

void WriteTrimmed(CalcRun& run, const std::string& line) {
  reports::WriteReportLine(RptFileNo, RptMargin, RightTrimmed(line));
  ++run.lineCount;
}
void WriteUntrimmed(CalcRun& run, const std::string& line) {
  reports::WriteReportLine(RptFileNo, RptMargin, line);
  ++run.lineCount;
}

// Overwrites all of the racer in cFLD, so fields still needed from the previous record must be
// taken out first.
void ReadRacer(int fileNumber, int32_t recNo) {
  racefile::RacerRec.SetBytes(common::GetRecord(fileNumber, recNo));
  racefile::UnpackRacerRecord();
}

// The stand-in for a missing finisher or starter; never written to the racer file.
void FillDummy(const std::string& name, const std::string& racePoints) {
  // Indexed by field number, so the order must follow the record's fields and there must be an
  // entry up to kRacerFieldCount. Entry 0 is a null pointer and must not be assigned to a string;
  // the loop starts at rf::Name.
  static const char* kValues[] = {
      nullptr,  "",       "999999", "     ",  "999.00", "999",    " ",      " ",
      "  ",     "  ",     "999.98", "",       "   ",    "   ",    "   ",    "499.99",
      "499.99", "499.99", "499.99", "    ",   "     ",  " ",      "499.99", "",
      "",       "",       "",       "999.00", "999.00", "999.00", "999.00", "999.00",
      "000.00", "999.00", "",       "",       "",       "1.0",    "999.98", "999",
      "999999", "",       "",       "",       "",       ""};
  for (int f = rf::Name; f <= racefile::kRacerFieldCount; ++f) Fld(f) = kValues[f];
  Fld(rf::Name) = name;
  Fld(rf::RacePoints) = racePoints;
  Fld(rf::Version) = common::STRNUM(7.1, 3, 2);
}

double SeedPoints() { return common::LeadingNumber(Fld(rf::SeedPoints)); }
double RacePoints() { return common::LeadingNumber(Fld(rf::RacePoints)); }

// Seed points in 7, blank in a FIS race from 999 on.
std::string SeedField(double seed) {
  // Compared as float, so a value a hair under 999 from the text conversion still counts as 999.
  if (IsFisRace() && static_cast<float>(seed) >= 999.0f) return Blanks(7);
  return Num7(seed);
}

// The value, or the discipline maximum after the notice when it is over it.
bool Capped(CalcRun& run, double value, double& counted) {
  // A value equal to the maximum passes unchanged and raises no notice. False means the notice was
  // cancelled, and the caller must stop.
  counted = value;
  if (value > points::DisciplineMaxPoints) {
    if (!TechnicalDelegateNotice(run)) return false;
    counted = points::DisciplineMaxPoints;
  }
  return true;
}

// Card, category, name, nation and club of the racer in cFLD.
std::string RacerColumns(const std::string& rowLabel) {
  // Positions are fixed up to the name, which ends at 56. The club takes column 58 without a
  // nation and 64 with one, the same shift by 6 that WritePenaltyTables uses for the points
  // columns.
  std::string line = Blanks(RptWidth);
  line = OverlayText(line, rowLabel, 1, 3);
  line = OverlayText(line, common::PointsSortKey(common::TrimStr(Fld(rf::Card))), 5, 7);
  if (reports::RptIncCategory) line = OverlayText(line, Fld(rf::Category), 13, 3);
  line = OverlayText(line, Fld(rf::Name).substr(0, 40), 17, 40);
  int column = 58;
  if (reports::RptIncNation) {
    line = OverlayText(line, Fld(rf::Nation), column, 5);
    column += 6;
  }
  if (reports::RptIncClub) line = OverlayText(line, Fld(rf::Club), column, 5);
  return line;
}

std::string NationHeading() { return common::GetResString(racefile::FisRules ? 2117 : 2123); }

// Prints the top table in finishing order while marking the best five by seed points, then adds up
// A and C. The two orders come from different arrays: SortRecNo3 gives the rows,
// racefile::SortRecNo 1 to 5 gives the best five.
bool WriteFinishersTable(CalcRun& run, int n) {
  const int finishers = run.finishers;
  common::FileNumberGuard file(common::GetFreeFile());
  common::OpenFile(file.get(), racefile::RaceFilePath("RCR"), common::FileMode::Random,
                   racefile::kRacerRecordLength);
  // At least ten rows are printed. With 7 finishers the depth of 10 is cut to 7 and raised to 10
  // again, so rows 8 to 10 are dummies; with 12 finishers and a depth of 12, twelve rows appear.
  int rows = TopTableDepth;
  if (rows > n) rows = n;
  if (rows < 10) rows = 10;
  const std::string dummyPoints = IsFisRace() ? "999.00" : "000.00";
  for (int i = 1; i <= rows; ++i) {
    // Stays -1 for a dummy row, so that it cannot match a real record number below.
    int32_t recNo = -1;
    if (i <= n) {
      recNo = SortRecNo3[static_cast<size_t>(i)];
      ReadRacer(file.get(), recNo);
    } else {
      FillDummy("DUMMY RACER < 10 RACERS FINISHED", dummyPoints);
    }
    bool marked = false;
    for (int j = 1; j <= 5 && !marked; ++j) {
      // Places of the best five that no finisher fills go to the last rows. With 3 finishers and
      // 10 rows, j = 4 marks row 9 and j = 5 marks row 10, both dummies.
      marked = (j <= finishers && recNo == racefile::SortRecNo[static_cast<size_t>(j)]) ||
               (j > finishers && i == rows - (5 - j));
    }
    std::string label = (i < 10 ? " " : "") + std::to_string(i) + " ";
    std::string line = RacerColumns(label);
    const double seed = SeedPoints();
    // The first points column shows the seed points as filed; the two columns of a marked row show
    // the values that count, after the discipline maximum.
    line = OverlayText(line, SeedField(seed), run.p1, 7);
    if (marked) {
      double s = 0;
      double r = 0;
      if (!Capped(run, seed, s)) return false;
      if (!Capped(run, RacePoints(), r)) return false;
      line = OverlayText(line, Num7(s), run.p2, 7);
      line = OverlayText(line, Num7(r), run.p3, 7);
    }
    WriteTrimmed(run, line);
  }
  file.reset(0);

  // Sums A and C over the best five; missing members count as dummies.
  common::FileNumberGuard again(common::GetFreeFile());
  common::OpenFile(again.get(), racefile::RaceFilePath("RCR"), common::FileMode::Random,
                   racefile::kRacerRecordLength);
  for (int j = 1; j <= 5; ++j) {
    double seed = 999;
    double racePoints = IsFisRace() ? 999 : 0;
    if (j <= finishers) {
      ReadRacer(again.get(), racefile::SortRecNo[static_cast<size_t>(j)]);
      seed = SeedPoints();
      racePoints = RacePoints();
    }
    double s = 0;
    double r = 0;
    if (!Capped(run, seed, s)) return false;
    if (!Capped(run, racePoints, r)) return false;
    run.sumA += s;
    run.sumC += r;
  }
  // Rounded after adding, so the penalty is computed from the same two-decimal sums that are
  // printed.
  run.sumA = Rounded(run.sumA, 5, 2);
  run.sumC = Rounded(run.sumC, 5, 2);

  std::string line = OverlayText(Blanks(RptWidth), "-------", run.p2, 7);
  WriteTrimmed(run, OverlayText(line, "-------", run.p3, 7));
  line = OverlayText(Blanks(RptWidth), Num7(run.sumA), run.p2, 7);
  WriteTrimmed(run, OverlayText(line, Num7(run.sumC), run.p3, 7));
  line = OverlayText(Blanks(RptWidth), "\"A\"", run.p2 + 2, 3);
  line = OverlayText(line, "\"C\"", run.p3 + 2, 3);
  const std::string title = common::GetResString(2238);
  const int titleLength = static_cast<int>(title.size());
  // A table deeper than ten rows puts the next title on the line of the "A" and "C" labels, which
  // wins back one line of the page.
  if (rows >= 11) {
    WriteTrimmed(run, OverlayText(line, title, 1, titleLength));
  } else {
    WriteTrimmed(run, line);
    WriteTrimmed(run, title);
  }
  WriteTrimmed(run, std::string(title.size(), '-'));
  return true;
}

void WriteStartersHeading(CalcRun& run) {
  std::string line = Blanks(RptWidth);
  line = OverlayText(line, common::CenterText(common::GetResString(2111), 7, 1), 5, 7);
  std::string competitor = common::GetResString(2112);
  // The dashes run on from the heading text to the full 40 columns of the name field.
  if (competitor.size() < 40) competitor.append(40 - competitor.size(), '-');
  line = OverlayText(line, competitor, 17, 40);
  line = OverlayText(line, common::CenterText(common::GetResString(2237), 7, 1), run.p2, 7);
  WriteUntrimmed(run, line);

  line = Blanks(RptWidth);
  line = OverlayText(line, common::GetResString(2239).substr(0, 4), 1, 4);
  line = OverlayText(line, common::CenterText(common::GetResString(2114), 7, 1), 5, 7);
  line = OverlayText(line, common::GetResString(2116), 17, 40);
  int column = 58;
  if (reports::RptIncNation) {
    line = OverlayText(line, common::CenterText(NationHeading(), 5, 1), column, 5);
    column += 6;
  }
  if (reports::RptIncClub)
    line = OverlayText(line, common::CenterText(common::GetResString(2118), 5, 1), column, 5);
  line = OverlayText(line, common::CenterText(common::GetResString(2180), 7, 1), run.p1, 7);
  line = OverlayText(line, common::CenterText(common::GetResString(2121), 7, 1), run.p2, 7);
  WriteTrimmed(run, line);
  WriteTrimmed(run, "");
}

// The place field of a starter: a DSQ or DNF status, else the race-points place (blank
// for none).
std::string PlaceText(bool twoRuns) {
  // A first-run status wins over one from the second run, and the second run's is looked at only
  // in a two-run race. A place is padded to three columns, so 7 becomes two blanks and "7"; place
  // 0 gives an empty field.
  const std::string status1 = common::TrimStr(Fld(rf::Run1Status));
  if (status1 == "DSQ" || status1 == "DNF") return status1;
  const std::string status2 = common::TrimStr(Fld(rf::Run2Status));
  if (twoRuns && (status2 == "DSQ" || status2 == "DNF")) return status2;
  const long long place = std::llround(common::LeadingNumber(Fld(rf::FinishPlace)));
  if (place == 0) return "";
  std::string text = std::to_string(place);
  return text.size() < 3 ? Blanks(3 - static_cast<int>(text.size())) + text : text;
}

bool WriteStartersTable(CalcRun& run) {
  const int finishers = run.finishers;
  // Refills racefile::SortRecNo with the field in order of seed points. This replaces the penalty
  // ranking, so the finishers' table and its sums must be done before.
  racefile::LoadSortedRacers(racefile::RaceFilePath("RCR"), rf::SeedPoints, "SORT", "A", {});
  common::FileNumberGuard file(common::GetFreeFile());
  common::OpenFile(file.get(), racefile::RaceFilePath("RCR"), common::FileMode::Random,
                   racefile::kRacerRecordLength);
  const std::string dummyName = "DUMMY RACER < 5 RACERS STARTED";
  double sumB = 0;
  int k = 0;
  int m = 0;
  // k walks the sorted racers and m counts printed rows. Beyond RacerCount each step yields a
  // dummy, so the loop ends at five rows. With three carded racers, the second of them DNS, k = 1
  // and 3 fill rows 1 and 2, and k = 4 to 6 fill rows 3 to 5 with dummies.
  while (m < 5) {
    ++k;
    bool dummy = true;
    if (k <= racefile::RacerCount) {
      ReadRacer(file.get(), racefile::SortRecNo[static_cast<size_t>(k)]);
      dummy = common::LeadingNumber(common::TrimStr(Fld(rf::Card))) == 0 && finishers < 5;
    }
    if (dummy) FillDummy(dummyName, "999.00");
    // Only real racers are tested, since a dummy's own field values must not drop its row. A
    // skipped racer does not use up a row number.
    if (!dummy && (common::TrimStr(Fld(rf::Run1Status)) == "DNS" ||
                   common::TrimStr(Fld(rf::Card)) == "0000000"))
      continue;
    ++m;
    std::string line = RacerColumns(" " + std::to_string(m) + " ");
    line = OverlayText(line, PlaceText(!run.oneRun), run.p1 + 2, 3);
    const double seed = SeedPoints();
    line = OverlayText(line, SeedField(seed), run.p2, 7);
    // The line must end exactly behind the seed points field, because the backspaces below count
    // from its end.
    if (static_cast<int>(line.size()) < run.p2 + 7)
      line += Blanks(run.p2 + 7 - static_cast<int>(line.size()));
    std::string text = Blanks(RptMargin - 1) + line.substr(0, static_cast<size_t>(run.p2 + 7));
    double counted = seed;
    if (seed > points::DisciplineMaxPoints) {
      // The row goes out without a line end, so that the strike-out and the maximum can still be
      // printed on it after the notice is accepted.
      common::WriteText(RptFileNo, text);
      if (!TechnicalDelegateNotice(run)) return false;
      text = std::string(8, '\b') + "------" + Num7(points::DisciplineMaxPoints);
      counted = points::DisciplineMaxPoints;
    }
    common::WriteText(RptFileNo, text + "\r\n");
    ++run.lineCount;
    sumB += counted;
  }
  run.sumB = Rounded(sumB, 5, 2);
  WriteTrimmed(run, OverlayText(Blanks(RptWidth), "-------", run.p2, 7));
  WriteTrimmed(run, OverlayText(Blanks(RptWidth), Num7(run.sumB), run.p2, 7));
  run.bLabelLine = OverlayText(Blanks(RptWidth), "\"B\"", run.p2 + 2, 3);
  return true;
}

// Sets writeFailed as well as RptCancel because RACECALC treats them differently: after a cancel
// it deletes the race's CLC and SD2, after a failed write it leaves the earlier files in place.
int WriteSd2(CalcRun& run, const std::string& text) {
  std::string line = text;
  const int result = common::RWFILE(run.sd2FileNo, run.sd2Path, "W", line);
  if (result > 0) {
    RptCancel = true;
    run.writeFailed = true;
  }
  return result;
}

}  // namespace

// Shared by the points cap and the penalty limits. Once accepted it stays quiet for the rest of
// the run; a cancel does not set noticeShown.
bool TechnicalDelegateNotice(CalcRun& run) {
  if (run.noticeShown) return true;
  const std::string cr(1, '\r');
  const std::string prompt = common::GetResString(2225) + cr + common::GetResString(2226) + cr +
                             common::GetResString(2227) + cr + common::GetResString(2228);
  if (common::QueryBox(prompt, common::GetResString(1101)) == 0) {
    RptCancel = true;
    return false;
  }
  run.noticeShown = true;
  return true;
}

// Sums 150.20, 160.10 and 120.00 give S = 190.300 and 19.03 calculated. With Z factor 5, adder 0
// and minimum 15, Q is 14.03 and the applied penalty is raised to 15.
PenaltyFigures ComputePenalty(double a, double b, double c, double zFactor, double adder,
                              double minimum, double maximum, bool national) {
  PenaltyFigures f;
  f.s = Rounded(a + b - c, 6, 3);
  f.calculated = Rounded(f.s / 10, 5, 2);
  f.p = f.calculated;
  f.q = f.p - zFactor;
  // Here q keeps its negative value while p drops to 0; q itself is raised to 0 only after the
  // national cap, which may compute it anew.
  if (f.q < 0) {
    f.zBelowZero = true;
    f.p = 0;
  }
  if (national && f.p > maximum) {
    f.natCapped = true;
    f.p = maximum;
    // Q must follow the capped penalty. With 62.40 calculated, maximum 40, Z factor 5 and adder 3,
    // the result is 40 - 5 + 3 = 38; the old Q would have led to 60.40 and then to the maximum of
    // 40.
    f.q = f.p - zFactor;
  }
  if (f.q < 0) f.q = 0;
  f.applied = f.q + adder;
  // The minimum is applied before the maximum, so the maximum wins should the two ever cross. A
  // value equal to a limit sets no flag.
  if (f.applied < minimum) {
    f.raisedToMin = true;
    f.applied = minimum;
  }
  if (f.applied > maximum) {
    f.loweredToMax = true;
    f.applied = maximum;
  }
  return f;
}

std::string Sd2Number(double value) { return common::STRNUM(value, -4, 2); }

std::string Sd2FValue(double fValue) {
  std::string text = common::TrimStr(common::STRNUM(fValue, -4, 0));
  // The last character is dropped to leave only the digits; the test is needed because pop_back on
  // an empty string is undefined.
  if (!text.empty()) text.pop_back();
  return text;
}

bool WritePenaltyTables(CalcRun& run) {
  // Gives 58, 64 or 70, with the next columns 8 further on: 7 for the figure and one blank.
  // WriteFinishersHeading in RaceCalc.cpp works out the same positions for itself, so a change
  // here must be made there too.
  run.p1 = 58 + (reports::RptIncNation ? 6 : 0) + (reports::RptIncClub ? 6 : 0);
  run.p2 = run.p1 + 8;
  run.p3 = run.p2 + 8;
  // The finishers' table adds to its sums in place, so they must start from zero.
  run.sumA = run.sumB = run.sumC = 0;
  const int n = racefile::RacerCount;
  if (!WriteFinishersTable(run, n)) return false;
  WriteStartersHeading(run);
  return WriteStartersTable(run);
}

bool WritePenaltySection(CalcRun& run) {
  const std::string title = common::GetResString(2240);
  WriteTrimmed(run, run.bLabelLine);
  WriteTrimmed(run, title);
  std::string line = OverlayText(Blanks(RptWidth), std::string(title.size(), '-'), 1,
                                 static_cast<int>(title.size()));
  WriteTrimmed(run, OverlayText(line, "-------", run.p1, 7));

  const bool national = common::TrimStr(racefile::RaceLevel) == "NAT";
  const PenaltyFigures f =
      ComputePenalty(run.sumA, run.sumB, run.sumC, racefile::ZFactor, racefile::CategoryAdder,
                     racefile::WeatherValue9, racefile::WeatherValue10, national);
  std::string formula = Num7(run.sumA) + " + " + Num7(run.sumB) + " - " + Num7(run.sumC) + " = " +
                        Num7(f.s) + " / 10 = " + Num7(f.calculated);
  if (f.zBelowZero) formula += StrikeMark(0);
  if (f.natCapped) formula += StrikeMark(racefile::WeatherValue10);
  // Sets the formula so that it ends near the right edge of the first points column. With margin
  // 5, p1 58 and a formula of 52 characters, it starts in column 17. The backspaces of a strike
  // mark count in the length, and a long formula starts at column 1.
  int column = RptMargin + run.p1 + 6 - static_cast<int>(formula.size());
  if (column < 1) column = 1;
  common::WriteText(RptFileNo, Blanks(column - 1) + formula + "\r\n");
  ++run.lineCount;
  // The position in SD2 gives each figure its meaning: first the calculated penalty before any
  // limit, then the applied one, then the F-value. The order of the three WriteSd2 calls must
  // stay.
  if (WriteSd2(run, Sd2Number(f.calculated)) > 0) return false;

  // Whether Q is below 0 once the formula's limits are applied.
  const double qAfterFormula =
      f.natCapped ? f.p - racefile::ZFactor : f.calculated - racefile::ZFactor;
  const bool qBelowZero = qAfterFormula < 0;
  std::string labels = Blanks(column - 1) + "  \"A\"        \"B\"        \"C\"";
  if (qBelowZero) {
    const std::string message = "Calculated Penality - Z Factor < 0";
    // The message begins in column 42. Labels starting in column 1 take 27 characters, so 14
    // blanks follow; labels that already reach column 42 send the message to a new line.
    if (static_cast<int>(labels.size()) + 1 > 42) labels += "\r\n" + Blanks(41);
    else labels += Blanks(41 - static_cast<int>(labels.size()));
    labels += message;
  }
  common::WriteText(RptFileNo, labels + "\r\n");
  ++run.lineCount;
  WriteUntrimmed(run, " ");

  const int width = run.p1 + 6;
  // Text at the left, value flush right at p1 + 6, the last column of the first points column, so
  // adder, Z factor and total stand under one another.
  auto labelled = [&](int textNumber, const std::string& value) {
    const std::string text = common::GetResString(textNumber);
    std::string buffer = OverlayText(Blanks(width), text, 1, static_cast<int>(text.size()));
    return reports::RightJustify(buffer, value, 0);
  };
  WriteTrimmed(run, labelled(2241, Num5(racefile::CategoryAdder)));
  // The factor is shown negative because it is subtracted. Trailing blanks are cut so that the
  // strike mark's backspaces land on the figure.
  std::string zLine =
      Blanks(RptMargin - 1) + RightTrimmed(labelled(2242, Num6(-racefile::ZFactor)));
  if (qBelowZero) zLine += StrikeMark(0);
  common::WriteText(RptFileNo, zLine + "\r\n");
  ++run.lineCount;
  std::string rule = Blanks(width);
  rule = reports::RightJustify(rule, "-------", 0);
  WriteUntrimmed(run, rule);

  // Prints the total before the limits, not f.applied; a limit that took effect then appears
  // behind the struck figure, such as 14.03 struck and 15.00 after it.
  std::string applied = labelled(2243, Num7(f.q + racefile::CategoryAdder));
  if (f.raisedToMin) {
    if (!TechnicalDelegateNotice(run)) return false;
    applied += StrikeMark(racefile::WeatherValue9);
  }
  if (f.loweredToMax) {
    if (!TechnicalDelegateNotice(run)) return false;
    applied += StrikeMark(racefile::WeatherValue10);
  }
  WriteUntrimmed(run, applied);
  if (WriteSd2(run, Sd2Number(f.applied)) > 0) return false;
  WriteUntrimmed(run, rule);
  WriteUntrimmed(run, " ");
  WriteUntrimmed(run, " ");

  std::string signature = Blanks(RptWidth);
  signature = reports::RightJustify(signature, std::string(26, '-') + " " + std::string(5, '-'), 0);
  WriteUntrimmed(run, signature);
  // Built in two steps to sit under the dashes: the 26-wide name ends 6 columns before the right
  // edge, and the 5-wide heading fills the last 5 of those columns.
  std::string names = Blanks(RptWidth - 6);
  names = reports::RightJustify(names, common::CenterText(common::GetResString(4104), 26, 1), 0);
  names += Blanks(6);
  names = reports::RightJustify(names, common::CenterText(common::GetResString(2114), 5, 1), 0);
  const std::string factor = common::GetResString(2244) + ": " + racefile::DisciplineName +
                             " F = " + common::RightAlignNumber(racefile::DisciplineFValue, 4, 0);
  WriteTrimmed(run, OverlayText(names, factor, 1, static_cast<int>(factor.size())));
  if (WriteSd2(run, Sd2FValue(racefile::DisciplineFValue)) > 0) return false;
  WriteUntrimmed(run, " ");

  reports::EndReportPage(reports::RptId, run.page, RptMargin, RptWidth, run.lineCount);
  // Reached only when the tables, this section and all three SD2 lines went through. RACECALC sets
  // the flag again if closing the files or writing the state file fails afterwards.
  RecalcNeeded = false;
  return true;
}

}  // namespace results
