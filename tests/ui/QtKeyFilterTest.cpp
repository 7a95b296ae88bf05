// The key checks of a box on screen: a key held with Alt or Ctrl types nothing into a text,
// number, time or date box and reaches the window's hot key instead; pasted text takes the
// checks of typed keys.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "common/QtKeyFilter.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"

class KeyFilterTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { testsupport::ResetAllState(); }
  void cleanup() { testsupport::ResetAllState(); }

  void altAndCtrlKeysTypeNothingAndReachTheHotKey() {
    struct Kind {
      const char* what;
      float typeCode;
      int width, decimals;
      const char* start;
    };
    // As the entry fields give them: "A" text, the header's date and place (text 43 wide),
    // "N" number, "I" digits, "D" decimal, "T" minutes:seconds and seconds.
    const Kind kinds[] = {{"text", 0, 30, 0, "SMITH"},   {"date", 0, 43, 0, "12-03-2026/ MONT"},
                          {"number", 3, 4, 0, "12"},     {"digits", 4, 3, 0, "7"},
                          {"decimal", 5, 7, 2, "99.27"}, {"time", 6.1f, 7, 2, "1:05.20"},
                          {"seconds", 8, 6, 2, "065.20"}};
    QWidget window;
    auto* save = new QPushButton("&Save", &window);
    int saves = 0;
    connect(save, &QPushButton::clicked, [&saves] { ++saves; });
    auto* box = new QLineEdit(&window);
    save->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (const Kind& k : kinds) {
      auto* keys = new common::FieldKeyFilter(box, k.typeCode, k.width, k.decimals);
      box->setText(k.start);
      box->setFocus();
      box->end(false);
      for (const Qt::Key key :
           {Qt::Key_A, Qt::Key_E, Qt::Key_Q, Qt::Key_5, Qt::Key_Period, Qt::Key_Colon})
        for (const Qt::KeyboardModifiers held :
             {Qt::KeyboardModifiers(Qt::AltModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
              Qt::AltModifier | Qt::ControlModifier, Qt::AltModifier | Qt::ShiftModifier})
          QTest::keyClick(box, key, held);
      QCOMPARE(box->text(), QString(k.start));
      // The window's hot key is reached from the box, and the box keeps its text.
      const int before = saves;
      QTest::keyClick(box, Qt::Key_S, Qt::AltModifier);
      QTRY_COMPARE(saves, before + 1);
      QCOMPARE(box->text(), QString(k.start));
      delete keys;
    }
  }

  void pastedTextTakesTheChecksOfTypedKeys() {
    testsupport::ScriptedDialogs dialogs;
    QLineEdit box;
    new common::FieldKeyFilter(&box, 4, 3, 0);  // digits only
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QApplication::clipboard()->setText("1s2");
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QString("12"));
  }
};

QTEST_MAIN(KeyFilterTest)
#include "QtKeyFilterTest.moc"
