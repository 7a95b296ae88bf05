/*
 * Tests the race-wide choices typed on the header, jury and weather screens and works out the
 * vertical drops. A check returns true to refuse, after a message, and an accepted value may set
 * shared state that other screens use, such as SeriesType, the race class or the penalties. The
 * checks lean on one another through racefile: gender and class read the stored level, and class
 * also the stored discipline, so the result depends on what is stored when they are called.
 */
#include "entry/HeaderChecks.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "entry/EntryFormState.h"
#include "entry/FieldPreparation.h"
#include "league/League.h"
#include "points/ParaFactors.h"
#include "racefile/FieldNumberText.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryElevations.h"
#include "racefile/RecordFields.h"
#include "racefile/WeatherFile.h"
#include "racers/RacerState.h"
#include "reports/RunTimesEntered.h"
#include "session/ShellState.h"

namespace entry {

namespace {

// An equal or reversed pair of elevations gives an empty text.
std::string DropText(double drop, int field, int width) {
  if (!(drop > 0)) return "";
  // A negative width would turn into a huge length in the cast to size_t below.
  if (width < 0) width = 0;
  return racefile::NormaliseNumberText(
      common::STRNUM(drop, width, 0).substr(0, static_cast<size_t>(width)), field);
}

}  // namespace

bool CheckDisciplineCode(std::string& code, int box) {
  // Rewritten in the caller's string, so the comparisons with the stored discipline below deal
  // with short codes only.
  if (code == "SL") code = "S";
  else if (code == "GS") code = "G";
  else if (code == "DH") code = "D";
  if (code != "S" && code != "G" && code != "D" && code != "SG" && code != "SC" && code != "AC" &&
      code != "SX" && code != "KK") {
    common::ShowMsgNo(13);
    return true;
  }
  const std::string old = common::TrimStr(racefile::cFLD[racefile::hf::Discipline][1]);
  const bool combined = code == "SC" || code == "AC";
  // Without run-1 times each valid code is accepted; the seed discipline follows only a real
  // change to a combined event.
  if (!reports::AnyRunTimeEntered(1)) {
    if (code != old && combined) racers::ScSeedDiscipline = code;
    return false;
  }
  if (code == old) return false;
  // This box only informs: its answer is not read and the change stands.
  if ((old == "SC" && code == "AC") || (old == "AC" && code == "SC")) {
    common::QueryBox(common::GetResString(4533), common::GetResString(1102),
                     common::GetResString(1082));
    return false;
  }
  if (combined && (old == "SG" || old == "D")) {
    const int answer = common::QueryBox(
        common::GetResString(4498) + shell::NewLine + shell::NewLine + common::GetResString(4499),
        common::GetResString(1100), common::GetResString(2142));
    // Only the answer 1 accepts the change; any other falls through to the refusal below.
    if (answer == 1) {
      common::QueryBox(common::GetResString(4491), common::GetResString(1101),
                       common::GetResString(1082));
      racers::ScSeedDiscipline = code;
      return false;
    }
  }
  common::QueryBox(common::GetResString(1255) + "\r" + common::GetResString(1256),
                   common::GetResString(1101), common::GetResString(1082));
  // The stored code replaces the refused one both in the caller's text and in the box, so the two
  // agree.
  code = old;
  SetBoxText(box, old);
  RepaintEntryForm();
  return true;
}

// "B" passes under each stored level other than "FIS", a blank one included.
bool CheckRaceGender(const std::string& gender) {
  if (gender == "M" || gender == "F") return false;
  if (gender == "B" && common::TrimStr(racefile::RaceLevel) != "FIS") return false;
  common::ShowMsgNo(14);
  return true;
}

bool CheckRaceLevel(const std::string& level) {
  if (level == "FIS" || level == "NAT") {
    // Only FIS and NAT reset the series type; SRS and LGR leave it as it was.
    racefile::SeriesType = 0;
    SkipSeriesOptions = true;
    return false;
  }
  if (level == "SRS") {
    SkipSeriesOptions = false;
    return false;
  }
  if (level == "LGR") {
    league::CurrentLeague().SetTempCatagory(level);
    SkipSeriesOptions = true;
    return false;
  }
  common::ShowMsgNo(18);
  return true;
}

bool CheckRaceClass(const std::string& code) {
  // The event level is the race class code the weather file and the ski cross points keep.
  std::string& raceClassCode = racefile::RaceClassLevel;
  // Capitals serve the comparison only; the class is mostly stored as typed.
  const std::string c = common::UCase(code);
  const bool fis = common::TrimStr(racefile::RaceLevel) == "FIS";
  const bool skiCross = common::TrimStr(racefile::RaceDiscipline) == "SX";
  auto penalties = [](double minimum) {
    racefile::WeatherValue9 = minimum;
    racefile::WeatherValue10 = 999;
  };
  if (c == "1" || c == "2" || c == "3" || c == "4") {
    raceClassCode = code;
    // Class 2, for instance, sets a minimum of 8 and a maximum of 999.
    penalties(c == "1" ? 6 : c == "2" ? 8 : c == "3" ? 9 : 40);
    return false;
  }
  if (c == "3A") {
    // Outside FIS races the code is accepted but no class is kept, and the penalties stay
    // untouched.
    if (!fis) {
      raceClassCode.clear();
      return false;
    }
    if (skiCross) {
      raceClassCode = "3a";
      penalties(9);
      return false;
    }
    common::ShowMsgNo(120);
    return true;
  }
  if (c == "5") {
    if (skiCross) {
      raceClassCode = code;
      return false;
    }
    raceClassCode.clear();
    common::ShowMsgNo(120);
    return true;
  }
  // Reached only by codes other than 1 to 5 and 3A, so an active para race accepts further codes
  // without changing the rules of those above.
  if (points::RaceParaFactors().isParaActive()) {
    raceClassCode = code;
    penalties(40);
    return false;
  }
  raceClassCode.clear();
  common::ShowMsgNo(110);
  return true;
}

bool CheckRequiredText(const std::string& text) {
  if (!common::TrimStr(text).empty()) return false;
  common::ShowMsgNo(20);
  return true;
}

// Works from the elevations held in racefile at the time of the call: 1850 and 1400 give "450".
std::string CalcVerticalDrop1(int field, int width) {
  return DropText(racefile::StartElevation1 - racefile::FinishElevation1, field, width);
}

std::string CalcVerticalDrop2(int field, int width) {
  return DropText(racefile::StartElevation2 - racefile::FinishElevation2, field, width);
}

}  // namespace entry
