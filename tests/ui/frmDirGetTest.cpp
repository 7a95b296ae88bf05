// The folder picker: the folder it starts in, the files it lists, a new folder, Okay and
// Cancel, shown through the folder chooser.
#include <QFileSystemModel>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QTreeView>
#include <QtTest>
#include <filesystem>

#include "ModalHelpers.h"
#include "common/DialogScaling.h"
#include "common/StringTable.h"
#include "platform/Settings.h"
#include "racefile/RaceChooser.h"
#include "session/ShellState.h"
#include "shell/frmDirGet.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

// Checks the folder picker, first as a bare window and then through ChooseFolder, which opens it
// modally and returns the chosen path, or an empty string when nothing is chosen. ChooseFolder
// blocks, so each test sets its WhenModal callback first and the callback must close the picker.
// The setting named by the third argument links the calls: it gives the start folder, Okay stores
// the new choice in it and Cancel leaves it alone.
class DirGetTest : public QObject {
  Q_OBJECT
 private slots:
  // Runs once before the tests, so the settings they save go to a temporary home.
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void init() {
    testsupport::ResetAllState();
    shell::frmDirGet::Install();
  }
  void cleanup() { testsupport::ResetAllState(); }

  void startsInTheRememberedFolderAndListsTheFilesOfThePattern() {
    testsupport::TempDir dir;
    testsupport::WriteFileBytes(dir.file("SL1.RCR"), "x");
    testsupport::WriteFileBytes(dir.file("gs2.rcr"), "x");
    testsupport::WriteFileBytes(dir.file("SL1.HDR"), "x");
    shell::frmDirGet window;
    window.SetCurrentFolder(dir.path().string());
    window.SetPattern("*.RCR");
    // The pattern ignores case: gs2.rcr counts, SL1.HDR does not.
    QCOMPARE(window.filelist()->count(), 2);
    // Capitals sort ahead of small letters here; an order blind to case would put gs2.rcr first.
    QCOMPARE(window.filelist()->item(0)->text(), QString("SL1.RCR"));
    QCOMPARE(window.cmdAccept()->text(), QString("&Okay"));
    QCOMPARE(window.cmdCancel()->text(), QString("&Cancel"));
    QCOMPARE(window.TvDir()->geometry(), QRect(8, 32, 273, 240));
  }

  // Over the main window the picker is fitted, and grows so Okay and Cancel are whole; with
  // nothing remembered it starts in the data folder, not at the root.
  void fitsOverTheMainWindowAndStartsInTheDataFolder() {
    testsupport::TempDir data;
    // No "Triv Outputs" folder is saved in this test, so the picker has to fall back on this one.
    shell::DataFolder = data.folder();
    common::ScaleForms = true;
    QWidget main;
    main.setObjectName("frmMain");
    main.setGeometry(300, 200, 833, 573);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    bool acted = false;
    WhenModal<shell::frmDirGet>([&](shell::frmDirGet* window) {
      acted = true;
      // Compares the folders themselves, so a different spelling of the same path passes.
      QVERIFY(fs::equivalent(window->CurrentFolder(), data.folder()));
      // Each control must lie wholly inside the picker; one cut at the edge fails under its object
      // name.
      for (QWidget* w :
           {static_cast<QWidget*>(window->cmdAccept()), static_cast<QWidget*>(window->cmdCancel()),
            static_cast<QWidget*>(window->TvDir())})
        QVERIFY2(window->rect().contains(w->geometry()), qPrintable(w->objectName()));
      // Only the centre has to be over the main window, as the picker may reach past its edges.
      QVERIFY(main.geometry().contains(window->geometry().center()));
      QTest::mouseClick(window->cmdCancel(), Qt::LeftButton);
    });
    QCOMPARE(shell::ChooseFolder("XML Folder", "*.xml", "Triv Outputs"), std::string());
    QVERIFY(acted);
  }

