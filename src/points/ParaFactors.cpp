#include "points/ParaFactors.h"

namespace points {

std::string ParaFactors::GetFactorDisc(const std::string& discipline) const {
  if (discipline == " D" || discipline == "DH") return "DH";
  if (discipline == " S" || discipline == "SL") return "SL";
  if (discipline == " G" || discipline == "GS") return "GS";
  if (discipline == "SG" || discipline == "SC" || discipline == "AC" || discipline == "KK")
    return discipline;
  return "";
}

ParaFactors& RaceParaFactors() {
  static ParaFactors instance;
  return instance;
}

void ResetParaFactors() { RaceParaFactors().SetParaDeactive(); }

}  // namespace points
