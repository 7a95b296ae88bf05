/*
 * Offers the racers with tick boxes and hands back the text of the ticked lines. The caller runs
 * Load first and shows the window only if it returns true, then reads TickedLines after Exit. The
 * list widget itself holds the ticks, so they outlast hiding and are lost at the next Load.
 * PickManyEmpty is lowered at each showing and raised by Exit when nothing is ticked. Escape does
 * not close the window, because reject is empty.
 */
#include "racers/frmPickMany.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "platform/QtText.h"
#include "racers/PickLists.h"
#include "racers/RacerState.h"

namespace racers {

frmPickMany::frmPickMany(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmPickMany");
  // String table numbers in the tags are turned into captions by TranslateForm, so the controls
  // must be built before that call.
  setProperty(common::kTagProperty, "3042");
  common::SetDesignFont(this, "MS Sans Serif", 8.25);
  common::SetDesignSize(this, 5775, 2985, 90, 450);
  list1_ = new QListWidget(this);
  list1_->setObjectName("List1");
  common::PlaceTwips(list1_, 120, 120, 5500, 2220);
  list1_->installEventFilter(this);
  label1_ = new QLabel(this);
  label1_->setProperty(common::kTagProperty, "3041");
  label1_->setWordWrap(true);
  common::PlaceTwips(label1_, 120, 2400, 4171, 500);
  command1_ = new QPushButton(this);
  command1_->setObjectName("Command1");
  command1_->setProperty(common::kTagProperty, "1006");
  command1_->setAutoDefault(true);  // Enter presses the focused Exit
  common::PlaceTwips(command1_, 4400, 2400, 1215, 495);
  common::TranslateForm(this);
  // After the translation, which gives every control the window's font: the card numbers
  // line up only in the fixed font.
  common::ApplyFontText(list1_, "Courier New_8");
  connect(command1_, &QPushButton::clicked, this, [this] {
    // The flag is only raised here; showEvent has lowered it, so it is still false when something
    // is ticked.
    if (TickedLines().empty()) PickManyEmpty = true;
    hide();
    done(1);
  });
}

frmPickMany::~frmPickMany() {
  common::ForgetFormLayout("frmPickMany");
  PickListActive = false;
}

bool frmPickMany::Load() {
  list1_->clear();
  for (const std::string& line : LoadPickManyList()) {
    // Giving the list as parent also appends the item, and the list then owns it.
    auto* item = new QListWidgetItem(platform::ToQString(line), list1_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  return list1_->count() > 0;
}

// The texts are read back from the rows in list order, so what is shown in a row is also what the
// caller gets.
std::vector<std::string> frmPickMany::TickedLines() const {
  std::vector<std::string> lines;
  for (int i = 0; i < list1_->count(); ++i)
    if (list1_->item(i)->checkState() == Qt::Checked)
      lines.push_back(platform::FromQString(list1_->item(i)->text()));
  return lines;
}

bool frmPickMany::eventFilter(QObject* watched, QEvent* event) {
  // Enter ticks or unticks the current line, exactly as Space does.
  if (watched == list1_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (QListWidgetItem* item = list1_->currentItem())
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
      // Swallowed even when there is no current line, as Enter would otherwise go on to the dialog
      // and could press Exit.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmPickMany::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Clears the answer of the last showing. The ticks themselves are left alone.
  PickManyEmpty = false;
  common::FitDialog(this, layout_);
}

}  // namespace racers
