#pragma once
// Copying one file of a race's file set, chosen by extension, from one race to another:
// racer files of any older version become current records on the way, the header's
// parameter record is normalised, and the option blanks what the caller asks.
#include <string>

namespace racefile {

// source and target: a path of a file of each race (the file used is that path with the
// extension replaced; a source path ending "OLD" is read itself for "RCR").
// extension: "RCR", "HDR", "JRY", "FOR", "WTH", "DRW", "INC", "LGR" or "SNS".
// option: racer files of version 6.7 or later "N"/"" everything, "Y" blank times,
// results, bibs and start positions, "O" keep bibs and run-1 start positions, "S" keep
// bibs; older racer layouts blank only for "Y". JRY, FOR, WTH: "Y" leaves the target
// empty. SNS: "Y" copies nothing. HDR, DRW, INC, LGR: no option.
// The source is read whole before the target is written; a copy of a file onto itself is
// refused with a message. False when the target could not be written (the error shown, the
// old target kept byte for byte) or the source not read.
bool CopyRaceComponent(const std::string& source, const std::string& target,
                       const std::string& extension, const std::string& option);

// The backup copy: the file of that extension copied byte for byte when the source has
// data, whatever the race level, version or options; no question, no conversion. False as
// for CopyRaceComponent.
bool BackupRaceComponent(const std::string& source, const std::string& target,
                         const std::string& extension);

}  // namespace racefile
