#pragma once
// The para-event mark of the open race and every question about class factors. In a para
// event every racer's run times are multiplied by the factor of the racer's class
// (rf::Group) for the race discipline. The factors live in table "Factors" of the race's FAC
// database (see FactorFiles.h); the racer file holds the times as entered (rf::Run1Entered,
// rf::Run2Entered), the factored times (rf::Run1Time, rf::Run2Time) and the factor applied
// (rf::ParaFactor). Nothing is cached: every look-up
// opens and closes the FAC database, so a newly imported table is seen at once.
#include <string>

#include "session/RaceFacts.h"

namespace points {

class ParaFactors {
 public:
  void SetParaActive() { ParaEventActive = true; }
  void SetParaDeactive() { ParaEventActive = false; }
  bool isParaActive() const { return ParaEventActive; }

  // Import "Para Factors.txt" of the program folder, or a file the operator picks, into
  // the race's factor table. True when the whole file was imported.
  bool LoadNationalParaFactors();
  bool LoadOtherParaFactors();

  // True when every live racer's class has a factor column for the race discipline;
  // otherwise the racers without one (bib and name) go to an information report and
  // FactorReportPending is set.
  bool FactorGroupOkay();

  // The class's factor for the race discipline; 1.0 when it has none. A blank class has
  // factor 1.0 (status 0); "no factor" gives 1.0 with status 1.
  double GetFactor(const std::string& groupFactor);
  double Factor(const std::string& info, int& status);
  // The factor column of a race discipline code: "DH", "SL", "GS", "SG", "SC", "AC",
  // "KK", or empty (ski cross, blank, single letters without the leading blank).
  std::string GetFactorDisc(const std::string& displine) const;
  // True when the class may be used in this race: blank, or a row with a column for the
  // race discipline (its value is not looked at).
  bool CheckFactor(const std::string& info);

  // The race F-value for the discipline (0 for KK in a para event), written into the
  // weather file when that holds data.
  void ChangeDisc_Factor(const std::string& discIs);
  // Factors the run times of every live racer (fields 15, 16 and 37 from 17, 18 and 35);
  // unfactors them (15 = 17, 16 = 18, 37 = 1). Deleted records are left as they are. The
  // racer file is replaced whole: false (the error shown) leaves every time as it was.
  bool AddFactorFromFile();
  bool RemoveFactorFromFile();
};

// The factor column of a race discipline code as the header or a caller gives it: trimmed,
// a one-letter code ("D", "S", "G") read as its two-letter discipline.
std::string FactorColumnOf(const ParaFactors& para, const std::string& discipline);

// The one instance, created on first use.
ParaFactors& RaceParaFactors();

// Set when the class check wrote its report; cleared at start and when a viewer closes.
extern bool FactorReportPending;

// Clears the para-event mark (opening, creating or switching a race; tests).
void ResetParaFactors();

}  // namespace points
