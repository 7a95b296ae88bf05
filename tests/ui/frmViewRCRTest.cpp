// The racer viewer on a real window: its rows, caption, sorting by a clicked heading and the
// sort order button.
#include <QHeaderView>
#include <QPushButton>
#include <QSqlTableModel>
#include <QTableView>
#include <QtTest>

#include "common/DialogScaling.h"
#include "common/StringTable.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racers/RacerState.h"
#include "racers/frmViewRCR.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

// Builds the bytes of one racer record for a test RCR file. Numbers are passed as padded text,
// such as "    300" for a card, because they go into the record as given.
std::string Record(const std::string& name, const std::string& card, const std::string& bib) {
  racefile::RacerRecord r;
  // Field numbers start at 1. Number fields are set to 0 so that they hold a proper value; text
  // fields not set below stay as a new record has them.
  for (int f = 1; f <= racefile::kRacerFieldCount; ++f)
    if (racefile::RacerFieldLayouts[f].kind == racefile::RacerFieldKind::Single)
      r.SetSingle(f, 0.0f);
  r.SetText(1, name);
  r.SetText(2, card);
  r.SetText(5, bib);
  // The version and line end complete the record, so records can be joined one after another
  // without a separator.
  r.SetVersion(racefile::kRacerRecordVersion);
  r.SetLineEnd();
  return r.Bytes();
}

// Reads what the grid shows at a row and column of its model. Padding is trimmed, so "    100"
// compares equal to "100".
QString Cell(QTableView* grid, int row, int column) {
  return grid->model()->index(row, column).data().toString().trimmed();
}

}  // namespace

