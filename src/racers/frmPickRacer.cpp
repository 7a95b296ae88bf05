/*
 * Lets the user tick racers from a points list and adds the ticked ones through AddPickedRacers.
 * LoadLines fills the full list and keeps the points table, ShowModal runs the window, and
 * ExitPicker asks for confirmation and passes the ticks on. Ticks are made by hand or by one of
 * the options that RunPickSelection carries out. The full list holds the ticks that count; the
 * checked-only list is a working copy whose unticked lines LeaveCheckedOnly carries back. One
 * window is kept for the whole program, so showEvent sets the parts that depend on the open race
 * at each showing.
 */
#include "racers/frmPickRacer.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <utility>
#include <vector>

#include "common/AccentFold.h"
#include "common/Dialogs.h"
#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/QtText.h"
#include "racefile/HeaderFile.h"
#include "racers/PickLists.h"
#include "racers/PickedRacers.h"
#include "racers/RacerState.h"
#include "session/RaceFacts.h"

namespace racers {

namespace {

QString Q(const std::string& s) { return platform::ToQString(s); }
std::string S(const QString& s) { return platform::FromQString(s); }

// "Show" / "Checked" / "Only" as three centred lines.
QString ThreeLines(int a, int b, int c) {
  // Each word is centred in seven characters.
  auto line = [](int n) { return Q(common::CenterText(common::GetResString(n), 7, 0)); };
  return line(a) + "\n" + line(b) + "\n" + line(c);
}

}  // namespace

// The order matters: the controls must exist before TranslateForm reads their tags, and
// RefreshCount needs both the list and the frame. The two three-line buttons carry no tag, so
// their texts are set by hand afterwards.
frmPickRacer::frmPickRacer(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmPickRacer");
  setProperty(common::kTagProperty, "3026");
  common::SetDesignFont(this, "Courier New", 11.25, true);
  common::SetDesignSize(this, 12000, 8500, 90, 450);

  BuildLists();
  BuildSelection();
  BuildButtons();

  // The race's own captions, heading and code filter are set each time the window shows.
  common::TranslateForm(this);
  RefreshCount();
  command3_->setText(ThreeLines(3047, 3048, 3049));
  command4_->setText(ThreeLines(3047, 3050, 3051));

  ConnectActions();
}

// The heading and the two racer lists (all racers, the ticked ones only) over each other.
void frmPickRacer::BuildLists() {
  label1_ = new QLabel(this);
  label1_->setProperty(common::kTagProperty, "3027");
  label1_->setWordWrap(true);
  common::PlaceTwips(label1_, 120, 60, 11700, 600);
  label2_ = new QLabel(this);
  label2_->setObjectName("Label2");
  common::PlaceTwips(label2_, 120, 700, 11700, 300);
  list1_ = new QListWidget(this);
  list1_->setObjectName("List1");
  common::PlaceTwips(list1_, 120, 1000, 11700, 4800);
  list2_ = new QListWidget(this);
  list2_->setObjectName("List2");
  common::PlaceTwips(list2_, 120, 1000, 11700, 4800);
  list2_->hide();
  for (QListWidget* list : {list1_, list2_}) {
    common::ApplyFontText(list, "Courier New_8");
    // Lets eventFilter see Enter before the list handles it.
    list->installEventFilter(this);
  }
  // The heading line takes the font just given to the list, so that its column titles stand over
  // the columns.
  label2_->setFont(list1_->font());
}

// The frame of the five ways to pick, with the boxes and checks their fields need.
void frmPickRacer::BuildSelection() {
  frame1_ = new QGroupBox(this);
  frame1_->setObjectName("Frame1");
  common::PlaceTwips(frame1_, 120, 5900, 9000, 2000);
  // Entry 0 is unused, because the options are numbered 1 to 5.
  const int optionTexts[6] = {0, 3032, 3033, 3034, 3035, 3036};
  for (int i = 1; i <= 5; ++i) {
    auto* option = new QRadioButton(frame1_);
    option->setObjectName(QString("SelOpt%1").arg(i));
    option->setProperty(common::kTagProperty, QString::number(optionTexts[i]));
    common::PlaceTwips(option, 120, 240 + (i - 1) * 330, 3600, 300);
    connect(option, &QRadioButton::clicked, this, [this, i] { OptionChosen(i); });
    selOpt_[static_cast<size_t>(i)] = option;
  }
  // Checking a button in code does not emit clicked, so OptionChosen does not run. The controls
  // below are therefore built in the state for option 1: boxes hidden, checks and the pick button
  // disabled.
  selOpt_[1]->setChecked(true);
  const int checkTexts[4] = {1917, 1903, 3038, 1916};
  // Five boxes but four checks: boxes 0 to 3 each go with a check for option 4, while box 4 takes
  // the code for option 3.
  const int widths[5] = {5, 5, 3, 4, 7};
  for (int k = 0; k < 5; ++k) {
    auto* box = new QLineEdit(frame1_);
    box->setObjectName(QString("txtFld%1").arg(k));
    box->setMaxLength(widths[k]);
    common::PlaceTwips(box, 6000, 240 + k * 330, 1200, 300);
    box->hide();
    box->installEventFilter(this);
    txtFld_[static_cast<size_t>(k)] = box;
    // Box 4 has no check beside it, and checkTexts has no entry for one.
    if (k == 4) break;
    auto* check = new QCheckBox(frame1_);
    check->setObjectName(QString("chkFld%1").arg(k));
    check->setProperty(common::kTagProperty, QString::number(checkTexts[k]));
    check->setEnabled(false);
    common::PlaceTwips(check, 3900, 240 + k * 330, 2000, 300);
    // Runs only on a user's click. Code that changes a check, such as OptionChosen, has to hide
    // the box itself.
    connect(check, &QCheckBox::clicked, this, [this, k](bool on) {
      txtFld_[static_cast<size_t>(k)]->setVisible(on);
      if (on) txtFld_[static_cast<size_t>(k)]->setFocus();
    });
    chkFld_[static_cast<size_t>(k)] = check;
  }
  // Letters typed into the text boxes come out in capitals; the year box takes digits.
  for (int k = 0; k < 3; ++k)
    connect(txtFld_[static_cast<size_t>(k)], &QLineEdit::textEdited, this,
            [this, k](const QString& t) {
              QLineEdit* box = txtFld_[static_cast<size_t>(k)];
              // setText moves the cursor to the end, so it is put back; otherwise typing in the
              // middle of a text would jump. setText does not emit textEdited, so this handler
              // does not call itself.
              const int caret = box->cursorPosition();
              box->setText(t.toUpper());
              box->setCursorPosition(caret);
            });
  txtFld_[3]->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this));

  command2_ = new QPushButton(frame1_);
  command2_->setObjectName("Command2");
  command2_->setProperty(common::kTagProperty, "3039");
  // Option 1 is ticking by hand and has nothing to run.
  command2_->setEnabled(false);
  command2_->setAutoDefault(false);
  common::PlaceTwips(command2_, 7400, 240, 1400, 400);
  lblNotFound_ = new QLabel(frame1_);
  lblNotFound_->setObjectName("lblNotFound");
  lblNotFound_->setProperty(common::kTagProperty, "8015");
  lblNotFound_->setStyleSheet("color: red");
  lblNotFound_->setAlignment(Qt::AlignCenter);
  common::PlaceTwips(lblNotFound_, 7400, 800, 1400, 300);
  lblNotFound_->hide();
}

