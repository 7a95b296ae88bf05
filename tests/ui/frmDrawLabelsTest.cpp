// The label page of the large draw-board labels: its fields placed from the twips table,
// and the labels of four racers printed through it to a PDF file as two landscape pages;
// Cancel in its printer dialog prints nothing.

#include <QLineEdit>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <tuple>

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

// Prints draw-board labels from a small fixture race to a PDF and reads the result back with the
// poppler command-line tools. init builds the race folder, loads the header and names the PDF in
// TRIV_PRINT_PDF; RACERLDW then asks its questions, answered by ScriptedDialogs, calls the page's
// CommonDialog1 for the printer choice and prints. The page from frmDrawLabels::Page() is never
// shown: it holds the layout, and a test sets its own CommonDialog1 on it before printing. The PDF
// lies in the test's own folder, so no output carries over to the next test.
class DrawLabelsPageTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void init() {
    testsupport::ResetAllState();
    // A new folder for each test; the race files and the PDF path below depend on it.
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
    // Needs the header copied above, and fills the race state that printing uses.
    racefile::HDRREAD(dir->file("SL1.HDR"), racefile::HeaderMode::Read);  // an international slalom
    pdf = dir->file("labels.pdf");
    setenv("TRIV_PRINT_PDF", pdf.c_str(), 1);
    reports::InstallPrintedLists();
  }
  void cleanup() {
    unsetenv("TRIV_PRINT_PDF");
    testsupport::ResetAllState();
    // Removed last, after the reset has dropped the state that named this folder.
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
    // In pixels: left 176, top 631.87 rounded to 632, width 829.93 rounded to 830, height 56.
    QCOMPARE(name3->geometry(), QRect(qRound(2640 / 15.0), qRound(9478 / 15.0),
                                      qRound(12449 / 15.0), qRound(840 / 15.0)));
    QVERIFY(name3->font().bold());
    QCOMPARE(page->Field("txtDisc2(1)")->geometry().topLeft(),
             QPoint(qRound(9960 / 15.0), qRound(4066 / 15.0)));
    reports::DrawLabelFields fields{{"txtName1", "A"}, {"lblCard2", "FIS#"}};
    page->Fill(fields);
    QCOMPARE(page->Field("lblCard2")->text(), QString("FIS#"));
    // Fields missing from the map are blanked, so a page with fewer racers does not repeat the
    // labels of the page before.
    page->Fill({});
    QCOMPARE(page->Field("txtName1")->text(), QString());
  }

  void fourRacersPrintTwoLandscapePages() {
    testsupport::ScriptedDialogs dialogs;
    dialogs.Answer("frmOptDrw", "cmdOkay");
    dialogs.Answer("PRINT ALL RACERS", "2");
    int dialogShown = 0;
    // Stands in for the printer dialog; its answer decides whether anything is printed.
    reports::frmDrawLabels::Page()->CommonDialog1 = [&](platform::PrinterChoice& choice) {
      ++dialogShown;
      // Accepts only if landscape is already set when the dialog opens, so RACERLDW fails below if
      // it is not.
      return choice.orientation == 2;
    };
    QVERIFY(reports::RACERLDW());
    // One dialog serves both pages.
    QCOMPARE(dialogShown, 1);
    const std::string info = CommandOutput({"pdfinfo", pdf});
    const size_t pages = info.find("Pages:");
    QVERIFY(pages != std::string::npos);
    // "Pages:" is six characters long, and atoi skips the blanks before the number.
    QCOMPARE(std::atoi(info.c_str() + pages + 6), 2);
    double w = 0, h = 0;
    std::sscanf(info.c_str() + info.find("Page size:") + 10, " %lf x %lf", &w, &h);
    QVERIFY(w > h);
    // Each page is read alone, to tell which racers stand on it.
    const std::string first = CommandOutput({"pdftotext", "-f", "1", "-l", "1", pdf, "-"});
    const std::string second = CommandOutput({"pdftotext", "-f", "2", "-l", "2", pdf, "-"});
    for (const char* text : {"RACER1 Rita", "RACER2 Rita", "RACER3 Rita", "FIS#", "NA1"})
      QVERIFY2(first.find(text) != std::string::npos, text);
    // Three labels fill a page, so four racers print as 3 + 1.
    QVERIFY(first.find("RACER4") == std::string::npos);
    QVERIFY(second.find("RACER4 Rita") != std::string::npos);
    QVERIFY(second.find("RACER3") == std::string::npos);
    // Keeps a copy for looking at; copy_file throws if the target already exists.
    if (const char* keep = std::getenv("TRIV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep);
  }

  // A 33-character name in 36-point bold ran past the sheet's edge; it prints smaller, whole,
  // inside the sheet less its margins on A4 and Letter, and a longer one is cut in its box.
  void longNamesStayInsideTheSheet() {
    const std::string name33 = "DESROSIERS-LAVALLEE Jean-Francois";
    const std::string name40 = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
    QCOMPARE(name33.size(), size_t{33});
    // Replaces the four racers from init with the two long names.
    reportstest::WriteRacers(dir->file("SL1.RCR"),
                             {{name33, "100001", "CL1", "0010.00", "", "", "", "", "CAN"},
                              {name40, "100002", "CL2", "0010.00", "", "", "", "", "CAN"}});
    // Paper sizes in points, given upright; the sheet still has to come out landscape.
    for (const auto& [paper, width, height] :
         {std::tuple{"A4", 595.276, 841.89}, std::tuple{"Letter", 612.0, 792.0}}) {
      // The PDF of the A4 pass must not be taken for the Letter one.
      std::filesystem::remove(pdf);
      testsupport::ScriptedDialogs dialogs;
      dialogs.Answer("frmOptDrw", "cmdOkay");
      dialogs.Answer("PRINT ALL RACERS", "2");
      // The sizes are copied into variables of the lambda's own, since capturing structured
      // bindings directly is not portable before C++20.
      reports::frmDrawLabels::Page()->CommonDialog1 = [w = width,
                                                       h = height](platform::PrinterChoice& c) {
        c.paperWidth = w;
        c.paperHeight = h;
        return true;
      };
      QVERIFY(reports::RACERLDW());
      // With -bbox pdftotext lists each word with its box in points, measured from the top left of
      // the sheet.
      const std::string boxes = CommandOutput({"pdftotext", "-bbox", pdf, "-"});
      const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re");
      const std::regex word(
          R"re(<word xMin="([0-9.-]+)" yMin="([0-9.-]+)" xMax="([0-9.-]+)" yMax="([0-9.-]+)">(.*)</word>)re");
      std::smatch m;
      double sheetWidth = 0, sheetHeight = 0;
      std::vector<std::string> words;
      std::istringstream lines(boxes);
      for (std::string line; std::getline(lines, line);) {
        // The page line comes before the words on it, so the sheet size is known when they are
        // checked.
        if (std::regex_search(line, m, page)) {
          sheetWidth = std::stod(m[1]);
          sheetHeight = std::stod(m[2]);
        } else if (std::regex_search(line, m, word)) {
          const double left = std::stod(m[1]), top = std::stod(m[2]);
          const double right = std::stod(m[3]), bottom = std::stod(m[4]);
          words.push_back(m[5]);
          // On A4 landscape, 841.89 points wide, a word must end by 824.39; on Letter, 792 wide,
          // by 774.5.
          QVERIFY2(left >= 17.5 && top >= 17.5 && right <= sheetWidth - 17.5 &&
                       bottom <= sheetHeight - 17.5,
                   (std::string(paper) + ": " + std::string(m[5]) + " ends at " +
                    std::to_string(right) + " of " + std::to_string(sheetWidth))
                       .c_str());
        }
      }
      QVERIFY(sheetWidth > sheetHeight);
      // pdftotext splits the name at its blank, so the whole name shows as two neighbouring words.
      auto at = std::find(words.begin(), words.end(), "DESROSIERS-LAVALLEE");
      QVERIFY2(at != words.end() && at + 1 != words.end() && at[1] == "Jean-Francois", paper);
      // The forty wide letters do not fit even at the smallest size: cut, and inside.
      const auto cut = std::find_if(words.begin(), words.end(),
                                    [](const std::string& w) { return w.rfind("WWWW", 0) == 0; });
      // Fewer than 40 letters proves the cut; more than 20 proves that most of the box is still
      // used.
      QVERIFY2(cut != words.end() && cut->size() < name40.size() && cut->size() > 20, paper);
    }
  }

  void cancelInThePrinterDialogPrintsNothing() {
    testsupport::ScriptedDialogs dialogs;
    dialogs.Answer("frmOptDrw", "cmdOkay");
    dialogs.Answer("PRINT ALL RACERS", "2");
    reports::frmDrawLabels::Page()->CommonDialog1 = [](platform::PrinterChoice&) { return false; };
    QVERIFY(!reports::RACERLDW());
    // Cancel is reported through ErrState as well as the false result, and no PDF has been started
    // by then.
    QCOMPARE(common::ErrState, 1);
    QVERIFY(!std::filesystem::exists(pdf));
  }

 private:
  std::unique_ptr<testsupport::TempDir> dir;
  // Path of the PDF inside dir, set anew by init.
  std::string pdf;
};

QTEST_MAIN(DrawLabelsPageTest)
#include "frmDrawLabelsTest.moc"
