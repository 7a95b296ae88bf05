#pragma once
// What the fuzz targets of the file readers share: a folder of the process's own, a
// temporary HOME, every piece of shared state reset before each input, dialogs that answer
// at once (cancel unless a target scripts an answer) and the end of the program caught.
// A reader may stop with a run-time error (common::RunError) as its callers expect; any
// other exception, a crash, a hang or a sanitizer report is a finding.
// The string table stays parsed between inputs. With a copy of a sample race (CopySampleRace) and a
// snapshot of the folder's files (Files, ExpectKept) each target asserts that the race files are
// left as they were or changed only as the command may.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>

#include "common/Headless.h"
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

// Copies the files of a sample race of the tests (tests/data/selftest/races/<race>.*) into
// the folder, all but the one named `except` (the input stands there).
inline void CopySampleRace(const std::string& race, const std::string& except = "") {
  std::error_code ec;
  const std::string from = std::string(TRIV_TEST_DATA) + "/selftest/races/";
  for (const auto& entry : std::filesystem::directory_iterator(from, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(race + ".", 0) != 0 || name == except) continue;
    std::filesystem::copy_file(entry.path(), Folder() + name,
                               std::filesystem::copy_options::overwrite_existing, ec);
  }
}

// The bytes of every file of the folder (not below it), by name.
using Snapshot = std::map<std::string, std::string>;
inline Snapshot Files(const std::string& folder = Folder()) {
  Snapshot files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

// A finding unless each named file holds the bytes it held in `before` (a file missing
// before must still be missing): a reader of a race's files leaves them as they were.
inline void ExpectKept(const Snapshot& before, const Snapshot& after,
                       std::initializer_list<std::string> names) {
  for (const std::string& name : names) {
    const auto was = before.find(name);
    const auto is = after.find(name);
    if ((was == before.end()) != (is == after.end()) ||
        (was != before.end() && was->second != is->second))
      std::abort();
  }
}
inline void ExpectAllKept(const Snapshot& before, const Snapshot& after) {
  for (const auto& [name, bytes] : before) {
    const auto is = after.find(name);
    if (is == after.end() || is->second != bytes) {
      // The finding names the file, so its log tells what the reader altered.
      std::fprintf(stderr, "race file altered: %s\n", name.c_str());
      std::abort();
    }
  }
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
