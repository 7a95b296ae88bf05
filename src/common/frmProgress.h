#pragma once
// The progress window of long loops: a caption line and a bar, modeless.
//
// A long loop runs inside one event, so the window system would not get to map and paint
// the window, nor to repaint what a closed dialog left on the main window, until the loop
// ends. The window therefore lets the window system draw (its exposes, maps and paints)
// when it is shown, when its bar moves and when it goes; the operator's keys and clicks,
// the program's timers and the calls its windows post for "after this event"
// (PostAfterEvent) wait for the loop's end, and a window close asked meanwhile is refused.
#include <QDialog>
#include <QElapsedTimer>
#include <functional>

#include "common/DialogHost.h"
#include "common/DialogScaling.h"

class QLabel;
class QProgressBar;

namespace common {

class frmProgress : public QDialog {
  Q_OBJECT
 public:
  explicit frmProgress(QWidget* parent = nullptr);
  ~frmProgress() override;

  void Set(const ProgressView& view);
  void SetValue(int value);
  // Shows the window and returns once it is on the screen, caption and bar drawn, and the
  // windows under it repainted.
  void ShowDrawn();

  QLabel* Label1() const { return label_; }
  QProgressBar* Bar() const { return bar_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override {}

 private:
  QLabel* label_;
  QProgressBar* bar_;
  LayoutTable layout_;
  QElapsedTimer sinceDrawn_;
};

// Lets the window system draw what is shown and hidden by now: window-system events are
// handled until until() holds (or a second passed), then for a few milliseconds more, so
// the windows under a closed one are repainted. Nothing else of the program runs.
void DrawWindowsNow(const std::function<bool()>& until = {});

// True while DrawWindowsNow runs.
bool DrawingWindowsOnly();

// Runs call on context once the current event is over, as a zero timer does; a window
// drawn meanwhile by a long loop does not let it run inside the loop.
void PostAfterEvent(QObject* context, std::function<void()> call);

}  // namespace common
