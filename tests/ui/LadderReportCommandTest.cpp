// The ski cross ladder command on screen: the report menu's ladder button and the Reports
// tab's both reach it; "Print Full" without the ladder result copy says so and keeps the
// menu, with the copy it writes the report, converts it and shows the PDF.
#include <filesystem>

#include "MenuWindowHarness.h"
#include "common/StringTable.h"
#include "platform/Process.h"
#include "platform/Settings.h"
#include "skicross/LadderReport.h"

using shell::MenuForm;

namespace {

const char* kChoice = "Print completed Ladder or Create new Ladder";
const char* kNoCopy = "Please load the output file from Kalvo before trying again.";

}  // namespace

class LadderReportCommandTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void cleanup() { h.TearDown(); }

  void theReportMenuButtonPrintsTheLoadedLadder() {
    h.SetUp(false);
    SkiCrossRace();
    QVERIFY(h.OpenRace());
    QVERIFY(h.OpenFromMain(6, MenuForm::frmMenuRpt));
    auto* rpt = h.Frame(MenuForm::frmMenuRpt);
    QVERIFY(rpt->Button("Command9")->isEnabled());
    QCOMPARE(rpt->Button("Command9")->text(), QString("S&KI CROSS LADDER"));
    PrintFullWithoutThenWithTheCopy(
        [rpt] { uitest::MenuWindowHarness::Click(rpt->Button("Command9")); });
    QVERIFY(h.WaitShown(MenuForm::frmMenuRpt));
  }

  void theReportsTabButtonPrintsTheLoadedLadder() {
    h.SetUp(true);
    SkiCrossRace();
    h.Write("RN1", "run 1 start list\r\n");
    QVERIFY(h.OpenRace());
    h.ClickTab(7);
    QVERIFY(h.PageShown(8));
    QVERIFY(QTest::qWaitFor(
        [] { return uitest::MenuWindowHarness::Tabs()->Button("RptLdr")->isVisible(); }, 10000));
    PrintFullWithoutThenWithTheCopy([] { uitest::MenuWindowHarness::ClickTabButton("RptLdr"); });
    QVERIFY(h.PageShown(8));
  }

 private:
  // A men's ski cross race with the ladder code M32; templates from the sources, a converter
  // that writes a PDF, and the viewer recorded.
  void SkiCrossRace() {
    std::string header = openfix::HeaderFile("SX", "M", "FIS");
    header.replace(9 * 65, 3, "M32");
    h.Write("HDR", header);
    shell::ProgramFolder = std::string(TRIV_SOURCE_DIR) + "/src/resources/programdata/";
    const std::string converter = h.races.file("converter.sh");
    testsupport::WriteFileBytes(
        converter, "#!/bin/sh\nfor last; do :; done\nprintf '%%PDF-1.4\\n' > \"$last\"\n");
    std::filesystem::permissions(converter, std::filesystem::perms::owner_all);
    platform::SaveSetting(common::kProgramTitle, "Settings", skicross::kPdfConverterSetting,
                          converter);
    opened.clear();
    platform::SetDocumentOpener([this](const std::string& path) {
      opened.push_back(path);
      return true;
    });
  }

  template <typename ClickFn>
  void PrintFullWithoutThenWithTheCopy(ClickFn click) {
    h.dialogs.Answer(kChoice, "2");
    click();
    QVERIFY2(QTest::qWaitFor([this] { return h.dialogs.WasAsked(kNoCopy); }, 10000),
             h.Asked().c_str());
    QVERIFY(opened.empty());

    std::filesystem::copy_file(std::string(TRIV_TEST_DATA) + "/skicross/report/SX1-M32.MRC",
                               h.races.file("SL1-M32.MRC"));
    click();
    QVERIFY2(QTest::qWaitFor([this] { return !opened.empty(); }, 10000), h.Asked().c_str());
    QCOMPARE(opened, std::vector<std::string>{h.races.file("SL1-M32-LDRRPT.pdf")});
    QVERIFY(std::filesystem::exists(h.races.file("SL1-M32-TMPLDRRPT.HTML")));
    QVERIFY(h.dialogs.WasAsked("PDF Report Complete Click Okay to view it."));
  }

  uitest::MenuWindowHarness h;
  std::vector<std::string> opened;
};

QTEST_MAIN(LadderReportCommandTest)
#include "LadderReportCommandTest.moc"
