/*
 * Translates the jury screen's rows between cFLD and fixed-width records, and checks the codex and
 * the officials' names typed there. Row r uses fields 3r-2 to 3r: the official, then two values.
 * BuildJuryRecord splits an official into name and number and ReadJuryFile joins them again.
 * LengthUnit steers the conversion of lengths during a write, and RaceCodex follows the codex
 * field on both reading and writing. ParseOfficialName builds on SplitNameAndNation, which may
 * show messages itself.
 */
#include "racefile/JuryFile.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Settings.h"
#include "racefile/FieldNumberText.h"
#include "racefile/FieldTables.h"
#include "racefile/RaceState.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"

namespace racefile {

std::string JuryRec;
bool TdCandidateLine = false;
std::string LengthUnit = "m";

namespace {

// Runs of blanks reduced to one.
std::string SingleBlanks(const std::string& text) {
  std::string out;
  // A run at the start also shrinks to one blank and is not removed, so the callers trim the
  // result.
  for (char c : text)
    if (!(c == ' ' && !out.empty() && out.back() == ' ')) out += c;
  return out;
}

// A stored elevation or length: feet typed on the screen are kept in metres.
std::string UnitValue(int field, const std::string& value) {
  std::string result = value;
  if (LengthUnit == "'" && !common::TrimStr(value).empty()) {
    // There are 3.2808 feet to the metre: 3280.8 feet give 1000 metres.
    const double metres = common::LeadingNumber(value) / 3.2808;
    std::string whole = common::STRNUM(metres, 4, 0).substr(0, 4);
    whole = racefile::NormaliseNumberText(whole, field);
    // LengthUnit reads "m" only while the metre text is formatted. It must go back to feet
    // afterwards, or the record's second value would be stored unconverted.
    LengthUnit = "m";
    // Right-aligned in the field's own width, as a value typed in metres is stored.
    result = racefile::FormatUnitText(whole, iFLD[static_cast<size_t>(field)][3]);
    LengthUnit = "'";
  }
  // A unit alone, once or more (as an earlier save may have left it), is no value.
  bool unitOnly = true;
  for (const std::string& word : common::SplitNonEmpty(result, " "))
    if (word != "m") unitOnly = false;
  // "m" and "m m" are cleared, while "120 m" stays. A text of blanks has no words at all and is
  // cleared too.
  if (unitOnly) result.clear();
  return result;
}

}  // namespace

void BuildJuryRecord(int16_t index) {
  // The record spans three fields, so index + 2 is the one that must stay inside the table.
  if (index < 1 || index + 2 >= kFieldRows)
    throw common::RunError(common::kErrSubscript, "Subscript out of range");
  const std::string entryText = cFLD[static_cast<size_t>(index)][1];
  std::string first = cFLD[static_cast<size_t>(index + 1)][1];
  std::string second = cFLD[static_cast<size_t>(index + 2)][1];
  std::string number(19, ' ');
  std::string name = entryText;
  if (!common::TrimStr(entryText).empty()) {
    // "Last First NAT - 12" gives the name "Last First NAT" and the number "12". Pieces after a
    // second dash are not stored; without a dash the number column stays blank.
    std::vector<std::string> pieces = common::SplitNonEmpty(entryText, "-");
    if (pieces.size() >= 2) {
      std::string piece = pieces[0];
      // Blanks are squeezed before the cut to 19 characters below, so that padding inside a long
      // entry does not push the nation out of the record.
      if (piece.size() > 25) piece = SingleBlanks(piece);
      name = common::TrimStr(piece);
      number = common::TrimStr(pieces[1]);
    } else if (entryText.size() > 18) {
      name = common::TrimStr(SingleBlanks(entryText));
    }
    name = name.substr(0, 19);
    number = number.substr(0, 19);
  }
  const int value = index + 1;  // the record's first value field
  if (value == jf::StartElevation || value == jf::FinishElevation || value == jf::VerticalDrop ||
      value == jf::CourseLength) {
    first = UnitValue(index + 1, first);
    second = UnitValue(index + 2, second);
  }
  // A codex changed on the screen reaches the global here, when the record that holds its field is
  // built.
  if (index + 2 == jf::Codex && RaceCodex != second) RaceCodex = second;
  // The widths 19+2+19+2+16+1+16 make 75 and fix the offsets 0, 21, 42 and 59 used by
  // ReadJuryFile.
  JuryRec = Fit(number, 19) + "  " + Fit(name, 19) + "  " + Fit(first, 16) + " " + Fit(second, 16);
}

void WriteJuryFile(bool screenUnits) {
  const std::string unit = LengthUnit;
  // Makes UnitValue leave the values as they are. Without it, stored metres would be converted
  // again when the screen is set to feet: 1000 would turn into about 305.
  if (!screenUnits) LengthUnit = "m";
  struct Restore {
    const std::string& unit;
    // Runs on an exception from the writing as well, so the operator's unit always comes back. The
    // copy in unit is declared first and so outlives this reference to it.
    ~Restore() { LengthUnit = unit; }
  } restore{unit};
  WriteRecordFile("JRY", kJuryRecordLength, 10, [](int record) {
    // Record 1 starts at field 1 and record 10 at field 28.
    BuildJuryRecord(static_cast<int16_t>(3 * record - 2));
    return JuryRec;
  });
}

int16_t ReadJuryFile(const std::string& path) {
  common::FileNumberGuard file(common::GetFreeFile());
  const long long count = OpenRecordsIfPresent(file.get(), path, kJuryRecordLength);
  if (count == 0) return 1;
  bool older = false;
  // Only the ten rows of the jury screen have fields; later records of a longer file
  // are not read.
  for (long long i = 1; i <= count && i <= 10; ++i) {
    JuryRec = GetRecordBlankFilled(file.get(), i);
    const size_t b = static_cast<size_t>(3 * i - 2);
    // The label in the first record's first value column marks the older layout. The flag then
    // holds for all later records, whose single value is taken from the last column.
    if (i == 1 && common::TrimStr(JuryRec.substr(42, 16)) == "NAME OF COURSE:") older = true;
    std::string official = common::TrimStr(JuryRec.substr(21, 19));
    const std::string numberText = common::TrimStr(JuryRec.substr(0, 19));
    // Rebuilds the "name - number" form that BuildJuryRecord splits at the dash.
    if (!numberText.empty()) official += " - " + numberText;
    cFLD[b][1] = official;
    if (older) {
      cFLD[b + 1][1] = RightTrim(JuryRec.substr(59, 16));
      cFLD[b + 2][1] = " ";
    } else {
      cFLD[b + 1][1] = RightTrim(JuryRec.substr(42, 16));
      cFLD[b + 2][1] = RightTrim(JuryRec.substr(59, 16));
    }
  }
  if (older) {
    // The codex is taken out before the fields are cleared and put in its new field after that, so
    // the clearing cannot lose it.
    RaceCodex = common::TrimStr(cFLD[jf::OldCodex][1]);
    for (int k = jf::RaceAdministrator; k <= jf::ChiefOfTimingValue; ++k)
      cFLD[static_cast<size_t>(k)][1].clear();
    cFLD[jf::Codex][1] = RaceCodex;
  } else if (count == 10) {
    RaceCodex = common::TrimStr(cFLD[jf::Codex][1]);
  } else {
    // Keeps the codex of the race read before from staying with this one.
    RaceCodex.clear();
  }
  return 0;
}

// The level picks the form: FIS wants two parts around a period, other levels a three-letter
// prefix and a number. The codex is changed only when it is cleared or when a "NAT" prefix turns
// into "REC".
int16_t CheckCodex(std::string& codex, int16_t silent) {
  const std::string passed = codex;
  const std::string trimmed = common::TrimStr(codex);
  bool valid = false;
  if (RaceLevel != "FIS") {
    // Three letters of prefix leave 4 to 7 characters for the number, so "REC1234" is the shortest
    // accepted.
    if (trimmed.size() >= 7 && trimmed.size() <= 10) {
      const std::string prefix = common::UCase(trimmed.substr(0, 3));
      const std::string rest = trimmed.substr(3);
      bool goOn = false;
      // For gender "B" a "NAT" codex is not accepted as it stands. A silent call or the answer Yes
      // clears it; any other answer turns "NAT1234" into "REC1234", whose number is then checked
      // as usual.
      if (prefix == "NAT" && RaceGender == "B") {
        if (silent) {
          codex.clear();
          return -1;
        }
        const std::string answer = common::QueryButtons(
            common::GetResString(4529) + "\r\n\r\n" + common::GetResString(4530),
            common::GetResString(1102), common::CapYes, "", "", "", common::CapCancel);
        if (answer == common::CapYes) {
          codex.clear();
          return -1;
        }
        // A recreational codex keeps its season and sequence.
        codex = "REC" + rest;
        goOn = true;
      } else if (prefix == "REC" || prefix == "QVX" || prefix == "NAT") {
        goOn = true;
      }
      if (goOn)
        valid = rest.find('-') == std::string::npos && common::IsNumericText(rest, false, false);
    }
  } else if (trimmed.size() >= 9) {
    int position = 1;
    std::string delimiter = ".";
    const std::string piece1 = common::TrimStr(common::NextField(position, trimmed, delimiter));
    const std::string piece2 = common::NextField(position, trimmed, delimiter);
    // "ABC0012.3" passes: seven characters, 12 from the last four of them, and 3 after the period.
    // That is also the shortest possible length, 9.
    valid = piece1.size() == 7 && common::LeadingNumber(piece1.substr(3, 4)) >= 1 &&
            !piece2.empty() && common::LeadingNumber(piece2) >= 1;
  }
  if (valid) return 0;
  if (trimmed.empty()) return -1;
  // A refused codex stays as it was typed, also after the "REC" of a Cancel above.
  codex = passed;
  std::string text = common::GetResString(1271);
  if (size_t p = text.find("XlllX"); p != std::string::npos) text.replace(p, 5, RaceLevel);
  // The operator also learns the form the level wants.
  text += "\r" + common::GetResString(RaceLevel == "FIS" ? 1277 : 1279);
  common::ShowMsgNo(0, text);
  return 1;
}

int16_t SplitNameAndNation(const std::string&, std::string& name, std::string& nation) {
  // Cleared first, so no return path leaves the caller with an old nation.
  nation.clear();
  if (common::TrimStr(name).empty()) {
    name.clear();
    return 0;
  }
  const std::string part =
      common::TrimStr(common::SplitNonEmpty(common::TrimStr(name), "-").front());
  std::vector<std::string> words = common::SplitNonEmpty(part, " ");
  // A lone word is taken as the nation, and the name comes back empty; the result 1 tells the
  // caller that messages were already shown.
  if (words.size() == 1 && !words[0].empty()) {
    common::QueryBox(common::GetResString(1273), common::GetResString(1102),
                     common::GetResString(1082));
    common::ShowMsgNo(73);
    nation = words[0];
    name.clear();
    return 1;
  }
  if (words.size() < 2) {  // nothing before the dash
    name.clear();
    return 0;
  }
  // The last word is the nation: "Last First NAT - 12" gives "Last First" and "NAT". Joining the
  // rest with single blanks also removes any padding between the words.
  nation = words.back();
  words.pop_back();
  std::string joined;
  for (const std::string& w : words) joined += (joined.empty() ? "" : " ") + w;
  name = joined;
  return 0;
}

std::string GetPartAfterDash(const std::string& text) {
  std::vector<std::string> pieces = common::SplitNonEmpty(text, "-");
  // "A - 12 - 3" gives "12". "-12" has only one non-empty piece and gives "".
  return pieces.size() >= 2 ? common::TrimStr(pieces[1]) : "";
}

int16_t ParseOfficialName(const std::string& role, const std::string& entryText,
                          std::string& lastName, std::string& firstName, std::string& nation,
                          int16_t messageNumber) {
  // A blank entry counts as success but leaves all three outputs untouched, so the caller must set
  // them beforehand.
  if (common::TrimStr(entryText).empty()) return 0;
  std::string namePart = entryText;
  if (SplitNameAndNation("", namePart, nation) == 1) return -1;
  // The entry form's check (role "Please Check") refuses a name it cannot take apart with
  // the message that shows the form it wants, never in silence.
  const bool entryCheck = role == common::GetResString(1394);
  if (namePart.empty()) {
    common::ShowMsgNo(entryCheck ? 116 : messageNumber);
    return -1;
  }
  std::vector<std::string> pieces = common::SplitNonEmpty(namePart, ".");
  // The period is tried first because it keeps a last name of several words whole: "A. De Two"
  // gives "De Two". Split at blanks, only the second word becomes the last name.
  if (pieces.size() < 2) pieces = common::SplitNonEmpty(namePart, " ");
  if (pieces.size() < 2) {
    if (entryCheck) common::ShowMsgNo(116);
    return -1;
  }
  firstName = common::TrimStr(pieces[0]);
  lastName = common::TrimStr(pieces[1]);
  return 0;
}

JuryOptionChecks LoadJuryOptions() {
  JuryOptionChecks checks;
  // The defaults "NO" and "m" leave both boxes unchecked when nothing has been saved. The globals
  // are not changed by loading.
  checks.tdCandidate =
      platform::GetSetting(common::kProgramTitle, "OptJry", "OptTD", "NO") == "YES";
  checks.feet = platform::GetSetting(common::kProgramTitle, "OptJry", "OptMeas", "m") == "'";
  return checks;
}

// Takes effect at once through the globals and is saved in the same spellings that LoadJuryOptions
// compares with.
void ApplyJuryOptions(bool tdCandidate, bool feet) {
  TdCandidateLine = tdCandidate;
  LengthUnit = feet ? "'" : "m";
  platform::SaveSetting(common::kProgramTitle, "OptJry", "OptTD", tdCandidate ? "YES" : "NO");
  platform::SaveSetting(common::kProgramTitle, "OptJry", "OptMeas", LengthUnit);
}

// Only the memory state goes back; the saved options stay.
void ResetJuryState() {
  JuryRec.clear();
  RaceCodex.clear();
  TdCandidateLine = false;
  LengthUnit = "m";
}

}  // namespace racefile
