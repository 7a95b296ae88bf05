// The label page of the large draw-board labels: its fields placed from the twips table,
// and the labels of four racers printed through it to a PDF file as two landscape pages;
// Cancel in its printer dialog prints nothing.

#include <QLineEdit>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "common/Errors.h"
#include "reports/CardRaces.h"
#include "reports/DrawLabels.h"
#include "reports/PageSettings.h"
#include "reports/frmDrawLabels.h"
#include "support/CommandOutput.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using testsupport::CommandOutput;

}  // namespace

class DrawLabelsPageTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void init() {
    testsupport::ResetAllState();
    dir = std::make_unique<testsupport::TempDir>();
    std::filesystem::copy_file(reportstest::DataFile("SL1.HDR"), dir->file("SL1.HDR"));
    racefile::RaceFolder = dir->folder();
    racefile::RaceName = "SL1";
    racefile::RaceOpen = true;
    reports::ApplyPageDefaults();
    std::vector<reportstest::FixtureRacer> racers;
    for (int i = 1; i <= 4; ++i) {
      const std::string n = std::to_string(i);
      racers.push_back(
          {"RACER" + n + " Rita", "10000" + n, "CL" + n, "0010.00", "", "", "", "", "NA" + n});
    }
    reportstest::WriteRacers(dir->file("SL1.RCR"), racers);
    racefile::HDRREAD(dir->file("SL1.HDR"), racefile::HeaderMode::Read);  // an international slalom
    pdf = dir->file("labels.pdf");
    setenv("TRIV_PRINT_PDF", pdf.c_str(), 1);
    reports::InstallPrintedLists();
  }
  void cleanup() {
    unsetenv("TRIV_PRINT_PDF");
    testsupport::ResetAllState();
    dir.reset();
  }

  void fieldsStandWhereTheTableSays() {
    reports::frmDrawLabels* page = reports::frmDrawLabels::Page();
    QVERIFY(page != nullptr);
    QCOMPARE(page->findChildren<QLineEdit*>().size(), 21);
    QVERIFY(!page->isVisible());
    // 15 twips to a pixel at design scale.
    QLineEdit* name3 = page->Field("txtName3");
    QVERIFY(name3 != nullptr);
    QCOMPARE(name3->geometry(), QRect(qRound(2640 / 15.0), qRound(9478 / 15.0),
                                      qRound(12449 / 15.0), qRound(840 / 15.0)));
    QVERIFY(name3->font().bold());
    QCOMPARE(page->Field("txtDisc2(1)")->geometry().topLeft(),
             QPoint(qRound(9960 / 15.0), qRound(4066 / 15.0)));
    reports::DrawLabelFields fields{{"txtName1", "A"}, {"lblCard2", "FIS#"}};
    page->Fill(fields);
    QCOMPARE(page->Field("lblCard2")->text(), QString("FIS#"));
    page->Fill({});
    QCOMPARE(page->Field("txtName1")->text(), QString());
  }

  void fourRacersPrintTwoLandscapePages() {
    testsupport::ScriptedDialogs dialogs;
    dialogs.Answer("frmOptDrw", "cmdOkay");
    dialogs.Answer("PRINT ALL RACERS", "2");
    int dialogShown = 0;
    reports::frmDrawLabels::Page()->CommonDialog1 = [&](platform::PrinterChoice& choice) {
      ++dialogShown;
      return choice.orientation == 2;
    };
    QVERIFY(reports::RACERLDW());
    QCOMPARE(dialogShown, 1);
    const std::string info = CommandOutput({"pdfinfo", pdf});
    const size_t pages = info.find("Pages:");
    QVERIFY(pages != std::string::npos);
    QCOMPARE(std::atoi(info.c_str() + pages + 6), 2);
    double w = 0, h = 0;
    std::sscanf(info.c_str() + info.find("Page size:") + 10, " %lf x %lf", &w, &h);
    QVERIFY(w > h);
    const std::string first = CommandOutput({"pdftotext", "-f", "1", "-l", "1", pdf, "-"});
    const std::string second = CommandOutput({"pdftotext", "-f", "2", "-l", "2", pdf, "-"});
    for (const char* text : {"RACER1 Rita", "RACER2 Rita", "RACER3 Rita", "FIS#", "NA1"})
      QVERIFY2(first.find(text) != std::string::npos, text);
    QVERIFY(first.find("RACER4") == std::string::npos);
    QVERIFY(second.find("RACER4 Rita") != std::string::npos);
    QVERIFY(second.find("RACER3") == std::string::npos);
    if (const char* keep = std::getenv("TRIV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep);
  }

  void cancelInThePrinterDialogPrintsNothing() {
    testsupport::ScriptedDialogs dialogs;
    dialogs.Answer("frmOptDrw", "cmdOkay");
    dialogs.Answer("PRINT ALL RACERS", "2");
    reports::frmDrawLabels::Page()->CommonDialog1 = [](platform::PrinterChoice&) { return false; };
    QVERIFY(!reports::RACERLDW());
    QCOMPARE(common::ErrState, 1);
    QVERIFY(!std::filesystem::exists(pdf));
  }

 private:
  std::unique_ptr<testsupport::TempDir> dir;
  std::string pdf;
};

QTEST_MAIN(DrawLabelsPageTest)
#include "frmDrawLabelsTest.moc"
