#pragma once
// Facts of the program that every floor reads: its version, its folders, the line end of
// the files it writes, and the INI file section read last.
#include <string>

namespace shell {

extern std::string VersionText;    // "major.minor.revision"
extern std::string ProgramFolder;  // folder of the program's data files, trailing "/"
extern std::string DataFolder;     // the user's data folder, trailing "/"
extern std::string NewLine;        // CR LF

}  // namespace shell

namespace racefile {

extern std::string IniFilePath;  // INI file whose section was read last
extern int IniSectionLength;     // characters of that section

}  // namespace racefile
