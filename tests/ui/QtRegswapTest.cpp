// Regswap on the real Qt file dialog and message box: the dialog offers ".ini" files of any
// case from the home folder, a file typed into it is installed beside the installer, and
// Cancel ends the installation without a message.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QtTest>
#include <filesystem>

#include "ModalHelpers.h"
#include "regswap/QtRegswap.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

namespace {

// Acts on the file dialog once it is up (through QDialog, whose done() is public).
void WhenFileDialog(const std::function<void(QFileDialog*)>& act) {
  WhenModal<QDialog>([act](QDialog* window) {
    auto* dialog = qobject_cast<QFileDialog*>(window);
    QVERIFY(dialog);
    act(dialog);
  });
}

}  // namespace

namespace fs = std::filesystem;

// Each test arms its answers first and then makes the blocking regswap call, so the checks after
// that call see the outcome once the windows have closed.
class RegswapTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { testsupport::ResetAllState(); }
  void cleanup() { testsupport::ResetAllState(); }

  void aFileChosenInTheDialogIsInstalledAndAnnounced() {
    testsupport::TempDir dir;
    // The chosen name differs from the installed one on purpose: the copy must be called "LGR
    // Registration.ini" whatever the source was called.
    const std::string chosen = dir.file("Lgr Registration 2026.Ini");
    testsupport::WriteFileBytes(chosen, "[VERSION]\r\nLGR 2026\r\n");
    testsupport::WriteFileBytes(dir.file("other.txt"), "x");
    // The trailing slash matters, as file names are appended directly to this path.
    const std::string program = dir.folder() + "regswap.1/";
    fs::create_directories(program);

    QString title, filter, start, shownText, shownTitle;
    WhenFileDialog([&](QFileDialog* dialog) {
      title = dialog->windowTitle();
      filter = dialog->selectedNameFilter();
      // The starting folder is read before setDirectory, which would otherwise replace the home
      // folder being checked.
      start = dialog->directory().absolutePath();
      dialog->setDirectory(QString::fromStdString(dir.folder()));
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QVERIFY(name);
      name->setText(QStringLiteral("Lgr Registration 2026.Ini"));
      // The message box comes up after the file dialog is accepted but before RunRegswap returns,
      // so its answer has to be armed in here, ahead of the accept.
      WhenModal<QMessageBox>([&](QMessageBox* box) {
        shownText = box->text();
        shownTitle = box->windowTitle();
        QCOMPARE(box->buttons().size(), 1);
        box->button(QMessageBox::Ok)->click();
      });
      QMetaObject::invokeMethod(dialog, "accept");
    });
    QCOMPARE(regswap::RunRegswap(program), regswap::Outcome::Installed);
    QCOMPARE(title, QStringLiteral("Indicate New 'LGR Registration.ini' File Location"));
    QVERIFY(filter.startsWith(QStringLiteral("LGR Registration.ini File Only")));
    QCOMPARE(start, QDir::homePath());
    QCOMPARE(shownTitle, QStringLiteral("Regswap Message"));
    QCOMPARE(shownText, QStringLiteral("LGR Registration.ini File has been replaced"));
    // The comparison is byte for byte, so the CR LF line ends must survive the copy.
    QCOMPARE(testsupport::ReadFileBytes(program + "LGR Registration.ini"),
             std::string("[VERSION]\r\nLGR 2026\r\n"));
  }

  void theFilterShowsIniFilesOfAnyCase() {
    testsupport::TempDir dir;
    for (const char* name : {"a.ini", "b.INI", "c.Ini", "d.txt"})
      testsupport::WriteFileBytes(dir.file(name), "x");
    QStringList shown;
    WhenFileDialog([&](QFileDialog* dialog) {
      dialog->setDirectory(QString::fromStdString(dir.folder()));
      auto* proxy = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
      QVERIFY(proxy);
      // Waits for Qt's background folder reading to finish; of the four files only d.txt is
      // filtered out, leaving three rows.
      QTRY_COMPARE(proxy->model()->rowCount(proxy->rootIndex()), 3);
      for (int row = 0; row < 3; ++row)
        shown << proxy->model()->index(row, 0, proxy->rootIndex()).data().toString();
      QMetaObject::invokeMethod(dialog, "reject");
    });
    // Cancelling yields an empty path, which is how the caller can tell that nothing was chosen.
    QCOMPARE(regswap::ChooseRegistrationFile(), std::string());
    shown.sort();
    QCOMPARE(shown, (QStringList{"a.ini", "b.INI", "c.Ini"}));
  }

  void cancelEndsWithoutAMessage() {
    testsupport::TempDir dir;
    bool messageShown = false;
    // Closes a message box should one come; it ends with the test, so nothing outlives it.
    QTimer watch;
    // The timer also fires inside the event loop of a modal window. An unexpected message box is
    // therefore noted and closed, and the test fails at its check instead of hanging.
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        messageShown = true;
        box->accept();
      }
    });
    watch.start();
    WhenFileDialog([](QFileDialog* dialog) { QMetaObject::invokeMethod(dialog, "reject"); });
    QCOMPARE(regswap::RunRegswap(dir.folder()), regswap::Outcome::Cancelled);
    // Leaves the 5 ms timer about ten more ticks to catch a box that appears late.
    QTest::qWait(50);
    QVERIFY(!messageShown);
    // The temporary folder is itself the program folder here, so finding it empty shows that a
    // cancelled run writes nothing.
    QVERIFY(fs::is_empty(dir.path()));
  }
};

QTEST_MAIN(RegswapTest)
#include "QtRegswapTest.moc"
