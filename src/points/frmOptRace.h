#pragma once
// The race options window: the race type (one, always chosen) and the para-event switch of
// the open race. Its switch runs the race options logic (points/RaceOptions); a switch that
// fails leaves the window hidden but loaded, and the next race options command shows it
// again as it was, without reading the race state file again.
#include <QDialog>

#include "common/DialogScaling.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace points {

class frmOptRace : public QDialog {
  Q_OBJECT
 public:
  explicit frmOptRace(QWidget* parent = nullptr);
  ~frmOptRace() override;

  // Shows the window modally over the main window: the window left hidden by a failed
  // switch for the same race, else a newly loaded one.
  static void ShowModal();
  // Makes the race options commands and opening a race show this window
  // (racefile::ShowRaceOptionsDialog), and links the para factors to the rest of the program.
  static void Install();
  // The window left hidden by a failed switch, if any (tests).
  static frmOptRace* Kept();

  QRadioButton* optRaceType() const { return optRaceType_; }
  QGroupBox* Frame2() const { return frame2_; }
  QCheckBox* ChkDisabled() const { return chkDisabled_; }
  QPushButton* cmdOkay() const { return cmdOkay_; }
  // True while the window is loaded but hidden after a failed switch.
  bool StaysLoaded() const { return staysLoaded_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override {}  // no control box: only the button closes it

 private:
  void ParaSwitchClicked(bool checked);
  void Unload();

  QRadioButton* optRaceType_;
  QGroupBox* frame2_;
  QCheckBox* chkDisabled_;
  QPushButton* cmdOkay_;
  bool staysLoaded_ = false;
  std::string loadedFor_;  // the race the window was loaded for
  common::LayoutTable layout_;
};

}  // namespace points
