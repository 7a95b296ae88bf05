#pragma once
// The progress window of long loops: a caption line and a bar, modeless.
#include <QDialog>

#include "common/DialogHost.h"
#include "common/DialogScaling.h"

class QLabel;
class QProgressBar;

namespace common {

class frmProgress : public QDialog {
  Q_OBJECT
 public:
  explicit frmProgress(QWidget* parent = nullptr);
  ~frmProgress() override;

  void Set(const ProgressView& view);
  void SetValue(int value);

  QLabel* Label1() const { return label_; }
  QProgressBar* Bar() const { return bar_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override {}

 private:
  QLabel* label_;
  QProgressBar* bar_;
  LayoutTable layout_;
};

}  // namespace common
