#pragma once
// The folder picker: the folder tree, the files of the selected folder that match a
// pattern, a toolbar button that makes a new folder, Okay and Cancel. ChooseFolder shows
// it; Path holds the folder chosen ("" after Cancel or closing the window).
// The tree (a QTreeView over the file system, standing in for the desktop's folder tree control)
// keeps the selected folder in view while the model reads folders in the background, until the
// operator moves in it.
#include <QDialog>
#include <string>

#include "common/DialogScaling.h"
#include "racefile/RaceChooser.h"

class QFileSystemModel;
class QLabel;
class QListWidget;
class QPushButton;
class QToolBar;
class QTreeView;

namespace shell {

class frmDirGet : public QDialog {
  Q_OBJECT
 public:
  explicit frmDirGet(QWidget* parent = nullptr);
  ~frmDirGet() override;

  std::string Path;

  // The tree's selected folder, and selecting one (the file list follows).
  std::string CurrentFolder() const { return current_; }
  void SetCurrentFolder(const std::string& folder);
  // The tree reads the folders again.
  void Renew();
  // The pattern of the files listed beside the tree ("*.csv").
  void SetPattern(const std::string& pattern);
  // The new-folder command of the toolbar.
  void NewFolder();

  // Shows the picker modally over the main window for the request; the folder chosen.
  static std::string Pick(const FolderPickerRequest& request);
  // Makes ChooseFolder show this window.
  static void Install();

  QTreeView* TvDir() const { return tree_; }
  QListWidget* filelist() const { return files_; }
  QToolBar* Toolbar1() const { return toolbar_; }
  QPushButton* cmdAccept() const { return accept_; }
  QPushButton* cmdCancel() const { return cancel_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowFiles();
  // Selects the folder and brings it into view, again after the tree gained rows above it.
  void FollowCurrent();

  QFileSystemModel* model_;
  QToolBar* toolbar_;
  QTreeView* tree_;
  QListWidget* files_;
  QLabel* help_;
  QPushButton* accept_;
  QPushButton* cancel_;
  std::string current_;
  std::string pattern_ = "*.*";
  // The tree keeps the chosen folder in view until the operator moves in it himself.
  bool following_ = true;
  common::LayoutTable layout_;
};

}  // namespace shell
