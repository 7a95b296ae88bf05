/*
 * Keeps one Qt widget for each loaded menu form in step with the shell's form state. Factories
 * says how to build a form's window and Windows holds the live one; Follow compares them with
 * shell::FormState and builds, refreshes, shows, hides or deletes. InstallMenuWindows registers
 * the factories before it hooks Follow to the shell's change event, then runs it once for forms
 * that are loaded already. RemoveMenuWindows unhooks first, so that no change can rebuild a window
 * during the deletion.
 */
#include "menus/QtMenuHost.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <array>
#include <map>

#include "common/QtDialogScaling.h"
#include "menus/frmMenuBase.h"
#include "menus/frmMenuClc.h"
#include "menus/frmMenuDrw.h"
#include "menus/frmMenuEnt.h"
#include "menus/frmMenuHdr.h"
#include "menus/frmMenuLstd.h"
#include "menus/frmMenuLsts.h"
#include "menus/frmMenuMain.h"
#include "menus/frmMenuOfc.h"
#include "menus/frmMenuOut.h"
#include "menus/frmMenuRePrt.h"
#include "menus/frmMenuRpt.h"
#include "menus/frmMenuRunD.h"
#include "menus/frmMenuRuns.h"
#include "menus/frmMenuSpc.h"
#include "menus/frmMenuTab.h"
#include "menus/frmMenuTms.h"
#include "menus/frmMenuUfc.h"

namespace menus {

namespace {

using F = shell::MenuForm;

std::map<F, MenuWindowFactory> Factories;
// Indexed by the form's enum value; the extra slot makes kMenuFormCount itself a valid index. A
// QPointer turns null when Qt deletes the widget along with its parent, so no slot is left
// dangling.
std::array<QPointer<QWidget>, shell::kMenuFormCount + 1> Windows;
bool Following = false;
bool FollowAgain = false;

// The main window's work area: the windows fill it and follow its size.
QWidget* WorkArea() {
  // Null while there is no main window; Follow then skips building and tries again at the next
  // change.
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
    // However many nested calls arrive during a pass, they add up to one further pass of the outer
    // loop.
    FollowAgain = true;
    return;
  }
  Following = true;
  do {
    // Cleared before the pass, so a change made during it is not lost. A Refresh that changed the
    // state on every pass would keep this loop from ending.
    FollowAgain = false;
    bool classicOnView = false;
    for (auto& [form, factory] : Factories) {
      const shell::MenuFormState& state = shell::FormState(form);
      QPointer<QWidget>& window = Windows[static_cast<size_t>(form)];
      if (!state.loaded) {
        if (window) {
          // The unload may come from a click inside this very window, so deletion waits for the
          // event loop. The slot is emptied at once, and a form loaded again gets a new window.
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
      // Null for a registered widget that is not a frmMenuBase; it is still shown and hidden, but
      // not refreshed or given focus.
      auto* menu = qobject_cast<frmMenuBase*>(window.data());
      if (menu) menu->Refresh();
      if (!state.visible) {
        window->hide();
        continue;
      }
      if (form != F::frmMenuTab) classicOnView = true;
      // Focus moves only when the active form comes into view. Without this test each state change
      // would pull the operator back to the first control.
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

// Registering a form again replaces its factory; a window already built stays until its form
// unloads.
void RegisterMenuWindow(shell::MenuForm form, MenuWindowFactory factory) {
  Factories[form] = std::move(factory);
}

void InstallMenuWindows() {
  RegisterMenuWindow(F::frmMenuMain, [](QWidget* parent) { return new frmMenuMain(parent); });
  RegisterMenuWindow(F::frmMenuHdr, [](QWidget* parent) { return new frmMenuHdr(parent); });
  RegisterMenuWindow(F::frmMenuEnt, [](QWidget* parent) { return new frmMenuEnt(parent); });
  RegisterMenuWindow(F::frmMenuDrw, [](QWidget* parent) { return new frmMenuDrw(parent); });
  RegisterMenuWindow(F::frmMenuClc, [](QWidget* parent) { return new frmMenuClc(parent); });
  RegisterMenuWindow(F::frmMenuRpt, [](QWidget* parent) { return new frmMenuRpt(parent); });
  RegisterMenuWindow(F::frmMenuOfc, [](QWidget* parent) { return new frmMenuOfc(parent); });
  RegisterMenuWindow(F::frmMenuUfc, [](QWidget* parent) { return new frmMenuUfc(parent); });
  RegisterMenuWindow(F::frmMenuLstd, [](QWidget* parent) { return new frmMenuLstd(parent); });
  RegisterMenuWindow(F::frmMenuLsts, [](QWidget* parent) { return new frmMenuLsts(parent); });
  RegisterMenuWindow(F::frmMenuTms, [](QWidget* parent) { return new frmMenuTms(parent); });
  RegisterMenuWindow(F::frmMenuRuns, [](QWidget* parent) { return new frmMenuRuns(parent); });
  RegisterMenuWindow(F::frmMenuRunD, [](QWidget* parent) { return new frmMenuRunD(parent); });
  RegisterMenuWindow(F::frmMenuSpc, [](QWidget* parent) { return new frmMenuSpc(parent); });
  RegisterMenuWindow(F::frmMenuRePrt, [](QWidget* parent) { return new frmMenuRePrt(parent); });
  RegisterMenuWindow(F::frmMenuOut, [](QWidget* parent) { return new frmMenuOut(parent); });
  RegisterMenuWindow(F::frmMenuTab, [](QWidget* parent) { return new frmMenuTab(parent); });
  // True for a form that has a factory, whether or not its window exists at the moment.
  shell::MenuWindowBuilt = [](F form) { return Factories.count(form) > 0; };
  shell::MenuFormsChanged = Follow;
  Follow();
}

QWidget* MenuWindow(shell::MenuForm form) { return Windows[static_cast<size_t>(form)].data(); }

void RemoveMenuWindows() {
  shell::MenuFormsChanged = nullptr;
  shell::MenuWindowBuilt = nullptr;
  for (QPointer<QWidget>& window : Windows) {
    // Deleted at once, unlike in Follow, so this must not be called from a menu window's own event
    // handler.
    delete window.data();
    window = nullptr;
  }
  Factories.clear();
}

}  // namespace menus
