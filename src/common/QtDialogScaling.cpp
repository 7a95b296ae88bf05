/*
 * Places and scales form controls whose design is given in twips. PlaceTwips, SetDesignFont and
 * SetDesignSize turn design values into Qt sizes and fonts and also store them as properties on
 * the widget, so later scaling starts from the design and not from rounded pixels. FitDialog runs
 * the steps for a dialog: SaveControlLayout reads the properties into a table, ScaleControls finds
 * a control's entry by key and sets its new font and place, and GrowToContents enlarges a window
 * that would cut a control. SetDesignSize must come before FitDialog, which reads the stored size.
 */
#include "common/QtDialogScaling.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QTextEdit>
#include <QToolBar>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "common/QtFormTranslation.h"
#include "platform/QtText.h"

namespace common {
namespace {

constexpr const char* kTwipsRect = "twipsRect";
constexpr const char* kDesignSize = "twipsSize";
constexpr const char* kDesignFrame = "twipsFrame";
constexpr const char* kFontFamily = "designFontFamily";
constexpr const char* kFontSize = "designFontSize";
constexpr const char* kIndex = "index";

int Px(double twips) { return TwipsToPixels(twips); }

std::string Name(const QObject* o) { return platform::FromQString(o->objectName()); }

// Saving and scaling both build the key here, so an entry is found only while names, container and
// index stay the same. The container is left empty for a direct child of the window, and a control
// without an index property counts as 0.
std::string KeyOf(const QWidget* window, const QWidget* control) {
  std::string container;
  QWidget* parent = control->parentWidget();
  if (parent && parent != window) container = Name(parent);
  int index = control->property(kIndex).isValid() ? control->property(kIndex).toInt() : 0;
  return ControlKey(Name(window), container, Name(control), index);
}

// Unnamed widgets have no usable key, and names starting with "qt_" belong to parts Qt makes
// inside its own widgets.
bool TakesPart(const QWidget* w) {
  if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) return false;
  return !qobject_cast<const QMenuBar*>(w) && !qobject_cast<const QToolBar*>(w);
}

bool ListOrRichText(const QWidget* w) {
  return qobject_cast<const QListWidget*>(w) || qobject_cast<const QTextEdit*>(w);
}

// A style that only changes the width of the text caret.
class CaretStyle : public QProxyStyle {
 public:
  // No base style is given, so everything but the caret width comes from Qt's default style.
  explicit CaretStyle(int width) : QProxyStyle(nullptr), width_(width) {}
  void SetWidth(int width) { width_ = width; }
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_TextCursorWidth) return width_;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

 private:
  int width_;
};

// Some designs reach past their own window (buttons below the client area); at a scale the
// design did not foresee a text may also outgrow its place. The window grows to hold every
// control it shows, with the design's usual margin, and keeps its centre.
void GrowToContents(QWidget* dialog) {
  QRect used;
  // Direct children only, as their geometry is in the dialog's own coordinates. isVisibleTo also
  // counts the controls of a dialog that is not shown yet.
  for (QWidget* w : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (!w->isWindow() && w->isVisibleTo(dialog)) used |= w->geometry();
  if (used.isNull()) return;
  // Only a window that cuts a control grows, by as much as the control needs and a margin.
  const int margin = Px(120);
  // QRect::right() is the last pixel inside: a control at 300 with width 100 gives 399, so the
  // window must be 400 wide to hold it.
  const int width =
      used.right() + 1 > dialog->width() ? used.right() + 1 + margin : dialog->width();
  const int height =
      used.bottom() + 1 > dialog->height() ? used.bottom() + 1 + margin : dialog->height();
  if (width == dialog->width() && height == dialog->height()) return;
  // Growing by 100 pixels moves the window 50 to the left, which keeps the centre.
  const QPoint grown((width - dialog->width()) / 2, (height - dialog->height()) / 2);
  dialog->setFixedSize(width, height);
  dialog->move(dialog->pos() - grown);
}

}  // namespace

void PlaceTwips(QWidget* control, int left, int top, int width, int height) {
  control->setProperty(kTwipsRect, QRect(left, top, width, height));
  control->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

void SetDesignFont(QWidget* control, const char* family, double pointSize, bool bold, bool italic) {
  control->setProperty(kFontFamily, QString(family));
  control->setProperty(kFontSize, pointSize);
  QFont font = DesignFont(QString(family), pointSize, bold);
  font.setItalic(italic);
  control->setFont(font);
}

void SetDesignSize(QWidget* window, int width, int height, int frameWidth, int frameHeight) {
  window->setProperty(kDesignSize, QSize(width, height));
  window->setProperty(kDesignFrame, QSize(frameWidth, frameHeight));
  // The design size includes the window frame, while Qt's fixed size does not: 6000 twips with a
  // frame of 120 leave 5880 for the contents.
  window->setFixedSize(Px(width - frameWidth), Px(height - frameHeight));
}

QWidget* MainWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmMain") return w;
  return nullptr;
}

