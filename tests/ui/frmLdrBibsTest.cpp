// The ladder bibs window: its places and captions, the fills of its buttons, what its
// boxes take from the keyboard, Save's refusals, and Save and Cancel as the rank store
// sees them through the window it shows.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <map>

#include "ModalHelpers.h"
#include "common/StringTable.h"
#include "skicross/LadderBibsModel.h"
#include "skicross/SXRankStore.h"
#include "skicross/frmLdrBibs.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"

using skicross::frmLdrBibs;

// Works the ladder bibs window with a ladder of 16 places and 12 ranked racers, mostly on a window
// built directly and at the end through ShowLadderBibsForm. The window takes its places from the
// globals LadderSize and LadderBibs, which init fills before a window is built. The fill buttons
// change only the boxes; Save puts them into LadderBibs and sets LadderBibsSaved, and Cancel
// leaves both alone. ScriptedDialogs answers the questions and records the refusals.
class LadderBibsWindowTest : public QObject {
  Q_OBJECT

  // A ladder of 16 places with 12 ranked racers, bibs 101 to 112.
  static void TwelveOfSixteen() {
    skicross::LadderSize = 16;
    // Slot 0 stays unused so that rank r sits at index r; 12 racers therefore need 13 entries.
    // Places 13 to 16 have no entry at all.
    skicross::LadderBibs.assign(13, "");
    for (int r = 1; r <= 12; ++r)
      skicross::LadderBibs[static_cast<size_t>(r)] = std::to_string(100 + r);
  }
  static QStringList Boxes(const frmLdrBibs& w) {
    QStringList boxes;
    for (int r = 1; r <= skicross::LadderSize; ++r) boxes << w.bibFld(r)->text();
    return boxes;
  }
  static QStringList Numbers(int first, int count) {
    QStringList out;
    for (int i = 0; i < count; ++i) out << QString::number(first + i);
    return out;
  }
  // The tests use index 0 to keep the present bibs, 1 to number from 1, 2 to number from a bib
  // asked for, 3 to type bibs by hand, 4 to save and 5 to cancel.
  static void Click(const frmLdrBibs& w, int index) {
    QTest::mouseClick(w.setBibs(index), Qt::LeftButton);
  }
  static void Activate(frmLdrBibs& w) {
    w.show();
    // The tests that type or look at the focus need an active window, because
    // QApplication::focusWidget() is null without one.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
  }

 private slots:
  void init() {
    testsupport::ResetAllState();
    TwelveOfSixteen();
  }
  void cleanup() { testsupport::ResetAllState(); }

  void noChangeAndSaveNumberThePlacesWithoutRacersUpTo999() {
    testsupport::ScriptedDialogs dialogs;
    frmLdrBibs w;
    QCOMPARE(w.windowTitle(), QString("Trivenko - Ski Cross Ladder Preparation"));
    QCOMPARE(w.lblHeader()->text(), QString("Set Ski Cross Ladder Bib Values"));
    QCOMPARE(w.setBibs(1)->text(), QString("&1 to 16"));
    QCOMPARE(w.setBibs(2)->text(), QString("&# to # + 16"));
    QCOMPARE(w.setBibs(4)->text(), QString("&Save"));
    w.show();
    QVERIFY(w.bibFld(16)->isVisible());
    QVERIFY(!w.bibFld(17)->isVisible());
    QCOMPARE(w.lblRank(9)->text(), QString("9"));
    QVERIFY(!w.bibFld(1)->isEnabled());
    QCOMPARE(w.bibFld(1)->text(), QString());
    QVERIFY(!skicross::LadderBibsSaved);
    Click(w, 0);
    // The four places without a racer take the highest bibs that end at 999: 999 - 4 + 1 = 996, so
    // places 13 to 16 get 996 to 999.
    QStringList expected = Numbers(101, 12) + Numbers(996, 4);
    QCOMPARE(Boxes(w), expected);
    QVERIFY(!w.bibFld(5)->isEnabled());
    Click(w, 4);
    QVERIFY(!w.isVisible());
    QVERIFY(dialogs.Prompts().empty());
    QVERIFY(skicross::LadderBibsSaved);
    // Saving grows the list from 13 entries to 17, one for each of the 16 places plus the unused
    // slot 0.
    QCOMPARE(skicross::LadderBibs.size(), size_t{17});
    QCOMPARE(QString::fromStdString(skicross::LadderBibs[1]), QString("101"));
    QCOMPARE(QString::fromStdString(skicross::LadderBibs[13]), QString("996"));
    QCOMPARE(QString::fromStdString(skicross::LadderBibs[16]), QString("999"));
  }

