#pragma once
// The printer dialog of the report viewers: Qt's print dialog over a window, without
// print-to-file and selection choices. It chooses the printer for one job; the system's
// default printer is never changed.
#include "platform/Printer.h"

class QWidget;

namespace reports {

platform::PrinterDialog QtPrinterDialog(QWidget* parent);

}  // namespace reports
