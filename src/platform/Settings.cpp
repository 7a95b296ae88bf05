#include "platform/Settings.h"

#include <QSettings>
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/QtText.h"

namespace platform {
namespace {

QString KeyPath(const std::string& section, const std::string& key) {
  // Sections and keys hold blanks ("Last Path"); QSettings keeps them as they are.
  return ToQString(section) + "/" + ToQString(key);
}

QString FilePath(const std::string& appName) {
  return QString::fromStdString(SettingsFilePath(appName));
}

// The open batches: their depth, and one store per settings file written or read in them,
// holding what was saved until the outermost batch ends.
struct Batch {
  int depth = 0;
  std::map<QString, std::unique_ptr<QSettings>> stores;
};

Batch& OpenBatch() {
  static Batch batch;
  return batch;
}

// Runs the action on the batch's store of the file, or on a store of its own outside a
// batch (synced when the action changed something).
template <typename Action>
auto WithStore(const std::string& appName, Action action) {
  Batch& batch = OpenBatch();
  const QString path = FilePath(appName);
  if (batch.depth > 0) {
    auto& store = batch.stores[path];
    if (!store) store = std::make_unique<QSettings>(path, QSettings::IniFormat);
    return action(*store);
  }
  QSettings store(path, QSettings::IniFormat);
  return action(store);
}

bool InBatch() { return OpenBatch().depth > 0; }

}  // namespace

std::string SettingsFilePath(const std::string& appName) {
  const char* home = std::getenv("HOME");
  std::string base = home && *home ? home : ".";
  return base + "/.config/Trivenko/" + (appName.empty() ? std::string("Trivenko") : appName) +
         ".conf";
}

std::string GetSetting(const std::string& appName, const std::string& section,
                       const std::string& key, const std::string& defaultValue) {
  return WithStore(appName, [&](QSettings& s) {
    QVariant v = s.value(KeyPath(section, key));
    if (!v.isValid()) return defaultValue;
    return FromQString(v.toString());
  });
}

void SaveSetting(const std::string& appName, const std::string& section, const std::string& key,
                 const std::string& value) {
  WithStore(appName, [&](QSettings& s) {
    const QString path = KeyPath(section, key);
    const QString text = ToQString(value);
    // The same value again would only rewrite the file with the same lines.
    const QVariant old = s.value(path);
    if (old.isValid() && old.toString() == text) return;
    s.setValue(path, text);
    if (!InBatch()) s.sync();
  });
}

void DeleteSetting(const std::string& appName, const std::string& section, const std::string& key) {
  WithStore(appName, [&](QSettings& s) {
    const QString path = KeyPath(section, key);
    if (!s.contains(path)) return;
    s.remove(path);
    if (!InBatch()) s.sync();
  });
}

SettingsBatch::SettingsBatch() { ++OpenBatch().depth; }

SettingsBatch::~SettingsBatch() {
  Batch& batch = OpenBatch();
  if (--batch.depth > 0) return;
  FlushSettings();
  batch.stores.clear();
}

void FlushSettings() {
  for (auto& [path, store] : OpenBatch().stores) store->sync();
}

}  // namespace platform
