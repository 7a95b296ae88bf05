#include "entry/frmEntry.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "common/QtKeyFilter.h"
#include "common/QtTextFit.h"
#include "common/StringTable.h"
#include "common/frmProgress.h"
#include "entry/EntryForm.h"
#include "entry/EntryFormState.h"
#include "entry/EntryLeave.h"
#include "entry/EntrySave.h"
#include "entry/FieldChecks.h"
#include "entry/frmGetName.h"
#include "menus/EntryCommands.h"
#include "menus/QtMenuHost.h"
#include "platform/QtText.h"
#include "points/PointsImport.h"
#include "racefile/FieldTables.h"
#include "racers/RacerState.h"
#include "racers/frmPickList.h"
#include "racers/frmPickRacer.h"
#include "racers/frmPointsEntry.h"
#include "reports/DisciplineSeedPoints.h"
#include "session/EntryModes.h"
#include "session/ShellState.h"
#include "shell/StatusCommands.h"

namespace entry {

namespace {

using shell::MenuForm;

QPointer<frmEntry> CurrentWindow;
QPointer<racers::frmPickList> PickListWindow;

constexpr int kTitleTop = 40;
constexpr int kButtonTop = 6840;

QString Q(const std::string& text) { return platform::ToQString(text); }
std::string B(const QString& text) { return platform::FromQString(text); }

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

void LoadPickListWindow() {
  delete PickListWindow.data();
  PickListWindow = new racers::frmPickList(common::MainWindow());
  PickListWindow->Load();
}

void UnloadPickListWindow() {
  delete PickListWindow.data();
  PickListWindow = nullptr;
  racers::PickListActive = false;
}

}  // namespace

frmEntry::frmEntry(QWidget* parent) : frmMenuBase(MenuForm::frmEntry, parent) {
  common::SetDesignFont(this, "Courier New", 11.25, true);
  if (auto* main = common::MainWindow()) {
    SetEntryScale(common::PixelsToTwips(main->width()), common::PixelsToTwips(main->height()));
  }
  BuildMenus();
  BuildControls();
  common::TranslateForm(this, "lblTitle");
  common::ApplyFontText(lblTitle_, "Courier New_Bold_14");
  if (DeleteRacerMode) command1_->setText(Q(common::GetResString(1169)));
  if (LateEntryMode) command1_->setText(Q(common::GetResString(4411)));
  FinishLayout();
  window()->installEventFilter(this);
  CurrentWindow = this;
  EntryFormChanged = [this] { ModelChanged(); };
  shell::Entry.helpActive = [] { return EntryHelpActive; };
  shell::Entry.showEntryHelp = [this](bool shown) {
    // The help follows the box last focused, also when F9 shows it later.
    if (shown && Box(CurrentField)) PlaceHelp(CurrentField);
    // Before a box has the focus there is no help to show: an empty box would cover the
    // title.
    txtKey_->setVisible(shown && Box(CurrentField) && !txtKey_->toPlainText().isEmpty());
  };
  shell::Entry.focusedTimeBox = [this](std::string& text) {
    const int box = BoxIndex(focusWidget());
    if (box == 0 || !TimeFieldFocused) return false;
    text = B(Box(box)->text());
    return true;
  };
  shell::Entry.setFocusedTimeBox = [this](const std::string& text) {
    if (const int box = BoxIndex(focusWidget())) Box(box)->setText(Q(text));
  };
  shell::Entry.keepFieldValues = [] { SaveRestoreFields("Save"); };
  shell::ShowHelpState(shell::HelpBox::Entry);
  FollowModel();
}

frmEntry::~frmEntry() {
  if (CurrentWindow == this) {
    EntryFormChanged = nullptr;
    shell::Entry.helpActive = nullptr;
    shell::Entry.showEntryHelp = nullptr;
    shell::Entry.focusedTimeBox = nullptr;
    shell::Entry.setFocusedTimeBox = nullptr;
    shell::Entry.keepFieldValues = nullptr;
  }
}

frmEntry* frmEntry::Current() { return CurrentWindow.data(); }

void frmEntry::BuildMenus() {
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName("MenuBar");
  QMenu* file = menuBar_->addMenu("1004");
  file->setObjectName("mnuFile");
  QAction* open = file->addAction("1005");
  open->setObjectName("mnuOpen");
  connect(open, &QAction::triggered, this, [] { OpenAnotherRace(); });
  QMenu* main = menuBar_->addMenu("Main");
  main->setObjectName("mnuMain");
  QAction* mainReturn = main->addAction("MainRtn");
  mainReturn->setObjectName("mnuMainRtn");
  connect(mainReturn, &QAction::triggered, this, [] { ReturnToMainMenu(); });
  QMenu* sub = menuBar_->addMenu("Sub");
  sub->setObjectName("mnuSub");
  QAction* subReturn = sub->addAction("SubRtn");
  subReturn->setObjectName("mnuSubRtn");
  connect(subReturn, &QAction::triggered, this, [this] {
    LeaveBoxFor(command2_);
    ExitCommand();
    AfterEvent();
  });
  QMenu* entryMenu = menuBar_->addMenu("Entry");
  entryMenu->setObjectName("mnuEntry");
  mnuSave_ = entryMenu->addAction("1094");
  mnuSave_->setObjectName("mnuSave");
  connect(mnuSave_, &QAction::triggered, this, [this] {
    LeaveBoxFor(command1_);
    SaveCommand(false);
    AfterEvent();
  });
  QAction* blank = entryMenu->addAction("1083");
  blank->setObjectName("mnuBlank");
  connect(blank, &QAction::triggered, this, [this] {
    LeaveBoxFor(command3_);
    BlankCommand();
    AfterEvent();
  });
  QAction* exitItem = entryMenu->addAction("1006");
  exitItem->setObjectName("mnuExit");
  connect(exitItem, &QAction::triggered, this, [this] {
    LeaveBoxFor(command2_);
    ExitCommand();
    AfterEvent();
  });
  menuBar_->setVisible(!shell::TabLook);
}

void frmEntry::BuildControls() {
  BuildTitle();
  BuildCaptions();
  BuildValueLabels();
  BuildEditBoxes();
  BuildKeyAndButtons();
}

// The title bar between its two lines.
void frmEntry::BuildTitle() {
  QWidget* client = Client();
  lblTitle_ = new QLabel(client);
  lblTitle_->setObjectName("lblTitle");
  lblTitle_->setAlignment(Qt::AlignCenter);
  lblTitle_->setAutoFillBackground(true);
  SetColour(lblTitle_, QPalette::Window, QColor(0x00, 0x00, 0x80));
  SetColour(lblTitle_, QPalette::WindowText, Qt::white);
  lblTitle_->setText(Q(shell::EntryTitle));
  common::PlaceTwips(lblTitle_, 60, kTitleTop, 11880, 285);
  auto line = [client](const char* name, int top) {
    auto* l = new QFrame(client);
    l->setObjectName(name);
    l->setFrameShape(QFrame::HLine);
    l->setLineWidth(2);
    common::PlaceTwips(l, 0, top, 12000, 30);
    return l;
  };
  line1_ = line("Line1", 10);
  line2_ = line("Line2", 360);
}

// A caption for every label of the record, aligned as the label table says.
void frmEntry::BuildCaptions() {
  QWidget* client = Client();
  captions_.assign(static_cast<size_t>(racefile::LabelCount) + 1, nullptr);
  for (int i = 1; i <= racefile::LabelCount; ++i) {
    auto* label = new QLabel(client);
    label->setObjectName(QString("fldLBL(%1)").arg(i));
    const int align = racefile::iLBL[static_cast<size_t>(i)][4];
    label->setAlignment((align == 1   ? Qt::AlignRight
                         : align == 2 ? Qt::AlignHCenter
                                      : Qt::AlignLeft) |
                        Qt::AlignVCenter);
    label->setText(Q(racefile::cLBL[static_cast<size_t>(i)]));
    const TwipsBox p = CaptionPlace(i);
    common::PlaceTwips(label, p.left, p.top, p.width, p.height);
    common::SetDesignFont(label, "Courier New", 11.25, true);
    label->setVisible(CaptionShown(i));
    captions_[static_cast<size_t>(i)] = label;
  }
}

// The boxed labels that show fields the operator does not type.
void frmEntry::BuildValueLabels() {
  QWidget* client = Client();
  valueLabels_.assign(static_cast<size_t>(racefile::ShownFieldCount) + 1, nullptr);
  for (int j = 1; j <= racefile::ShownFieldCount; ++j) {
    auto* label = new QLabel(client);
    label->setObjectName(QString("lblFLD(%1)").arg(j));
    label->setAutoFillBackground(true);
    label->setFrameShape(QFrame::Box);
    SetColour(label, QPalette::Window, Qt::white);
    const TwipsBox p = ValueLabelPlace(j);
    common::PlaceTwips(label, p.left, p.top, p.width, p.height);
    common::SetDesignFont(label, "Courier New", 11.25, true);
    valueLabels_[static_cast<size_t>(j)] = label;
  }
}

// The typed fields, each checking its keys by the field's type, width and decimals.
void frmEntry::BuildEditBoxes() {
  QWidget* client = Client();
  boxes_.assign(static_cast<size_t>(racefile::ActiveFieldCount) + 1, nullptr);
  for (int i = 1; i <= racefile::ActiveFieldCount; ++i) {
    auto* box = new QLineEdit(client);
    box->setObjectName(QString("txtFld(%1)").arg(i));
    const TwipsBox p = EditBoxPlace(i);
    common::PlaceTwips(box, p.left, p.top, p.width, p.height);
    common::SetDesignFont(box, "Courier New", 11.25, true);
    const racefile::FieldParm& parm = racefile::FldParm[static_cast<size_t>(i)];
    auto* keys = new common::FieldKeyFilter(box, parm.TypeCode, parm.Width, parm.Decimals);
    connect(keys, &common::FieldKeyFilter::moveRequested, this, [this, i](int code) {
      if (code != 1) return;
      BoxEnterKey(i);
      AfterEvent();
    });
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, [this, i](const QString& text) {
      if (settingText_) return;
      BoxChanged(i, B(text));
    });
    boxes_[static_cast<size_t>(i)] = box;
  }
}

