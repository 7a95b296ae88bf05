// The race options window: what it shows for the open race, the para switch clicked on and
// off, and a failed switch that leaves the window hidden until the next command.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>

#include "ModalHelpers.h"
#include "common/FileNumbers.h"
#include "common/LineFiles.h"
#include "points/ParaFactors.h"
#include "points/RaceOptions.h"
#include "points/frmOptRace.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "session/ShellState.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

// A click on the check box's square (its middle may lie beyond its caption).
void Click(QCheckBox* box) {
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// A racer of class LW2 with a run-1 time of 45.20 as entered.
std::string RacerBytes() {
  racefile::RacerRecord record;
  // Gives each number field a starting value before the ones that matter are set: -1 for fields 27
  // to 33 and 0 for the others. The loop has to come first, or it would wipe the times set below.
  for (int f = 1; f <= racefile::kRacerFieldCount; ++f)
    if (racefile::RacerFieldLayouts[f].kind == racefile::RacerFieldKind::Single)
      record.SetSingle(f, f >= 27 && f <= 33 ? -1.0f : 0.0f);
  record.SetText(1, "SMITH John");
  record.SetText(2, "1234567");
  record.SetText(35, "LW2");
  // Fields 15 and 17 start with the same time. Field 15 is the one the tests read back to see
  // whether the factor has been applied.
  record.SetSingle(15, 45.2f);
  record.SetSingle(17, 45.2f);
  record.SetSingle(37, 1.0f);
  record.SetVersion(racefile::kRacerRecordVersion);
  record.SetLineEnd();
  return record.Bytes();
}

}  // namespace

