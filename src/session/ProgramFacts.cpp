/*
 * Defines strings shared program-wide; the folders and INI path start empty until assigned.
 */
#include "session/ProgramFacts.h"

namespace shell {

std::string VersionText = "1.0.0";
std::string ProgramFolder;
std::string DataFolder;
std::string NewLine = "\r\n";

}  // namespace shell

namespace racefile {

std::string IniFilePath;
int IniSectionLength = 0;

}  // namespace racefile
