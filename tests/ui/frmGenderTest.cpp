// The gender window: its captions and the list's file name, its three answers, and the
// gender question of the points-list reader and of AskRacerGender shown through it.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "ModalHelpers.h"
#include "common/StringTable.h"
#include "entry/frmGender.h"
#include "platform/Clock.h"
#include "points/PointsReader.h"
#include "racefile/RacerGender.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

// Checks the gender question at three levels: the window alone, AskRacerGender with the window
// installed behind it, and a points list read whose file name gives no gender. Install connects
// the window to the ShowGenderDialog hook, and init and cleanup clear that hook so that no test
// inherits it. Calls that open the window block until it is answered, so the WhenModal handler
// that answers has to be set beforehand.
class GenderWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    testsupport::ResetAllState();
    entry::ShowGenderDialog = nullptr;
  }
  void cleanup() {
    entry::ShowGenderDialog = nullptr;
    testsupport::ResetAllState();
  }

  void showsTheQuestionAndTheFileName() {
    points::PointsListFileName = "FISORG-LIST.CSV";
    entry::frmGender window;
    QCOMPARE(window.windowTitle(), QString("Racer Gender in File Unknown"));
    QCOMPARE(window.Label1()->text(), QString("Select Gender or Abort\nFISORG-LIST.CSV"));
    QCOMPARE(window.cmdMale()->text(), QString("Male"));
    QCOMPARE(window.cmdFemale()->text(), QString("Female"));
    QCOMPARE(window.cmdAbort()->text(), QString("Abort"));
    // The answer is "0" before any click, and Female turns it into "2" below.
    QCOMPARE(QString::fromStdString(window.Answer()), QString("0"));
    window.show();
    QTest::mouseClick(window.cmdFemale(), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(window.Answer()), QString("2"));
    QVERIFY(!window.isVisible());
  }

  void askRacerGenderShowsTheWindow() {
    entry::frmGender::Install();
    WhenModal<entry::frmGender>(
        [](entry::frmGender* w) { QTest::mouseClick(w->cmdMale(), Qt::LeftButton); });
    QCOMPARE(QString::fromStdString(entry::AskRacerGender()), QString("M"));

    // Closed by its frame: Abort.
    WhenModal<entry::frmGender>([](entry::frmGender* w) { w->close(); });
    QCOMPARE(QString::fromStdString(entry::AskRacerGender()), QString(""));
    WhenModal<entry::frmGender>(
        [](entry::frmGender* w) { QTest::mouseClick(w->cmdAbort(), Qt::LeftButton); });
    QCOMPARE(QString::fromStdString(entry::AskRacerGender()), QString(""));
  }

  void theReaderAsksOncePerList() {
    platform::SetClockOverride({2025, 1, 15, 10, 0, 0});
    testsupport::ScriptedDialogs dialogs;  // the category question: No
    dialogs.Answer("Calculate Category", "1");
    entry::frmGender::Install();
    testsupport::TempDir dir;
    // A printed international list whose file name tells no gender.
    const std::string path = dir.file("FISORG-list.csv");
    // The men's list is copied under a name without "men", so the name can't settle the gender and
    // the reader has to ask.
    testsupport::WriteFileBytes(path, testsupport::ReadFileBytes(std::string(TRIV_TEST_DATA) +
                                                                 "/points/FISORG-men-list.csv"));
    QCOMPARE(QString::fromStdString(points::ReadRacerRec(path, "OPEN", 1229, ",", 0)),
             QString("*OPN*"));
    // The counter and its handler are set only after OPEN, so the question is expected with the
    // first READ.
    int shown = 0;
    WhenModal<entry::frmGender>([&shown](entry::frmGender* w) {
      ++shown;
      QCOMPARE(w->Label1()->text(), QString("Select Gender or Abort\nFISORG-LIST.CSV"));
      QTest::mouseClick(w->cmdFemale(), Qt::LeftButton);
    });
    points::RacerLine racer;
    QCOMPARE(
        QString::fromStdString(points::ReadRacerRec(path, "READ", 1229, ",", 0, &racer)).left(8),
        QString("MUELLER,"));
    QCOMPARE(QString::fromStdString(racer.Field[points::kSlotGender]), QString("F"));
    // The second READ must reuse the answer given for this list: the gender is F again while the
    // count stays at 1.
    points::ReadRacerRec(path, "READ", 1229, ",", 0, &racer);
    QCOMPARE(QString::fromStdString(racer.Field[points::kSlotGender]), QString("F"));
    QCOMPARE(shown, 1);
    // Ends the reading while the temporary folder still exists; dir is destroyed when the test
    // returns.
    points::ReadRacerRec(path, "CLOSE", 1229, ",", 0);
  }
};

QTEST_MAIN(GenderWindowTest)
#include "frmGenderTest.moc"
