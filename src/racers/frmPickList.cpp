/*
 * Shows the racers as a one-choice list and passes the chosen line to ChoosePickListLine. Load
 * fills the list and must run before ShowModal; after that the same window can be shown again with
 * its lines kept. The vector lines_ and the rows of list1_ run in parallel, and the methods that
 * change a line change both. A double click and Enter both end in Choose, Exit goes through
 * ExitPickList, and Escape does nothing because reject is empty.
 */
#include "racers/frmPickList.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "platform/QtText.h"
#include "racers/RacerState.h"

namespace racers {

namespace {
constexpr int kWiden = 2250;  // the draw modes' wider list
}

frmPickList::frmPickList(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmPickList");
  // The tags hold string table numbers, so they must be set before TranslateForm runs below.
  setProperty(common::kTagProperty, "3040");
  common::SetDesignFont(this, "MS Sans Serif", 8.25);
  // Read once, at construction: a window built for one mode keeps its width. With the extra 2250
  // the design width is 7830 instead of 5580.
  const int extra = NumberedPickList() ? kWiden : 0;
  // Taller than the 3375 designed: its client area ended inside the Exit button.
  common::SetDesignSize(this, 5580 + extra, 3825, 90, 450);
  list1_ = new QListWidget(this);
  list1_->setObjectName("List1");
  common::PlaceTwips(list1_, 120, 120, 5351 + extra, 2370);
  list1_->installEventFilter(this);
  label1_ = new QLabel(this);
  label1_->setProperty(common::kTagProperty, "3041");
  label1_->setWordWrap(true);
  common::PlaceTwips(label1_, 240, 2520, 3850 + extra, 735);
  command1_ = new QPushButton(this);
  command1_->setObjectName("Command1");
  command1_->setProperty(common::kTagProperty, "1006");
  command1_->setAutoDefault(true);  // Enter on the focused Exit presses it
  common::PlaceTwips(command1_, 4245 + extra, 2700, 1215, 495);
  common::TranslateForm(this);
  // Set after the translation, which would otherwise put the window's own font on the list.
  common::ApplyFontText(list1_, "Courier New_8");
  connect(list1_, &QListWidget::itemDoubleClicked, this, [this] { Choose(); });
  connect(command1_, &QPushButton::clicked, this, [this] {
    // ExitPickList gets the current row, -1 if there is none, and answers with the row that stays
    // selected in the kept list.
    const int kept = ExitPickList(list1_->currentRow());
    list1_->setCurrentRow(kept);
    hide();
    done(0);
  });
}

// Hiding the window does not come here, so the flag is lowered at this point only when the window
// itself goes.
frmPickList::~frmPickList() {
  common::ForgetFormLayout("frmPickList");
  PickListActive = false;
}

// Row i of the list shows lines_[i]; Choose relies on this to find the racer behind a row.
void frmPickList::Load() {
  lines_ = LoadPickList();
  list1_->clear();
  for (const PickLine& line : lines_) list1_->addItem(platform::ToQString(line.text));
  setWindowTitle(platform::ToQString(PickListCaption(lines_.size())));
}

void frmPickList::ShowModal() {
  exec();
  // The main window takes the activation back, as an owner does when its owned window
  // hides; without it the keys typed next would reach no window.
  QWidget* owner = parentWidget();
  if (owner && !owner->isActiveWindow()) owner->activateWindow();
}

int frmPickList::SelectedLine() const { return list1_->currentRow(); }

int frmPickList::LineCount() const { return list1_->count(); }

// Only the text changes; the record number stays, so the line still leads to the same racer. A
// line out of range is ignored.
void frmPickList::ReplaceLine(int line, const std::string& text) {
  if (line < 0 || line >= static_cast<int>(lines_.size())) return;
  lines_[static_cast<size_t>(line)].text = text;
  list1_->item(line)->setText(platform::ToQString(text));
  list1_->setCurrentRow(line);
}

void frmPickList::RemoveRecordLine(int32_t recordNo) {
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].recordNo != recordNo) continue;
    // Asked before the removal, because taking an item out can move the current row.
    const bool selected = list1_->currentRow() >= 0;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete list1_->takeItem(static_cast<int>(i));
    // Of three lines, removing row 1 selects the line that moved up into row 1; removing row 2
    // leaves no such row, so row 0 is selected.
    if (selected)
      list1_->setCurrentRow(static_cast<int>(i) < list1_->count() ? static_cast<int>(i) : 0);
    return;
  }
}

void frmPickList::Choose() {
  const int row = list1_->currentRow();
  // A choice needs a line: Enter in an empty list does nothing.
  if (row < 0 || row >= static_cast<int>(lines_.size())) return;
  // A refused choice leaves the window open for another.
  if (!ChoosePickListLine(lines_[static_cast<size_t>(row)], row, list1_->count())) return;
  hide();
  done(1);
}

bool frmPickList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list1_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      Choose();
      // The key ends here, so it does not also reach the dialog's default button.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmPickList::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Runs at each showing, since the window is reused and the row to start on may differ.
  list1_->setCurrentRow(ActivatePickList(static_cast<size_t>(list1_->count())));
  common::FitDialog(this, layout_);
}

}  // namespace racers
