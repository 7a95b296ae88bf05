/*
 * Holds the box texts, enabled flags and label texts in private arrays and copies record values
 * from racefile::cFLD into them. The single setters change only an array or a request variable; a
 * window learns of it when RepaintEntryForm runs, which ClearEntryForm and ShowEntryFields do at
 * their end. ClearFieldValues works on the record instead and leaves the boxes as they are, so
 * blanking both record and form takes both calls.
 */
#include "entry/EntryFormState.h"

#include <array>

#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"

namespace entry {

bool ShowCheckedValue = false;
bool ValidatingAllFields = false;
int16_t FocusTarget = 0;
int16_t CurrentField = 0;
bool RacerReloadPending = false;
bool RenameBlocked = false;
bool LastFieldPassed = false;
bool TimeFieldFocused = false;
bool SkipSeriesOptions = false;
int16_t FocusRequest = 0;
bool EnterKeyRequest = false;
std::function<void()> EntryFormChanged;

namespace {

// Box numbers index the arrays directly, so element 0 stays unused.
constexpr int kMaxBoxes = racefile::kFieldRows - 1;
std::array<std::string, kMaxBoxes + 1> boxTexts;
// Stored inverted, so the zero-filled start state means enabled.
std::array<bool, kMaxBoxes + 1> boxDisabled{};
std::array<std::string, racefile::kLabelRows> labelTexts;

// ActiveFieldCount limits the boxes in use, kMaxBoxes the array; both must hold before indexing.
bool IsBox(int box) { return box >= 1 && box <= racefile::ActiveFieldCount && box <= kMaxBoxes; }
bool IsLabel(int slot) {
  return slot >= 1 && slot <= racefile::ShownFieldCount && slot < racefile::kLabelRows;
}

}  // namespace

std::string BoxText(int box) { return IsBox(box) ? boxTexts[static_cast<size_t>(box)] : ""; }

void SetBoxText(int box, const std::string& text) {
  if (IsBox(box)) boxTexts[static_cast<size_t>(box)] = text;
}

bool BoxEnabled(int box) { return IsBox(box) && !boxDisabled[static_cast<size_t>(box)]; }

void EnableBox(int box, bool enabled) {
  if (IsBox(box)) boxDisabled[static_cast<size_t>(box)] = !enabled;
}

std::string LabelText(int slot) {
  return IsLabel(slot) ? labelTexts[static_cast<size_t>(slot)] : "";
}

void SetLabelText(int slot, const std::string& text) {
  if (IsLabel(slot)) labelTexts[static_cast<size_t>(slot)] = text;
}

// Only records the request, a later one replacing it. The number is not checked as a box, because
// codes such as kFocusSave lie beyond the boxes.
void FocusBox(int box) { FocusRequest = static_cast<int16_t>(box); }

void SendEnterKey() { EnterKeyRequest = true; }

void RepaintEntryForm() {
  if (EntryFormChanged) EntryFormChanged();
}

void ClearFieldValues(const std::string& start, int count) {
  const std::string s = common::TrimStr(start);
  int first = 1;
  // With start "5" and count 8, fields 5 to 8 are emptied; "ALL" is no number and starts at 1.
  if (common::IsNumericText(s, false, false)) first = static_cast<int>(common::LeadingNumber(s));
  if (first < 1) first = 1;
  for (int k = first; k <= count && k < racefile::kFieldRows; ++k)
    racefile::cFLD[static_cast<size_t>(k)][1].clear();
  for (int j = 1; j <= racefile::ShownFieldCount; ++j) {
    const int k = racefile::ShownFields[static_cast<size_t>(j)];
    if (k >= 1 && k < racefile::kFieldRows) racefile::cFLD[static_cast<size_t>(k)][1].clear();
  }
}

void ClearEntryForm(const std::string& start, int end) {
  if (start == "ALL") {
    for (int i = 1; i <= racefile::ActiveFieldCount; ++i) SetBoxText(i, "");
    for (int j = 1; j <= racefile::ShownFieldCount; ++j) SetLabelText(j, "");
  } else {
    const int first = static_cast<int>(common::LeadingNumber(start));
    // Value labels stay untouched here, and SetBoxText ignores numbers outside the boxes.
    for (int i = first; i <= end; ++i) SetBoxText(i, "");
  }
  RepaintEntryForm();
}

void ShowEntryFields(int from, int to) {
  for (int i = from; i <= to; ++i) {
    // A skipped box keeps its old text; the labels below are refreshed whatever the range.
    if (!IsBox(i)) continue;
    const int k = racefile::iFLD[static_cast<size_t>(i)][0];
    if (k >= 1 && k < racefile::kFieldRows)
      SetBoxText(i, common::TrimStr(racefile::cFLD[static_cast<size_t>(k)][1]));
  }
  for (int j = 1; j <= racefile::ShownFieldCount; ++j) {
    const int k = racefile::ShownFields[static_cast<size_t>(j)];
    if (k >= 1 && k < racefile::kFieldRows)
      SetLabelText(j, common::TrimStr(racefile::cFLD[static_cast<size_t>(k)][1]));
  }
  RepaintEntryForm();
}

int BoxOfField(int field) {
  if (field < 1 || field >= racefile::kFieldRows) return 0;
  const int box = racefile::iFLD[static_cast<size_t>(field)][5];
  // Column 5 is read by field and column 0 by box, and the two must agree: field 7 pointing to box
  // 3 gives 3 only if box 3 holds field 7, otherwise 0.
  return IsBox(box) && racefile::iFLD[static_cast<size_t>(box)][0] == field ? box : 0;
}

void ResetEntryFormState() {
  ShowCheckedValue = false;
  ValidatingAllFields = false;
  FocusTarget = 0;
  CurrentField = 0;
  RacerReloadPending = false;
  RenameBlocked = false;
  LastFieldPassed = false;
  TimeFieldFocused = false;
  SkipSeriesOptions = false;
  FocusRequest = 0;
  EnterKeyRequest = false;
  // Drops the window's callback too, so a window has to set it after this call.
  EntryFormChanged = nullptr;
  boxTexts.fill("");
  boxDisabled.fill(false);
  labelTexts.fill("");
}

}  // namespace entry