bool IsFormVisible(const std::string& formName) {
  QString wanted = platform::ToQString(formName).trimmed();
  // The first window with the name decides, even if it is hidden.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName().trimmed() == wanted) return w->isVisible();
  return false;
}

bool MainWindowTwips(TwipsRect& rect) {
  QWidget* main = MainWindow();
  if (!main || !main->isVisible()) return false;
  QRect g = main->geometry();
  rect = {PixelsToTwips(g.x()), PixelsToTwips(g.y()), PixelsToTwips(g.width()),
          PixelsToTwips(g.height())};
  return true;
}

void SaveControlLayout(QWidget* window, LayoutTable& table) {
  if (!ScaleForms) return;
  // Entry 0 is a blank placeholder; controls start at 1, where the search in ScaleControls begins.
  table.assign(1, {});
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!TakesPart(w)) continue;
    ControlLayout c;
    c.Key = KeyOf(window, w);
    // Without a stored design the present pixels are converted back to twips.
    QVariant design = w->property(kTwipsRect);
    QRect r = design.isValid() ? design.toRect()
                               : QRect(static_cast<int>(PixelsToTwips(w->x())),
                                       static_cast<int>(PixelsToTwips(w->y())),
                                       static_cast<int>(PixelsToTwips(w->width())),
                                       static_cast<int>(PixelsToTwips(w->height())));
    c.FontName = w->property(kFontFamily).isValid()
                     ? platform::FromQString(w->property(kFontFamily).toString())
                     : platform::FromQString(w->font().family());
    c.FontSize = w->property(kFontSize).isValid() ? w->property(kFontSize).toFloat()
                                                  : static_cast<float>(w->font().pointSizeF());
    c.Bold = w->font().bold();
    c.Italic = w->font().italic();
    c.Top = r.y();
    c.Left = r.x();
    c.LeftFromCentre = c.Left - 6000;
    c.Width = r.width();
    c.Height = r.height();
    table.push_back(c);
  }
}

void ScaleControls(QWidget* window, const LayoutTable& table, const TwipsRect& parent) {
  if (!ScaleForms) return;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!TakesPart(w)) continue;
    std::string key = KeyOf(window, w);
    const ControlLayout* found = nullptr;
    for (size_t i = 1; i < table.size() && !found; ++i)
      if (table[i].Key == key) found = &table[i];
    if (!found) continue;
    const bool list = ListOrRichText(w);
    ScaledControl s = ScaleControlGeometry(*found, parent.width, parent.height, list);
    if (list) {
      QFont f = w->font();
      if (s.fontSize > 0) f.setPointSizeF(s.fontSize);
      // A font set in pixels reports a point size of -1; a control saved that way keeps its font.
      w->setFont(f);
    } else if (found->FontSize > 0) {
      ApplyFontText(w, s.fontText);
    }
    w->setGeometry(Px(s.left), Px(s.top), Px(s.width), Px(s.height));
  }
}

void FitDialog(QWidget* dialog, LayoutTable& table, int verticalOffset, int horizontalOffset) {
  QSize design = dialog->property(kDesignSize).toSize();
  QSize frame = dialog->property(kDesignFrame).toSize();
  TwipsRect parent;
  const bool hasMain = MainWindowTwips(parent);
  int index = 0;
  // While the form is marked as scaled, a later call skips this block and returns below with size
  // and place unchanged.
  if (ScaleForms && hasMain && !FindFormEntry(Name(dialog), index)) {
    MarkFormScaled(Name(dialog));
    // The layout is read before anything is resized, and GrowToContents comes last because it
    // needs the scaled controls and the final position.
    SaveControlLayout(dialog, table);
    TwipsRect fitted =
        FitDialogRect(parent, design.width(), design.height(), verticalOffset, horizontalOffset);
    dialog->setFixedSize(Px(fitted.width - frame.width()), Px(fitted.height - frame.height()));
    ScaleControls(dialog, table, parent);
    dialog->move(Px(fitted.left), Px(fitted.top));
    GrowToContents(dialog);
    return;
  }
  if (hasMain) return;  // fitted already, or fitting is off
  GrowToContents(dialog);
  // No main window to fit to: design size, centred on the screen.
  QScreen* screen = dialog->screen() ? dialog->screen() : QApplication::primaryScreen();
  if (!screen) return;
  QRect area = screen->availableGeometry();
  // On an area 1920 wide that starts at 0, a dialog 500 wide is placed at 710.
  dialog->move(area.x() + (area.width() - dialog->width()) / 2,
               area.y() + (area.height() - dialog->height()) / 2);
}

void ShowCustomCaret(QLineEdit* box, int width, int height) {
  if (!box) return;
  auto* style = box->findChild<CaretStyle*>(QString(), Qt::FindDirectChildrenOnly);
  if (!style) {
    style = new CaretStyle(width);
    // setStyle does not take ownership, so the box is made the parent and deletes the style with
    // itself.
    style->setParent(box);
    box->setStyle(style);
  } else {
    style->SetWidth(width);
  }
  box->update();
}

}  // namespace common
