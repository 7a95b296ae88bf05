// Regswap: installs a new league registration file beside itself and ends. No arguments
// are read and no window of its own is shown: only the file dialog and the messages.
#include <QApplication>

#include "platform/QtText.h"
#include "regswap/QtRegswap.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Regswap"));
  regswap::RunRegswap(platform::FromQString(QCoreApplication::applicationDirPath()) + "/");
  return 0;
}
