/*
 * Shows the shell's shared main window state and passes the operator's input on as shell commands.
 * The constructor builds menus, toolbar and status panels once, then installs Follow as the
 * MainWindowChanged hook; each call of the hook copies the state to the widgets again. Menu items,
 * toolbar buttons, panel clicks and four keys go the other way, into command functions. An event
 * filter on the whole application notices menu bars of windows inside, so that this window's menus
 * can give way to them. The exiting_ flag is set before ExitCommand runs, so a close that follows
 * is not questioned again.
 */
#include "shell/frmMain.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

#include "common/DialogScaling.h"
#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/QtText.h"
#include "racefile/RaceDialogs.h"
#include "racefile/RaceState.h"
#include "session/ShellState.h"
#include "shell/MainWindowCommands.h"
#include "shell/MenuState.h"
#include "shell/StatusCommands.h"
#include "shell/ToolbarCommands.h"

namespace shell {

namespace {

// The property in which an action keeps its string number, so that its caption or tooltip can be
// fetched again when the texts change.
constexpr const char* kTextNumber = "textNo";
constexpr int kWindowWidth = 12500;  // twips
constexpr int kWindowHeight = 8600;
constexpr int kToolbarHeight = 420;
constexpr int kStatusBarHeight = 375;

int Px(double twips) { return common::TwipsToPixels(twips); }

QAction* NumberedAction(QObject* parent, int textNumber) {
  auto* action = new QAction(parent);
  action->setProperty(kTextNumber, textNumber);
  return action;
}

// An action without the property reads as 0 and keeps the text it has.
void Caption(QAction* action) {
  const int number = action->property(kTextNumber).toInt();
  if (number > 0) action->setText(platform::ToQString(common::GetResString(number)));
}

QString Res(int number) { return platform::ToQString(common::GetResString(number)); }

// The order of the rows is the order of the buttons: row i becomes toolButtons_[i] and is button i
// + 1 in the state. The key is also the text handed to ToolbarButtonClick.
const struct {
  const char* key;
  QStyle::StandardPixmap icon;
  int tip;
} kToolbarButtonTable[kToolbarButtons] = {{"Open", QStyle::SP_DialogOpenButton, 1399},
                                          {"Main Menu", QStyle::SP_FileDialogDetailedView, 1015},
                                          {"Sub Menu", QStyle::SP_FileDialogContentsView, 1056},
                                          {"Run Times Menu", QStyle::SP_BrowserReload, 1043},
                                          {"Print", QStyle::SP_DialogSaveButton, 1145},
                                          {"ExitTriv", QStyle::SP_DialogCloseButton, 1401}};

// The menu windows are plain children of the work area, which Qt's accessibility would report
// empty (it lists sub-windows only): the work area is told as an ordinary pane of its widgets,
// so a screen reader reaches the menus' texts.
QAccessibleInterface* WorkAreaAccessible(const QString& key, QObject* object) {
  // Null declines the object, so Qt goes on to its other accessibility factories. The name test
  // keeps other QMdiArea objects out, which is why the constructor has to name the work area
  // exactly so.
  if (key != "QMdiArea" || object->objectName() != "MdiArea") return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
}

}  // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this)) {
  // A static initialiser runs once per process, so making a second window does not install the
  // factory again.
  static const bool kWorkAreaTold = [] {
    QAccessible::installFactory(WorkAreaAccessible);
    return true;
  }();
  (void)kWorkAreaTold;
  setObjectName("frmMain");
  setWindowTitle(common::kProgramTitle);
  common::SetDesignFont(this, "MS Sans Serif", 8.25);
  mdi_->setObjectName("MdiArea");
  setCentralWidget(mdi_);
  BuildMenus();
  BuildToolbar();
  BuildStatusBar();
  CaptionMenus();
  FitToScreen();

