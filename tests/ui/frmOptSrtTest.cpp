// The sort options window through the program's dialog host: the mode options and key
// boxes as they open, the competitor list's click rules, and what OK leaves.
#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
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
#include "reports/frmOptSrt.h"
#include "session/CalcState.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

using reports::frmOptSrt;

namespace {

// A click on the box or option itself: only its indicator and caption take clicks, and a
// short caption ends before the middle of the widget.
void Tick(QAbstractButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

}  // namespace

// The tests set what the caller offers and allows, open the window through ShowSortOptions() and
// act on it from a WhenModal callback, which must close it for the call to return. The mode comes
// back in SrtByCode, the keys in the SrtBy flags and the stored letters, and RptCancel tells OK
// from cancel.
class OptSrtTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void init() {
    testsupport::ResetAllState();
    host_.Install();
    reports::InstallOptionDialogs();
    racefile::RaceFolder = dir_.folder();
    racefile::RaceName = "SL1";
    racefile::FisRules = true;
  }
  void cleanup() { testsupport::ResetAllState(); }

  void competitorListChoosesModeAndKeys() {
    // The stored mode LST makes the window open with the name option chosen.
    platform::SaveSetting("Trivenko", "OptSrt", "SrtBy", "LST");
    reports::SrtOfferName = reports::SrtOfferPoints = reports::SrtOfferBib = true;
    // Only these two keys are allowed, so boxes 0 and 1 can be clicked while boxes 2 and 4 are
    // disabled.
    reports::SrtAllowNation = reports::SrtAllowClub = true;
    reports::RptIncNation = true;
    reports::SrtCompetitorList = true;
    reports::RptActive = true;
    // The height is kept outside the callback because a second window, opened later in this test,
    // is compared with it.
    int height = 0;
    WhenModal<frmOptSrt>([&](frmOptSrt* w) {
      height = w->height();
      QCOMPARE(w->windowTitle(), QString("Sort Options"));
      QCOMPARE(w->optNat()->text(), QString("Sort by Name"));
      QCOMPARE(w->OptBib()->text(), QString("Sort by Bibs"));
      QVERIFY(w->optNat()->isChecked() && !w->OptPts()->isChecked());
      QVERIFY(!w->OptBib()->isHidden());
      QVERIFY(w->chkSort(0)->isEnabled() && w->chkSort(1)->isEnabled());
      QVERIFY(!w->chkSort(2)->isEnabled() && !w->chkSort(4)->isEnabled());
      Tick(w->chkSort(0));
      QVERIFY(w->chkSort(0)->isChecked());
      // The name option was already chosen when the window opened, yet clicking it again still
      // takes the nation tick away.
      Tick(w->optNat());  // nation printed: by name drops it
      QVERIFY(!w->chkSort(0)->isChecked());
      QVERIFY(w->optNat()->isChecked());
      // The club key is ticked before the mode changes to bibs, to show that this change leaves it
      // alone: C is what OK stores.
      Tick(w->chkSort(1));
      Tick(w->OptBib());
      QVERIFY(w->OptBib()->isChecked() && !w->optNat()->isChecked());
      QTest::mouseClick(w->cmdOkay(), Qt::LeftButton);
    });
    reports::ShowSortOptions();
    QVERIFY(!results::RptCancel);
    QCOMPARE(QString::fromStdString(reports::SrtByCode), QString("BIB"));
    QVERIFY(reports::SrtByClub && !reports::SrtByNation);
    QCOMPARE(QString::fromStdString(platform::GetSetting("Trivenko", "OptSrt", "Options")),
             QString("C"));
    // ReadSortOptions() needs a string to fill for the directions; only the key letters it returns
    // are compared here.
    std::string directions;
    QCOMPARE(QString::fromStdString(reports::ReadSortOptions(directions)), QString("C"));

    // Results: no name option, no bib option; the window is one row shorter.
    reports::SrtOfferName = reports::SrtOfferBib = false;
    WhenModal<frmOptSrt>([&](frmOptSrt* w) {
      QVERIFY(w->height() < height);
      QVERIFY(w->optNat()->isHidden() && w->OptBib()->isHidden());
      QCOMPARE(w->OptPts()->text(), QString("Sort in Finish Position Order"));
      // With the name and bib options hidden there is one mode left, so it is chosen and locked,
      // and OK returns OTH for it.
      QVERIFY(w->OptPts()->isChecked() && !w->OptPts()->isEnabled());
      QTest::mouseClick(w->cmdOkay(), Qt::LeftButton);
    });
    reports::ShowSortOptions();
    QCOMPARE(QString::fromStdString(reports::SrtByCode), QString("OTH"));
    // A choice without keys must leave no SL1.SRT in the race folder, whatever the first OK of
    // this test put there.
    QVERIFY(!QFile::exists(QString::fromStdString(dir_.file("SL1.SRT"))));  // no key
  }

  void cancelKeepsTheChoiceBefore_data() { AddCancelWays(); }
  void cancelKeepsTheChoiceBefore() {
    QFETCH(QString, way);
    // A code is set beforehand so that a kept value can be told from one that was cleared or
    // replaced by a default.
    reports::SrtByCode = "PTS";
    bool hidden = false;
    WhenModal<frmOptSrt>([&](frmOptSrt* w) {
      CancelBy(way, w, w->cmdCancel());
      hidden = !w->isVisible();
    });
    reports::ShowSortOptions();
    QVERIFY(hidden);
    // Callers learn of the cancel from this flag alone, since the sort code looks the same as
    // before the call.
    QVERIFY(results::RptCancel);
    QCOMPARE(QString::fromStdString(reports::SrtByCode), QString("PTS"));
  }

 private:
  common::QtDialogHost host_;
  testsupport::TempDir dir_;
};

QTEST_MAIN(OptSrtTest)
#include "frmOptSrtTest.moc"
