#include "entry/FieldChecks.h"

#include <algorithm>

#include "common/Dialogs.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "entry/EntryFormState.h"
#include "entry/FieldPreparation.h"
#include "entry/HeaderChecks.h"
#include "entry/RacerChecks.h"
#include "entry/RunStatus.h"
#include "league/GroupCode.h"
#include "points/DisciplineChange.h"
#include "points/ParaFactors.h"
#include "racefile/FieldTables.h"
#include "racefile/FieldText.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryElevations.h"
#include "racefile/JuryFile.h"
#include "racers/RacerSave.h"
#include "racers/RacerState.h"
#include "session/EntryModes.h"

namespace entry {

std::array<std::string, 49> SavedFieldValues;
bool FieldValuesSaved = false;

namespace {

constexpr int kSavedFields = 48;

std::string& Value(int field) { return racefile::cFLD[static_cast<size_t>(field)][1]; }

int WidthOf(int field) { return racefile::iFLD[static_cast<size_t>(field)][3]; }

std::string Level() { return common::TrimStr(racefile::RaceLevel); }

bool IsOfficialField(int field) { return field >= 1 && field <= 28 && field % 3 == 1; }

// The unit text of a vertical drop in its own field's width.
std::string DropUnitText(const std::string& drop, int field) {
  return FormatUnitText(drop, WidthOf(field));
}

std::string ValidateHeader(int box, int field, std::string text, int width) {
  if (field >= 1 && field <= 5) return common::CenterText(text, width, 0);
  switch (field) {
    case 6: {
      ShowCheckedValue = false;
      std::string checked = text;
      return league::CheckGroupCode(checked) == 0 ? text : kEntryError;
    }
    case 7: return CheckDisciplineCode(text, box) ? kEntryError : text;
    case 8: return CheckRaceGender(text) ? kEntryError : text;
    case 12:
      if (CheckRaceLevel(text)) return kEntryError;
      racefile::RaceLevel = text;
      return text;
    default: ShowCheckedValue = false; return text;
  }
}

// The start elevation of a course: its drop recomputed, or finish and drop cleared with it.
std::string StartElevation(const std::string& text, int width, bool course1) {
  const int finishField = course1 ? 11 : 12, dropField = course1 ? 14 : 15;
  if (course1) SetStartElevation1(text);
  else SetStartElevation2(text);
  const double start = course1 ? StartElevation1 : StartElevation2;
  if (start != 0) {
    const std::string drop = course1 ? CalcVerticalDrop1(dropField, WidthOf(dropField))
                                     : CalcVerticalDrop2(dropField, WidthOf(dropField));
    Value(dropField) = DropUnitText(drop, dropField);
  } else {
    (course1 ? reports::FinishElevation1 : reports::FinishElevation2) = 0;
    Value(finishField) = FormatUnitText("", WidthOf(finishField));
    Value(dropField) = FormatUnitText("", WidthOf(dropField));
  }
  return FormatUnitText(text, width);
}

std::string FinishElevation(const std::string& text, int width, bool course1) {
  const int dropField = course1 ? 14 : 15;
  // The stored value carries its unit; the elevation is its number.
  if (course1) reports::SetFinishElevation1(FirstWord(text));
  else reports::SetFinishElevation2(FirstWord(text));
  const std::string drop = course1 ? CalcVerticalDrop1(dropField, WidthOf(dropField))
                                   : CalcVerticalDrop2(dropField, WidthOf(dropField));
  Value(dropField) = DropUnitText(drop, dropField);
  return FormatUnitText(text, width);
}

std::string OfficialName(const std::string& text, int width) {
  std::string last, first, nation;
  if (racefile::ParseOfficialName(common::GetResString(1394), text, last, first, nation, 0) != 0)
    return kEntryError;
  return FormatOfficialName(text, width);
}

std::string ValidateJury(int field, const std::string& text, int width) {
  if (IsOfficialField(field)) return OfficialName(text, width);
  switch (field) {
    case 8: return StartElevation(text, width, true);
    case 9: return StartElevation(text, width, false);
    case 11: return FinishElevation(text, width, true);
    case 12: return FinishElevation(text, width, false);
    case 14: Value(14) = FormatUnitText(CalcVerticalDrop1(14, width), width); return Value(14);
    case 15: Value(15) = FormatUnitText(CalcVerticalDrop2(15, width), width); return Value(15);
    case 17:
    case 18: return FormatUnitText(text, width);
    case 23:
    case 24:
      if (Level() == "NAT" && text.empty() && !common::TrimStr(Value(field == 23 ? 2 : 3)).empty())
        return "N/A";
      ShowCheckedValue = false;
      return text;
    case 30: {
      std::string codex = text;
      if (racefile::CheckCodex(codex, 0) >= 1) {
        ShowCheckedValue = false;
        return kEntryError;
      }
      return codex;
    }
    default: ShowCheckedValue = false; return text;
  }
}

std::string ValidateForerunner(int box, int field, const std::string& text, int width) {
  if (field >= 1 && field <= 14) {
    if (!common::TrimStr(text).empty()) {
      std::string last, first, nation;
      if (racefile::ParseOfficialName(common::GetResString(1394), text, last, first, nation, 0) !=
          0)
        return kEntryError;
    }
    return FormatOfficialName(text, width);
  }
  if (field == 17 || field == 18) return FormatFieldNumber(text, box);
  ShowCheckedValue = false;
  return text;
}

std::string ValidateWeather(int field, const std::string& text) {
  ShowCheckedValue = false;
  if (field >= 5 && field <= 7) return CheckRequiredText(text) ? kEntryError : text;
  if (field == 8) return CheckRaceClass(text) ? kEntryError : text;
  return text;
}

// A typed run time: field 15 or 16 takes the (factored) time, the best-of time follows.
std::string RunTime(int box, int field, std::string text) {
  if (CheckRunTimeEntry(text, box)) return kEntryError;
  const std::string factored = FactoredRunTime(text, box);
  if (factored == kEntryError) return kEntryError;
  Value(field - 2) = factored;
  Value(field) = text;
  points::UpdateBestRunTime(text, field);
  return text;
}

std::string Group(const std::string& text) {
  std::string group = common::TrimStr(text).substr(0, 10);
  group.resize(10, ' ');
  points::ParaFactors& para = points::RaceParaFactors();
  if (!para.isParaActive()) return group;
  if (!para.CheckFactor(group)) {
    common::QueryBox(common::GetResString(1441), common::GetResString(1102),
                     common::GetResString(1082));
    return kEntryError;
  }
  Value(37) = common::STRNUM(para.GetFactor(group), 2, 7);
  return group;
}

std::string ValidateRacer(int box, int field, std::string text, const std::string& cardCode) {
  switch (field) {
    case 1: return CheckRacerName(text, cardCode) ? kEntryError : text;
    case 2: {
      CheckCardCode(text);
      const std::string code = common::TrimStr(text);
      racers::EnteredCardCode = code.size() >= 7 ? code.substr(code.size() - 7)
                                                 : std::string(7 - code.size(), ' ') + code;
      racers::PickListReload = racers::PickedRacerCode != racers::EnteredCardCode;
      return text;
    }
    case 4: CheckSeedPoints(text); return text;
    case 5:
    case 6: {
      const std::string stored = Value(field);
      if (field == 5 ? CheckBibField(text) : CheckStartField(text)) return kEntryError;
      AskAutoNumbering(field, text, stored);
      if (BibEntryMode || LateEntryMode) {
        const bool refused = field == 5 ? racers::CheckDuplicateBib(text)
                                        : points::CheckStartPosition(text, racers::PickedRacerName,
                                                                     racers::PickedRacerCode);
        if (refused) return kEntryError;
      }
      return text;
    }
    case 12: {
      const std::string status = CheckRunStatus(text, box);
      // Only a run-1 status that ends the run clears what run 2 holds; a refused or blank
      // entry leaves the racer's run 2 as it was.
      if (Level() != "LGR" &&
          (status == "DNS" || status == "DNF" || status == "DSQ" || status == "NPS"))
        for (int k : {7, 13, 16, 18, 45}) Value(k).clear();
      return status;
    }
    case 13: return CheckRunStatus(text, box);
    case 14: return CheckDsqGate(text, box) ? kEntryError : text;
    case 17:
    case 18: return RunTime(box, field, text);
    case 19: {
      if (CheckBirthYear(text)) return kEntryError;
      Value(9) = text.size() == 4 ? text.substr(2) : "";
      return text;
    }
    case 20: ShowCheckedValue = false; return CheckNation(text) ? kEntryError : text;
    case 21: ShowCheckedValue = false; return CheckRacerGender(text) ? kEntryError : text;
    case 35: return Group(text);
    default: return text;
  }
}

}  // namespace

std::string ValidateEntryField(int box, const std::string& text, const std::string& cardCode) {
  const int field =
      box >= 1 && box < racefile::kFieldRows ? racefile::iFLD[static_cast<size_t>(box)][0] : 0;
  const int width = field >= 1 && field < racefile::kFieldRows ? WidthOf(field) : 0;
  ShowCheckedValue = true;
  std::string t = text;
  if (RecType == "JRY" || RecType == "FOR" || RecType == "RCR")
    std::replace(t.begin(), t.end(), ',', ' ');
  if (RecType == "HDR") return ValidateHeader(box, field, t, width);
  if (RecType == "JRY") return ValidateJury(field, t, width);
  if (RecType == "FOR") return ValidateForerunner(box, field, t, width);
  if (RecType == "WTH") return ValidateWeather(field, t);
  if (RecType == "RCR") return ValidateRacer(box, field, t, cardCode);
  ShowCheckedValue = false;
  return t;
}

void SaveRestoreFields(const std::string& command) {
  if (command == "Save") {
    if (FieldValuesSaved) return;
    for (int k = 1; k <= kSavedFields; ++k) SavedFieldValues[static_cast<size_t>(k)] = Value(k);
    FieldValuesSaved = true;
  } else if (command == "Release") {
    if (!FieldValuesSaved) return;
    for (int k = 1; k <= kSavedFields; ++k) Value(k) = SavedFieldValues[static_cast<size_t>(k)];
    FieldValuesSaved = false;
  }
}

void ResetFieldChecks() {
  SavedFieldValues.fill("");
  FieldValuesSaved = false;
}

}  // namespace entry
