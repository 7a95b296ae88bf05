#pragma once
// The pick list of the race's racers: the entry form's edit, delete, rename, bib-entry and
// late-entry modes choose one racer here (double click or Enter). The window hides after a
// choice and keeps its list; the PickedRacer values tell the entry form what was chosen.
#include <QDialog>
#include <vector>

#include "common/DialogScaling.h"
#include "racers/PickLists.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace racers {

class frmPickList : public QDialog {
  Q_OBJECT
 public:
  explicit frmPickList(QWidget* parent = nullptr);
  ~frmPickList() override;

  // Builds the list from the racer file (what loading the window does).
  void Load();
  // Shows the window modally for the next choice.
  void ShowModal();

  // What a save on the entry form changes in the kept list: the line of a racer whose bib
  // or start position was typed (its racer kept), and the line of a deleted racer, after
  // which the selection stays at the same place (the first line past the end).
  int SelectedLine() const;
  int LineCount() const;
  void ReplaceLine(int line, const std::string& text);
  void RemoveRecordLine(int32_t recordNo);

  QListWidget* List1() const { return list1_; }
  QPushButton* Command1() const { return command1_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void reject() override {}

 private:
  void Choose();
  QListWidget* list1_;
  QLabel* label1_;
  QPushButton* command1_;
  std::vector<PickLine> lines_;
  common::LayoutTable layout_;
};

}  // namespace racers
