// The menu windows the host makes, in French (texts of our own): no two captions that one
// window shows at once share a hot key, for every classic menu window and every page of the
// tabbed menu, over the race kinds that change their captions.
#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <map>

#include "MenuWindowHarness.h"
#include "common/StringTable.h"
#include "menus/TabMenu.h"

namespace {

using shell::MenuForm;

// The key of a caption's hot key ('\0' for none): the letter after a lone "&".
QChar HotKeyOf(const QString& caption) {
  for (int i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return caption[i + 1].toLower();
  }
  return QChar();
}

// The captions of the buttons on view and of the menu bar's top level.
QStringList CaptionsOnView(QWidget* window, QMenuBar* bar) {
  QStringList captions;
  for (QPushButton* button : window->findChildren<QPushButton*>())
    if (button->isVisibleTo(window)) captions << button->text();
  if (bar)
    for (QAction* action : bar->actions())
      if (action->isVisible()) captions << action->text();
  return captions;
}

// "a caption and another share alt+x", one line per clash.
QString Clashes(const QString& where, const QStringList& captions) {
  std::map<QChar, QString> seen;
  QString found;
  for (const QString& caption : captions) {
    const QChar key = HotKeyOf(caption);
    if (key.isNull()) continue;
    auto [it, fresh] = seen.emplace(key, caption);
    if (!fresh)
      found += QString("%1: \"%2\" and \"%3\" share Alt+%4\n").arg(where, it->second, caption, key);
  }
  return found;
}

constexpr MenuForm kClassicForms[] = {
    MenuForm::frmMenuMain, MenuForm::frmMenuHdr,  MenuForm::frmMenuEnt,   MenuForm::frmMenuDrw,
    MenuForm::frmMenuTms,  MenuForm::frmMenuRuns, MenuForm::frmMenuRunD,  MenuForm::frmMenuClc,
    MenuForm::frmMenuRpt,  MenuForm::frmMenuSpc,  MenuForm::frmMenuRePrt, MenuForm::frmMenuOfc,
    MenuForm::frmMenuUfc,  MenuForm::frmMenuLstd, MenuForm::frmMenuLsts,  MenuForm::frmMenuOut};

// The race kinds whose captions differ: a FIS slalom, a ski cross, a league slalom and a
// national downhill.
constexpr struct {
  const char* discipline;
  const char* level;
} kRaceKinds[] = {{"SL", "FIS"}, {"SX", "NAT"}, {"SL", "LGR"}, {" D", "NAT"}};

}  // namespace

class MenuHostTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void cleanup() { harness.TearDown(); }

  void noTwoFrenchCaptionsOfAClassicMenuWindowShareAHotKey() {
    QString clashes;
    for (const auto& kind : kRaceKinds) {
      harness.SetUp(false);
      common::LangIndex = 1;
      harness.Header(kind.discipline, kind.level);
      QVERIFY(harness.OpenRace());
      for (MenuForm form : kClassicForms) {
        shell::ShowForm(form);
        QVERIFY(uitest::MenuWindowHarness::WaitShown(form));
        QWidget* window = menus::MenuWindow(form);
        const QString where = QString("%1 (%2 %3)")
                                  .arg(QString::fromStdString(shell::MenuFormName(form)),
                                       kind.discipline, kind.level);
        const QStringList captions = CaptionsOnView(window, window->findChild<QMenuBar*>());
        QVERIFY2(captions.contains(QString::fromUtf8("&Fichier")), qPrintable(where));
        clashes += Clashes(where, captions);
        if (form != MenuForm::frmMenuMain) shell::UnloadForm(form);
      }
      harness.TearDown();
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes));
  }

  void noTwoFrenchCaptionsOfATabbedMenuPageShareAHotKey() {
    QString clashes;
    for (const auto& kind : kRaceKinds) {
      harness.SetUp(true);
      common::LangIndex = 1;
      // The main window captioned and the tabbed menu made anew in French.
      shell::RecaptionMainWindow();
      shell::UnloadForm(MenuForm::frmMenuTab);
      shell::Windows.showTabMenu();
      harness.Header(kind.discipline, kind.level);
      QVERIFY(harness.OpenRace());
      menus::frmMenuTab* tabs = uitest::MenuWindowHarness::Tabs();
      QVERIFY(tabs);
      // The race kind's captions come with the tab changes.
      for (int tab : {2, 5, 7, 8, 1}) uitest::MenuWindowHarness::ClickTab(tab);
      QMenuBar* bar = harness.window->findChild<QMenuBar*>();
      for (int frame : menus::TabPageFrames()) {
        for (int other : menus::TabPageFrames())
          shell::Control(MenuForm::frmMenuTab, shell::FrameControl(other)).visible = other == frame;
        shell::NotifyMenuForms();
        QVERIFY(tabs->Frame(frame)->isVisibleTo(tabs));
        const QString where =
            QString("page %1 (%2 %3)").arg(frame).arg(kind.discipline).arg(kind.level);
        QStringList captions = CaptionsOnView(tabs, nullptr);
        for (QAction* action : bar->actions())
          if (action->isVisible()) captions << action->text();
        QVERIFY2(captions.contains(QString::fromUtf8("&Fichier")), qPrintable(where));
        clashes += Clashes(where, captions);
      }
      harness.TearDown();
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes));
  }

 private:
  uitest::MenuWindowHarness harness;
};

QTEST_MAIN(MenuHostTest)
#include "QtMenuHostTest.moc"
