#include "reports/QtPrinterDialog.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "common/QtLanguage.h"
#include "platform/QtText.h"

namespace reports {

platform::PrinterDialog QtPrinterDialog(QWidget* parent) {
  QPointer<QWidget> owner(parent);
  return [owner](platform::PrinterChoice& choice) {
    common::FollowQtLanguage();
    QPrinter printer;
    const QString offered = platform::ToQString(choice.pdfFile);
    // Without a printer the PDF file is the dialog's first choice, under the offered name.
    const bool noPrinter = QPrinterInfo::availablePrinterNames().isEmpty();
    if (noPrinter && !offered.isEmpty()) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(offered);
    } else if (!choice.printerName.empty()) {
      printer.setPrinterName(platform::ToQString(choice.printerName));
    }
    printer.setPageOrientation(choice.orientation == 2 ? QPageLayout::Landscape
                                                       : QPageLayout::Portrait);
    // Should the dialog make its own file name, it takes the report's.
    if (!offered.isEmpty()) printer.setDocName(QFileInfo(offered).fileName());
    QPrintDialog dialog(&printer, owner.data());
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    // With a printer first, choosing the PDF file still offers the report's name.
    if (!noPrinter && !offered.isEmpty())
      if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
        name->setText(offered);
    if (dialog.exec() != QDialog::Accepted) return false;
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    choice.pdfFile = toFile ? platform::FromQString(printer.outputFileName()) : std::string();
    choice.printerName = toFile ? std::string() : platform::FromQString(printer.printerName());
    choice.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    choice.copies = printer.copyCount();
    const QSizeF paper = printer.pageLayout().pageSize().size(QPageSize::Point);
    choice.paperWidth = paper.width();
    choice.paperHeight = paper.height();
    return true;
  };
}

}  // namespace reports
