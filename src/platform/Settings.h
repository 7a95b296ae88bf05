#pragma once
// The per-user settings store: texts by program title, section and key.
// It stands in for the desktop's registry store: QSettings in INI form at
// $HOME/.config/Trivenko/<title>.conf. A SettingsBatch keeps many saves to one rewrite (the
// start-up's settings before the splash, the page defaults and page settings, the preferences'
// blank lines, the list commands); common::EndProgram writes an open batch before the process ends.
#include <string>

namespace platform {

// Values are Windows-1252 texts; a missing key gives the default.
std::string GetSetting(const std::string& appName, const std::string& section,
                       const std::string& key, const std::string& defaultValue = "");
// Outside a batch the file is rewritten at once; saving the value a key already holds
// leaves the file as it is.
void SaveSetting(const std::string& appName, const std::string& section, const std::string& key,
                 const std::string& value);
void DeleteSetting(const std::string& appName, const std::string& section, const std::string& key);

// While a batch is open, saves and deletes are kept in memory (reads see them) and each
// settings file is rewritten once, when the outermost batch ends: a command that saves many
// keys writes the file once instead of once per key. A failed write goes unreported, as a
// single save's does.
class SettingsBatch {
 public:
  SettingsBatch();
  ~SettingsBatch();
  SettingsBatch(const SettingsBatch&) = delete;
  SettingsBatch& operator=(const SettingsBatch&) = delete;
};

// Writes what open batches hold now (the batches stay open); for an end of the program
// that leaves no scope.
void FlushSettings();

// The file behind the store, under the current $HOME (read at every call, so tests
// can point HOME at a temporary folder).
std::string SettingsFilePath(const std::string& appName);

}  // namespace platform
