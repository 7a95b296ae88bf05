/*
 * Delivers each event inside a loop that ends when delivery returns normally or RetryCaughtError
 * returns false; the error is labelled with the name EventSource finds for the receiver.
 */
#include "common/QtErrorTrap.h"

#include <QWidget>
#include <exception>

namespace common {

TrapApplication::TrapApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TrapApplication::notify(QObject* receiver, QEvent* event) {
  for (;;) {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception&) {
      if (!RetryCaughtError(EventSource(receiver))) return true;
    }
  }
}

std::string EventSource(const QObject* receiver) {
  const QObject* owner = receiver;
  if (const auto* widget = qobject_cast<const QWidget*>(receiver)) owner = widget->window();
  if (!owner) return "Trivenko";
  QString name = owner->objectName();
  if (name.isEmpty()) {
    name = QString::fromLatin1(owner->metaObject()->className());
    // Drops the namespace: "common::Foo" gives "Foo". Without a colon lastIndexOf is -1, so the
    // whole name stays.
    name = name.mid(name.lastIndexOf(':') + 1);
  }
  return name.toStdString();
}

}  // namespace common
