#pragma once
// The choosers through which the operator names a file or a folder: open an existing
// file, name a new race, or pick a folder. Each starts in the folder remembered for its
// kind of file (section "Paths" of the settings) and remembers the folder chosen. Also the
// rule that derives the data folder from the program's folder.
// Every dialog opens in DialogStartFolder. The routines keep the namespace shell they had
// before they moved to this floor.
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

// The folder a chooser opens in: the remembered folder of its kind when it is there, else
// the open race's folder, else the data folder (DataFolder, else ~/Trivenko/).
std::string DialogStartFolder(const std::string& remembered);

// Shows the file dialog and returns the chosen path, or "" when cancelled. The program
// installs the Qt dialog; tests install their own answers. None installed: cancelled.
using FileDialogHandler = std::function<std::string(const FileDialogRequest&)>;
void SetFileDialogHandler(FileDialogHandler handler);
// The dialog alone: the path chosen or "" on cancel; no setting is saved. It opens in
// DialogStartFolder of the folder asked for.
std::string ShowFileDialog(const FileDialogRequest& request);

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

// The folder that stands for "c:\Trivenko\": ~/Trivenko/.
std::string HomeDataFolder();

// The data folder a path lies in: the path cut right after the product word "Trivenko"
// (any case, also inside a longer folder name, the real case kept), with a trailing "/";
// HomeDataFolder() when the word is not in it. A last component holding a full stop is a
// file name. Both "/" and "\" separate levels.
std::string GetDataFolder(const std::string& path);

// What the folder picker is asked to show: its caption, the folder selected first and the
// pattern of the files listed beside the tree.
struct FolderPickerRequest {
  std::string title;
  std::string startFolder;
  std::string pattern;
};
// Shows the picker and returns the folder chosen, "" after Cancel. The program installs
// frmDirGet; none installed: nothing chosen.
using FolderPickerHandler = std::function<std::string(const FolderPickerRequest&)>;
void SetFolderPickerHandler(FolderPickerHandler handler);

// The folder chooser: the folder picked, or "" on Cancel. Remembers a new choice under the
// key. In the self-test it shows nothing, logs "[GetDir] ..." and returns SelfTestFolder.
std::string ChooseFolder(const std::string& title, const std::string& pattern,
                         const std::string& key);

// The picker's new-folder command: asks the name (text 4527) and creates the folder inside
// parent. The path of the new folder, or "" when the question was cancelled or the name was
// refused (a name holding "/", "\" or ".." could leave the parent: message 122).
std::string MakeNewFolder(const std::string& parent);

}  // namespace shell
