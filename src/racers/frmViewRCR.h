#pragma once
// The racer viewer: every racer of the open race in one grid, one column per racer value,
// sorted by a click on a heading and with headings that can be dragged elsewhere. At each
// activation the viewer's table is built again from the racer file (RacerViewer) and the
// grid bound to it; Exit closes the database, whose file stays beside the race.
// It lies over the main window and scales its controls to its size when resized.
#include <QWidget>
#include <cstdint>
#include <memory>

#include "common/DialogScaling.h"
#include "platform/TableDb.h"

class QLabel;
class QPushButton;
class QTableView;

namespace racers {

class ViewerModel;

class frmViewRCR : public QWidget {
  Q_OBJECT
 public:
  explicit frmViewRCR(QWidget* parent = nullptr);
  ~frmViewRCR() override;

  // Opens the viewer (one at a time) over the main window, filling it, and builds it.
  static frmViewRCR* Open();
  static frmViewRCR* Current();

  // Builds the table again and shows it (what each activation does).
  void Activate();
  // Sorts all rows by the current column and the columns to its right, in SortOrder.
  void DoSort();
  // The design width of a column widened to the main window.
  int DoColWidth(int width) const;

  QTableView* Flex() const { return flex_; }
  QPushButton* Command1() const { return command1_; }
  QPushButton* Command2() const { return command2_; }
  int SortOrder() const { return sortOrder_; }
  int CurrentColumn() const { return currentColumn_; }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void DoInitialSettings();
  void ToggleSortOrder();
  void ExitViewer();
  void ReleaseDatabase();

  QTableView* flex_;
  QPushButton* command1_;
  QPushButton* command2_;
  QLabel* label1_;
  QLabel* label2_;
  QLabel* label3_;
  ViewerModel* model_ = nullptr;
  std::unique_ptr<platform::TableDatabase> database_;
  int sortOrder_ = 2;
  int currentColumn_ = 0;  // model column
  bool savedRecordChanged_ = false;
  bool activating_ = false;
  bool shown_ = false;
  common::LayoutTable layout_;
};

}  // namespace racers
