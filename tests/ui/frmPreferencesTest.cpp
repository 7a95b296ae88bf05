// The preferences window: what it shows at load, and what each choice stores.
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "common/QtFormTranslation.h"
#include "common/StringTable.h"
#include "platform/QtText.h"
#include "platform/Settings.h"
#include "reports/PageSettings.h"
#include "session/ShellState.h"
#include "shell/MainWindowCommands.h"
#include "shell/Preferences.h"
#include "shell/StatusCommands.h"
#include "shell/frmMain.h"
#include "shell/frmPreferences.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

std::string Setting(const std::string& key) {
  return platform::GetSetting(common::kProgramTitle, "Settings", key, "<none>");
}
void Store(const std::string& key, const std::string& value) {
  platform::SaveSetting(common::kProgramTitle, "Settings", key, value);
}

// A click on the option's mark (a click beside a short caption misses it).
void Click(QRadioButton* option) {
  // The point is in the option's own coordinates: 8 pixels from its left edge and halfway down, so
  // (8, 12) for an option 24 pixels high.
  QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

}  // namespace

class PreferencesTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test runs this once, ahead of the first init(), so the home is switched before a test
  // touches any setting.
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void init() {
    testsupport::ResetAllState();
    reports::ApplyPageDefaults();
    // One digit for each language offered: with "01" the third option is disabled, and "012" makes
    // it clickable.
    common::LangList = "01";
  }
  void cleanup() { testsupport::ResetAllState(); }

  void showsTheChoicesInForce() {
    shell::FieldHelpOn = 1;
    // This window is never shown, so texts, marks and positions must be right as soon as the
    // constructor returns.
    shell::frmPreferences window;
    QCOMPARE(window.windowTitle(), QString("Preferences"));
    QCOMPARE(window.EntryHelp(1)->text(), QString("Field Help On"));
    QCOMPARE(window.BlankLines(1)->text(), QString("Print THREE Blank Lines"));
    QCOMPARE(window.TrivLang(1)->text(), QString("Francais"));
    QCOMPARE(window.Command1()->text(), QString("&Okay"));
    QVERIFY(window.EntryHelp(1)->isChecked());
    QVERIFY2(window.BlankLines(1)->isChecked(), "the defaults print three lines");
    QVERIFY(window.TrivLang(0)->isChecked());
    QVERIFY(window.TrivLang(1)->isEnabled());
    QVERIFY2(!window.TrivLang(2)->isEnabled(), "Deutsch is not offered");
    QCOMPARE(window.Command1()->geometry(), QRect(56, 276, 89, 33));
  }

  void choicesAreStoredWhenClicked() {
    shell::frmPreferences window;
    window.show();
    // Showing a window is asynchronous; the wait makes sure the options are laid out and on screen
    // before they are clicked.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Click(window.EntryHelp(1));
    QCOMPARE(Setting("Field Help"), std::string("1"));
    QCOMPARE(shell::FieldHelpOn, 1);
    Click(window.EntryHelp(0));
    QCOMPARE(Setting("Field Help"), std::string("0"));

    // Planted so that the switch to three lines further down can prove that it leaves this key at
    // 0 while the listed reports go to 3.
    Store("BRDTopPge", "0");
    Click(window.BlankLines(0));
    for (const char* code : shell::BlankLineReportCodes())
      QCOMPARE(Setting(std::string(code) + "TopPge"), std::string("0"));
    // Keys with other endings must not take on the 0 just written to the TopPge keys.
    QCOMPARE(Setting("CLCSzeFnt"), std::string("9.5"));
    QCOMPARE(Setting("PTSLftMrg"), std::string(".5"));
    QCOMPARE(Setting("CRDTopPge"), std::string("0"));  // not on the list
    Store("OFCTopPge", "7");                           // the choice already made rewrites nothing
    // QRadioButton still emits clicked, but not toggled, when a checked option is clicked again.
    // The planted 7 would be overwritten by a handler that stored on such a click.
    Click(window.BlankLines(0));
    QCOMPARE(Setting("OFCTopPge"), std::string("7"));
    Click(window.BlankLines(1));
    for (const char* code : shell::BlankLineReportCodes())
      QCOMPARE(Setting(std::string(code) + "TopPge"), std::string("3"));
    QCOMPARE(Setting("BRDTopPge"), std::string("0"));
    QCOMPARE(Setting("Language"), std::string("<none>"));  // only Okay stores the language
  }

  void germanWithoutTextsThenOkayKeepsTheOpeningLanguage() {
    common::LangList = "012";
    common::LangIndex = 1;
    Store("Language", "1");
    // Declared ahead of the window, so it is in place when the click raises the message and is
    // destroyed after the window.
    testsupport::ScriptedDialogs dialogs;
    shell::frmPreferences window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.TrivLang(1)->isChecked());
    // The stored language goes from 1 to 0 and back to 1: this click falls back to English in the
    // store, while LangIndex and the marked option return to French, and Okay then stores that
    // French choice.
    Click(window.TrivLang(2));
    QVERIFY(dialogs.WasAsked("Requested Language Not Yet Available"));
    QVERIFY(window.TrivLang(1)->isChecked());
    QVERIFY(!window.TrivLang(2)->isEnabled());
    QCOMPARE(common::LangIndex, 1);
    QCOMPARE(Setting("Language"), std::string("0"));  // the fallback stored English
    QTest::mouseClick(window.Command1(), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(Setting("Language"), std::string("1"));
  }

  void frenchThenOkayStoresItAndCaptionsTheMainWindow() {
    Store("Language", "0");
    shell::frmMain main;
    shell::MainWindowLoad();
    shell::SetMainLook(false);
    QCOMPARE(main.mnuFile()->title(), QString("&File"));
    shell::frmPreferences window(&main);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Click(window.TrivLang(1));
    // The click alone moves LangIndex; the stored setting and the captions are checked after Okay.
    QCOMPARE(common::LangIndex, 1);
    QTest::mouseClick(window.Command1(), Qt::LeftButton);
    QCOMPARE(Setting("Language"), std::string("1"));
    QCOMPARE(main.mnuFile()->title(), QString::fromUtf8("&Fichier"));
    QCOMPARE(common::CapYes, std::string("&Oui"));
  }

  // The windows on screen switch at once, menus and tool tips included (their numbers were
  // already replaced by English texts); the entry form keeps its captions.
  void frenchThenOkaySwitchesTheOpenWindowsAtOnce() {
    Store("Language", "0");
    // A small window that carries text numbers in both forms: as a tag property on the label and
    // the button, and as the text itself in the menu title and the tool tip. TranslateForm() puts
    // the English texts in before the window is shown.
    struct Open {
      QWidget window;
      QLabel* label;
      QMenu* menu;
      QPushButton* button;
      explicit Open(const char* name) {
        // The name is the sole difference between the two windows built below, so it decides which
        // one is recaptioned.
        window.setObjectName(name);
        label = new QLabel(&window);
        label->setObjectName("lblTitle");
        label->setProperty(common::kTagProperty, "2127");
        auto* bar = new QMenuBar(&window);
        bar->setObjectName("MenuBar");
        menu = bar->addMenu("1004");
        button = new QPushButton(&window);
        button->setObjectName("Command1");
        button->setProperty(common::kTagProperty, "1082");
        button->setToolTip("1004");
        common::TranslateForm(&window);
        window.show();
      }
    };
    Open menuWindow("frmMenuRpt");
    Open entryForm("frmEntry");
    QVERIFY(QTest::qWaitForWindowExposed(&menuWindow.window));
    QCOMPARE(menuWindow.menu->title(), QString("&File"));
    QCOMPARE(menuWindow.button->toolTip(), QString("&File"));

    shell::frmPreferences window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Click(window.TrivLang(1));
    QCOMPARE(menuWindow.menu->title(), QString("&File"));  // nothing changes before Okay
    QTest::mouseClick(window.Command1(), Qt::LeftButton);

    const QString french = platform::ToQString(common::GetResString(2127));
    // Guards the comparisons that follow: if the French lookup returned the English text, the
    // label would match without having been switched.
    QVERIFY(french != QString("Depress Okay to Continue"));
    QCOMPARE(menuWindow.label->text(), french);
    QCOMPARE(menuWindow.menu->title(), QString::fromUtf8("&Fichier"));
    QCOMPARE(menuWindow.button->text(), platform::ToQString(common::GetResString(1082)));
    QCOMPARE(menuWindow.button->toolTip(), QString::fromUtf8("&Fichier"));
    QCOMPARE(entryForm.label->text(), QString("Depress Okay to Continue"));
    QCOMPARE(entryForm.menu->title(), QString("&File"));

    // And back: the numbers were kept, so English returns too.
    shell::frmPreferences again;
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    Click(again.TrivLang(0));
    QTest::mouseClick(again.Command1(), Qt::LeftButton);
    QCOMPARE(menuWindow.label->text(), QString("Depress Okay to Continue"));
    QCOMPARE(menuWindow.menu->title(), QString("&File"));
  }
};

// QTEST_MAIN creates the QApplication and runs the private slots in the order they are declared.
// The .moc include has to follow the class, because a Q_OBJECT class defined in a .cpp file needs
// its generated code in the same unit.
QTEST_MAIN(PreferencesTest)
#include "frmPreferencesTest.moc"
