#pragma once
// The race options of the open race, kept in its race state file: the race type (line 8,
// shell::RaceTypeCode) and the para-event switch (line 9). Switching the para event on loads
// the class factors into the race's factor table, checks every racer's class and factors
// all run times; switching it off restores the entered times. Before the racer file changes
// the race is marked as needing calculation (state file included), and the file is replaced
// whole, so a switch cut short leaves every time as it was. The window frmOptRace shows
// the switch and calls these steps; what happens to the window is told by their answers.
// The switch runs headless. frmOptRace::Install (main.cpp) makes the window
// racefile::ShowRaceOptionsDialog, which opening a new race shows too. RaceOptionsCommand and
// MainMenuRaceOptionsCommand show the class-check report after the window when FactorReportPending
// is set; InstallParaFactorHooks also gives the racer picker a class's factor.
namespace points {

// The files derived from run times, deleted when the times may have changed.
inline constexpr const char* kDerivedRaceFiles = "RN2,RC2,TRN,CLC,UFC,SD2,SD3,SD6,SD7,OFC";

enum class ParaSwitch {
  Changed,       // the factors were applied or removed: the window closes
  KeptOn,        // switching off was declined: the mark stays set, the window closes
  ClassMissing,  // some class has no factor (report written): mark cleared, window closes
  Failed,        // cancelled, not loaded or no column: mark cleared, the window stays hidden
  // The racer file could not be rewritten (the error shown): its times and the mark stay as
  // they were, the race needs calculation; the window closes.
  WriteFailed,
};

// The load of the window: with a race open its state file is read again and written back.
void LoadRaceOptions();
// The para switch turned on or off by the operator.
ParaSwitch SwitchParaOn();
ParaSwitch SwitchParaOff();
// The window closes by its button or after a switch: RaceTypeCode becomes "1" (the one race
// type, always chosen) and, with a race open, the state file is written.
void CloseRaceOptions();

// The race options command of the main window: the window (racefile::ShowRaceOptionsDialog,
// frmOptRace), then the class-check report in the print viewer when one was written. True
// when the report was shown.
bool RaceOptionsCommand();
// The same from the classic main menu, which then says how to reload the factors (text
// 1439) after a report.
void MainMenuRaceOptionsCommand();

// Links the program's parts to the para factors: the factor of a picked racer's class, and
// the report viewers clearing FactorReportPending when they close.
void InstallParaFactorHooks();

// FactorReportPending cleared (tests).
void ResetRaceOptionsState();

}  // namespace points
