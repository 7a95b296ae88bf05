// The road from a points list to racers in the race on real windows: a list imported by
// LoadPointsListToDatabase opens in the racer picker, and two ticked racers entered with
// Continue are in the race's racer file with their accents.
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <filesystem>

#include "ModalHelpers.h"
#include "common/QtDialogHost.h"
#include "common/frmQueryBox.h"
#include "platform/Clock.h"
#include "platform/QtText.h"
#include "points/PointsImport.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racers/frmPickRacer.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

class PointsImportWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    testsupport::ResetAllState();
    platform::SetClockOverride({2025, 1, 15, 10, 0, 0});
    racefile::RaceFolder = dir_.folder();
    racefile::RaceName = "SL1";
    racefile::RaceOpen = true;
    racefile::RaceLevel = "FIS";
    racefile::RaceDiscipline = " S";
    racefile::RaceGender = "B";
  }
  void cleanup() { testsupport::ResetAllState(); }

  void importedListIsPickedIntoTheRace() {
    common::QtDialogHost host;
    host.Install();
    const std::string list = lists_.file("FIS-web-list.csv");
    testsupport::WriteFileBytes(
        list, testsupport::ReadFileBytes(std::string(TRIV_TEST_DATA) +
                                         "/points/FISWEBPUB-published-web-list-utf8.csv"));
    shell::SetFileDialogHandler([&list](const shell::FileDialogRequest&) { return list; });

    // The category question, answered No in the real query box.
    WhenModal<common::frmQueryBox>([](common::frmQueryBox* box) {
      QTest::mouseClick(box->NumberedButton(1), Qt::LeftButton);
    });
    QCOMPARE(QString::fromStdString(points::LoadPointsListToDatabase()), QString("Okay"));

    racers::frmPickRacer& picker = racers::frmPickRacer::Instance();
    picker.LoadLines(points::PickRacerLines, points::PointsRecordset.get());
    WhenModal<racers::frmPickRacer>([](racers::frmPickRacer* w) {
      QCOMPARE(w->List1()->count(), 3);
      // In key order: BÉLANGER, MÜLLER, then the list's ŻYŁA as ZYLA, its letters folded.
      QVERIFY(w->List1()->item(0)->text().startsWith(QString::fromUtf8("BÉLANGER Émilie")));
      QVERIFY(w->List1()->item(2)->text().startsWith(QString::fromUtf8("ZYLA Piotr")));
      w->List1()->item(0)->setCheckState(Qt::Checked);
      w->List1()->item(1)->setCheckState(Qt::Checked);
      // "Selection is About to be ADDED to Race File": Continue.
      WhenModal<common::frmQueryBox>([](common::frmQueryBox* box) {
        QCOMPARE(box->NumberedButton(1)->text(), QString("C&ontinue"));
        QTest::mouseClick(box->NumberedButton(1), Qt::LeftButton);
      });
      QTest::mouseClick(w->Command1(), Qt::LeftButton);
    });
    picker.ShowModal();

    const std::string racers = testsupport::ReadFileBytes(dir_.file("SL1.RCR"));
    QCOMPARE(racers.size(), size_t(2 * racefile::kRacerRecordLength));
    QVERIFY(racers.find("B\xC9LANGER \xC9milie") != std::string::npos);
    QVERIFY(racers.find("M\xDCLLER J\xFCrgen") != std::string::npos);
    points::ReleasePickDatabase(true);
    QVERIFY(!std::filesystem::exists(dir_.file("PickRacers.mdb")));
  }

 private:
  testsupport::TempDir dir_, lists_;
};

QTEST_MAIN(PointsImportWindowTest)
#include "PointsImportTest.moc"
