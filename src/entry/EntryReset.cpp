/*
 * Resets the form's state first, then the form, and last the field and racer checks.
 */
#include "entry/EntryReset.h"

#include "entry/EntryForm.h"
#include "entry/EntryFormState.h"
#include "entry/FieldChecks.h"
#include "entry/RacerChecks.h"

namespace entry {

void ResetProgramState() {
  ResetEntryFormState();
  ResetEntryForm();
  ResetFieldChecks();
  ResetRacerChecks();
}

}  // namespace entry
