#pragma once
// The one main window: a multiple-document parent whose children are the menus, the entry
// form and the viewers. It shows the shell's main window state (caption, File and
// Preferences menus, toolbar, status panels, look), runs the status commands from panel
// clicks and the keys Insert, F5, F8 and F9, keeps the splash centred on itself and asks
// before it closes. The rules are in MainWindowCommands and StatusCommands.
// Its work area is told to screen readers as a pane of its widgets (Qt would list only
// sub-windows), so the menu windows inside it are in the accessibility tree.
#include <QMainWindow>
#include <array>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QTimer;
class QToolBar;

namespace shell {

class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmMain(QWidget* parent = nullptr);
  ~frmMain() override;

  QMdiArea* MdiArea() const { return mdi_; }
  QLabel* Panel(int panel) const;  // 1..7
  QMenu* mnuFile() const { return mnuFile_; }
  QAction* mnuPref() const { return mnuPref_; }
  QMenu* mnuFiles() const { return mnuFiles_; }
  QToolBar* Toolbar1() const { return toolbar_; }
  QAction* ToolButton(int button) const { return toolButtons_[button - 1]; }  // 1..6
  QAction* mnuOpen() const { return mnuOpen_; }
  QAction* mnuExit() const { return mnuExit_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolbar();
  void BuildStatusBar();
  void CaptionMenus();
  void FitToScreen();
  void Follow();
  void LayoutPanels();
  // A window inside with a menu bar of its own shows it in place of this window's menus,
  // as a child's menus take the parent's place: this window's menus and the bars of the
  // windows it covers leave their hot keys to the top one's.
  void FollowChildMenus();

  QMdiArea* mdi_;
  QMenu* mnuFile_ = nullptr;
  QMenu* mnuFiles_ = nullptr;
  QAction* mnuOpen_ = nullptr;
  QAction* mnuNew_ = nullptr;
  QAction* mnuChgOpt_ = nullptr;
  QAction* mnuMain_ = nullptr;
  QAction* mnuLook_ = nullptr;
  QAction* mnuExit_ = nullptr;
  QAction* mnuPref_ = nullptr;
  QAction* iniVer_ = nullptr;
  std::array<QAction*, 10> mnuTab_{};
  QToolBar* toolbar_ = nullptr;
  std::array<QAction*, 6> toolButtons_{};
  bool toolbarIcons_ = false;
  QWidget* panelStrip_ = nullptr;
  std::array<QLabel*, 7> panels_{};
  QTimer* timer_;
  QPoint lastPosition_;
  int captionsVersion_ = -1;
  bool exiting_ = false;
  bool childMenus_ = false;  // a window inside shows its own menu bar
};

}  // namespace shell
