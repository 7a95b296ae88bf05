/*
 * Turns a keyed run status into its stored form and resets the time and gate beside it, factors
 * run times, and decides where a record ends. Box numbers are screen positions that iFLD maps to
 * field numbers, and cFLD holds the field values. IsPastLastField reads the box texts, while
 * CheckedFieldCount reads the stored values, so a typed value counts there only once it is in its
 * field.
 */
#include "entry/RunStatus.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "entry/EntryFormState.h"
#include "points/ParaFactorText.h"
#include "points/ParaFactors.h"
#include "racefile/FieldTables.h"
#include "racefile/RecordFields.h"
#include "results/RunStatusCodes.h"
#include "session/EntryModes.h"

namespace rf = racefile::rf;

namespace entry {

namespace {

const char* const kError = "!!ERROR!!";

std::string& Value(int field) { return racefile::cFLD[static_cast<size_t>(field)][1]; }

// Gives 0 for a box outside the record, so neighbours such as box - 1 and box + 1 can be passed
// unchecked as long as callers test for a field above 0.
int FieldOfBox(int box) {
  return box >= 1 && box <= racefile::ActiveFieldCount ? racefile::iFLD[static_cast<size_t>(box)][0]
                                                       : 0;
}

// Writes field and box together so that a later save and the screen agree; a box without a field
// gets only its text.
void SetField(int box, const std::string& value) {
  if (const int field = FieldOfBox(box); field > 0) Value(field) = value;
  SetBoxText(box, value);
}

// The zero time in the time box's own format ("0000.00" for "#:##.##").
std::string ZeroTime(int timeBox) {
  if (timeBox < 1 || timeBox > racefile::ActiveFieldCount) return common::STRNUM(0, 4, 2);
  const racefile::FieldParm& parm = racefile::FldParm[static_cast<size_t>(timeBox)];
  return common::STRNUM(0, parm.IntDigits, parm.Decimals);
}

}  // namespace

std::string CheckRunStatus(const std::string& text, int box) {
  const std::string typed = common::TrimStr(text);
  std::string s = results::KeyedRunStatus(typed);
  const bool converted = s != typed;
  if (converted) SetBoxText(box, s);

  const int timeBox = box - 1, gateBox = box + 1;
  std::string storedTime;
  if (s.empty() && FieldOfBox(timeBox) > 0)
    storedTime = common::TrimStr(Value(FieldOfBox(timeBox)));

  // The box is changed to "DNS" but the entry is still refused, so time and gate stay untouched
  // until the new text is checked.
  if (RunNumber == 1 && s == "DNQ") {
    common::QueryBox(common::GetResString(4523), common::GetResString(1102),
                     common::GetResString(1082));
    SetBoxText(box, "DNS");
    RepaintEntryForm();
    return kError;
  }

  bool accepted = false;
  if (s == "DNS" || s == "NPS" || s == "DNF" || (s == "DNQ" && RunNumber == 2)) {
    SetField(timeBox, ZeroTime(timeBox));
    SetField(gateBox, "");
    RepaintEntryForm();
    accepted = true;
  } else if (s == "DSQ") {
    SetField(timeBox, ZeroTime(timeBox));
    RepaintEntryForm();
    accepted = true;
  } else if (s.empty()) {
    // A stored "0000.00" reads as 0 and counts as no time.
    accepted = common::LeadingNumber(storedTime) > 0;
  }
  if (!accepted && FocusTarget != timeBox) {
    common::ShowMsgNo(51);
    return kError;
  }
  if (!converted) ShowCheckedValue = false;
  return s;
}

std::string FactoredRunTime(const std::string& timeText, int box) {
  const int field = FieldOfBox(box) - 2;
  if (field < 1) return kError;
  std::string& factor = Value(rf::ParaFactor);
  if (!points::RaceParaFactors().isParaActive()) {
    Value(field) = ParaFactorText(Value(rf::Group), timeText, factor);
    return Value(field);
  }
  // Here the field takes the time as typed; the factored time goes only to the label and the
  // return value.
  Value(field) = timeText;
  const int label = racefile::FindShownField(static_cast<int16_t>(field));
  if (label == 0) return kError;
  const std::string result = ParaFactorText(Value(rf::Group), timeText, factor);
  if (result != kError) {
    SetLabelText(label, result);
    RepaintEntryForm();
  }
  return result;
}

bool IsPastLastField(int nextBox, bool exact) {
  const int c = nextBox - 1 < 0 ? 0 : nextBox - 1;
  const std::string t = common::TrimStr(BoxText(c));
  int last = racefile::ActiveFieldCount;
  if (RunNumber == 1 || RunNumber == 2) {
    // With "45.10" in box 2, last is 2, so moving to box 3 gives true, or false with exact.
    if (nextBox == 3) last = t.empty() ? 4 : 2;
    else if (nextBox == 4)
      last = t == "DNS" || t == "DNF" || t == "-" || t == "*" || t == "DNQ" ? 3 : 4;
  }
  return exact ? nextBox != last + 1 : nextBox > last;
}

int CheckedFieldCount() {
  const int n = racefile::ActiveFieldCount;
  if (!RunTimeMode || n != 4 || racefile::iFLD[1][0] != rf::Bib) return n;
  const std::string bib = common::TrimStr(Value(FieldOfBox(1)));
  std::string time = common::TrimStr(Value(FieldOfBox(2)));
  if (time.empty()) time = "0";
  const std::string status = common::TrimStr(Value(FieldOfBox(3)));
  const std::string gate = common::TrimStr(Value(FieldOfBox(4)));
  const double t = common::LeadingNumber(time);
  // Without a bib, or with nothing entered after it, no shortcut applies.
  if (bib.empty() || (t == 0 && status.empty() && gate.empty())) return n;
  if (t > 0) return 2;
  // "DSQ" falls out here with the full count, so its gate is checked too.
  if (status != "DNS" && status != "DNF" && status != "-" && status != "*") return n;
  return gate.empty() ? 3 : n;
}

}  // namespace entry