  // Ten times a second the position is compared with the last one seen. While the splash is
  // visible, a difference calls showSplash again, as resizeEvent does for a change of size.
  timer_ = new QTimer(this);
  timer_->setObjectName("Timer1");
  timer_->setInterval(100);
  connect(timer_, &QTimer::timeout, this, [this] {
    if (pos() == lastPosition_) return;
    lastPosition_ = pos();
    if (SplashVisible && Windows.showSplash) Windows.showSplash();
  });
  timer_->start();
  lastPosition_ = pos();

  // The first Follow is called by hand, because the widgets must show the present state without
  // waiting for a change to be announced.
  MainWindowChanged = [this] { Follow(); };
  Follow();
  // The menu bars of the windows inside come and go with them.
  QCoreApplication::instance()->installEventFilter(this);
}

// The hook holds a pointer to this window; left in place, the next state change would call into a
// destroyed object.
frmMain::~frmMain() { MainWindowChanged = nullptr; }

// Panels count from 1, the array from 0: Panel(1) is panels_[0], and a number outside the range
// gives null.
QLabel* frmMain::Panel(int panel) const {
  return panel >= 1 && panel <= kStatusPanelCount ? panels_[panel - 1] : nullptr;
}

// Builds the File menus of both looks; Follow decides which of them stands in the bar. The actions
// have no captions yet, only their string numbers, so CaptionMenus has to run afterwards.
void frmMain::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MenuBar");

  mnuFile_ = new QMenu(bar);
  mnuFile_->setObjectName("mnuFile");
  mnuFile_->menuAction()->setProperty(kTextNumber, 1004);
  mnuOpen_ = NumberedAction(this, 1005);
  mnuOpen_->setObjectName("mnuOpen");
  mnuOpen_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  mnuNew_ = NumberedAction(this, 1429);
  mnuNew_->setObjectName("MnuNew");
  mnuNew_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  mnuChgOpt_ = NumberedAction(this, 2026);
  mnuChgOpt_->setObjectName("mnuChgOpt");
  mnuMain_ = NumberedAction(this, 1016);
  mnuMain_->setObjectName("mnuMain");
  mnuLook_ = NumberedAction(this, 7003);
  mnuLook_->setObjectName("mnuLook");
  mnuExit_ = NumberedAction(this, 1087);
  mnuExit_->setObjectName("mnuExit");
  mnuFile_->addAction(mnuOpen_);
  mnuFile_->addAction(mnuNew_);
  mnuFile_->addSeparator();
  mnuFile_->addAction(mnuChgOpt_);
  mnuFile_->addAction(mnuMain_);
  mnuFile_->addAction(mnuLook_);
  mnuFile_->addSeparator();
  mnuFile_->addAction(mnuExit_);
  mnuFile_->addSeparator();
  bar->addMenu(mnuFile_);

  mnuPref_ = NumberedAction(this, 3001);
  mnuPref_->setObjectName("mnuPref");
  bar->addAction(mnuPref_);

  // The tab look's File menu: items 1 open, 2 create, 4 preferences, 5 race options,
  // 6 change look, 8 exit; the others are separators.
  mnuFiles_ = new QMenu(bar);
  mnuFiles_->setObjectName("mnuFiles");
  mnuFiles_->menuAction()->setProperty(kTextNumber, 1004);
  // The index is the item number and 0 marks a separator. For example, items[4] is 3001, so
  // mnuTab4 gets that caption and its click calls TabFileMenuCommand(4). Follow uses the same
  // indices to enable items 4 to 6, so moving an entry means changing both places.
  const int items[10] = {0, 1005, 1429, 0, 3001, 2026, 7003, 0, 1087, 0};
  for (int i = 0; i < 10; ++i) {
    if (items[i] == 0) {
      mnuTab_[i] = mnuFiles_->addSeparator();
      continue;
    }
    mnuTab_[i] = NumberedAction(this, items[i]);
    mnuTab_[i]->setObjectName(QString("mnuTab%1").arg(i));
    mnuFiles_->addAction(mnuTab_[i]);
    connect(mnuTab_[i], &QAction::triggered, this, [i] { TabFileMenuCommand(i); });
  }
  bar->addMenu(mnuFiles_);

  iniVer_ = new QAction(this);
  iniVer_->setObjectName("INIVer");
  // This entry only shows a text, which Follow sets from the state.
  iniVer_->setEnabled(false);
  bar->addAction(iniVer_);

  connect(mnuOpen_, &QAction::triggered, this, [] { OpenRaceCommand(); });
  connect(mnuNew_, &QAction::triggered, this, [] { CreateRaceCommand(); });
  connect(mnuChgOpt_, &QAction::triggered, this, [] { RaceOptionsCommand(); });
  connect(mnuMain_, &QAction::triggered, this, [] { MainMenuCommand(); });
  connect(mnuLook_, &QAction::triggered, this, [] { ChangeLookCommand(); });
  // The flag goes first, so that a close event caused by ExitCommand is accepted without a
  // question.
  connect(mnuExit_, &QAction::triggered, this, [this] {
    exiting_ = true;
    ExitCommand();
  });
  connect(mnuPref_, &QAction::triggered, this, [] { PreferencesCommand(); });
}

