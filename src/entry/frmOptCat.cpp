#include "entry/frmOptCat.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "common/QtDialogScaling.h"
#include "racers/RacerState.h"

namespace entry {

frmOptCat::frmOptCat(const std::string& category, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmOptCat");
  setModal(true);
  setWindowTitle("Indicate Special Category");
  common::SetDesignFont(this, "MS Sans Serif", 8.25);
  common::SetDesignSize(this, 4680, 2835, 90, 450);

  lblMsg_ = new QLabel("Indicate Any Special Categories", this);
  lblMsg_->setObjectName("lblMsg");
  lblMsg_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  common::SetDesignFont(lblMsg_, "MS Sans Serif", 13.5, true);
  common::PlaceTwips(lblMsg_, 120, 120, 4350, 375);

  auto box = [this](const char* name, const char* caption, int top) {
    auto* b = new QCheckBox(caption, this);
    b->setObjectName(name);
    common::PlaceTwips(b, 1440, top, 2055, 315);
    return b;
  };
  chkRec_ = box("chkRec", "Recreational", 660);
  chkMst_ = box("chkMst", "Masters", 1020);
  chkDis_ = box("chkDis", "Disabled", 1380);

  cmdOkay_ = new QPushButton("&Okay", this);
  cmdOkay_->setObjectName("cmdOkay");
  cmdOkay_->setDefault(true);
  common::PlaceTwips(cmdOkay_, 1740, 1860, 1215, 375);

  const SpecialCategoryTicks ticks = TicksForCategory(category);
  chkRec_->setChecked(ticks.recreational);
  chkMst_->setChecked(ticks.masters);
  chkDis_->setChecked(ticks.disabled);

  connect(cmdOkay_, &QPushButton::clicked, this, [this] {
    hide();
    // The entry box that gets the focus back passes over its focus handling once.
    racers::SkipNextFocus = true;
    done(QDialog::Accepted);
  });
}

frmOptCat::~frmOptCat() { common::ForgetFormLayout("frmOptCat"); }

SpecialCategoryTicks frmOptCat::Ticks() const {
  SpecialCategoryTicks ticks;
  ticks.recreational = chkRec_->isChecked();
  ticks.masters = chkMst_->isChecked();
  ticks.disabled = chkDis_->isChecked();
  return ticks;
}

void frmOptCat::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  common::FitDialog(this, layout_);
  // The keys typed next are this window's: Enter takes its Okay, Tab reaches the ticks.
  raise();
  activateWindow();
  cmdOkay_->setFocus(Qt::ActiveWindowFocusReason);
}

SpecialCategoryTicks frmOptCat::ShowModal(const std::string& category) {
  QWidget* owner = common::MainWindow();
  SpecialCategoryTicks ticks;
  {
    frmOptCat window(category, owner);
    window.exec();
    ticks = window.Ticks();
  }
  // The main window takes the activation back, as an owner does when its owned window
  // closes; without it the keys typed next would reach no window.
  if (owner && !owner->isActiveWindow()) owner->activateWindow();
  return ticks;
}

void frmOptCat::Install() {
  ShowSpecialCategoryDialog = [](const std::string& category) { return ShowModal(category); };
}

}  // namespace entry
