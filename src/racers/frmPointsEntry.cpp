/*
 * Builds the seed-points dialog from the open race's discipline and level, steps through its boxes
 * by keyboard and hands the values back on Exit. ShowModal makes a new window for each call, and
 * the constructor fills the boxes through LoadPointsBoxes. Key presses pass through eventFilter,
 * which sends Enter and Tab in a box on to MoveFrom. ExitClicked either closes without storing,
 * when the tick is set and confirmed, or runs the values through CheckPointsBoxes before
 * StorePointsBoxes. The flags in shell outlive the window and carry its state to later calls.
 */
#include "racers/frmPointsEntry.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "common/QtKeyFilter.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/QtText.h"
#include "racefile/HeaderFile.h"
#include "racers/PointsEntry.h"
#include "session/ShellState.h"

namespace racers {

namespace {

QString Q(const std::string& s) { return platform::ToQString(s); }
// Row pitch in twips, and also the height the window loses when the row of box 7 is hidden.
constexpr int kRow = 600;

}  // namespace

// The hints leave a title bar without a close button, and reject() is empty, so Escape does not
// bypass the checks in ExitClicked.
frmPointsEntry::frmPointsEntry(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmPointsEntry");
  setProperty(common::kTagProperty, "4440");
  common::SetDesignFont(this, "Courier New", 11.25, true);
  const std::string discipline = common::TrimStr(racefile::RaceDiscipline);
  fisRace_ = common::TrimStr(racefile::RaceLevel) == "FIS";
  const int shift = fisRace_ ? kRow : 0;
  common::SetDesignSize(this, 7200, 6600 - shift, 90, 450);
  // Indexed by box number, with slot 0 unused. Boxes 5 and 8 have no text number and get their
  // captions after TranslateForm.
  const int texts[9] = {0, 4302, 4303, 4304, 4305, 0, 4328, 4329, 0};
  for (int box = 1; box <= kPointsBoxes; ++box) {
    // Box 8 shares row 6 with box 6, to its right: both stand at 120 + 5 * 600 = 3120, and box 7
    // alone takes the row below.
    const int row = box == 8 ? 6 : box;
    auto* label = new QLabel(this);
    label->setObjectName(QString("lblPE%1").arg(box));
    if (texts[box] != 0) label->setProperty(common::kTagProperty, QString::number(texts[box]));
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString("txtPE%1").arg(box));
    if (box == 8) {
      common::PlaceTwips(label, 4200, 120 + (row - 1) * kRow, 1300, 375);
      common::PlaceTwips(edit, 5500, 120 + (row - 1) * kRow, 1400, 375);
    } else {
      common::PlaceTwips(label, 120, 120 + (row - 1) * kRow, 2600, 375);
      common::PlaceTwips(edit, 2760, 120 + (row - 1) * kRow, 1300, 375);
    }
    new common::FieldKeyFilter(edit, 5, box == 8 ? 8 : 7, box == 8 ? 3 : 2);
    edit->installEventFilter(this);  // after the key checks: this one sees keys first
    connect(edit, &QLineEdit::textChanged, this,
            [box](const QString& text) { PointsBoxChanged(box, platform::FromQString(text)); });
    boxes_[static_cast<size_t>(box)] = edit;
    labels_[static_cast<size_t>(box)] = label;
  }
  // The tick's long text is a label of its own that wraps, as the window was designed; a
  // check box caption would be cut at the window's edge.
  check1_ = new QCheckBox(this);
  check1_->setObjectName("Check1");
  check1_->installEventFilter(this);
  common::PlaceTwips(check1_, 120, 4400 - shift, 300, 600);
  label1_ = new QLabel(this);
  label1_->setObjectName("Label1");
  label1_->setProperty(common::kTagProperty, "4441");
  label1_->setWordWrap(true);
  label1_->setBuddy(check1_);
  label1_->installEventFilter(this);
  common::PlaceTwips(label1_, 450, 4400 - shift, 6570, 600);
  command1_ = new QPushButton(this);
  command1_->setObjectName("Command1");
  command1_->setProperty(common::kTagProperty, "1006");
  command1_->setAutoDefault(true);  // Enter on the focused Exit presses it
  common::PlaceTwips(command1_, 2900, 5300 - shift, 1215, 495);
  common::TranslateForm(this);
  // Box 5 serves two combined events: an AC race shows only text 4330, an SC race only 4327, and
  // other disciplines show both with a slash.
  std::string combined = common::GetResString(4330) + " / " + common::GetResString(4327);
  if (discipline == "AC") combined = common::GetResString(4330);
  if (discipline == "SC") combined = common::GetResString(4327);
  labels_[5]->setText(Q(combined));
  // The combined events' caption takes two lines of its row rather than being cut.
  labels_[5]->setWordWrap(true);
  // Starts at 2460 and ends at 3000, so two lines fit before row 6 begins at 3120.
  common::PlaceTwips(labels_[5], 120, 120 + 4 * kRow - 60, 2600, 540);
  labels_[8]->setText("SeedRank");
  // Under FIS rules box 7 is only hidden: it is still loaded, checked and stored with the others.
  labels_[7]->setVisible(!fisRace_);
  boxes_[7]->setVisible(!fisRace_);

