// Qt's print dialog of the viewers: where no printer is installed it offers the PDF file named
// after the report, hands the file and the paper to the job, and speaks the program's language.
#include "reports/QtPrinterDialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "common/QtLanguage.h"
#include "common/StringTable.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

namespace {

// Runs check on the print dialog once it is up, then accepts or cancels it.
void OnPrintDialog(const std::function<void(QPrintDialog*)>& check, bool accept) {
  auto* timer = new QTimer;
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, check, accept] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    timer->stop();
    timer->deleteLater();
    check(dialog);
    if (accept) dialog->accept();
    else dialog->reject();
  });
  timer->start();
}

}  // namespace

class PrinterDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    testsupport::UseTemporaryHome();
    // No print server to ask: the machine has no printer.
    qputenv("CUPS_SERVER", QByteArray(dir.file("no-cups.sock").c_str()));
  }
  void init() { testsupport::ResetAllState(); }
  void cleanup() {
    common::LangIndex = 0;
    common::FollowQtLanguage();
    testsupport::ResetAllState();
  }

  // First of the slots, so Qt's French is not yet loaded: installing it posts a language
  // change to the open windows, which reached the dialog made at once under its owner and
  // set its Print button back to Qt's plain "OK" on the first opening only.
  void theFirstDialogOfAFrenchSessionIsFrench() {
    const QString french =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_fr.qm");
    if (!QFileInfo::exists(french)) QSKIP("Qt's French translation is not installed");
    QWidget owner;
    owner.show();
    common::LangIndex = 1;
    QStringList seen;
    for (int opening = 1; opening <= 2; ++opening) {
      platform::PrinterChoice choice;
      choice.pdfFile = dir.file("SL1-OFC.pdf");
      OnPrintDialog(
          [&](QPrintDialog* dialog) {
            QStringList buttons;
            for (auto* b : dialog->findChildren<QPushButton*>())
              if (b->isVisible()) buttons << b->text();
            buttons.sort();
            seen << dialog->windowTitle() + ": " + buttons.join(", ");
          },
          false);
      reports::QtPrinterDialog (&owner)(choice);
    }
    QCOMPARE(seen.size(), 2);
    QVERIFY2(seen[0].contains(QStringLiteral("Im&primer")), qPrintable(seen[0]));
    QCOMPARE(seen[0], seen[1]);
  }

  void withoutAPrinterThePdfFileOfTheReportIsChosen() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("this machine has a printer");
    const std::string offered = dir.file("SL1-OFC.pdf");
    platform::PrinterChoice choice;
    choice.pdfFile = offered;
    choice.orientation = 2;
    QString shownFile;
    OnPrintDialog(
        [&](QPrintDialog* dialog) {
          if (auto* name = dialog->findChild<QLineEdit*>("filename")) shownFile = name->text();
        },
        true);
    QVERIFY(reports::QtPrinterDialog(nullptr)(choice));
    QCOMPARE(shownFile, QString::fromStdString(offered));
    QCOMPARE(QString::fromStdString(choice.pdfFile), QString::fromStdString(offered));
    QVERIFY(choice.printerName.empty());
    QCOMPARE(choice.orientation, 2);
    // The paper goes to the job upright: A4 or Letter by the machine's measures.
    QVERIFY(choice.paperWidth > 590 && choice.paperWidth < 615);
    QVERIFY(choice.paperHeight > 790 && choice.paperHeight < 845);
  }

  void cancelChoosesNothing() {
    platform::PrinterChoice choice;
    choice.pdfFile = dir.file("SL1-OFC.pdf");
    OnPrintDialog([](QPrintDialog*) {}, false);
    QVERIFY(!reports::QtPrinterDialog(nullptr)(choice));
  }

  void qtsOwnTextsFollowTheProgramsLanguage() {
    const QString french =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_fr.qm");
    if (!QFileInfo::exists(french)) QSKIP("Qt's French translation is not installed");
    QString title;
    for (const auto& [language, expected] :
         {std::pair{1, QStringLiteral("Imprimer")}, std::pair{0, QStringLiteral("Print")}}) {
      common::LangIndex = language;
      platform::PrinterChoice choice;
      choice.pdfFile = dir.file("SL1-OFC.pdf");
      OnPrintDialog([&](QPrintDialog* dialog) { title = dialog->windowTitle(); }, false);
      reports::QtPrinterDialog(nullptr)(choice);
      QCOMPARE(title, expected);
    }
  }

 private:
  testsupport::TempDir dir;
};

QTEST_MAIN(PrinterDialogTest)
#include "QtPrinterDialogTest.moc"
