#include "common/frmQueryBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <vector>

#include "common/Dialogs.h"
#include "common/KeyChecks.h"
#include "common/QtDialogScaling.h"
#include "common/QtKeyFilter.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/QtText.h"

namespace common {
namespace {

// Design geometry in twips.
constexpr int kWidth = 8280, kHeight = 7290;
constexpr int kFrameWidth = 90, kFrameHeight = 450;  // borders and title bar
constexpr int kPromptLeft = 660, kPromptTop = 180, kPromptWidth = 7345, kPromptHeight = 6315;
constexpr int kInputLeft = 659, kInputTop = 6660, kInputWidth = 6300, kInputHeight = 285;
constexpr int kButtonTop = 6900, kButtonWidth = 1215, kButtonHeight = 375;
constexpr int kButtonLeft[4] = {4502, 3179, 1859, 540};
constexpr int kCancelLeft = 5821;
constexpr int kIconLeft = 90, kIconTop = 60, kIconSize = 480;
constexpr int kLineHeight = 240;
constexpr const char* kFont = "Courier New";
constexpr double kFontSize = 9.75;

QString Q(const std::string& s) { return platform::ToQString(s); }

}  // namespace

frmQueryBox::frmQueryBox(const QueryBoxView& view, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), view_(view) {
  setObjectName("frmQueryBox");
  setAttribute(Qt::WA_DeleteOnClose, false);
  SetDesignFont(this, kFont, kFontSize);
  SetDesignSize(this, kWidth, kHeight, kFrameWidth, kFrameHeight);
  setWindowTitle(Q(view.title));
  QueryBoxLoaded = true;
  QueryAnswer.clear();

  const QStyle::StandardPixmap pictures[3] = {QStyle::SP_MessageBoxQuestion,
                                              QStyle::SP_MessageBoxInformation,
                                              QStyle::SP_MessageBoxCritical};
  for (int i = 0; i < 3; ++i) {
    auto* icon = new QLabel(this);
    icon->setObjectName("imgIcon");
    icon->setProperty("index", i);
    PlaceTwips(icon, kIconLeft, kIconTop, kIconSize, kIconSize);
    icon->setPixmap(style()->standardIcon(pictures[i]).pixmap(TwipsToPixels(kIconSize)));
    icon->hide();
    icons_[static_cast<size_t>(i)] = icon;
  }
  const int shownIcon = view.icon == DialogIcon::Critical      ? 2
                        : view.icon == DialogIcon::Information ? 1
                                                               : 0;
  icons_[static_cast<size_t>(shownIcon)]->show();

  prompt_ = new QLabel(Q(GetResString(2127)), this);
  prompt_->setObjectName("Prompt");
  SetDesignFont(prompt_, kFont, kFontSize);
  prompt_->setTextFormat(Qt::PlainText);  // a prompt holding "<P>" is text, not markup
  prompt_->setWordWrap(true);
  prompt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTwips(prompt_, kPromptLeft, kPromptTop, kPromptWidth, kPromptHeight);
  if (!view.prompt.empty()) prompt_->setText(Q(view.prompt));

  input_ = new QLineEdit(this);
  input_->setObjectName("txtQuery");
  SetDesignFont(input_, kFont, kFontSize);
  PlaceTwips(input_, kInputLeft, kInputTop, kInputWidth, kInputHeight);
  input_->setVisible(view.hasInput);
  if (view.hasInput) {
    input_->setText(Q(view.inputText));
    input_->setCursorPosition(0);
    keys_ = new FieldKeyFilter(input_, view.format, view.maxLength, view.decimals);
    connect(keys_, &FieldKeyFilter::moveRequested, this, [this](int code) {
      if (code != 1 || view_.buttons[0] != GetResString(1082)) return;
      if (!TrimStr(Typed()).empty()) {
        Press(1);
        return;
      }
      // Enter on an empty answer takes nothing; the operator is told why, beside the field.
      QToolTip::showText(input_->mapToGlobal(QPoint(0, input_->height())), Q(GetResString(1268)),
                         input_);
    });
  }

  for (int i = 0; i < 4; ++i) {
    auto* b = new QPushButton(Q(view.buttons[static_cast<size_t>(i)]), this);
    b->setObjectName("Button");
    b->setProperty("index", i + 1);
    SetDesignFont(b, kFont, kFontSize);
    b->setAutoDefault(false);
    PlaceTwips(b, kButtonLeft[i], kButtonTop, kButtonWidth, kButtonHeight);
    b->setVisible(view.buttonVisible[static_cast<size_t>(i)]);
    connect(b, &QPushButton::clicked, this, [this, i] { Press(i + 1); });
    buttons_[static_cast<size_t>(i)] = b;
  }
  cancel_ = new QPushButton(Q(view.cancelCaption), this);
  cancel_->setObjectName("Cancel");
  SetDesignFont(cancel_, kFont, kFontSize);
  cancel_->setAutoDefault(false);
  PlaceTwips(cancel_, kCancelLeft, kButtonTop, kButtonWidth, kButtonHeight);
  cancel_->setVisible(view.cancelVisible);
  connect(cancel_, &QPushButton::clicked, this, [this] { Press(0); });
  // Tab order from left to right as the row reads, the input field first.
  QWidget* previous = input_;
  for (int i = 3; i >= 0; --i) {
    setTabOrder(previous, buttons_[static_cast<size_t>(i)]);
    previous = buttons_[static_cast<size_t>(i)];
  }
  setTabOrder(previous, cancel_);
}

frmQueryBox::~frmQueryBox() {
  ForgetFormLayout("frmQueryBox");
  QueryBoxLoaded = false;
}

std::string frmQueryBox::Typed() const { return platform::FromQString(input_->text()); }

void frmQueryBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!activated_) {
    activated_ = true;
    Activate();
  }
}

