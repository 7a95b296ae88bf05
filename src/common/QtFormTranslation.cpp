/*
 * Replaces numbers stored on widgets, actions, tabs and headers with texts from the string table,
 * and turns a short font text into a font and colour. TranslateForm and TranslateOpenWindows both
 * end in TranslateWidgets, which walks the children of one window and picks the treatment by
 * widget type. For action texts and the tool tips of toolbar actions and plain controls, the text
 * overwrites the number, so KeptNumber saves the number as a property for the next pass.
 */
#include "common/QtFormTranslation.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>
#include <cmath>

#include "common/DialogScaling.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/QtText.h"

namespace common {
namespace {

// The text number a carrier holds ("1082", "1082 x"; 0 for none); numeric tells whether
// the carrier holds nothing but that number.
long CarrierNumber(const QString& text, bool* numeric = nullptr) {
  const std::string t = platform::FromQString(text.trimmed());
  // The digit test keeps a text without any digit, such as an empty one, from counting as a
  // number.
  if (numeric)
    *numeric = IsNumericText(t, false, false) && t.find_first_of("0123456789") != std::string::npos;
  return std::lround(LeadingNumber(t));
}

// The colours a font text may name.
const QColor* NamedColour(const std::string& upperName) {
  static const std::pair<const char*, QColor> kColours[] = {
      {"BLACK", Qt::black}, {"RED", Qt::red},   {"GREEN", Qt::green},     {"YELLOW", Qt::yellow},
      {"BLUE", Qt::blue},   {"CYAN", Qt::cyan}, {"MAGENTA", Qt::magenta}, {"WHITE", Qt::white}};
  for (const auto& [name, colour] : kColours)
    if (upperName == name) return &colour;
  return nullptr;
}

QString Res(long number) { return platform::ToQString(GetResString(static_cast<double>(number))); }

QString TagOf(const QObject* o) { return o->property(kTagProperty).toString(); }

// A carrier that is replaced by its text keeps its number beside it, so the control can be
// translated again when the language changes while it is open.
constexpr const char* kCaptionNumber = "captionNumber";
constexpr const char* kTipNumber = "tipNumber";

long KeptNumber(QObject* o, const char* property, const QString& carrier, bool* numeric) {
  // The saved property wins over the carrier, which by the second pass holds translated words; a
  // number put into the carrier after that is therefore ignored.
  if (o->property(property).isValid()) {
    if (numeric) *numeric = true;
    return o->property(property).toInt();
  }
  long n = CarrierNumber(carrier, numeric);
  // A caller that passes numeric keeps only pure numbers; with null, "1082 x" is kept as 1082 too.
  if ((!numeric || *numeric) && n > 0) o->setProperty(property, static_cast<int>(n));
  return n;
}

void TranslateAction(QAction* action) {
  if (action->isSeparator()) return;
  bool numeric = false;
  long n = KeptNumber(action, kCaptionNumber, action->text(), &numeric);
  if (numeric && n > 0) action->setText(Res(n));
  if (QMenu* sub = action->menu())
    for (QAction* a : sub->actions()) TranslateAction(a);
}

// The caption is read from the tag on each pass, as setText leaves the tag alone; the tool tip is
// overwritten and needs KeptNumber.
void TranslateOther(QWidget* w) {
  long caption = CarrierNumber(TagOf(w));
  if (caption > 0) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(Res(caption));
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(Res(caption));
  }
  long tip = KeptNumber(w, kTipNumber, w->toolTip(), nullptr);
  if (tip > 0) w->setToolTip(Res(tip));
}

bool Kept(const QWidget* w, const QWidget* form, const QStringList& keep) {
  // The form itself is not tested; a name in keep shields a child widget and everything below it.
  for (const QWidget* p = w; p && p != form; p = p->parentWidget())
    if (keep.contains(p->objectName())) return true;
  return false;
}

void TranslateWidgets(QWidget* form, const std::string& keepFonts, const QStringList& keep);

}  // namespace

QString MapFontFamily(const QString& family) {
  QString f = family.trimmed();
  if (f.compare("Arial", Qt::CaseInsensitive) == 0 ||
      f.compare("MS Sans Serif", Qt::CaseInsensitive) == 0)
    return "Liberation Sans";
  if (f.compare("Courier New", Qt::CaseInsensitive) == 0) return "Liberation Mono";
  if (f.compare("Times New Roman", Qt::CaseInsensitive) == 0) return "Liberation Serif";
  return f;
}

