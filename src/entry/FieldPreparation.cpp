/*
 * Turns the stored value of a box into the text offered for editing. PrepareEntryField finds the
 * box's field in iFLD, branches on RecType and leaves racer fields to PrepareRacerField, while
 * small helpers strip units and alignment blanks. The text travels back as the return value;
 * ShowCheckedValue and TimeFieldFocused carry the rest of the answer to the form and are set anew
 * on each call. On racer boxes the call does more than format: it can store seed points, advance
 * the automatic numbers and mark the bib box as the start of a new racer.
 */
#include "entry/FieldPreparation.h"

#include "common/ErrorMessageBox.h"
#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "entry/EntryFormState.h"
#include "racefile/FieldNumberText.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryElevations.h"
#include "racefile/RecordFields.h"
#include "racers/RacerSave.h"
#include "racers/RacerState.h"
#include "session/EntryModes.h"
#include "shell/StatusCommands.h"

namespace rf = racefile::rf;
namespace hf = racefile::hf;
namespace jf = racefile::jf;
namespace ff = racefile::ff;

namespace entry {

namespace {

// Spelled like kEntryError in FieldChecks.h, which is not included here, so the two texts have to
// change together.
const char* const kError = "!!ERROR!!";

std::string& Value(int field) { return racefile::cFLD[static_cast<size_t>(field)][1]; }

// The official opens each three-field jury record.
bool IsOfficialField(int field) {
  // The remainder 1 picks the first field of each group of three, which holds only while the
  // TechnicalDelegate field number is itself one above a multiple of three.
  return field >= jf::TechnicalDelegate && field <= jf::ChiefOfTiming && field % 3 == 1;
}

// The finish elevation of a course can be typed once its start elevation is known.
std::string FinishElevationForEdit(double start, const std::string& text) {
  // A start of 0 means not known yet, so the box stays closed until the start elevation is there.
  if (start == 0) {
    common::ShowErrorMessage(1134);
    return kError;
  }
  return FirstWord(text);
}

// The drop follows from both elevations; it is refused while they are missing or reversed.
std::string VerticalDropForEdit(double start, double finish, const std::string& text) {
  if (start == 0 || finish == 0) {
    common::ShowErrorMessage(1135);
    return kError;
  }
  // Equal elevations are refused too, as they leave no drop.
  if (!(start > finish)) {
    common::ShowErrorMessage(1136);
    return kError;
  }
  return FirstWord(text);
}

// The next automatic number of the bib-entry mode for an empty box of a named racer.
void HandOutNext(int& last, std::string& text, std::string& r) {
  // The number is advanced before it is used, so last is the one handed out most recently: with
  // last at 12 the box gets 13. A last of 0 or below hands out nothing.
  if (!BibEntryMode) return;
  if (common::TrimStr(Value(rf::Name)).empty() || !common::TrimStr(text).empty() || last <= 0)
    return;
  ++last;
  text = std::to_string(last);
  r = text;
}

std::string PrepareRacerField(int box, int field, std::string& text) {
  std::string r = text;
  switch (field) {
    case rf::Name: return racers::FormatRacerName(text);
    case rf::SeedPoints: {
      r = shell::EnterRacerPoints(text);
      // A blank answer refuses the box before this function stores any points or rank.
      if (common::TrimStr(r).empty()) return kError;
      Value(rf::SeedPoints) = r;
      if (common::TrimStr(racefile::RaceDiscipline) == "SX") {
        if (common::TrimStr(racers::SxSeedRank).empty()) racers::SxSeedRank = "0";
        Value(rf::SxSeedRank) = common::STRNUM(common::LeadingNumber(racers::SxSeedRank), 4, 3);
      } else {
        // The rank belongs to ski cross only; clearing it keeps an earlier rank from staying in
        // the record under another discipline.
        Value(rf::SxSeedRank).clear();
      }
      // The points are settled: the focus moves on as an Enter in the box would move it,
      // when it came on from the box before. Come back to (Shift+Tab from Save, a click),
      // the box keeps the focus.
      if (CurrentField == 0 || CurrentField == box - 1) SendEnterKey();
      return r;
    }
    case rf::Bib:
      HandOutNext(racers::LastAutoBib, text, r);
      // Makes CheckBibField treat the bib typed next as the start of a racer and load that racer.
      if (RunTimeMode) LastFieldPassed = true;
      return r;
    case rf::Run1Start: HandOutNext(racers::LastAutoStart, text, r); return r;
    case rf::Run1Entered:
    case rf::Run2Entered:
      TimeFieldFocused = true;
      return racefile::NormaliseNumberText(text, field);
    default: ShowCheckedValue = false; return r;
  }
}

}  // namespace

std::string PrepareEntryField(int box, std::string& text) {
  // A box outside the table gives field 0 instead of a read past iFLD.
  const int field =
      box >= 1 && box < racefile::kFieldRows ? racefile::iFLD[static_cast<size_t>(box)][0] : 0;
  ShowCheckedValue = true;
  TimeFieldFocused = false;
  std::string r = text;
  if (RecType == "HDR") {
    // Title lines need no branch of their own: the trim at the end removes their centring.
    if (!(field >= hf::Title1 && field <= hf::Title5)) ShowCheckedValue = false;
  } else if (RecType == "JRY") {
    if (IsOfficialField(field)) {
      r = OfficialNameForEdit(text);
    } else if (field == jf::StartElevation || field == jf::StartElevation2 ||
               field == jf::CourseLength || field == jf::CourseLength2) {
      r = FirstWord(text);
    } else if (field == jf::FinishElevation) {
      r = FinishElevationForEdit(racefile::StartElevation1, text);
    } else if (field == jf::FinishElevation2) {
      r = FinishElevationForEdit(racefile::StartElevation2, text);
    } else if (field == jf::VerticalDrop) {
      r = VerticalDropForEdit(racefile::StartElevation1, racefile::FinishElevation1, text);
    } else if (field == jf::VerticalDrop2) {
      r = VerticalDropForEdit(racefile::StartElevation2, racefile::FinishElevation2, text);
    } else {
      ShowCheckedValue = false;
    }
  } else if (RecType == "FOR") {
    if (field >= ff::CourseSetter && field <= ff::Forerunner6Run2) r = OfficialNameForEdit(text);
    else if (field == ff::StartTime || field == ff::StartTime2)
      r = racefile::NormaliseNumberText(text, field);
    else ShowCheckedValue = false;
  } else if (RecType == "WTH") {
    ShowCheckedValue = false;
  } else if (RecType == "RCR") {
    r = PrepareRacerField(box, field, text);
  }
  return r == kError ? r : common::TrimStr(r);
}

std::string FirstWord(const std::string& text) {
  std::string s = common::TrimStr(text);
  // The single blank makes the search below succeed at position 0, so an empty text gives ""
  // without reaching the number test.
  if (s.empty()) s = " ";
  // "1850 m" gives "1850"; the unit needs a blank before it to be split off.
  if (const size_t blank = s.find(' '); blank != std::string::npos)
    return common::TrimStr(s.substr(0, blank));
  return common::IsNumericText(s, false, false) ? s : "";
}

std::string OfficialNameForEdit(const std::string& text) {
  const std::string s = common::TrimStr(text);
  if (s.empty()) return s;
  // Only the run of blanks before the last word shrinks; blanks further left in the name stay as
  // they are.
  const size_t blank = s.rfind(' ');
  if (blank == std::string::npos) return s;
  std::string before = s.substr(0, blank);
  before.erase(before.find_last_not_of(' ') + 1);
  return before + " " + s.substr(blank + 1);
}

}  // namespace entry
