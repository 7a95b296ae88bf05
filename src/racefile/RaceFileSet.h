#pragma once
// Small services over the open race's file set (RaceFolder + RaceName with an extension):
// the files a command needs, deleting files derived from changed data, tests on comma
// lists of extensions, and leaving a menu window for the bare main window.
#include <string>

namespace racefile {

// Letters (any case), tested in the order H, J, F, W, R, T whatever their order here:
// H header with race level, discipline and gender; J jury; F forerunners; W weather;
// R racer file with data; T every racer record readable. The first failure shows its
// numbered message (H's is silent when mode is not empty) and gives false.
bool CheckRecordFiles(const std::string& letters, const std::string& mode = "");

// Deletes the race file of each extension of the comma list that has data; "CLC" also
// sets CalcRunsDone to 0 and "SNS" clears SnowSeedActive; "OFC" takes the league team
// report (RGR) with it. Failures are passed over.
void DeleteRaceFiles(const std::string& extensions);

// True when every / at least one listed race file has data.
bool AllRaceFilesExist(const std::string& extensions);
bool AnyRaceFileExists(const std::string& extensions);

// After a menu window has closed itself: the splash over the bare main window.
void ReturnToMainWindow();

// The caption of a window's INIVer menu: the league registration version written into
// width blanks a little left of the centre in a league race, else empty.
std::string IniVersionCaption(int width = 0);

}  // namespace racefile
