// The flash message on a real window: its lines, its caption and its close button.
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "common/DialogScript.h"
#include "common/Dialogs.h"
#include "common/Headless.h"
#include "common/Progress.h"
#include "common/QtDialogHost.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "common/frmFlashMsg.h"
#include "support/ResetState.h"

using namespace common;

// Runs the flash message as a real window: init resets the shared state, turns Headless off and
// installs the dialog host, through which the test reaches the window that ShowFlashMsg opened.
// One message is followed to its close button, and two more through replacement and CloseFlashMsg.
// The windows are held in a QPointer, which turns null once the window is destroyed.
class FlashMsgWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    testsupport::ResetAllState();
    Headless = false;
    host_.Install();
  }
  void cleanup() { testsupport::ResetAllState(); }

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
    // 1200 twips at 15 to a pixel make 80 pixels.
    QCOMPARE(flash->height(), 1200 / 15);
    flash->ExitButton()->click();
    QTRY_VERIFY(!flash);
    QVERIFY(!FlashShowing);

    ShowFlashMsg(-1, "First", "L", "");
    QPointer<frmFlashMsg> first = host_.FlashWindow();
    QCOMPARE(first->Caption()->text(), QString("Message"));
    ShowFlashMsg(-1, "Second", "R", "");
    // There is no waiting here: the first window must be gone by the time the second ShowFlashMsg
    // returns.
    QVERIFY(!first);
    CloseFlashMsg();
    QVERIFY(!host_.FlashWindow());
  }

 private:
  QtDialogHost host_;
};

QTEST_MAIN(FlashMsgWindowTest)
#include "frmFlashMsgTest.moc"
