// The Qt file dialog behind the choosers, as the ladder results load shows it: an open
// dialog titled by the load, listing ladder result files of any letter case, and the file
// picked there loaded into the race.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <filesystem>

#include "ModalHelpers.h"
#include "common/StringTable.h"
#include "racefile/HeaderFile.h"
#include "racefile/QtFileChooser.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "results/KalvoLoad.h"
#include "skicross/LadderResultsLoad.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

// act runs while the call that opened the dialog is still waiting in it. Arm this helper before
// that call, and let act end the dialog by accepting or rejecting it, or the call does not return.
// act is copied into the callback, which runs after this function has returned.
void WhenFileDialog(const std::function<void(QFileDialog*)>& act) {
  WhenModal<QDialog>([act](QDialog* window) {
    auto* dialog = qobject_cast<QFileDialog*>(window);
    QVERIFY(dialog);
    act(dialog);
  });
}

}  // namespace

class QtFileChooserTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { testsupport::ResetAllState(); }
  void cleanup() { testsupport::ResetAllState(); }

  void theLadderResultsLoadOpensResultFilesOfAnyCase() {
    testsupport::TempDir dir;
    // A men's race SX1 of ladder code M16 with one racer of ladder bib 22 (seed 2).
    std::string header =
        testsupport::ReadFileBytes(std::string(TRIV_TEST_DATA) + "/reports/SL1.HDR");
    // Each replacement puts in as many bytes as it takes out, two at offset 371 and three at 585,
    // so later offsets in the header stay where they were.
    header.replace(325 + 46, 2, "SX");
    header.replace(585, 3, "M16");
    testsupport::WriteFileBytes(dir.file("SX1.HDR"), header);
    racefile::RacerRecord racer;
    racer.SetText(1, "RACER 2");
    racer.SetText(23, "2");
    racer.SetText(42, "22");
    testsupport::WriteFileBytes(dir.file("SX1.RCR"), racer.Bytes());
    racefile::RaceFolder = dir.folder();
    racefile::RaceName = "SX1";
    racefile::HDRREAD(dir.file("SX1.HDR"), racefile::HeaderMode::Read);
    const std::string kalvo = dir.file("kalvo");
    std::filesystem::create_directories(kalvo);
    const std::string result =
        testsupport::ReadFileBytes(std::string(TRIV_TEST_DATA) + "/skicross/SX1-M16.MdL");
    // All eight files hold the same valid result, so only the name decides what is listed: six end
    // in mdl or fdl in some mix of case, while g.txt and h.MRC must stay hidden.
    for (const char* name :
         {"SX1-M16.MdL", "b.MDL", "c.mdl", "d.Mdl", "e.FdL", "f.fdl", "g.txt", "h.MRC"})
      testsupport::WriteFileBytes(kalvo + "/" + name, result);

    testsupport::ScriptedDialogs dialogs;
    shell::InstallQtFileDialog();
    QString title;
    bool open = false;
    QStringList shown;
    // Capturing locals by reference works because LoadLadderResults returns only after the dialog
    // has closed, while they are still alive.
    WhenFileDialog([&](QFileDialog* dialog) {
      title = dialog->windowTitle();
      open = dialog->acceptMode() == QFileDialog::AcceptOpen;
      dialog->setDirectory(QString::fromStdString(kalvo));
      auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
      QVERIFY(view);
      // Qt's file model reads a folder in the background, so the row count is retried until it
      // settles. Rows are counted under the view's root index because the model holds a whole tree
      // of folders.
      QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 6);
      for (int row = 0; row < 6; ++row)
        shown << view->model()->index(row, 0, view->rootIndex()).data().toString();
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QVERIFY(name);
      // The bare name is resolved against the directory set above, so setDirectory has to come
      // first.
      name->setText(QStringLiteral("SX1-M16.MdL"));
      // QFileDialog makes accept() protected, so it is called by name through the meta-object.
      QMetaObject::invokeMethod(dialog, "accept");
    });
    QVERIFY(skicross::LoadLadderResults());
    QCOMPARE(title, QStringLiteral("Load Kalvo Ladder Result"));
    QVERIFY(open);
    // The view has its own order. sort() compares by character code, capitals before small
    // letters, which puts SX1-M16.MdL ahead of b.MDL.
    shown.sort();
    QCOMPARE(shown, (QStringList{"SX1-M16.MdL", "b.MDL", "c.mdl", "d.Mdl", "e.FdL", "f.fdl"}));
    QVERIFY(dialogs.WasAsked("Kalvo Ladder file has been successfully Loaded"));
    QVERIFY(std::filesystem::exists(dir.file("SX1-M16.MRC")));
    racefile::RacerRecord stored;
    // Record numbers start at 1: the file was written with a single racer, and record 1 reads it
    // back. The result shows in field 44, padded on the left to three characters.
    QVERIFY(racefile::ReadRacerFileRecord(dir.file("SX1.RCR"), 1, stored));
    QCOMPARE(stored.Text(44), std::string("  1"));
  }

  // The timing-file load lists its filters by their own texts and still finds its files
  // whatever their letter case.
  void theTimingFileFilterShowsItsTextAndMatchesAnyCase() {
    // Two of the names differ only in case, so the file system must tell case apart for both to
    // exist.
    testsupport::TempDir dir;
    for (const char* name :
         {"Trivenko.Dat", "TRIVENKO.DAT", "SL1Run1.dat", "SL1RUN2.DAT", "other.dat", "SL1Run3.dat"})
      testsupport::WriteFileBytes(dir.file(name), "x");
    testsupport::ScriptedDialogs dialogs;
    shell::InstallQtFileDialog();
    QStringList filters;
    QString selected;
    QStringList shown;
    WhenFileDialog([&](QFileDialog* dialog) {
      auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      QVERIFY(types);
      for (int i = 0; i < types->count(); ++i) filters << types->itemText(i);
      selected = types->currentText();
      dialog->setDirectory(QString::fromStdString(dir.folder()));
      auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
      QVERIFY(view);
      // Four of the six files pass. The filter's text alone, ?*.Dat, would also fit other.dat and
      // SL1Run3.dat in any case, so their absence shows that narrower patterns than the displayed
      // one are applied.
      QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 4);
      for (int row = 0; row < 4; ++row)
        shown << view->model()->index(row, 0, view->rootIndex()).data().toString();
      dialog->reject();
    });
    results::LoadKalvoRunTimes();
    QCOMPARE(filters, (QStringList{"Kalvo Output (?*.Dat)", "All Files (*.*)"}));
    QCOMPARE(selected, QStringLiteral("Kalvo Output (?*.Dat)"));
    // By character code "RUN" sorts before "Run", so SL1RUN2.DAT precedes SL1Run1.dat despite its
    // higher digit.
    shown.sort();
    QCOMPARE(shown, (QStringList{"SL1RUN2.DAT", "SL1Run1.dat", "TRIVENKO.DAT", "Trivenko.Dat"}));
    QVERIFY(dialogs.WasAsked("Kalvo FILE NOT LOADED"));
  }

  // Qt's own texts of the dialog follow the program's language, and come back to English.
  void theDialogSpeaksTheProgramsLanguage() {
    shell::InstallQtFileDialog();
    // French goes first so that the English round also proves that Qt's French texts are taken
    // away again.
    for (const auto& [language, cancel] :
         {std::pair{1, QStringLiteral("Annuler")}, std::pair{0, QStringLiteral("Cancel")}}) {
      common::LangIndex = language;
      QString shown;
      WhenFileDialog([&shown](QFileDialog* dialog) {
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        // The button text may carry an & marking its hot key, which is removed so that only the
        // word is compared.
        shown = buttons->button(QDialogButtonBox::Cancel)->text().remove('&');
        dialog->reject();
      });
      shell::FileDialogRequest request;
      request.title = "Open";
      // A rejected dialog gives back an empty file name.
      QCOMPARE(QString::fromStdString(shell::ShowFileDialog(request)), QString());
      QCOMPARE(shown, cancel);
    }
  }
};

QTEST_MAIN(QtFileChooserTest)
#include "QtFileChooserTest.moc"
