#pragma once
// The Qt side of the report and sort option dialogs: the dialog host learns their windows
// (InstallOptionDialogs, called once the program's dialog host is installed), and the
// windows mirror the logic's controls on their widgets.
#include <string>

#include "reports/OptionDialogs.h"

class QAbstractButton;
class QLabel;
class QWidget;

namespace reports {

// Makes the Qt dialog host show frmOptRpt, frmOptSrt, frmSortOrder and frmOptDrw, and
// installs the windows of the printed lists (InstallPrintedLists).
void InstallOptionDialogs();

// A widget of a control array: object name, "index" property, place in twips.
void PlaceIndexed(QWidget* control, const char* name, int index, int left, int top, int width,
                  int height);
// The logic's state of a control on its widget: caption, shown, enabled, checked.
void ShowControl(QAbstractButton* button, const OptionControl& control);
void ShowControl(QLabel* label, const OptionControl& control);

}  // namespace reports
