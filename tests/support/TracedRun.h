#pragma once
// Runs the calling test program again under strace for the tests a gtest filter names, with
// one variable set so that those tests know they are the traced run. The leak check is off in
// that run, since LeakSanitizer cannot work under a tracer.
#include <string>
#include <vector>

namespace testsupport {

// calls: strace's "trace=" list. The trace's lines, or none when strace is missing, may not
// trace here, or the traced tests failed.
std::vector<std::string> TracedRun(const std::string& gtestFilter, const std::string& log,
                                   const std::string& calls, const std::string& variable,
                                   const std::string& value);

}  // namespace testsupport
