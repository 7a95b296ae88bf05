// The pick list of the race's racers: the numbered draw-mode list, a choice by Enter and the
// refused late entry.
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racers/RacerState.h"
#include "racers/frmPickList.h"
#include "session/EntryModes.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

// The init() step writes a racer file of three records, and Load() builds the list from it. The
// list has its own order, so a chosen row has to lead back to the right record, which the test
// checks through PickedRecordNo.
class PickListWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    testsupport::ResetAllState();
    racefile::RaceFolder = dir_.folder();
    racefile::RaceName = "SL1";
    racefile::RaceDiscipline = "SL";
    std::string bytes;
    // The columns are name, points and bib, stored in fields 1, 4 and 5. A blank bib marks a racer
    // who can still be picked as a late entry.
    const char* racers[][3] = {
        {"ZULU Zed", "45.20", "  7"}, {"ALPHA Al", "12.50", "   "}, {"MIKE Mo", "120.00", "   "}};
    for (const auto& r : racers) {
      racefile::RacerRecord record;
      record.SetText(1, r[0]);
      record.SetText(2, "1");
      record.SetText(4, r[1]);
      record.SetText(5, r[2]);
      bytes += record.Bytes();
    }
    testsupport::WriteFileBytes(dir_.file("SL1.RCR"), bytes);
  }
  void cleanup() { testsupport::ResetAllState(); }

  void lateEntryChoosesByEnterAndRefusesARacerWithABib() {
    entry::LateEntryMode = true;
    racers::frmPickList window;
    window.Load();
    QCOMPARE(window.windowTitle(), QString("Pick Racer ( 3 )"));
    // A line starts with four characters of numbering, then the points in seven. Rows follow the
    // points, not the names: ALPHA with 12.50 is row 0 and ZULU with 45.20 is row 1, ahead of MIKE
    // with 120.00.
    QCOMPARE(window.List1()->item(0)->text().mid(4, 7), QString(" 012.50"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.List1()->setFocus();
    window.List1()->setCurrentRow(1);  // ZULU, bib 7
    QTest::keyClick(window.List1(), Qt::Key_Return);
    QVERIFY(dialogs_.WasAsked("RACER ALREADY HAS BIB AND / OR START POSITION"));
    // The refusal leaves the window open, so another row can be chosen without loading the list
    // again.
    QVERIFY(window.isVisible());
    window.List1()->setCurrentRow(0);
    QTest::keyClick(window.List1(), Qt::Key_Return);
    QVERIFY(!window.isVisible());
    QCOMPARE(QString::fromStdString(racers::PickedRacerName).trimmed(), QString("ALPHA Al"));
    // The record number counts from 1 in file order: ALPHA was written second, though it is first
    // in the list.
    QCOMPARE(racers::PickedRecordNo, 2);
  }

 private:
  testsupport::TempDir dir_;
  testsupport::ScriptedDialogs dialogs_;
};

QTEST_MAIN(PickListWindowTest)
#include "frmPickListTest.moc"
