/*
 * Lets the operator choose a series type and, for type 2, a province. The constructor builds the
 * buttons, fills them from LoadSeriesOptions and only then connects the clicks, which go straight
 * to the series rules. The answer to a type click sets whether the provinces are enabled, and Okay
 * closes the window only when ConfirmSeriesOptions accepts the choice.
 */
#include "points/frmOptions.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "points/SeriesOptions.h"

namespace points {

namespace {

template <typename T>
T* Control(QWidget* parent, const QString& name, const QString& tag, int left, int top, int width,
           int height) {
  auto* control = new T(parent);
  control->setObjectName(name);
  if (!tag.isEmpty()) control->setProperty(common::kTagProperty, tag);
  common::PlaceTwips(control, left, top, width, height);
  return control;
}

// Radio buttons of one array can all be cleared.
void Clear(QRadioButton* button) {
  // Qt refuses to uncheck the checked button of an exclusive set, so exclusivity is lifted while
  // it is cleared.
  button->setAutoExclusive(false);
  button->setChecked(false);
  button->setAutoExclusive(true);
}

}  // namespace

frmOptions::frmOptions(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmOptions");
  setModal(true);
  setProperty(common::kTagProperty, "3022");
  common::SetDesignFont(this, "MS Sans Serif", 8.25);
  common::SetDesignSize(this, 5700, 5640, 90, 450);

  frame_ = Control<QGroupBox>(this, "Frame1", "3002", 240, 120, 5130, 4260);
  srsType_[0] = Control<QRadioButton>(frame_, "SrsType_1", "3003", 240, 360, 4680, 315);
  srsType_[1] = Control<QRadioButton>(frame_, "SrsType_2", "3004", 240, 720, 4680, 315);
  // The provinces stand between the second and the third type, two columns of six.
  panel_ = Control<QWidget>(frame_, "Panel1", "", 480, 1080, 4440, 2280);
  // Numbered down the columns: i = 7 is SrsProv_8, column 1, row 1, at left 2220 and top 375.
  // Having the panel as parent makes the provinces an exclusive set of their own, so choosing one
  // leaves the type button checked.
  for (int i = 0; i < 12; ++i) {
    const int column = i / 6, row = i % 6;
    srsProv_[i] =
        Control<QRadioButton>(panel_, QString("SrsProv_%1").arg(i + 1), QString::number(3006 + i),
                              column * 2220, row * 375, 2160, 315);
  }
  srsType_[2] = Control<QRadioButton>(frame_, "SrsType_3", "3005", 240, 3480, 4680, 315);
  command1_ = Control<QPushButton>(this, "Command1", "1082", 2160, 4560, 1215, 375);
  command1_->setDefault(true);

  common::TranslateForm(this);

  for (QRadioButton* b : srsType_) Clear(b);
  const SeriesOptionsView view = LoadSeriesOptions();
  if (view.type > 0) srsType_[view.type - 1]->setChecked(true);
  SetProvinces(view.provincesEnabled);
  // Must follow SetProvinces, which clears every province button.
  if (view.province > 0) srsProv_[view.province - 1]->setChecked(true);

  // The clicked signal comes from the operator, not from setChecked, so filling or clearing
  // buttons never changes the stored choice.
  for (int i = 0; i < 3; ++i)
    connect(srsType_[i], &QRadioButton::clicked, this,
            [this, i] { SetProvinces(ChooseSeriesType(i + 1)); });
  for (int i = 0; i < 12; ++i)
    connect(srsProv_[i], &QRadioButton::clicked, this, [i] { ChooseSeriesProvince(i + 1); });
  connect(command1_, &QPushButton::clicked, this, [this] {
    if (ConfirmSeriesOptions()) done(1);
  });
}

frmOptions::~frmOptions() { common::ForgetFormLayout("frmOptions"); }

void frmOptions::SetProvinces(bool enabled) {
  for (QRadioButton* b : srsProv_) {
    Clear(b);
    b->setEnabled(enabled);
  }
}

void frmOptions::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  common::FitDialog(this, layout_);
}

void frmOptions::ShowModal() {
  // A new window for each showing, so the buttons always start from the stored choice.
  frmOptions window(common::MainWindow());
  window.exec();
}

void frmOptions::Install() {
  ShowSeriesOptions = [] { ShowModal(); };
}

}  // namespace points
