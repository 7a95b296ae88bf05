// Every button and menu item of the race menus, in the classic windows and on the tabbed
// menu's pages, shown and enabled by the race's kind and files: a national slalom, a
// league slalom, a ski cross race and a national downhill raced in two runs, each with a
// run-1 start list of no bytes and nothing else, with a run-1 list and half the report
// files, and with both lists and the other half. The windows are reached as the operator reaches
// them, so a window a race kind never opens (a league race's calculation menu) is part of the table
// too.
#include <QAction>
#include <QPushButton>
#include <cstring>
#include <string>

#include "LeagueMenuRace.h"
#include "MenuWindowHarness.h"
#include "racefile/HeaderFile.h"

using shell::MenuForm;

namespace {

// One letter per case: national, league, ski cross and downhill, each in the file states
// 0, 1 and 2.
//   E shown and enabled, D shown and disabled, H hidden, - the window is not reached.
struct Row {
  MenuForm window;  // a classic window, or frmMenuTab
  int frame;        // the tabbed menu's frame (page); 0 for a classic window
  const char* control;
  const char* states;  // "nat lgr sx dh", blanks ignored
};

constexpr MenuForm kMain = MenuForm::frmMenuMain, kHdr = MenuForm::frmMenuHdr,
                   kEnt = MenuForm::frmMenuEnt, kDrw = MenuForm::frmMenuDrw,
                   kTms = MenuForm::frmMenuTms, kRuns = MenuForm::frmMenuRuns,
                   kRunD = MenuForm::frmMenuRunD, kClc = MenuForm::frmMenuClc,
                   kRpt = MenuForm::frmMenuRpt, kSpc = MenuForm::frmMenuSpc,
                   kPrt = MenuForm::frmMenuRePrt, kOfc = MenuForm::frmMenuOfc,
                   kUfc = MenuForm::frmMenuUfc, kOut = MenuForm::frmMenuOut,
                   kTab = MenuForm::frmMenuTab;

constexpr const char* kAll = "EEE EEE EEE EEE";
constexpr const char* kSkiCrossOnly = "HHH HHH EEE HHH";
constexpr const char* kRun2 = "DDE DDE DDE DDE";  // the run-2 list has data (state 2)
constexpr const char* kRun1 = "DEE DEE DEE DEE";  // the run-1 list has data (states 1, 2)
constexpr const char* kSetA = "DED DED DED DED";  // a report file of state 1
constexpr const char* kSetB = "DDE DDE DDE DDE";  // a report file of state 2
constexpr const char* kSpeedOnly = "--- --- --- EEE";
constexpr const char* kNotLeague = "EEE --- EEE EEE";

// clang-format off
const Row kRows[] = {
    // Main menu: the seven areas and Exit, buttons and items.
    {kMain, 0, "Command1", kAll}, {kMain, 0, "Command2", kAll}, {kMain, 0, "Command3", kAll},
    {kMain, 0, "Command4", kAll}, {kMain, 0, "Command5", kAll}, {kMain, 0, "Command6", kAll},
    {kMain, 0, "Command7", kAll}, {kMain, 0, "Command8", kAll},
    {kMain, 0, "mnuHdr", kAll}, {kMain, 0, "mnuEnt", kAll}, {kMain, 0, "mnuDrw", kAll},
    {kMain, 0, "mnuTms", kAll}, {kMain, 0, "mnuCalc", kAll}, {kMain, 0, "mnuRpt", kAll},
    {kMain, 0, "mnuOut", kAll}, {kMain, 0, "mnuExit", kAll},
    // Race header menu: a league race's jury, forerunner and weather commands answer it.
    {kHdr, 0, "Command2", kAll}, {kHdr, 0, "Command3", kAll}, {kHdr, 0, "Command4", kAll},
    {kHdr, 0, "Command5", kAll}, {kHdr, 0, "Command8", kAll},
    {kHdr, 0, "mnuTTL", kAll}, {kHdr, 0, "mnuJry", kAll}, {kHdr, 0, "mnuFor", kAll},
    {kHdr, 0, "mnuWth", kAll}, {kHdr, 0, "mnuExit", kAll},
    // Entries menu.
    {kEnt, 0, "Command2", kAll}, {kEnt, 0, "Command3", kAll}, {kEnt, 0, "Command4", kAll},
    {kEnt, 0, "Command5", kAll}, {kEnt, 0, "Command6", kAll}, {kEnt, 0, "Command8", kAll},
    {kEnt, 0, "mnuAdd", kAll}, {kEnt, 0, "mnuUpd", kAll}, {kEnt, 0, "mnuChg", kAll},
    {kEnt, 0, "mnuEdt", kAll}, {kEnt, 0, "mnuDel", kAll}, {kEnt, 0, "mnuExit", kAll},
    // Draw menu: a league race's automatic draw is the league draw.
    {kDrw, 0, "Command2", kAll}, {kDrw, 0, "Command3", kAll}, {kDrw, 0, "Command4", kAll},
    {kDrw, 0, "Command5", kAll}, {kDrw, 0, "Command8", kAll},
    {kDrw, 0, "mnuAsg", kAll}, {kDrw, 0, "mnuMan", kAll}, {kDrw, 0, "mnuIns", kAll},
    {kDrw, 0, "mnuChg", kAll}, {kDrw, 0, "mnuExit", kAll},
    // Run-times menu and its input sub-menus: slalom races reach run 1 / run 2, ski cross
    // the training / official times.
    {kTms, 0, "Command2", kAll}, {kTms, 0, "Command3", kAll}, {kTms, 0, "Command4", kAll},
    {kTms, 0, "Command5", kSkiCrossOnly}, {kTms, 0, "Command8", kAll},
    {kTms, 0, "mnuKlvo", kAll}, {kTms, 0, "mnuCSV", kAll}, {kTms, 0, "mnuMan", kAll},
    {kTms, 0, "mnuLdrRslt", kSkiCrossOnly}, {kTms, 0, "mnuExit", kAll},
    {kRuns, 0, "Command2", "EEE EEE --- ---"}, {kRuns, 0, "Command3", "EEE EEE --- ---"},
    {kRuns, 0, "Command8", "EEE EEE --- ---"}, {kRuns, 0, "mnuRn1", "EEE EEE --- ---"},
    {kRuns, 0, "mnuRn2", "EEE EEE --- ---"}, {kRuns, 0, "mnuExit", "EEE EEE --- ---"},
    {kRunD, 0, "Command2", "--- --- EEE EEE"}, {kRunD, 0, "Command3", "--- --- EEE EEE"},
    {kRunD, 0, "Command4", "--- --- EEE EEE"}, {kRunD, 0, "Command8", "--- --- EEE EEE"},
    {kRunD, 0, "mnuTrn1", "--- --- EEE EEE"}, {kRunD, 0, "mnuTrn2", "--- --- EEE EEE"},
    {kRunD, 0, "mnuOfc", "--- --- EEE EEE"}, {kRunD, 0, "mnuExit", "--- --- EEE EEE"},
    // Start-list sub-menus of a speed race, all items whatever lists exist.
    {MenuForm::frmMenuLstd, 0, "Command2", kSpeedOnly},
    {MenuForm::frmMenuLstd, 0, "Command3", kSpeedOnly},
    {MenuForm::frmMenuLstd, 0, "Command8", kSpeedOnly},
    {MenuForm::frmMenuLstd, 0, "mnuTLst", kSpeedOnly},
    {MenuForm::frmMenuLstd, 0, "mnuRLst", kSpeedOnly},
    {MenuForm::frmMenuLstd, 0, "mnuExit", kSpeedOnly},
    {MenuForm::frmMenuLsts, 0, "Command2", kSpeedOnly},
    {MenuForm::frmMenuLsts, 0, "Command3", kSpeedOnly},
    {MenuForm::frmMenuLsts, 0, "Command8", kSpeedOnly},
    {MenuForm::frmMenuLsts, 0, "mnuLst1", kSpeedOnly},
    {MenuForm::frmMenuLsts, 0, "mnuLst2", kSpeedOnly},
    {MenuForm::frmMenuLsts, 0, "mnuExit", kSpeedOnly},
    // Calculation menu, refused to a league race by the main menu. The two-run items need
    // the run-2 list; the one-run button the run-1 list, and in ski cross the run-2 list
    // too, while the one-run item needs only the run-1 list.
    {kClc, 0, "Command2", "DDE --- DDE DDE"}, {kClc, 0, "mnuClc2", "DDE --- DDE DDE"},
    {kClc, 0, "Command3", "DEE --- DDE DEE"}, {kClc, 0, "mnuClc1", "DEE --- DEE DEE"},
    {kClc, 0, "Command4", "HHH --- EEE HHH"}, {kClc, 0, "mnuClcSX", "HHH --- EEE HHH"},
    {kClc, 0, "Command8", kNotLeague}, {kClc, 0, "mnuExit", kNotLeague},
    // Report menu.
    {kRpt, 0, "Command1", kAll}, {kRpt, 0, "Command2", kAll}, {kRpt, 0, "Command3", kAll},
    {kRpt, 0, "Command4", kAll}, {kRpt, 0, "Command5", kAll}, {kRpt, 0, "Command6", kAll},
    {kRpt, 0, "Command7", kAll}, {kRpt, 0, "Command9", kSkiCrossOnly},
    {kRpt, 0, "Command8", kAll},
    {kRpt, 0, "mnuLst", kAll}, {kRpt, 0, "mnuSpc", kAll}, {kRpt, 0, "mnuLst1", kAll},
    {kRpt, 0, "mnuLst2", kAll}, {kRpt, 0, "mnuUnOfc", kAll}, {kRpt, 0, "mnuOfc", kAll},
    {kRpt, 0, "mnuRePrt", kAll}, {kRpt, 0, "mnuLdr", kSkiCrossOnly}, {kRpt, 0, "mnuExit", kAll},
    // Special reports menu.
    {kSpc, 0, "Command1", kAll}, {kSpc, 0, "Command2", kAll}, {kSpc, 0, "Command3", kAll},
    {kSpc, 0, "Command4", kAll}, {kSpc, 0, "Command5", kAll}, {kSpc, 0, "Command6", kAll},
    {kSpc, 0, "Command8", kAll},
    {kSpc, 0, "mnuTLbl", kAll}, {kSpc, 0, "mnuLDRW", kAll}, {kSpc, 0, "mnuSDRW", kAll},
    {kSpc, 0, "mnuREnt", kAll}, {kSpc, 0, "mnuRBoard", kAll}, {kSpc, 0, "mnuSmF", kAll},
    {kSpc, 0, "mnuExit", kAll},
    // Reprint menu: each entry by its file, empty or not (the run-1 list of no bytes
    // too); the official results by the team report in a league race, else by OFC.
    {kPrt, 0, "Command1", kSetA}, {kPrt, 0, "mnuLst", kSetA},
    {kPrt, 0, "Command2", kSetB}, {kPrt, 0, "mnuPts", kSetB},
    {kPrt, 0, "Command3", kSetA}, {kPrt, 0, "mnuLbl", kSetA},
    {kPrt, 0, "Command4", kSetB}, {kPrt, 0, "mnuCrd", kSetB},
    {kPrt, 0, "Command5", kAll}, {kPrt, 0, "mnuRn1", kAll},
    {kPrt, 0, "Command6", kRun2}, {kPrt, 0, "mnuRn2", kRun2},
    {kPrt, 0, "Command7", kSetA}, {kPrt, 0, "mnuTrn", kSetA},
    {kPrt, 0, "Command9", kSetB}, {kPrt, 0, "mnuClc", kSetB},
    {kPrt, 0, "Command10", kSetA}, {kPrt, 0, "mnuUfc", kSetA},
    {kPrt, 0, "Command11", "DDE DED DDE DDE"}, {kPrt, 0, "mnuOfc", "DDE DED DDE DDE"},
    {kPrt, 0, "Command8", kAll}, {kPrt, 0, "mnuExit", kAll},
    // Official results menu (a league race's official results are its team report) and
    // unofficial results menu (a league race's racer reports, a ski cross race's
    // qualification round).
    {kOfc, 0, "Command2", "DDE --- DDE DDE"}, {kOfc, 0, "mnuRn2", "DDE --- DDE DDE"},
    {kOfc, 0, "Command3", "DEE --- DEE DEE"}, {kOfc, 0, "mnuRn1", "DEE --- DEE DEE"},
    {kOfc, 0, "Command8", kNotLeague}, {kOfc, 0, "mnuExit", kNotLeague},
    {kUfc, 0, "Command2", kRun2}, {kUfc, 0, "mnuRn2", kRun2},
    {kUfc, 0, "Command3", kRun1}, {kUfc, 0, "mnuRn1", kRun1},
    {kUfc, 0, "Command8", kAll}, {kUfc, 0, "mnuExit", kAll},
    // Output menu: the ladder button in ski cross only, its item never.
    {kOut, 0, "Command2", kAll}, {kOut, 0, "Command3", kAll}, {kOut, 0, "Command4", kAll},
    {kOut, 0, "Command5", kAll}, {kOut, 0, "Command6", kSkiCrossOnly},
    {kOut, 0, "Command8", kAll},
    {kOut, 0, "mnuKlvo", kAll}, {kOut, 0, "mnuWeb", kAll}, {kOut, 0, "mnuFis", kAll},
    {kOut, 0, "mnuCSV", kAll}, {kOut, 0, "mnuLdr", "HHH HHH HHH HHH"}, {kOut, 0, "mnuExit", kAll},

    // The tabbed menu's pages.
    {kTab, 1, "HdrTTL", kAll}, {kTab, 1, "HdrJry", kAll}, {kTab, 1, "HdrFor", kAll},
    {kTab, 1, "HdrWth", kAll},
    {kTab, 2, "RcrADD", kAll}, {kTab, 2, "RcrUPD", kAll}, {kTab, 2, "RcrNAM", kAll},
    {kTab, 2, "RcrINF", kAll}, {kTab, 2, "RcrDEL", kAll},
    {kTab, 3, "drwASG", kAll}, {kTab, 3, "drwMAN", kAll}, {kTab, 3, "drwINS", kAll},
    {kTab, 3, "drwCHG", kAll},
    {kTab, 4, "tmsKlvo", kAll}, {kTab, 4, "tmsCSV", kAll}, {kTab, 4, "tmsMAN", kAll},
    {kTab, 4, "LdrRslt", kSkiCrossOnly},
    {kTab, 5, "RdhTr1", "--- --- EEE EEE"}, {kTab, 5, "RdhTr2", "--- --- EEE EEE"},
    {kTab, 5, "RdhOfc", "--- --- EEE EEE"}, {kTab, 5, "RdhExt", "--- --- EEE EEE"},
    {kTab, 6, "ManRN1", "EEE EEE --- ---"}, {kTab, 6, "ManRN2", "EEE EEE --- ---"},
    {kTab, 6, "ManEXT", "EEE EEE --- ---"},
    // The Calculations page of a league race is shown after its notice; its commands
    // answer the league race themselves.
    {kTab, 7, "Clc2RR", kRun2}, {kTab, 7, "Clc1RR", "DEE DEE DDD DEE"},
    {kTab, 7, "ClcSX", kSkiCrossOnly},
    {kTab, 8, "RptLST", kAll}, {kTab, 8, "RptSPC", kAll}, {kTab, 8, "RptLS1", kAll},
    {kTab, 8, "RptLS2", kAll}, {kTab, 8, "RptUFC", kAll}, {kTab, 8, "RptOFC", kAll},
    {kTab, 8, "RptLdr", kSkiCrossOnly}, {kTab, 8, "RptPRT", kAll},
    {kTab, 9, "SpcTMC", kAll}, {kTab, 9, "SpcLDB", kAll}, {kTab, 9, "SpcSDB", kAll},
    {kTab, 9, "SpcENT", kAll}, {kTab, 9, "SpcRBL", kAll}, {kTab, 9, "SpcSMF", kAll},
    {kTab, 9, "SpcEXT", kAll},
    {kTab, 10, "DhsTRN", kSpeedOnly}, {kTab, 10, "DhsLST", kSpeedOnly},
    {kTab, 10, "DhsEXT", kSpeedOnly},
    {kTab, 11, "D2rRN1", kSpeedOnly}, {kTab, 11, "D2rRN2", kSpeedOnly},
    {kTab, 11, "D2rEXT", kSpeedOnly},
    {kTab, 12, "Ufc2RN", kRun2}, {kTab, 12, "Ufc1RN", kRun1}, {kTab, 12, "UfcEXT", kAll},
    {kTab, 15, "Ofc2RN", "DDE --- DDE DDE"}, {kTab, 15, "Ofc1RN", "DEE --- DEE DEE"},
    {kTab, 15, "OfcEXT", kNotLeague},
    // The reprint page offers the official results by either file, RGR or OFC.
    {kTab, 18, "RprLST", kSetA}, {kTab, 18, "RprPTS", kSetB}, {kTab, 18, "RprLBL", kSetA},
    {kTab, 18, "RprCRD", kSetB}, {kTab, 18, "RprRN1", kAll}, {kTab, 18, "RprRN2", kRun2},
    {kTab, 18, "RprTRN", kSetA}, {kTab, 18, "RprCLC", kSetB}, {kTab, 18, "RprUFC", kSetA},
    {kTab, 18, "RprOFC", "DEE DEE DEE DEE"}, {kTab, 18, "RprEXT", kAll},
    {kTab, 19, "OutKLV", kAll}, {kTab, 19, "OutWEB", kAll}, {kTab, 19, "OutFLS", kAll},
    {kTab, 19, "OutCSV", kAll}, {kTab, 19, "OutLdr", kSkiCrossOnly},
};
// clang-format on

enum Race { kNational, kLeague, kSkiCross, kDownhill };

char Expected(const Row& row, Race race, int files) {
  std::string states;
  for (const char* c = row.states; *c; ++c)
    if (*c != ' ') states += *c;
  return states.size() == 12 ? states[static_cast<size_t>(race) * 3 + static_cast<size_t>(files)]
                             : '?';
}

char StateOf(bool enabled, bool shown) {
  if (!shown) return 'H';
  return enabled ? 'E' : 'D';
}

// The control as the operator sees it: hidden (by itself), or shown enabled or disabled.
char Seen(QWidget* within, const char* name) {
  if (auto* button = within->findChild<QPushButton*>(name))
    return StateOf(button->isEnabled(), button->isVisibleTo(within));
  if (auto* item = within->findChild<QAction*>(name))
    return StateOf(item->isEnabled(), item->isVisible());
  return '?';
}

}  // namespace

class CommandAvailabilityTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void cleanup() { h.TearDown(); }

  void classicLook_data() { Cases(); }
  void classicLook() {
    Open(false);
    Check(kMain, 0, true);
    // The main menu's INIVer names a league race's registration file, centred in 52.
    const std::string version = "Version=K1 2025";
    const std::string centred = std::string(17, ' ') + version + std::string(20, ' ');
    QCOMPARE(h.Main()->Action("INIVer")->text().toStdString(),
             race_ == kLeague ? centred : std::string());

    for (const auto& [row, form] :
         {std::pair{1, kHdr}, std::pair{2, kEnt}, std::pair{3, kDrw}, std::pair{7, kOut}}) {
      QVERIFY2(h.OpenFromMain(row, form), h.Asked().c_str());
      Check(form, 0, true);
      Leave(form, kMain);
    }

    QVERIFY(h.OpenFromMain(4, kTms));
    Check(kTms, 0, true);
    h.Click(h.Frame(kTms)->Button("Command4"));
    QVERIFY(QTest::qWaitFor([] { return Shown(kRuns) || Shown(kRunD); }, 10000));
    const MenuForm input = Shown(kRuns) ? kRuns : kRunD;
    Check(kRuns, 0, input == kRuns);
    Check(kRunD, 0, input == kRunD);
    Leave(input, kTms);
    Leave(kTms, kMain);

    // The calculation item refuses a league race and leaves the main menu on view.
    const size_t asked = h.dialogs.Prompts().size();
    h.Click(h.Main()->Button(5));
    QVERIFY(QTest::qWaitFor(
        [this, asked] { return Shown(kClc) || AskedSince(asked, "Not Required for League"); },
        10000));
    Check(kClc, 0, Shown(kClc));
    if (Shown(kClc)) Leave(kClc, kMain);
    QVERIFY(h.WaitShown(kMain));

    QVERIFY(h.OpenFromMain(6, kRpt));
    Check(kRpt, 0, true);
    for (const auto& [button, form] :
         {std::pair{"Command2", kSpc}, std::pair{"Command7", kPrt}, std::pair{"Command5", kUfc}}) {
      QVERIFY2(h.ClickTo(kRpt, button, form), h.Asked().c_str());
      Check(form, 0, true);
      Leave(form, kRpt);
    }
    // A league race's official results are its team report, not this menu.
    if (race_ != kLeague) {
      QVERIFY(h.ClickTo(kRpt, "Command6", kOfc));
      Check(kOfc, 0, true);
      Leave(kOfc, kRpt);
    } else {
      Check(kOfc, 0, false);
    }
    // Last, since its question deletes the start lists and the reports that rest on them.
    constexpr MenuForm kLstd = MenuForm::frmMenuLstd, kLsts = MenuForm::frmMenuLsts;
    if (race_ == kDownhill) {
      h.dialogs.Answer("REPRINTING the Run1 Start List", "1");
      QVERIFY2(h.ClickTo(kRpt, "Command3", kLstd), h.Asked().c_str());
      Check(kLstd, 0, true);
      QVERIFY(h.ClickTo(kLstd, "Command3", kLsts));
      Check(kLsts, 0, true);
      Leave(kLsts, kRpt);
    } else {
      Check(kLstd, 0, false);
      Check(kLsts, 0, false);
    }
    Report();
  }

  void tabLook_data() { Cases(); }
  void tabLook() {
    Open(true);
    for (const auto& [tab, frame] : {std::pair{2, 1}, std::pair{3, 2}, std::pair{4, 3},
                                     std::pair{6, 7}, std::pair{7, 8}, std::pair{8, 19}}) {
      h.ClickTab(tab);
      QVERIFY2(h.PageShown(frame), h.Asked().c_str());
      Check(kTab, frame, true);
    }

    h.ClickTab(5);
    QVERIFY(h.PageShown(4));
    Check(kTab, 4, true);
    h.ClickTabButton("tmsMAN");
    const bool trainingPage = race_ == kSkiCross || race_ == kDownhill;
    QVERIFY(h.PageShown(trainingPage ? 5 : 6));
    Check(kTab, 5, trainingPage);
    Check(kTab, 6, !trainingPage);
    h.ClickTabButton(trainingPage ? "RdhExt" : "ManEXT");
    QVERIFY(h.EveryTabOnPageOne());

    h.ClickTab(7);
    QVERIFY(h.PageShown(8));
    const struct {
      const char *button, *exit;
      int frame;
    } pages[] = {{"RptSPC", "SpcEXT", 9}, {"RptPRT", "RprEXT", 18}, {"RptUFC", "UfcEXT", 12}};
    for (const auto& page : pages) {
      h.ClickTabButton(page.button);
      QVERIFY2(h.PageShown(page.frame), h.Asked().c_str());
      Check(kTab, page.frame, true);
      h.ClickTabButton(page.exit);
      QVERIFY(h.PageShown(8));
    }
    if (race_ != kLeague) {
      h.ClickTabButton("RptOFC");
      QVERIFY(h.PageShown(15));
      Check(kTab, 15, true);
      h.ClickTabButton("OfcEXT");
      QVERIFY(h.PageShown(8));
    } else {
      Check(kTab, 15, false);
    }
    if (race_ == kDownhill) {
      h.dialogs.Answer("REPRINTING the Run1 Start List", "1");
      h.ClickTabButton("RptLS1");
      QVERIFY2(h.PageShown(10), h.Asked().c_str());
      Check(kTab, 10, true);
      h.ClickTabButton("DhsLST");
      QVERIFY(h.PageShown(11));
      Check(kTab, 11, true);
      h.ClickTabButton("D2rEXT");
      QVERIFY(h.PageShown(8));
    } else {
      Check(kTab, 10, false);
      Check(kTab, 11, false);
    }
    Report();
  }

  // A ski cross race's calculation commands from both looks: the ski cross item reaches
  // the points calculation's first question, the report columns (cancelled here, back to
  // the menu); the two-run and one-run commands, offered by the start lists, run their
  // checks, whose discipline table has no ski cross: message 45, and the menu comes back.
  void skiCrossCalculationCommands_data() {
    QTest::addColumn<bool>("tabLook");
    QTest::addRow("classic") << false;
    QTest::addRow("tabbed") << true;
  }
  void skiCrossCalculationCommands() {
    QFETCH(bool, tabLook);
    h.SetUp(tabLook);
    h.Header("SX");
    h.Weather();
    h.Jury("1234");
    h.Write("RN1", "LIST\r\n");
    h.Write("RN2", "LIST\r\n");
    QVERIFY(h.OpenRace());
    size_t asked = h.dialogs.Prompts().size();
    // Message 45 once since the last command, and nothing else asked.
    const auto refused = [this, &asked] {
      const bool once =
          h.dialogs.Prompts().size() == asked + 1 && AskedSince(asked, "UNKNOWN DISCIPLINE");
      asked = h.dialogs.Prompts().size();
      return once;
    };
    if (!tabLook) {
      QVERIFY(h.OpenFromMain(5, kClc));
      asked = h.dialogs.Prompts().size();
      h.Frame(kClc)->Item("mnuClcSX")->trigger();
      QVERIFY2(AskedSince(asked, "frmOptRpt"), h.Asked().c_str());
      QVERIFY(!AskedSince(asked, "UNKNOWN DISCIPLINE"));
      QVERIFY(h.WaitShown(kClc));
      asked = h.dialogs.Prompts().size();
      for (const char* item : {"mnuClc2", "mnuClc1"}) {
        h.Frame(kClc)->Item(item)->trigger();
        QVERIFY2(refused(), item);
        QVERIFY(h.WaitShown(kClc));
      }
      for (const char* button : {"Command2", "Command3"}) {
        h.Click(h.Frame(kClc)->Button(button));
        QVERIFY2(refused(), button);
        QVERIFY(h.WaitShown(kClc));
      }
    } else {
      h.ClickTab(6);
      QVERIFY(h.PageShown(7));
      QVERIFY(!h.Tabs()->Button("Clc1RR")->isEnabled());
      asked = h.dialogs.Prompts().size();
      h.ClickTabButton("Clc2RR");
      QVERIFY2(refused(), h.Asked().c_str());
      QVERIFY(h.PageShown(7));
    }
    QVERIFY(!h.Exists("CLC"));
  }

 private:
  static void Cases() {
    QTest::addColumn<int>("race");
    QTest::addColumn<int>("files");
    const char* names[] = {"national", "league", "ski cross", "downhill"};
    for (int race = 0; race < 4; ++race)
      for (int files = 0; files < 3; ++files)
        QTest::addRow("%s, files %d", names[race], files) << race << files;
  }

  // The race of the case opened in the look, with the files of its state: 0 a run-1 list
  // of no bytes; 1 a run-1 list and the report files LST (empty), LBL, TRN, UFC and RGR;
  // 2 both lists and PTS, CRD, CLC and OFC.
  void Open(bool tabLook) {
    QFETCH(int, race);
    QFETCH(int, files);
    race_ = static_cast<Race>(race);
    files_ = files;
    failures_.clear();
    h.SetUp(tabLook);
    if (race_ == kLeague) {
      uitest::WriteLeagueRace(h, false);
      testsupport::WriteFileBytes(h.races.file("LGR Registration.ini"),
                                  "[VERSION]\r\nVersion=K1 2025\r\n[K1-TEAM-CLUB]\r\n"
                                  "Red,Red Deer\r\nBlue,Bluewater\r\n");
    } else {
      h.Header(race_ == kSkiCross   ? "SX"
               : race_ == kDownhill ? "D"
                                    : "S",
               race_ == kSkiCross ? "FIS" : "NAT");
    }
    h.Weather();
    h.Write("RN1", files == 0 ? "" : "LIST\r\n");
    if (files == 1)
      for (const char* ext : {"LBL", "TRN", "UFC", "RGR"}) h.Write(ext, "REPORT\r\n");
    if (files == 1) h.Write("LST", "");
    if (files == 2)
      for (const char* ext : {"RN2", "PTS", "CRD", "CLC", "OFC"}) h.Write(ext, "REPORT\r\n");
    // The unofficial results' questions: the title, the league basis, the ladder warning.
    h.dialogs.Answer("Title This Report", "1");
    h.dialogs.Answer("Please indicate which report", "2");
    h.dialogs.Answer("Warning: LADDER", "1");
    h.dialogs.Answer("Print as Training Results or Race Results", "2");
    QVERIFY(h.OpenRace());
    if (race_ == kDownhill) racefile::TwoRunSpeedRace = true;
  }

  bool AskedSince(size_t from, const char* text) const {
    const std::vector<std::string>& prompts = h.dialogs.Prompts();
    for (size_t k = from; k < prompts.size(); ++k)
      if (prompts[k].find(text) != std::string::npos) return true;
    return false;
  }

  static bool Shown(MenuForm form) {
    QWidget* w = menus::MenuWindow(form);
    return w && w->isVisible();
  }

  // Compares every row of the window (or tab page) with what is on screen; a window that
  // was not reached must be one the table does not expect in this case.
  void Check(MenuForm form, int frame, bool reached) {
    QWidget* within = nullptr;
    if (reached) {
      within =
          form == kTab ? static_cast<QWidget*>(h.Tabs()->Frame(frame)) : menus::MenuWindow(form);
      QVERIFY(within);
    }
    for (const Row& row : kRows) {
      if (row.window != form || row.frame != frame) continue;
      const char want = Expected(row, race_, files_);
      const char got = reached ? Seen(within, row.control) : '-';
      if (want != got)
        failures_ += "\n  " + shell::MenuFormName(form) +
                     (frame ? "(" + std::to_string(frame) + ")" : std::string()) + " " +
                     row.control + ": expected " + want + ", seen " + got;
    }
  }

  // A classic window left by its Exit button for the window it returns to.
  void Leave(MenuForm form, MenuForm to) {
    h.Click(h.Frame(form)->Button("Command8"));
    QVERIFY(h.WaitShown(to));
  }

  void Report() { QVERIFY2(failures_.empty(), failures_.c_str()); }

  uitest::MenuWindowHarness h;
  Race race_ = kNational;
  int files_ = 0;
  std::string failures_;
};

QTEST_MAIN(CommandAvailabilityTest)
#include "CommandAvailabilityTest.moc"
