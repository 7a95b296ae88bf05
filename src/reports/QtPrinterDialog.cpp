#include "reports/QtPrinterDialog.h"

#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/QtText.h"

namespace reports {

platform::PrinterDialog QtPrinterDialog(QWidget* parent) {
  QPointer<QWidget> owner(parent);
  return [owner](platform::PrinterChoice& choice) {
    QPrinter printer;
    if (!choice.printerName.empty())
      printer.setPrinterName(platform::ToQString(choice.printerName));
    printer.setPageOrientation(choice.orientation == 2 ? QPageLayout::Landscape
                                                       : QPageLayout::Portrait);
    QPrintDialog dialog(&printer, owner.data());
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() != QDialog::Accepted) return false;
    choice.printerName = platform::FromQString(printer.printerName());
    choice.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    choice.copies = printer.copyCount();
    return true;
  };
}

}  // namespace reports
