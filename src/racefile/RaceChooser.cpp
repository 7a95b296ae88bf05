/*
 * Asks the operator for a path through whatever handlers are installed, then checks and tidies the
 * answer. Both file choosers go through ShowFileDialog, which settles the start folder and treats
 * a missing handler as a cancel. ChooseFileLastPath makes one attempt and turns exceptions into
 * "", while ChooseRacePath loops until a name passes or the dialog is cancelled. Each chooser
 * reads its remembered folder first and saves a new one only after a pick was accepted.
 * HomeDataFolder is the last resort for both DialogStartFolder and GetDataFolder.
 */
#include "racefile/RaceChooser.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "common/DialogScript.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/Paths.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Settings.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceState.h"
#include "session/ShellState.h"

namespace shell {

namespace {

// The static is built on the first call, so a handler can be installed at any point of start-up.
// The reference returned is what lets the setter replace it.
FileDialogHandler& Handler() {
  static FileDialogHandler handler;
  return handler;
}

FolderPickerHandler& PickerHandler() {
  static FolderPickerHandler handler;
  return handler;
}

std::string PathsSetting(const std::string& key) {
  return platform::GetSetting(common::kProgramTitle, "Paths", key);
}

// The extension of the filter's first pattern ("Race Files(*.RCR)|*.RCR" gives "RCR").
std::string FilterExtension(const std::string& filter) {
  const size_t bar = filter.find('|');
  if (bar == std::string::npos) return "";
  std::string pattern = filter.substr(bar + 1);
  // Later pairs are cut off: "A|*.rcr|B|*.old" leaves "*.rcr". Without a second bar, find gives
  // npos and the whole pattern stays.
  pattern = pattern.substr(0, pattern.find('|'));
  const size_t dot = pattern.rfind('.');
  if (dot == std::string::npos) return "";
  const std::string ext = pattern.substr(dot + 1);
  // "*.*" yields "*", which is no real extension, so it counts as none and the caller adds nothing
  // to the typed name.
  return ext.find('*') == std::string::npos ? common::UCase(ext) : "";
}

}  // namespace

void SetFileDialogHandler(FileDialogHandler handler) { Handler() = std::move(handler); }

std::string DialogStartFolder(const std::string& remembered) {
  const auto isFolder = [](const std::string& folder) {
    // With an error code, is_directory answers false for an unreachable path instead of throwing,
    // so the next candidate gets its turn.
    std::error_code ec;
    return !common::TrimStr(folder).empty() &&
           std::filesystem::is_directory(common::NativePath(common::TrimStr(folder)), ec);
  };
  if (isFolder(remembered)) return remembered;
  if (racefile::RaceOpen && isFolder(racefile::RaceFolder)) return racefile::RaceFolder;
  if (isFolder(DataFolder)) return DataFolder;
  return HomeDataFolder();
}

std::string ShowFileDialog(const FileDialogRequest& request) {
  if (!Handler()) return "";
  FileDialogRequest shown = request;
  shown.startFolder = DialogStartFolder(request.startFolder);
  return Handler()(shown);
}

std::string ChooseFileLastPath(const std::string& title, const std::string& key,
                               const std::string& filter, int filterIndex) {
  try {
    const std::string last = PathsSetting(key);
    FileDialogRequest request;
    request.title = title;
    request.startFolder = last;
    request.filter = filter;
    request.filterIndex = filterIndex;
    const std::string chosen = common::TrimStr(ShowFileDialog(request));
    if (chosen.empty()) return "";
    std::string drive, folder;
    common::SplitFilePath(chosen, drive, folder);
    std::string chosenFolder = drive + folder;
    // Closing separators go, so that the same folder compares equal to the stored text:
    // "/races/cup/" becomes "/races/cup". The size test keeps a lone "/" from shrinking to
    // nothing.
    while (chosenFolder.size() > 1 && (chosenFolder.back() == '/' || chosenFolder.back() == '\\'))
      chosenFolder.pop_back();
    if (chosenFolder != last) {
      platform::SaveSetting(common::kProgramTitle, "Paths", key, chosenFolder);
      // The shared key follows only when this key's own folder has changed; picking again from the
      // same folder leaves "Last Path" alone.
      if (key != "Last Path")
        platform::SaveSetting(common::kProgramTitle, "Paths", "Last Path", chosenFolder);
    }
    if (!racefile::RaceName.empty()) {
      const std::string jury = racefile::RaceFilePath("JRY");
      if (common::FileExists(jury) != 0) racefile::ReadJuryFile(jury);
    }
    return chosen;
  } catch (const std::exception&) {
    // Clearing ErrState keeps the failure from lingering, as the caller gets the same "" as after
    // a cancel.
    common::ErrState = 0;
    return "";
  }
}

std::string ChooseRacePath(const std::string& title, const std::string& filter,
                           const std::string& key, bool mustBeNew) {
  const std::string last = PathsSetting(key);
  // Each refusal shows the dialog again from the folder read at entry. Nothing is saved until a
  // name has passed every test.
  for (;;) {
    FileDialogRequest request;
    request.save = true;
    request.title = title;
    request.startFolder = last;
    request.filter = filter;
    const std::string chosen = ShowFileDialog(request);
    if (chosen.empty()) return "";
    // The dialog names a file: its name follows the last separator.
    const size_t sep = chosen.find_last_of("/\\");
    const std::string fileName = sep == std::string::npos ? chosen : chosen.substr(sep + 1);
    std::string folderText = sep == std::string::npos ? "" : chosen.substr(0, sep) + "/";
    // A chosen "/races//cup" gives "/races//" here, which becomes "/races/"; erasing one slash at
    // a time also reduces longer runs.
    for (size_t p; (p = folderText.find("//")) != std::string::npos;) folderText.erase(p, 1);

    std::string name = fileName, extension;
    const size_t firstDot = fileName.find('.');
    // Only a single full stop splits off an extension. "cup.rcr" gives "cup" and "RCR";
    // "cup.v2.rcr" stays whole, so the test below refuses it for its full stops, and ".rcr" is
    // refused for its empty name.
    if (firstDot != std::string::npos && fileName.find('.', firstDot + 1) == std::string::npos) {
      name = fileName.substr(0, firstDot);
      extension = common::UCase(fileName.substr(firstDot + 1));
    }
    if (name.find_first_of(",./\\:;") != std::string::npos || common::TrimStr(name).empty()) {
      common::ShowMsgNo(122);
      continue;
    }
    const std::string result = folderText + name + (extension.empty() ? "" : "." + extension);
    if (mustBeNew) {
      // The race file the name stands for: with the filter's extension when none was typed.
      const std::string filterExt = FilterExtension(filter);
      const std::string racePath =
          extension.empty() && !filterExt.empty() ? result + "." + filterExt : result;
      // The added extension serves this test only: "cup" under a "*.RCR" filter is tested as
      // cup.RCR but returned as cup.
      const int state = common::FileExists(racePath);
      if (state == 1) {
        common::ShowMsgNo(123);
        continue;
      }
      // This state asks again without a message from here.
      if (state == -2) continue;
    }
    // A bare file name has no folder part and must not overwrite the remembered folder.
    if (!folderText.empty() && common::TrimStr(folderText) != common::TrimStr(last))
      platform::SaveSetting(common::kProgramTitle, "Paths", key, folderText);
    return result;
  }
}

std::string HomeDataFolder() {
  const char* home = std::getenv("HOME");
  // getenv may return null, which must not reach a string constructor; an unset or empty HOME
  // becomes the current directory.
  return common::MemoryPath(home && *home ? home : ".") + "/Trivenko/";
}

std::string GetDataFolder(const std::string& path) {
  std::string s = common::TrimStr(path);
  if (s.empty()) return HomeDataFolder();
  for (char& c : s)
    if (c == '\\') c = '/';
  std::string drive;
  // The drive is set aside in lower case so that the folder search works on the bare path, and is
  // put back in front of the result.
  if (s.size() >= 2 && s[1] == ':') {
    drive = common::LCase(s.substr(0, 2));
    s = s.substr(2);
  }
  const std::string folder = common::GetPathFolder(s);
  const size_t word = common::UCase(folder).find("TRIVENKO");
  if (word == std::string::npos) return HomeDataFolder();
  // The position found in the upper-case copy is used on the original text, which keeps its case;
  // 8 is the length of the word. "D:\Trivenko2\Cup\a.rcr" gives "d:/Trivenko/".
  return drive + folder.substr(0, word + 8) + "/";
}

void SetFolderPickerHandler(FolderPickerHandler handler) { PickerHandler() = std::move(handler); }

std::string ChooseFolder(const std::string& title, const std::string& pattern,
                         const std::string& key) {
  // Leaving before the settings are touched keeps a self-test from reading or changing the
  // remembered folder.
  if (selftest::SelfTestMode) {
    selftest::DialogLog += "[GetDir] " + title + " -> " + selftest::SelfTestFolder + "\r\n";
    return selftest::SelfTestFolder;
  }
  std::string chosen;
  // chosen lives outside the trapped block, so a folder already picked is still returned when
  // saving the setting fails.
  common::TrapErrors("ChooseFolder", [&] {
    const std::string last = PathsSetting(key);
    if (PickerHandler()) chosen = PickerHandler()({title, DialogStartFolder(last), pattern});
    if (!chosen.empty() && common::TrimStr(chosen) != common::TrimStr(last))
      platform::SaveSetting(common::kProgramTitle, "Paths", key, chosen);
  });
  return chosen;
}

std::string MakeNewFolder(const std::string& parent) {
  std::string name;
  const int button = common::QueryInput(common::GetResString(4527), "", 1, 80, 0, name,
                                        common::GetResString(1100), common::GetResString(1082));
  if (button != 1) return "";
  name = common::TrimStr(name);
  if (name.empty()) return "";
  // The new folder belongs inside the selected one.
  if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos) {
    common::ShowMsgNo(122);
    return "";
  }
  // The root "/" shrinks to "" here, so that the join below gives "/name" and not "//name".
  std::string base = parent;
  while (!base.empty() && (base.back() == '/' || base.back() == '\\')) base.pop_back();
  const std::string created = base + "/" + name;
  common::MakeFolderPath(created);
  return created;
}

}  // namespace shell
