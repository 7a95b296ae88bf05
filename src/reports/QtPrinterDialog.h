#pragma once
// The printer dialog of the report viewers: Qt's print dialog over a window, in the
// program's language, with the choice of a PDF file (under the name the caller offers, the
// first choice where no printer is installed) and without the selection choice. It chooses
// the printer or file and the paper for one job; the system's default printer is never
// changed.
#include "platform/Printer.h"

class QWidget;

namespace reports {

platform::PrinterDialog QtPrinterDialog(QWidget* parent);

}  // namespace reports
