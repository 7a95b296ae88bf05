// The query box and the error dialog on real windows: buttons, keys and the masked input.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <functional>
#include <memory>

#include "ModalHelpers.h"
#include "common/DialogScript.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/KeyChecks.h"
#include "common/ProgramExit.h"
#include "common/QtDialogHost.h"
#include "common/StringTable.h"
#include "common/frmQueryBox.h"
#include "support/ResetState.h"

using namespace common;

namespace {

// Answers real query boxes, input prompts and error dialogs from inside their own event loops. The
// calls that open them return only once the box is closed, so a test first registers a callback
// that inspects the box and presses a button, then makes the call and checks what came back. A
// timer that runs through all the tests closes a box left unanswered. This type is thrown where
// the program would end, which carries the exit code out of the error handler to the test.
struct ProgramEnded {
  int code;
};

// Register before the call that opens the box, and let the callback close it, or that call does
// not return. One registration answers one box, so a test with several boxes registers again for
// each. Callbacks may hold the test's locals by reference, since the test is still waiting in the
// call when they run.
void OnModal(std::function<void(frmQueryBox*)> act) { WhenModal<frmQueryBox>(std::move(act)); }

// Closes any modal window that stays up for seconds (a test that forgot to answer it) and
// fails the running test, instead of waiting for ever.
QTimer* ModalWatchdog(QObject* owner) {
  auto* timer = new QTimer(owner);
  timer->setInterval(100);
  // The window last seen and the number of ticks it has stayed up, shared by the lambda's copies.
  // QPointer turns null when the window is deleted, so a later window at the same address is not
  // taken for the old one.
  auto since = std::make_shared<std::pair<QPointer<QWidget>, int>>();
  QObject::connect(timer, &QTimer::timeout, [since] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal != since->first) {
      *since = {modal, 0};
      return;
    }
    // At 100 ms a tick, 50 ticks after the window was first noted make about five seconds. A
    // different modal window, or none, starts the count again.
    if (++since->second < 50) return;
    *since = {nullptr, 0};
    // done() ends a dialog's exec() loop, so the blocked call in the test can return.
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(0);
    else modal->close();
    // QFAIL marks the running test as failed but returns from this lambda only; the test goes on
    // when its blocked call comes back.
    QFAIL("a modal window was left open");
  });
  timer->start();
  return timer;
}

// Answers every system message box that comes up while the box is open, noting its text.
QTimer* AnswerMessageBoxes(QStringList* seen) {
  // It has no parent, so the caller must delete it, and must do so while the list behind seen
  // still exists.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [seen] {
    // With no modal window, or with the query box itself on top, the cast gives null and the tick
    // does nothing.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      *seen << box->text();
      box->accept();
    }
  });
  timer->start();
  return timer;
}

