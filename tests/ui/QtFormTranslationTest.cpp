/*
 * Checks how TranslateForm and ApplyFontText turn design-time markings into what a window shows.
 * TranslateForm reads string numbers from a widget's tag property, a tooltip or a menu text and
 * replaces them with the texts of the current LangIndex, so the language must be set before the
 * call. It also hands the window's font to the controls unless told to keep theirs. ApplyFontText
 * reads a short description of style, size and colour and changes the label's font and palette
 * accordingly.
 */
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "common/DialogScript.h"
#include "common/QtFormTranslation.h"
#include "common/StringTable.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"

class TranslateFormTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { testsupport::ResetAllState(); }

  void setsCaptionsTipsAndMenusFromNumbers() {
    QMainWindow form;
    form.setWindowTitle("design");
    form.setProperty(common::kTagProperty, "1000");
    // Menus and actions carry the number in their text, not in a tag. "1005" becomes "&Open Race
    // File", while "Main" is no number and stays.
    auto* menu = form.menuBar()->addMenu("1004");
    QAction* open = menu->addAction("1005");
    menu->addSeparator();
    QAction* plain = menu->addAction("Main");
    auto* central = new QWidget(&form);
    form.setCentralWidget(central);
    auto* label = new QLabel("design label", central);
    label->setProperty(common::kTagProperty, "2127");
    auto* okay = new QPushButton("design okay", central);
    okay->setProperty(common::kTagProperty, "1082");
    okay->setToolTip("1013");
    auto* zero = new QPushButton("keep me", central);
    // Zero means no string: neither the caption nor the tooltip is looked up, so the tooltip stays
    // a literal "0".
    zero->setProperty(common::kTagProperty, "0");
    zero->setToolTip("0");
    auto* untagged = new QLabel("untagged", central);

    common::TranslateForm(&form);
    QCOMPARE(form.windowTitle(), QString("Trivenko"));
    QCOMPARE(menu->title(), QString("&File"));
    QCOMPARE(open->text(), QString("&Open Race File"));
    QCOMPARE(plain->text(), QString("Main"));
    QCOMPARE(label->text(), QString("Depress Okay to Continue"));
    QCOMPARE(okay->text(), QString("&Okay"));
    QCOMPARE(okay->toolTip(), QString("&Cancel"));
    QCOMPARE(zero->text(), QString("keep me"));
    QCOMPARE(zero->toolTip(), QString("0"));
    QCOMPARE(untagged->text(), QString("untagged"));

    common::LangIndex = 1;
    QWidget holder;
    auto* french = new QLabel(&holder);
    french->setProperty(common::kTagProperty, "1167");
    common::TranslateForm(&holder);
    QCOMPARE(french->text(), QString::fromUtf8("Français"));
  }

  void windowWithoutTagKeepsCaption() {
    QWidget form;
    form.setWindowTitle("design");
    common::TranslateForm(&form);
    QCOMPARE(form.windowTitle(), QString("design"));
  }

  void controlsTakeTheWindowFontUnlessKept() {
    QWidget form;
    form.setFont(common::DesignFont("Arial", 11));
    auto* label = new QLabel("x", &form);
    label->setFont(common::DesignFont("Courier New", 8));
    // The keeping call has to come first, since the plain call after it overwrites the label's own
    // font with the window's. The expected families differ from the requested ones because
    // DesignFont gives Liberation Mono for Courier New and Liberation Sans for Arial.
    common::TranslateForm(&form, "keep");
    QCOMPARE(label->font().family(), QString("Liberation Mono"));
    common::TranslateForm(&form);
    QCOMPARE(label->font().family(), QString("Liberation Sans"));
  }

  void applyFontLayout() {
    QLabel label("x");
    QFont f = common::DesignFont("Arial", 8);
    label.setFont(f);
    // Whatever the description leaves out is kept: no family is named here, so the label stays in
    // Liberation Sans while its size goes from 8 to 10.
    common::ApplyFontText(&label, "Bold Italic 10 Red");
    QVERIFY(label.font().bold());
    QVERIFY(label.font().italic());
    QCOMPARE(label.font().pointSize(), 10);
    QCOMPARE(label.font().family(), QString("Liberation Sans"));
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(255, 0, 0));

    QLabel mono("y");
    // Underscores separate the parts here, which lets the family name contain a space.
    common::ApplyFontText(&mono, "Courier New_Bold_14");
    QCOMPARE(mono.font().family(), QString("Liberation Mono"));
    QVERIFY(mono.font().bold());
    QCOMPARE(mono.font().pointSize(), 14);

    QLabel fractional("z");
    QFont nine = fractional.font();
    // With no size in the description, the current fractional size becomes a whole one: 9.75 gives
    // 10, but 8.5 gives 8, not the 9 that rounding halves up would give.
    nine.setPointSizeF(9.75);
    fractional.setFont(nine);
    common::ApplyFontText(&fractional, "Bold");
    QCOMPARE(fractional.font().pointSize(), 10);
    nine.setPointSizeF(8.5);
    fractional.setFont(nine);
    common::ApplyFontText(&fractional, "Regular");
    QCOMPARE(fractional.font().pointSize(), 8);
  }
};

QTEST_MAIN(TranslateFormTest)
#include "QtFormTranslationTest.moc"
