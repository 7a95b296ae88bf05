/*
 * Finds a sound theme's file for a Windows sound name and plays files through whichever
 * command-line player is installed. ThemeSoundFile combines the data folders, a fixed list of
 * themes and the translated names, and returns the first usable file; StartSoundFile takes such a
 * path and starts a player without waiting. Beep is separate from both and only calls the handler
 * set by SetBeepHandler.
 */
#include "platform/Sound.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <map>

#include "platform/QtText.h"

namespace platform {
namespace {

std::function<void()>& BeepHandler() {
  static std::function<void()> handler;
  return handler;
}

// Windows system sound names and the freedesktop theme names that play the same part.
QStringList ThemeNamesFor(const std::string& windowsName) {
  // Keys are in lower case to match the folded name below. Each list runs from the preferred theme
  // name to the fallback.
  static const std::map<std::string, QStringList> names = {
      {"windows xp exclamation", {"dialog-warning", "bell"}},
      {"windows exclamation", {"dialog-warning", "bell"}},
      {"exclamation", {"dialog-warning", "bell"}},
      {"windows xp critical stop", {"dialog-error", "bell"}},
      {"windows critical stop", {"dialog-error", "bell"}},
      {"windows xp error", {"dialog-error", "bell"}},
      {"windows error", {"dialog-error", "bell"}},
      {"windows xp ding", {"dialog-information", "message"}},
      {"ding", {"dialog-information", "message"}},
      {"chimes", {"complete", "message"}},
      {"chord", {"message", "bell"}},
      {"notify", {"message-new-instant", "message"}},
      {"windows xp notify", {"message-new-instant", "message"}},
      {"tada", {"complete"}},
      {"beep", {"bell"}},
  };
  std::string key;
  // Only A to Z are folded, by adding 32 ('A' 65 becomes 'a' 97); accented Windows-1252 letters
  // stay as they are.
  for (char c : windowsName) key += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  auto it = names.find(key);
  if (it != names.end()) return it->second;
  // A name not in the table is tried as a theme name itself, in its original letter case.
  return {ToQString(windowsName)};
}

// The user's folder comes first, so that a personal sound wins over a system one. XDG_DATA_HOME,
// when set and not empty, takes the place of the folder under HOME.
QStringList SoundFolders() {
  QStringList folders;
  const char* home = std::getenv("XDG_DATA_HOME");
  if (home && *home) folders << QString::fromLocal8Bit(home) + "/sounds";
  else if (const char* h = std::getenv("HOME"))
    folders << QString::fromLocal8Bit(h) + "/.local/share/sounds";
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  QString all =
      dirs && *dirs ? QString::fromLocal8Bit(dirs) : QString("/usr/local/share:/usr/share");
  for (const QString& d : all.split(':', Qt::SkipEmptyParts)) folders << d + "/sounds";
  return folders;
}

// Players are tried in order of preference. aplay comes last and only for wave files, since it
// does not decode Ogg.
QString FindPlayer(bool wave) {
  for (const char* name : {"pw-play", "paplay", "ogg123"}) {
    QString path = QStandardPaths::findExecutable(name);
    if (!path.isEmpty()) return path;
  }
  if (wave) return QStandardPaths::findExecutable("aplay");
  return {};
}

}  // namespace

std::string ThemeSoundFile(const std::string& windowsName) {
  const QStringList themes = {"freedesktop", "ubuntu", "Yaru", "ocean", "oxygen"};
  // The folder counts most, then the theme, the name and the ending: a fallback name in an earlier
  // theme wins over the preferred name in a later one.
  for (const QString& folder : SoundFolders()) {
    for (const QString& theme : themes) {
      for (const QString& name : ThemeNamesFor(windowsName)) {
        for (const char* ext : {".oga", ".ogg", ".wav"}) {
          QString path = folder + "/" + theme + "/stereo/" + name + ext;
          QFileInfo info(path);
          // Empty files are passed over and the search goes on.
          if (info.isFile() && info.size() > 0) return FromQString(path);
        }
      }
    }
  }
  return "";
}

bool HasAudioOutput() {
  // Asking for a wave player lets aplay count too, so true does not promise that an Ogg file can
  // be played.
  if (FindPlayer(true).isEmpty()) return false;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // A named sound server is taken as present without being contacted; otherwise a server socket in
  // the runtime folder is looked for.
  if (std::getenv("PULSE_SERVER")) return true;
  if (runtime && *runtime) {
    QString r = QString::fromLocal8Bit(runtime);
    if (QFileInfo::exists(r + "/pulse/native") || QFileInfo::exists(r + "/pipewire-0")) return true;
  }
  // With no server found, device nodes of the kernel's sound system decide; QDir::System is needed
  // to list them, as they are not regular files.
  return QDir("/dev/snd").exists() && !QDir("/dev/snd").entryList(QDir::System).isEmpty();
}

bool StartSoundFile(const std::string& path) {
  QString file = ToQString(path);
  if (!QFileInfo(file).isFile()) return false;
  QString player = FindPlayer(file.endsWith(".wav", Qt::CaseInsensitive));
  if (player.isEmpty()) return false;
  QProcess process;
  process.setProgram(player);
  process.setArguments({file});
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  // The player runs on by itself, so true means that it started, not that the sound was heard.
  return process.startDetached();
}

void Beep() {
  // Without a handler the call does nothing.
  if (BeepHandler()) BeepHandler()();
}

void SetBeepHandler(std::function<void()> handler) { BeepHandler() = std::move(handler); }

}  // namespace platform