void frmQueryBox::Activate() {
  int lines = 1;
  std::string wrapped = WrapPrompt(platform::FromQString(prompt_->text()), lines);
  if (!wrapped.empty()) {
    if (wrapped.back() == '\r') wrapped.pop_back();
    std::replace(wrapped.begin(), wrapped.end(), '\r', '\n');
    prompt_->setText(Q(wrapped));
  }
  int h = lines * kLineHeight;
  // A line wider than the label wraps once more; the label grows so nothing is cut off.
  int needed =
      static_cast<int>(PixelsToTwips(prompt_->heightForWidth(TwipsToPixels(kPromptWidth))));
  h = std::max(h, needed);
  PlaceTwips(prompt_, kPromptLeft, kPromptTop, kPromptWidth, h);
  int buttonTop = h + 275;
  if (input_->isVisibleTo(this)) {
    PlaceTwips(input_, kInputLeft, h + 200, kInputWidth, 220);
    buttonTop += 350;
  }
  for (int i = 0; i < 4; ++i)
    PlaceTwips(buttons_[static_cast<size_t>(i)], kButtonLeft[i], buttonTop, kButtonWidth,
               kButtonHeight);
  PlaceTwips(cancel_, kCancelLeft, buttonTop, kButtonWidth, kButtonHeight);
  SetDesignSize(this, kWidth, buttonTop + 915, kFrameWidth, kFrameHeight);

  for (int i = 0; i < 4; ++i)
    if (view_.buttonVisible[static_cast<size_t>(i)]) buttons_[static_cast<size_t>(i)]->setFocus();
  if (input_->isVisibleTo(this)) {
    input_->setFocus();
    // The field starts with its caret before the first character, nothing selected (the
    // dialog's own focus handling selects all once it is shown).
    QTimer::singleShot(0, input_, [field = input_] {
      field->deselect();
      field->setCursorPosition(0);
    });
    if (keys_) keys_->ShowCaret();
  }
  QueryBoxLoaded = true;
  FitDialog(this, layout_);
  WidenButtonRow();
}

// A caption wider than its button (in French or in the box's fixed font) would be cut at
// both ends: the buttons of the row share the width the widest caption needs, the row keeps
// its order and its right edge, and the box grows to the left when the row needs it.
void frmQueryBox::WidenButtonRow() {
  std::vector<QPushButton*> row{buttons_[3], buttons_[2], buttons_[1], buttons_[0], cancel_};
  int width = cancel_->width();
  for (QPushButton* b : row)
    if (b->isVisibleTo(this)) width = std::max(width, b->sizeHint().width());
  if (width <= cancel_->width()) return;
  const int gap = cancel_->x() - (buttons_[0]->x() + buttons_[0]->width());
  int right = cancel_->x() + cancel_->width();
  for (auto b = row.rbegin(); b != row.rend(); ++b) {
    (*b)->setGeometry(right - width, (*b)->y(), width, (*b)->height());
    right -= width + gap;
  }
  int leftmost = cancel_->x();
  for (QPushButton* b : row)
    if (b->isVisibleTo(this)) leftmost = std::min(leftmost, b->x());
  const int lacking = std::max(gap, 8) - leftmost;
  if (lacking <= 0) return;
  for (QPushButton* b : row) b->move(b->x() + lacking, b->y());
  setFixedSize(this->width() + lacking, height());
  move(x() - lacking / 2, y());
}

void frmQueryBox::Press(int number) {
  if (closing_) return;
  closing_ = true;
  pressed_ = number;
  QueryAnswer = number > 0 ? std::to_string(number) : "";
  if (input_->isVisible()) QueryText = Typed();
  done(number);
}

void frmQueryBox::keyPressEvent(QKeyEvent* event) {
  // No default and no cancel button: Enter and Space press only the focused button, and
  // Escape does nothing.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
    return;
  }
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

void frmQueryBox::reject() {
  // Closing by the window manager counts as Cancel only where a cancel button is shown.
  if (cancel_->isVisible()) Press(0);
}

int frmQueryBox::Ask(const QueryBoxView& view, std::string* typed) {
  QWidget* owner = IsFormVisible("frmMain") ? MainWindow() : nullptr;
  frmQueryBox box(view, owner);
  box.exec();
  if (typed && view.hasInput) *typed = box.Typed();
  return box.Pressed();
}

}  // namespace common
