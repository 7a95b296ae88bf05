#pragma once
// What a race takes along when it is made from another race (copy options) and what a
// points update leaves blank (update options). The two option windows show the choices;
// the logic of their buttons is here so that it runs the same without a window.
#include <string>

namespace racefile {

extern bool CopyHeaderData;                // copy HDR, JRY, FOR, WTH, DRW, INC and LGR
extern std::string HeaderCopyOption;       // "N" everything, "Y" blank forerunners and weather
extern bool CopyRacerData;                 // copy RCR and SNS
extern std::string RacerCopyOption;        // "N", "Y", "O" or "S" (see CopyRaceComponent)
extern std::string BlankJuryOption;        // "Y" leave the new jury file empty
extern std::string BlankForerunnerOption;  // "Y" leave the new forerunner file empty
extern bool UpdateOptionsCancelled;

// The state of the copy options window when its Okay button is pressed.
struct CopyOptionChoice {
  bool copyHeader = true;
  int headerOption = 1;  // 1 include everything, 2 blank forerunners and weather
  bool copyRacers = true;
  int racerOption = 1;  // 1 everything, 2 blank times and bibs, 3 blank times only,
                        // 4 blank times and start order
};

// Okay of the copy options window: sets the options and asks for each confirmation.
// True when the window closes; false when the operator chose to stay for another choice.
bool ConfirmCopyOptions(const CopyOptionChoice& choice);
// Cancel of the copy options window: nothing is copied.
void CancelCopyOptions();

// Okay and Cancel of the update options window.
void ConfirmUpdateOptions(bool blankJury, bool blankForerunners);
void CancelUpdateOptions();

// All options empty or false, as at program start.
void ResetCopyOptions();

}  // namespace racefile