void frmMain::BuildToolbar() {
  toolbar_ = new QToolBar(this);
  toolbar_->setObjectName("Toolbar1");
  toolbar_->setMovable(false);
  toolbar_->setFloatable(false);
  toolbar_->setFixedHeight(Px(kToolbarHeight));
  // The icons stay 8 pixels below the bar height: at 15 twips to a pixel, 420 twips are 28 pixels
  // and the icons 20.
  toolbar_->setIconSize(QSize(Px(kToolbarHeight) - 8, Px(kToolbarHeight) - 8));
  addToolBar(Qt::TopToolBarArea, toolbar_);
  for (int i = 0; i < kToolbarButtons; ++i) {
    QAction* action = toolbar_->addAction("");
    action->setObjectName(kToolbarButtonTable[i].key);
    action->setProperty(kTextNumber, kToolbarButtonTable[i].tip);
    toolButtons_[i] = action;
  }
  // The loop stops before the sixth button, which has its own handler below because it asks for
  // confirmation before it exits. The key is captured by value, as the string ends with each pass.
  for (int i = 0; i < 5; ++i) {
    const std::string key = kToolbarButtonTable[i].key;
    connect(toolButtons_[i], &QAction::triggered, this, [key] { ToolbarButtonClick(key); });
  }
  connect(toolButtons_[5], &QAction::triggered, this, [this] {
    if (!ConfirmExit()) return;
    exiting_ = true;
    ExitCommand();
  });
}

void frmMain::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName("StatusBar1");
  bar->setSizeGripEnabled(false);
  bar->setFixedHeight(Px(kStatusBarHeight));
  // The panels share the bar edge to edge, as the panel widths are worked out.
  panelStrip_ = new QWidget(bar);
  panelStrip_->setObjectName("PanelStrip");
  auto* row = new QHBoxLayout(panelStrip_);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  bar->addWidget(panelStrip_, 1);
  for (int i = 0; i < kStatusPanelCount; ++i) {
    auto* panel = new QLabel(panelStrip_);
    panel->setObjectName(QString("Panel%1").arg(i + 1));
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    // A QLabel has no click signal, so presses on a panel are picked up in eventFilter.
    panel->installEventFilter(this);
    row->addWidget(panel);
    panels_[i] = panel;
  }
  LayoutPanels();
}

// Sets each text again from its string number. Remembering the version at the end lets Follow skip
// this work until the state's captions version differs; the starting value of -1 belongs to no
// captioning done yet.
void frmMain::CaptionMenus() {
  mnuFile_->setTitle(Res(1004));
  mnuFiles_->setTitle(Res(1004));
  for (QAction* a : {mnuOpen_, mnuNew_, mnuChgOpt_, mnuMain_, mnuLook_, mnuExit_, mnuPref_})
    Caption(a);
  for (QAction* a : mnuTab_)
    if (a && !a->isSeparator()) Caption(a);
  for (QAction* a : toolButtons_)
    a->setToolTip(platform::ToQString(common::GetResString(a->property(kTextNumber).toInt())));
  captionsVersion_ = MainWindow.menuCaptionsVersion;
}

