/*
 * Ties the logic class of each option dialog to the Qt window that displays it, so that the dialog
 * host can open the window from the form name. Those windows use the helpers further down to place
 * their widgets and to copy the state of a logic control onto them. The copying goes one way only,
 * from logic to widget.
 */
#include "reports/QtOptionDialogs.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

#include "common/QtDialogHost.h"
#include "common/QtDialogScaling.h"
#include "platform/QtText.h"
#include "reports/DrawCardOption.h"
#include "reports/ReportOptions.h"
#include "reports/SortOptions.h"
#include "reports/SortOrder.h"
#include "reports/frmDrawLabels.h"
#include "reports/frmOptDrw.h"
#include "reports/frmOptRpt.h"
#include "reports/frmOptSrt.h"
#include "reports/frmSortOrder.h"

namespace reports {

namespace {

// The window of a dialog of that logic class, shown modally until it closes.
template <typename Logic, typename Window>
void AddWindow(const char* formName) {
  common::QtDialogHost::AddDialogWindow(formName, [](common::ControlDialog& dialog) {
    // The host passes the base class; a dialog of another logic type fails the cast and no window
    // opens.
    if (auto* logic = dynamic_cast<Logic*>(&dialog)) Window::ShowModal(*logic);
  });
}

}  // namespace

void InstallOptionDialogs() {
  AddWindow<ReportOptionsDialog, frmOptRpt>("frmOptRpt");
  AddWindow<SortOptionsDialog, frmOptSrt>("frmOptSrt");
  AddWindow<SortOrderDialog, frmSortOrder>("frmSortOrder");
  AddWindow<DrawCardDialog, frmOptDrw>("frmOptDrw");
  InstallPrintedLists();
}

void PlaceIndexed(QWidget* control, const char* name, int index, int left, int top, int width,
                  int height) {
  control->setObjectName(name);
  // Widgets of one array can share an object name, so the index tells them apart.
  control->setProperty("index", index);
  common::PlaceTwips(control, left, top, width, height);
}

void ShowControl(QAbstractButton* button, const OptionControl& control) {
  button->setText(platform::ToQString(control.caption));
  button->setVisible(control.visible);
  button->setEnabled(control.enabled);
  // Qt emits toggled when this changes the state, so a slot on that signal also runs during a
  // refresh.
  if (button->isCheckable()) button->setChecked(control.value);
}

void ShowControl(QLabel* label, const OptionControl& control) {
  label->setText(platform::ToQString(control.caption));
  label->setVisible(control.visible);
  label->setEnabled(control.enabled);
}

}  // namespace reports
