#include "common/QtFormTranslation.h"

#include <QAbstractButton>
#include <QAction>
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
#include <cfenv>
#include <cmath>

#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/QtText.h"

namespace common {
namespace {

// The number a text starts with, as the carriers hold it ("1082", "1082 x"); 0 for none.
long LeadingNumber(const QString& text, bool* numeric = nullptr) {
  QString t = text.trimmed();
  int end = 0;
  while (end < t.size() && (t[end].isDigit() || (end == 0 && (t[end] == '-' || t[end] == '+')) ||
                            t[end] == '.'))
    ++end;
  bool ok = false;
  double v = t.left(end).toDouble(&ok);
  if (numeric) *numeric = ok && end == t.size();
  return ok ? std::lround(v) : 0;
}

QString Res(long number) { return platform::ToQString(GetResString(static_cast<double>(number))); }

QString TagOf(const QObject* o) { return o->property(kTagProperty).toString(); }

void TranslateAction(QAction* action) {
  if (action->isSeparator()) return;
  bool numeric = false;
  long n = LeadingNumber(action->text(), &numeric);
  if (numeric && n > 0) action->setText(Res(n));
  if (QMenu* sub = action->menu())
    for (QAction* a : sub->actions()) TranslateAction(a);
}

void TranslateOther(QWidget* w) {
  long caption = LeadingNumber(TagOf(w));
  if (caption > 0) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(Res(caption));
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(Res(caption));
  }
  long tip = LeadingNumber(w->toolTip());
  if (tip > 0) w->setToolTip(Res(tip));
}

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
  if (!form) return;
  bool numeric = false;
  long n = LeadingNumber(TagOf(form), &numeric);
  if (numeric && !TagOf(form).trimmed().isEmpty()) form->setWindowTitle(Res(n));
  const QFont formFont = form->font();
  const bool shareFont = keepFonts.empty();

  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (shareFont) w->setFont(formFont);
    if (auto* label = qobject_cast<QLabel*>(w)) {
      bool isNumber = false;
      long number = LeadingNumber(TagOf(label), &isNumber);
      if (isNumber && !TagOf(label).trimmed().isEmpty()) label->setText(Res(number));
    } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
      for (QAction* a : bar->actions()) TranslateAction(a);
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) {
        long c = LeadingNumber(tabs->tabData(i).toString());
        if (c > 0) tabs->setTabText(i, Res(c));
        long t = LeadingNumber(tabs->tabToolTip(i));
        if (t > 0) tabs->setTabToolTip(i, Res(t));
      }
    } else if (auto* tools = qobject_cast<QToolBar*>(w)) {
      for (QAction* a : tools->actions()) {
        long t = LeadingNumber(a->toolTip());
        if (t > 0) a->setToolTip(Res(t));
      }
    } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
      QTreeWidgetItem* header = tree->headerItem();
      for (int c = 0; header && c < header->columnCount(); ++c) {
        long t = LeadingNumber(header->data(c, Qt::UserRole).toString());
        if (t > 0) header->setText(c, Res(t));
      }
    } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
      for (int c = 0; c < table->columnCount(); ++c) {
        QTableWidgetItem* item = table->horizontalHeaderItem(c);
        long t = item ? LeadingNumber(item->data(Qt::UserRole).toString()) : 0;
        if (t > 0) item->setText(Res(t));
      }
    } else if (qobject_cast<QMenu*>(w) == nullptr) {
      TranslateOther(w);
    }
  }
}

void ApplyFontSpec(QWidget* control, const std::string& fontSpec) {
  if (!control) return;
  std::string sep = fontSpec.find('_') != std::string::npos ? "_" : " ";
  QFont font = control->font();
  std::string name;
  bool bold = false, italic = false, hasSize = false;
  double size = 0;
  int pos = 1;
  while (pos > 0) {
    std::string word = NextField(pos, fontSpec, sep);
    std::string up = UCase(word);
    if (IsNumericText(word, false, false)) {
      hasSize = true;
      size = std::atof(word.c_str());
    } else if (up == "BOLD") {
      bold = true;
    } else if (up == "ITALIC") {
      italic = true;
    } else if (up == "REGULAR") {
    } else if (up == "BLACK" || up == "RED" || up == "GREEN" || up == "YELLOW" ||
               up == "BLUE" || up == "MAGENTA" || up == "CYAN" || up == "WHITE") {
      static const std::pair<const char*, unsigned> kColours[] = {
          {"BLACK", 0}, {"RED", 255}, {"GREEN", 65280}, {"YELLOW", 65535},
          {"BLUE", 16711680}, {"MAGENTA", 16711935}, {"CYAN", 16776960},
          {"WHITE", 16777215}};
      for (const auto& [colourName, rgb] : kColours) {
        if (up != colourName) continue;
        QColor colour(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
        QPalette pal = control->palette();
        pal.setColor(QPalette::WindowText, colour);
        pal.setColor(QPalette::ButtonText, colour);
        pal.setColor(QPalette::Text, colour);
        control->setPalette(pal);
      }
    } else {
      name = word;
    }
  }
  QFont built = font;
  if (!name.empty()) built.setFamily(MapFontFamily(platform::ToQString(name)));
  if (bold) built.setBold(true);
  if (italic) built.setItalic(true);
  double points = hasSize ? size : font.pointSizeF();
  if (points > 0) {
    std::fesetround(FE_TONEAREST);
    built.setPointSize(static_cast<int>(std::nearbyint(points)));
  }
  control->setFont(built);
}

}  // namespace common
