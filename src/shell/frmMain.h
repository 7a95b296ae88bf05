#pragma once
#include <QMainWindow>

namespace shell {

// The one main window; the menus, entry form and viewers open inside it.
class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmMain(QWidget* parent = nullptr);
  ~frmMain() override;
};

}  // namespace shell