// The key help box, the colour label and the Save, Exit and Blank buttons.
void frmEntry::BuildKeyAndButtons() {
  QWidget* client = Client();
  txtKey_ = new QTextEdit(client);
  txtKey_->setObjectName("txtKey");
  txtKey_->setReadOnly(true);
  txtKey_->setEnabled(false);
  txtKey_->setFocusPolicy(Qt::NoFocus);
  txtKey_->setAutoFillBackground(true);
  txtKey_->setStyleSheet("QTextEdit { background: yellow; color: black; }");
  common::PlaceTwips(txtKey_, 0, 0, 4080, 1125);
  txtKey_->hide();

  lblColor_ = new QLabel(client);
  lblColor_->setObjectName("lblColor");
  lblColor_->setAutoFillBackground(true);
  common::PlaceTwips(lblColor_, 3350, 6750, 1750, 695);
  auto button = [this, client](const char* name, int text, int left) {
    auto* b = new QPushButton(client);
    b->setObjectName(name);
    b->setProperty(common::kTagProperty, QString::number(text));
    b->setAutoDefault(false);
    b->installEventFilter(this);
    common::PlaceTwips(b, left, kButtonTop, 1650, 495);
    return b;
  };
  command1_ = button("Command1", 1094, 3400);
  command2_ = button("Command2", 1006, 5140);
  command3_ = button("Command3", 1083, 6880);
  connect(command1_, &QPushButton::clicked, this, [this] {
    SaveCommand(true);
    AfterEvent();
  });
  connect(command2_, &QPushButton::clicked, this, [this] {
    ExitCommand();
    AfterEvent();
  });
  connect(command3_, &QPushButton::clicked, this, [this] {
    BlankCommand();
    AfterEvent();
  });
}

