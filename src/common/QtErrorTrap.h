#pragma once
// The windows' way into the one error trap. Every handler a window connects runs under it,
// so a run-time error (a full disk, a folder that may not be written) shows the numbered
// error dialog and never leaves a Qt slot as an exception, which would end the program.
// TrapApplication is the last net for what no handler trapped: every event the program
// delivers runs under the trap too.
// In the error dialog, Retry delivers the event again, Ignore drops it and Abort ends the program;
// the event loop goes on. Trapped wraps one connection's handler, so that Retry runs that handler
// again. Commands trap their own writes where a retry makes sense (the entry form's save,
// entry/EntrySave).
#include <QApplication>
#include <string>
#include <utility>

#include "common/Errors.h"

namespace common {

// A slot that runs the handler (no arguments) under the error trap (Retry runs it again,
// Ignore goes on), for connections:
// connect(button, &QPushButton::clicked, this, Trapped("frmEntry", [] {...})).
template <typename F>
auto Trapped(std::string source, F handler) {
  return [source = std::move(source), handler = std::move(handler)] {
    TrapErrors(source, [&handler] { handler(); });
  };
}

// The application of the program: an error out of an event's delivery goes to the error
// dialog; Retry delivers the event again, Ignore drops it. The event loop goes on.
class TrapApplication : public QApplication {
 public:
  TrapApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// The source the error dialog names for an event's receiver: its window's name.
std::string EventSource(const QObject* receiver);

}  // namespace common
