/*
 * Builds a small frameless window that stays on top without blocking the program, from the title,
 * lines and alignment of a FlashView. The constructor places the parts in twips, then sets the
 * size from the number of lines. The exit button clears the shared FlashShowing flag and has the
 * window deleted, so the window must be created with new.
 */
#include "common/frmFlashMsg.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "common/Progress.h"
#include "common/QtDialogScaling.h"
#include "platform/QtText.h"

namespace common {
namespace {

constexpr int kWidth = 7110;
// Line j starts at j x 300 + 180, so the first is at 480, below the rule at 360.
constexpr int kLineTop = 180, kLineStep = 300;
constexpr const char* kFont = "Courier New";

QFrame* Line(QWidget* parent, const char* name, int y) {
  auto* line = new QFrame(parent);
  line->setObjectName(name);
  line->setFrameShape(QFrame::NoFrame);
  line->setStyleSheet("background: black;");
  PlaceTwips(line, 0, y, 7100, 15);
  return line;
}

}  // namespace

frmFlashMsg::frmFlashMsg(const FlashView& view, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("frmFlashMsg");
  setModal(false);
  // Keeps the keyboard focus in the window being worked in.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xFF, 0xE0, 0xC0));
  setPalette(pal);
  // The fixed dialog border the window manager would draw.
  setStyleSheet("frmFlashMsg, QDialog#frmFlashMsg { border: 2px outset #c0a080; }");
  SetDesignFont(this, kFont, 9.75);

  caption_ = new QLabel(platform::ToQString(view.title), this);
  caption_->setObjectName("lblCaption");
  caption_->setTextFormat(Qt::PlainText);
  SetDesignFont(caption_, kFont, 12, true);
  caption_->setAlignment(Qt::AlignCenter);
  caption_->setStyleSheet("color: #0000FF; background: #FF0000;");
  PlaceTwips(caption_, 0, 30, 7455, 345);

  // Created after the caption, whose area it lies in, so that it is drawn above it.
  exit_ = new QPushButton("X", this);
  exit_->setObjectName("cmdExit");
  SetDesignFont(exit_, kFont, 8.25, true);
  exit_->setAutoDefault(false);
  PlaceTwips(exit_, 6820, 70, 250, 250);
  connect(exit_, &QPushButton::clicked, this, [this] {
    FlashShowing = false;
    close();
    // Deferred, because the button is still sending its signal and belongs to the window.
    deleteLater();
  });

  Line(this, "Line2", 0);
  Line(this, "Line1", 360);

  const Qt::Alignment align = view.alignment == "R"   ? Qt::AlignRight
                              : view.alignment == "C" ? Qt::AlignHCenter
                                                      : Qt::AlignLeft;
  for (size_t j = 1; j <= view.lines.size(); ++j) {
    auto* label = new QLabel(platform::ToQString(view.lines[j - 1]), this);
    label->setObjectName("lblMsg");
    label->setTextFormat(Qt::PlainText);
    // The labels share one object name; this property tells them apart, counting from 1.
    label->setProperty("index", static_cast<int>(j));
    SetDesignFont(label, kFont, 8.25);
    label->setStyleSheet("color: #0000FF; background: transparent;");
    label->setAlignment(align | Qt::AlignVCenter);
    PlaceTwips(label, 120, static_cast<int>(j) * kLineStep + kLineTop, 6876, 298);
    lines_.push_back(label);
  }
  SetDesignSize(this, kWidth, FlashHeightTwips(static_cast<int>(view.lines.size())));
  FitDialog(this, layout_);
}

frmFlashMsg::~frmFlashMsg() { ForgetFormLayout("frmFlashMsg"); }

void frmFlashMsg::PlaceOnOwner(QWidget* owner, int topTwips) {
  if (!owner) return;
  QRect g = owner->geometry();
  // Centred across the owner: x 100, width 800 and an own width of 400 give 300.
  move(g.x() + (g.width() - width()) / 2, g.y() + TwipsToPixels(topTwips));
}

}  // namespace common
