// The series options window: what it shows for the race's series options, the province
// buttons that follow the type, and Okay only with a valid choice.
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "ModalHelpers.h"
#include "points/SeriesOptions.h"
#include "points/frmOptions.h"
#include "racefile/HeaderFile.h"
#include "racers/RacerState.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"

namespace {

// A click on a radio button's circle (its middle may lie beyond its caption).
void Click(QRadioButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

}  // namespace

// The window takes the series type and province from the race's globals when it is constructed and
// writes clicks back to them. The first three tests build it directly; the last goes through the
// installed ShowSeriesOptions hook, where Okay has to accept the choice before the call returns.
class SeriesOptionsWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { testsupport::ResetAllState(); }
  void cleanup() {
    // Install() sets this global hook in one of the tests, so it is cleared after each one to keep
    // it from reaching the next.
    points::ShowSeriesOptions = nullptr;
    testsupport::ResetAllState();
  }

  void showsTheCanadianTypeAndItsProvince() {
    racefile::SeriesType = 2;
    racefile::SeriesProvince = 9;
    // The globals must be set before this line. The window is never shown here, so the checks see
    // what its constructor did.
    points::frmOptions window;
    QCOMPARE(window.windowTitle(), QString("Series Options"));
    QCOMPARE(window.Frame1()->title(), QString("Series Points"));
    QCOMPARE(window.SrsType(2)->text(), QString("Canadian Alpine Points System"));
    QCOMPARE(window.SrsProv(9)->text(), QString("Ontario"));
    QCOMPARE(window.Command1()->text(), QString("&Okay"));
    QVERIFY(window.SrsType(2)->isChecked());
    QVERIFY(window.SrsProv(9)->isChecked());
    for (int i = 1; i <= 12; ++i) QVERIFY(window.SrsProv(i)->isEnabled());
  }

  void worldCupDisablesTheProvinces() {
    racefile::SeriesType = 1;
    // A province is set although this type uses none, to show that its button is then neither
    // enabled nor ticked.
    racefile::SeriesProvince = 11;
    points::frmOptions window;
    QVERIFY(window.SrsType(1)->isChecked());
    for (int i = 1; i <= 12; ++i) {
      QVERIFY(!window.SrsProv(i)->isEnabled());
      QVERIFY(!window.SrsProv(i)->isChecked());
    }
  }

  void switchingFromQuebecToWorldCupKeepsTheProvince() {
    racefile::SeriesType = 2;
    racefile::SeriesProvince = 11;
    points::frmOptions window;
    window.show();
    QVERIFY(window.SrsProv(11)->isChecked());
    // The click changes SeriesType at once, without Okay. Unticking the province buttons must not
    // write back to SeriesProvince, so 11 is still there if the user returns to type 2.
    Click(window.SrsType(1));
    // The int16_t casts are needed because QCOMPARE wants the same type on both sides.
    QCOMPARE(racefile::SeriesType, int16_t(1));
    QCOMPARE(racefile::SeriesProvince, int16_t(11));
    for (int i = 1; i <= 12; ++i) {
      QVERIFY(!window.SrsProv(i)->isEnabled());
      QVERIFY(!window.SrsProv(i)->isChecked());
    }
  }

  void okayOnlyWithAValidChoice() {
    testsupport::ScriptedDialogs dialogs;
    points::frmOptions::Install();
    WhenModal<points::frmOptions>([&dialogs](points::frmOptions* w) {
      // A QDialog normally closes on Escape; this window has to stay open until Okay accepts the
      // choice.
      QTest::keyClick(w, Qt::Key_Escape);  // no control box
      QVERIFY(w->isVisible());
      // Okay checks the type before the province. With neither chosen it asks for the type; once
      // type 2 is clicked it asks for the province; with 11 chosen as well it closes.
      QTest::mouseClick(w->Command1(), Qt::LeftButton);
      QVERIFY(dialogs.WasAsked("MUST CHOOSE A SERIES TYPE (WC, CAPS, OTHER)"));
      QVERIFY(w->isVisible());
      Click(w->SrsType(2));
      QVERIFY(w->SrsProv(1)->isEnabled());
      QTest::mouseClick(w->Command1(), Qt::LeftButton);
      QVERIFY(dialogs.WasAsked("MUST CHOOSE A PROVINCE"));
      QVERIFY(w->isVisible());
      Click(w->SrsProv(11));
      QTest::mouseClick(w->Command1(), Qt::LeftButton);
    });
    points::ShowSeriesOptions();
    QCOMPARE(racefile::SeriesType, int16_t(2));
    QCOMPARE(racefile::SeriesProvince, int16_t(11));
    // An accepted choice also marks the record as changed.
    QVERIFY(racers::RecordChanged);
  }
};

QTEST_MAIN(SeriesOptionsWindowTest)
#include "frmOptionsTest.moc"
