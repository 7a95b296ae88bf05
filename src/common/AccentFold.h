#pragma once
// Names in the order a reader expects: accented letters sort with their plain letters.
#include <string>

namespace common {

// Accented Windows-1252 letters as their plain letters, case and length kept ("BÉLANGER"
// gives "BELANGER"). For ordering and look-up keys only: stored texts keep their accents.
std::string FoldAccents(std::string text);

}  // namespace common
