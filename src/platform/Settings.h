#pragma once
// The per-user settings store: texts by program title, section and key.
#include <string>

namespace platform {

// Values are Windows-1252 texts; a missing key gives the default.
std::string GetSetting(const std::string& appName, const std::string& section,
                       const std::string& key, const std::string& defaultValue = "");
void SaveSetting(const std::string& appName, const std::string& section, const std::string& key,
                 const std::string& value);
void DeleteSetting(const std::string& appName, const std::string& section, const std::string& key);

// The file behind the store, under the current $HOME (read at every call, so tests
// can point HOME at a temporary folder).
std::string SettingsFilePath(const std::string& appName);

}  // namespace platform
