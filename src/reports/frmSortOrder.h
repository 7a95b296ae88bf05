#pragma once
// The sort order window: the key buttons of the keys to be ordered, five order positions
// (key label and direction button) and Redo, OK and Cancel, as the sort order logic
// (SortOrderDialog) holds them. Modal, without close box;
// Escape and a window close act as Cancel.
#include <QDialog>
#include <array>
#include <string>

#include "common/DialogScaling.h"
#include "reports/SortOrder.h"

class QLabel;
class QPushButton;

namespace reports {

class frmSortOrder : public QDialog {
  Q_OBJECT
 public:
  explicit frmSortOrder(SortOrderDialog& dialog, QWidget* parent = nullptr);
  ~frmSortOrder() override;

  static void ShowModal(SortOrderDialog& dialog);

  QPushButton* cmdOrder(int key) const { return order_[static_cast<size_t>(key)]; }  // 1..5
  QLabel* lblOrder(int position) const { return labels_[static_cast<size_t>(position)]; }
  QPushButton* cmdSort(int position) const { return sort_[static_cast<size_t>(position)]; }
  QPushButton* cmdRedo() const { return cmdRedo_; }
  QPushButton* cmdOkay() const { return cmdOkay_; }
  QPushButton* cmdCancel() const { return cmdCancel_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;  // Escape and a window close act as Cancel

 private:
  void Press(const std::string& control);
  void Refresh();

  SortOrderDialog& dialog_;
  QLabel* lblDescription_;
  QLabel* lblTitle_;
  std::array<QPushButton*, 6> order_{};
  std::array<QLabel*, 6> labels_{};
  std::array<QPushButton*, 6> sort_{};
  QPushButton* cmdRedo_;
  QPushButton* cmdOkay_;
  QPushButton* cmdCancel_;
  common::LayoutTable layout_;
};

}  // namespace reports
