/*
 * Saves what stands on the entry form. SaveCommand settles the box still being edited, checks
 * every box and then runs WriteEntryFlds under the error trap, which picks a writer by RecType
 * and, for racers, by entry mode. The writers take their input from the shared cFLD values, so
 * typed text must have reached cFLD first. They report a refusal through SaveFailed, and the steps
 * after the write run only while that flag is down. Racer writers also keep start positions
 * without gaps or duplicates and drop files derived from an earlier draw.
 */
#include "entry/EntrySave.h"

#include "common/Dialogs.h"
#include "common/ErrorMessageBox.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "entry/EntryForm.h"
#include "entry/EntryFormState.h"
#include "entry/EntryLeave.h"
#include "entry/FieldChecks.h"
#include "entry/RunStatus.h"
#include "league/LeagueFile.h"
#include "points/DisciplineChange.h"
#include "points/ParaFactors.h"
#include "racefile/FValues.h"
#include "racefile/FieldTables.h"
#include "racefile/ForerunnerFile.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RaceStateFile.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "racefile/WeatherFile.h"
#include "racers/RacerIndex.h"
#include "racers/RacerSave.h"
#include "racers/RacerState.h"
#include "reports/EntryFormRacerLoad.h"
#include "session/EntryModes.h"
#include "shell/MenuNavigation.h"
#include "startorder/DrawState.h"
#include "startorder/SnowSeed.h"

namespace rf = racefile::rf;
namespace hf = racefile::hf;
namespace ff = racefile::ff;

