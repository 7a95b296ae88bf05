/*
 * Hands the race's stored data to the entry form through shared state: RecType, EntryTitle and the
 * racefile label and field tables. Except for the race titles, a command makes its refusal tests
 * before it changes anything. It then sets the labels, defines the fields and reads the file, in
 * that order and inside TrapErrors, and ends with ShowEntryForm. The jury command does more: its
 * options fix the length unit before the tables are prepared, and its course values are converted
 * and recomputed after the read.
 */
#include "menus/HeaderCommands.h"

#include <string>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "entry/FieldPreparation.h"
#include "racefile/FValues.h"
#include "racefile/FieldNumberText.h"
#include "racefile/FieldTables.h"
#include "racefile/ForerunnerFile.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RecordFields.h"
#include "racefile/WeatherFile.h"
#include "session/EntryModes.h"
#include "shell/MenuNavigation.h"

namespace jf = racefile::jf;

namespace menus {

std::function<void()> ShowJuryOptionsDialog;

namespace {

using racefile::cFLD;
using racefile::iFLD;

constexpr int kMainMenuText = 1016;
constexpr int kHeaderMenuText = 1026;
constexpr double kFeetPerMetre = 3.2808;

std::string Res(int number) { return common::GetResString(number); }

// League races keep no jury, forerunner or weather data.
bool LeagueRefused() {
  // True means the notice has been shown and the caller only has to return. Callers test this
  // before the file check and before unloading their window, so a refused menu stays as it was.
  if (racefile::RaceLevel != "LGR") return false;
  common::QueryBox(Res(4512), Res(1101), "", Res(1082));
  return true;
}

// A whole number in at most width digits, without leading zeros.
std::string WholeNumberText(double value, int width, int field) {
  const std::string text = common::STRNUM(value, width, 0);
  return racefile::NormaliseNumberText(text.substr(0, static_cast<size_t>(width)), field);
}

// One course's elevations, vertical drop and length, in the unit on screen; offset 0 takes
// the first course's fields, 1 the second course's beside them.
void ShowCourse(int offset, bool feet) {
  const int startField = jf::StartElevation + offset;
  const int finishField = jf::FinishElevation + offset;
  const int dropField = jf::VerticalDrop + offset;
  double start = 0, finish = 0;
  // The order matters: start and finish must be visited before the drop, which is worked out from
  // the two values remembered on the earlier passes.
  for (int k : {startField, finishField, dropField, jf::CourseLength + offset}) {
    const int width = iFLD[k][3];
    std::string value = entry::FirstWord(cFLD[k][1]);
    // Only numeric text is converted, so other entries stay as read. 500 m times 3.2808 is 1640.4
    // and shows as 1640.
    if (feet && common::IsNumericText(value, false, false))
      value = WholeNumberText(common::LeadingNumber(value) * kFeetPerMetre, 5, k);
    // Taken after the conversion, so that the drop agrees with the elevations on screen: 1640 less
    // 984 gives 656.
    if (k == startField && !value.empty()) start = common::LeadingNumber(value);
    if (k == finishField && !value.empty()) finish = common::LeadingNumber(value);
    if (k == dropField) {
      const double drop = start - finish;
      // The drop read from the file is replaced by the computed one, and left blank when the start
      // is not above the finish.
      value = drop > 0 ? WholeNumberText(drop, width, k) : "";
    }
    cFLD[k][1] = racefile::FormatUnitText(value, width);
  }
}

}  // namespace

// Has no league test and asks for no existing header file, since this is where the header itself
// is entered.
void MenuEnterRaceTitles(shell::MenuForm form) {
  entry::RecType = "HDR";
  common::TrapErrors("MenuEnterRaceTitles", [] {
    racefile::SetFieldLabels("HDR");
    racefile::DefineRecordFields("HDR");
    racefile::HDRREAD(racefile::RaceFilePath("HDR"), racefile::HeaderMode::Entry);
  });
  shell::UnloadForm(form);
  shell::ShowEntryForm(kMainMenuText, kHeaderMenuText, 4001, 1027);
}

// The calling window goes before the options are asked for, while the forerunner and weather
// commands keep it until their file has been read.
void MenuEnterJury(shell::MenuForm form) {
  if (LeagueRefused() || !racefile::CheckRecordFiles("H")) return;
  shell::UnloadForm(form);
  entry::RecType = "JRY";
  shell::EntryTitle = Res(4101);
  // The options have to be settled first, because LengthUnit, read just below, decides the labels,
  // the masks and the conversion.
  if (ShowJuryOptionsDialog) {
    ShowJuryOptionsDialog();
  } else {
    const racefile::JuryOptionChecks stored = racefile::LoadJuryOptions();
    racefile::ApplyJuryOptions(stored.tdCandidate, stored.feet);
  }
  const bool feet = racefile::LengthUnit == "'";
  const std::string discipline = common::TrimStr(racefile::RaceDiscipline);
  const bool combined = discipline == "SC" || discipline == "AC";

  // The unit labels keep what is set here when the labels are prepared.
  for (int n = 25; n <= 28; ++n) {
    racefile::cLBL[n] = racefile::LengthUnit;
    racefile::iLBL[n][2] = static_cast<int16_t>(feet ? 69 : 68);
  }
  if (combined)
    for (int n = 29; n <= 32; ++n) {
      racefile::cLBL[n] = racefile::LengthUnit;
      racefile::iLBL[n][2] = static_cast<int16_t>(feet ? 79 : 78);
    }
  // Values typed in feet take one digit more.
  for (int k : {jf::StartElevation, jf::StartElevation2, jf::FinishElevation, jf::FinishElevation2,
                jf::VerticalDrop, jf::VerticalDrop2, jf::CourseLength, jf::CourseLength2})
    cFLD[k][3] = feet ? "#####" : "####";

  common::TrapErrors("MenuEnterJury", [] {
    racefile::SetFieldLabels("JRY");
    racefile::DefineRecordFields("JRY");
    racefile::ReadJuryFile(racefile::RaceFilePath("JRY"));
  });
  // Works in place on the values just read, so it must follow the read and run once per course; a
  // second run would multiply feet by 3.2808 again.
  ShowCourse(0, feet);
  if (combined) ShowCourse(1, feet);
  shell::ShowEntryForm(kMainMenuText, kHeaderMenuText, 4101, 1028);
}

void MenuEnterForerunners(shell::MenuForm form) {
  if (LeagueRefused() || !racefile::CheckRecordFiles("H")) return;
  entry::RecType = "FOR";
  shell::EntryTitle = Res(4201);
  common::TrapErrors("MenuEnterForerunners", [] {
    racefile::SetFieldLabels("FOR");
    racefile::DefineRecordFields("FOR");
    racefile::ReadForerunnerFile(racefile::RaceFilePath("FOR"));
  });
  shell::UnloadForm(form);
  shell::ShowEntryForm(kMainMenuText, kHeaderMenuText, 4201, 1029);
}

// Takes the same path as the forerunners, with one more step: GetFValue works on the weather file
// for DisciplineFValue before the fields are defined.
void MenuEnterWeather(shell::MenuForm form) {
  if (LeagueRefused() || !racefile::CheckRecordFiles("H")) return;
  entry::RecType = "WTH";
  shell::EntryTitle = Res(4300);
  common::TrapErrors("MenuEnterWeather", [] {
    racefile::SetFieldLabels("WTH");
    points::GetFValue(racefile::RaceFilePath("WTH"), racefile::DisciplineFValue);
    racefile::DefineRecordFields("WTH");
    racefile::ReadWeatherFile(racefile::RaceFilePath("WTH"));
  });
  shell::UnloadForm(form);
  shell::ShowEntryForm(kMainMenuText, kHeaderMenuText, 4300, 1030);
}

}  // namespace menus
