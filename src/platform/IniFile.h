#pragma once
// INI file sections, read the way the program's INI files are written by hand: every
// line of the section in file order, whole, whatever its length.
// Our own reader, standing in for the desktop's section call; the section is read whole (no fixed
// buffer), and the characters it gave are kept as racefile::IniSectionLength
// (session/ProgramFacts).
#include <string>
#include <vector>

namespace platform {

// The lines of section [section] (name compared without regard to case) in file order,
// up to the next section header: each line trimmed of surrounding blanks and tabs, blank
// lines left out, lines without "=" kept as they stand. A missing file or section gives
// no lines. Lines end at CR LF, LF or a lone CR. The path is Windows-1252, as every path
// in memory.
std::vector<std::string> ReadIniSection(const std::string& path, const std::string& section);

// The same section as the classic section buffer: each line followed by a NUL. Its
// length is what the classic reader reported as the number of characters returned.
std::string ReadIniSectionBuffer(const std::string& path, const std::string& section);

}  // namespace platform
