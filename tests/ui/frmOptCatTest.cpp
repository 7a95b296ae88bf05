// The special-category window: its captions, the boxes it opens with for a category, Okay,
// and the birth-year check of the racer screen shown through it.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "ModalHelpers.h"
#include "common/Dialogs.h"
#include "entry/EntryFormState.h"
#include "entry/FieldChecks.h"
#include "entry/frmOptCat.h"
#include "platform/Clock.h"
#include "racefile/AgeCategory.h"
#include "racefile/FieldTables.h"
#include "racers/RacerState.h"
#include "session/EntryModes.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"

// The category, entry modes and focus flag are globals, so ResetAllState runs before and after
// each test to keep one test's settings out of the next.
class OptCatTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { testsupport::ResetAllState(); }
  void cleanup() { testsupport::ResetAllState(); }

  void opensTickedForTheCategory() {
    entry::frmOptCat window("MA");
    QCOMPARE(window.windowTitle(), QString("Indicate Special Category"));
    QCOMPARE(window.lblMsg()->text(), QString("Indicate Any Special Categories"));
    QVERIFY(window.lblMsg()->font().bold());
    QCOMPARE(window.chkRec()->text(), QString("Recreational"));
    QCOMPARE(window.chkMst()->text(), QString("Masters"));
    QCOMPARE(window.chkDis()->text(), QString("Disabled"));
    QCOMPARE(window.cmdOkay()->text(), QString("&Okay"));
    QVERIFY(window.chkRec()->isChecked());
    QVERIFY(window.chkMst()->isChecked());
    QVERIFY(!window.chkDis()->isChecked());

    // Blanks around the code do not count, and the M in DM does not tick Masters: Disabled is
    // ticked alone.
    entry::frmOptCat disabled(" DM ");
    QVERIFY(!disabled.chkRec()->isChecked());
    QVERIFY(!disabled.chkMst()->isChecked());
    QVERIFY(disabled.chkDis()->isChecked());
    // An age class such as U16 is no special category, so it leaves all three boxes clear.
    entry::frmOptCat standard("U16");
    QVERIFY(!standard.chkRec()->isChecked() && !standard.chkMst()->isChecked() &&
            !standard.chkDis()->isChecked());
  }

  void okayHidesTheWindowAndSkipsTheNextFocus() {
    entry::frmOptCat window("MA");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Checked while still false, so that the true at the end can only come from Okay.
    QVERIFY(!racers::SkipNextFocus);
    QTest::keyClick(&window, Qt::Key_Escape);  // no control box
    QVERIFY(window.isVisible());
    QTest::mouseClick(window.cmdOkay(), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QVERIFY(racers::SkipNextFocus);
  }

  void birthYearCheckShowsTheWindow() {
    // A fixed date makes birth year 2005 give the same category on whatever day the test runs.
    platform::SetClockOverride({2025, 3, 15, 10, 0, 0});
    testsupport::ScriptedDialogs dialogs;
    entry::frmOptCat::Install();
    entry::AddRacerMode = true;
    entry::CategoryFromBirthYear = true;
    entry::RecType = "RCR";
    // The fields have to be defined before iFLD is read below, since the box numbers for the birth
    // year and the category are taken from it.
    racefile::DefineRecordFields("RCR");
    racefile::cFLD[1][1] = "SMITH John";
    racefile::cFLD[8][1] = "MA";
    const int box = racefile::iFLD[19][5];
    QVERIFY(box > 0);

    // Disabled ticked gives the disabled category whatever else is ticked.
    WhenModal<entry::frmOptCat>([](entry::frmOptCat* w) {
      QVERIFY(common::DialogOpen);
      QVERIFY(w->chkRec()->isChecked() && w->chkMst()->isChecked());
      // MA has already ticked the other two boxes, so Okay is pressed with all three ticked.
      w->chkDis()->setChecked(true);
      QTest::mouseClick(w->cmdOkay(), Qt::LeftButton);
    });
    // The check hands the typed year back unchanged. The category is its side effect, stored in
    // cFLD and shown in the category's own box.
    QCOMPARE(QString::fromStdString(entry::ValidateEntryField(box, "2005", "")), QString("2005"));
    QCOMPARE(QString::fromStdString(racefile::cFLD[8][1]), QString("DJ"));
    QCOMPARE(QString::fromStdString(entry::BoxText(racefile::iFLD[8][5])), QString("DJ"));
    QVERIFY(racers::SkipNextFocus);

    // Masters alone, born 2005: M9.
    racers::SkipNextFocus = false;
    // U21 opens the window with nothing ticked, so the Masters tick alone decides the next
    // category.
    racefile::cFLD[8][1] = "U21";
    WhenModal<entry::frmOptCat>([](entry::frmOptCat* w) {
      QVERIFY(!w->chkRec()->isChecked() && !w->chkMst()->isChecked());
      w->chkMst()->setChecked(true);
      QTest::mouseClick(w->cmdOkay(), Qt::LeftButton);
    });
    entry::ValidateEntryField(box, "2005", "");
    QCOMPARE(QString::fromStdString(racefile::cFLD[8][1]), QString("M9"));
    // Both checks got their answer from the window alone, with no message or question beside it.
    QVERIFY(dialogs.Prompts().empty());
  }
};

QTEST_MAIN(OptCatTest)
#include "frmOptCatTest.moc"