QLineEdit* frmEntry::Box(int box) const {
  return box >= 1 && box < static_cast<int>(boxes_.size()) ? boxes_[static_cast<size_t>(box)]
                                                           : nullptr;
}

QLabel* frmEntry::ValueLabel(int slot) const {
  return slot >= 1 && slot < static_cast<int>(valueLabels_.size())
             ? valueLabels_[static_cast<size_t>(slot)]
             : nullptr;
}

QLabel* frmEntry::Caption(int label) const {
  return label >= 1 && label < static_cast<int>(captions_.size())
             ? captions_[static_cast<size_t>(label)]
             : nullptr;
}

QWidget* frmEntry::FirstControl() const {
  if (QLineEdit* first = Box(1)) return first;
  return command1_;
}

int frmEntry::BoxIndex(QObject* object) const {
  for (size_t i = 1; i < boxes_.size(); ++i)
    if (boxes_[i] == object) return static_cast<int>(i);
  return 0;
}

void frmEntry::Refresh() {
  const shell::MenuFormState& state = shell::FormState(MenuForm::frmEntry);
  if (!menuBar_) return;
  for (QAction* action : menuBar_->actions()) {
    QMenu* menu = action->menu();
    if (!menu) continue;
    const QString name = menu->objectName();
    if (name == "mnuMain") action->setText(Q(state.mnuMain));
    if (name == "mnuSub") action->setText(Q(state.mnuSub));
    if (name == "mnuEntry") action->setText(Q(state.mnuEntry));
    for (QAction* item : menu->actions()) {
      if (item->objectName() == "mnuMainRtn") item->setText(Q(state.mnuMainRtn));
      if (item->objectName() == "mnuSubRtn") item->setText(Q(state.mnuSubRtn));
    }
  }
  menuBar_->setVisible(!shell::TabLook);
}

