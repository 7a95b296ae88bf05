/*
 * Asks one question with three buttons that share a single click handler, each bound to its own
 * answer text. The handler stores that text before it ends the modal loop, and ShowModal reads it
 * from the window once exec() returns. Install makes ShowModal the function behind
 * ShowGenderDialog.
 */
#include "entry/frmGender.h"

#include <QLabel>
#include <QPushButton>

#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "platform/QtText.h"
#include "points/PointsReader.h"
#include "racefile/RacerGender.h"

namespace entry {

frmGender::frmGender(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName("frmGender");
  setModal(true);
  setProperty(common::kTagProperty, "1490");
  common::SetDesignFont(this, "MS Sans Serif", 8.25);
  common::SetDesignSize(this, 4455, 1575, 90, 450);

  label1_ = new QLabel(this);
  label1_->setObjectName("Label1");
  label1_->setProperty(common::kTagProperty, "1491");
  label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  common::PlaceTwips(label1_, 120, 195, 4275, 435);

  auto button = [this](const char* name, const char* tag, int left, const char* answer) {
    auto* b = new QPushButton(this);
    b->setObjectName(name);
    b->setProperty(common::kTagProperty, tag);
    b->setAutoDefault(true);  // Enter presses the focused button
    common::PlaceTwips(b, left, 915, 1110, 405);
    // The slot keeps only the pointer; it stays valid after the constructor ends because the
    // answers passed below are string literals.
    connect(b, &QPushButton::clicked, this, [this, answer] {
      answer_ = answer;
      hide();
      done(answer_ == "0" ? QDialog::Rejected : QDialog::Accepted);
    });
    return b;
  };
  cmdMale_ = button("cmdMale", "1492", 360, "1");
  cmdFemale_ = button("cmdFemale", "1493", 1680, "2");
  cmdAbort_ = button("cmdAbort", "1494", 3000, "0");

  common::TranslateForm(this);
  // The label gets its text from the translation, so the file name can be appended only after
  // TranslateForm, on a second line of its own.
  label1_->setText(label1_->text() + "\n" + platform::ToQString(points::PointsListFileName));
}

frmGender::~frmGender() { common::ForgetFormLayout("frmGender"); }

void frmGender::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  common::FitDialog(this, layout_);
}

std::string frmGender::ShowModal() {
  frmGender window(common::MainWindow());
  window.exec();
  return window.Answer();
}

void frmGender::Install() {
  ShowGenderDialog = [] { return ShowModal(); };
}

}  // namespace entry
