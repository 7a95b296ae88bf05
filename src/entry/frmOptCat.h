#pragma once
// The special-category window: while racers are typed in with their category worked out
// from the birth year, it asks after each accepted birth year whether the racer is
// recreational, masters or disabled. Its boxes start from the racer's current category;
// Okay hides it and the entry box that gets the focus back skips its focus handling once.
// English captions only, no control box.
#include <QDialog>
#include <string>

#include "common/DialogScaling.h"
#include "racefile/AgeCategory.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace entry {

class frmOptCat : public QDialog {
  Q_OBJECT
 public:
  // The boxes ticked for the racer's current category.
  explicit frmOptCat(const std::string& category, QWidget* parent = nullptr);
  ~frmOptCat() override;

  // Shows the window modally over the main window and returns its boxes.
  static SpecialCategoryTicks ShowModal(const std::string& category);
  // Makes the birth-year check show this window.
  static void Install();

  SpecialCategoryTicks Ticks() const;
  QLabel* lblMsg() const { return lblMsg_; }
  QCheckBox* chkRec() const { return chkRec_; }
  QCheckBox* chkMst() const { return chkMst_; }
  QCheckBox* chkDis() const { return chkDis_; }
  QPushButton* cmdOkay() const { return cmdOkay_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override {}  // no control box: only Okay closes it

 private:
  QLabel* lblMsg_;
  QCheckBox* chkRec_;
  QCheckBox* chkMst_;
  QCheckBox* chkDis_;
  QPushButton* cmdOkay_;
  common::LayoutTable layout_;
};

}  // namespace entry
