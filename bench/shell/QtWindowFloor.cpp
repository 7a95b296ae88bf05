// The smallest Qt window program: the floor a start of the program is measured against.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Floor");
  window.resize(640, 480);
  window.show();
  return QApplication::exec();
}
