/*
 * Checks and completes what is typed on the racer screen, and loads racers through it.
 * CheckRacerName and CheckBibField look up the typed value, find its position in racers::IndexPos
 * and read the matching record into cFLD; the other checks test or rewrite single values by the
 * stored name, race level and entry mode. A check returns true to refuse, and ShowCheckedValue
 * tells the form whether to write the text back. Some state outlives a call: CheckBibField sets
 * the run-2 block that CheckRunTimeEntry obeys, so a bib has to be checked before its times.
 */
#include "entry/RacerChecks.h"

#include <algorithm>
#include <cmath>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/RacerTexts.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "entry/EntryFormState.h"
#include "platform/Clock.h"
#include "points/DisciplineChange.h"
#include "racefile/AgeCategory.h"
#include "racefile/CategoryLevel.h"
#include "racefile/FieldNumberText.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racers/RacerIndex.h"
#include "racers/RacerSave.h"
#include "racers/RacerState.h"
#include "results/BibTable.h"
#include "session/CalcState.h"
#include "session/EntryModes.h"

namespace rf = racefile::rf;

namespace entry {

// True once AskAutoNumbering has put its question; the next differing number of a named racer then
// passes without one and clears the flag.
bool AutoBibAsked = false;
bool AutoStartAsked = false;
// Bib of the racer loaded for run 2 whose run-1 status contains a "D", else 0. While it is above
// 0, run-2 times are refused outside LGR races.
int16_t BlockedRun2Bib = 0;

namespace {

constexpr int kEarliestBirthYear = 1900;

std::string& Value(int field) { return racefile::cFLD[static_cast<size_t>(field)][1]; }

bool Named() { return !common::TrimStr(Value(rf::Name)).empty(); }

std::string Level() { return common::TrimStr(racefile::RaceLevel); }

long WholeValue(const std::string& text) {
  // Rounds to the nearest whole number, halves away from zero: "12.5" gives 13.
  return std::lround(common::LeadingNumber(common::TrimStr(text)));
}

// A card code as the index keys and the racer file hold it: right-aligned in 7, a longer
// code keeping its last 7.
std::string Card7(const std::string& code) {
  if (code.size() >= 7) return code.substr(code.size() - 7);
  return std::string(7 - code.size(), ' ') + code;
}

// Numbers of bibs and start positions right-aligned in 3.
std::string Number3(const std::string& text) {
  const std::string digits = std::to_string(WholeValue(text));
  // Longer numbers stay whole, unlike in Card7: "7" gets two blanks in front, "1234" is unchanged.
  return digits.size() >= 3 ? digits : std::string(3 - digits.size(), ' ') + digits;
}

int FieldOfBox(int box) {
  // Giving 0 outside the table lets the checks ask for the box before or after their own without a
  // range test.
  return box >= 1 && box < racefile::kFieldRows ? racefile::iFLD[static_cast<size_t>(box)][0] : 0;
}

// In these modes a name that is found makes CheckRacerName load that racer's record.
bool IsRacerLoadingMode() {
  return ChangeNameMode || EditRacerMode || DeleteRacerMode || BibEntryMode || LateEntryMode;
}

// Add mode: refused only when the racer of this name and card is already in the race.
bool CheckNewRacerName(const std::string& name, const std::string& cardCode) {
  if (racefile::RacerCount == 0) return false;
  // The index search takes its key from the record, so the new name and card stand there only for
  // the search and the old values return afterwards.
  const std::string oldName = Value(rf::Name), oldCode = Value(rf::Card);
  Value(rf::Name) = name;
  Value(rf::Card) = Card7(cardCode);
  racers::FindRacerInIndex();
  Value(rf::Name) = oldName;
  Value(rf::Card) = oldCode;
  if (racers::IndexPos <= 0) return false;
  common::ShowMsgNo(1);
  ClearEntryForm("ALL", 0);
  ClearFieldValues("ALL", rf::Run2Gate);
  ShowCheckedValue = false;
  return true;
}

// The name and card of another racer than the one being edited or renamed.
bool RefuseOtherRacer() {
  RenameBlocked = true;
  common::ShowMsgNo(1);
  // Drops the match, so no later step takes the other racer's position for this one.
  racers::IndexPos = 0;
  ShowCheckedValue = false;
  return true;
}

}  // namespace

// In add mode only a duplicate is looked for. Otherwise the racer is searched by name and card,
// then with the picked racer's card, then in the loading modes except renaming by name alone. A
// racer found under a name other than the one in the record is loaded; the same name with another
// card is compared with the picked racer.
bool CheckRacerName(std::string& name, const std::string& cardCode) {
  ShowCheckedValue = true;
  name = common::TrimStr(name);
  if (name.empty()) return false;
  // Tested while inner blanks are still "~", so a lone "VAN~DYK" is refused instead of passing as
  // last and first name.
  if (name.find(' ') == std::string::npos) {
    common::ShowMsgNo(31);
    ShowCheckedValue = false;
    return true;
  }
  name = common::TildeToBlank(name);
  if (AddRacerMode) return CheckNewRacerName(name, cardCode);

  if (racefile::RacerCount == 0) {
    common::ShowMsgNo(3);
    ShowCheckedValue = false;
    return true;
  }
  const std::string oldName = Value(rf::Name), oldCode = Value(rf::Card);
  Value(rf::Name) = name;
  Value(rf::Card) = cardCode;
  racers::FindRacerInIndex();
  // A typed card that finds nobody is tried again with the card of the picked racer.
  if (!common::TrimStr(cardCode).empty() && racers::IndexPos <= 0 && racers::PickListReload) {
    if (racers::EnteredCardCode != racers::PickedRacerCode)
      Value(rf::Card) = racers::PickedRacerCode;
    racers::FindRacerInIndex();
    // The picked card served the search only; the record gets its former card back, in the
    // discipline's own card field too. IndexPos keeps the result of the second search.
    if (racers::EnteredCardCode != racers::PickedRacerCode) {
      Value(rf::Card) = oldCode;
      Value(common::TrimStr(racefile::RaceDiscipline) == "SX" ? rf::SxCard : rf::AlpineCard) =
          oldCode;
    }
  }

  // A name typed with no racer picked, or another racer's card left from the last pick,
  // finds the one racer of that name whatever his card.
  if (racers::IndexPos <= 0 && IsRacerLoadingMode() && !ChangeNameMode)
    racers::FindRacerByNameOnly();

  if (racers::IndexPos <= 0) {
    if (ChangeNameMode) return false;  // the racer's new name
    ClearEntryForm("ALL", 0);
    ClearFieldValues("ALL", rf::Run2Gate);
    // The name goes into the record just long enough for box 1 to show it, then is cleared so that
    // the record names no unknown racer.
    Value(rf::Name) = racers::FormatRacerName(name);
    ShowEntryFields(1, 1);
    Value(rf::Name).clear();
    common::ShowMsgNo(2);
    ShowCheckedValue = false;
    // Makes the next name found load its record even when it equals the one already there.
    RacerReloadPending = true;
    return true;
  }

  const int32_t foundRecord = racers::RacerRecNos[static_cast<size_t>(racers::IndexPos)];
  // A rename may never take the name and card of another racer of the race: loading that
  // racer here would let the save write over its record.
  if (ChangeNameMode && racers::PickedRecordNo > 0 && foundRecord != racers::PickedRecordNo) {
    Value(rf::Name) = oldName;
    Value(rf::Card) = oldCode;
    return RefuseOtherRacer();
  }

  if (common::TrimStr(name) != common::TrimStr(oldName) || RacerReloadPending) {
    // Loading would replace the values in the other boxes, so it is left out while the whole form
    // is being validated.
    if (!IsRacerLoadingMode() || ValidatingAllFields) return false;
    bool refused = false;
    // A result other than 0 means the record was not read: name and card go back to what they were
    // and the name is refused.
    if (racefile::ReadRacerRecord(foundRecord) != 0) {
      Value(rf::Name) = oldName;
      Value(rf::Card) = oldCode;
      ShowCheckedValue = false;
      refused = true;
    } else {
      if (common::TrimStr(racefile::RaceDiscipline) == "SX")
        racers::SxSeedRank = Value(rf::SxSeedRank);
      RacerReloadPending = false;
    }
    if (ChangeNameMode || DeleteRacerMode) racers::PickedRacerName = name;
    ShowEntryFields(1, racefile::ActiveFieldCount);
    racers::RecordChanged = false;
    return refused;
  }

  // From here the racer was found under an unchanged name. Only an edit of a picked racer goes on,
  // to make sure a changed card does not lead to another racer of the same name.
  if (!(EditRacerMode && racers::PickListReload)) return false;
  if (common::UCase(common::TrimStr(Value(rf::Name))) !=
      common::UCase(common::TrimStr(racers::PickedRacerName)))
    return false;
  if (common::TrimStr(Value(rf::Card)) == common::TrimStr(racers::PickedRacerCode)) {
    racers::PickListReload = false;
    return false;
  }
  if (foundRecord == racers::PickedRecordNo) return false;
  return RefuseOtherRacer();
}

// Refuses nothing: it only rewrites the code. A named racer without a card, or a code with no
// number in front, gets seven zeros.
bool CheckCardCode(std::string& code) {
  const std::string trimmed = common::TrimStr(code);
  if (trimmed.empty()) {
    if (Named()) code = "0000000";
    else ShowCheckedValue = false;
    return false;
  }
  if (common::LeadingNumber(trimmed) == 0) {
    code = "0000000";
    return false;
  }
  // "9", "99999" and "9999999" all end up as "999999".
  if (trimmed == "9999999") code = "999999";
  if (trimmed == "9" || trimmed == "99999") code = "999999";
  return false;
}

// Refuses nothing. A named racer without points gets "999.00", except in SRS races, where the
// field may stay blank.
bool CheckSeedPoints(std::string& points) {
  const std::string level = Level();
  const std::string discipline = common::TrimStr(racefile::RaceDiscipline);
  if (common::TrimStr(points).empty()) {
    if (Named() && level != "SRS") {
      points = "999.00";
      points::StoreDisciplinePoints(discipline, points);
      ShowCheckedValue = true;
    } else {
      ShowCheckedValue = false;
    }
    return false;
  }
  // Under any other level typed points are accepted but not passed on to the discipline's points.
  if (level == "FIS" || level == "NAT" || level == "SRS")
    points::StoreDisciplinePoints(discipline, points);
  ShowCheckedValue = false;
  return false;
}

// The number is aligned in each mode, but a bib is required only in the three modes tested here,
// and a racer is loaded only when LastFieldPassed says that a new one begins.
bool CheckBibField(std::string& bib) {
  if (!common::TrimStr(bib).empty()) bib = Number3(bib);
  if (!(BibEntryMode || LateEntryMode || RunTimeMode)) return false;
  if (common::TrimStr(bib).empty() || WholeValue(bib) == 0) {
    if (!SkipBlankBibMessage) common::ShowMsgNo(20);
    // The flag silences a single message, so it is dropped even when it was used.
    SkipBlankBibMessage = false;
    return true;
  }
  if (!LastFieldPassed) return false;

  // The bib starts the next racer: the racer who has it is loaded.
  Value(rf::Bib) = bib;
  // Searches for the bib just put into the record; an IndexPos of 0 afterwards means that nobody
  // has it.
  results::FindBibInTable();
  if (racers::IndexPos == 0) {
    ClearEntryForm("ALL", 0);
    // Rows from 2 (kept as a row number: the shown fields are cleared with it anyway).
    ClearFieldValues("2", racefile::ActiveFieldCount);
    ShowEntryFields(1, 1);
    common::ShowMsgNo(50);
    // In run-time entry the form is empty again: the bib typed next starts a racer and is
    // looked up, or the time typed for it would be stored nowhere.
    LastFieldPassed = RunTimeMode;
    return true;
  }
  // The racer before may have left these boxes locked, so they are opened before this one is
  // judged.
  if (RunNumber == 2)
    for (int box = 2; box <= 4; ++box) EnableBox(box, true);
  BlockedRun2Bib = 0;
  // The position here belongs to the bib table and so goes through SortRecNo, not through
  // RacerRecNos as after a name search.
  racefile::ReadRacerRecord(racefile::SortRecNo[static_cast<size_t>(racers::IndexPos)]);
  // "DNS", "DNF" and "DSQ" all contain a "D": such a racer gets no run-2 time, the gate is emptied
  // and the boxes are locked.
  if (RunNumber == 2 && Level() != "LGR" && !TrainingRun2Mode &&
      Value(rf::Run1Status).find('D') != std::string::npos) {
    BlockedRun2Bib = static_cast<int16_t>(std::clamp(WholeValue(Value(rf::Bib)), 0L, 32767L));
    Value(rf::Run2Gate).clear();
    for (int box = 2; box <= 4; ++box) EnableBox(box, false);
  }
  ShowEntryFields(1, racefile::ActiveFieldCount);
  // Without this, checking the same bib again would read the record anew over the values typed
  // since.
  LastFieldPassed = false;
  return false;
}

// Alignment applies in each mode, the range only in these three: with 60 racers, position 61 is
// refused with message 4.
bool CheckStartField(std::string& position) {
  if (!common::TrimStr(position).empty()) position = Number3(position);
  if (!(BibEntryMode || LateEntryMode || ChangeStartMode)) return false;
  const long value = WholeValue(position);
  if (common::TrimStr(position).empty() || value == 0) {
    common::ShowMsgNo(20);
    return true;
  }
  if (value > racefile::RacerCount) {
    common::ShowMsgNo(4);
    return true;
  }
  return false;
}

// Offers to continue the automatic numbering from a number typed by hand. After the answer 1 on
// 20, HandOutNext gives the next named racer with an empty box 21.
void AskAutoNumbering(int field, const std::string& accepted, const std::string& storedValue) {
  if (!BibEntryMode || ValidatingAllFields) return;
  const bool bib = field == rf::Bib;
  int& last = bib ? racers::LastAutoBib : racers::LastAutoStart;
  bool& asked = bib ? AutoBibAsked : AutoStartAsked;
  const long value = WholeValue(accepted);
  // A number equal to the last one came from the numbering itself or continues it, so there is
  // nothing to ask.
  if (value == last || !Named()) return;
  if (asked) {
    asked = false;
    return;
  }
  const std::string stored = common::TrimStr(storedValue);
  // The question is put only when the racer had no number before; a start position equal to the
  // last automatic one counts as none.
  const bool free =
      bib ? stored.empty() : stored.empty() || WholeValue(stored) == racers::LastAutoStart;
  if (!free) return;
  asked = true;
  const int answer = common::QueryBox(
      common::GetResString(bib ? 2014 : 2015) + "\r" + common::GetResString(2016) + " " + accepted,
      common::GetResString(1100), common::GetResString(2142));
  if (answer != 1) return;
  last = static_cast<int>(value);
  // A new bib sequence lets the start positions be asked about again.
  if (bib) AutoStartAsked = false;
}

// A blank year is refused only for a named racer whose category depends on it. With
// CategoryFromBirthYear set, an accepted year also fills the category and moves the focus to the
// club.
bool CheckBirthYear(std::string& year) {
  const std::string y = common::TrimStr(year);
  if (y.empty()) {
    if (!Named() || !CategoryFromBirthYear) {
      ShowCheckedValue = false;
      return false;
    }
    common::ShowMsgNo(32);
    return true;
  }
  // Only four digits make a birth year: "19a5" or "-123" are no year at all.
  if (y.size() != 4 ||
      !std::all_of(y.begin(), y.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    common::ShowMsgNo(32);
    return true;
  }
  const long value = WholeValue(y);
  // Both ends are allowed: 1900 and the current year pass.
  if (value > platform::Now().year || value < kEarliestBirthYear) {
    common::ShowMsgNo(33);
    return true;
  }
  year = y;
  if (CategoryFromBirthYear) {
    // Set only while the window is open: left set after it, the box reached next would
    // pass over its check and lose what is typed into it (the club).
    common::DialogOpen = true;
    const SpecialCategoryTicks ticks = AskSpecialCategory(common::TrimStr(Value(rf::Category)));
    common::DialogOpen = false;
    std::string code = SpecialCategoryStartCode(ticks);
    std::string birthYear = y;
    const std::string category = CategoryByRaceLevel(code, birthYear);
    Value(rf::Category) = category;
    SetBoxText(BoxOfField(rf::Category), category);
    FocusBox(BoxOfField(rf::Club));
    RepaintEntryForm();
  }
  ShowCheckedValue = false;
  return false;
}

// A nation is required only of a named racer in a FIS race; otherwise the box may stay blank.
bool CheckNation(const std::string& nation) {
  if (Level() == "FIS" && Named() && common::TrimStr(nation).empty()) {
    common::ShowMsgNo(20);
    return true;
  }
  return false;
}

bool CheckRacerGender(const std::string& gender) {
  // Compared exactly, so a small letter or an added blank is refused.
  if (gender != "F" && gender != "M") {
    common::ShowMsgNo(14);
    return true;
  }
  const std::string raceGender = common::TrimStr(racefile::RaceGender);
  // A race of both genders takes racers of either.
  if (Level() == "LGR" || raceGender == "B" || gender == raceGender) return false;
  common::ShowMsgNo(119);
  return true;
}

// Reads the status from the box before the gate. Without a status, or with DNS or DNF, the gate is
// emptied; DSQ requires one, and a gate of 0 counts as missing.
bool CheckDsqGate(std::string& gate, int box) {
  const int statusField = FieldOfBox(box - 1);
  const std::string status = statusField > 0 ? common::TrimStr(Value(statusField)) : "";
  if (status == "DNS" || status == "DNF" || status.empty()) {
    gate.clear();
    return false;
  }
  if (status != "DSQ") return false;
  if (WholeValue(gate) == 0) gate.clear();
  if (!common::TrimStr(gate).empty()) return false;
  common::ShowMsgNo(52);
  return true;
}

// Relies on the order of the boxes: the status follows the time, and the gate follows the status.
bool CheckRunTimeEntry(std::string& time, int box) {
  const int field = FieldOfBox(box);
  // A time with minutes is turned into seconds: "1:02.35" counts as 62.35.
  if (time.find(':') != std::string::npos)
    time = common::STRNUM(common::TimeToSeconds(time), -3, 2);
  // Compared as numbers and before the new time is stored, so "62.5" against "62.50" asks for no
  // new calculation.
  if (field > 0 && common::LeadingNumber(time) != common::LeadingNumber(Value(field)))
    results::RecalcNeeded = true;
  if (RunNumber == 2 && Level() != "LGR" && BlockedRun2Bib > 0) {
    SetBoxText(box, "");
    if (field > 0) Value(field).clear();
    RepaintEntryForm();
    return true;
  }
  time = racefile::FormatFieldNumber(time, box);
  const double value = common::LeadingNumber(time);
  const int statusField = FieldOfBox(box + 1);
  // A time rules out a status and a gate, so the two boxes after it are emptied in the record and
  // on the form.
  if (value > 0) {
    for (int next = box + 1; next <= box + 2 && next <= racefile::ActiveFieldCount; ++next) {
      Value(FieldOfBox(next)).clear();
      SetBoxText(next, "");
    }
    RepaintEntryForm();
  }
  if (value != 0) return false;
  // A missing time is fine when a status explains it, or when the focus is already being sent to
  // another box.
  if ((statusField > 0 && !common::TrimStr(Value(statusField)).empty()) || FocusTarget != 0)
    return false;
  common::ShowMsgNo(53);
  return true;
}

// Returns only the state that outlives a call in this file to its start values; the record, the
// form and the entry modes stay as they are.
void ResetRacerChecks() {
  AutoBibAsked = false;
  AutoStartAsked = false;
  BlockedRun2Bib = 0;
}

}  // namespace entry
