#pragma once
// The jury file (JRY): ten records of 75 characters, one per row of the jury screen: an
// official (number in columns 1-19, name in 22-40) and the row's two values (43-58 and
// 60-75). Also the codex check, the jury options and the official-name helpers.
#include <cstdint>
#include <string>

#include "racefile/HeaderFile.h"  // RaceCodex

namespace racefile {

constexpr int kJuryRecordLength = 75;

extern std::string JuryRec;     // record buffer, 75 characters
extern bool TdCandidateLine;    // the jury screen offers the TD candidate row (field 4)
extern std::string LengthUnit;  // "m" metres or "'" feet

// Writes the open race's jury file from cFLD fields 1..30. The elevations and lengths are
// stored metres, except on the entry form's save (screenUnits), whose values are in
// LengthUnit and are turned into metres once; any other rewrite (a nine-record file made
// ten) never converts what is stored already.
void WriteJuryFile(bool screenUnits = false);
// Fills JuryRec from fields index, index+1 and index+2 (index 1, 4, ..., 28).
void BuildJuryRecord(int16_t index);
// Reads a jury file into cFLD fields 1..30 and sets RaceCodex. 1 when it holds no record
// (a missing file is not created).
int16_t ReadJuryFile(const std::string& path);
// 0 valid, 1 invalid (message shown), -1 blank or cleared. May change the codex.
int16_t CheckCodex(std::string& codex, int16_t silent);
// Name (in/out) and nation (out) of an official's entry; 1 when the name part is a single
// word (messages shown), else 0. The first argument is not used.
int16_t SplitNameAndNation(const std::string& unused, std::string& name, std::string& nation);
// The trimmed part after the first "-" (empty pieces dropped), or "".
std::string GetPartAfterDash(const std::string& text);
// 0 taken apart or blank entry, -1 failed (a message was shown).
int16_t ParseOfficialName(const std::string& role, const std::string& entry, std::string& lastName,
                          std::string& firstName, std::string& nation, int16_t messageNumber);

// The jury options window's logic (frmOptJry): what its check boxes show when it loads,
// and what its Okay button does.
struct JuryOptionChecks {
  bool tdCandidate = false;  // chkTD: setting "OptTD" is "YES"
  bool feet = false;         // chkMeas: setting "OptMeas" is "'"
};
JuryOptionChecks LoadJuryOptions();
void ApplyJuryOptions(bool tdCandidate, bool feet);

void ResetJuryState();  // RaceCodex empty, TdCandidateLine false, LengthUnit "m"

}  // namespace racefile
