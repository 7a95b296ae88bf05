#pragma once
// The tabbed menu of the tab look: a strip of eight tabs over the frames that are the
// pages of command buttons, each page mirroring a classic menu window. It shows the form
// state that the tab rules leave (which frame is on view, titles, captions, enabling and
// visibility) and passes tab clicks, button clicks and F5 to them. A button whose command
// cannot run for the race (CommandOffered) is shown disabled.
#include <map>
#include <string>
#include <vector>

#include "menus/frmMenuBase.h"

class QTabBar;

namespace menus {

class frmMenuTab : public frmMenuBase {
  Q_OBJECT
 public:
  explicit frmMenuTab(QWidget* parent);

  void Refresh() override;
  QWidget* FirstControl() const override;

  QTabBar* TabStrip() const { return tabStrip_; }
  QWidget* Frame(int frame) const;
  QLabel* Title(int frame) const;
  QPushButton* Button(const std::string& name) const;
  QLabel* Warning(const char* name) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FixTabSize();

  QTabBar* tabStrip_;
  std::map<int, QWidget*> frames_;
  std::map<int, QLabel*> titles_;
  std::map<std::string, QPushButton*> buttons_;
};

}  // namespace menus
