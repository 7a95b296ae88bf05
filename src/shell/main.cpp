#include <QApplication>

#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "shell/frmMain.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Trivenko");
  QApplication::setApplicationName("Trivenko");
  common::Headless = false;
  common::LoadButtonCaptions();
  shell::frmMain window;
  window.show();
  return app.exec();
}