// The race lives in files: the racer times in SL1.RCR, the race state in SL1.MSR and the
// calculation in SL1.CLC. Each test lays these down, clicks the para box and then compares the
// files, the para mark and the box, which must agree whether the switch succeeded, was cancelled
// or could not be written.
class RaceOptionsWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void init() {
    testsupport::ResetAllState();
    // A new folder for each test, so no state file or factored time carries over.
    race = std::make_unique<testsupport::TempDir>();
    racefile::RaceFolder = race->folder();
    racefile::RaceName = "SL1";
    racefile::RaceOpen = true;
    racefile::RaceLevel = "NAT";
    racefile::RaceDiscipline = " S";
    // The program's data files are read from the source tree, whose path is a macro set at build
    // time.
    shell::ProgramFolder = std::string(TRIV_SOURCE_DIR) + "/src/resources/programdata/";
    testsupport::WriteFileBytes(race->file("SL1.RCR"), RacerBytes());
  }
  void cleanup() {
    // A window kept after a failed switch outlives its test, so it is deleted here while its race
    // folder still exists. With none kept the pointer is null and delete does nothing.
    delete points::frmOptRace::Kept();
    race.reset();
    testsupport::ResetAllState();
  }

  void showsTheDesignedControls() {
    testsupport::ScriptedDialogs dialogs;
    points::frmOptRace window;
    QCOMPARE(window.windowTitle(), QString("Race Options"));
    QCOMPARE(window.optRaceType()->text(), QString("Alpine Race"));
    QVERIFY(window.optRaceType()->isChecked());
    // The race type is shown but cannot be changed.
    QVERIFY(!window.optRaceType()->isEnabled());
    QCOMPARE(window.Frame2()->title(), QString("Special Settings"));
    QCOMPARE(window.ChkDisabled()->text(), QString("Process as a Para Event"));
    QCOMPARE(window.ChkDisabled()->parentWidget(), static_cast<QWidget*>(window.Frame2()));
    QVERIFY(!window.ChkDisabled()->isChecked());
    QCOMPARE(window.cmdOkay()->text(), QString("&Okay"));
    // Places in twips, 15 to a pixel.
    QCOMPARE(window.cmdOkay()->geometry(), QRect(248, 120, 81, 33));
    // The load wrote the race state file back.
    QVERIFY(std::filesystem::exists(race->file("SL1.MSR")));
    QVERIFY(dialogs.Prompts().empty());
  }

  void aParaRaceShowsTheBoxCheckedWithoutSwitching() {
    testsupport::ScriptedDialogs dialogs;
    testsupport::WriteFileBytes(race->file("SL1.MSR"),
                                "OP=x\r\n7\r\n0\r\n0\r\n1.0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n 0 \r\n");
    points::frmOptRace window;
    QVERIFY(window.ChkDisabled()->isChecked());
    // The mark comes from the state file written above, whose line at index 8 is 1.
    QVERIFY(points::RaceParaFactors().isParaActive());
    QVERIFY(dialogs.Prompts().empty());
    // Ticking the box while loading must not count as a click: the times are byte for byte as
    // before and have not been factored a second time.
    QCOMPARE(testsupport::ReadFileBytes(race->file("SL1.RCR")), RacerBytes());
  }

  void switchingOnFactorsTheTimesAndClosesTheWindow() {
    testsupport::ScriptedDialogs dialogs;
    // The reply 1 takes a factor file from the question; 0, used further down, cancels it.
    dialogs.Answer("Please Select National Race or Other Factor File", "1");
    testsupport::WriteFileBytes(race->file("SL1.CLC"), "calc\r\n");
    points::frmOptRace window;
    window.show();
    Click(window.ChkDisabled());
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), 1);
    QVERIFY(!window.StaysLoaded());
    QVERIFY(window.ChkDisabled()->isChecked());
    QVERIFY(points::RaceParaFactors().isParaActive());
    // The time is multiplied by 0.85: 45.20 becomes 38.42, held as text with three digits before
    // the point.
    QCOMPARE(Field(15), std::string("038.42"));
    // The old calculation no longer fits the factored times, so a completed switch deletes it.
    QVERIFY(!std::filesystem::exists(race->file("SL1.CLC")));
    const auto lines = StateLines();
    // Index 7 becomes 1 when the window finishes by a switch or by Okay; index 8 is the para mark.
    QCOMPARE(lines.at(7), std::string("1"));
    QCOMPARE(lines.at(8), std::string("1"));

    // And off again, answering Yes.
    dialogs.Answer("Removing the PARA EVENT Indicator", "2");
    // Built while the first window is only hidden, so its tick has to come from the race and not
    // from the earlier box.
    points::frmOptRace again;
    QVERIFY(again.ChkDisabled()->isChecked());
    again.show();
    Click(again.ChkDisabled());
    QVERIFY(!again.isVisible());
    QVERIFY(!points::RaceParaFactors().isParaActive());
    // Switching off brings back exactly 45.20, with no rounding left over from the factor.
    QCOMPARE(Field(15), std::string("045.20"));
    QCOMPARE(StateLines().at(8), std::string("0"));
  }

  void aFailedSwitchKeepsTheWindowForTheNextCommand() {
    testsupport::ScriptedDialogs dialogs;
    dialogs.Answer("Please Select National Race or Other Factor File", "0");  // Cancel
    // The click is registered before ShowModal, which blocks. Cancelling the factor question then
    // makes the switch fail and hides the window, and that lets ShowModal return.
    WhenModal<points::frmOptRace>([](points::frmOptRace* window) { Click(window->ChkDisabled()); });
    points::frmOptRace::ShowModal();
    points::frmOptRace* kept = points::frmOptRace::Kept();
    QVERIFY(kept);
    QVERIFY(kept->StaysLoaded());
    QVERIFY(!kept->isVisible());
    QVERIFY(!kept->ChkDisabled()->isChecked());
    QVERIFY(!points::RaceParaFactors().isParaActive());
    // Still 0: a failed switch does not count as finishing with the options.
    QCOMPARE(StateLines().at(7), std::string("0"));

    // The next command shows the same window without loading it again.
    testsupport::WriteFileBytes(race->file("SL1.MSR"),
                                "OP=x\r\n7\r\n0\r\n0\r\n1.0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n 0 \r\n");
    // The state file now says para, yet the box must stay clear. A window that read the file again
    // would show it ticked.
    bool same = false, unchecked = false;
    WhenModal<points::frmOptRace>([&](points::frmOptRace* window) {
      same = window == kept;
      unchecked = !window->ChkDisabled()->isChecked();
      QTest::mouseClick(window->cmdOkay(), Qt::LeftButton);
    });
    points::frmOptRace::ShowModal();
    QVERIFY(same);
    QVERIFY(unchecked);
    // Okay ends the keeping, so the command after this one would build a new window.
    QVERIFY(!points::frmOptRace::Kept());
    QCOMPARE(StateLines().at(7), std::string("1"));
  }

  // A racer write refused while switching (answered Ignore): the window closes with the box
  // showing the mark as the times on file still carry it, and the race needs calculation.
  // On by a click, off by the space bar on the box.
  void aRefusedRacerWriteClosesTheWindowWithTheBoxAsTheTimesOnFile() {
    testsupport::ScriptedDialogs dialogs;
    dialogs.Answer("Please Select National Race or Other Factor File", "1");
    dialogs.Answer("Removing the PARA EVENT Indicator", "2");  // Yes
    dialogs.Answer("Error #", "0");                            // Ignore
    testsupport::WriteFileBytes(race->file("SL1.CLC"), "calc\r\n");
    // Set once the race files are in place, so the refusal hits the write made by the switch. It
    // covers a single write to the racer file.
    common::SetWriteFailure(race->file("SL1.RCR"), common::WriteFailureScope::OneWrite);
    {
      points::frmOptRace window;
      window.show();
      Click(window.ChkDisabled());
      QVERIFY(!window.isVisible());
      QVERIFY(!window.StaysLoaded());
      // The click ticked the box, but the times on file are unfactored, so the box goes back to
      // clear.
      QVERIFY(!window.ChkDisabled()->isChecked());
    }
    QVERIFY(!points::RaceParaFactors().isParaActive());
    QCOMPARE(testsupport::ReadFileBytes(race->file("SL1.RCR")), RacerBytes());
    // The calculation file stays, unlike after a completed switch; the state line at index 3 asks
    // for a new calculation instead.
    QVERIFY(std::filesystem::exists(race->file("SL1.CLC")));
    QCOMPARE(StateLines().at(3), std::string("1"));  // needs calculation
    QCOMPARE(StateLines().at(8), std::string("0"));

    // Factored now, then off with the write refused again.
    common::SetWriteFailure("");
    {
      // With the refusal lifted this switch goes through, which gives the second half a factored
      // race to start from.
      points::frmOptRace window;
      window.show();
      Click(window.ChkDisabled());
    }
    QVERIFY(points::RaceParaFactors().isParaActive());
    // Taken before the next refusal, to show later that the factored times were not partly undone.
    const std::string factored = testsupport::ReadFileBytes(race->file("SL1.RCR"));
    common::SetWriteFailure(race->file("SL1.RCR"), common::WriteFailureScope::OneWrite);
    {
      points::frmOptRace window;
      window.show();
      // The space bar toggles only the widget that has the focus.
      window.ChkDisabled()->setFocus();
      QTest::keyClick(window.ChkDisabled(), Qt::Key_Space);
      QVERIFY(!window.isVisible());
      // The mirror of the first half: the times on file are still factored, so the box returns to
      // ticked.
      QVERIFY(window.ChkDisabled()->isChecked());
    }
    common::SetWriteFailure("");
    QVERIFY(points::RaceParaFactors().isParaActive());
    QCOMPARE(testsupport::ReadFileBytes(race->file("SL1.RCR")), factored);
    QCOMPARE(StateLines().at(3), std::string("1"));
    QCOMPARE(StateLines().at(8), std::string("1"));
  }

  void aWindowKeptForAnotherRaceIsNotShown() {
    testsupport::ScriptedDialogs dialogs;
    dialogs.Answer("Please Select National Race or Other Factor File", "0");
    WhenModal<points::frmOptRace>([](points::frmOptRace* window) { Click(window->ChkDisabled()); });
    points::frmOptRace::ShowModal();
    // QPointer turns null when its window is deleted, which a plain pointer could not show at the
    // end.
    QPointer<points::frmOptRace> kept = points::frmOptRace::Kept();
    QVERIFY(kept);
    // Only the race name changes; that is enough for the kept window to belong to another race.
    racefile::RaceName = "GS1";
    bool fresh = false;
    WhenModal<points::frmOptRace>([&](points::frmOptRace* window) {
      // Also true if the old window is already gone, since kept.data() is then null.
      fresh = window != kept.data();
      QTest::mouseClick(window->cmdOkay(), Qt::LeftButton);
    });
    points::frmOptRace::ShowModal();
    QVERIFY(fresh);
    // The old window has been deleted, not left hidden beside the new one.
    QVERIFY(!kept);
  }

 private:
  // Reads the racer file afresh on each call, so the result is what was written and not what is in
  // memory. It unpacks through the RacerRec and cFLD globals and overwrites what they held. The
  // file has one racer, so no record number is needed.
  std::string Field(int field) {
    racefile::RacerRec.SetBytes(testsupport::ReadFileBytes(race->file("SL1.RCR")));
    racefile::UnpackRacerRecord();
    return racefile::cFLD[static_cast<size_t>(field)][1];
  }
  // The lines count from 0: index 0 is the OP= line, 3 the need for calculation and 8 the para
  // mark.
  std::vector<std::string> StateLines() {
    return common::SplitLines(testsupport::ReadFileBytes(race->file("SL1.MSR")));
  }

  std::unique_ptr<testsupport::TempDir> race;
};

QTEST_MAIN(RaceOptionsWindowTest)
#include "frmOptRaceTest.moc"
