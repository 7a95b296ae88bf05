#pragma once
// Shared set-up of the race record tests: every piece of shared state reset, an open race
// SL1 in a temporary folder, and the fixed-width and single-precision byte helpers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "common/DialogScript.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "points/ParaFactors.h"
#include "racefile/FieldTables.h"
#include "racefile/RaceState.h"
#include "reports/SortOptions.h"
#include "session/EntryModes.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace rectest {

// The four little-endian bytes of a single.
inline std::string SingleBytes(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, 4);
  std::string out(4, '\0');
  for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  return out;
}

// Left- or right-aligned in width, cut to its first characters.
inline std::string Left(const std::string& text, size_t width) {
  std::string s = text.substr(0, width);
  s.resize(width, ' ');
  return s;
}
inline std::string Right(const std::string& text, size_t width) {
  std::string s = text.substr(0, width);
  return std::string(width - s.size(), ' ') + s;
}

class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAllState();
    racefile::RaceFolder = dir.folder();
    racefile::RaceName = "SL1";
    racefile::RaceOpen = true;
  }
  void TearDown() override { testsupport::ResetAllState(); }

  std::string Path(const std::string& extension) const { return dir.file("SL1." + extension); }

  testsupport::TempDir dir;
  testsupport::ScriptedDialogs dialogs;
};

}  // namespace rectest