void frmMain::FitToScreen() {
  // The window opens 12500 by 8600 twips, centred on a screen wider than 13000 twips and
  // at the top-left corner of a smaller one.
  const QScreen* screen = QApplication::primaryScreen();
  // Without a primary screen, an area of 1024 by 768 pixels is assumed.
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  resize(Px(kWindowWidth), Px(kWindowHeight));
  const double widthTwips = common::PixelsToTwips(area.width());
  const double heightTwips = common::PixelsToTwips(area.height());
  if (widthTwips > 13000)
    move(area.left() + Px(static_cast<int>((widthTwips - 12000) / 2)),
         area.top() + Px(std::max(0, static_cast<int>((heightTwips - kWindowHeight) / 2))));
  else move(area.topLeft());
}

// StatusPanelWidths decides how many panels show: with three widths returned, panels 1 to 3 are
// visible and 4 to 7 hidden. A shown panel is at least one pixel wide, even if its width rounds to
// 0.
void frmMain::LayoutPanels() {
  const int available = panelStrip_->width() > 0 ? panelStrip_->width() : width();
  const std::vector<double> widths =
      StatusPanelWidths(MainWindow.panelCount, common::PixelsToTwips(available));
  for (int i = 0; i < kStatusPanelCount; ++i) {
    const bool shown = i < static_cast<int>(widths.size());
    panels_[i]->setVisible(shown);
    if (shown) panels_[i]->setFixedWidth(std::max(1, Px(widths[i])));
  }
}

