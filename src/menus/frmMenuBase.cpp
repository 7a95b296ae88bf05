/*
 * Keeps a menu window as large as its parent, scales its controls from their design places and
 * copies stored control state onto them. A derived constructor places its controls and then calls
 * FinishLayout; until then Scale sets only the menu bar and client areas. A parent resize arrives
 * in eventFilter, which refits the window, and the resize event that follows runs Scale.
 */
#include "menus/frmMenuBase.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "common/StringTable.h"
#include "platform/QtText.h"

namespace menus {

QString ResText(int number) { return platform::ToQString(common::GetResString(number)); }

// Outside a layout Qt does not resize a child with its parent, so the window watches the parent's
// events and takes its size at once. With a null parent neither happens.
frmMenuBase::frmMenuBase(shell::MenuForm form, QWidget* parent)
    : QWidget(parent), form_(form), client_(new QWidget(this)) {
  setObjectName(platform::ToQString(shell::MenuFormName(form)));
  common::SetDesignFont(this, "MS Sans Serif", 8.25);
  setAutoFillBackground(true);
  if (parent) {
    parent->installEventFilter(this);
    FillParent();
  }
}

frmMenuBase::~frmMenuBase() = default;

// The button has no text yet: the number is kept as a property for the translation pass the
// derived constructor runs later. The event filter lets the window see a key before the focused
// button does.
QPushButton* frmMenuBase::AddButton(QWidget* container, const char* name, int textNumber, int left,
                                    int top) {
  auto* button = new QPushButton(container);
  button->setObjectName(name);
  button->setProperty(common::kTagProperty, QString::number(textNumber));
  button->setAutoDefault(false);
  button->installEventFilter(this);
  common::PlaceTwips(button, left, top, 4000, 500);
  return button;
}

QLabel* frmMenuBase::AddTitle(QWidget* container, const std::string& name, int left, int top) {
  auto* title = new QLabel(container);
  title->setObjectName(platform::ToQString(name));
  title->setAlignment(Qt::AlignCenter);
  title->setAutoFillBackground(true);
  QPalette palette = title->palette();
  palette.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
  palette.setColor(QPalette::WindowText, Qt::white);
  title->setPalette(palette);
  common::PlaceTwips(title, left, top, 4005, 285);
  return title;
}

// Call this after the last control is placed; one added later is missing from the saved layout.
void frmMenuBase::FinishLayout() {
  common::SaveControlLayout(this, layout_);
  layoutSaved_ = true;
  Scale();
}

// A value that is not set leaves the widget as it is, and so does a name with no stored state.
void frmMenuBase::ApplyState(QWidget* widget, const std::string& name) {
  const shell::ControlState* state = shell::FindControl(form_, name);
  if (!widget || !state) return;
  if (state->caption) {
    const QString text = platform::ToQString(*state->caption);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(text);
  }
  if (state->enabled) widget->setEnabled(*state->enabled);
  if (state->visible) widget->setVisible(*state->visible);
}

void frmMenuBase::ApplyState(QAction* action, const std::string& name) {
  const shell::ControlState* state = shell::FindControl(form_, name);
  if (!action || !state) return;
  if (state->caption) action->setText(platform::ToQString(*state->caption));
  if (state->enabled) action->setEnabled(*state->enabled);
  if (state->visible) action->setVisible(*state->visible);
}

void frmMenuBase::Refresh() {}

void frmMenuBase::FillParent() {
  if (QWidget* area = parentWidget()) setGeometry(area->rect());
}

// In a window of 800 by 600 pixels with a menu bar hint of 22, the client starts at y 22 and is
// 578 high. A window shorter than its bar gets a client height of 0, not a negative one.
void frmMenuBase::Scale() {
  const int top = menuBar_ ? menuBar_->sizeHint().height() : 0;
  if (menuBar_) menuBar_->setGeometry(0, 0, width(), top);
  client_->setGeometry(0, top, width(), std::max(0, height() - top));
  if (!layoutSaved_ || client_->width() <= 0 || client_->height() <= 0) return;
  common::TwipsRect area;
  area.width = common::PixelsToTwips(client_->width());
  area.height = common::PixelsToTwips(client_->height());
  common::ScaleControls(this, layout_, area);
}

void frmMenuBase::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Scale();
}

bool frmMenuBase::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) FillParent();
  return QWidget::eventFilter(watched, event);
}

void frmMenuBase::keyPressEvent(QKeyEvent* event) {
  // F5 belongs to the menu's first button alone; it goes no further.
  if (event->key() == Qt::Key_F5) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace menus
