// The draw menu on screen: opened from the main menu with its captions, the exit back to
// the main menu, a manual command reaching the entry form on its mode, and the same from
// the Draw tab; in a league race the draw command runs the league draw in both looks.
#include <QLabel>
#include <filesystem>

#include "MenuWindowHarness.h"
#include "platform/Clock.h"
#include "racefile/RacerRecord.h"
#include "racers/RacerState.h"
#include "session/EntryModes.h"

using shell::MenuForm;

class MenuDrwTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void cleanup() { h.TearDown(); }

  void opensFromTheMainMenuAndReturns() {
    h.SetUp(false);
    QVERIFY(h.OpenRace());
    QVERIFY(h.OpenFromMain(3, MenuForm::frmMenuDrw));
    auto* drw = h.Frame(MenuForm::frmMenuDrw);
    QCOMPARE(drw->windowTitle(), QString("Draw Menu"));
    QCOMPARE(drw->OwnMenu()->title(), QString("&Draw Menu"));
    QCOMPARE(drw->Button("Command2")->text(), QString("&AUTOMATICALLY ASSIGN START POSITIONS"));
    QCOMPARE(drw->Button("Command5")->text(), QString("&CHANGE START POSITION"));
    for (const char* name : {"Command2", "Command3", "Command4", "Command5", "Command8"})
      QVERIFY2(drw->Button(name)->isEnabled(), name);
    h.Click(drw->Button("Command8"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuMain));
    QVERIFY(!menus::MenuWindow(MenuForm::frmMenuDrw));

    QVERIFY(h.OpenFromMain(3, MenuForm::frmMenuDrw));
    h.dialogs.Answer("Sort Pick List", "1", 1);
    h.Click(h.Frame(MenuForm::frmMenuDrw)->Button("Command3"));
    QCOMPARE(h.entryShows, 1);
    QVERIFY(entry::BibEntryMode);
    QVERIFY(racers::PickListByName);
    QCOMPARE(entry::RecType, std::string("RCR"));
    QVERIFY(h.WaitGone(MenuForm::frmMenuDrw));
    QVERIFY(!menus::MenuWindow(MenuForm::frmMenuDrw));
  }

  void theDrawTabRunsTheSameCommands() {
    h.SetUp(true);
    QVERIFY(h.OpenRace());
    h.ClickTab(4);
    QVERIFY(h.PageShown(3));
    QCOMPARE(h.Tabs()->Title(3)->text(), QString("Draw Menu"));
    QCOMPARE(h.Tabs()->Button("drwINS")->text(), QString("&INSERT LATE ENTRIES"));
    h.dialogs.Answer("Sort Pick List", "2", 1);
    h.ClickTabButton("drwINS");
    QCOMPARE(h.entryShows, 1);
    QVERIFY(entry::LateEntryMode);
    QVERIFY(!racers::PickListByName);
  }

  void aLeagueRaceIsDrawnFromTheDrawMenu() {
    h.SetUp(false);
    LeagueRace();
    QVERIFY(h.OpenRace());
    QVERIFY(h.OpenFromMain(3, MenuForm::frmMenuDrw));
    QVERIFY(h.Frame(MenuForm::frmMenuDrw)->Button("Command2")->isEnabled());
    h.Click(h.Frame(MenuForm::frmMenuDrw)->Button("Command2"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuDrw));
    CheckDrawn();
  }

  void aLeagueRaceIsDrawnFromTheDrawTab() {
    h.SetUp(true);
    LeagueRace();
    QVERIFY(h.OpenRace());
    h.ClickTab(4);
    QVERIFY(h.PageShown(3));
    h.ClickTabButton("drwASG");
    QVERIFY(h.WaitShown(MenuForm::frmMenuTab));
    CheckDrawn();
  }

 private:
  // A league slalom of two teams, group 7 drawn "A 1 V B 2" on the race day, racers
  // listed Blue first; the operator gives the category and group code and skips no bib.
  void LeagueRace() {
    shell::ProgramFolder = h.races.folder();
    testsupport::WriteFileBytes(h.races.file("LGR Registration.ini"),
                                "[K1-GROUPS]\r\n07,Red,Blue\r\n[K1-SCHEDULE]\r\n"
                                "7,2025-01-15,Hilltop,10:00,A 1 V B 2\r\n");
    platform::SetClockOverride({2025, 1, 15, 9, 0, 0});
    h.Header("S", "LGR");
    std::string racers;
    const std::pair<const char*, float> entries[] = {
        {"Blue", 1}, {"Red", 2}, {"Red", 1}, {"Blue", 2}};
    for (const auto& [team, order] : entries) {
      racefile::RacerRecord record;
      record.SetText(1, std::string(team) + " " + std::to_string(int(order)));
      record.SetText(2, "1234567");
      for (int field = 27; field <= 33; ++field) record.SetSingle(field, order);
      record.SetText(35, team);
      record.SetVersion(racefile::kRacerRecordVersion);
      record.SetLineEnd();
      racers += record.Bytes();
    }
    h.Write("RCR", racers);
    h.dialogs.Answer("Category of the race", "K1");
    h.dialogs.Answer("correct Group Code", "7");
    h.dialogs.Answer("missing bib numbers", "");
  }
  // Start positions and bibs by the league rule: Red's first 1, Blue's first 2, and so on.
  void CheckDrawn() {
    QVERIFY2(h.dialogs.WasAsked("Bib Assignment Complete!"), h.Asked().c_str());
    const std::string bytes = testsupport::ReadFileBytes(h.Path("RCR"));
    QCOMPARE(bytes.size(), size_t{4 * 243});
    const char* expected[] = {"  2", "  3", "  1", "  4"};
    for (size_t k = 0; k < 4; ++k) {
      racefile::RacerRecord record;
      record.SetBytes(bytes.substr(k * 243, 243));
      QCOMPARE(record.Text(6), std::string(expected[k]));
      QCOMPARE(record.Text(5), std::string(expected[k]));
    }
    QVERIFY(std::filesystem::exists(h.Path("LGR")));
  }

  uitest::MenuWindowHarness h;
};

QTEST_MAIN(MenuDrwTest)
#include "frmMenuDrwTest.moc"
