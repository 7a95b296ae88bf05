#include "platform/Settings.h"

#include <QSettings>
#include <cstdlib>

#include "platform/QtText.h"

namespace platform {
namespace {

QString KeyPath(const std::string& section, const std::string& key) {
  // Sections and keys hold blanks ("Last Path"); QSettings keeps them as they are.
  return ToQString(section) + "/" + ToQString(key);
}

}  // namespace

std::string SettingsFilePath(const std::string& appName) {
  const char* home = std::getenv("HOME");
  std::string base = home && *home ? home : ".";
  return base + "/.config/Trivenko/" + (appName.empty() ? std::string("Trivenko") : appName) +
         ".conf";
}

std::string GetSetting(const std::string& appName, const std::string& section,
                       const std::string& key, const std::string& defaultValue) {
  QSettings s(QString::fromStdString(SettingsFilePath(appName)), QSettings::IniFormat);
  QVariant v = s.value(KeyPath(section, key));
  if (!v.isValid()) return defaultValue;
  return FromQString(v.toString());
}

void SaveSetting(const std::string& appName, const std::string& section, const std::string& key,
                 const std::string& value) {
  QSettings s(QString::fromStdString(SettingsFilePath(appName)), QSettings::IniFormat);
  s.setValue(KeyPath(section, key), ToQString(value));
  s.sync();
}

void DeleteSetting(const std::string& appName, const std::string& section, const std::string& key) {
  QSettings s(QString::fromStdString(SettingsFilePath(appName)), QSettings::IniFormat);
  s.remove(KeyPath(section, key));
  s.sync();
}

}  // namespace platform
