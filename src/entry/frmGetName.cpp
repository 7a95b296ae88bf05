/*
 * Runs one modal window with two faces in the same space, the name boxes or two choice buttons,
 * and ShowNameBoxes swaps them. The constructor fills the boxes from the name already entered,
 * eventFilter converts their text whenever one gains or loses the focus, and Next hands both texts
 * to AcceptEnteredName. ShowModal ignores the dialog's result code, so the outcome reaches the
 * rest of the program through shared state such as EnteredName and NameDialogExit.
 */
#include "entry/frmGetName.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "common/StringTable.h"
#include "entry/EntryForm.h"
#include "entry/NameDialog.h"
#include "platform/QtText.h"
#include "session/ShellState.h"

namespace entry {

namespace {

QString Text(const std::string& text) { return platform::ToQString(text); }
std::string Bytes(const QString& text) { return platform::FromQString(text); }

}  // namespace

frmGetName::frmGetName(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmGetName");
  setModal(true);
  setProperty(common::kTagProperty, "4505");
  common::SetDesignFont(this, "MS Sans Serif", 8.25);
  // Taller than the 2115 designed: its client area ended above the bottom row of buttons.
  common::SetDesignSize(this, 5505, 2545, 90, 450);

  auto button = [this](const char* name, const char* tag, int left, int top, int width) {
    auto* b = new QPushButton(this);
    b->setObjectName(name);
    b->setProperty(common::kTagProperty, tag);
    // Enter presses the focused button.
    b->setAutoDefault(true);
    b->installEventFilter(this);
    common::PlaceTwips(b, left, top, width, 375);
    return b;
  };
  auto box = [this](const char* name, int top) {
    auto* b = new QLineEdit(this);
    b->setObjectName(name);
    b->installEventFilter(this);
    common::PlaceTwips(b, 240, top, 5055, 375);
    return b;
  };
  auto label = [this](const char* name, const char* tag, int top) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setProperty(common::kTagProperty, tag);
    l->setAlignment(Qt::AlignCenter);
    common::PlaceTwips(l, 240, top, 5055, 240);
    return l;
  };
  txtLastName_ = box("txtLastName", 120);
  lblLastName_ = label("lblLastName", "4507", 600);
  txtFrstName_ = box("txtFrstName", 840);
  lblFrstName_ = label("lblFrstName", "4506", 1300);
  // These two buttons start at the same tops as the name boxes, 120 and 840, so only one of the
  // two groups may be visible at a time.
  cmdEnterName_ = button("cmdEnterName", "4508", 240, 120, 5055);
  cmdPickList_ = button("cmdPickList", "4509", 240, 840, 5055);
  cmdViewRacers_ = button("cmdViewRacers", "1127", 240, 1600, 1935);
  cmdChoice_ = button("cmdChoice", "1403", 2225, 1600, 975);
  cmdNext_ = button("cmdNext", "1402", 3250, 1600, 975);
  cmdCancel_ = button("cmdCancel", "1006", 4275, 1600, 975);

  // Enter moves on from the names to Next, then Exit, as the window was designed.
  setTabOrder(txtLastName_, txtFrstName_);
  setTabOrder(txtFrstName_, cmdNext_);
  setTabOrder(cmdNext_, cmdCancel_);
  setTabOrder(cmdCancel_, cmdViewRacers_);
  setTabOrder(cmdViewRacers_, cmdChoice_);
  setTabOrder(cmdChoice_, cmdEnterName_);
  // Qt passes over hidden controls when the focus moves, so this one chain serves both faces.
  setTabOrder(cmdEnterName_, cmdPickList_);

  common::TranslateForm(this);
  setWindowTitle(Text(common::GetResString(4505)));
  // Stays true until the destructor clears it, so the flag covers the whole life of the object.
  // The exit flag is reset with it, or an Exit from an earlier dialog would still count.
  NameDialogOpen = true;
  NameDialogExit = false;
  ShowNameBoxes(false);
  common::ApplyFontText(txtLastName_, "Courier New_Bold_14");
  common::ApplyFontText(txtFrstName_, "Courier New_Bold_14");
  std::string last, first;
  SplitEnteredName(last, first);
  txtLastName_->setText(Text(last));
  txtFrstName_->setText(Text(first));
  const bool onChoice = NameDialogOpensOnChoice();
  ShowNameBoxes(!onChoice);
  cmdChoice_->setVisible(!onChoice && PointsDbInUse);
  cmdNext_->setVisible(!onChoice);

