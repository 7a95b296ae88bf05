// The report options window through the program's dialog host: what it shows as it opens,
// and the flags, setting and INC file its clicks and buttons leave.
#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

#include "CancelWays.h"
#include "ModalHelpers.h"
#include "common/QtDialogHost.h"
#include "platform/Settings.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "reports/QtOptionDialogs.h"
#include "reports/ReportOptionFiles.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "reports/SortOptions.h"
#include "reports/frmOptRpt.h"
#include "session/CalcState.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

using reports::frmOptRpt;

namespace {

// A click on the box or option itself: only its indicator and caption take clicks, and a
// short caption ends before the middle of the widget.
void Tick(QAbstractButton* button) {
  // The point counts from the button's own top left corner. The press and release go through the
  // normal event path, so a disabled button stays as it is, which a call to setChecked() would not
  // show.
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

}  // namespace

// Each test sets the caller's flags and the stored letters, hands WhenModal a callback and then
// calls ShowReportOptions(). The callback runs while the modal window is open and has to close it,
// since the call returns only then. What the window leaves is read afterwards from the global
// flags, the stored setting and ReadIncludeOptions().
class OptRptTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void init() {
    // The reset has to come before the race values below, which it could otherwise wipe. A test
    // changes only what differs from this FIS race.
    testsupport::ResetAllState();
    host_.Install();
    reports::InstallOptionDialogs();
    racefile::RaceFolder = dir_.folder();
    racefile::RaceName = "SL1";
    racefile::RaceLevel = "FIS";
    racefile::FisRules = true;
  }
  void cleanup() { testsupport::ResetAllState(); }

  void opensWithLockedBoxesDisabledAndOkayKeepsTheChoice() {
    // Each stored letter ticks a box as the window opens: N box 0, C box 1 and P box 5. Whether a
    // box can be clicked is a separate matter, decided by the caller's flags and not by the
    // letters.
    platform::SaveSetting("Trivenko", "OptRpt", "Options", "NCP");
    reports::RptIncNation = false;  // locked: stays as stored
    reports::RptIncClub = reports::RptIncCategory = true;
    reports::RptActive = true;
    // A failed QVERIFY in the callback returns from the callback alone. This flag is set after its
    // last check, so the test body can tell that all of them were reached.
    bool checked = false;
    WhenModal<frmOptRpt>([&](frmOptRpt* w) {
      QCOMPARE(w->windowTitle(), QString("Report Options"));
      QCOMPARE(w->ChkRpt(0)->text(), QString("Include Nation"));
      QVERIFY(w->ChkRpt(0)->isChecked());
      QVERIFY(!w->ChkRpt(0)->isEnabled());
      QVERIFY(w->ChkRpt(1)->isChecked() && w->ChkRpt(1)->isEnabled());
      QVERIFY(!w->ChkRpt(4)->isEnabled());                               // birth year locked
      QVERIFY(w->ChkRpt(5)->isChecked() && !w->ChkRpt(5)->isEnabled());  // P not offered
      QVERIFY(w->ChkRpt(8)->isHidden());                                 // X only in league races
      QVERIFY(w->ChkRpt(6)->isHidden() && w->ChkRpt(7)->isHidden());
      Tick(w->ChkRpt(0));  // disabled: nothing
      Tick(w->ChkRpt(1));
      Tick(w->ChkRpt(2));
      QVERIFY(!w->ChkRpt(1)->isChecked());
      QVERIFY(w->ChkRpt(2)->isChecked());
      checked = true;
      QTest::mouseClick(w->cmdOkay(), Qt::LeftButton);
    });
    reports::ShowReportOptions();
    QVERIFY(checked);
    QVERIFY(!results::RptCancel);
    // The caller passed false here, yet the flag comes back true: OK takes it from the box, which
    // was locked but ticked by the stored N.
    QVERIFY(reports::RptIncNation);
    QVERIFY(!reports::RptIncClub);
    QVERIFY(reports::RptIncCategory);
    QVERIFY(reports::RptBlankNoPoints);
    QVERIFY(reports::RptIncCardNo);
    // The sort permissions follow the include choice: nation and category were ticked at OK, club
    // was not.
    QVERIFY(reports::SrtAllowNation && reports::SrtAllowCategory && !reports::SrtAllowClub);
    // Starting from NCP, the click on box 1 removes C and the click on box 2 adds D. P stays from
    // its locked box and X was added by the window, which gives NDPX.
    QCOMPARE(QString::fromStdString(platform::GetSetting("Trivenko", "OptRpt", "Options")),
             QString("NDPX"));
    QCOMPARE(QString::fromStdString(reports::ReadIncludeOptions()), QString("NDPX"));
  }

