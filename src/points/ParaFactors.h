#pragma once
// The para-event mark of the open race. In a para event every racer's run times are
// multiplied by the factor of the racer's class; about twenty routines ask isParaActive.
// Only the mark and the discipline column are here; the factor table (FAC database) and
// the factoring of run times come with the points-list subsystem.
#include <string>

namespace points {

class ParaFactors {
 public:
  void SetParaActive() { active_ = true; }
  void SetParaDeactive() { active_ = false; }
  bool isParaActive() const { return active_; }
  // The factor column of a race discipline code: "DH", "SL", "GS", "SG", "SC", "AC",
  // "KK", or empty (ski cross, blank, single letters without the leading blank).
  std::string GetFactorDisc(const std::string& discipline) const;

 private:
  bool active_ = false;
};

// The one instance, created on first use.
ParaFactors& RaceParaFactors();

// Clears the para-event mark (tests and race switches).
void ResetParaFactors();

}  // namespace points
