#include <QtTest>

#include "common/StringTable.h"
#include "shell/frmMain.h"

class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void opensTitledAndClosesCleanly() {
    common::ResetLanguageState();
    auto* window = new shell::frmMain;
    window->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<shell::frmMain> alive(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QString("Trivenko"));
    QVERIFY(window->close());
    QTRY_VERIFY(alive.isNull());
  }
};

QTEST_MAIN(MainWindowTest)
#include "frmMainTest.moc"
