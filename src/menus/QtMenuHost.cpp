#include "menus/QtMenuHost.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <array>
#include <map>

#include "common/QtDialogScaling.h"
#include "menus/frmMenuBase.h"
#include "menus/frmMenuDrw.h"
#include "menus/frmMenuEnt.h"
#include "menus/frmMenuHdr.h"
#include "menus/frmMenuMain.h"
#include "menus/frmMenuTab.h"

namespace menus {

namespace {

using F = shell::MenuForm;

std::map<F, MenuWindowFactory> Factories;
std::array<QPointer<QWidget>, shell::kMenuFormCount + 1> Windows;
bool Following = false;
bool FollowAgain = false;

// The main window's work area: the windows fill it and follow its size.
QWidget* WorkArea() {
  auto* main = qobject_cast<QMainWindow*>(common::MainWindow());
  if (!main) return nullptr;
  QWidget* central = main->centralWidget();
  if (auto* mdi = qobject_cast<QMdiArea*>(central)) return mdi->viewport();
  return central ? central : main;
}

void Follow() {
  // A window's refresh may change the state again; the changes are taken one after the
  // other, never inside each other.
  if (Following) {
    FollowAgain = true;
    return;
  }
  Following = true;
  do {
    FollowAgain = false;
    bool classicOnView = false;
    for (auto& [form, factory] : Factories) {
      const shell::MenuFormState& state = shell::FormState(form);
      QPointer<QWidget>& window = Windows[static_cast<size_t>(form)];
      if (!state.loaded) {
        if (window) {
          window->hide();
          window->deleteLater();
          window = nullptr;
        }
        continue;
      }
      if (!window) {
        QWidget* area = WorkArea();
        if (!area) continue;
        window = factory(area);
      }
      auto* menu = qobject_cast<frmMenuBase*>(window.data());
      if (menu) menu->Refresh();
      if (!state.visible) {
        window->hide();
        continue;
      }
      if (form != F::frmMenuTab) classicOnView = true;
      const bool wasHidden = !window->isVisible();
      window->show();
      if (shell::ActiveMenuForm == form && wasHidden) {
        window->raise();
        if (menu && menu->FirstControl()) menu->FirstControl()->setFocus();
      }
    }
    if (auto* main = qobject_cast<QMainWindow*>(common::MainWindow()))
      if (main->menuBar()) main->menuBar()->setVisible(!classicOnView);
  } while (FollowAgain);
  Following = false;
}

}  // namespace

void RegisterMenuWindow(shell::MenuForm form, MenuWindowFactory factory) {
  Factories[form] = std::move(factory);
}

void InstallMenuWindows() {
  RegisterMenuWindow(F::frmMenuMain, [](QWidget* parent) { return new frmMenuMain(parent); });
  RegisterMenuWindow(F::frmMenuHdr, [](QWidget* parent) { return new frmMenuHdr(parent); });
  RegisterMenuWindow(F::frmMenuEnt, [](QWidget* parent) { return new frmMenuEnt(parent); });
  RegisterMenuWindow(F::frmMenuDrw, [](QWidget* parent) { return new frmMenuDrw(parent); });
  RegisterMenuWindow(F::frmMenuTab, [](QWidget* parent) { return new frmMenuTab(parent); });
  shell::MenuWindowBuilt = [](F form) { return Factories.count(form) > 0; };
  shell::MenuFormsChanged = Follow;
  Follow();
}

QWidget* MenuWindow(shell::MenuForm form) { return Windows[static_cast<size_t>(form)].data(); }

void RemoveMenuWindows() {
  shell::MenuFormsChanged = nullptr;
  shell::MenuWindowBuilt = nullptr;
  for (QPointer<QWidget>& window : Windows) {
    delete window.data();
    window = nullptr;
  }
  Factories.clear();
}

}  // namespace menus
