// The entry form on screen over a fixture race: the header entry opened from the header
// menu, titles and a date typed, Enter from box to box and around, Shift+Tab on box 1, a
// refused discipline that keeps the focus, the save and the values shown again when the
// form is opened once more.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "ModalHelpers.h"
#include "common/TextHelpers.h"
#include "entry/EntryFormState.h"
#include "entry/EntryModes.h"
#include "entry/frmEntry.h"
#include "entry/frmGetName.h"
#include "menus/MenuInstall.h"
#include "menus/QtMenuHost.h"
#include "platform/QtText.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "shell/MainWindowCommands.h"
#include "shell/MenuState.h"
#include "shell/RaceChooser.h"
#include "shell/ShellState.h"
#include "shell/StatusCommands.h"
#include "shell/frmMain.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using shell::MenuForm;

std::string Left(const std::string& text, size_t width) {
  std::string s = text.substr(0, width);
  s.resize(width, ' ');
  return s;
}

// A national men's slalom with its titles, date and place.
std::string HeaderBytes() {
  return Left("ALPINE SKI CLUB", 65) + Left("SPRING CUP", 65) + Left("", 3 * 65) +
         Left("XXX" + Left("12-03-2026/ MONT TREMBLANT", 43) + " SMNAT1000.00 0 00", 65) +
         Left("FOOTER 1", 65) + Left("", 3 * 65);
}

}  // namespace

class EntryTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void init() {
    testsupport::ResetAllState();
    testsupport::WriteFileBytes(races.file("SL1.HDR"), HeaderBytes());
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

 private:
  void OpenHeaderEntry() {
    shell::ShowForm(MenuForm::frmMenuHdr);
    auto* menu = menus::MenuWindow(MenuForm::frmMenuHdr);
    QVERIFY(menu);
    QTest::mouseClick(menu->findChild<QPushButton*>("Command2"), Qt::LeftButton);
  }

  testsupport::TempDir races;
  shell::frmMain* window = nullptr;
  std::unique_ptr<testsupport::ScriptedDialogs> dialogs;
};

QTEST_MAIN(EntryTest)
#include "frmEntryTest.moc"
