/*
 * Shows the para mark of the open race and turns a click on its box into a run of the switch
 * steps, whose outcome decides whether the window closes or stays loaded but hidden. ShowModal
 * blocks in exec until the window hides, then keeps or deletes it by staysLoaded_. A kept window
 * is shown again only for the race it was loaded for.
 */
#include "points/frmOptRace.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "common/StringTable.h"
#include "points/ParaFactors.h"
#include "points/RaceOptions.h"
#include "racefile/RaceDialogs.h"
#include "racefile/RaceState.h"

namespace points {

namespace {

// Becomes null by itself if the kept window is deleted along with its parent, so it never dangles.
QPointer<frmOptRace> KeptWindow;

template <typename T>
T* Control(QWidget* parent, const char* name, const char* tag, int left, int top, int width,
           int height) {
  auto* control = new T(parent);
  control->setObjectName(name);
  if (tag) control->setProperty(common::kTagProperty, tag);
  common::PlaceTwips(control, left, top, width, height);
  return control;
}

// Folder and name together, so races of one name in two folders count as different; empty when no
// race is open.
std::string OpenRace() {
  return racefile::RaceOpen ? racefile::RaceFolder + racefile::RaceName : std::string();
}

}  // namespace

frmOptRace::frmOptRace(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmOptRace");
  setModal(true);
  setProperty(common::kTagProperty, "3018");
  common::SetDesignFont(this, "MS Sans Serif", 8.25);
  common::SetDesignSize(this, 5145, 2685, 90, 450);

  optRaceType_ = Control<QRadioButton>(this, "optRaceType", "3019", 240, 240, 2535, 375);
  frame2_ = Control<QGroupBox>(this, "Frame2", "3020", 120, 720, 4815, 855);
  chkDisabled_ = Control<QCheckBox>(frame2_, "ChkDisabled", "3021", 240, 360, 4335, 375);
  cmdOkay_ = Control<QPushButton>(this, "cmdOkay", "1082", 3720, 1800, 1215, 495);
  common::TranslateForm(this);
  optRaceType_->setChecked(true);
  optRaceType_->setEnabled(false);

  // The load: the state file read again and written back, the box showing the mark. The box
  // is set without a click, so the switch does not run.
  LoadRaceOptions();
  loadedFor_ = OpenRace();
  chkDisabled_->setChecked(RaceParaFactors().isParaActive());

  connect(chkDisabled_, &QCheckBox::clicked, this, &frmOptRace::ParaSwitchClicked);
  connect(cmdOkay_, &QPushButton::clicked, this, [this] {
    CloseRaceOptions();
    Unload();
  });
}

frmOptRace::~frmOptRace() { common::ForgetFormLayout("frmOptRace"); }

void frmOptRace::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  common::FitDialog(this, layout_);
}

void frmOptRace::Unload() {
  // Cleared before the dialog ends, so that ShowModal deletes the window instead of keeping it.
  staysLoaded_ = false;
  done(1);
}

void frmOptRace::ParaSwitchClicked(bool checked) {
  // Hiding ends the exec loop, but exec returns only after this handler does, so staysLoaded_ is
  // settled by the time ShowModal reads it.
  hide();
  const ParaSwitch outcome = checked ? SwitchParaOn() : SwitchParaOff();
  if (outcome == ParaSwitch::Failed || outcome == ParaSwitch::ClassMissing)
    chkDisabled_->setChecked(false);
  // The mark depends on the direction that failed: still set after a failed removal, clear after a
  // failed adding.
  if (outcome == ParaSwitch::WriteFailed)
    chkDisabled_->setChecked(RaceParaFactors().isParaActive());
  if (outcome == ParaSwitch::Failed) {
    // Hidden but loaded: nothing is written until the window is closed by its button.
    staysLoaded_ = true;
    return;
  }
  CloseRaceOptions();
  Unload();
}

void frmOptRace::ShowModal() {
  frmOptRace* window = KeptWindow.data();
  // Emptied first, so a window is held here again only if this showing also ends in a failed
  // switch.
  KeptWindow = nullptr;
  // A window kept for another race would show that race's switch.
  if (window && window->loadedFor_ != OpenRace()) {
    delete window;
    window = nullptr;
  }
  if (!window) window = new frmOptRace(common::MainWindow());
  window->staysLoaded_ = false;
  window->exec();
  if (window->staysLoaded_) KeptWindow = window;
  else delete window;
}

frmOptRace* frmOptRace::Kept() { return KeptWindow.data(); }

void frmOptRace::Install() {
  racefile::ShowRaceOptionsDialog = [] { ShowModal(); };
  InstallParaFactorHooks();
}

}  // namespace points