// Show-checked-only, back-to-all and Exit.
void frmPickRacer::BuildButtons() {
  command3_ = new QPushButton(this);
  command3_->setObjectName("Command3");
  common::PlaceTwips(command3_, 9300, 5900, 1200, 1000);
  command3_->hide();
  // Takes the same place as Command3; switching between the lists shows one and hides the other.
  command4_ = new QPushButton(this);
  command4_->setObjectName("Command4");
  common::PlaceTwips(command4_, 9300, 5900, 1200, 1000);
  command4_->hide();
  command1_ = new QPushButton(this);
  command1_->setObjectName("Command1");
  command1_->setProperty(common::kTagProperty, "1006");
  command1_->setAutoDefault(false);
  common::PlaceTwips(command1_, 10600, 7300, 1215, 495);
}

void frmPickRacer::ConnectActions() {
  connect(command2_, &QPushButton::clicked, this, [this] {
    // Option 1 is left out because it needs no run. The radio buttons exclude each other, so one
    // selection at most is carried out.
    for (int option : {2, 3, 4, 5})
      if (selOpt_[static_cast<size_t>(option)]->isChecked()) RunPickSelection(option);
  });
  // A changed tick sets the count anew and shows the checked-only button while at least one line
  // is ticked.
  connect(list1_, &QListWidget::itemChanged, this, [this] {
    RefreshCount();
    bool any = false;
    for (int i = 0; i < list1_->count() && !any; ++i)
      any = list1_->item(i)->checkState() == Qt::Checked;
    command3_->setVisible(any);
  });
  // Clicking a line means picking by hand, so the choice falls back to option 1. OptionChosen is
  // called directly because setChecked does not emit clicked.
  connect(list1_, &QListWidget::itemClicked, this, [this] {
    if (!selOpt_[1]->isChecked()) {
      selOpt_[1]->setChecked(true);
      OptionChosen(1);
    }
  });
  // While the checked-only list is in use, the count in the frame follows that list.
  connect(list2_, &QListWidget::itemChanged, this, [this] { RefreshCount(true); });
  connect(command3_, &QPushButton::clicked, this, [this] { ShowCheckedOnly(); });
  connect(command4_, &QPushButton::clicked, this, [this] { LeaveCheckedOnly(); });
  connect(command1_, &QPushButton::clicked, this, [this] { ExitPicker(); });
}