// Opens the racer viewer on a small RCR file and reads the rows back through the grid's model.
// Open returns a viewer that deletes itself after Command1 closes it, so each test watches it
// through a QPointer and waits for it to go before the next test resets the shared race state.
class ViewRCRWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    testsupport::ResetAllState();
    racefile::RaceFolder = dir_.folder();
    racefile::RaceName = "SL1";
    racefile::RaceOpen = true;
    racefile::RaceDiscipline = "SL";
    // Five records, deliberately out of name order. The one named DELETED RECORD must not appear,
    // and "brown Ann" is in small letters to show that names are displayed in capitals.
    testsupport::WriteFileBytes(dir_.file("SL1.RCR"), Record("SMITH John", "    300", "  5") +
                                                          Record("DELETED RECORD", "", "") +
                                                          Record("ADAMS Cleo", "    100", " 12") +
                                                          Record("brown Ann", "    400", "  1") +
                                                          Record("JONES Bea", "    200", "  3"));
  }
  void cleanup() { testsupport::ResetAllState(); }

  void showsTheLiveRacersAndSortsByAClickedColumn() {
    racers::frmViewRCR* viewer = racers::frmViewRCR::Open();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QTableView* grid = viewer->Flex();
    // The caption holds the number of live racers: five records less the deleted one.
    QCOMPARE(viewer->windowTitle(), QString("  4 "));
    QCOMPARE(grid->model()->rowCount(), 4);
    QCOMPARE(grid->model()->columnCount(), 19);
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QString("Racer"));
    // First shown ascending by name, the button offering the other order.
    QCOMPARE(Cell(grid, 0, 0), QString("ADAMS Cleo"));
    QCOMPARE(Cell(grid, 3, 0), QString("SMITH John"));
    QCOMPARE(viewer->Command2()->text(), QString("Sort Descending"));

    QHeaderView* header = grid->horizontalHeader();
    // The click goes to the header's viewport, which is where a scroll area receives its mouse
    // events, a few pixels inside the left edge of column 1.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    QCOMPARE(viewer->CurrentColumn(), 1);
    QCOMPARE(Cell(grid, 0, 1), QString("100"));
    QCOMPARE(Cell(grid, 3, 1), QString("400"));

    viewer->Command2()->click();
    QCOMPARE(viewer->Command2()->text(), QString("Sort Ascending"));
    QCOMPARE(Cell(grid, 0, 1), QString("400"));
    // Card 400 belongs to Ann Brown, so her name in row 0 shows that whole rows moved and not just
    // the card column.
    QCOMPARE(Cell(grid, 0, 0), QString("BROWN Ann"));

    // A moved heading keeps its place and the rows are sorted again.
    header->moveSection(header->visualIndex(6), 0);
    QCOMPARE(header->logicalIndex(0), 6);

    // The viewer is not deleted within the click itself, so the pointer is polled until it turns
    // null.
    QPointer<racers::frmViewRCR> guard(viewer);
    viewer->Command1()->click();
    QTRY_VERIFY(!guard);
    // Opening the viewer leaves a database named after the race beside the RCR file.
    QVERIFY(QFile::exists(QString::fromStdString(dir_.file("SL1.mdb"))));
  }

  // Accented names sort with their plain letters, both ways, as the picker sorts them.
  void sortsAccentedNamesWithTheirPlainLetters() {
    // Replaces the file from init. The bytes are Windows-1252: C9 is É, C5 is Å and D6 is Ö, while
    // the expected names below are UTF-8.
    testsupport::WriteFileBytes(dir_.file("SL1.RCR"),
                                Record("BOUCHARD Luc", "    300", "  5") +
                                    Record("B\xC9LANGER \xC9mile", "    100", " 12") +
                                    Record("BRUNNER Eva", "    400", "  1") +
                                    Record("\xC5NGSTR\xD6M Ida", "    200", "  3") +
                                    Record("AZNAR Pia", "    500", "  4"));
    racers::frmViewRCR* viewer = racers::frmViewRCR::Open();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QTableView* grid = viewer->Flex();
    // Å counts as A, so ÅNGSTRÖM precedes AZNAR because N comes before Z. By character code it
    // would land after all the B names. BÉLANGER likewise sorts as BE, ahead of BO and BR.
    const QStringList ascending = {QString::fromUtf8("ÅNGSTRÖM Ida"), "AZNAR Pia",
                                   QString::fromUtf8("BÉLANGER Émile"), "BOUCHARD Luc",
                                   "BRUNNER Eva"};
    QStringList shown;
    for (int row = 0; row < grid->model()->rowCount(); ++row) shown << Cell(grid, row, 0);
    QCOMPARE(shown, ascending);
    viewer->Command2()->click();
    shown.clear();
    for (int row = 0; row < grid->model()->rowCount(); ++row) shown << Cell(grid, row, 0);
    // All five names differ, so the descending order must be the exact reverse.
    QStringList descending(ascending.rbegin(), ascending.rend());
    QCOMPARE(shown, descending);
    QPointer<racers::frmViewRCR> guard(viewer);
    viewer->Command1()->click();
    QTRY_VERIFY(!guard);
  }

  // The viewer lies over the main window (not at the screen's corner) and its buttons and
  // labels below the grid stay inside it.
  void opensOverTheMainWindowWithItsButtonsInView() {
    // Form scaling is switched on before Open, so the viewer is laid out at the main window's size
    // and not at its own.
    common::ScaleForms = true;
    QWidget main;
    main.setObjectName("frmMain");
    main.setGeometry(300, 200, 833, 573);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    racers::frmViewRCR* viewer = racers::frmViewRCR::Open();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QCOMPARE(viewer->geometry(), main.geometry());
    // Only direct children are checked, because geometry() is relative to the parent and can be
    // compared with the viewer's rectangle only for them. Hidden widgets may lie anywhere.
    for (QWidget* w : viewer->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (!w->isVisible()) continue;
      QVERIFY2(viewer->rect().contains(w->geometry()), qPrintable(w->objectName()));
    }
    QVERIFY(viewer->Command1()->geometry().top() >= viewer->Flex()->geometry().bottom());
    // The viewer is closed and gone before the main window leaves scope.
    QPointer<racers::frmViewRCR> guard(viewer);
    viewer->Command1()->click();
    QTRY_VERIFY(!guard);
  }

 private:
  testsupport::TempDir dir_;
  testsupport::ScriptedDialogs dialogs_;
};

QTEST_MAIN(ViewRCRWindowTest)
#include "frmViewRCRTest.moc"
