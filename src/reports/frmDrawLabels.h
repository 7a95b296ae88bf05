#pragma once
// frmDrawLabels: the label page of the large draw-board labels, a landscape page of
// 15240 by 11400 twips with three blocks of seven one-line text fields and three rules.
// It is never shown: the labels run fills its fields for each page (DrawLabelFields) and
// it prints itself as one landscape page, laid out from the same twips table as its
// fields. The printer is chosen once per run in its printer dialog.
#include <QWidget>
#include <memory>
#include <string>

#include "platform/Printer.h"
#include "reports/DrawLabels.h"

class QLineEdit;

namespace reports {

class frmDrawLabels : public QWidget {
  Q_OBJECT
 public:
  explicit frmDrawLabels(QWidget* parent = nullptr);
  ~frmDrawLabels() override;

  // The printer dialog (Qt's print dialog over the main window unless replaced).
  platform::PrinterDialog CommonDialog1;

  // Shows the printer dialog; false on Cancel.
  bool ShowPrinterDialog();
  // Clears every field, then fills the named ones.
  void Fill(const DrawLabelFields& page);
  // Prints the page as it stands: the document is opened at the first page of a run.
  void PrintPage();
  // Ends the run's document.
  void EndDocument();

  QLineEdit* Field(const std::string& name) const;

  // The program's one label page over the main window, made when first asked for.
  static frmDrawLabels* Page();

 private:
  platform::PrinterChoice choice_;
  std::unique_ptr<platform::PrintJob> job_;
};

// Makes the label page the printer of the large draw-board labels (DrawLabelPrinter) and
// frmPickMany the pick list of the cards and labels (ShowPickMany), both over the main
// window; the label page is made when first used and kept.
void InstallPrintedLists();

}  // namespace reports
