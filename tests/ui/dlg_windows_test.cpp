// The query list, the progress window and the flash message on real windows.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "common/Dialogs.h"
#include "common/Progress.h"
#include "common/QtDialogHost.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "common/frmQueryList.h"
#include "selftest/DialogScript.h"

using namespace common;

namespace {

// Checks the modal query list, the progress window and the flash message as real windows, which
// host_ puts up once Headless is off. QueryList blocks its caller until the list closes, so OnList
// has to be called first: its timer ticks inside the list's own event loop and hands the visible
// list to the test's lambda. That lambda must close the list, or QueryList does not return. The
// progress and flash windows leave the test running, so it reads them directly and holds them in
// QPointers, which turn null when a window is destroyed.
void OnList(std::function<void(frmQueryList*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  // Captured by value, because OnList has returned before the first tick.
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    auto* list = qobject_cast<frmQueryList*>(QApplication::activeModalWidget());
    if (!list || !list->isVisible()) return;
    // Stopped before acting, so a tick handled while act runs cannot run it a second time.
    timer->stop();
    timer->deleteLater();
    act(list);
  });
  timer->start();
}

// The blank entry 0 is not offered, so entry n stands in row n - 1 of the list.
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
    // No row has this number, so the -1 checked below shows that the lambda ran.
    int picked = 99;
    QString title;
    OnList([&](frmQueryList* list) {
      for (int i = 0; i < list->Choices()->count(); ++i) offered << list->Choices()->itemText(i);
      picked = list->Choices()->currentIndex();
      title = list->windowTitle();
      list->OkayButton()->click();
    });
    // Okay with nothing picked answers one blank, Cancel an empty string; the caller can tell them
    // apart.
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
    // The default counts the blank entry: 2 is "Seeding", in row 1 of the list.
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
    // With "None" as the file name the label carries no name after its text.
    QCOMPARE(window->Label1()->text(), QString("Verifying All Racers have Times"));
    QCOMPARE(window->Bar()->value(), 0);
    UnloadProgress();
    // No event loop runs in between, so UnloadProgress must have destroyed the window by the time
    // it returns.
    QVERIFY(!window);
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
    // 1200 twips at 15 to the pixel make 80 pixels.
    QCOMPARE(flash->height(), 1200 / 15);
    flash->ExitButton()->click();
    // Waits with the event loop running, since the window may be deleted after the click has
    // returned.
    QTRY_VERIFY(!flash);
    QVERIFY(!FlashShowing);

    ShowFlashMsg(-1, "First", "L", "");
    QPointer<frmFlashMsg> first = host_.FlashWindow();
    QCOMPARE(first->Caption()->text(), QString("Message"));
    ShowFlashMsg(-1, "Second", "R", "");
    // A second message destroys the first window before it returns, so one flash window stands at
    // a time.
    QVERIFY(!first);
    CloseFlashMsg();
    QVERIFY(!host_.FlashWindow());
  }

 private:
  QtDialogHost host_;
};

QTEST_MAIN(DialogWindowsTest)
#include "dlg_windows_test.moc"