  void newFolderIsMadeInATemporaryFolderAndReturned() {
    testsupport::TempDir dir;
    // The setting is written before the picker opens, because it decides the start folder.
    platform::SaveSetting(common::kProgramTitle, "Paths", "Exchange Paths", dir.path().string());
    testsupport::ScriptedDialogs dialogs;
    // Answers the name prompt that the toolbar action raises while the picker is open.
    dialogs.Answer("Enter New Folder Name", "Spring");
    bool acted = false;
    WhenModal<shell::frmDirGet>([&](shell::frmDirGet* window) {
      acted = true;
      QCOMPARE(window->windowTitle(), QString("Ladder Folder"));
      QCOMPARE(window->CurrentFolder(), dir.path().string());
      window->Toolbar1()->actions().first()->trigger();
      // The new folder is entered as soon as it is made, so Okay returns it without a click in the
      // tree.
      QCOMPARE(window->CurrentFolder(), dir.file("Spring"));
      QCOMPARE(window->filelist()->count(), 0);
      QTest::mouseClick(window->cmdAccept(), Qt::LeftButton);
    });
    const std::string chosen = shell::ChooseFolder("Ladder Folder", "*.Ldr", "Exchange Paths");
    QVERIFY(acted);
    QCOMPARE(chosen, dir.file("Spring"));
    QVERIFY(fs::is_directory(dir.file("Spring")));
    // Okay also remembers the choice: the setting moves from the parent to "Spring".
    QCOMPARE(platform::GetSetting(common::kProgramTitle, "Paths", "Exchange Paths"),
             dir.file("Spring"));
  }

  void cancelAndTheCloseBoxChooseNothing() {
    testsupport::TempDir dir;
    platform::SaveSetting(common::kProgramTitle, "Paths", "Triv Outputs", dir.path().string());
    WhenModal<shell::frmDirGet>(
        [](shell::frmDirGet* window) { QTest::mouseClick(window->cmdCancel(), Qt::LeftButton); });
    QCOMPARE(shell::ChooseFolder("Output", "*.csv", "Triv Outputs"), std::string());
    // The close box counts as Cancel: an empty answer, and the setting still names the old folder.
    WhenModal<shell::frmDirGet>([](shell::frmDirGet* window) { window->close(); });
    QCOMPARE(shell::ChooseFolder("Output", "*.csv", "Triv Outputs"), std::string());
    QCOMPARE(platform::GetSetting(common::kProgramTitle, "Paths", "Triv Outputs"),
             dir.path().string());
  }

  // Folders read after the start (many siblings above it) push it down; the tree keeps it
  // selected and in view.
  void theRememberedFolderIsSelectedAndStaysInView() {
    testsupport::TempDir dir;
    // A1000 to A1199 all sort above ZZ, far more rows than the tree can show at once.
    for (int i = 0; i < 200; ++i) fs::create_directories(dir.file("A" + std::to_string(1000 + i)));
    // Nested one level down, so ZZ has to be opened before the folder has a row to select.
    const std::string folder = dir.file("ZZ/Outputs");
    fs::create_directories(folder);
    platform::SaveSetting(common::kProgramTitle, "Paths", "Triv Outputs", folder);
    bool acted = false;
    WhenModal<shell::frmDirGet>([&](shell::frmDirGet* window) {
      acted = true;
      QTreeView* tree = window->TvDir();
      // True when the current row is the remembered folder and its whole rectangle lies in the
      // viewport; a row partly scrolled off does not count.
      const auto inView = [tree, &folder] {
        const QModelIndex current = tree->currentIndex();
        return current.isValid() &&
               fs::equivalent(current.data(QFileSystemModel::FilePathRole).toString().toStdString(),
                              folder) &&
               tree->viewport()->rect().contains(tree->visualRect(current));
      };
      // QFileSystemModel reads folders in a background thread, so the row may take a while to
      // appear.
      QVERIFY(QTest::qWaitFor(inView, 10000));
      QTest::qWait(400);  // what is read later does not take it out of view
      QVERIFY(inView());
      QTest::mouseClick(window->cmdAccept(), Qt::LeftButton);
    });
    QCOMPARE(shell::ChooseFolder("Output", "*.csv", "Triv Outputs"), folder);
    QVERIFY(acted);
  }

  void okayWithoutTouchingTheTreeGivesTheStartFolder() {
    testsupport::TempDir dir;
    platform::SaveSetting(common::kProgramTitle, "Paths", "Triv Outputs", dir.path().string());
    WhenModal<shell::frmDirGet>(
        [](shell::frmDirGet* window) { QTest::mouseClick(window->cmdAccept(), Qt::LeftButton); });
    // The start folder counts as chosen although no row was clicked, and its path comes back
    // spelled as it was saved.
    QCOMPARE(shell::ChooseFolder("Output", "*.csv", "Triv Outputs"), dir.path().string());
  }
};

QTEST_MAIN(DirGetTest)
#include "frmDirGetTest.moc"
