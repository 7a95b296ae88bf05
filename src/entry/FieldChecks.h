#pragma once
// The one check every typed value of the entry form passes: by record type (RecType) and
// field it selects the check of the header, jury, forerunner, weather or racer screen and
// returns the value to store, reformatted, or "!!ERROR!!" after the check's own message. A
// refused value is never stored by the form. Also the copy of the record's values kept
// while the racer viewer is open over the form.
// The birth-year check asks the special categories through entry::ShowSpecialCategoryDialog
// (racefile/AgeCategory), which frmOptCat sets. A discipline typed on the header reaches the
// racers' seed points only when the header is saved; the jury's feet become metres only by the
// form's save (WriteJuryFile(true)). The jury's elevations, drops and lengths keep their unit in
// the record (never on an empty value), while their boxes show the number and the unit caption
// beside them the unit.
#include <array>
#include <string>

namespace entry {

inline constexpr const char* kEntryError = "!!ERROR!!";

// The value of box `box` (field racefile::iFLD[box][0]) to store, or kEntryError. Commas
// typed on the jury, forerunner and racer screens become blanks. cardCode is the card that
// goes with a racer name (only the name check reads it). Sets ShowCheckedValue: whether
// the form writes the value back into the box. May fill or clear other fields of the
// record and change the form's boxes.
std::string ValidateEntryField(int box, const std::string& text, const std::string& cardCode);

// The record's values kept while the racer viewer fills racefile::cFLD with other racers.
extern std::array<std::string, 49> SavedFieldValues;  // 1..48
extern bool FieldValuesSaved;
// "Save": copies fields 1..48 unless a copy is kept already. "Release": puts a kept copy
// back and drops it. Any other command does nothing.
void SaveRestoreFields(const std::string& command);

// No copy kept (tests).
void ResetFieldChecks();

}  // namespace entry