  // Qt Test calls the function with the _data suffix first, then runs the test of the same name
  // once for each row. The rows supply the "way" column that QFETCH reads.
  void cancelLeavesTheCallersFlags_data() { AddCancelWays(); }
  void cancelLeavesTheCallersFlags() {
    QFETCH(QString, way);
    reports::RptIncNation = reports::RptIncClub = true;
    bool hidden = false;
    WhenModal<frmOptRpt>([&](frmOptRpt* w) {
      QCOMPARE(w->ChkRpt(8)->isChecked(), true);  // X added to the empty letters
      // Ticking nation gives the cancel something to discard; without a change the checks after it
      // would prove little.
      Tick(w->ChkRpt(0));
      CancelBy(way, w, w->cmdCancel());
      // Visibility is read inside the callback, straight after the cancel, so it shows that the
      // cancel itself hid the window.
      hidden = !w->isVisible();
    });
    reports::ShowReportOptions();
    QVERIFY(hidden);
    QVERIFY(results::RptCancel);
    QVERIFY(reports::RptIncNation && reports::RptIncClub);
    // The X added on opening is stored even though the window was cancelled, but the N just ticked
    // is not.
    QCOMPARE(QString::fromStdString(platform::GetSetting("Trivenko", "OptRpt", "Options")),
             QString("X"));
  }

  void leagueRaceShowsCardAndGenderAndLocksTheGroup() {
    racefile::RaceLevel = "LGR";
    racefile::FisRules = false;
    reports::RptOfferSeedPoints = true;
    WhenModal<frmOptRpt>([](frmOptRpt* w) {
      QCOMPARE(w->ChkRpt(0)->text(), QString("Include Sanctioning Organization's Divisions"));
      // The group box is ticked and locked in this race, so G and RptIncGroup come out set without
      // a click.
      QVERIFY(w->ChkRpt(3)->isChecked() && !w->ChkRpt(3)->isEnabled());
      QVERIFY(w->ChkRpt(1)->isEnabled());
      QVERIFY(!w->ChkRpt(6)->isHidden());
      QVERIFY(!w->ChkRpt(8)->isHidden() && !w->ChkRpt(9)->isHidden());
      Tick(w->ChkRpt(9));
      QTest::mouseClick(w->cmdOkay(), Qt::LeftButton);
    });
    reports::ShowReportOptions();
    QVERIFY(reports::RptIncGroup && reports::RptIncGender && reports::RptIncCardNo);
    // The offer set before the call is used up by it: a caller who wants it again has to set it
    // before each showing.
    QVERIFY(!reports::RptOfferSeedPoints);
    // G comes from the locked group box, X from the window's own addition and Y from the click on
    // box 9.
    QCOMPARE(QString::fromStdString(platform::GetSetting("Trivenko", "OptRpt", "Options")),
             QString("GXY"));
  }

 private:
  common::QtDialogHost host_;
  testsupport::TempDir dir_;
};

// QTEST_MAIN supplies a main() with a QApplication, which widgets need. The moc file is included
// below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(OptRptTest)
#include "frmOptRptTest.moc"
