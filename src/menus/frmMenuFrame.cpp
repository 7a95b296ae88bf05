/*
 * Builds a complete sub-menu window from a FrameLayout: menus, title, one button and one menu item
 * per row, and Exit. Clicks on a row's button or item meet in Run, which checks that the command
 * is available before calling it with the window's form. Refresh applies the same check to the
 * enabled look and copies captions from the form state. F5 takes its own path, from the event
 * filter to SubMenuKeyDown.
 */
#include "menus/frmMenuFrame.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "common/StringTable.h"
#include "menus/CommandAvailability.h"
#include "platform/QtText.h"
#include "session/ShellState.h"

namespace menus {

namespace {
constexpr int kButtonLeft = 4000;
constexpr int kKeyF5 = 116;

QString ReturnMenuCaption(int text) { return platform::ToQString(common::GetResString(text)); }
// Joins two numbered texts with a space: for 1016 the caption is text 1086, a space, then text
// 1016.
QString ReturnItemCaption(int text) {
  return platform::ToQString(common::GetResString(1086) + " " + common::GetResString(text));
}
}  // namespace

// Controls are created with text numbers first, then translated, given their fonts and saved as
// the design layout, so a new control belongs before TranslateForm. If FindSubMenu gives null, the
// title number is 0 and there is no parent menu.
frmMenuFrame::frmMenuFrame(const FrameLayout& layout, QWidget* parent)
    : frmMenuBase(layout.form, parent), layout_(layout), info_(FindSubMenu(layout.form)) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
  setPalette(palette);
  const int title = info_ ? info_->title : 0;
  setProperty(common::kTagProperty, QString::number(title));

  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName("MenuBar");
  QMenu* file = menuBar_->addMenu("1004");
  file->setObjectName("mnuFile");
  QAction* open = file->addAction("1005");
  open->setObjectName("mnuOpen");
  QAction* quit = file->addAction("1087");
  quit->setObjectName("mnuQuit");
  // The return menus start with the captions their load gives them, so a window shown
  // before its menu state is captioned never shows the design placeholders.
  mainMenu_ = menuBar_->addMenu(ReturnMenuCaption(1016));
  mainMenu_->setObjectName("mnuMain");
  mainReturn_ = mainMenu_->addAction(ReturnItemCaption(1016));
  mainReturn_->setObjectName("mnuMainRtn");
  // Only a second-level window gets the parent's return menu; elsewhere subMenu_ and subReturn_
  // stay null, which later code tests for.
  if (info_ && info_->level == 2) {
    subMenu_ = menuBar_->addMenu(ReturnMenuCaption(info_->parentCaption));
    subMenu_->setObjectName("mnuSub");
    subReturn_ = subMenu_->addAction(ReturnItemCaption(info_->parentCaption));
    subReturn_->setObjectName("mnuSubRtn");
  }
  ownMenu_ = menuBar_->addMenu(QString::number(layout.ownMenuText));
  ownMenu_->setObjectName(layout.ownMenu);
  if (layout_.ownMenuOpened) connect(ownMenu_, &QMenu::aboutToShow, this, layout_.ownMenuOpened);

  QLabel* label = AddTitle(Client(), "lblTitle", 4000, 0);
  label->setProperty(common::kTagProperty, QString::number(title));
  // The lambdas copy the row, so they do not depend on the loop's reference. Only the button's
  // click reports to buttonClicked; the menu item goes straight to Run.
  for (const FrameButton& row : layout_.buttons) {
    QPushButton* button = AddButton(Client(), row.button, row.text, kButtonLeft, row.top);
    QAction* item = ownMenu_->addAction(QString::number(row.text));
    item->setObjectName(row.item);
    connect(button, &QPushButton::clicked, this, [this, row] {
      if (layout_.buttonClicked) layout_.buttonClicked(row.button);
      Run(row);
    });
    connect(item, &QAction::triggered, this, [this, row] { Run(row); });
  }
  QPushButton* exit = AddButton(Client(), "Command8", 1024, kButtonLeft, layout_.exitTop);
  QAction* exitItem = ownMenu_->addAction("1024");
  exitItem->setObjectName("mnuExit");
  QLabel* warning = nullptr;
  if (layout_.warning) {
    warning = new QLabel(Client());
    warning->setObjectName("lblWarn");
    warning->setProperty(common::kTagProperty, "1055");
    warning->setWordWrap(true);
    common::PlaceTwips(warning, 8280, 2160, 3375, 975);
  }