void frmEntry::AfterEvent() {
  if (CurrentWindow == this) FollowModel();
}

void frmEntry::LeaveBoxFor(QPushButton* button) {
  if (!button || !button->isEnabled() || BoxIndex(QApplication::focusWidget()) == 0) return;
  button->setFocus(Qt::ShortcutFocusReason);
  AfterEvent();
}

void frmEntry::ShowModelTexts() {
  settingText_ = true;
  for (int i = 1; i < static_cast<int>(boxes_.size()); ++i) {
    const QString text = Q(BoxText(i));
    if (boxes_[static_cast<size_t>(i)]->text() != text)
      boxes_[static_cast<size_t>(i)]->setText(text);
    boxes_[static_cast<size_t>(i)]->setEnabled(BoxEnabled(i));
  }
  settingText_ = false;
  for (int j = 1; j < static_cast<int>(valueLabels_.size()); ++j)
    valueLabels_[static_cast<size_t>(j)]->setText(Q(LabelText(j)));
}

void frmEntry::ModelChanged() {
  ShowModelTexts();
  // A focus move or key asked for by a routine still running waits until it has ended, so
  // that what it sets on its way out (the save arms the name dialog) holds for the focus
  // events the move brings. The window follows after every event it passes on; this timer
  // covers the menu items and dialogs that call the rules outside those events.
  if ((FocusRequest != 0 || EnterKeyRequest) && !followPosted_) {
    followPosted_ = true;
    common::PostAfterEvent(this, [this] {
      followPosted_ = false;
      AfterEvent();
    });
  }
}

void frmEntry::FollowModel() {
  if (following_) return;
  following_ = true;
  // An error out of a rule (the error trap's dialog took it) must not leave the form deaf.
  struct Followed {
    bool& following;
    ~Followed() { following = false; }
  } followed{following_};
  for (int guard = 0; guard < 50; ++guard) {
    ShowModelTexts();
    if (FocusRequest != 0) {
      const int target = FocusRequest;
      FocusRequest = 0;
      FocusControl(target);
      continue;
    }
    if (EnterKeyRequest) {
      // The key belongs to the box a move waiting for the activation will reach (the pick
      // list just closed): sent now it would find no box and the racer picked would not
      // be loaded. The activation follows the model again.
      if (pendingFocus_ != 0) break;
      EnterKeyRequest = false;
      // The key goes to the box with the focus, or the one last focused while a dialog
      // over the form still holds it.
      int box = BoxIndex(focusWidget());
      if (box == 0) box = CurrentField;
      if (Box(box)) BoxEnterKey(box);
      continue;
    }
    break;
  }
}

void frmEntry::FocusControl(int target) {
  QWidget* widget = nullptr;
  if (target == kFocusSave) widget = command1_;
  else if (target == kFocusExit) widget = command2_;
  else if (target == kFocusBlank) widget = command3_;
  else widget = Box(target);
  if (!widget || !widget->isEnabled()) return;
  if (!window()->isActiveWindow()) {
    // A dialog over the form is closing. A focus set now would only be remembered: the
    // activation would bring it back as a window focus, which runs no box check on the box
    // left and no preparation on the box reached. The move waits for the activation.
    pendingFocus_ = target;
    window()->activateWindow();
    return;
  }
  widget->setFocus(Qt::OtherFocusReason);
}

void frmEntry::ResumePendingFocus() {
  if (pendingFocus_ == 0) return;
  const int target = pendingFocus_;
  pendingFocus_ = 0;
  common::PostAfterEvent(this, [this, target] {
    FocusControl(target);
    AfterEvent();
  });
}

