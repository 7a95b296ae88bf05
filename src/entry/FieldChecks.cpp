/*
 * Checks one box of the entry form and returns the value to store, or kEntryError when it is
 * refused. ValidateEntryField turns the box into its field number and hands the text to the
 * checker for the current RecType. Checkers can also update related fields in cFLD, such as a
 * vertical drop or a run time, so the order in which boxes are checked matters. ShowCheckedValue
 * is raised before each check and lowered by checkers for certain fields. Apart from this, the
 * whole field table can be saved once and put back.
 */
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
#include "racefile/FieldNumberText.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryElevations.h"
#include "racefile/JuryFile.h"
#include "racefile/OfficialName.h"
#include "racefile/RecordFields.h"
#include "racers/RacerSave.h"
#include "racers/RacerState.h"
#include "session/EntryModes.h"

namespace rf = racefile::rf;
namespace hf = racefile::hf;
namespace jf = racefile::jf;
namespace wf = racefile::wf;
namespace ff = racefile::ff;

namespace entry {

// Rows match the field numbers; row 0 is not used, as copying starts at 1.
std::array<std::string, 49> SavedFieldValues;
bool FieldValuesSaved = false;

namespace {

constexpr int kSavedFields = racefile::kFieldRows - 1;

std::string& Value(int field) { return racefile::cFLD[static_cast<size_t>(field)][1]; }

int WidthOf(int field) { return racefile::iFLD[static_cast<size_t>(field)][3]; }

std::string Level() { return common::TrimStr(racefile::RaceLevel); }

// The official opens each three-field jury record.
bool IsOfficialField(int field) {
  // Within this range an official's name has a field number leaving remainder 1 when divided by 3;
  // the two fields after it are left to the other jury rules.
  return field >= jf::TechnicalDelegate && field <= jf::ChiefOfTiming && field % 3 == 1;
}

// The unit text of a vertical drop in its own field's width.
std::string DropUnitText(const std::string& drop, int field) {
  return racefile::FormatUnitText(drop, WidthOf(field));
}

std::string ValidateHeader(int box, int field, std::string text, int width) {
  if (field >= hf::Title1 && field <= hf::Title5) return common::CenterText(text, width, 0);
  switch (field) {
    case hf::DateLocation: {
      ShowCheckedValue = false;
      // The check works on a copy, so the text is returned as typed even if the check alters what
      // it is given.
      std::string checked = text;
      return league::CheckGroupCode(checked) == 0 ? text : kEntryError;
    }
    case hf::Discipline: return CheckDisciplineCode(text, box) ? kEntryError : text;
    case hf::Gender: return CheckRaceGender(text) ? kEntryError : text;
    case hf::Level:
      if (CheckRaceLevel(text)) return kEntryError;
      // The level takes effect at once, so later checks in the same pass already follow the new
      // one.
      racefile::RaceLevel = text;
      return text;
    default: ShowCheckedValue = false; return text;
  }
}

// The start elevation of a course: its drop recomputed, or finish and drop cleared with it.
std::string StartElevation(const std::string& text, int width, bool course1) {
  const int finishField = course1 ? jf::FinishElevation : jf::FinishElevation2;
  const int dropField = course1 ? jf::VerticalDrop : jf::VerticalDrop2;
  // The elevation is stored before the drop is worked out, because the calculation is passed only
  // a field and a width.
  if (course1) racefile::SetStartElevation1(text);
  else racefile::SetStartElevation2(text);
  const double start = course1 ? racefile::StartElevation1 : racefile::StartElevation2;
  if (start != 0) {
    const std::string drop = course1 ? CalcVerticalDrop1(dropField, WidthOf(dropField))
                                     : CalcVerticalDrop2(dropField, WidthOf(dropField));
    Value(dropField) = DropUnitText(drop, dropField);
  } else {
    (course1 ? racefile::FinishElevation1 : racefile::FinishElevation2) = 0;
    Value(finishField) = racefile::FormatUnitText("", WidthOf(finishField));
    Value(dropField) = racefile::FormatUnitText("", WidthOf(dropField));
  }
  return racefile::FormatUnitText(text, width);
}

// Unlike the start elevation, a finish of zero clears nothing; the drop is simply worked out
// again.
std::string FinishElevation(const std::string& text, int width, bool course1) {
  const int dropField = course1 ? jf::VerticalDrop : jf::VerticalDrop2;
  // The stored value carries its unit; the elevation is its number.
  if (course1) racefile::SetFinishElevation1(FirstWord(text));
  else racefile::SetFinishElevation2(FirstWord(text));
  const std::string drop = course1 ? CalcVerticalDrop1(dropField, WidthOf(dropField))
                                   : CalcVerticalDrop2(dropField, WidthOf(dropField));
  Value(dropField) = DropUnitText(drop, dropField);
  return racefile::FormatUnitText(text, width);
}

std::string OfficialName(const std::string& text, int width) {
  std::string last, first, nation;
  // Any result but 0 means the name could not be split into its parts, and the entry is refused
  // before formatting.
  if (racefile::ParseOfficialName(common::GetResString(1394), text, last, first, nation, 0) != 0)
    return kEntryError;
  return racefile::FormatOfficialName(text, width);
}

std::string ValidateJury(int field, const std::string& text, int width) {
  if (IsOfficialField(field)) return OfficialName(text, width);
  switch (field) {
    case jf::StartElevation: return StartElevation(text, width, true);
    case jf::StartElevation2: return StartElevation(text, width, false);
    case jf::FinishElevation: return FinishElevation(text, width, true);
    case jf::FinishElevation2: return FinishElevation(text, width, false);
    case jf::VerticalDrop:
      // What was typed as the drop is ignored: the value is calculated again, so it cannot drift
      // from the elevations.
      Value(jf::VerticalDrop) =
          racefile::FormatUnitText(CalcVerticalDrop1(jf::VerticalDrop, width), width);
      return Value(jf::VerticalDrop);
    case jf::VerticalDrop2:
      Value(jf::VerticalDrop2) =
          racefile::FormatUnitText(CalcVerticalDrop2(jf::VerticalDrop2, width), width);
      return Value(jf::VerticalDrop2);
    case jf::CourseLength:
    case jf::CourseLength2: return racefile::FormatUnitText(text, width);
    case jf::Homologation:
    case jf::Homologation2:
      // At level NAT an empty homologation becomes "N/A", but only when that course has a name; an
      // unused second course stays blank.
      if (Level() == "NAT" && text.empty() &&
          !common::TrimStr(Value(field == jf::Homologation ? jf::CourseName : jf::CourseName2))
               .empty())
        return "N/A";
      ShowCheckedValue = false;
      return text;
    case jf::Codex: {
      std::string codex = text;
      // The check gets a copy it may alter, and that copy is what is stored. Results of 1 or more
      // refuse the entry.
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
  if (field >= ff::CourseSetter && field <= ff::Forerunner6Run2) {
    // A blank name skips the parsing, so forerunner places left empty do not fail the record.
    if (!common::TrimStr(text).empty()) {
      std::string last, first, nation;
      if (racefile::ParseOfficialName(common::GetResString(1394), text, last, first, nation, 0) !=
          0)
        return kEntryError;
    }
    return racefile::FormatOfficialName(text, width);
  }
  if (field == ff::StartTime || field == ff::StartTime2)
    return racefile::FormatFieldNumber(text, box);
  ShowCheckedValue = false;
  return text;
}

std::string ValidateWeather(int field, const std::string& text) {
  ShowCheckedValue = false;
  if (field >= wf::FValue && field <= wf::CategoryAdder)
    return CheckRequiredText(text) ? kEntryError : text;
  if (field == wf::ClassLevel) return CheckRaceClass(text) ? kEntryError : text;
  return text;
}

// A typed run time: the run's time field takes the (factored) time, the best-of time follows.
std::string RunTime(int box, int field, std::string text) {
  if (CheckRunTimeEntry(text, box)) return kEntryError;
  const std::string factored = FactoredRunTime(text, box);
  // Both refusals return before any field is written, so a rejected entry leaves the earlier run
  // time and best time alone.
  if (factored == kEntryError) return kEntryError;
  Value(field == rf::Run1Entered ? rf::Run1Time : rf::Run2Time) = factored;
  Value(field) = text;
  // Runs after both time fields are stored, so the best-of time can build on the new values.
  points::UpdateBestRunTime(text, field);
  return text;
}

std::string Group(const std::string& text) {
  // The group is held at exactly ten characters: "AB" gets eight trailing blanks, and longer text
  // is cut. The padded form is also what the factor lookup receives.
  std::string group = common::TrimStr(text).substr(0, 10);
  group.resize(10, ' ');
  points::ParaFactors& para = points::RaceParaFactors();
  if (!para.isParaActive()) return group;
  if (!para.CheckFactor(group)) {
    common::QueryBox(common::GetResString(1441), common::GetResString(1102),
                     common::GetResString(1082));
    return kEntryError;
  }
  // The racer's factor is stored along with the group, and only once the group is known to have
  // one.
  Value(rf::ParaFactor) = common::STRNUM(para.GetFactor(group), 2, 7);
  return group;
}

// The text is a private copy, so a check may correct it and the corrected form is returned for
// storing. For the checks used as conditions here, true means refused.
std::string ValidateRacer(int box, int field, std::string text, const std::string& cardCode) {
  switch (field) {
    case rf::Name: return CheckRacerName(text, cardCode) ? kEntryError : text;
    case rf::Card: {
      CheckCardCode(text);
      const std::string code = common::TrimStr(text);
      // The code is brought to seven characters so it can be compared with the picked one: 12345
      // gets two leading blanks, and a longer code keeps its last seven.
      racers::EnteredCardCode = code.size() >= 7 ? code.substr(code.size() - 7)
                                                 : std::string(7 - code.size(), ' ') + code;
      // A code differing from the picked racer's asks for the pick list to be renewed, which the
      // save does after writing.
      racers::PickListReload = racers::PickedRacerCode != racers::EnteredCardCode;
      return text;
    }
    case rf::SeedPoints: CheckSeedPoints(text); return text;
    case rf::Bib:
    case rf::Run1Start: {
      // The old value is kept so the numbering question can compare it with the new entry.
      const std::string stored = Value(field);
      if (field == rf::Bib ? CheckBibField(text) : CheckStartField(text)) return kEntryError;
      AskAutoNumbering(field, text, stored);
      // Duplicate bibs and start positions are tested only in these two modes.
      if (BibEntryMode || LateEntryMode) {
        const bool refused = field == rf::Bib
                                 ? racers::CheckDuplicateBib(text)
                                 : points::CheckStartPosition(text, racers::PickedRacerName,
                                                              racers::PickedRacerCode);
        if (refused) return kEntryError;
      }
      return text;
    }
    case rf::Run1Status: {
      // At level LGR run 2 is kept whatever the run-1 status.
      const std::string status = CheckRunStatus(text, box);
      // Only a run-1 status that ends the run clears what run 2 holds; a refused or blank
      // entry leaves the racer's run 2 as it was.
      if (Level() != "LGR" &&
          (status == "DNS" || status == "DNF" || status == "DSQ" || status == "NPS"))
        for (int k : {rf::Run2Start, rf::Run2Status, rf::Run2Time, rf::Run2Entered, rf::Run2Gate})
          Value(k).clear();
      return status;
    }
    case rf::Run2Status: return CheckRunStatus(text, box);
    case rf::Run1Gate: return CheckDsqGate(text, box) ? kEntryError : text;
    case rf::Run1Entered:
    case rf::Run2Entered: return RunTime(box, field, text);
    case rf::BirthYear: {
      if (CheckBirthYear(text)) return kEntryError;
      // The two-digit year follows the four-digit one: 1987 stores "87", and any other length
      // clears it.
      Value(rf::BirthYear2) = text.size() == 4 ? text.substr(2) : "";
      return text;
    }
    case rf::Nation: ShowCheckedValue = false; return CheckNation(text) ? kEntryError : text;
    case rf::Gender: ShowCheckedValue = false; return CheckRacerGender(text) ? kEntryError : text;
    case rf::Group: return Group(text);
    default: return text;
  }
}

}  // namespace

std::string ValidateEntryField(int box, const std::string& text, const std::string& cardCode) {
  // An unknown box becomes field 0 with width 0, which falls through to the default branch of the
  // checkers.
  const int field =
      box >= 1 && box < racefile::kFieldRows ? racefile::iFLD[static_cast<size_t>(box)][0] : 0;
  const int width = field >= 1 && field < racefile::kFieldRows ? WidthOf(field) : 0;
  ShowCheckedValue = true;
  std::string t = text;
  // Commas become blanks in these three record types, so "A,B" is checked as "A B". Header and
  // weather texts keep theirs.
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
    // A second save before a release is ignored, so the first set of values survives nested calls.
    if (FieldValuesSaved) return;
    for (int k = 1; k <= kSavedFields; ++k) SavedFieldValues[static_cast<size_t>(k)] = Value(k);
    FieldValuesSaved = true;
  } else if (command == "Release") {
    // Without a saved set nothing is restored; otherwise blanks would overwrite the current
    // fields.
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