  common::TranslateForm(this);
  common::ApplyFontText(label, "Bold 10");
  if (warning) common::ApplyFontText(warning, "Bold Italic 10 Red");
  FinishLayout();

  const MenuForm form = Form();
  connect(open, &QAction::triggered, this, [form] { SubMenuOpenRace(form); });
  connect(quit, &QAction::triggered, this, [] { SubMenuQuit(); });
  connect(mainReturn_, &QAction::triggered, this, [form] { SubMenuReturnToMain(form); });
  if (subReturn_) connect(subReturn_, &QAction::triggered, this, [form] { SubMenuExit(form); });
  connect(exit, &QPushButton::clicked, this, [form] { SubMenuExit(form); });
  connect(exitItem, &QAction::triggered, this, [form] { SubMenuExit(form); });
  // A virtual call in a constructor reaches no further than this class, so an override in a
  // derived window would not run here.
  Refresh();
}

// Looks the button up by object name and gives null when none matches. Names in a layout therefore
// act as keys and must be unique among the window's buttons, as must item names among its actions.
QPushButton* frmMenuFrame::Button(const char* name) const { return findChild<QPushButton*>(name); }

QAction* frmMenuFrame::Item(const char* name) const { return findChild<QAction*>(name); }

QWidget* frmMenuFrame::FirstControl() const { return info_ ? Button(info_->firstButton) : nullptr; }

// Checks again at the click, because the race or the entry form may have changed since the last
// Refresh set the enabled look.
void frmMenuFrame::Run(const FrameButton& row) {
  if (!CommandOffered(row.run) || (row.needsEntryForm && !shell::Windows.showEntryForm)) return;
  row.run(Form());
}

void frmMenuFrame::Refresh() {
  const shell::MenuFormState& state = shell::FormState(Form());
  // The return menus keep their design placeholders until they are captioned.
  if (!state.mnuMain.empty()) mainMenu_->setTitle(platform::ToQString(state.mnuMain));
  if (!state.mnuMainRtn.empty()) mainReturn_->setText(platform::ToQString(state.mnuMainRtn));
  if (subMenu_ && !state.mnuSub.empty()) subMenu_->setTitle(platform::ToQString(state.mnuSub));
  if (subReturn_ && !state.mnuSubRtn.empty())
    subReturn_->setText(platform::ToQString(state.mnuSubRtn));
  if (const shell::ControlState* caption = shell::FindControl(Form(), "Caption");
      caption && caption->caption)
    setWindowTitle(platform::ToQString(*caption->caption));
  if (auto* title = findChild<QLabel*>("lblTitle")) ApplyState(title, "lblTitle");
  if (const shell::ControlState* own = shell::FindControl(Form(), layout_.ownMenu);
      own && own->caption)
    ownMenu_->setTitle(platform::ToQString(*own->caption));
  for (const FrameButton& row : layout_.buttons) {
    // A command that cannot run for the race (CommandOffered) is offered disabled.
    const bool offered =
        CommandOffered(row.run) && (!row.needsEntryForm || shell::Windows.showEntryForm);
    QPushButton* button = Button(row.button);
    QAction* item = Item(row.item);
    button->setEnabled(offered);
    item->setEnabled(offered);
    ApplyState(button, row.button);
    ApplyState(item, row.item);
    // ApplyState may just have enabled the controls from stored state. Disabling them again lets
    // availability win: a row that is not offered stays grey even if its state says enabled, while
    // state can still disable an offered one.
    if (!offered) {
      button->setEnabled(false);
      item->setEnabled(false);
    }
  }
}

// Takes F5 before the focused button sees it and passes on that button's object name, such as
// Command3, leaving the choice of action to SubMenuKeyDown. Returning true ends the event; other
// keys go on to the base class.
bool frmMenuFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F5) {
      SubMenuKeyDown(Form(), platform::FromQString(watched->objectName()), kKeyF5);
      return true;
    }
  }
  return frmMenuBase::eventFilter(watched, event);
}

}  // namespace menus
