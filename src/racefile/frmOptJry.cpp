#include "racefile/frmOptJry.h"

#include <QCheckBox>
#include <QPushButton>

#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "racefile/JuryFile.h"

namespace racefile {

frmOptJry::frmOptJry(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmOptJry");
  setModal(true);
  setProperty(common::kTagProperty, "2501");
  common::SetDesignFont(this, "MS Sans Serif", 8.25);
  common::SetDesignSize(this, 4500, 2130, 90, 450);

  chkTD_ = new QCheckBox(this);
  chkTD_->setObjectName("chkTD");
  chkTD_->setProperty(common::kTagProperty, "2502");
  common::PlaceTwips(chkTD_, 360, 240, 3780, 315);

  chkMeas_ = new QCheckBox(this);
  chkMeas_->setObjectName("chkMeas");
  chkMeas_->setProperty(common::kTagProperty, "2503");
  common::PlaceTwips(chkMeas_, 360, 660, 3780, 315);

  command1_ = new QPushButton(this);
  command1_->setObjectName("Command1");
  command1_->setProperty(common::kTagProperty, "1082");
  command1_->setDefault(true);
  common::PlaceTwips(command1_, 1560, 1140, 1215, 375);

  common::TranslateForm(this);
  const JuryOptionChecks checks = LoadJuryOptions();
  chkTD_->setChecked(checks.tdCandidate);
  chkMeas_->setChecked(checks.feet);

  connect(command1_, &QPushButton::clicked, this, [this] {
    ApplyJuryOptions(chkTD_->isChecked(), chkMeas_->isChecked());
    hide();
    done(1);
  });
}

frmOptJry::~frmOptJry() { common::ForgetFormLayout("frmOptJry"); }

void frmOptJry::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  common::FitDialog(this, layout_);
  // The keys typed next are this window's, and Enter takes its Okay: a blank typed at once
  // must not tick an option by chance.
  raise();
  activateWindow();
  command1_->setFocus(Qt::ActiveWindowFocusReason);
}

void frmOptJry::ShowModal() {
  QWidget* owner = common::MainWindow();
  {
    frmOptJry window(owner);
    window.exec();
  }
  // The main window takes the activation back, as an owner does when its owned window
  // closes; without it the keys typed next would reach no window.
  if (owner && !owner->isActiveWindow()) owner->activateWindow();
}

}  // namespace racefile