// Copies the whole state each time rather than a difference, so it may be called at any moment and
// repeatedly. Changes made directly to these widgets elsewhere last only until the next call.
void frmMain::Follow() {
  const MainWindowState& s = MainWindow;
  setWindowTitle(platform::ToQString(s.caption.empty() ? common::kProgramTitle : s.caption));
  if (captionsVersion_ != s.menuCaptionsVersion) CaptionMenus();
  // Commands whose windows are not part of the program yet stay disabled.
  mnuMain_->setEnabled(s.menuEnabled && static_cast<bool>(Windows.showMainMenu));
  mnuLook_->setEnabled(static_cast<bool>(Windows.changeLook));
  // Greyed only while a race is open and no options dialog is installed.
  mnuChgOpt_->setEnabled(static_cast<bool>(racefile::ShowRaceOptionsDialog) || !racefile::RaceOpen);
  mnuPref_->setEnabled(s.prefMenuEnabled && static_cast<bool>(Windows.showPreferences));
  mnuTab_[4]->setEnabled(static_cast<bool>(Windows.showPreferences));
  // Items 5 and 6 of the tab look copy their counterparts, so these lines have to follow the ones
  // that enable mnuChgOpt_ and mnuLook_.
  mnuTab_[5]->setEnabled(mnuChgOpt_->isEnabled());
  mnuTab_[6]->setEnabled(mnuLook_->isEnabled());
  mnuFile_->setEnabled(s.fileMenuEnabled);
  // A hidden menu of the bar still holds its hot key and would make the same key of a
  // window inside ambiguous (Alt+P of the viewer's Print): the other look's menus leave it.
  const QList<QAction*> order = {mnuFile_->menuAction(), mnuPref_, mnuFiles_->menuAction(),
                                 iniVer_};
  // One flag per entry of order. While a window inside shows its own menu bar, the first three are
  // all false and only iniVer_ remains.
  const bool shown[] = {!s.tabLook && !childMenus_, !s.tabLook && !childMenus_,
                        s.tabLook && !childMenus_, true};
  QMenuBar* bar = menuBar();
  // Runs from right to left so that the right-hand neighbours are settled before an entry looks
  // for its place. It starts at 2 because iniVer_ never leaves the bar. Leaving the tab look, for
  // example, first removes mnuFiles_, then puts mnuPref_ before iniVer_ and at last mnuFile_
  // before mnuPref_.
  for (int i = static_cast<int>(order.size()) - 2; i >= 0; --i) {
    QAction* action = order[i];
    action->setVisible(shown[i]);
    const bool inBar = bar->actions().contains(action);
    if (!shown[i] && inBar) bar->removeAction(action);
    if (shown[i] && !inBar) {
      QAction* next = nullptr;
      // Finds the nearest later entry now in the bar; insertAction puts the new one in front of
      // it.
      for (int j = i + 1; j < static_cast<int>(order.size()) && !next; ++j)
        if (bar->actions().contains(order[j])) next = order[j];
      bar->insertAction(next, action);
    }
  }
  const bool toolbarShown = s.toolbarVisible && !s.tabLook;
  // The icon theme is searched only once the toolbar shows: the tab look never does, and the
  // search is a good part of a start.
  if (toolbarShown && !toolbarIcons_) {
    for (int i = 0; i < kToolbarButtons; ++i)
      toolButtons_[i]->setIcon(style()->standardIcon(kToolbarButtonTable[i].icon));
    toolbarIcons_ = true;
  }
  toolbar_->setVisible(toolbarShown);
  toolbar_->setEnabled(s.toolbarEnabled);
  // A button whose menu window is not part of the program yet is shown disabled.
  const bool targets[kToolbarButtons + 1] = {false,
                                             true,
                                             HasMenuWindow(MenuForm::frmMenuMain),
                                             HasMenuWindow(MenuForm::frmMenuRpt),
                                             HasMenuWindow(MenuForm::frmMenuTms),
                                             true,
                                             true};
  // Both the state's button array and targets count from 1, so slot 0 is only a filler.
  for (int b = 1; b <= kToolbarButtons; ++b) {
    toolButtons_[b - 1]->setVisible(s.toolButtons[b]);
    toolButtons_[b - 1]->setEnabled(targets[b]);
  }
  // Has to come after CaptionMenus, which gives this button its tooltip from the table; the
  // state's own choice replaces it here.
  toolButtons_[2]->setToolTip(Res(s.subMenuToolTip));
  iniVer_->setText(platform::ToQString(s.iniVersion));
  mdi_->setBackground(palette().brush(s.tabLook ? QPalette::Button : QPalette::Dark));
  for (int i = 0; i < kStatusPanelCount; ++i) {
    panels_[i]->setText(platform::ToQString(s.panelTexts[i + 1]));
    panels_[i]->setFrameShadow(s.panelBevels[i + 1] == 2 ? QFrame::Raised : QFrame::Sunken);
  }
  LayoutPanels();
  // The window is shown from here but never hidden: a false visible leaves it as it is.
  if (s.visible && !isVisible()) show();
}

// The first close asks. A refusal ignores the event and brings the window forward; consent sets
// the flag before ExitCommand, so a further close event takes the short way at the top.
void frmMain::closeEvent(QCloseEvent* event) {
  if (exiting_) {
    event->accept();
    return;
  }
  if (!ConfirmExit()) {
    event->ignore();
    activateWindow();
    return;
  }
  exiting_ = true;
  event->accept();
  ExitCommand();
}

void frmMain::keyPressEvent(QKeyEvent* event) {
  int code = 0;
  switch (event->key()) {
    case Qt::Key_Insert: code = kKeyInsert; break;
    case Qt::Key_F5: code = kKeyF5; break;
    case Qt::Key_F8: code = kKeyF8; break;
    case Qt::Key_F9: code = kKeyF9; break;
    default: QMainWindow::keyPressEvent(event); return;
  }
  // Packs the modifiers into bits, Shift 1, Ctrl 2 and Alt 4, so Ctrl+Shift gives 3.
  const int shift = (event->modifiers() & Qt::ShiftModifier ? 1 : 0) |
                    (event->modifiers() & Qt::ControlModifier ? 2 : 0) |
                    (event->modifiers() & Qt::AltModifier ? 4 : 0);
  ProcessEditKey(code, shift);
  event->accept();
}

