// The racer picker on a real window: finding by code as text, ticking, and Continue at Exit
// writing the ticked racers into the racer file.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>

#include "common/FileNumbers.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFiles.h"
#include "racers/RacerState.h"
#include "racers/RacerTables.h"
#include "racers/frmPickRacer.h"
#include "session/EntryModes.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

using platform::DbValue;

namespace {

// Builds a line in the column layout used for the picker: name 40, nation 23, code 7
// right-aligned, a space, points 7 right-aligned, 78 characters in all. The code therefore begins
// at position 63, counted from 0.
std::string LineOf(const std::string& name, const std::string& nation, const std::string& code,
                   const std::string& points) {
  std::string line = racefile::Fit(name, 40) + racefile::Fit(nation, 23) +
                     racefile::FitRight(code, 7) + " " + racefile::FitRight(points, 7);
  return line;
}

}  // namespace

// For each test init() fills a table and a matching list of text lines and gives both to the
// picker. The tests search, tick and press Exit, then look at the racer file in the race folder.
// RacersPicked tells whether that Exit added anyone.
class PickRacerWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    testsupport::ResetAllState();
    // The folder belongs to the test object and serves all its tests, so files from the test
    // before must go first: an old SL1.RCR would upset the record counts. Removing a file that
    // isn't there does no harm.
    std::filesystem::remove(dir_.file("PickRacers.mdb"));
    std::filesystem::remove(dir_.file("SL1.RCR"));
    racefile::RaceFolder = dir_.folder();
    racefile::RaceName = "SL1";
    racefile::RaceOpen = true;
    racefile::RaceDiscipline = "SL";
    racefile::RaceLevel = "NAT";
    db_ = platform::TableDatabase::Create(common::NativePath(dir_.file("PickRacers.mdb")));
    racers::CreateDbTable(*db_, "PickRacers");
    table_ = std::make_unique<platform::TableRecordset>(*db_, "PickRacers");
    struct Row {
      const char* name;
      const char* code;
      double sl;
    } rows[] = {{"SMITH John", "12345", 12.5},
                {"ADAMS Cleo", "22222", 45.2},
                {"O'BRIEN Kate", "33333", 7.0}};
    std::vector<std::string> lines;
    for (const Row& r : rows) {
      table_->AddNew();
      table_->SetValue("Nam", DbValue::Text(r.name));
      // The code is stored right-aligned in seven characters, the same form as in the list line:
      // 12345 becomes two spaces and 12345.
      table_->SetValue("Crd", DbValue::Text(racefile::FitRight(r.code, 7)));
      table_->SetValue("pSL", DbValue::Number(r.sl));
      table_->Update();
      lines.push_back(LineOf(r.name, "CAN", r.code, "12.50"));
    }
    picker_ = std::make_unique<racers::frmPickRacer>();
    // The picker gets a plain pointer and does not own the table, so table_ has to outlive it.
    picker_->LoadLines(lines, table_.get());
    entry::AddRacerMode = true;
  }
  void cleanup() {
    // The objects go in the reverse order of their making: the picker uses the table, and the
    // table was opened on the database.
    picker_.reset();
    table_.reset();
    db_.reset();
    testsupport::ResetAllState();
  }

  // Accented names stand with their plain letters, as the racer index orders them.
  void accentedNamesStandWithTheirPlainLetters() {
    std::vector<std::string> lines;
    // The names are in a single-byte encoding, where C9 and E9 are the capital and small accented
    // e; the expected texts below are the same letters in Unicode.
    for (const char* name : {"BRUNNER Hans", "B\xC9LANGER Anne", "BAKER Bea", "\xC9MOND Luc",
                             "DUPONT Jean", "b\xE9gin Paul"})
      lines.push_back(LineOf(name, "CAN", "1", "12.50"));
    // This second load replaces the three lines from init(), as the comparison of the whole order
    // shows.
    picker_->LoadLines(lines, table_.get());
    QStringList order;
    for (int i = 0; i < picker_->List1()->count(); ++i)
      order << picker_->List1()->item(i)->text().section(' ', 0, 0);
    QCOMPARE(order, QStringList({"BAKER", "b\u00e9gin", "B\u00c9LANGER", "BRUNNER", "DUPONT",
                                 "\u00c9MOND"}));
  }

  void findsByCodeTicksAndContinueWritesTheRacers() {
    racers::frmPickRacer& p = *picker_;
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    QVERIFY(p.Heading()->text().contains("DIV"));
    QVERIFY(!racers::RacersPicked);
    QVERIFY(racers::NameDialogArmed);
    QCOMPARE(p.List1()->count(), 3);
    QVERIFY(p.List1()->item(0)->text().startsWith("ADAMS"));

    p.SelOpt(3)->click();
    QVERIFY(p.TxtFld(4)->isVisible());
    // As a number 012345 would equal the stored 12345. The search compares text, so it must find
    // nothing.
    QTest::keyClicks(p.TxtFld(4), "012345");
    p.Command2()->click();
    QVERIFY(p.LblNotFound()->isVisible());
    QVERIFY(p.TickedLines().empty());
    QCOMPARE(p.TxtFld(4)->text(), QString("012345"));  // kept for correction

    // The failed search leaves its text in the box and keyClicks() adds to what is there, so the
    // box is emptied first.
    p.TxtFld(4)->clear();
    QTest::keyClicks(p.TxtFld(4), "12345");
    QTest::keyClick(p.TxtFld(4), Qt::Key_Return);  // Enter in the code box searches
    QVERIFY(!p.LblNotFound()->isVisible());
    QCOMPARE(p.TickedLines().size(), size_t(1));
    QVERIFY(p.TickedLines()[0].rfind("SMITH John", 0) == 0);
    QVERIFY(p.Frame1()->title().contains("Selected:1"));

    // Enter in the list ticks the current line too.
    p.List1()->setFocus();
    // The rows are in name order, ADAMS, O'BRIEN, SMITH, and not in the order they were loaded.
    p.List1()->setCurrentRow(1);  // O'BRIEN
    QTest::keyClick(p.List1(), Qt::Key_Return);
    QCOMPARE(p.TickedLines().size(), size_t(2));

    // The answer has to be set up before the click, because the question comes up while click() is
    // still running.
    dialogs_.Answer("Selection is About to be ADDED", "0", 1);  // Cancel: nothing added
    p.Command1()->click();
    QVERIFY(p.isVisible());
    QVERIFY(!QFile::exists(QString::fromStdString(dir_.file("SL1.RCR"))));

    dialogs_.Answer("Selection is About to be ADDED", "1", 1);  // Continue
    p.Command1()->click();
    QVERIFY(!p.isVisible());
    QVERIFY(racers::RacersPicked);
    const std::string path = dir_.file("SL1.RCR");
    QCOMPARE(racefile::RacerFileRecordCount(path), 2);
    racefile::RacerRecord r;
    QVERIFY(racefile::ReadRacerFileRecord(path, 1, r));
    // Records are written in list order, not in the order of ticking: SMITH was ticked first but
    // becomes record 2.
    QCOMPARE(QString::fromStdString(racefile::RightTrim(r.Text(1))), QString("O'BRIEN Kate"));
    QVERIFY(racefile::ReadRacerFileRecord(path, 2, r));
    QCOMPARE(QString::fromStdString(racefile::RightTrim(r.Text(1))), QString("SMITH John"));
    // The points are stored twice, as zero-filled text in field 4 and as a float in field 28. The
    // value 12.5 is exact in binary, so a plain comparison holds.
    QCOMPARE(QString::fromStdString(r.Text(4)), QString("0012.50"));
    QCOMPARE(r.Single(28), 12.5f);

    // A second Exit with the same ticks adds nobody twice.
    p.show();
    // Showing the window clears the flag left by the last Exit. It stays false after this one,
    // because both ticked racers are already in the file and nobody is added.
    QVERIFY(!racers::RacersPicked);
    dialogs_.Answer("Selection is About to be ADDED", "1", 1);
    p.Command1()->click();
    QCOMPARE(racefile::RacerFileRecordCount(path), 2);
    QVERIFY(!racers::RacersPicked);
  }

  void headingFollowsTheRaceOpenNow() {
    // The picker was already built by init(), so its captions can only be right if they are chosen
    // each time it is shown. The second half checks this on the same object with the rules
    // switched off.
    racefile::FisRules = true;
    picker_->show();
    QVERIFY(picker_->Heading()->text().contains("NAT"));
    QCOMPARE(picker_->ChkFld(0)->text(), QString("Nation"));
    picker_->hide();
    racefile::FisRules = false;
    picker_->show();
    QVERIFY(picker_->Heading()->text().contains("DIV"));
    QCOMPARE(picker_->ChkFld(0)->text(), QString("Division"));
    dialogs_.Answer("Selection", "1");
  }

 private:
  testsupport::TempDir dir_;
  testsupport::ScriptedDialogs dialogs_;
  // Members are destroyed in reverse order of declaration, so this order keeps the database alive
  // until the table and picker are gone, even without cleanup().
  std::unique_ptr<platform::TableDatabase> db_;
  std::unique_ptr<platform::TableRecordset> table_;
  std::unique_ptr<racers::frmPickRacer> picker_;
};

QTEST_MAIN(PickRacerWindowTest)
#include "frmPickRacerTest.moc"