  const auto loaded = LoadPointsBoxes();
  for (int box = 1; box <= kPointsBoxes; ++box) {
    // Without the blocker, filling a box would run PointsBoxChanged as if the user had typed.
    const QSignalBlocker block(boxes_[static_cast<size_t>(box)]);
    boxes_[static_cast<size_t>(box)]->setText(Q(loaded[static_cast<size_t>(box)]));
  }
  // clicked follows user clicks and click(), not setChecked, so code that clears the tick must set
  // the flag itself.
  connect(check1_, &QCheckBox::clicked, this,
          [this] { shell::PointsEntryWanted = !check1_->isChecked(); });
  connect(command1_, &QPushButton::clicked, this, [this] { ExitClicked(); });
  shell::PointsEntryOpen = true;
}

frmPointsEntry::~frmPointsEntry() {
  common::ForgetFormLayout("frmPointsEntry");
  shell::PointsEntryOpen = false;
}

void frmPointsEntry::ShowModal() {
  if (!shell::PointsEntryWanted) return;
  // Only while the window is open: left set, the entry box left next would not be stored.
  common::DialogOpen = true;
  {
    // The inner block destroys the window, which clears PointsEntryOpen, before DialogOpen is
    // dropped.
    frmPointsEntry window(common::MainWindow());
    window.exec();
  }
  common::DialogOpen = false;
}

void frmPointsEntry::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  common::FitDialog(this, layout_);
  boxes_[1]->setFocus();
}

// Putting the formatted text back raises textChanged when it differs, so PointsBoxChanged sees the
// final form too. A next box beyond the last one means the Exit button.
void frmPointsEntry::MoveFrom(int box) {
  QLineEdit* edit = boxes_[static_cast<size_t>(box)];
  edit->setText(Q(PointsEntryText(platform::FromQString(edit->text()), box)));
  const int next = NextPointsBox(box, fisRace_);
  if (next > kPointsBoxes) command1_->setFocus();
  else boxes_[static_cast<size_t>(next)]->setFocus();
}

bool frmPointsEntry::eventFilter(QObject* watched, QEvent* event) {
  // A click on the long text moves the focus to the tick box but does not change the tick.
  if (watched == label1_ && event->type() == QEvent::MouseButtonPress) {
    check1_->setFocus(Qt::MouseFocusReason);
    return true;
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (watched == check1_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
    check1_->click();  // Enter acts as the space bar on the tick
    return true;
  }
  for (int box = 1; box <= kPointsBoxes; ++box) {
    if (watched != boxes_[static_cast<size_t>(box)]) continue;
    // Consuming Enter here also keeps the dialog from pressing its default button, which would
    // leave the window from the middle of the boxes.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
        (key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier))) {
      MoveFrom(box);
      return true;
    }
    if (key->key() == Qt::Key_Backtab) {
      // Walks back in the order 7, 8, 6, 5 down to 1, where it stays. The box being left is not
      // formatted.
      int previous = box == 8 ? 6 : box == 7 ? 8 : box - 1;
      if (previous < 1) previous = 1;
      boxes_[static_cast<size_t>(previous)]->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmPointsEntry::ExitClicked() {
  // With the tick set, an answer of 1 closes without storing. Any other answer clears the tick,
  // turns the window on again and keeps it open.
  if (check1_->isChecked()) {
    const int answer = common::QueryBox(common::GetResString(4442), common::GetResString(1100));
    if (answer == 1) {
      hide();
      done(0);
      return;
    }
    check1_->setChecked(false);
    shell::PointsEntryWanted = true;
    return;
  }
  std::array<std::string, kPointsBoxes + 1> values;
  for (int box = 1; box <= kPointsBoxes; ++box)
    values[static_cast<size_t>(box)] =
        platform::FromQString(boxes_[static_cast<size_t>(box)]->text());
  // Zero means that no box was refused; otherwise this is the number of the box that gets the
  // focus, and nothing is stored.
  const int refused = CheckPointsBoxes(values);
  for (int box = 1; box <= kPointsBoxes; ++box)
    boxes_[static_cast<size_t>(box)]->setText(Q(values[static_cast<size_t>(box)]));
  if (refused > 0) {
    common::Beep(2);
    boxes_[static_cast<size_t>(refused)]->setFocus();
    return;
  }
  StorePointsBoxes(values);
  hide();
  done(1);
}

}  // namespace racers
