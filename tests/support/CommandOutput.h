#pragma once
// Running a program the tests check their files with (pdfinfo, pdftotext).
#include <string>
#include <vector>

namespace testsupport {

// The standard output of the program started with this argument list (never a shell
// string); its standard error is dropped. Empty when it cannot be started.
std::string CommandOutput(const std::vector<std::string>& args);

}  // namespace testsupport