// Visible buttons from left to right.
QStringList Row(frmQueryBox* box) {
  QList<QPushButton*> shown;
  for (int i = 1; i <= 4; ++i)
    if (box->NumberedButton(i)->isVisible()) shown << box->NumberedButton(i);
  if (box->CancelButton()->isVisible()) shown << box->CancelButton();
  // Button numbers do not follow the screen order: with &Yes as button 1 and &No as button 2 the
  // row reads &No, &Yes, &Cancel. Sorting by x gives what the user sees.
  std::sort(shown.begin(), shown.end(),
            [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
  QStringList row;
  for (auto* b : shown) row << b->text();
  return row;
}

}  // namespace

class QueryBoxWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    testsupport::ResetAllState();
    // Installed after the reset, so nothing the reset puts back can replace it.
    host_.Install();
  }
  // Created once and owned by the test object; starting it in init() would add another timer for
  // each test.
  void initTestCase() { ModalWatchdog(this); }
  void cleanup() { testsupport::ResetAllState(); }

  void opensWithTheButtonsOfEachStyle() {
    // The rows include buttons that the captions do not name: &Yes alone gets &No beside it, &Okay
    // gets E&xit, the retry and abort pair gets &Ignore, and no captions at all give &Okay and
    // &Cancel. Where two captions are passed, the focus starts on the second.
    struct Case {
      std::array<const char*, 4> captions;
      QStringList row;
      QString focus;
    } cases[] = {
        {{"&Yes", "&No", "", ""}, {"&No", "&Yes", "&Cancel"}, "&No"},
        {{"&Yes", "", "", ""}, {"&Yes", "&No"}, "&Yes"},
        {{"", "", "", ""}, {"&Okay", "&Cancel"}, "&Okay"},
        {{"&Okay", "", "", ""}, {"&Okay", "E&xit"}, "&Okay"},
        {{"&Retry", "&Abort", "", ""}, {"&Abort", "&Retry", "&Ignore"}, "&Abort"},
    };
    for (const auto& c : cases) {
      QStringList row;
      QString focus;
      OnModal([&](frmQueryBox* box) {
        row = Row(box);
        // The box's own focusWidget() is set even when the window system has not made the box
        // active, unlike the application-wide one.
        if (auto* b = qobject_cast<QPushButton*>(box->focusWidget())) focus = b->text();
        box->NumberedButton(box->NumberedButton(2)->isVisible() ? 2 : 1)->click();
      });
      QueryBox("Which one?", "", c.captions[0], c.captions[1], c.captions[2], c.captions[3]);
      QCOMPARE(row, c.row);
      QCOMPARE(focus, c.focus);
    }
  }

  // Long captions in the box's fixed font, English and French: each button shows its whole
  // caption, none overlaps the next, and all lie inside the box in their order.
  void longCaptionsShowWholeInTheirOrder() {
    // In the French caption the escape \xe9 ends at the p, which is no hex digit. A letter from a
    // to f in that place would be read as part of the escape.
    struct Case {
      std::array<const char*, 4> captions;
    } cases[] = {
        {{"&Start Position", "&Points", "&Name", ""}},
        {{"Position de &d\xe9part", "&Points", "&Nom", ""}},
        {{"&Qualification", "&Seeding", "", ""}},
        {{"&NAT", "&Other File", "", ""}},
    };
    int shot = 0;
    for (const auto& c : cases) {
      QStringList row;
      // Collected here and verified after the call: a QVERIFY failing inside the callback would
      // return before the Cancel click and leave the box open.
      bool whole = true, inside = true, apart = true;
      OnModal([&](frmQueryBox* box) {
        row = Row(box);
        QList<QPushButton*> shown;
        // Button 4 down to button 1 and then Cancel is the expected order from left to right, so
        // the gap test below checks the order as well as the overlap.
        for (int i = 4; i >= 1; --i)
          if (box->NumberedButton(i)->isVisible()) shown << box->NumberedButton(i);
        shown << box->CancelButton();
        for (int k = 0; k < shown.size(); ++k) {
          QPushButton* b = shown[k];
          whole = whole && b->width() >= b->sizeHint().width();
          // QRect's right() is left + width - 1: a button at x 10 and 80 wide ends at 89, so it
          // fits a box 90 wide.
          inside = inside && b->geometry().left() >= 0 && b->geometry().right() < box->width();
          if (k > 0) apart = apart && shown[k - 1]->geometry().right() < b->geometry().left();
        }
        // Pictures to look at, when asked for.
        if (const QString folder = qEnvironmentVariable("TRIV_UI_SHOTS"); !folder.isEmpty())
          box->grab().save(folder + "/query-box-" + QString::number(++shot) + ".png");
        box->CancelButton()->click();
      });
      QueryBox("Which order?", "", c.captions[0], c.captions[1], c.captions[2], c.captions[3]);
      QVERIFY2(whole, qPrintable(row.join(" | ")));
      QVERIFY2(inside, qPrintable(row.join(" | ")));
      QVERIFY2(apart, qPrintable(row.join(" | ")));
    }
  }

  void enterPressesTheFocusedButtonAndEscapeDoesNothing() {
    bool stillOpen = false;
    OnModal([&](frmQueryBox* box) {
      QTest::keyClick(box, Qt::Key_Escape);
      stillOpen = box->isVisible();
      QTest::keyClick(box->focusWidget(), Qt::Key_Return);
    });
    // The result is the number of the button pressed, and 0 for the cancel button. Return goes to
    // the focused &No, hence 2.
    QCOMPARE(QueryBox("Save?", "", "&Yes", "&No"), 2);  // focus starts on No
    QVERIFY(stillOpen);

    OnModal([&](frmQueryBox* box) {
      box->NumberedButton(1)->setFocus();
      QTest::keyClick(box->NumberedButton(1), Qt::Key_Space);
    });
    QCOMPARE(QueryBox("Save?", "", "&Yes", "&No"), 1);

    OnModal([&](frmQueryBox* box) { box->CancelButton()->click(); });
    QCOMPARE(QueryBox("Save?", "", "&Yes", "&No"), 0);
  }

  void messageShowsOneOkayWithTheMessageIcon() {
    QString title, prompt;
    QStringList row;
    OnModal([&](frmQueryBox* box) {
      title = box->windowTitle();
      prompt = box->PromptLabel()->text();
      row = Row(box);
      // The single Okay of a message is button 2, not button 1.
      box->NumberedButton(2)->click();
    });
    ShowMsgNo(9);
    QCOMPARE(title, QString("Trivenko Message"));
    QCOMPARE(prompt, QString("JURY & TECH. DATA MISSING"));
    QCOMPARE(row, QStringList({"&Okay"}));
    QVERIFY(!MessageShowing);
  }

  void promptIsPlainText() {
    QString prompt;
    OnModal([&](frmQueryBox* box) {
      // The format is what matters here: text() returns the raw string either way, but a QLabel
      // left to detect rich text could take <P> for a tag.
      QCOMPARE(box->PromptLabel()->textFormat(), Qt::PlainText);
      prompt = box->PromptLabel()->text();
      box->NumberedButton(1)->click();
    });
    QueryBox("Bib <P> not found");
    QCOMPARE(prompt, QString("Bib <P> not found"));
  }

  void longPromptIsWrappedAndTheWindowGrows() {
    // Heights are compared between two boxes instead of with fixed pixels, so the test does not
    // depend on the font's line height.
    int shortHeight = 0, longHeight = 0;
    QString wrapped;
    OnModal([&](frmQueryBox* box) {
      shortHeight = box->height();
      box->NumberedButton(1)->click();
    });
    QueryBox("One line");
    OnModal([&](frmQueryBox* box) {
      longHeight = box->height();
      wrapped = box->PromptLabel()->text();
      QVERIFY(box->CancelButton()->geometry().bottom() < box->height());
      QVERIFY(box->PromptLabel()->geometry().bottom() < box->CancelButton()->y());
      box->NumberedButton(1)->click();
    });
    // The 100 letters break after 80, leaving 20 on the second line, and the carriage return
    // starts a third line for the B.
    QueryBox(std::string(100, 'A') + "\rB");
    QCOMPARE(wrapped, QString(80, 'A') + "\n" + QString(20, 'A') + "\nB");
    QVERIFY(longHeight > shortHeight);
  }

  void maskedInputRefusesWhatItsMaskRefuses() {
    OnModal([&](frmQueryBox* box) {
      QLineEdit* field = box->InputField();
      QVERIFY(field->isVisible());
      QVERIFY(field->hasFocus());
      // The letter, the minus and the colon are refused, which leaves 1234.56. The final 7 is
      // refused too: the text already has seven characters and two decimals, the 7 and 2 passed to
      // QueryInput().
      QTest::keyClicks(field, "12a3-4.5:67");
      QCOMPARE(field->text(), QString("1234.56"));
      QTest::keyClick(field, Qt::Key_Return);
    });
    std::string answer;
    QCOMPARE(QueryInput("Seed points", "", 5, 7, 2, answer), 1);
    QCOMPARE(answer, std::string("1234.56"));
    QVERIFY(SoundLog.size() >= 2);  // refused keys beeped
  }

  void composedTextTakesTheSameChecks() {
    OnModal([&](frmQueryBox* box) {
      QLineEdit* field = box->InputField();
      QInputMethodEvent composed;
      // An input method delivers its text in one event without key presses, so checks made on keys
      // alone would let the é through.
      composed.setCommitString(QString::fromUtf8("1\u00e92"));  // 1, é, 2
      QApplication::sendEvent(field, &composed);
      QCOMPARE(field->text(), QString("12"));
      QTest::keyClick(field, Qt::Key_Return);
    });
    std::string answer;
    QCOMPARE(QueryInput("Bib", "", 4, 3, 0, answer), 1);
    QCOMPARE(answer, std::string("12"));
    QCOMPARE(SoundLog, std::vector<std::string>({"beep", "beep"}));  // the é
  }

  void runTimeInputWithFormatMessage() {
    QStringList messages;
    // Must be running before the prompt opens: the message comes up while the field is being
    // edited, and its own event loop holds the callback until it is answered.
    QTimer* answering = AnswerMessageBoxes(&messages);
    OnModal([&](frmQueryBox* box) {
      QLineEdit* field = box->InputField();
      // The slash is taken as the colon between minutes and seconds.
      QTest::keyClicks(field, "1/27.36");
      QCOMPARE(field->text(), QString("1:27.36"));
      // Position 5 is just behind the point in 1:27.36, so Backspace would remove the point and
      // join the seconds to the hundredths.
      field->setCursorPosition(5);
      QTest::keyClick(field, Qt::Key_Backspace);  // right after the point: 2736 is over 59
      QCOMPARE(field->text(), QString("1:27.36"));
      field->setCursorPosition(3);
      QTest::keyClicks(field, "9");  // the seconds would read 297
      QCOMPARE(field->text(), QString("1:27.36"));
      box->NumberedButton(1)->click();
    });
    std::string answer;
    QueryInput("Run time", "", 6.1f, 7, 2, answer);
    // Deleted before the checks: a failing QCOMPARE returns at once and would leave the timer
    // running with a pointer to a list that is gone.
    delete answering;
    QCOMPARE(answer, std::string("1:27.36"));
    QCOMPARE(messages, QStringList({"Entry Error- Field Format is M:SS.##"}));
  }

  void enterOnBlankInputDoesNothingAndCancelKeepsTheText() {
    OnModal([&](frmQueryBox* box) {
      QLineEdit* field = box->InputField();
      QTest::keyClicks(field, "  ");
      QTest::keyClick(field, Qt::Key_Return);
      QVERIFY(box->isVisible());
      // Not in silence: the field tells why nothing was taken.
      QCOMPARE(QToolTip::text(), QString("MUST ENTER SOMETHING - CAN NOT BE ZERO LENGTH"));
      QTest::keyClicks(field, "x");
      box->CancelButton()->click();
    });
    std::string answer;
    // Cancel still hands back what was typed, with the x raised to a capital, so the 0 is what
    // tells the caller that it was not confirmed.
    QCOMPARE(QueryInput("Name", "", 0, 10, 0, answer), 0);
    QCOMPARE(answer, std::string("  X"));
  }

  // A letter in a number prompt is refused (two beeps, which a machine without sound never
  // gives) and the format the field takes is named beside it.
  void aLetterInANumberPromptNamesTheFormat() {
    OnModal([&](frmQueryBox* box) {
      QLineEdit* field = box->InputField();
      QTest::keyClicks(field, "1a");
      QCOMPARE(field->text(), QString("1"));
      QCOMPARE(QToolTip::text(), QString("Entry Error- Field Format is ###"));
      box->NumberedButton(1)->click();
    });
    std::string answer;
    QCOMPARE(QueryInput("Bib", "", 4, 3, 0, answer), 1);
    QCOMPARE(answer, std::string("1"));
  }

  void okayWithoutTypingReturnsTheDefault() {
    OnModal([&](frmQueryBox* box) { box->NumberedButton(1)->click(); });
    std::string answer;
    QCOMPARE(QueryInput("Name", "JONES", 0, 20, 0, answer), 1);
    QCOMPARE(answer, std::string("JONES"));
    QCOMPARE(QueryText, std::string("JONES"));
  }

  void defaultTextStartsInOvertype() {
    // Off beforehand, so that the x replacing the A (XBC, not XABC) shows that the default text
    // turned overtyping on.
    OvertypeOn = 0;
    OnModal([&](frmQueryBox* box) {
      QLineEdit* field = box->InputField();
      QCOMPARE(field->text(), QString("ABC"));
      field->setCursorPosition(0);
      QTest::keyClicks(field, "x");
      QCOMPARE(field->text(), QString("XBC"));
      // Insert toggles the mode, so ending at 0 means it was on while the x was typed.
      QTest::keyClick(field, Qt::Key_Insert);
      QCOMPARE(OvertypeOn, 0);
      box->NumberedButton(1)->click();
    });
    std::string answer;
    QCOMPARE(QueryInput("Code", "ABC", 0, 5, 0, answer), 1);
    QCOMPARE(answer, std::string("XBC"));
  }

  void errorDialogButtonsReturnRetryIgnoreAndAbort() {
    ErrNum = 76;
    ErrSource = "RaceFile";
    ErrDesc = "Path not found";
    QString title;
    OnModal([&](frmQueryBox* box) {
      title = box->windowTitle();
      box->NumberedButton(1)->click();  // Retry
    });
    QCOMPARE(HandleError(), 4);
    QCOMPARE(title, QString("Error Message"));

    OnModal([&](frmQueryBox* box) { box->CancelButton()->click(); });  // Ignore
    QCOMPARE(HandleError(), 5);

    // Stays -1 if HandleError() returns instead of ending the program.
    int ended = -1;
    // Throwing unwinds out of HandleError() into the test, where really ending would stop the
    // whole test run.
    SetEndProgramHandler([](int code) { throw ProgramEnded{code}; });
    // Abort asks before it ends the program: No brings the error back, Yes ends.
    QString sure;
    // One HandleError() call brings up four boxes in turn: the error, the question answered No,
    // the error again, and the question answered Yes. Each callback registers the next one after
    // its own click, so an answer is not spent on the box still being handled.
    OnModal([&](frmQueryBox* box) {
      box->NumberedButton(2)->click();  // Abort
      OnModal([&](frmQueryBox* question) {
        sure = question->PromptLabel()->text();
        question->CancelButton()->click();  // No
        OnModal([&](frmQueryBox* again) {
          again->NumberedButton(2)->click();
          OnModal([&](frmQueryBox* question2) { question2->NumberedButton(1)->click(); });
        });
      });
    });
    try {
      HandleError();
    } catch (const ProgramEnded& e) {
      ended = e.code;
    }
    QCOMPARE(ended, kAbortExitCode);
    QCOMPARE(sure, QString("ARE YOU SURE YOU WISH TO EXIT TRIVENKO"));
  }

 private:
  QtDialogHost host_;
};

QTEST_MAIN(QueryBoxWindowTest)
#include "frmQueryBoxTest.moc"
