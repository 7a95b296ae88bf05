#pragma once
// The entry form as its checks see it, without a window: the flags the form and the field
// checks share, and the texts, enabled states and focus request of the form's boxes and
// value labels. The checks change the boxes only here; the window (frmEntry) shows what
// this model holds whenever EntryFormChanged is called, and writes typed text back with
// SetBoxText. Boxes are numbered 1..ActiveFieldCount, value labels 1..ShownFieldCount
// (racefile::FieldTables); an index outside gives an empty text and is never stored.
// The field rules (entry::ValidateEntryField, PrepareEntryField in entry/FieldChecks and
// FieldPreparation, with the checks of HeaderChecks, RacerChecks and RunStatus) read and change the
// record's values in racefile::cFLD and the boxes only through this model, so tests read it. A
// window over the form sets common::DialogOpen only while it is open, so the box reached after it
// is checked and stored.
#include <cstdint>
#include <functional>
#include <string>

namespace entry {

// Flags of the entry form that the checks read or set.
extern bool ShowCheckedValue;     // the checked or prepared value goes back into the box
extern bool ValidatingAllFields;  // a save is checking every box
extern int16_t FocusTarget;       // the box the focus is moving to, 0 none
extern int16_t CurrentField;      // the box last focused
extern bool RacerReloadPending;   // the next name check loads the racer
extern bool RenameBlocked;        // the edited name and card belong to another racer
extern bool LastFieldPassed;      // the bib typed next is looked up as a new racer
extern bool TimeFieldFocused;     // a run-time box has the focus (F8 works)
extern bool SkipSeriesOptions;    // leaving the level box opens no series options

// Box and label texts as the form shows them.
std::string BoxText(int box);
void SetBoxText(int box, const std::string& text);
bool BoxEnabled(int box);
void EnableBox(int box, bool enabled);
std::string LabelText(int slot);
void SetLabelText(int slot, const std::string& text);

// Requests for the window: the box to focus next (0 none) and one Enter key to be sent.
extern int16_t FocusRequest;
extern bool EnterKeyRequest;
void FocusBox(int box);
void SendEnterKey();

// Set by the window while it is loaded: shows the model again (texts, enabled states,
// focus and key requests, which it then clears).
extern std::function<void()> EntryFormChanged;
void RepaintEntryForm();

// Empties the values of field numbers start..count (start a number text; empty or not a
// number means 1), then the value of every value-only field.
void ClearFieldValues(const std::string& start, int count);
// start "ALL": every box and value label emptied (end ignored); otherwise boxes start..end.
void ClearEntryForm(const std::string& start, int end);
// Boxes from..to show their fields' trimmed values, every value label its field's.
void ShowEntryFields(int from, int to);

// The box that edits a field, 0 when the field has no box.
int BoxOfField(int field);

// Everything back to an empty form (tests, and the form's load).
void ResetEntryFormState();

}  // namespace entry