  void theFirstBibUpwardsIsRefusedPast999AndAnEmptyAnswerChangesNothing() {
    testsupport::ScriptedDialogs dialogs;
    // With 16 places the last bib is the first plus 15: 985 would reach 1000 and is refused, while
    // 984 ends exactly at 999.
    dialogs.Answer("Enter the First Bib #", "985", 1);
    dialogs.Answer("Enter the First Bib #", "984", 1);
    dialogs.Answer("Enter the First Bib #", "", 1);
    frmLdrBibs w;
    w.show();
    Click(w, 1);
    Click(w, 2);
    QCOMPARE(dialogs.Prompts().back(), std::string("Maximum value of first Bib is 984"));
    // The refused 985 leaves the numbers 1 to 16 from the earlier click in the boxes.
    QCOMPARE(Boxes(w), Numbers(1, 16));
    Click(w, 2);
    QCOMPARE(Boxes(w), Numbers(984, 16));
    const size_t asked = dialogs.Prompts().size();
    Click(w, 2);
    // One more prompt means that only the question was asked: an empty answer brings no refusal
    // message after it.
    QCOMPARE(dialogs.Prompts().size(), asked + 1);
    QCOMPARE(Boxes(w), Numbers(984, 16));
    QVERIFY(w.isVisible());
  }

  void theBoxesTakeThreeDigitsAndEnterOnTheLastPlaceGoesToTheFirst() {
    testsupport::ScriptedDialogs dialogs;
    frmLdrBibs w;
    Activate(w);
    Click(w, 3);
    QVERIFY(w.bibFld(1)->isEnabled());
    QCOMPARE(Boxes(w), QStringList(16, QString()));
    QCOMPARE(QApplication::focusWidget(), w.bibFld(1));
    // The letters and the space are dropped, and the 4 is a fourth digit for which the box has no
    // room, so 123 remains.
    QTest::keyClicks(w.bibFld(1), "a1 2b34");
    QCOMPARE(w.bibFld(1)->text(), QString("123"));
    QTest::keyClick(w.bibFld(1), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.bibFld(2));
    w.bibFld(16)->setFocus();
    QTest::keyClick(w.bibFld(16), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.bibFld(1));
  }

  void saveRefusesEmptyZeroAndRepeatedBibs() {
    struct Case {
      const char* name;
      // Those places hold 11 to 26, which differ from each other and from 7, so only the typed
      // exceptions can cause a refusal.
      std::map<int, QString> typed;  // every other place r holds 10 + r
      const char* message;
    } cases[] = {
        {"an empty box",
         {{5, ""}},
         "Can not be Saved when one or more Bibs have no Value or are Zero!"},
        {"a zero", {{5, "0"}}, "Can not be Saved when one or more Bibs have no Value or are Zero!"},
        {"007 after 7",
         {{7, "7"}, {9, "007"}},
         "Bib < 7 > has been entered more than Once - Duplicates are not Allowed"},
    };
    for (const Case& c : cases) {
      testsupport::ScriptedDialogs dialogs;
      frmLdrBibs w;
      Activate(w);
      Click(w, 3);
      for (int r = 1; r <= 16; ++r) {
        const auto it = c.typed.find(r);
        QTest::keyClicks(w.bibFld(r), it != c.typed.end() ? it->second : QString::number(10 + r));
      }
      Click(w, 4);
      QVERIFY2(w.isVisible(), c.name);
      // A single message is expected, even though the repeated bib involves two boxes.
      QCOMPARE(dialogs.Prompts().size(), size_t{1});
      QCOMPARE(dialogs.Prompts()[0], std::string(c.message));
      QVERIFY(!skicross::LadderBibsSaved);
      // A refused Save leaves the typed text as it was: "007" stays "007", although it was
      // compared as 7.
      for (const auto& [place, text] : c.typed) QCOMPARE(w.bibFld(place)->text(), text);
    }
  }