QFont DesignFont(const QString& family, double pointSize, bool bold) {
  QFont font(MapFontFamily(family));
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

void TranslateForm(QWidget* form, const std::string& keepFonts) {
  TranslateWidgets(form, keepFonts, {});
}

void TranslateOpenWindows(const QWidget* except, const QStringList& keep) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == except || !w->isVisible() || keep.contains(w->objectName())) continue;
    // Any non-empty keepFonts switches font sharing off; the word itself is not looked at.
    TranslateWidgets(w, "keep", keep);
    w->update();
  }
}

namespace {

void TranslateWidgets(QWidget* form, const std::string& keepFonts, const QStringList& keep) {
  if (!form) return;
  bool numeric = false;
  long n = CarrierNumber(TagOf(form), &numeric);
  if (numeric) form->setWindowTitle(Res(n));
  const QFont formFont = form->font();
  const bool shareFont = keepFonts.empty();

  // findChildren descends through all levels, so nested controls are reached without recursion
  // here. With an empty keepFonts the form's font replaces whatever font a child had.
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (!keep.isEmpty() && Kept(w, form, keep)) continue;
    if (shareFont) w->setFont(formFont);
    if (auto* label = qobject_cast<QLabel*>(w)) {
      bool isNumber = false;
      long number = CarrierNumber(TagOf(label), &isNumber);
      if (isNumber) label->setText(Res(number));
    } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
      for (QAction* a : bar->actions()) TranslateAction(a);
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) {
        // The caption number sits in the tab's data, which setTabText does not touch, so it can be
        // read again.
        long c = CarrierNumber(tabs->tabData(i).toString());
        if (c > 0) tabs->setTabText(i, Res(c));
        long t = CarrierNumber(tabs->tabToolTip(i));
        if (t > 0) tabs->setTabToolTip(i, Res(t));
      }
    } else if (auto* tools = qobject_cast<QToolBar*>(w)) {
      for (QAction* a : tools->actions()) {
        long t = KeptNumber(a, kTipNumber, a->toolTip(), nullptr);
        if (t > 0) a->setToolTip(Res(t));
      }
    } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
      QTreeWidgetItem* header = tree->headerItem();
      for (int c = 0; header && c < header->columnCount(); ++c) {
        long t = CarrierNumber(header->data(c, Qt::UserRole).toString());
        if (t > 0) header->setText(c, Res(t));
      }
    } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
      for (int c = 0; c < table->columnCount(); ++c) {
        QTableWidgetItem* item = table->horizontalHeaderItem(c);
        // horizontalHeaderItem returns null for a column whose header item was never set; the 0
        // then skips it.
        long t = item ? CarrierNumber(item->data(Qt::UserRole).toString()) : 0;
        if (t > 0) item->setText(Res(t));
      }
    } else if (qobject_cast<QMenu*>(w) == nullptr) {
      // Menus are left out because their texts belong to actions, which TranslateAction reaches
      // through the menu bar.
      TranslateOther(w);
    }
  }
}

}  // namespace

void ApplyFontText(QWidget* control, const std::string& fontText) {
  if (!control) return;
  // An underscore anywhere makes it the only separator, so a family may contain blanks: "Courier
  // New_10_Bold" gives Courier New, 10 points and bold, and the family then maps to Liberation
  // Mono.
  std::string sep = fontText.find('_') != std::string::npos ? "_" : " ";
  QFont font = control->font();
  std::string name;
  bool bold = false, italic = false, hasSize = false;
  double size = 0;
  int pos = 1;
  while (pos > 0) {
    std::string word = NextField(pos, fontText, sep);
    std::string up = UCase(word);
    if (IsNumericText(word, false, false)) {
      hasSize = true;
      size = LeadingNumber(word);
    } else if (up == "BOLD") {
      bold = true;
    } else if (up == "ITALIC") {
      italic = true;
    } else if (up == "REGULAR") {
    } else if (const QColor* colour = NamedColour(up)) {
      QPalette pal = control->palette();
      // Three roles are set, since labels, buttons and text boxes each draw their text with a
      // different one.
      pal.setColor(QPalette::WindowText, *colour);
      pal.setColor(QPalette::ButtonText, *colour);
      pal.setColor(QPalette::Text, *colour);
      control->setPalette(pal);
    } else {
      name = word;
    }
  }
  QFont built = font;
  if (!name.empty()) built.setFamily(MapFontFamily(platform::ToQString(name)));
  // Bold and italic are only switched on here; a control that already has them keeps them, even
  // with "Regular".
  if (bold) built.setBold(true);
  if (italic) built.setItalic(true);
  // pointSizeF is -1 for a font sized in pixels; without a size in the text, the test below then
  // leaves that font's size alone.
  double points = hasSize ? size : font.pointSizeF();
  if (points > 0) built.setPointSize(WholePoints(points));
  control->setFont(built);
}

}  // namespace common
