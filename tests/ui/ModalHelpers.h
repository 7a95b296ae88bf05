#pragma once
// Acting on a modal window from inside the event loop it blocks in.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

// Runs act on the modal Window as soon as it is up (the caller then blocks in it). When act
// stops early (a failed check returns from it) the window is closed, so the test never
// hangs; a window that never comes stops the polling after a few seconds.
template <typename Window>
void WhenModal(std::function<void(Window*)> act) {
  // Owned by the application, so a wait for a window that never came ends with it.
  auto* timer = new QTimer(QCoreApplication::instance());
  timer->setInterval(5);
  auto ticks = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, act, ticks] {
    auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
    if (!window || !window->isVisible()) {
      if (++*ticks > 1000) {
        timer->stop();
        timer->deleteLater();
      }
      return;
    }
    // Focus checks need the window active; under load activation can trail the show.
    if (!window->isActiveWindow() && ++*ticks <= 400) return;
    timer->stop();
    timer->deleteLater();
    QPointer<Window> guard(window);
    act(window);
    if (guard && guard->isVisible()) guard->done(0);
  });
  timer->start();
}
