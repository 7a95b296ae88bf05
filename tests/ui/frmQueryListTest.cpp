// The query list, the progress window and the flash message on real windows.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "common/Dialogs.h"
#include "common/Progress.h"
#include "common/QtDialogHost.h"
#include "common/QtDialogScaling.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "common/frmQueryList.h"
#include "selftest/DialogScript.h"
#include "ModalHelpers.h"

using namespace common;

namespace {

void OnList(std::function<void(frmQueryList*)> act) { WhenModal<frmQueryList>(std::move(act)); }

const std::vector<std::string> kFormats = {"", "Qualification", "Seeding", "Qualification Heat",
                                           "Three Heat", "Round Robin"};

}  // namespace

class DialogWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    selftest::ResetState();
    ResetLanguageState();
    ResetDialogState();
    ResetProgressState();
    Headless = false;
    host_.Install();
  }
  void cleanup() { Headless = true; }

  void queryListWithoutDefaultAnswersBlankOrEmpty() {
    QStringList offered;
    int picked = 99;
    QString title;
    OnList([&](frmQueryList* list) {
      for (int i = 0; i < list->Choices()->count(); ++i) offered << list->Choices()->itemText(i);
      picked = list->Choices()->currentIndex();
      title = list->windowTitle();
      list->OkayButton()->click();
    });
    QCOMPARE(QueryList("What was the Qualification Format?", kFormats, 0), std::string(" "));
    QCOMPARE(offered, QStringList({"Qualification", "Seeding", "Qualification Heat",
                                   "Three Heat", "Round Robin"}));
    QCOMPARE(picked, -1);
    QCOMPARE(title, QString("Trivenko Query"));

    OnList([&](frmQueryList* list) { list->CancelButton()->click(); });
    QCOMPARE(QueryList("What was the Qualification Format?", kFormats, 0), std::string());
  }

  void queryListDefaultIsPreselectedAndEscapeDoesNothing() {
    bool stillOpen = false;
    OnList([&](frmQueryList* list) {
      QTest::keyClick(list, Qt::Key_Escape);
      stillOpen = list->isVisible();
      QCOMPARE(list->Choices()->currentText(), QString("Seeding"));
      list->OkayButton()->click();
    });
    QCOMPARE(QueryList("Format?", kFormats, 2), std::string("Seeding"));
    QVERIFY(stillOpen);
    OnList([&](frmQueryList* list) {
      QCOMPARE(list->Choices()->currentIndex(), -1);  // beyond the list: nothing picked
      list->CancelButton()->click();
    });
    QCOMPARE(QueryList("Format?", kFormats, 9), std::string());
  }

  void progressWindowAdvancesAndCloses() {
    ShowProgress(0, 10, 1137, "SLMEN.HDR");
    QPointer<frmProgress> window = host_.ProgressWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QString("Progress Bar"));
    QCOMPARE(window->Label1()->text(), QString("Writing File SLMEN.HDR"));
    QCOMPARE(window->Bar()->maximum(), 10);
    QCOMPARE(window->Bar()->value(), 0);
    for (int i = 0; i < 4; ++i) StepProgress();
    QCOMPARE(window->Bar()->value(), 4);
    ShowProgress(0, 3, 1480, "None");  // a second call resets the open window
    QCOMPARE(host_.ProgressWindow(), window.data());
    QCOMPARE(window->Label1()->text(), QString("Verifying All Racers have Times"));
    QCOMPARE(window->Bar()->value(), 0);
    UnloadProgress();
    QVERIFY(!window);
  }

  void progressIsFittedToTheMainWindowOnce() {
    // A main window of 18000 x 13500 twips: the window is 1.5 times as wide, 13500/8500
    // times as high, centred on it; its controls scale by 1.5 both ways (13500/9000).
    QWidget main;
    main.setObjectName("frmMain");
    main.setGeometry(100, 50, 1200, 900);
    QVERIFY(!IsFormVisible("frmMain"));  // loaded but hidden
    main.show();
    QVERIFY(IsFormVisible(" frmMain "));
    QVERIFY(!IsFormVisible("frmNotLoaded"));

    ShowProgress(0, 10, 1137, "X");
    frmProgress* window = host_.ProgressWindow();
    QVERIFY(window);
    QCOMPARE(window->size(), QSize(501, 119));  // 7515 x 1786.8 twips
    QCOMPARE(window->pos(), QPoint(450, 440));   // left 6742.5, top 6606.6 twips
    QCOMPARE(window->Label1()->geometry(), QRect(84, 12, 348, 53));
    QCOMPARE(window->Bar()->geometry(), QRect(24, 87, 457, 25));
    QCOMPARE(window->Label1()->font().pointSize(), 12);  // 8.25 x 1.5, whole points
    QCOMPARE(window->Label1()->font().family(), QString("Liberation Sans"));

    // Shown again without being unloaded: not fitted a second time.
    window->hide();
    window->show();
    QCOMPARE(window->size(), QSize(501, 119));
    QCOMPARE(window->Label1()->geometry(), QRect(84, 12, 348, 53));
    UnloadProgress();
  }

  void progressShowsNothingHeadless() {
    Headless = true;
    ShowProgress(0, 10, 1137, "X");
    QVERIFY(!host_.ProgressWindow());
    UnloadProgress();
  }

  void flashMessageShowsItsLinesAndClosesWithX() {
    ShowFlashMsg(-1, GetResString(2030), "C", GetResString(1101));
    QPointer<frmFlashMsg> flash = host_.FlashWindow();
    QVERIFY(flash);
    QVERIFY(flash->isVisible());
    QCOMPARE(flash->Caption()->text(), QString("Trivenko Message"));
    QCOMPARE(static_cast<int>(flash->Lines().size()), 2);
    QCOMPARE(flash->Lines()[0]->text(),
             QString("This routine copies ALL of the Racers in the present file to a"));
    QVERIFY(flash->Lines()[0]->alignment() & Qt::AlignHCenter);
    QCOMPARE(flash->height(), 1200 / 15);
    flash->ExitButton()->click();
    QTRY_VERIFY(!flash);
    QVERIFY(!FlashShowing);

    ShowFlashMsg(-1, "First", "L", "");
    QPointer<frmFlashMsg> first = host_.FlashWindow();
    QCOMPARE(first->Caption()->text(), QString("Message"));
    ShowFlashMsg(-1, "Second", "R", "");
    QVERIFY(!first);
    CloseFlashMsg();
    QVERIFY(!host_.FlashWindow());
  }

 private:
  QtDialogHost host_;
};

QTEST_MAIN(DialogWindowsTest)
#include "frmQueryListTest.moc"
