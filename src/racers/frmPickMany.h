#pragma once
// The multi-select racer list: the race's racers in index order with a tick box each, for
// the entry cards and labels. Enter ticks and unticks like Space; Exit hides the window,
// telling through PickManyEmpty whether nothing was ticked.
#include <QDialog>
#include <string>
#include <vector>

#include "common/DialogScaling.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace racers {

class frmPickMany : public QDialog {
  Q_OBJECT
 public:
  explicit frmPickMany(QWidget* parent = nullptr);
  ~frmPickMany() override;

  // Builds the list; false when the race has no racers (the window is then not to be shown).
  bool Load();
  // The ticked lines (47 characters: name and card).
  std::vector<std::string> TickedLines() const;

  QListWidget* List1() const { return list1_; }
  QPushButton* Command1() const { return command1_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void reject() override {}

 private:
  QListWidget* list1_;
  QLabel* label1_;
  QPushButton* command1_;
  common::LayoutTable layout_;
};

}  // namespace racers
