// A text box that shows its whole text: the field help box placed for fewer lines.
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

#include "common/QtDialogScaling.h"
#include "common/QtTextFit.h"
#include "support/ResetState.h"

class QtTextFitTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { testsupport::ResetAllState(); }
  void cleanup() { testsupport::ResetAllState(); }

  // The field help box: its lines come wrapped at 31 characters with CR LF; a box placed
  // for three lines shows all eight, without a scroll bar.
  void helpBoxShowsItsWholeText() {
    QWidget form;
    form.resize(800, 560);
    auto* help = new QTextEdit(&form);
    help->setReadOnly(true);
    common::PlaceTwips(help, 300, 300, 4080, 1125);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    std::string text;
    for (int line = 1; line <= 8; ++line)
      text += "Line " + std::to_string(line) + " of the field help\r\n";
    const int before = help->height();
    const int grown = common::ShowWholeText(help, QString::fromStdString(text));
    QVERIFY(grown > 0);
    QCOMPARE(help->height(), before + grown);
    QCOMPARE(help->toPlainText().count('\n'), 7);  // CR LF is one line end, none trailing
    QVERIFY(!help->verticalScrollBar()->isVisible());
    QVERIFY(help->document()->size().height() <= help->viewport()->height());

    // A short text leaves the box as placed.
    const int placed = help->height();
    QCOMPARE(common::ShowWholeText(help, "Short\r\n"), 0);
    QCOMPARE(help->height(), placed);
  }
};

QTEST_MAIN(QtTextFitTest)
#include "QtTextFitTest.moc"
