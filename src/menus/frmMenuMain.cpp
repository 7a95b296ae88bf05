/*
 * Builds the main menu window from a fixed table of eight rows, each giving a button and a menu
 * item that call MainMenuItemClick with the same value. The File menu and Preferences call their
 * own routines directly. Refresh decides which areas are enabled, applies stored state and shows
 * the version text. F5 on a row's button goes through the event filter to MainMenuKeyDown instead
 * of a click.
 */
#include "menus/frmMenuMain.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "common/QtFormTranslation.h"
#include "platform/QtText.h"
#include "racefile/RaceDialogs.h"

namespace menus {

namespace {

using I = MainMenuItem;
using shell::MenuForm;

// The code handed to MainMenuKeyDown; it is not the value of Qt::Key_F5, which the event filter
// compares against.
constexpr int kKeyF5 = 116;

// clang-format off
constexpr struct { const char* button; const char* item; int text; I row; } kRows[8] = {
    {"Command1", "mnuHdr", 1017, I::mnuHdr}, {"Command2", "mnuEnt", 1018, I::mnuEnt},
    {"Command3", "mnuDrw", 1019, I::mnuDrw}, {"Command4", "mnuTms", 1020, I::mnuTms},
    {"Command5", "mnuCalc", 1021, I::mnuCalc}, {"Command6", "mnuRpt", 1022, I::mnuRpt},
    {"Command7", "mnuOut", 1023, I::mnuOut}, {"Command8", "mnuExit", 1024, I::mnuExit}};
// clang-format on

QAction* Numbered(QMenu* menu, const char* name, int text) {
  // The number serves as the item's text until TranslateForm runs, so items must be added before
  // that call.
  QAction* action = menu->addAction(QString::number(text));
  action->setObjectName(name);
  return action;
}

}  // namespace

frmMenuMain::frmMenuMain(QWidget* parent) : frmMenuBase(MenuForm::frmMenuMain, parent) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
  setPalette(palette);
  setProperty(common::kTagProperty, "1015");

  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName("MenuBar");
  QMenu* file = menuBar_->addMenu("1004");
  file->setObjectName("mnuFile");
  QAction* open = Numbered(file, "mnuOpen", 1005);
  QAction* create = Numbered(file, "MnuNew", 1429);
  file->addSeparator();
  QAction* options = Numbered(file, "mnuChgOpt", 2026);
  QAction* look = Numbered(file, "mnuLook", 7003);
  file->addSeparator();
  QAction* quit = Numbered(file, "mnuQuit", 1087);
  file->addSeparator();
  QMenu* main = menuBar_->addMenu("1016");
  main->setObjectName("mnuMain");
  QAction* preferences = menuBar_->addAction("3001");
  preferences->setObjectName("mnuPref");
  // A disabled action in the menu bar serves as a plain text field; Refresh fills it from the form
  // state.
  iniVer_ = menuBar_->addAction("");
  iniVer_->setObjectName("INIVer");
  iniVer_->setEnabled(false);

  QLabel* title = AddTitle(Client(), "lblTitle", 4000, 0);
  title->setProperty(common::kTagProperty, "1015");
  for (int i = 0; i < 8; ++i) {
    // Tops run from 600 for the first button in steps of 850, so the eighth lands at 600 + 850 * 7
    // = 6550, level with the default Exit button of the sub-menus.
    QPushButton* button = AddButton(Client(), kRows[i].button, kRows[i].text, 4000, 600 + 850 * i);
    buttons_[static_cast<size_t>(i)] = button;
    QAction* item = Numbered(main, kRows[i].item, kRows[i].text);
    items_[static_cast<size_t>(i)] = item;
    // Copied out of the table so that each lambda holds its own value and not the changing loop
    // index.
    const I row = kRows[i].row;
    connect(button, &QPushButton::clicked, this, [row] { MainMenuItemClick(row); });
    connect(item, &QAction::triggered, this, [row] { MainMenuItemClick(row); });
  }
  QPalette face = buttons_[0]->palette();
  face.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
  buttons_[0]->setPalette(face);

  // Translation needs all the texts in place, and FinishLayout comes after the last control so
  // that every one is in the saved layout.
  common::TranslateForm(this);
  common::ApplyFontText(title, "Bold 10");
  FinishLayout();

  connect(open, &QAction::triggered, this, [] { MainMenuOpen(); });
  connect(create, &QAction::triggered, this, [] { MainMenuNew(); });
  connect(options, &QAction::triggered, this, [] { MainMenuChangeOptions(); });
  connect(look, &QAction::triggered, this, [] { MainMenuChangeLook(); });
  connect(quit, &QAction::triggered, this, [] { MainMenuQuit(); });
  connect(preferences, &QAction::triggered, this, [] { MainMenuPreferences(); });
  Refresh();
}

// Gives null for an unknown name. Refresh uses the result for mnuChgOpt directly, so that name
// must match the one set in the constructor.
QAction* frmMenuMain::Action(const char* name) const { return findChild<QAction*>(name); }

QWidget* frmMenuMain::FirstControl() const { return buttons_[0]; }

void frmMenuMain::Refresh() {
  for (int i = 0; i < 8; ++i) {
    // An area whose menu window is not installed (tests) is offered disabled.
    const MenuForm target = SubMenuOfItem(kRows[i].row);
    // A row that leads to no menu window gives None and stays enabled; for the others the window
    // must be installed.
    const bool offered = target == MenuForm::None || shell::HasMenuWindow(target);
    buttons_[static_cast<size_t>(i)]->setEnabled(offered);
    items_[static_cast<size_t>(i)]->setEnabled(offered);
    ApplyState(buttons_[static_cast<size_t>(i)], kRows[i].button);
    ApplyState(items_[static_cast<size_t>(i)], kRows[i].item);
  }
  // Race options can be chosen only while a dialog routine is set, so this follows each Refresh
  // and not just the construction.
  Action("mnuChgOpt")->setEnabled(static_cast<bool>(racefile::ShowRaceOptionsDialog));
  iniVer_->setText(platform::ToQString(shell::FormState(Form()).iniVersion));
}

// Finds the row whose button had the focus, so F5 on Command3 passes I::mnuDrw. F5 is consumed
// even when no button matches, while other keys go on to the base class.
bool frmMenuMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F5) {
    for (int i = 0; i < 8; ++i)
      if (watched == buttons_[static_cast<size_t>(i)]) MainMenuKeyDown(kRows[i].row, kKeyF5);
    return true;
  }
  return frmMenuBase::eventFilter(watched, event);
}

}  // namespace menus