void frmEntry::PlaceHelp(int box) {
  const std::string help = BoxHelpText(box);
  const TwipsBox p = HelpBoxPlace(box, HelpLineCount(help));
  const double rx = Client()->width() / (common::kDesignWidth / common::kTwipsPerPixel);
  const double ry = Client()->height() / (common::kControlDesignHeight / common::kTwipsPerPixel);
  txtKey_->setGeometry(static_cast<int>(p.left / common::kTwipsPerPixel * rx),
                       static_cast<int>(p.top / common::kTwipsPerPixel * ry),
                       static_cast<int>(p.width / common::kTwipsPerPixel * rx),
                       static_cast<int>(p.height / common::kTwipsPerPixel * ry));
  // The estimate of lines can fall short of the wrapped text: the box shows all of it.
  const int grown = common::ShowWholeText(txtKey_, Q(help));
  if (grown > 0 && p.top < EditBoxPlace(box).top) txtKey_->move(txtKey_->x(), txtKey_->y() - grown);
  txtKey_->raise();
  txtKey_->setVisible(shell::FieldHelpOn != 0 && !help.empty());
}

bool frmEntry::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window() && event->type() == QEvent::WindowActivate) {
    ResumePendingFocus();
    return frmMenuBase::eventFilter(watched, event);
  }
  const int box = BoxIndex(watched);
  const QEvent::Type type = event->type();
  if (box > 0 && (type == QEvent::FocusIn || type == QEvent::FocusOut)) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // A dialog or menu over the form takes no box out of its check.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
      // The activation can come without a window event of its own (the platform already
      // had the window focused); the box it gives the focus back to says so as well.
      if (type == QEvent::FocusIn && reason == Qt::ActiveWindowFocusReason) ResumePendingFocus();
      // The box taking the focus back when a dialog closes is the focus event that a
      // dialog's "skip the next focus" (the seed-points window's Exit) is meant for; left
      // set, it would swallow the next real one, such as the name box's after a save.
      if (type == QEvent::FocusIn && reason == Qt::ActiveWindowFocusReason)
        racers::SkipNextFocus = false;
      // The form's first box can get the focus from the form coming up over a window that
      // closed (the jury options): it is the box being typed that a save checks and stores.
      if (type == QEvent::FocusIn && CurrentField == 0) CurrentField = static_cast<int16_t>(box);
      return frmMenuBase::eventFilter(watched, event);
    }
    // The box left for Exit or Blank is not checked, however the button got the focus
    // (the mouse, or a click that reached the button before its press): Exit leaves with
    // its own save question, Blank empties the record.
    if (type == QEvent::FocusOut) {
      QWidget* to = QApplication::focusWidget();
      if (to == command2_ || to == command3_) ButtonPressed = true;
    }
    if (type == QEvent::FocusIn) {
      if (auto* main = common::MainWindow())
        SetEntryScale(common::PixelsToTwips(main->width()), common::PixelsToTwips(main->height()));
      BoxGotFocus(box);
      PlaceHelp(box);
    } else {
      BoxLostFocus(box);
    }
    AfterEvent();
    // A time box reached with a time in it is typed over: a stored time is corrected by
    // typing the new one, as a status's zero time is replaced by the time run.
    if (type == QEvent::FocusIn && TimeFieldFocused && QApplication::focusWidget() == Box(box) &&
        !Box(box)->text().trimmed().isEmpty())
      Box(box)->selectAll();
    return frmMenuBase::eventFilter(watched, event);
  }
  if (type == QEvent::MouseButtonPress && (watched == command2_ || watched == command3_))
    ButtonPressed = true;
  // A hot key clicks its button without moving the focus: the box is left first.
  if (type == QEvent::Shortcut &&
      (watched == command1_ || watched == command2_ || watched == command3_))
    LeaveBoxFor(static_cast<QPushButton*>(watched));
  if (type == QEvent::MouseButtonDblClick && box > 0) {
    BoxDoubleClick(box);
    AfterEvent();
    return true;
  }
  if (type == QEvent::FocusIn && watched == command1_) {
    SaveButtonGotFocus();
    const int colour = SaveButtonColour();
    SetColour(lblColor_, QPalette::Window,
              colour == 2   ? QColor(Qt::red)
              : colour == 3 ? QColor(Qt::yellow)
                            : QColor(0xC0, 0xFF, 0xC0));
  }
  if (type == QEvent::FocusOut && watched == command1_) {
    SaveButtonLostFocus();
    lblColor_->setPalette(palette());
  }
  if (type == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const int shift = key->modifiers().testFlag(Qt::ShiftModifier) ? 1 : 0;
    switch (key->key()) {
      case Qt::Key_Insert: shell::ProcessEditKey(shell::kKeyInsert, shift); break;
      case Qt::Key_F5: shell::ProcessEditKey(shell::kKeyF5, shift); return true;
      case Qt::Key_F8: shell::ProcessEditKey(shell::kKeyF8, shift); return true;
      case Qt::Key_F9: shell::ProcessEditKey(shell::kKeyF9, shift); return true;
      case Qt::Key_Escape: return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // Enter presses the focused button, as Space does.
        if (auto* button = qobject_cast<QPushButton*>(watched)) {
          if (button == command1_ || button == command2_ || button == command3_) {
            button->click();
            return true;
          }
        }
        break;
      case Qt::Key_Tab:
      case Qt::Key_Backtab: {
        const bool back = key->key() == Qt::Key_Backtab || shift == 1;
        shell::ProcessEditKey(shell::kKeyTab, back ? 1 : 0);
        shell::TabDirection = 0;
        if (box > 0) {
          if (back) BoxShiftTab(box);
          else BoxEnterKey(box);
        } else if (watched == command1_) {
          FocusBox(back ? LastRecordBox() : kFocusExit);
        } else if (watched == command2_) {
          FocusBox(back ? kFocusSave : kFocusBlank);
        } else if (watched == command3_) {
          FocusBox(back ? kFocusExit : 1);
        }
        AfterEvent();
        return true;
      }
      default: break;
    }
  }
  return frmMenuBase::eventFilter(watched, event);
}

