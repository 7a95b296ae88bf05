/*
 * Builds the window that asks for the columns of a comma-separated time file and hands the three
 * answers to ConfirmCsvDescription. The constructor makes and places the controls, then translates
 * them and sets fonts. Okay closes the window when the answers are accepted, while every way of
 * cancelling passes through reject, which sets DialogCancelled for the caller. Install hooks
 * ShowModal into ShowCsvDescription, so it must have run before that hook is called.
 */
#include "results/frmCSVDesc.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "common/QtKeyFilter.h"
#include "platform/QtText.h"
#include "results/CsvLoad.h"

namespace results {

namespace {

template <typename T>
T* Control(QWidget* parent, const QString& name, int tag, int left, int top, int width,
           int height) {
  auto* control = new T(parent);
  control->setObjectName(name);
  // The tag is the number of the control's text; 0 marks a control without one, such as an answer
  // box.
  if (tag != 0) control->setProperty(common::kTagProperty, QString::number(tag));
  common::PlaceTwips(control, left, top, width, height);
  return control;
}

// clang-format off
struct DescLabel { int left, top, width, height, text; Qt::Alignment align; const char* font; };
// The index here is the index of lblDesc. Rows 2 to 4 stand at 2200, 2550 and 2900, level with the
// three answer boxes, so both must be moved together.
constexpr DescLabel kDesc[6] = {
    {120,  1560, 2175, 495, 1407, Qt::AlignHCenter | Qt::AlignTop,   "Bold_10"},
    {2400, 1560, 2175, 495, 1408, Qt::AlignHCenter | Qt::AlignTop,   "Bold_10"},
    {120,  2200, 2175, 300, 1409, Qt::AlignRight | Qt::AlignVCenter, "Bold_10"},
    {120,  2550, 2175, 300, 1410, Qt::AlignRight | Qt::AlignVCenter, "Bold_10"},
    {120,  2900, 2175, 300, 1411, Qt::AlignRight | Qt::AlignVCenter, "Bold_10"},
    {0,    3360, 4575, 855, 1412, Qt::AlignLeft | Qt::AlignTop,      "Bold_8"},
};
// clang-format on

}  // namespace

frmCSVDesc::frmCSVDesc(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmCSVDesc");
  setModal(true);
  setProperty(common::kTagProperty, "1405");
  common::SetDesignFont(this, "MS Sans Serif", 8.25);
  common::SetDesignSize(this, 4680, 5010, 90, 450);

  warn_ = Control<QLabel>(this, "lblWarn", 1406, 120, 120, 4455, 1335);
  warn_->setWordWrap(true);
  warn_->setAutoFillBackground(true);
  warn_->setStyleSheet("color: red; background-color: white;");
  for (int i = 0; i < 6; ++i) {
    const DescLabel& d = kDesc[i];
    desc_[static_cast<size_t>(i)] = Control<QLabel>(this, QString("lblDesc_%1").arg(i), d.text,
                                                    d.left, d.top, d.width, d.height);
    desc_[static_cast<size_t>(i)]->setAlignment(d.align);
    desc_[static_cast<size_t>(i)]->setWordWrap(true);
  }
  for (int i = 0; i < 3; ++i) {
    QLineEdit* box =
        Control<QLineEdit>(this, QString("txtAns_%1").arg(i), 0, 3000, 2200 + i * 350, 975, 300);
    auto* keys = new common::FieldKeyFilter(box, 4, 2, 0);
    connect(keys, &common::FieldKeyFilter::moveRequested, this, [this](int move) {
      if (move == 1) focusNextChild();
      else if (move == 2) reject();
    });
    ans_[static_cast<size_t>(i)] = box;
  }
  okay_ = Control<QPushButton>(this, "cmdOkay", 1082, 2040, 4440, 1215, 495);
  cancel_ = Control<QPushButton>(this, "cmdCancel", 1013, 3360, 4440, 1215, 495);
  // Buttons in a QDialog are auto-default by default, and Enter in an answer box would then press
  // one.
  okay_->setAutoDefault(false);
  cancel_->setAutoDefault(false);

  common::TranslateForm(this);
  common::ApplyFontText(warn_, "Bold_10");
  for (int i = 0; i < 6; ++i) common::ApplyFontText(desc_[static_cast<size_t>(i)], kDesc[i].font);
  // Clears the result of an earlier showing, which would otherwise make Okay return at once.
  DialogCancelled = false;

  connect(okay_, &QPushButton::clicked, this, [this] { Okay(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
}

frmCSVDesc::~frmCSVDesc() { common::ForgetFormLayout("frmCSVDesc"); }

void frmCSVDesc::Okay() {
  if (DialogCancelled) return;
  // Refused answers leave the window open for correction.
  if (ConfirmCsvDescription(platform::FromQString(ans_[0]->text()),
                            platform::FromQString(ans_[1]->text()),
                            platform::FromQString(ans_[2]->text())))
    done(1);
}

void frmCSVDesc::reject() {
  // Cancel, Escape and the key filter's move 2 all arrive here, so the flag is set in one place.
  DialogCancelled = true;
  done(0);
}

void frmCSVDesc::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  common::FitDialog(this, layout_);
  ans_[0]->setFocus();
}

void frmCSVDesc::ShowModal() {
  // The window lives on the stack: exec returns after done, and the window is then destroyed.
  frmCSVDesc window(common::MainWindow());
  window.exec();
}

void frmCSVDesc::Install() {
  ShowCsvDescription = [] { ShowModal(); };
}

}  // namespace results
