#pragma once
// The racer picker: the racers of an imported points list, to be ticked and entered into
// the race. Racers are found by name (the list's own typing search), by code, or by the
// contents of nation, club, category and birth year; all can be ticked or cleared, and
// the ticked ones shown alone. Exit, once confirmed, adds the ticked racers through
// AddPickedRacers. The heading and the code box's filter are set for the open race each
// time the window opens.
#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "common/DialogScaling.h"
#include "platform/TableDb.h"
#include "racers/PickerLines.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace racers {

class frmPickRacer : public QDialog {
  Q_OBJECT
 public:
  explicit frmPickRacer(QWidget* parent = nullptr);
  ~frmPickRacer() override;

  // The one picker of the program run, made at its first use.
  static frmPickRacer& Instance();

  // Fills the list with the import's lines (sorted by text) and the table they come from;
  // earlier ticks go.
  void LoadLines(const points::PickerLines& lines, platform::TableRecordset* pointsTable);
  void LoadLines(std::vector<std::string> lines, platform::TableRecordset* pointsTable);
  // Shows the picker modally over the main window.
  void ShowModal();

  std::vector<std::string> TickedLines() const;

  QListWidget* List1() const { return list1_; }
  QListWidget* List2() const { return list2_; }
  QRadioButton* SelOpt(int index) const { return selOpt_[static_cast<size_t>(index)]; }
  QCheckBox* ChkFld(int index) const { return chkFld_[static_cast<size_t>(index)]; }
  QLineEdit* TxtFld(int index) const { return txtFld_[static_cast<size_t>(index)]; }
  QPushButton* Command1() const { return command1_; }
  QPushButton* Command2() const { return command2_; }
  QPushButton* Command3() const { return command3_; }
  QPushButton* Command4() const { return command4_; }
  QLabel* LblNotFound() const { return lblNotFound_; }
  QLabel* Heading() const { return label2_; }
  QGroupBox* Frame1() const { return frame1_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void reject() override {}

 private:
  void BuildLists();
  void BuildSelection();
  void BuildButtons();
  void ConnectActions();
  int ChosenOption() const;
  void OptionChosen(int option);
  void RunPickSelection(int option);
  void RefreshCount(bool fromList2 = false);
  void ShowCheckedOnly();
  void LeaveCheckedOnly();
  void ExitPicker();

  QLabel* label1_;
  QLabel* label2_;
  QListWidget* list1_;
  QListWidget* list2_;
  QGroupBox* frame1_;
  std::array<QRadioButton*, 6> selOpt_{};
  std::array<QCheckBox*, 4> chkFld_{};
  std::array<QLineEdit*, 5> txtFld_{};
  QPushButton* command1_;
  QPushButton* command2_;
  QPushButton* command3_;
  QPushButton* command4_;
  QLabel* lblNotFound_;
  platform::TableRecordset* pointsTable_ = nullptr;
  bool paraEvent_ = false;
  int savedListIndex_ = -1;
  common::LayoutTable layout_;
};

}  // namespace racers
