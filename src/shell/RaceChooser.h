#pragma once
// The choosers through which the operator names a race file: open an existing file, or
// name a new race. Each starts in the folder remembered for its kind of file (section
// "Paths" of the settings) and remembers the folder chosen.
#include <functional>
#include <string>

namespace shell {

// What the file dialog is asked to show. The filter is in the pairs form
// "Race Files (*.rcr)|*.rcr" (description and pattern joined by "|").
struct FileDialogRequest {
  bool save = false;  // the save dialog (naming a new file), else the open dialog
  std::string title;
  std::string startFolder;
  std::string filter;
  int filterIndex = 1;
};

// Shows the file dialog and returns the chosen path, or "" when cancelled. The program
// installs the Qt dialog; tests install their own answers. None installed: cancelled.
using FileDialogHandler = std::function<std::string(const FileDialogRequest&)>;
void SetFileDialogHandler(FileDialogHandler handler);

// The open chooser: the chosen path (real case, trimmed) or "" on cancel or any failure.
// Saves the chosen folder under key (and under "Last Path" for another key) when it
// differs, and reads the open race's jury file again.
std::string ChooseFileLastPath(const std::string& title, const std::string& key,
                               const std::string& filter, int filterIndex = 1);

// The save chooser for a new race: refuses names with commas, full stops, slashes,
// colons or semicolons (message 122) and, when mustBeNew, a race file that already has
// data (message 123), and asks again. Returns folder + name (extension in upper case), or
// "" on cancel.
std::string ChooseRacePath(const std::string& title, const std::string& filter,
                           const std::string& key, bool mustBeNew);

}  // namespace shell