  connect(cmdEnterName_, &QPushButton::clicked, this, [this] {
    ShowNameBoxes(true);
    cmdChoice_->show();
    cmdNext_->show();
    ManualNameEntryChosen();
    txtLastName_->setFocus();
  });
  connect(cmdPickList_, &QPushButton::clicked, this, [this] { PickList(); });
  // Only visibility changes here, so names already typed are still in the boxes when typing is
  // chosen again.
  connect(cmdChoice_, &QPushButton::clicked, this, [this] {
    ShowNameBoxes(false);
    cmdChoice_->hide();
    cmdNext_->hide();
  });
  connect(cmdNext_, &QPushButton::clicked, this, [this] {
    // Runs the conversion done on leaving the box once more, so the accepted first names have it
    // even when the click came without a focus change. If the name is not accepted, the window
    // stays open with its texts.
    txtFrstName_->setText(Text(FirstNamesLeft(Bytes(txtFrstName_->text()))));
    if (AcceptEnteredName(Bytes(txtLastName_->text()), Bytes(txtFrstName_->text())))
      done(QDialog::Accepted);
  });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] {
    // The racer viewer path also ends with Rejected, so this flag is what marks a real Exit.
    NameDialogExit = true;
    done(QDialog::Rejected);
  });
  connect(cmdViewRacers_, &QPushButton::clicked, this, [this] { ViewRacers(); });
}

frmGetName::~frmGetName() {
  common::ForgetFormLayout("frmGetName");
  NameDialogOpen = false;
}

void frmGetName::ShowNameBoxes(bool shown) {
  for (QWidget* w : {static_cast<QWidget*>(txtLastName_), static_cast<QWidget*>(lblLastName_),
                     static_cast<QWidget*>(txtFrstName_), static_cast<QWidget*>(lblFrstName_)})
    w->setVisible(shown);
  cmdEnterName_->setVisible(!shown);
  cmdPickList_->setVisible(!shown);
}

void frmGetName::PickList() {
  // The marker replaces the entered name, and whatever stands in the boxes is dropped without
  // passing through AcceptEnteredName.
  EnteredName = kPickListName;
  done(QDialog::Accepted);
}

void frmGetName::ViewRacers() {
  hide();
  shell::MainWindow.fileMenuEnabled = false;
  shell::MainWindow.prefMenuEnabled = false;
  shell::MainWindow.toolbarEnabled = false;
  if (shell::MainWindowChanged) shell::MainWindowChanged();
  // done() only asks the modal loop to end. The viewer is opened from inside this slot, before
  // exec() returns and the window is destroyed.
  done(QDialog::Rejected);
  if (shell::Windows.showRacerViewer) shell::Windows.showRacerViewer();
}

void frmGetName::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  common::FitDialog(this, layout_);
  raise();
  activateWindow();
  // Follows the face the constructor chose; the focus reaching the name box also triggers its
  // conversion in eventFilter.
  if (txtLastName_->isVisible()) txtLastName_->setFocus();
  else cmdEnterName_->setFocus();
}

// Sees the events of the boxes and buttons before they do. Focus events are passed on after the
// conversion, so the box still handles them, while a key acted on here returns true and goes no
// further.
bool frmGetName::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (event->type() == QEvent::FocusIn && box) {
    if (box == txtLastName_) box->setText(Text(LastNameForEdit(Bytes(box->text()))));
    else box->setText(Text(FirstNamesForEdit(Bytes(box->text()))));
  } else if (event->type() == QEvent::FocusOut && box) {
    if (box == txtLastName_) box->setText(Text(LastNameLeft(Bytes(box->text()))));
    else box->setText(Text(FirstNamesLeft(Bytes(box->text()))));
  } else if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool choiceButton = watched == cmdEnterName_ || watched == cmdPickList_;
    if ((box || choiceButton) && key->key() == Qt::Key_F5) {
      PickList();
      return true;
    }
    // Tab presses the choice button instead of moving on. Shift+Tab arrives as Key_Backtab and
    // still moves the focus back.
    if (choiceButton && key->key() == Qt::Key_Tab) {
      static_cast<QPushButton*>(watched)->click();
      return true;
    }
    if (box && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      // Enter steps from the last name to the first names and then to Next, where a further Enter
      // presses it. Consuming the key keeps the dialog from pressing a default button.
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmGetName::ShowModal() {
  if (ViewerAfterName) {
    // The request counts once: it is cleared before the viewer opens, so the next call shows the
    // dialog again.
    ViewerAfterName = false;
    shell::MainWindow.fileMenuEnabled = false;
    shell::MainWindow.prefMenuEnabled = false;
    shell::MainWindow.toolbarEnabled = false;
    if (shell::MainWindowChanged) shell::MainWindowChanged();
    if (shell::Windows.showRacerViewer) shell::Windows.showRacerViewer();
    return;
  }
  QWidget* owner = common::MainWindow();
  {
    // The inner scope destroys the window, and so clears NameDialogOpen, before the owner is
    // activated.
    frmGetName window(owner);
    window.exec();
  }
  // The owner takes the activation back, as an owned window's owner does when it closes;
  // without it the menu that Exit returns to would stay without focus.
  if (owner && !owner->isActiveWindow()) owner->activateWindow();
}

}  // namespace entry
