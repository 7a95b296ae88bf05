#pragma once
// What every menu window shares on screen: it is a child of the main window that fills the
// main window's work area, lays its controls out in design twips and scales them with the
// area, and shows what logic has set on its controls (the form state of shell/MenuState:
// captions, enabling, visibility, the return menus' captions). A window holds no rule: its
// clicks call the menus' routines.
#include <QWidget>
#include <string>

#include "common/DialogScaling.h"
#include "shell/MenuState.h"

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;

namespace menus {

class frmMenuBase : public QWidget {
  Q_OBJECT
 public:
  frmMenuBase(shell::MenuForm form, QWidget* parent);
  ~frmMenuBase() override;

  shell::MenuForm Form() const { return form_; }
  QMenuBar* MenuBar() const { return menuBar_; }
  QWidget* Client() const { return client_; }

  // Takes over what the form state says; the host calls it after every change.
  virtual void Refresh();
  // The control that gets the focus when the window comes to the front.
  virtual QWidget* FirstControl() const { return nullptr; }

 protected:
  // A button of 4000 by 500 twips at the given place, captioned from its text number.
  QPushButton* AddButton(QWidget* container, const char* name, int textNumber, int left, int top);
  // The title label: white on dark blue, centred, "Bold 10".
  QLabel* AddTitle(QWidget* container, const std::string& name, int left, int top);
  // Records the design layout; later resizes scale the controls with the work area.
  void FinishLayout();
  // Applies caption, enabling and visibility of the form state to one widget or action.
  void ApplyState(QWidget* widget, const std::string& name);
  void ApplyState(QAction* action, const std::string& name);

  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  QMenuBar* menuBar_ = nullptr;  // classic windows only

 private:
  void FillParent();
  void Scale();

  shell::MenuForm form_;
  QWidget* client_;
  common::LayoutTable layout_;
  bool layoutSaved_ = false;
};

// The numbered text as the windows show it.
QString ResText(int number);

}  // namespace menus
