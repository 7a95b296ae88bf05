/*
 * Runs the two race file choosers through one shared dialog handler, which must be installed first
 * or both act as if cancelled. Each reads its remembered folder from the settings, sends a request
 * to the handler and stores the folder of the answer. The open chooser asks once and turns an
 * exception into a cancel. The save chooser asks until a name passes its checks or the dialog is
 * cancelled, and lets exceptions through to its caller.
 */
#include "shell/RaceChooser.h"

#include "common/Errors.h"
#include "common/FileTests.h"
#include "common/Paths.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Settings.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceState.h"

namespace shell {

namespace {

// The static is built on first use, so a handler can be installed before this file's own globals
// would exist.
FileDialogHandler& Handler() {
  static FileDialogHandler handler;
  return handler;
}

std::string ShowFileDialog(const FileDialogRequest& request) {
  return Handler() ? Handler()(request) : std::string();
}

std::string PathsSetting(const std::string& key) {
  return platform::GetSetting(common::kProgramTitle, "Paths", key);
}

// The extension of the filter's first pattern ("Race Files(*.RCR)|*.RCR" gives "RCR").
std::string FilterExtension(const std::string& filter) {
  const size_t bar = filter.find('|');
  if (bar == std::string::npos) return "";
  std::string pattern = filter.substr(bar + 1);
  // A second bar ends the first pattern; without one, find gives npos and substr keeps the whole
  // rest.
  pattern = pattern.substr(0, pattern.find('|'));
  const size_t dot = pattern.rfind('.');
  if (dot == std::string::npos) return "";
  const std::string ext = pattern.substr(dot + 1);
  // A wildcard such as "*.*" names no extension, so "" is returned and nothing is appended.
  return ext.find('*') == std::string::npos ? common::UCase(ext) : "";
}

}  // namespace

void SetFileDialogHandler(FileDialogHandler handler) { Handler() = std::move(handler); }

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
    // Turns "/races/" into "/races"; the size test keeps a lone "/" as the root.
    while (chosenFolder.size() > 1 && (chosenFolder.back() == '/' || chosenFolder.back() == '\\'))
      chosenFolder.pop_back();
    if (chosenFolder != last) {
      platform::SaveSetting(common::kProgramTitle, "Paths", key, chosenFolder);
      if (key != "Last Path")
        platform::SaveSetting(common::kProgramTitle, "Paths", "Last Path", chosenFolder);
    }
    if (!racefile::RaceName.empty()) {
      const std::string jury = racefile::RaceFilePath("JRY");
      if (common::FileExists(jury) != 0) racefile::ReadJuryFile(jury);
    }
    return chosen;
  } catch (const std::exception&) {
    // Clearing the state makes a failure look like a cancel, even one from the jury file after the
    // folder was saved.
    common::ErrState = 0;
    return "";
  }
}

std::string ChooseRacePath(const std::string& title, const std::string& filter,
                           const std::string& key, bool mustBeNew) {
  const std::string last = PathsSetting(key);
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
    // Searching from the start after each erase also shrinks "///" to "/".
    for (size_t p; (p = folderText.find("//")) != std::string::npos;) folderText.erase(p, 1);

    std::string name = fileName, extension;
    const size_t firstDot = fileName.find('.');
    // Only a single full stop splits off an extension: "sl1.rcr" gives "sl1" and "RCR", while
    // "sl.1.rcr" stays whole and is refused below.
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
      // Used for the test only: "sl1" is checked as "sl1.RCR" but returned without extension.
      const std::string racePath =
          extension.empty() && !filterExt.empty() ? result + "." + filterExt : result;
      const int state = common::FileExists(racePath);
      if (state == 1) {
        common::ShowMsgNo(123);
        continue;
      }
      // Asks again with no message from here; states other than 1 and -2 are accepted.
      if (state == -2) continue;
    }
    // Reached only by an accepted name; a bare file name leaves the remembered folder alone.
    if (!folderText.empty() && common::TrimStr(folderText) != common::TrimStr(last))
      platform::SaveSetting(common::kProgramTitle, "Paths", key, folderText);
    return result;
  }
}

}  // namespace shell