void frmEntry::resizeEvent(QResizeEvent* event) {
  frmMenuBase::resizeEvent(event);
  // The scaled layout puts the help box back at its design place; it belongs by its box.
  if (Box(CurrentField)) PlaceHelp(CurrentField);
}

void frmEntry::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  frmMenuBase::keyPressEvent(event);
}

void frmEntry::Install() {
  menus::RegisterMenuWindow(MenuForm::frmEntry,
                            [](QWidget* parent) { return new frmEntry(parent); });
  shell::Windows.showEntryForm = [] {
    EntryFormActivate();
    if (frmEntry* window = Current()) window->FollowModel();
  };
  menus::LoadPickListWindow = LoadPickListWindow;
  menus::UnloadPickListWindow = UnloadPickListWindow;
  EntryLinks.showPickList = [] {
    if (!PickListWindow) LoadPickListWindow();
    PickListWindow->ShowModal();
  };
  EntryLinks.reloadPickList = [] { LoadPickListWindow(); };
  EntryLinks.unloadPickList = UnloadPickListWindow;
  EntryLinks.removePickListLine = [](int32_t recordNo) {
    if (PickListWindow) PickListWindow->RemoveRecordLine(recordNo);
  };
  EntryLinks.pickListSelected = [] { return PickListWindow ? PickListWindow->SelectedLine() : -1; };
  EntryLinks.pickListCount = [] { return PickListWindow ? PickListWindow->LineCount() : 0; };
  EntryLinks.replacePickListLine = [](int line, const std::string& text) {
    if (PickListWindow) PickListWindow->ReplaceLine(line, text);
  };
  EntryLinks.pickListCaption = [] {
    return PickListWindow ? B(PickListWindow->windowTitle()) : std::string();
  };
  EntryLinks.setPickListCaption = [](const std::string& caption) {
    if (PickListWindow) PickListWindow->setWindowTitle(Q(caption));
  };
  EntryLinks.showRacerPicker = [] {
    racers::frmPickRacer& picker = racers::frmPickRacer::Instance();
    picker.LoadLines(points::PickRacerLines, points::PointsRecordset.get());
    picker.ShowModal();
  };
  EntryLinks.showNameDialog = [] { frmGetName::ShowModal(); };
  // The seed points box asks the points of every discipline; the box then shows the race
  // discipline's.
  shell::Entry.showPointsEntry = [] { racers::frmPointsEntry::ShowModal(); };
  shell::Entry.disciplinePoints = [](const std::string& code) {
    return reports::GetDisciplinePoints(code);
  };
}

}  // namespace entry