namespace entry {

namespace {

using racefile::cFLD;

std::string& Value(int field) { return cFLD[static_cast<size_t>(field)][1]; }
std::string Trim(const std::string& text) { return common::TrimStr(text); }
std::string Res(int number) { return common::GetResString(number); }
// A box outside the table gives field 0, so Value still gets a valid row instead of an index past
// the end.
int FieldOfBox(int box) {
  return box >= 1 && box < racefile::kFieldRows ? racefile::iFLD[static_cast<size_t>(box)][0] : 0;
}

// The text with its "<XdddX>" replaced by the discipline.
std::string WithDiscipline(int textNumber) {
  std::string text = Res(textNumber);
  // Only the first placeholder is replaced, and 7 is its length; a text without one comes back
  // unchanged.
  if (const size_t at = text.find("<XdddX>"); at != std::string::npos)
    text.replace(at, 7, racefile::RaceDiscipline);
  return text;
}

// A blank position counts as 0, which the shifts below treat as standing before every placed
// racer.
int StartPosition(const racefile::RacerRecord& record) {
  const std::string text = Trim(record.Text(rf::Run1Start));
  return text.empty() ? 0 : static_cast<int>(common::LeadingNumber(text));
}

// Acts only while a snow seed is in force; the result of setting it again decides whether it stays
// in force.
void ResetSnowSeed() {
  if (racefile::SnowSeedActive)
    racefile::SnowSeedActive =
        startorder::SetSnowSeed(startorder::TopSeedCount, racefile::RacerCount, 6);
}

void RemoveDrawDerivedFiles() {
  if (racefile::AnyRaceFileExists(kDrawDerivedFiles)) racefile::DeleteRaceFiles(kDrawDerivedFiles);
}

// The racers' seed points and the para factors follow a discipline saved with the header.
// False when the racers refuse the change (its messages were shown).
bool SaveDisciplineChange() {
  // RaceDiscipline still holds the code in force here, while the field value holds the one typed
  // on the form.
  const std::string oldCode = Trim(racefile::RaceDiscipline);
  const std::string newCode = Trim(Value(hf::Discipline));
  if (oldCode.empty() || oldCode == newCode) return true;
  // A true result means refusal. The old code then goes back into both the field value and its
  // box, and the focus moves there, so that form and race agree again.
  if (points::ChangeRaceDiscipline(newCode, oldCode, RunNumber)) {
    Value(hf::Discipline) = oldCode;
    if (const int box = BoxOfField(hf::Discipline)) {
      SetBoxText(box, oldCode);
      FocusBox(box);
      CurrentField = static_cast<int16_t>(box);
    }
    return false;
  }
  DisciplineChanged = false;
  // The race takes the new code before the para factors are switched, because they are given
  // RaceDiscipline.
  racefile::RaceDiscipline = Value(hf::Discipline);
  points::ParaFactors& para = points::RaceParaFactors();
  para.ChangeDisc_Factor(racefile::RaceDiscipline);
  if (para.isParaActive()) {
    // Factors already in the file are taken out before being added again under the new discipline.
    para.RemoveFactorFromFile();
    para.AddFactorFromFile();
  }
  return true;
}

void WriteHeader() {
  // The discipline change comes first because it can be refused, and a refusal must leave header,
  // league and race state files unwritten.
  if (!SaveDisciplineChange()) {
    SaveFailed = true;
    return;
  }
  racefile::WriteHeaderFile();
  league::SaveLeagueFile();
  shell::WriteRaceStateFile(racefile::RaceFilePath("RCR"));
}

void WriteForerunners() {
  for (auto [gates, turning] :
       {std::pair{ff::Gates, ff::Turns}, std::pair{ff::Gates2, ff::Turns2}}) {
    // Gates and turns share one stored field when the discipline code contains any one of these
    // letters: 52 gates and 50 turns become "52/50". Otherwise the gates stand alone.
    Value(gates) = Trim(Value(gates));
    const std::string d = racefile::RaceDiscipline;
    if (d.find_first_of("SGKAD") != std::string::npos)
      Value(gates) = Value(gates) + "/" + Trim(Value(turning));
  }
  racefile::WriteForerunnerFile();
}

void WriteWeather() {
  racefile::WriteWeatherFile();
  // The F-value is read back from the weather file, so that file has to be written before this
  // point.
  points::GetFValue(racefile::RaceFilePath("WTH"), racefile::DisciplineFValue);
  const std::string found = points::DisciplineFromFValue(racefile::DisciplineFValue);
  const std::string current = Trim(racefile::RaceDiscipline);
  if (found.empty()) {
    // An F-value of no discipline changes nothing; ski cross has none at all.
    if (current != "SX") common::QueryBox(WithDiscipline(4331), Res(1101), Res(1082));
    return;
  }
  // SC and AC count as the same discipline here, so neither replaces the other.
  if (current == found || (current == "SC" && found == "AC") || (current == "AC" && found == "SC"))
    return;
  const std::string old = racefile::RaceDiscipline;
  // The weather record's values are kept while the header is rewritten.
  const auto weather = cFLD;
  // Reading the header overwrites cFLD with header fields, which WriteHeaderFile needs further
  // down.
  racefile::HDRREAD(racefile::RaceFilePath("HDR"), racefile::HeaderMode::Entry);
  // On refusal the weather values return to cFLD and WriteHeaderFile is never reached, so the
  // header file keeps its old discipline.
  if (points::ChangeRaceDiscipline(found, old, RunNumber)) {
    cFLD = weather;
    racefile::HDRREAD(racefile::RaceFilePath("HDR"), racefile::HeaderMode::Read);
    return;
  }
  racefile::RaceDiscipline = found;
  Value(hf::Discipline) = found;
  racefile::WriteHeaderFile();
  // The form still shows the weather record, so its values must be back in cFLD once the header is
  // written.
  cFLD = weather;
  DisciplineChanged = true;
  points::ParaFactors& para = points::RaceParaFactors();
  para.ChangeDisc_Factor(racefile::RaceDiscipline);
  if (para.isParaActive()) {
    para.RemoveFactorFromFile();
    para.AddFactorFromFile();
  }
  common::QueryBox(WithDiscipline(4332), Res(1100), Res(1082));
}

void ClearBoxesAndPickList() {
  ClearEntryForm("ALL", 0);
  if (racers::PickListReload) {
    // Add mode unloads the pick list rather than reloading it. The flag is lowered in either case,
    // so one request is served once.
    if (EntryLinks.reloadPickList && !AddRacerMode) EntryLinks.reloadPickList();
    else if (EntryLinks.unloadPickList) EntryLinks.unloadPickList();
    racers::PickListReload = false;
  }
}

void WriteRename() {
  const std::string newName = Value(rf::Name);
  // An unchanged name needs no racer write; only the league file is saved.
  if (Trim(OldName) == Trim(newName)) {
    league::SaveLeagueFile();
    return;
  }
  // The index still knows the racer under the old name, so that name goes back into the field for
  // the lookup and the new one returns only before the record is packed.
  Value(rf::Name) = OldName;
  racers::FindRacerInIndex();
  racers::PickedRacerName = newName;
  if (racers::IndexPos > 0) {
    // A blocked rename skips the record write, and the block is lifted afterwards, so it holds for
    // one save only.
    if (!RenameBlocked) {
      Value(rf::Name) = newName;
      racefile::PackRacerRecord();
      racefile::WriteRacerFileRecord(racefile::RaceFilePath("RCR"),
                                     racers::RacerRecNos.at(static_cast<size_t>(racers::IndexPos)),
                                     racefile::RacerRec);
    }
    RenameBlocked = false;
    OldName = newName;
    if (racers::PickListActive && EntryLinks.reloadPickList) EntryLinks.reloadPickList();
    ClearEntryForm("ALL", 0);
  }
  RenameBlocked = false;
}

void WriteDelete() {
  const std::string prompt =
      Res(4410) + "\r< " + Trim(racers::PickedRacerName) + " " + racers::PickedRacerCode + " >";
  // Any answer but 1 keeps the racer, and just the league file is saved.
  if (common::QueryBox(prompt, Res(1100), Res(2142), "", "", "", Res(2143)) != 1) {
    league::SaveLeagueFile();
    return;
  }
  Value(rf::Name) = racers::PickedRacerName;
  racers::FindRacerInIndex();
  if (racers::IndexPos <= 0) {
    common::ShowMsgNo(2);
    return;
  }
  const int32_t recNo = racers::RacerRecNos.at(static_cast<size_t>(racers::IndexPos));
  const std::string path = racefile::RaceFilePath("RCR");
  racefile::RacerRecord record;
  racefile::ReadRacerFileRecord(path, recNo, record);
  // The start position is taken before the record is marked, as it decides which racers move up.
  const int p = StartPosition(record);
  // The record is marked by a special name and stays in its place in the file, so the record
  // numbers of other racers remain valid.
  record.SetText(rf::Name, racefile::kDeletedRacerName);
  racefile::WriteRacerFileRecord(path, recNo, record);
  racers::RemoveRacerFromIndex();
  if (EntryLinks.removePickListLine) EntryLinks.removePickListLine(recNo);
  if (p > 0 && p <= racefile::RacerCount) {
    for (int32_t i = 1; i <= racefile::RacerCount; ++i) {
      const int32_t n = racers::RacerRecNos.at(static_cast<size_t>(i));
      racefile::RacerRecord other;
      if (!racefile::ReadRacerFileRecord(path, n, other)) continue;
      const int position = StartPosition(other);
      // Racers behind the deleted one move up by one: with position 4 deleted, 5 and 6 become 4
      // and 5. Positions 1 to 3 and blank ones, read as 0, stay.
      if (position <= p) continue;
      other.SetText(rf::Run1Start, common::RightAlignInt(position - 1));
      racefile::WriteRacerFileRecord(path, n, other);
    }
    ResetSnowSeed();
    // Draw files built on the old numbering no longer match the shifted positions.
    RemoveDrawDerivedFiles();
  }
  ClearFieldValues("ALL", rf::Run2Gate);
  ClearEntryForm("ALL", 0);
}

void WriteLateEntry() {
  const int bib = static_cast<int>(common::LeadingNumber(Trim(Value(rf::Bib))));
  const int c = static_cast<int>(common::LeadingNumber(Trim(Value(rf::Run1Start))));
  if (!Trim(Value(rf::Name)).empty()) {
    // The late racer is saved before the loop, so the loop meets this record too and must pass
    // over it by its bib.
    racers::SaveRacerRecord();
    const std::string path = racefile::RaceFilePath("RCR");
    const int32_t count = racefile::RacerFileRecordCount(path);
    // This walks the file by record number instead of the index, so deleted records turn up and
    // have to be skipped.
    for (int32_t n = 1; n <= count; ++n) {
      racefile::RacerRecord record;
      if (!racefile::ReadRacerFileRecord(path, n, record) || record.IsDeleted()) continue;
      const int position = StartPosition(record);
      const int recordBib = static_cast<int>(common::LeadingNumber(Trim(record.Text(rf::Bib))));
      // Racers at or behind the late start position move back one: for a late start at 5, those at
      // 5 and 6 go to 6 and 7. The late racer keeps 5 because the bib matches.
      if (position < c || recordBib == bib) continue;
      record.SetText(rf::Run1Start, common::RightAlignInt(position + 1));
      racefile::WriteRacerFileRecord(path, n, record);
    }
    RemoveDrawDerivedFiles();
    OldName = racers::PickedRacerName;
    if (EntryLinks.reloadPickList) EntryLinks.reloadPickList();
    ClearEntryForm("ALL", 0);
  }
  league::SaveLeagueFile();
}

void WriteRacer() {
  if (AddRacerMode || EditRacerMode || BibEntryMode || racers::RunTimeSaved) {
    // Without a name there is no racer to store, so only the league file is saved.
    if (Trim(Value(rf::Name)).empty()) {
      league::SaveLeagueFile();
      return;
    }
    racers::SaveRacerRecord();
    // Plain editing keeps the boxes filled unless a pick-list reload was requested, for instance
    // by a changed card code.
    if (AddRacerMode || BibEntryMode || racers::PickListReload) ClearBoxesAndPickList();
    return;
  }
  if (ChangeNameMode) return WriteRename();
  if (DeleteRacerMode) return WriteDelete();
  if (LateEntryMode) return WriteLateEntry();
  common::ShowErrorMessage("WriteEntryFields Under Construction");
  league::SaveLeagueFile();
}

}  // namespace

// The columns are fixed: number 3, points 7, name 40, card 7, bib 3 and start 3, with single
// blanks between them except between name and card. The number is cut to its last three digits, so
// place 1001 shows as 1.
std::string BibEntryPickLine(int position) {
  const std::string stored = Trim(Value(rf::SeedPoints));
  const double points = common::LeadingNumber(stored);
  // In SX, 1000 points are shown as stored instead of being formatted with decimals.
  const std::string pointsText = Trim(racefile::RaceDiscipline) == "SX" && points == 1000
                                     ? stored
                                     : common::STRNUM(points, 3, 2);
  std::string line = racefile::FitRight(std::to_string(position % 1000), 3) + " " +
                     racefile::FitRight(pointsText, 7) + " " + racefile::Fit(Value(rf::Name), 40) +
                     racefile::FitRight(Trim(Value(rf::Card)), 7) + " " +
                     racefile::FitRight(Trim(Value(rf::Bib)), 3) + " " +
                     racefile::FitRight(Trim(Value(rf::Run1Start)), 3);
  // Offset 12 is where the name begins, and 47 characters cover name and card. The first 11 hold
  // number and points, and the last 8 hold bib and start with their blanks.
  if (racers::PickListByName)
    line = line.substr(12, 47) + " " + line.substr(0, 11) + line.substr(line.size() - 8);
  return line;
}

std::string PickListCaptionWithCount(const std::string& caption, int count) {
  const size_t open = caption.find('(');
  if (open == std::string::npos || open < 2) return caption;
  // The blank before "(" is dropped and written anew, and whatever followed the bracket is
  // replaced: "Pick Racer ( 12 )" with a count of 13 becomes "Pick Racer ( 13 )".
  return caption.substr(0, open - 1) + " ( " + std::to_string(count) + " )";
}

bool ValidateAllFields() {
  // Both flags are up only during this pass and must be lowered on the failing way out as well.
  ValidatingAllFields = true;
  SkipSeriesOptions = true;
  const int last = CheckedFieldCount();
  for (int i = 1; i <= last; ++i) {
    const int field = FieldOfBox(i);
    const std::string result = ValidateEntryField(i, Value(field), Value(rf::Card));
    if (result == kEntryError) {
      ValidatingAllFields = false;
      SkipSeriesOptions = false;
      return false;
    }
    // The checked form replaces the stored value at once, so later boxes are judged against it.
    // Boxes that passed before a failure keep their new values.
    Value(field) = result;
  }
  ValidatingAllFields = false;
  SkipSeriesOptions = false;
  return true;
}

void WriteEntryFlds() {
  if (RecType == "HDR") return WriteHeader();
  if (RecType == "JRY") return racefile::WriteJuryFile(true);
  if (RecType == "FOR") return WriteForerunners();
  if (RecType == "WTH") return WriteWeather();
  if (RecType == "RCR") return WriteRacer();
  common::ShowErrorMessage("frmEntry General WriteEntryFlds ERROR - Unknown RecType <" + RecType +
                           ">");
}

void SaveCommand(bool fromButton) {
  SaveFailed = false;
  const bool categoryFromBirthYear = CategoryFromBirthYear;
  CategoryFromBirthYear = false;
  common::DialogOpen = false;
  racers::NameDialogArmed = false;
  // Puts the birth-year rule back and arms the name dialog again on every way out of the save,
  // including the early returns.
  struct Restore {
    bool category;
    ~Restore() {
      CategoryFromBirthYear = category;
      racers::NameDialogArmed = true;
    }
  } restore{categoryFromBirthYear};

  // A held focus uses up this save: nothing is checked or written, and SaveFailed stays false.
  if (HoldFocus) {
    HoldFocus = false;
    return;
  }
  const int current = CurrentField;
  // Text typed in the current box may not have reached the stored value yet, and the full check
  // reads stored values only.
  if (current >= 1 && Trim(BoxText(current)) != Trim(Value(FieldOfBox(current)))) {
    ButtonPressed = false;
    // The box's own check runs with the birth-year rule in force.
    CategoryFromBirthYear = categoryFromBirthYear;
    BoxLostFocus(current);
    CategoryFromBirthYear = false;
    if (RecType != "RCR") ButtonPressed = true;
  }
  if (CurrentField == 0) CurrentField = 1;
  SelectOnFocus = true;
  if (!ChangeNameMode) {
    std::string code = Value(rf::Card);
    if (AddRacerMode) {
      // Box 3 is right-aligned to seven characters: 12345 gets two leading blanks, and a longer
      // code keeps its last seven.
      const std::string padded = "       " + BoxText(3);
      code = padded.substr(padded.size() - 7);
    }
    if (ValidateEntryField(CurrentField, BoxText(CurrentField), code) == kEntryError) {
      SaveFailed = true;
      racers::SkipNextFocus = true;
      return;
    }
  }
  // Racer names get their standard form before the full check and before any writer uses them.
  if (AddRacerMode || EditRacerMode || DeleteRacerMode || ChangeNameMode || BibEntryMode ||
      LateEntryMode)
    Value(rf::Name) = racers::FormatRacerName(Value(rf::Name));
  // Raised before the write, because WriteRacer accepts a run-time save only through this flag.
  if (RunTimeMode) racers::RunTimeSaved = true;
  LastFieldPassed = false;
  if (!ValidateAllFields()) {
    SaveFailed = true;
    return;
  }
  // A write that fails (a full disk, a folder that may not be written) shows the error
  // dialog: Retry writes again, Ignore leaves what was typed in the form, unsaved.
  if (!common::TrapErrors("frmEntry", [] { WriteEntryFlds(); })) SaveFailed = true;
  // Two kinds of failure end here: a trapped write error and a refusal that the writer itself
  // reported. RecordChanged is therefore cleared only after a successful save.
  if (SaveFailed) return;
  racers::RecordChanged = false;
  if (racers::PickListActive && EntryLinks.pickListCaption && EntryLinks.setPickListCaption &&
      EntryLinks.pickListCount)
    EntryLinks.setPickListCaption(
        PickListCaptionWithCount(EntryLinks.pickListCaption(), EntryLinks.pickListCount()));
  if (racefile::RaceLevel == "LGR" && (AddRacerMode || EditRacerMode || DeleteRacerMode))
    league::CurrentLeague().ValidateLeagueRace();
  if (fromButton && (LateEntryMode || DeleteRacerMode)) ResetSnowSeed();

  bool toFirstBox = AddRacerMode || racers::RunTimeSaved;
  racers::RunTimeSaved = false;
  if (!toFirstBox && BibEntryMode && racers::PickListActive && EntryLinks.pickListSelected &&
      EntryLinks.replacePickListLine) {
    // The racer's line shows the bib and start position just saved.
    const int selected = EntryLinks.pickListSelected();
    // The list's selection counts from 0 while the shown number counts from 1; a negative
    // selection means no line to replace.
    if (selected >= 0) EntryLinks.replacePickListLine(selected, BibEntryPickLine(selected + 1));
  }
  if (!toFirstBox) {
    // Records without a racer mode, such as header or jury, are finished after one save, so the
    // menu returns and the form closes.
    if (!(EditRacerMode || ChangeNameMode || DeleteRacerMode || BibEntryMode || LateEntryMode)) {
      ShowLastMenu();
      shell::UnloadForm(shell::MenuForm::frmEntry);
      return;
    }
    if (racers::PickListActive && EntryLinks.showPickList) {
      RacerReloadPending = true;
      EntryLinks.showPickList();
      if (!Trim(racers::PickedRacerName).empty()) {
        OldName = racers::PickedRacerName;
        // Box 1 takes the picked name only when the racer was found again.
        if (reports::LoadRacerByKey(racers::PickedRacerName, racers::PickedRacerCode))
          SetBoxText(1, Trim(racers::PickedRacerName));
        // These modes continue with the same racer at box 2. Deleting and renaming go on to box 1
        // below.
        if (EditRacerMode || BibEntryMode || LateEntryMode) {
          CurrentField = 2;
          FocusBox(2);
          RepaintEntryForm();
          return;
        }
      }
    }
  }
  CurrentField = 1;
  FocusBox(1);
  RepaintEntryForm();
}

}  // namespace entry
