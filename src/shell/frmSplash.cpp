/*
 * Builds a fixed-size panel of labels and a painted logo, laid out in twips, and keeps it in step
 * with the shell's splash state. The constructor creates the widgets; Install then stores Follow
 * in the Windows.showSplash hook and runs it once. Each run of Follow reads SplashVisible, and
 * either hides the panel or refreshes its texts, attaches it to the main window, places it and
 * shows it. The hook holds a pointer to this object, so the destructor clears it.
 */
#include "shell/frmSplash.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>

#include "common/DialogScaling.h"
#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "common/StringTable.h"
#include "platform/QtText.h"
#include "session/ShellState.h"
#include "shell/MainWindowCommands.h"
#include "shell/StatusCommands.h"

namespace shell {

namespace {

int Px(double twips) { return common::TwipsToPixels(twips); }

// The parent owns the label, so nothing here deletes it. The position is in twips within the
// parent, and alignment gives the horizontal part alone, as vertical centring is added below.
QLabel* Label(QWidget* parent, const char* name, int left, int top, int width, int height,
              double points, Qt::Alignment alignment) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  common::PlaceTwips(label, left, top, width, height);
  common::SetDesignFont(label, "Arial", points, true);
  label->setAlignment(alignment | Qt::AlignVCenter);
  return label;
}

// The logo: a mountain under a sky, drawn at the picture's size.
QPixmap Logo(int width, int height) {
  QPixmap picture(width, height);
  picture.fill(QColor(0x1F, 0x4E, 0x9A));
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // Points are fractions of the picture and y grows downwards: at 100 by 100 the main peak stands
  // at (45, 30), above the second one at (78, 40).
  QPainterPath mountain;
  mountain.moveTo(0, height);
  mountain.lineTo(width * 0.45, height * 0.30);
  mountain.lineTo(width * 0.62, height * 0.52);
  mountain.lineTo(width * 0.78, height * 0.40);
  mountain.lineTo(width, height * 0.70);
  mountain.lineTo(width, height);
  mountain.closeSubpath();
  p.fillPath(mountain, QColor(0xE8, 0xEE, 0xF4));
  // Drawn after the mountain so that it stays on top; it starts at 0.34 of the height, just under
  // the peak at 0.30.
  QPainterPath track;
  track.moveTo(width * 0.45, height * 0.34);
  track.cubicTo(width * 0.25, height * 0.55, width * 0.70, height * 0.70, width * 0.35, height);
  p.setPen(QPen(QColor(0xC0, 0x1C, 0x28), 3));
  p.drawPath(track);
  return picture;
}

}  // namespace

// Qt::Tool keeps this a window of its own even when it has a parent, and showing without
// activation leaves the keyboard with the window in use.
frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName("frmSplash");
  setAttribute(Qt::WA_ShowWithoutActivating);
  common::SetDesignFont(this, "MS Sans Serif", 8.25);
  setFixedSize(Px(kSplashWidth), Px(kSplashHeight));
  setAutoFillBackground(true);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  grey.setColor(QPalette::WindowText, Qt::black);
  setPalette(grey);

  frame_ = new QFrame(this);
  frame_->setObjectName("Frame1");
  frame_->setFrameShape(QFrame::Box);
  frame_->setFrameShadow(QFrame::Sunken);
  common::PlaceTwips(frame_, 60, 60, 7185, 4125);

  logo_ = new QLabel(frame_);
  logo_->setObjectName("imgLogo");
  common::PlaceTwips(logo_, 240, 240, 1815, 2385);
  logo_->setPixmap(Logo(Px(1815), Px(2385)));

  company_ = Label(frame_, "lblCompanyProduct", 2280, 240, 4680, 480, 18, Qt::AlignLeft);
  company_->setText("QVX Vovovi Inc.");
  productName_ = Label(frame_, "lblProductName", 2280, 720, 4680, 960, 32.25, Qt::AlignLeft);
  version_ = Label(frame_, "lblVersion", 2280, 1800, 4680, 360, 12, Qt::AlignRight);
  description_ = Label(frame_, "lblDescription", 2280, 2220, 4680, 480, 12, Qt::AlignHCenter);
  description_->setWordWrap(true);
  platform_ = Label(frame_, "lblPlatform", 120, 3060, 6840, 420, 14.25, Qt::AlignRight);

  // The title does not depend on the language, so it is set once here; Follow sets the other three
  // texts again.
  productName_->setText(common::kProgramTitle);
  platform_->setText(platform::ToQString(common::GetResString(1001)));
  version_->setText(platform::ToQString(common::GetResString(1002) + " " + VersionText));
  description_->setText(platform::ToQString(common::GetResString(1003)));
}

frmSplash::~frmSplash() {
  // The hook's lambda captured this; left in place, a later call would reach a destroyed window.
  if (Windows.showSplash) Windows.showSplash = nullptr;
}

// Follow runs at once too, so a SplashVisible set before the hook existed still takes effect.
void frmSplash::Install() {
  Windows.showSplash = [this] { Follow(); };
  Follow();
}

void frmSplash::Follow() {
  if (!SplashVisible) {
    hide();
    return;
  }
  // The texts follow the language in use.
  version_->setText(platform::ToQString(common::GetResString(1002) + " " + VersionText));
  platform_->setText(platform::ToQString(common::GetResString(1001)));
  description_->setText(platform::ToQString(common::GetResString(1003)));
  // Once the main window is up the splash stands over it, owned by it.
  QWidget* main = common::MainWindow();
  // Changing the parent hides the widget, hence the show further down. Passing the present flags
  // keeps it a separate window; without them it would become a child drawn inside the main window.
  // The comparison avoids doing this on every call.
  if (main && parentWidget() != main) setParent(main, windowFlags());
  // Placed before it is shown, so it does not appear first at an old position.
  Place();
  if (!isVisible()) show();
  raise();
}

void frmSplash::Place() {
  // A main window that exists but is still hidden has no useful position, so that case falls
  // through to the screen.
  if (QWidget* main = common::MainWindow(); main && main->isVisible()) {
    // The frame geometry includes the title bar and borders. SplashPlacement works in twips, so
    // the box is converted on the way in and its answer on the way out.
    const QRect g = main->frameGeometry();
    TwipsBox box;
    box.left = common::PixelsToTwips(g.left());
    box.top = common::PixelsToTwips(g.top());
    box.width = common::PixelsToTwips(g.width());
    box.height = common::PixelsToTwips(g.height());
    const TwipsBox at = SplashPlacement(box);
    move(Px(at.left), Px(at.top));
    return;
  }
  // Before the main window is up the splash stands in the middle of the screen.
  if (const QScreen* screen = QApplication::primaryScreen()) {
    // Subtracting the panel's own centre gives its top left corner: an area of 1920 by 1040 at the
    // origin has its centre at (959, 519), a panel of 400 by 200 at (199, 99), so it moves to
    // (760, 420).
    const QRect area = screen->availableGeometry();
    move(area.center() - rect().center());
  }
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F5) {
    // The command is identified by its text in the current language, so it is looked up at the key
    // press.
    DoStatusCommand(common::GetResString(1127));
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace shell
