#pragma once
// The race level a category code belongs to, the recreational codes, and the category
// worked out under the level of the racer's own code (the points-list reader and the
// racer entry hand it a starting code and a birth year).
#include <string>

namespace entry {

// True for the recreational codes ("EL", "JA", "KB", "SA", "R6", "U8", "MA".."MM", "R10",
// "U10" ...), trimmed and compared in upper case. In series and league races none is.
bool IsSpecialCategory(const std::string& code);

// "REC", "NAT" or "ACA" for a category code.
std::string CategoryLevel(const std::string& code);

// CalcAgeCategory of the birth year and code under CategoryLevel(code); a code of level
// "ACA" comes back unchanged. code and birthYear are updated as CalcAgeCategory does.
std::string CategoryByRaceLevel(std::string& code, std::string& birthYear);

}  // namespace entry
