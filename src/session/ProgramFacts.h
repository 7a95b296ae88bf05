#pragma once
// Facts of the program that every floor reads: its version, its folders, the line end of
// the files it writes, and the INI file section read last.
// ProgramFolder is the executable's folder, where the build copies src/resources/programdata with
// its sub-folders (the factor file "Para Factors.txt", the ladder report's templates
// SXRpt/32-4.html, 16-4.html, 8-4.html and SXRpt/CSS/SkierCross.css). DataFolder stands for
// "c:\Trivenko\": ~/Trivenko/ unless app/Startup's ChooseDataFolder gives another. The start-up
// makes it with its Outputs folder and, in ~/Trivenko/, its Events folder, so from the next start
// on the race folder chosen is kept.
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
