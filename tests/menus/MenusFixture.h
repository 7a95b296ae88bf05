#pragma once
// Shared set-up of the menu tests: every piece of shared state reset, the menus installed
// on the headless form state, the fixture race SL1 (a FIS men's slalom with three racers)
// copied into a temporary folder and open, the entry form's show recorded, and helpers
// that write or empty the race's other files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/StringTable.h"
#include "menus/MenuInstall.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "session/EntryModes.h"
#include "session/ShellState.h"
#include "shell/MenuState.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace menustest {

using shell::MenuForm;

inline std::string FixtureRace() {
  return std::string(TRIV_TEST_DATA) + "/menus/slalom-three-racers/";
}

class MenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAllState();
    menus::InstallMenus();
    shell::TabLook = false;  // the classic look unless a test says otherwise
    shell::Windows.showEntryForm = [this] { ++entryShows; };
    racefile::RaceFolder = dir.folder();
    racefile::RaceName = "SL1";
    racefile::RaceOpen = true;
  }
  void TearDown() override { testsupport::ResetAllState(); }

  std::string Path(const std::string& extension) const { return dir.file("SL1." + extension); }

  // The fixture's header (and racers), read as opening the race would.
  void UseHeader() {
    std::filesystem::copy_file(FixtureRace() + "SL1.HDR", Path("HDR"));
    racefile::HDRREAD(Path("HDR"), racefile::HeaderMode::Read);
  }
  void UseRacers() { std::filesystem::copy_file(FixtureRace() + "SL1.RCR", Path("RCR")); }
  void Write(const std::string& extension, const std::string& bytes) {
    testsupport::WriteFileBytes(Path(extension), bytes);
  }

  // Every mode flag the racer and header commands may set.
  static bool AnyModeSet() {
    return entry::AddRacerMode || entry::EditRacerMode || entry::DeleteRacerMode ||
           entry::ChangeNameMode || entry::BibEntryMode || entry::LateEntryMode ||
           entry::ChangeStartMode || entry::RunTimeMode || shell::PointsListMode;
  }

  static bool Loaded(MenuForm form) { return shell::FormState(form).loaded; }
  static bool OnView(MenuForm form) { return shell::FormState(form).visible; }
  static std::string Caption(MenuForm form, const std::string& control) {
    const shell::ControlState* c = shell::FindControl(form, control);
    return c && c->caption ? *c->caption : "<design>";
  }
  static bool Enabled(MenuForm form, const std::string& control) {
    const shell::ControlState* c = shell::FindControl(form, control);
    return !c || c->enabled.value_or(true);
  }
  static bool Shown(MenuForm form, const std::string& control) {
    const shell::ControlState* c = shell::FindControl(form, control);
    return !c || c->visible.value_or(true);
  }

  testsupport::TempDir dir;
  testsupport::ScriptedDialogs dialogs;
  int entryShows = 0;
};

}  // namespace menustest
