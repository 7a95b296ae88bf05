#include "common/frmProgress.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QWindow>

#include "common/QtDialogScaling.h"
#include "common/StringTable.h"
#include "platform/QtText.h"

namespace common {

namespace {

bool Drawing = false;

// Window-system events only: the operator's input stays queued for after the loop, timers
// and socket notifiers wait.
constexpr QEventLoop::ProcessEventsFlags kWindowSystemOnly = QEventLoop::ExcludeUserInputEvents |
                                                             QEventLoop::ExcludeSocketNotifiers |
                                                             QEventLoop::X11ExcludeTimers;
constexpr int kDrawLimitMs = 1000;
// Long enough for the window manager's answer to a map or unmap (and the exposes it
// brings to the windows under it).
constexpr int kSettleMs = 30;
// The bar's moves reach the screen at about this pace; a pass per item would cost more
// than the item in loops of thousands.
constexpr int kStepDrawMs = 40;

// A window close asked while a loop runs would run the close rules inside the loop.
class CloseRefusal : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close || !watched->isWidgetType()) return false;
    event->ignore();
    return true;
  }
};

void DrawWindows(const std::function<bool()>& until, int settleMs) {
  if (Drawing || !QCoreApplication::instance()) return;
  Drawing = true;
  struct Done {
    ~Done() { Drawing = false; }
  } done;
  CloseRefusal refusal;  // leaves the application's filters when it goes
  QCoreApplication::instance()->installEventFilter(&refusal);
  QElapsedTimer clock;
  clock.start();
  QCoreApplication::processEvents(kWindowSystemOnly);
  while (until && !until() && clock.elapsed() < kDrawLimitMs) {
    QThread::msleep(1);
    QCoreApplication::processEvents(kWindowSystemOnly);
  }
  const qint64 settled = clock.elapsed() + settleMs;
  while (clock.elapsed() < settled) {
    QThread::msleep(1);
    QCoreApplication::processEvents(kWindowSystemOnly);
  }
}

}  // namespace

void DrawWindowsNow(const std::function<bool()>& until) { DrawWindows(until, kSettleMs); }

bool DrawingWindowsOnly() { return Drawing; }

void PostAfterEvent(QObject* context, std::function<void()> call) {
  QMetaObject::invokeMethod(
      context,
      [context, call = std::move(call)]() mutable {
        // Drawn from inside a loop: the call waits for the loop's event to end.
        if (Drawing) {
          PostAfterEvent(context, std::move(call));
          return;
        }
        call();
      },
      Qt::QueuedConnection);
}

frmProgress::frmProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmProgress");
  setModal(false);
  // The keyboard stays with the window the loop was started from.
  setAttribute(Qt::WA_ShowWithoutActivating);
  SetDesignFont(this, "MS Sans Serif", 8.25);
  // The design size is the window's inside; the title bar comes on top of it.
  SetDesignSize(this, 5010, 1125);
  setWindowTitle(platform::ToQString(GetResString(1149)));

  label_ = new QLabel(this);
  label_->setObjectName("Label1");
  SetDesignFont(label_, "MS Sans Serif", 8.25);
  label_->setTextFormat(Qt::PlainText);
  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTwips(label_, 840, 120, 3480, 525);

  bar_ = new QProgressBar(this);
  bar_->setObjectName("Prb");
  bar_->setTextVisible(false);
  PlaceTwips(bar_, 240, 870, 4575, 255);
}

frmProgress::~frmProgress() { ForgetFormLayout("frmProgress"); }

void frmProgress::Set(const ProgressView& view) {
  // A maximum not above the minimum is refused by the bar; the caption still changes.
  if (view.maximum > view.minimum) {
    bar_->setRange(view.minimum, view.maximum);
    bar_->setValue(view.value);
  }
  label_->setText(platform::ToQString(view.caption));
}

void frmProgress::SetValue(int value) {
  if (value < bar_->minimum() || value > bar_->maximum()) return;
  bar_->setValue(value);
  repaint();
  if (sinceDrawn_.isValid() && sinceDrawn_.elapsed() < kStepDrawMs) return;
  DrawWindows({}, 0);
  sinceDrawn_.start();
}

void frmProgress::ShowDrawn() {
  const bool wasShown = isVisible();
  show();
  raise();
  repaint();
  if (wasShown) {
    DrawWindows({}, 0);
  } else {
    DrawWindowsNow([this] { return windowHandle() && windowHandle()->isExposed(); });
    // Drawn by its expose; painted again in case the expose came before the texts did.
    repaint();
    DrawWindows({}, 0);
  }
  sinceDrawn_.start();
}

void frmProgress::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FitDialog(this, layout_);
}

}  // namespace common
