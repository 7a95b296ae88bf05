#pragma once
// The open race: where its files are and what opening it found out. Every race file is
// RaceFolder + RaceName with the record type or report code as extension.
#include <string>
#include <vector>

namespace racefile {

extern std::string RaceFolder;        // folder of the racer file, with a trailing "/"
extern std::string RaceName;          // base name of the race's files (up to the first ".")
extern bool RaceOpen;                 // a race path is known
extern std::string LastRaceFile;      // racer file of the race opened last; survives opens
extern std::string ConversionGender;  // gender given to converted racers without one
extern std::string LeagueRegVersion;  // version text of the league registration file
extern std::vector<std::string> SnowSeedPositions;  // index 1.., 2-character marks
extern bool SnowSeedActive;

// RaceFolder + RaceName with the extension set ("RCR", "HDR", ...).
std::string RaceFilePath(const std::string& extension);

// Record recNo of an open record file (common::FileMode::Random) with the bytes beyond the
// end of the file read as blanks, as the text record readers take them.
std::string GetRecordBlankFilled(int fileNumber, long long recNo);

// The file name of a path (after its last "/" or "\"), as the progress window and the
// messages show it.
std::string FileNameOf(const std::string& path);

// Deletes a file when it is there; failures are passed over.
void DeleteFileQuietly(const std::string& path);

// Clears all race state of the race file store: the race globals above, the header,
// jury and weather globals, the field and label tables, the racer record buffer and the
// sorted racer lists. Tests call it between cases.
void ResetState();

// The same as ResetState, except what must outlive one race: LastRaceFile (cancelling the
// Open chooser reopens it) and the jury options TdCandidateLine and LengthUnit (session
// options kept in the settings store). Opening, creating or switching a race calls it.
void ResetRaceData();

}  // namespace racefile
