// The query list on a real window: the choices offered, the default, Okay, Cancel and Escape.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "ModalHelpers.h"
#include "common/DialogScript.h"
#include "common/Dialogs.h"
#include "common/Headless.h"
#include "common/Progress.h"
#include "common/QtDialogHost.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "common/frmQueryList.h"
#include "support/ResetState.h"

using namespace common;

namespace {

// Opens the query list through its blocking call and answers it from a callback registered
// beforehand, which looks at the choices and presses a button on the real window. The text that
// the call returns is then checked against what was picked. The callback has to close the window,
// because the call does not return until then.
void OnList(std::function<void(frmQueryList*)> act) { WhenModal<frmQueryList>(std::move(act)); }

// The blank first entry is not offered in the window, so list positions are one lower than
// positions here. A default is given as a position in this vector: 2 is Seeding, which is row 1 of
// the list, and 0 means no default.
const std::vector<std::string> kFormats = {
    "", "Qualification", "Seeding", "Qualification Heat", "Three Heat", "Round Robin"};

}  // namespace

class QueryListWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    testsupport::ResetAllState();
    Headless = false;
    host_.Install();
  }
  void cleanup() { testsupport::ResetAllState(); }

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
    // Okay with nothing picked gives a single blank, whereas Cancel gives an empty string; the
    // difference is how a caller tells them apart.
    QCOMPARE(QueryList("What was the Qualification Format?", kFormats, 0), std::string(" "));
    QCOMPARE(offered, QStringList({"Qualification", "Seeding", "Qualification Heat", "Three Heat",
                                   "Round Robin"}));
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
    // The last entry is number 5, so a default of 9 is out of range and is treated as no default.
    QCOMPARE(QueryList("Format?", kFormats, 9), std::string());
  }

  // The window has no default button: Enter on the list leaves the question open, and Tab
  // then Enter on Okay takes the choice shown.
  void enterTakesTheChoiceOnlyFromTheFocusedOkay() {
    OnList([&](frmQueryList* list) {
      list->Choices()->setFocus();
      // Down moves from the default, Seeding, to Qualification Heat. The Return that follows must
      // neither close the window nor change that choice.
      QTest::keyClick(list->Choices(), Qt::Key_Down);
      QTest::keyClick(list->Choices(), Qt::Key_Return);
      QVERIFY(list->isVisible());
      list->OkayButton()->setFocus();
      QTest::keyClick(list->OkayButton(), Qt::Key_Return);
    });
    QCOMPARE(QueryList("Format?", kFormats, 2), std::string("Qualification Heat"));
  }

  // The window is fitted and grows to hold its buttons: nothing is cut at its edges.
  void everyControlLiesInsideTheWindow() {
    OnList([&](frmQueryList* list) {
      // The casts give the braced list one element type. geometry() is in the parent's
      // coordinates, so it can be compared with the window's rect() for controls placed directly
      // on the window.
      for (QWidget* w :
           {static_cast<QWidget*>(list->OkayButton()), static_cast<QWidget*>(list->CancelButton()),
            static_cast<QWidget*>(list->Choices())})
        QVERIFY(list->rect().contains(w->geometry()));
      list->CancelButton()->click();
    });
    QueryList("Format?", kFormats, 0);
  }

 private:
  QtDialogHost host_;
};

QTEST_MAIN(QueryListWindowTest)
#include "frmQueryListTest.moc"