frmPickRacer::~frmPickRacer() { common::ForgetFormLayout("frmPickRacer"); }

// Built at the first call with the main window as its parent; later calls return the same window
// with its earlier contents.
frmPickRacer& frmPickRacer::Instance() {
  static frmPickRacer* picker = new frmPickRacer(common::MainWindow());
  return *picker;
}

// Copies the lines, because the other overload sorts its own vector and moves strings out of it.
void frmPickRacer::LoadLines(const points::PickerLines& lines,
                             platform::TableRecordset* pointsTable) {
  LoadLines(std::vector<std::string>(lines), pointsTable);
}

void frmPickRacer::LoadLines(std::vector<std::string> lines,
                             platform::TableRecordset* pointsTable) {
  // Only the pointer is kept, so the table must live until the picker is left. Null is allowed:
  // the ticks are then not added anywhere.
  pointsTable_ = pointsTable;
  list1_->clear();
  list2_->clear();
  // Names in a reader's order: accented letters with their plain ones (BÉLANGER before
  // BRUNNER), the lines as they stand deciding between equal folded texts.
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(lines.size());
  for (std::string& line : lines)
    keyed.emplace_back(common::UCase(common::FoldAccents(line)), std::move(line));
  std::sort(keyed.begin(), keyed.end());
  lines.clear();
  for (auto& entry : keyed) lines.push_back(std::move(entry.second));
  for (const std::string& line : lines) {
    auto* item = new QListWidgetItem(Q(line), list1_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  // An empty list adds no item and so triggers no recount; this call sets the count for it.
  RefreshCount();
}

void frmPickRacer::ShowModal() {
  // The picker covers the main window, at the place and size that window has now.
  if (QWidget* main = common::MainWindow()) setGeometry(main->geometry());
  exec();
}

// Reads the full list only. Ticks removed in the checked-only list show up here after
// LeaveCheckedOnly.
std::vector<std::string> frmPickRacer::TickedLines() const {
  std::vector<std::string> ticked;
  for (int i = 0; i < list1_->count(); ++i)
    if (list1_->item(i)->checkState() == Qt::Checked) ticked.push_back(S(list1_->item(i)->text()));
  return ticked;
}

void frmPickRacer::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Cleared at each showing, so that the result of an earlier pick does not carry over.
  RacersPicked = false;
  NameDialogArmed = true;
  // Set for the race open now, not for the one open at the first import.
  paraEvent_ = points::ParaEventActive;
  chkFld_[0]->setText(Q(common::GetResString(racefile::FisRules ? 1902 : 1917)));
  label2_->setText(Q(PickerHeadingLine(racefile::FisRules, paraEvent_)));
  // A para event also allows the minus and the point in a code, so "12-3.4" can be typed there;
  // otherwise the box takes digits only.
  txtFld_[4]->setValidator(new QRegularExpressionValidator(
      QRegularExpression(paraEvent_ ? "[-0-9.]*" : "[0-9]*"), txtFld_[4]));
  list1_->show();
  list2_->hide();
  list1_->setFocus();
}

// Falls back to option 1, picking by hand, if no button is checked.
int frmPickRacer::ChosenOption() const {
  for (int i = 1; i <= 5; ++i)
    if (selOpt_[static_cast<size_t>(i)]->isChecked()) return i;
  return 1;
}

// Puts the fields into the state the option needs: everything is cleared, hidden and disabled
// first, then option 3 gets its code box and option 4 its four checks.
void frmPickRacer::OptionChosen(int option) {
  for (int k = 0; k < 4; ++k) {
    // The checks are enabled only under option 4, so this drops what was entered there. Choosing
    // option 4 again also starts it afresh.
    if (chkFld_[static_cast<size_t>(k)]->isEnabled() &&
        chkFld_[static_cast<size_t>(k)]->isChecked()) {
      chkFld_[static_cast<size_t>(k)]->setChecked(false);
      txtFld_[static_cast<size_t>(k)]->clear();
    }
    chkFld_[static_cast<size_t>(k)]->setEnabled(false);
  }
  for (QLineEdit* box : txtFld_) box->hide();
  // A code already typed stays when option 3 is clicked again.
  if (option != 3) txtFld_[4]->clear();
  lblNotFound_->hide();
  // Option 5 removes ticks instead of setting them, so the button gets another caption.
  command2_->setText(Q(common::GetResString(option == 5 ? 3045 : 3039)));
  command2_->setEnabled(option != 1);
  if (option == 3) {
    txtFld_[4]->show();
    txtFld_[4]->setFocus();
  }
  if (option == 4)
    for (QCheckBox* check : chkFld_) check->setEnabled(true);
}

// Works on copies of the texts and ticks, where entry i of both belongs to row i, and writes the
// ticks back in one pass. The vectors must keep the length of the list, because the write-back
// indexes them by row.
void frmPickRacer::RunPickSelection(int option) {
  std::vector<std::string> lines;
  std::vector<bool> ticked;
  for (int i = 0; i < list1_->count(); ++i) {
    lines.push_back(S(list1_->item(i)->text()));
    ticked.push_back(list1_->item(i)->checkState() == Qt::Checked);
  }
  // -1 means that the current line stays where it is.
  int current = -1;
  bool notFound = false;
  if (option == 2) {
    ticked.assign(lines.size(), true);
    current = 0;
  } else if (option == 3) {
    current = PickByCode(lines, ticked, S(txtFld_[4]->text()), paraEvent_, notFound);
  } else if (option == 4) {
    // The four checks say which fields take part, and values holds the box texts in the same
    // order, unused ones included.
    std::vector<bool> use;
    std::vector<std::string> values;
    for (int k = 0; k < 4; ++k) {
      use.push_back(chkFld_[static_cast<size_t>(k)]->isChecked());
      values.push_back(S(txtFld_[static_cast<size_t>(k)]->text()));
    }
    current = PickByField(lines, ticked, use, values);
  } else if (option == 5) {
    // Clearing the ticks also empties all five boxes.
    for (QLineEdit* box : txtFld_) box->clear();
    ticked.assign(lines.size(), false);
    current = 0;
  }
  // Without the block each changed tick would run the itemChanged handler, which walks through the
  // whole list again. The count is refreshed once below instead.
  const QSignalBlocker block(list1_);
  for (int i = 0; i < list1_->count(); ++i)
    list1_->item(i)->setCheckState(ticked[static_cast<size_t>(i)] ? Qt::Checked : Qt::Unchecked);
  RefreshCount();
  // Options 2 and 5 ask for row 0 even when the list is empty; the range test catches that.
  if (current >= 0 && current < list1_->count()) list1_->setCurrentRow(current);
  if (option == 3) {
    lblNotFound_->setVisible(notFound);
    // After a hit the box is emptied, ready for the next code. Without one the text stays, so that
    // it can be corrected.
    if (current >= 0) txtFld_[4]->clear();
  }
}

void frmPickRacer::RefreshCount(bool fromList2) {
  QListWidget* list = fromList2 ? list2_ : list1_;
  size_t count = 0;
  // Each comparison adds 1 for a ticked line and 0 for the others.
  for (int i = 0; i < list->count(); ++i) count += list->item(i)->checkState() == Qt::Checked;
  frame1_->setTitle(Q(PickerCountCaption(count)));
}

void frmPickRacer::ShowCheckedOnly() {
  list2_->clear();
  const std::vector<std::string> ticked = TickedLines();
  // With nothing ticked, or everything, the short list would be empty or the same as the full one:
  // 3 of 3 stops here, 2 of 3 goes on.
  if (ticked.empty() || static_cast<int>(ticked.size()) == list1_->count()) return;
  savedListIndex_ = list1_->currentRow();
  // Keeps the half-filled list from changing the count while its items are added.
  const QSignalBlocker block(list2_);
  for (int i = 0; i < list1_->count(); ++i) {
    if (list1_->item(i)->checkState() != Qt::Checked) continue;
    auto* item = new QListWidgetItem(list1_->item(i)->text(), list2_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
    // The row in the full list is stored with the copy, which lets LeaveCheckedOnly find the
    // original even where two lines have the same text. It holds as long as the full list is not
    // refilled meanwhile.
    item->setData(Qt::UserRole, i);
  }
  list2_->setCurrentRow(0);
  list2_->show();
  command4_->show();
  command3_->hide();
  list1_->hide();
  list2_->setFocus();
}

// Only unticked lines need carrying back, since every line of the short list was ticked when it
// was made. If rows 4 and 9 were copied and the second is unticked, row 9 of the full list loses
// its tick.
void frmPickRacer::LeaveCheckedOnly() {
  for (int i = 0; i < list2_->count(); ++i) {
    QListWidgetItem* item = list2_->item(i);
    if (item->checkState() == Qt::Checked) continue;
    if (QListWidgetItem* full = list1_->item(item->data(Qt::UserRole).toInt()))
      full->setCheckState(Qt::Unchecked);
  }
  RefreshCount();
  command4_->hide();
  command3_->show();
  // Returns to the line that was current before the short list was shown.
  list1_->setCurrentRow(savedListIndex_);
  list1_->show();
  list2_->hide();
}

void frmPickRacer::ExitPicker() {
  // Must come before TickedLines, which would otherwise still report lines unticked in the short
  // list.
  if (list2_->isVisible()) LeaveCheckedOnly();
  const std::vector<std::string> ticked = TickedLines();
  // With no ticks there is nothing to confirm, and the window closes without a question.
  if (!ticked.empty()) {
    const int answer = common::QueryBox(common::GetResString(2023), common::GetResString(1100),
                                        common::GetResString(2152));
    // Answer 0 keeps the picker open with its ticks; nothing has been added yet.
    if (answer == 0) return;
    if (pointsTable_) AddPickedRacers(*pointsTable_, ticked);
  }
  hide();
  done(1);
  if (QWidget* main = common::MainWindow()) main->update();
}

// Only Enter is handled here; other keys and events go on to their usual handling.
bool frmPickRacer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  // Enter in a list ticks or unticks the current line, as Space does.
  if (enter && (watched == list1_ || watched == list2_)) {
    auto* list = static_cast<QListWidget*>(watched);
    if (QListWidgetItem* item = list->currentItem())
      item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    return true;
  }
  for (int k = 0; k < 5; ++k) {
    if (watched != txtFld_[static_cast<size_t>(k)] || !enter) continue;
    // Enter in one of the first four boxes moves to its check, so another field can be added
    // before the pick is run. In the code box it presses the pick button at once.
    if (k < 4) chkFld_[static_cast<size_t>(k)]->setFocus();
    else command2_->click();
    // Stops the key here, so that the dialog does not act on it as well.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace racers
