/*
 * Asks the operator to pick one text from a drop-down list and hands the pick back as a string.
 * Ask builds the dialog on the stack and blocks in exec() until one of the two buttons calls
 * done(). The answer travels through the public member Choice, and exec()'s result is not looked
 * at. Escape is swallowed and reject() is empty, so a window close does not end the question
 * either. The first show shrinks the window to its working height, and a later move lifts it once.
 */
#include "common/frmQueryList.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "common/QtDialogScaling.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/QtText.h"

namespace common {
namespace {

// The window is built kHeight tall and cut to kActiveHeight at its first show.
constexpr int kWidth = 7905, kHeight = 4320, kActiveHeight = 1500;
constexpr int kFrameWidth = 90, kFrameHeight = 450;
constexpr const char* kFont = "Courier New";
constexpr double kFontSize = 9.75;

QString Q(const std::string& s) { return platform::ToQString(s); }

}  // namespace

frmQueryList::frmQueryList(const std::string& prompt, const std::vector<std::string>& choices,
                           int defaultIndex, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmQueryList");
  SetDesignFont(this, "MS Sans Serif", 8.25);
  SetDesignSize(this, kWidth, kHeight, kFrameWidth, kFrameHeight);
  setWindowTitle(Q(GetResString(1100)));

  auto* icon = new QLabel(this);
  icon->setObjectName("ImageIcon");
  PlaceTwips(icon, 90, 60, 480, 480);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32));

  prompt_ = new QLabel(Q(prompt), this);
  prompt_->setObjectName("Prompt");
  SetDesignFont(prompt_, kFont, kFontSize);
  prompt_->setTextFormat(Qt::PlainText);
  prompt_->setWordWrap(true);
  prompt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTwips(prompt_, 660, 180, 3300, 750);

  choices_ = new QComboBox(this);
  choices_->setObjectName("Choices");
  SetDesignFont(choices_, kFont, kFontSize);
  choices_->setEditable(false);
  PlaceTwips(choices_, 4000, 160, 3800, 360);
  // Entry 0 of choices is passed over, so list row r holds choices[r + 1]. With three entries the
  // list has two rows: a defaultIndex of 2 selects row 1, which is choices[2], while 3 exceeds the
  // row count and selects nothing.
  for (size_t i = 1; i < choices.size(); ++i) choices_->addItem(Q(choices[i]));
  // A default outside the list leaves nothing picked.
  choices_->setCurrentIndex(defaultIndex > 0 && defaultIndex <= choices_->count() ? defaultIndex - 1
                                                                                  : -1);

  okay_ = new QPushButton(Q(GetResString(1082)), this);
  okay_->setObjectName("Okay");
  okay_->setAutoDefault(false);
  PlaceTwips(okay_, 4000, 625, 1900, 375);
  cancel_ = new QPushButton(Q(GetResString(1013)), this);
  cancel_->setObjectName("Cnacel");
  cancel_->setAutoDefault(false);
  PlaceTwips(cancel_, 5880, 625, 1900, 375);
  connect(okay_, &QPushButton::clicked, this, [this] {
    Choice = platform::FromQString(choices_->currentText());
    // A blank pick, or no pick at all, becomes one space, so the caller can tell Okay from Cancel,
    // which leaves Choice empty.
    if (TrimStr(Choice).empty()) Choice = " ";
    hide();
    done(1);
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    Choice.clear();
    hide();
    done(0);
  });
}

frmQueryList::~frmQueryList() { ForgetFormLayout("frmQueryList"); }

void frmQueryList::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Show events can come more than once; the resize and the layout fit belong to the first one
  // only.
  if (activated_) return;
  activated_ = true;
  SetDesignSize(this, kWidth, kActiveHeight, kFrameWidth, kFrameHeight);
  FitDialog(this, layout_);
}

void frmQueryList::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  // The window was designed to stand above the middle of the main window.
  if (activated_ && !movedUp_ && y() != 0) {
    // The flag is set before move(), because move() can bring another move event into this method
    // and would lift the window again.
    movedUp_ = true;
    move(x(), y() - TwipsToPixels(1550));
  }
}

void frmQueryList::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // A focused button is pressed; Enter on the list itself takes the choice shown, as
    // Okay does, so the keyboard alone answers the question.
    if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
    else if (focusWidget() == choices_) okay_->click();
    return;
  }
  // Returning here keeps Escape from QDialog, whose own handling would call reject().
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

std::string frmQueryList::Ask(const std::string& prompt, const std::vector<std::string>& choices,
                              int defaultIndex) {
  frmQueryList list(prompt, choices, defaultIndex, nullptr);
  list.exec();
  return list.Choice;
}

}  // namespace common
