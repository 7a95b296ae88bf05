#pragma once
// The flash message: a modeless note of up to 22 lines under a red title strip, standing
// over the main window while the operator answers a question.
#include <QDialog>
#include <vector>

#include "common/DialogHost.h"
#include "common/DialogScaling.h"

class QLabel;
class QPushButton;

namespace common {

class frmFlashMsg : public QDialog {
  Q_OBJECT
 public:
  explicit frmFlashMsg(const FlashView& view, QWidget* parent = nullptr);
  ~frmFlashMsg() override;

  // Places the window FlashTop twips below its owner's top, centred on it.
  void PlaceOnOwner(QWidget* owner, int topTwips);

  QLabel* Caption() const { return caption_; }
  const std::vector<QLabel*>& Lines() const { return lines_; }
  QPushButton* ExitButton() const { return exit_; }

 private:
  QLabel* caption_;
  QPushButton* exit_;
  std::vector<QLabel*> lines_;
  LayoutTable layout_;
};

}  // namespace common
