/*
 * Puts shared state back to its starting values at two separate levels; neither function calls the
 * other, so a complete reset needs both.
 */
#include "racefile/RaceFileReset.h"

#include "racefile/AgeCategory.h"
#include "racefile/CopyOptions.h"
#include "racefile/JuryElevations.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceDialogs.h"
#include "racefile/RaceState.h"
#include "racefile/RaceStateFile.h"
#include "racefile/RacerGender.h"

namespace racefile {

void ResetRaceState() {
  ResetRaceData();
  shell::ResetRaceStateValues();
  entry::GroupWidth = 3;
}

void ResetProgramState() {
  LastRaceFile.clear();
  ResetJuryState();
  ResetCopyOptions();
  // An empty function means not installed, so the program must set its hooks and handlers again
  // after this call.
  ShowRaceOptionsDialog = nullptr;
  ShowCopyOptionsDialog = nullptr;
  entry::ShowGenderDialog = nullptr;
  entry::ShowSpecialCategoryDialog = nullptr;
  racefile::ResetStartElevations();
  shell::SetFileDialogHandler(nullptr);
  shell::SetFolderPickerHandler(nullptr);
}

}  // namespace racefile
