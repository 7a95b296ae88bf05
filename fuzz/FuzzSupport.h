#pragma once
// What the fuzz targets of the file readers share: a folder of the process's own, a
// temporary HOME, every piece of shared state reset before each input, dialogs that answer
// at once (cancel unless a target scripts an answer) and the end of the program caught.
// A reader may stop with a run-time error (common::RunError) as its callers expect; any
// other exception, a crash, a hang or a sanitizer report is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/Errors.h"
#include "common/ProgramExit.h"
#include "common/TextHelpers.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

namespace fuzzsupport {

struct ProgramEnded {
  int code;
};

// "<temp>/triv-fuzz.<pid>/", emptied for every input.
inline const std::string& Folder() {
  static const std::string folder = [] {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("triv-fuzz." + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::create_directories(dir);
    return dir.string() + "/";
  }();
  return folder;
}

// Clean state, an empty folder and the input written to the file of that name in it; the
// file's path.
inline std::string Begin(const std::string& fileName, const uint8_t* data, size_t size) {
  static const bool once = [] {
    testsupport::UseTemporaryHome();
    return true;
  }();
  (void)once;
  testsupport::ResetAllState();
  common::Headless = true;
  common::SetEndProgramHandler([](int code) { throw ProgramEnded{code}; });
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec))
    std::filesystem::remove_all(entry.path(), ec);
  const std::string path = Folder() + fileName;
  testsupport::WriteFileBytes(path, std::string(reinterpret_cast<const char*>(data), size));
  return path;
}

// Runs the reader; the run-time errors its callers handle and the program's end are
// accepted outcomes.
template <typename Step>
void Run(Step step) {
  try {
    step();
  } catch (const common::RunError&) {
  } catch (const ProgramEnded&) {
  }
}

}  // namespace fuzzsupport
