/*
 * Creates Qt's application object only when none exists; argc and argv are static because Qt keeps
 * references to them.
 */
#include "platform/QtApplication.h"

#include <QCoreApplication>

namespace platform {

void EnsureCoreApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "trivenko";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* app = new QCoreApplication(argc, argv);
  (void)app;
}

}  // namespace platform