  // In French every text is French, every button shows its whole caption ("&Aucun changement"
  // was cut to "ucun changemen") and no two buttons share a hot key (it shared Alt+A with
  // "&Annuler").
  void frenchCaptionsAreWholeAndTheirHotKeysDistinct() {
    // The language is chosen before the window is built, so that the window comes up with French
    // captions.
    common::LangIndex = 1;
    frmLdrBibs w;
    Activate(w);
    QCOMPARE(w.windowTitle(),
             QString::fromUtf8("Trivenko - Pr\u00e9paration du tableau de ski cross"));
    QCOMPARE(w.lblHeader()->text(), QString("Dossards du tableau de ski cross"));
    QVERIFY(w.lblHeader()->sizeHint().width() <= w.lblHeader()->width());
    for (const char* name : {"lblTitles(0)", "lblTitles(1)"}) {
      auto* title = w.findChild<QLabel*>(name);
      QVERIFY(title != nullptr);
      QVERIFY2(title->sizeHint().width() <= title->width(), name);
    }
    QCOMPARE(w.findChild<QLabel*>("lblTitles(0)")->text(), QString("Rang"));
    QCOMPARE(w.findChild<QLabel*>("lblTitles(1)")->text(), QString("Doss"));
    QSet<QChar> keys;
    for (int index = 0; index < 6; ++index) {
      QPushButton* b = w.setBibs(index);
      const QString caption = b->text();
      // A size hint wider than the button would mean a caption cut off on screen.
      QVERIFY2(b->sizeHint().width() <= b->width(),
               qPrintable(caption + " needs " + QString::number(b->sizeHint().width()) + " of " +
                          QString::number(b->width())));
      const qsizetype amp = caption.indexOf('&');
      QVERIFY2(amp >= 0 && amp + 1 < caption.size(), qPrintable(caption));
      // Hot keys ignore case, so the letter after the ampersand is lowered before it is compared
      // with those already seen.
      const QChar key = caption[amp + 1].toLower();
      QVERIFY2(!keys.contains(key), qPrintable(caption + " repeats a hot key"));
      keys.insert(key);
    }
    QCOMPARE(w.setBibs(0)->text(), QString::fromUtf8("&Inchang\u00e9s"));
    QCOMPARE(w.setBibs(5)->text(), QString("&Annuler"));
  }

  void theRankStoreSeesSaveAndCancelThroughTheWindow() {
    testsupport::ScriptedDialogs dialogs;
    frmLdrBibs::Install();
    // A copy is needed because LadderBibs is the very list a Save overwrites; after Cancel it must
    // still equal this copy, despite the fill with 1 to 16.
    const std::vector<std::string> before = skicross::LadderBibs;
    WhenModal<frmLdrBibs>([](frmLdrBibs* w) {
      Click(*w, 1);
      Click(*w, 5);
    });
    skicross::ShowLadderBibsForm();
    QVERIFY(!skicross::LadderBibsSaved);
    QVERIFY(skicross::LadderBibs == before);

    WhenModal<frmLdrBibs>([](frmLdrBibs* w) {
      Click(*w, 1);
      Click(*w, 4);
    });
    skicross::ShowLadderBibsForm();
    QVERIFY(skicross::LadderBibsSaved);
    // Saved bibs are padded on the left to three characters, so 12 is stored as " 12" although the
    // box shows "12".
    QCOMPARE(QString::fromStdString(skicross::LadderBibs[12]), QString(" 12"));
  }
};

QTEST_MAIN(LadderBibsWindowTest)
#include "frmLdrBibsTest.moc"
