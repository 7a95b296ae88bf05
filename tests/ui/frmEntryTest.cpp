// The entry form on screen over a fixture race: the header entry opened from the header
// menu, titles and a date typed, Enter from box to box and around, Shift+Tab on box 1, a
// refused discipline that keeps the focus, the save and the values shown again when the
// form is opened once more; racers added by hand through the name dialog and the
// seed-points window, and from a points list through the name dialog's pick-list choice.
// At the keyboard: the club typed after the special category window is kept, Enter on the
// focused Save saves, Edit Racer fills the form from the pick list by Enter and by double
// click, the jury's elevations carry their unit once, and the typing is saved or dropped as
// answered when the main window closes. A discipline changed on the header or by the
// weather's F value leaves every other byte of the header as it was.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <QListWidget>
#include <QTextEdit>
#include "EntryRaceBytes.h"
#include "ModalHelpers.h"
#include "common/QtDialogHost.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "common/frmQueryBox.h"
#include "entry/EntryForm.h"
#include "entry/EntryFormState.h"
#include "entry/frmEntry.h"
#include "entry/frmGetName.h"
#include "entry/frmOptCat.h"
#include "menus/DrawCommands.h"
#include "menus/HeaderCommands.h"
#include "menus/MenuInstall.h"
#include "menus/QtMenuHost.h"
#include "menus/RunTimeCommands.h"
#include "platform/QtText.h"
#include "points/PointsImport.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/frmOptJry.h"
#include "racers/RacerState.h"
#include "racers/frmPickList.h"
#include "racers/frmPickRacer.h"
#include "racers/frmPointsEntry.h"
#include "racers/frmViewRCR.h"
#include "session/EntryModes.h"
#include "session/ShellState.h"
#include "shell/FieldHelp.h"
#include "shell/MainWindowCommands.h"
#include "shell/MenuState.h"
#include "shell/Preferences.h"
#include "shell/StatusCommands.h"
#include "shell/frmMain.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using shell::MenuForm;

std::string Trimmed(const racefile::RacerRecord& record, int field) {
  return common::TrimStr(record.Text(field));
}

}  // namespace

class EntryTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void init() {
    testsupport::ResetAllState();
    testsupport::WriteFileBytes(races.file("SL1.HDR"), entryrace::HeaderBytes());
    testsupport::WriteFileBytes(races.file("SL1.RCR"), "");
    const std::string race = races.file("SL1.RCR");
    shell::SetFileDialogHandler([race](const shell::FileDialogRequest&) { return race; });
    menus::InstallMenus();
    window = new shell::frmMain;
    menus::InstallMenuWindows();
    entry::frmEntry::Install();
    shell::MainWindowLoad();
    shell::SetMainLook(false);
    shell::ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    dialogs = std::make_unique<testsupport::ScriptedDialogs>();
    shell::OpenRaceCommand();
    QVERIFY(racefile::RaceOpen);
  }
  void cleanup() {
    dialogs.reset();
    menus::RemoveMenuWindows();
    delete window;
    testsupport::ResetAllState();
  }

  void headerTypedSavedAndShownAgain() {
    OpenHeaderEntry();
    entry::frmEntry* form = entry::frmEntry::Current();
    QVERIFY(form);
    QCOMPARE(form->Title()->text(), QString("Race Titles and Parameters Entry"));
    QTRY_COMPARE(QApplication::focusWidget(), form->Box(1));
    QCOMPARE(form->Box(1)->text(), QString("ALPINE SKI CLUB"));

    form->Box(1)->clear();
    QTest::keyClicks(form->Box(1), "WINTER CUP");
    QTest::keyClick(form->Box(1), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), form->Box(2));
    // Shift+Tab goes back one box, and stays on box 1.
    QTest::keyClick(form->Box(2), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), form->Box(1));
    QTest::keyClick(form->Box(1), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), form->Box(1));
    // Enter runs through every box and wraps to box 1.
    const int last = racefile::ActiveFieldCount;
    for (int i = 1; i <= last; ++i) {
      QCOMPARE(QApplication::focusWidget(), form->Box(i));
      QTest::keyClick(form->Box(i), Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget(), form->Box(1));

    // A refused discipline keeps the focus in its box.
    const int discipline = entry::BoxOfField(7);
    form->Box(discipline)->setFocus(Qt::MouseFocusReason);
    form->Box(discipline)->clear();
    QTest::keyClicks(form->Box(discipline), "X");
    QTest::keyClick(form->Box(discipline), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), form->Box(discipline));
    form->Box(discipline)->clear();
    QTest::keyClicks(form->Box(discipline), "S");
    QTest::keyClick(form->Box(discipline), Qt::Key_Return);

    const int date = entry::BoxOfField(6);
    form->Box(date)->setFocus(Qt::MouseFocusReason);
    form->Box(date)->clear();
    QTest::keyClicks(form->Box(date), "14-03-2026/ ST SAUVEUR");
    QTest::mouseClick(form->Command1(), Qt::LeftButton);
    QTRY_VERIFY(!entry::frmEntry::Current());

    OpenHeaderEntry();
    form = entry::frmEntry::Current();
    QVERIFY(form);
    QCOMPARE(form->Box(1)->text(), QString("WINTER CUP"));
    QCOMPARE(form->Box(date)->text(), QString("14-03-2026/ ST SAUVEUR"));
  }

  // A discipline changed on the header and saved, brought in by an F value saved on the
  // weather screen, or typed and left unsaved: the header file keeps every byte but the
  // discipline's (the weather record read for the new F value once reached its title lines).
  void disciplineChangeKeepsTheHeaderOnEveryPath() {
    enum class Way { HeaderSaved, WeatherSaved, LeftUnsaved };
    const std::string weather =
        testsupport::ReadFileBytes(std::string(TRIV_TEST_DATA) + "/selftest/races/SLNAT.WTH");
    QCOMPARE(weather.size(), size_t{225});
    racefile::RacerRecord racer;
    racer.SetBytes(entryrace::RacerBytes("SMITH John", "1234567", "ASC"));
    racer.SetText(4, "0012.50");
    racer.SetSingle(28, 12.5f);
    racer.SetSingle(29, 30.0f);
    const size_t record = 65, disciplineAt = 5 * record + 46;
    for (const Way way : {Way::HeaderSaved, Way::WeatherSaved, Way::LeftUnsaved}) {
      const QString what = QString("way %1").arg(static_cast<int>(way));
      testsupport::WriteFileBytes(races.file("SL1.HDR"), entryrace::HeaderBytes());
      testsupport::WriteFileBytes(races.file("SL1.WTH"), weather);
      testsupport::WriteFileBytes(races.file("SL1.RCR"), racer.Bytes());
      shell::OpenRaceCommand();
      QVERIFY2(racefile::RaceOpen && common::TrimStr(racefile::RaceDiscipline) == "S",
               qPrintable(what));
      // The header as a save without a change writes it (titles centred).
      OpenHeaderEntry();
      entry::frmEntry* form = entry::frmEntry::Current();
      QVERIFY2(form, qPrintable(what));
      QTRY_VERIFY2(form->Box(1)->hasFocus(), qPrintable(what));
      HideMainMenu();
      QTest::keyClick(form->Box(1), Qt::Key_S, Qt::AltModifier);
      QTRY_VERIFY2(!entry::frmEntry::Current(), qPrintable(what));
      const std::string header = testsupport::ReadFileBytes(races.file("SL1.HDR"));
      QCOMPARE(header.size(), 10 * record);
      QCOMPARE(header.substr(disciplineAt, 2), std::string(" S"));

      dialogs->Answer(common::GetResString(2022), "2", 1);  // the exit question: No
      QLineEdit* box = nullptr;
      if (way == Way::WeatherSaved) {
        OpenHeaderEntry("Command5");
        form = entry::frmEntry::Current();
        QVERIFY2(form, qPrintable(what));
        QTRY_VERIFY2(form->Box(1)->hasFocus(), qPrintable(what));
        for (int i = 1; i <= racefile::ActiveFieldCount; ++i)
          if (form->Box(i)->text().trimmed() == "730") box = form->Box(i);
        QVERIFY2(box, qPrintable(what));
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClicks(box, "1010");  // the F value of giant slalom
      } else {
        OpenHeaderEntry();
        form = entry::frmEntry::Current();
        QVERIFY2(form, qPrintable(what));
        QTRY_VERIFY2(form->Box(1)->hasFocus(), qPrintable(what));
        box = form->Box(entry::BoxOfField(7));
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClicks(box, "G");
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY2(!box->hasFocus(), qPrintable(what));  // accepted: the focus moved on
        QVERIFY2(entry::DisciplineChanged, qPrintable(what));
      }
      HideMainMenu();
      QTest::keyClick(QApplication::focusWidget(), way == Way::LeftUnsaved ? Qt::Key_X : Qt::Key_S,
                      Qt::AltModifier);
      QTRY_VERIFY2(!entry::frmEntry::Current(), qPrintable(what));
      if (way == Way::WeatherSaved)
        QVERIFY2(dialogs->WasAsked("F FACTOR entered Has CHANGED the Discipline to G"),
                 qPrintable(what));

      std::string expected = header;
      if (way != Way::LeftUnsaved) expected.replace(disciplineAt, 2, " G");
      const std::string saved = testsupport::ReadFileBytes(races.file("SL1.HDR"));
      QCOMPARE(saved.size(), expected.size());
      for (size_t at = 0; at < expected.size(); at += record)
        QVERIFY2(saved.compare(at, record, expected, at, record) == 0,
                 qPrintable(what + QString(": record %1 holds \"%2\", not \"%3\"")
                                       .arg(at / record + 1)
                                       .arg(QString::fromLatin1(saved.substr(at, record)))
                                       .arg(QString::fromLatin1(expected.substr(at, record)))));
      QCOMPARE(common::TrimStr(racefile::RaceDiscipline),
               std::string(way == Way::LeftUnsaved ? "S" : "G"));
    }
  }

  void racersAddedByHandAndFromAPointsList() {
    racefile::RaceCodex = "NAT260001";
    dialogs->Answer(common::GetResString(2004), "1", 1);  // typed in
    dialogs->Answer(common::GetResString(2007), "1");
    NameDialogTypes("doe", "jane");
    OpenEntriesCommand("Command2");
    entry::frmEntry* form = entry::frmEntry::Current();
    QVERIFY(form);
    // The name dialog opened on the name box; its name stands there and Enter moved on.
    QTRY_COMPARE(form->Box(1)->text(), QString("DOE Jane"));
    QTRY_COMPARE(QApplication::focusWidget(), form->Box(2));
    TypeRacer(form, "1234567", "2008", "12.50");
    // Saved: the form empties and the name dialog opens again for the next racer.
    NameDialogTypes("van der berg", "anna lena");
    QTest::mouseClick(form->Command1(), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), form->Box(2));
    QCOMPARE(racefile::RacerFileRecordCount(races.file("SL1.RCR")), 1);
    QVERIFY(form->Box(1)->text().startsWith("VAN"));
    TypeRacer(form, "7654321", "2009", "40");
    NameDialogTypes("roe", "ann");
    QTest::mouseClick(form->Command1(), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), form->Box(2));
    TypeRacer(form, "555", "2010", "85.3");
    // The fourth name dialog is left with Exit: back to the entries menu.
    WhenModal<entry::frmGetName>(
        [](entry::frmGetName* w) { QTest::mouseClick(w->CmdCancel(), Qt::LeftButton); });
    QTest::mouseClick(form->Command1(), Qt::LeftButton);
    QTRY_VERIFY(!entry::frmEntry::Current());
    QTRY_VERIFY(shell::FormState(MenuForm::frmMenuEnt).visible);

    // Two racers from a points list, through the name dialog's pick-list choice.
    const std::string list = lists.file("NAT-men-list.csv");
    testsupport::WriteFileBytes(
        list, testsupport::ReadFileBytes(std::string(TRIV_TEST_DATA) + "/entry/NAT-men-list.csv"));
    shell::SetFileDialogHandler([list](const shell::FileDialogRequest&) { return list; });
    dialogs->Answer(common::GetResString(2004), "2", 1);  // from a points list
    dialogs->Answer("Calculate Category", "1");
    dialogs->Answer("ADDED", "1");  // "Selection is About to be ADDED to Race File": Continue
    WhenModal<entry::frmGetName>([](entry::frmGetName* w) {
      QVERIFY(w->CmdPickList()->isVisible());
      WhenModal<racers::frmPickRacer>([](racers::frmPickRacer* picker) {
        QCOMPARE(picker->List1()->count(), 3);
        picker->List1()->item(0)->setCheckState(Qt::Checked);
        picker->List1()->item(2)->setCheckState(Qt::Checked);
        QTest::mouseClick(picker->Command1(), Qt::LeftButton);
      });
      QTest::mouseClick(w->CmdPickList(), Qt::LeftButton);
    });
    OpenEntriesCommand("Command2");
    form = entry::frmEntry::Current();
    QVERIFY(form);
    QTRY_VERIFY(dialogs->WasAsked("ADDED"));
    QTRY_COMPARE(QApplication::focusWidget(), form->Box(1));
    QTest::mouseClick(form->Command2(), Qt::LeftButton);
    QTRY_VERIFY(!entry::frmEntry::Current());

    const std::string bytes = testsupport::ReadFileBytes(races.file("SL1.RCR"));
    QCOMPARE(bytes.size(), size_t(5 * racefile::kRacerRecordLength));
    struct Expected {
      const char* name;
      const char* card;
      const char* year;
      const char* points;
    };
    const Expected expected[] = {{"DOE Jane", "1234567", "2008", "0012.50"},
                                 {"VAN DER BERG Anna Lena", "7654321", "2009", "0040.00"},
                                 {"ROE Ann", "555", "2010", "0085.30"},
                                 {"GAGNON Luc", "3456789", "2010", "0021.25"},
                                 {"WONG Peter", "4567890", "2008", "0033.75"}};
    for (int n = 1; n <= 5; ++n) {
      racefile::RacerRecord record;
      QVERIFY(racefile::ReadRacerFileRecord(races.file("SL1.RCR"), n, record));
      const Expected& e = expected[n - 1];
      QCOMPARE(QString::fromStdString(common::TrimStr(record.Text(1))), QString(e.name));
      QCOMPARE(QString::fromStdString(common::TrimStr(record.Text(2))), QString(e.card));
      QCOMPARE(QString::fromStdString(common::TrimStr(record.Text(19))), QString(e.year));
      QCOMPARE(QString::fromStdString(common::TrimStr(record.Text(4))), QString(e.points));
    }
  }

  void racerViewerClosedGivesTheFormBack() {
    shell::Windows.showRacerViewer = [] { racers::frmViewRCR::Open(); };
    OpenHeaderEntry();
    entry::frmEntry* form = entry::frmEntry::Current();
    QVERIFY(form);
    QTRY_COMPARE(QApplication::focusWidget(), form->Box(1));
    QTest::keyClick(form->Box(1), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), form->Box(2));
    QTest::keyClick(form->Box(2), Qt::Key_F5);
    QTRY_VERIFY(racers::frmViewRCR::Current() && racers::frmViewRCR::Current()->isVisible());
    QTest::mouseClick(racers::frmViewRCR::Current()->Command1(), Qt::LeftButton);
    QTRY_VERIFY(!racers::frmViewRCR::Current());
    QVERIFY(form->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), form->Box(2));
    QVERIFY(!shell::MainWindow.toolbarVisible);
  }

  // The record holds Windows-1252 only: a letter it lacks is kept as its nearest letter,
  // and the form shows what was stored.
  void typedLetterWindows1252LacksIsStoredAsItsNearestLetter() {
    racefile::RaceCodex = "NAT260001";
    dialogs->Answer(common::GetResString(2004), "1", 1);  // typed in
    dialogs->Answer(common::GetResString(2007), "1");
    WhenModal<entry::frmGetName>([](entry::frmGetName* w) {
      TypeUnicode(w->TxtLastName(), QString::fromUtf8("łukaszewski"));
      QTest::keyClick(w->TxtLastName(), Qt::Key_Return);
      TypeUnicode(w->TxtFrstName(), QString::fromUtf8("michał"));
      QTest::mouseClick(w->CmdNext(), Qt::LeftButton);
    });
    OpenEntriesCommand("Command2");
    entry::frmEntry* form = entry::frmEntry::Current();
    QVERIFY(form);
    QTRY_COMPARE(form->Box(1)->text(), QString("LUKASZEWSKI Michal"));
    TypeRacer(form, "1234567", "2008", "12.50");
    WhenModal<entry::frmGetName>(
        [](entry::frmGetName* w) { QTest::mouseClick(w->CmdCancel(), Qt::LeftButton); });
    QTest::mouseClick(form->Command1(), Qt::LeftButton);
    QTRY_VERIFY(!entry::frmEntry::Current());
    racefile::RacerRecord record;
    QVERIFY(racefile::ReadRacerFileRecord(races.file("SL1.RCR"), 1, record));
    QCOMPARE(QString::fromStdString(common::TrimStr(record.Text(1))),
             QString("LUKASZEWSKI Michal"));
  }

  void clubTypedAfterTheSpecialCategoryWindowIsKept() {
    racefile::RaceCodex = "NAT260001";
    entry::frmOptCat::Install();
    dialogs->Answer(common::GetResString(2004), "1", 1);  // typed in
    dialogs->Answer(common::GetResString(2007), "2");     // Yes: categories from birth years
    NameDialogByKeys("doe", "jane");
    OpenEntriesCommand("Command2");
    entry::frmEntry* form = entry::frmEntry::Current();
    QVERIFY(form);
    QTRY_COMPARE(form->Box(1)->text(), QString("DOE Jane"));
    EnterIn(form, 20, nullptr);
    EnterIn(form, 2, "1234567");
    EnterIn(form, 21, "M");
    // The birth year opens the special category window, which takes the keys itself.
    bool windowHadTheKeys = false;
    WhenModal<entry::frmOptCat>([&windowHadTheKeys](entry::frmOptCat* w) {
      windowHadTheKeys = w->isActiveWindow() && w->cmdOkay()->hasFocus();
      QTest::keyClick(w->cmdOkay(), Qt::Key_Return);
    });
    EnterIn(form, 19, "2008");
    QVERIFY(windowHadTheKeys);
    // The focus is back in the club box, and what is typed there is kept.
    EnterIn(form, 3, "MTRBL");
    EnterIn(form, 8, nullptr);
    WhenModal<racers::frmPointsEntry>([](racers::frmPointsEntry* w) {
      QTest::keyClicks(w->Box(2), "12.5");
      QTest::mouseClick(w->Command1(), Qt::LeftButton);
    });
    EnterIn(form, 35, nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), form->Command1(), 20000);

    // From Save, a click into a box and Shift+Tab bring the focus back to the boxes.
    shell::PointsEntryWanted = false;
    const int club = entry::BoxOfField(3);
    QTest::mouseClick(form->Box(club), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), form->Box(club));
    QCOMPARE(form->Box(club)->text(), QString("MTRBL"));
    for (int field : {3, 8, 35}) EnterIn(form, field, nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), form->Command1());
    QTest::keyClick(form->Command1(), Qt::Key_Backtab);
    QTRY_COMPARE(QApplication::focusWidget(), form->Box(entry::LastRecordBox()));
    QTest::keyClick(form->Box(entry::LastRecordBox()), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), form->Command1());

    // Enter on the focused Save saves; the next name dialog is left with Exit.
    WhenModal<entry::frmGetName>(
        [](entry::frmGetName* w) { QTest::mouseClick(w->CmdCancel(), Qt::LeftButton); });
    QTest::keyClick(form->Command1(), Qt::Key_Return);
    QTRY_VERIFY(!entry::frmEntry::Current());
    QCOMPARE(racefile::RacerFileRecordCount(races.file("SL1.RCR")), 1);
    racefile::RacerRecord record;
    QVERIFY(racefile::ReadRacerFileRecord(races.file("SL1.RCR"), 1, record));
    QCOMPARE(QString::fromStdString(Trimmed(record, 1)), QString("DOE Jane"));
    QCOMPARE(QString::fromStdString(Trimmed(record, 2)), QString("1234567"));
    QCOMPARE(QString::fromStdString(Trimmed(record, 3)), QString("MTRBL"));
    QCOMPARE(QString::fromStdString(Trimmed(record, 19)), QString("2008"));
    QCOMPARE(QString::fromStdString(Trimmed(record, 4)), QString("0012.50"));
  }

  void editRacerFillsTheFormFromThePickList() {
    testsupport::WriteFileBytes(races.file("SL1.RCR"),
                                entryrace::RacerBytes("SMITH John", "1234567", "ASC", "2008") +
                                    entryrace::RacerBytes("WONG Peter", "4567890", "MSA", "2009"));
    // Chosen with Enter.
    WhenModal<racers::frmPickList>([](racers::frmPickList* w) {
      QVERIFY(w->rect().contains(w->Command1()->geometry()));
      w->List1()->setCurrentRow(1);
      QTest::keyClick(w->List1(), Qt::Key_Return);
    });
    OpenEntriesCommand("Command5");
    entry::frmEntry* form = entry::frmEntry::Current();
    QVERIFY(form);
    const int club = entry::BoxOfField(3);
    QTRY_COMPARE(form->Box(club)->text(), QString("MSA"));
    QCOMPARE(form->Box(1)->text().trimmed(), QString("WONG Peter"));

    // Blank offers the list again; left with Exit, a double click on the name box opens it,
    // and a double click alone chooses.
    WhenModal<racers::frmPickList>(
        [](racers::frmPickList* w) { QTest::mouseClick(w->Command1(), Qt::LeftButton); });
    QTest::mouseClick(form->Command3(), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), form->Box(1));
    QTRY_COMPARE(form->Box(club)->text(), QString());
    WhenModal<racers::frmPickList>([](racers::frmPickList* w) {
      QListWidget* list = w->List1();
      // A double click is the press and release of a first click, then the second.
      const QPoint at = list->visualItemRect(list->item(0)).center();
      QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    });
    QTest::mouseDClick(form->Box(1), Qt::LeftButton);
    QTRY_COMPARE(form->Box(club)->text(), QString("ASC"));

    // After the list's Exit, a name typed finds the racer on file whatever card was picked.
    WhenModal<racers::frmPickList>(
        [](racers::frmPickList* w) { QTest::mouseClick(w->Command1(), Qt::LeftButton); });
    QTest::mouseClick(form->Command3(), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), form->Box(1));
    QTest::keyClicks(form->Box(1), "wong peter");
    QTest::keyClick(form->Box(1), Qt::Key_Return);
    QTRY_COMPARE(form->Box(club)->text(), QString("MSA"));
    QVERIFY(!dialogs->WasAsked("RACER NOT ON FILE"));
    // Exit gets out.
    QTest::mouseClick(form->Command2(), Qt::LeftButton);
    QTRY_VERIFY(!entry::frmEntry::Current());
  }

  void juryOptionsTakeTheKeysAndElevationsCarryTheirUnitOnce() {
    shell::FieldHelpOn = 1;
    racefile::DefineRecordFields("JRY");
    racefile::cFLD[30][1] = "NAT26.0001";
    racefile::WriteJuryFile();
    menus::ShowJuryOptionsDialog = [] { racefile::frmOptJry::ShowModal(); };
    for (int pass = 1; pass <= 2; ++pass) {
      bool optionsHadTheKeys = false;
      WhenModal<racefile::frmOptJry>([&optionsHadTheKeys](racefile::frmOptJry* w) {
        optionsHadTheKeys = w->isActiveWindow() && w->Command1()->hasFocus();
        QTest::keyClick(w->Command1(), Qt::Key_Return);
      });
      shell::ShowForm(MenuForm::frmMenuHdr);
      QTest::mouseClick(
          menus::MenuWindow(MenuForm::frmMenuHdr)->findChild<QPushButton*>("Command3"),
          Qt::LeftButton);
      entry::frmEntry* form = entry::frmEntry::Current();
      QVERIFY(form);
      QVERIFY(optionsHadTheKeys);
      QVERIFY(!racefile::TdCandidateLine);
      QTRY_COMPARE(QApplication::focusWidget(), form->Box(1));
      // No empty help box over the title.
      QVERIFY(!form->HelpBox()->isVisible() || !form->HelpBox()->toPlainText().isEmpty());
      const int start = entry::BoxOfField(8);
      if (pass == 1) {
        form->Box(start)->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(form->Box(start), "650");
        QTest::keyClick(form->Box(start), Qt::Key_Return);
      }
      QCOMPARE(form->Box(start)->text(), QString("650"));
      QCOMPARE(form->Box(entry::BoxOfField(11))->text(), QString());
      QTest::mouseClick(form->Command1(), Qt::LeftButton);
      QTRY_VERIFY(!entry::frmEntry::Current());
      const std::string jury = testsupport::ReadFileBytes(races.file("SL1.JRY"));
      QVERIFY(jury.find("650 m") != std::string::npos);
      QVERIFY(jury.find("m m") == std::string::npos);
    }
  }

  void closingTheMainWindowAsksToSaveTheTyping() {
    racefile::RaceCodex = "NAT260001";
    int quits = 0;
    shell::Windows.quitProgram = [&quits] { ++quits; };
    dialogs->Answer(common::GetResString(2004), "1", 1);
    dialogs->Answer(common::GetResString(2007), "1");  // No
    NameDialogTypes("doe", "jane");
    OpenEntriesCommand("Command2");
    entry::frmEntry* form = entry::frmEntry::Current();
    QVERIFY(form);
    QTRY_COMPARE(form->Box(1)->text(), QString("DOE Jane"));
    EnterIn(form, 20, nullptr);
    EnterIn(form, 2, "1234567");
    EnterIn(form, 21, "M");
    QTRY_COMPARE(QApplication::focusWidget(), form->Box(entry::BoxOfField(19)));
    const std::string question = common::GetResString(2022);
    dialogs->Answer(question, "0", 1);  // Cancel: the program and the typing stay
    QVERIFY(!window->close());
    QVERIFY(entry::frmEntry::Current());
    QCOMPARE(quits, 0);
    QCOMPARE(form->Box(entry::BoxOfField(2))->text(), QString("1234567"));
    dialogs->Answer(question, "1", 1);  // Yes: saved, then the program ends
    WhenModal<entry::frmGetName>(
        [](entry::frmGetName* w) { QTest::mouseClick(w->CmdCancel(), Qt::LeftButton); });
    QVERIFY(window->close());
    QCOMPARE(quits, 1);
    QVERIFY(!dialogs->WasAsked(common::GetResString(2010)));
    racefile::RacerRecord record;
    QVERIFY(racefile::ReadRacerFileRecord(races.file("SL1.RCR"), 1, record));
    QCOMPARE(QString::fromStdString(Trimmed(record, 1)), QString("DOE Jane"));
    QCOMPARE(QString::fromStdString(Trimmed(record, 2)), QString("1234567"));
  }

  // Run-1 times typed as a secretary corrects them: a bib that does not exist, then the
  // right one, which loads its racer on the first Enter; a stored time typed over; a DNF
  // replaced by the time run. Every time reaches the racer file.
  void runTimesTypedOverRefusedBibsAndStoredTimes() {
    TwoDrawnRacers();
    // The real question box: a message is a modal window over the form, as the secretary
    // meets it, and the focus comes back to the form when it closes.
    dialogs.reset();
    common::QtDialogHost host;
    host.Install();
    shell::ShowForm(MenuForm::frmMenuRuns);
    menus::MenuInputRun1Times(MenuForm::frmMenuRuns);
    entry::frmEntry* form = entry::frmEntry::Current();
    QVERIFY(form);
    QVERIFY(entry::RunTimeMode);
    const int time = entry::BoxOfField(17), status = entry::BoxOfField(12);
    QCOMPARE(time, 2);
    auto typeIn = [form](int box, const char* text) {
      QTRY_COMPARE(QApplication::focusWidget(), form->Box(box));
      QTest::qWait(0);
      QTest::keyClicks(form->Box(box), text);
      QTest::keyClick(form->Box(box), Qt::Key_Return);
    };
    auto save = [form] {
      QTRY_COMPARE(QApplication::focusWidget(), form->Command1());
      QTest::keyClick(form->Command1(), Qt::Key_Return);
      QTRY_COMPARE(QApplication::focusWidget(), form->Box(1));
    };
    auto stored = [this](int record) {
      racefile::RacerRecord r;
      [&] { QVERIFY(racefile::ReadRacerFileRecord(races.file("SL1.RCR"), record, r)); }();
      return std::make_pair(r.Single(15), Trimmed(r, 12));
    };
    QStringList messages;
    auto answerMessages = [&messages] {
      WhenModal<common::frmQueryBox>([&messages](common::frmQueryBox* box) {
        messages << box->PromptLabel()->text();
        box->NumberedButton(2)->click();
      });
    };

    // A bib that is not in the race: refused; the right one typed over it loads its racer.
    answerMessages();
    typeIn(1, "99");
    QTRY_COMPARE(messages, QStringList({"BIB NUMBER NOT FOUND"}));
    QTRY_COMPARE(QApplication::focusWidget(), form->Box(1));
    form->Box(1)->selectAll();
    typeIn(1, "8");
    QTRY_COMPARE(QApplication::focusWidget(), form->Box(time));
    typeIn(time, "45.10");
    save();
    QCOMPARE(stored(2), std::make_pair(45.1f, std::string()));

    // The stored time is shown selected and typed over.
    typeIn(1, "8");
    QTRY_COMPARE(QApplication::focusWidget(), form->Box(time));
    QCOMPARE(form->Box(time)->text(), QString("45.10"));
    QCOMPARE(form->Box(time)->selectedText(), QString("45.10"));
    typeIn(time, "41.00");
    save();
    QCOMPARE(stored(2), std::make_pair(41.0f, std::string()));

    // A racer first given DNF gets the time he ran typed over the zero time.
    typeIn(1, "7");
    typeIn(time, "");
    typeIn(status, "*");
    save();
    QCOMPARE(stored(1), std::make_pair(0.0f, std::string("DNF")));
    typeIn(1, "7");
    QTRY_COMPARE(QApplication::focusWidget(), form->Box(time));
    QCOMPARE(form->Box(time)->text(), QString(".00"));
    typeIn(time, "52.30");
    save();
    QCOMPARE(stored(1), std::make_pair(52.3f, std::string()));
    QCOMPARE(messages, QStringList({"BIB NUMBER NOT FOUND"}));

    // Leaving asks for nothing.
    answerMessages();
    QTest::mouseClick(form->Command2(), Qt::LeftButton);
    QTRY_VERIFY(!entry::frmEntry::Current());
    QTest::qWait(100);
    QCOMPARE(messages, QStringList({"BIB NUMBER NOT FOUND"}));
  }

  void helpBoxStaysByItsBoxWhenTheWindowResizes() {
    shell::LoadFieldHelpTexts();
    shell::FieldHelpOn = 1;
    OpenHeaderEntry();
    entry::frmEntry* form = entry::frmEntry::Current();
    QVERIFY(form);
    QTRY_COMPARE(QApplication::focusWidget(), form->Box(1));
    window->resize(window->width() + 40, window->height() + 30);
    QTRY_VERIFY(form->HelpBox()->isVisible());
    const QRect help = form->HelpBox()->geometry();
    const QRect box = form->Box(1)->geometry();
    QVERIFY(help.top() >= box.bottom());
    QVERIFY(help.top() <= box.bottom() + 10);
    QVERIFY(help.left() <= box.left());
  }

  // Every way to save a header, jury, forerunner or weather screen stores the box being
  // typed first, as leaving the box does: the button's hot key in English and in French
  // (a mnemonic clicks without moving the focus), a click, Enter on the focused button, the
  // menu item Save, and the exit question's Yes after the Exit hot key or the menu item Exit.
  void everyWayToSaveStoresTheBoxBeingTyped() {
    enum class Way {
      AltEnglish,
      AltFrench,
      AltFrenchClassic,
      Click,
      EnterOnButton,
      MenuSave,
      ExitYes,
      MenuExitYes
    };
    struct Screen {
      const char* button;
      int field;
      const char* extension;
    };
    const Screen screens[] = {{"Command2", 1, "HDR"},
                              {"Command3", 1, "JRY"},
                              {"Command4", 1, "FOR"},
                              {"Command5", 1, "WTH"}};
    const Way ways[] = {Way::AltEnglish, Way::AltFrench,     Way::AltFrenchClassic,
                        Way::Click,      Way::EnterOnButton, Way::MenuSave,
                        Way::ExitYes,    Way::MenuExitYes};
    int n = 0;
    for (const Screen& screen : screens) {
      for (const Way way : ways) {
        ++n;
        const QString what = QString("%1 way %2").arg(screen.extension).arg(static_cast<int>(way));
        common::LangIndex = way == Way::AltFrench || way == Way::AltFrenchClassic ? 1 : 0;
        // French in both looks: the classic form's menu bar holds hot keys of its own.
        shell::SetMainLook(way == Way::AltFrench);
        dialogs->Answer(common::GetResString(2022), "1", 1);  // the exit question: Yes
        shell::ShowForm(MenuForm::frmMenuHdr);
        // The jury screen comes up after its options window, as the program shows it: the
        // box gets the focus back from a window closing, not from a move on the form.
        const bool jury = std::string(screen.extension) == "JRY";
        menus::ShowJuryOptionsDialog = [] { racefile::frmOptJry::ShowModal(); };
        if (jury)
          WhenModal<racefile::frmOptJry>(
              [](racefile::frmOptJry* w) { QTest::keyClick(w->Command1(), Qt::Key_Return); });
        QTest::mouseClick(
            menus::MenuWindow(MenuForm::frmMenuHdr)->findChild<QPushButton*>(screen.button),
            Qt::LeftButton);
        entry::frmEntry* form = entry::frmEntry::Current();
        QVERIFY2(form, qPrintable(what));
        QLineEdit* box = form->Box(entry::BoxOfField(screen.field));
        QTRY_VERIFY2(box->hasFocus(), qPrintable(what));
        HideMainMenu();
        // An official or course setter is a first name, a last name and a nation.
        const QString marker = QString("TYPED") + QChar('A' + n / 26) + QChar('A' + n % 26);
        const bool person = jury || std::string(screen.extension) == "FOR";
        const QString typed = person ? "ANNA " + marker + " CAN" : marker;
        box->selectAll();
        QTest::keyClicks(box, typed);
        switch (way) {
          case Way::AltEnglish: QTest::keyClick(box, Qt::Key_S, Qt::AltModifier); break;
          case Way::AltFrench:
          case Way::AltFrenchClassic: QTest::keyClick(box, Qt::Key_E, Qt::AltModifier); break;
          case Way::Click: QTest::mouseClick(form->Command1(), Qt::LeftButton); break;
          case Way::EnterOnButton:
            form->Command1()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(form->Command1(), Qt::Key_Return);
            break;
          case Way::MenuSave: form->findChild<QAction*>("mnuSave")->trigger(); break;
          case Way::ExitYes: QTest::keyClick(box, Qt::Key_X, Qt::AltModifier); break;
          case Way::MenuExitYes: form->findChild<QAction*>("mnuExit")->trigger(); break;
        }
        QTRY_VERIFY2(!entry::frmEntry::Current(), qPrintable(what));
        const std::string file =
            testsupport::ReadFileBytes(races.file(std::string("SL1.") + screen.extension));
        QVERIFY2(file.find(platform::FromQString(marker)) != std::string::npos, qPrintable(what));
      }
    }
    // A refused value keeps the focus in its box and saves nothing, whatever saves.
    const std::string jury = testsupport::ReadFileBytes(races.file("SL1.JRY"));
    shell::ShowForm(MenuForm::frmMenuHdr);
    WhenModal<racefile::frmOptJry>(
        [](racefile::frmOptJry* w) { QTest::keyClick(w->Command1(), Qt::Key_Return); });
    QTest::mouseClick(menus::MenuWindow(MenuForm::frmMenuHdr)->findChild<QPushButton*>("Command3"),
                      Qt::LeftButton);
    entry::frmEntry* form = entry::frmEntry::Current();
    QVERIFY(form);
    QTRY_VERIFY(form->Box(1)->hasFocus());
    form->Box(1)->selectAll();
    QTest::keyClicks(form->Box(1), "REFUSED");
    QTest::keyClick(form->Box(1), Qt::Key_S, Qt::AltModifier);
    QTest::qWait(300);
    QCOMPARE(entry::frmEntry::Current(), form);
    QCOMPARE(QApplication::focusWidget(), form->Box(1));
    QCOMPARE(testsupport::ReadFileBytes(races.file("SL1.JRY")), jury);
    common::LangIndex = 0;
    shell::SetMainLook(false);
  }

  // The racer screens saved at once by the save key in English and in French: a racer's
  // club on Edit Racer, a bib on bib entry, a run-1 time; each reaches the racer file.
  void racerScreensSavedByTheHotKeyStoreTheBoxBeingTyped() {
    TwoDrawnRacers();
    auto stored = [this](int record, int field) {
      racefile::RacerRecord r;
      [&] { QVERIFY(racefile::ReadRacerFileRecord(races.file("SL1.RCR"), record, r)); }();
      return QString::fromStdString(Trimmed(r, field));
    };
    auto pickSecond = [] {
      WhenModal<racers::frmPickList>([](racers::frmPickList* w) {
        w->List1()->setCurrentRow(1);
        QTest::keyClick(w->List1(), Qt::Key_Return);
      });
    };
    auto leavePickList = [] {
      WhenModal<racers::frmPickList>(
          [](racers::frmPickList* w) { QTest::mouseClick(w->Command1(), Qt::LeftButton); });
    };
    for (const int language : {0, 1}) {
      common::LangIndex = language;
      shell::SetMainLook(language == 1);
      const Qt::Key saveKey = language == 0 ? Qt::Key_S : Qt::Key_E;
      const QString club = language == 0 ? "XYZ" : "QRS";

      pickSecond();
      OpenEntriesCommand("Command5");
      entry::frmEntry* form = entry::frmEntry::Current();
      QVERIFY(form);
      QLineEdit* clubBox = form->Box(entry::BoxOfField(3));
      QTRY_COMPARE(clubBox->text().isEmpty(), false);
      clubBox->setFocus(Qt::MouseFocusReason);
      clubBox->selectAll();
      QTest::keyClicks(clubBox, club);
      leavePickList();
      HideMainMenu();
      QTest::keyClick(clubBox, saveKey, Qt::AltModifier);
      QTRY_COMPARE(stored(2, 3), club);
      QTest::mouseClick(form->Command2(), Qt::LeftButton);
      QTRY_VERIFY(!entry::frmEntry::Current());

      const QString bib = language == 0 ? "18" : "28";
      dialogs->Answer(common::GetResString(2017), "1");  // derived files go: yes
      pickSecond();
      shell::ShowForm(MenuForm::frmMenuDrw);
      menus::MenuInputBibsAndStartPositions(MenuForm::frmMenuDrw);
      form = entry::frmEntry::Current();
      QVERIFY(form);
      QLineEdit* bibBox = form->Box(entry::BoxOfField(5));
      QTRY_VERIFY(bibBox->hasFocus() || form->Box(entry::BoxOfField(1))->hasFocus());
      QTRY_COMPARE(form->Box(1)->text().trimmed(), QString("WONG Peter"));
      // The form's own moves after the pick (to the bib box, which proposes a bib) end first.
      QTest::qWait(100);
      bibBox->setFocus(Qt::MouseFocusReason);
      QTest::qWait(0);
      bibBox->selectAll();
      QTest::keyClicks(bibBox, bib);
      leavePickList();
      HideMainMenu();
      QTest::keyClick(bibBox, saveKey, Qt::AltModifier);
      QTRY_COMPARE(stored(2, 5), bib);
      dialogs->Answer("", "1");
      QTest::mouseClick(form->Command2(), Qt::LeftButton);
      QTRY_VERIFY(!entry::frmEntry::Current());

      const char* time = language == 0 ? "45.10" : "52.30";
      shell::ShowForm(MenuForm::frmMenuRuns);
      menus::MenuInputRun1Times(MenuForm::frmMenuRuns);
      form = entry::frmEntry::Current();
      QVERIFY(form);
      QTRY_COMPARE(QApplication::focusWidget(), form->Box(1));
      QTest::qWait(0);
      QTest::keyClicks(form->Box(1), "7");
      QTest::keyClick(form->Box(1), Qt::Key_Return);
      QLineEdit* timeBox = form->Box(entry::BoxOfField(17));
      QTRY_COMPARE(QApplication::focusWidget(), timeBox);
      QTest::qWait(0);
      QTest::keyClicks(timeBox, time);
      HideMainMenu();
      QTest::keyClick(timeBox, saveKey, Qt::AltModifier);
      racefile::RacerRecord r;
      QTRY_VERIFY(racefile::ReadRacerFileRecord(races.file("SL1.RCR"), 1, r) &&
                  QString::number(r.Single(15), 'f', 2) == QString(time));
      QTest::mouseClick(form->Command2(), Qt::LeftButton);
      QTRY_VERIFY(!entry::frmEntry::Current());
    }
    common::LangIndex = 0;
    shell::SetMainLook(false);
  }

  // Field help speaks the language chosen in the preferences as soon as it is confirmed,
  // without a restart: the help box of the first header box shows the French text.
  void helpSpeaksTheLanguageJustChosen() {
    common::LangList = "01";
    shell::LoadFieldHelpTexts();
    shell::FieldHelpOn = 1;
    OpenHeaderEntry();
    entry::frmEntry* form = entry::frmEntry::Current();
    QVERIFY(form);
    QTRY_COMPARE(QApplication::focusWidget(), form->Box(1));
    QTRY_VERIFY(form->HelpBox()->isVisible());
    const QString english = form->HelpBox()->toPlainText();
    QVERIFY(!english.isEmpty());
    QTest::mouseClick(form->Command2(), Qt::LeftButton);
    QTRY_VERIFY(!entry::frmEntry::Current());

    shell::Preferences preferences;
    QCOMPARE(preferences.ChooseLanguage(1), 1);
    preferences.Confirm();
    OpenHeaderEntry();
    form = entry::frmEntry::Current();
    QVERIFY(form);
    QTRY_COMPARE(QApplication::focusWidget(), form->Box(1));
    QTRY_VERIFY(form->HelpBox()->isVisible());
    const QString french = form->HelpBox()->toPlainText();
    QVERIFY(french != english);
    QCOMPARE(french.simplified(),
             platform::ToQString(common::TrimStr(entry::BoxHelpText(1))).simplified());
    if (const QString folder = qEnvironmentVariable("TRIV_UI_SHOTS"); !folder.isEmpty())
      form->window()->grab().save(folder + "/header-help-french.png");
    common::LangIndex = 0;
    QCOMPARE(platform::ToQString(common::TrimStr(entry::BoxHelpText(1))).simplified(),
             english.simplified());
  }

 private:
  // Two racers with bibs 7 and 8 at start positions 1 and 2, and the run-1 start list.
  void TwoDrawnRacers() {
    auto racer = [](const char* name, const char* card, const char* bib, const char* start) {
      racefile::RacerRecord record;
      record.SetBytes(entryrace::RacerBytes(name, card, "ASC", "2008"));
      record.SetText(5, bib);
      record.SetText(6, start);
      return record.Bytes();
    };
    testsupport::WriteFileBytes(
        races.file("SL1.RCR"),
        racer("SMITH John", "1234567", "7", "1") + racer("WONG Peter", "4567890", "8", "2"));
    testsupport::WriteFileBytes(races.file("SL1.RN1"), "LIST\r\n");
  }
  void OpenEntriesCommand(const char* button) {
    shell::ShowForm(MenuForm::frmMenuEnt);
    auto* menu = menus::MenuWindow(MenuForm::frmMenuEnt);
    QVERIFY(menu);
    QTest::mouseClick(menu->findChild<QPushButton*>(button), Qt::LeftButton);
  }
  // Key events that carry letters outside Latin-1, which QTest's key names cannot give.
  static void TypeUnicode(QWidget* box, const QString& text) {
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &release);
    }
  }
  // The name dialog at the keyboard: Enter from the last name to the first names, from
  // there to Next, and Enter on Next; its buttons lie inside it.
  static void NameDialogByKeys(const char* last, const char* first) {
    WhenModal<entry::frmGetName>([last, first](entry::frmGetName* w) {
      for (QPushButton* b : {w->CmdNext(), w->CmdCancel(), w->CmdViewRacers()})
        QVERIFY(w->rect().contains(b->geometry()));
      QTest::keyClicks(w->TxtLastName(), last);
      QTest::keyClick(w->TxtLastName(), Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget(), w->TxtFrstName());
      QTest::keyClicks(w->TxtFrstName(), first);
      QTest::keyClick(w->TxtFrstName(), Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget(), w->CmdNext());
      QTest::keyClick(w->CmdNext(), Qt::Key_Return);
    });
  }
  // The box of the field has the focus; the text typed, then Enter.
  static void EnterIn(entry::frmEntry* form, int field, const char* text) {
    const int box = entry::BoxOfField(field);
    QTRY_COMPARE(QApplication::focusWidget(), form->Box(box));
    // Keys sent by a test skip the event queue: what the window posted before them (a
    // focus move waiting for an activation) runs first, as it would before typed keys.
    QTest::qWait(0);
    QTRY_COMPARE(QApplication::focusWidget(), form->Box(box));
    if (text) QTest::keyClicks(form->Box(box), text);
    QTest::keyClick(form->Box(box), Qt::Key_Return);
  }
  static void NameDialogTypes(const char* last, const char* first) {
    WhenModal<entry::frmGetName>([last, first](entry::frmGetName* w) {
      QTest::keyClicks(w->TxtLastName(), last);
      QTest::keyClick(w->TxtLastName(), Qt::Key_Return);
      QTest::keyClicks(w->TxtFrstName(), first);
      QTest::mouseClick(w->CmdNext(), Qt::LeftButton);
    });
  }
  // From box 2 on, Enter from box to box: the card, the gender, the birth year, and the
  // slalom points in the seed-points window, which the points box opens; then the focus
  // is on Save.
  static void TypeRacer(entry::frmEntry* form, const char* card, const char* year,
                        const char* points) {
    auto enterIn = [form](int field, const char* text) { EnterIn(form, field, text); };
    enterIn(20, nullptr);
    enterIn(2, card);
    enterIn(21, "M");
    enterIn(19, year);
    enterIn(3, nullptr);
    enterIn(8, nullptr);
    const QString slalom(points);
    WhenModal<racers::frmPointsEntry>([slalom](racers::frmPointsEntry* w) {
      QTest::keyClicks(w->Box(2), slalom);
      QTest::mouseClick(w->Command1(), Qt::LeftButton);
    });
    enterIn(35, nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), form->Command1());
  }

  // The header menu's button (Command2 the titles and parameters, Command5 the weather).
  void OpenHeaderEntry(const char* button = "Command2") {
    shell::ShowForm(MenuForm::frmMenuHdr);
    auto* menu = menus::MenuWindow(MenuForm::frmMenuHdr);
    QVERIFY(menu);
    QTest::mouseClick(menu->findChild<QPushButton*>(button), Qt::LeftButton);
  }
  // The main menu, which these tests leave shown under the form, holds hot keys of its own
  // (Alt+X, and Alt+E while its captions stay English under a change of language): the
  // form's keys alone.
  static void HideMainMenu() {
    if (QWidget* main = menus::MenuWindow(MenuForm::frmMenuMain)) main->hide();
  }

  testsupport::TempDir races, lists;
  shell::frmMain* window = nullptr;
  std::unique_ptr<testsupport::ScriptedDialogs> dialogs;
};

QTEST_MAIN(EntryTest)
#include "frmEntryTest.moc"