// The panel widths depend on the width the base class has just laid out, so they are worked out
// after it. A visible splash is shown again to suit the new size.
void frmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  LayoutPanels();
  if (SplashVisible && Windows.showSplash) Windows.showSplash();
}

// Qt sends ActivationChange both on gaining and on losing activation; isActiveWindow leaves only
// the gain. With an active sub-window the command is not run.
void frmMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
      mdi_->activeSubWindow() == nullptr)
    MainWindowActivate();
}

namespace {

constexpr const char* kCoveredBar = "trivCoveredBar";
constexpr const char* kWatchedBar = "trivWatchedBar";

// True when a is stacked above b: the first windows of their lines from the main window
// that differ are siblings, and a later sibling lies on top.
bool StackedAbove(QWidget* a, QWidget* b) {
  // Each line runs from the outermost parent down to the widget itself, so the two can be compared
  // from the top.
  QList<QWidget*> lineA, lineB;
  for (QWidget* w = a; w; w = w->parentWidget()) lineA.prepend(w);
  for (QWidget* w = b; w; w = w->parentWidget()) lineB.prepend(w);
  qsizetype i = 0;
  while (i < lineA.size() && i < lineB.size() && lineA[i] == lineB[i]) ++i;
  // Reached when there is no common parent, or when one widget lies inside the other. The longer
  // line then wins, so a nested widget counts as above the one that contains it.
  if (i == 0 || i >= lineA.size() || i >= lineB.size()) return lineA.size() > lineB.size();
  const QObjectList& siblings = lineA[i - 1]->children();
  return siblings.indexOf(lineA[i]) > siblings.indexOf(lineB[i]);
}

}  // namespace

// Looks at all visible bars afresh instead of keeping a list, so it gives the right answer
// whatever show, hide or destroy event led to it. The topmost bar keeps its keys and the others
// are disabled.
void frmMain::FollowChildMenus() {
  QList<QMenuBar*> shown;
  QMenuBar* top = nullptr;
  for (QMenuBar* bar : findChildren<QMenuBar*>()) {
    if (bar == menuBar() || !bar->isVisible()) continue;
    shown << bar;
    if (!top || StackedAbove(bar, top)) top = bar;
  }
  // A covered bar is visible to Qt, so its keys would still count: it is disabled while
  // covered, and only a bar disabled here is enabled again.
  for (QMenuBar* bar : shown) {
    const bool covered = bar != top;
    // An unmarked bar reads as not covered. One that its own window disabled is therefore left
    // alone here until it is covered.
    if (covered == bar->property(kCoveredBar).toBool()) continue;
    bar->setProperty(kCoveredBar, covered);
    bar->setEnabled(!covered);
  }
  // Follow is needed only when the first inner bar appears or the last one goes. A change of the
  // topmost bar among several is settled by the loop above.
  if (childMenus_ == (top != nullptr)) return;
  childMenus_ = top != nullptr;
  Follow();
}

// Installed on the application, this sees the events of all its objects, so the cheap type tests
// come first. Menu bars of other top-level windows are left out by the window() test.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched != menuBar()) {
    if (auto* bar = qobject_cast<QMenuBar*>(watched); bar && bar->window() == this) {
      FollowChildMenus();
      // A bar may also go with its window without being hidden first.
      if (!bar->property(kWatchedBar).toBool()) {
        // The mark makes sure that destroyed is connected once per bar, however often it is shown
        // and hidden. The queued call runs after the bar's destruction has finished, so the search
        // no longer finds it.
        bar->setProperty(kWatchedBar, true);
        connect(
            bar, &QObject::destroyed, this, [this] { FollowChildMenus(); }, Qt::QueuedConnection);
      }
    }
  }
  // A quick second click arrives as a double-click event instead of a press, so both types count
  // as a click. Returning true ends the event here, which keeps the filter on the panel itself
  // from running the command a second time.
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    for (int i = 0; i < kStatusPanelCount; ++i) {
      if (watched != panels_[i]) continue;
      DoStatusPanelCommand(i + 1);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace shell
