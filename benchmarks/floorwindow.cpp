// The floor of the start-up benchmark: the least a Qt Widgets program does
// to put one window of the main window's size on the screen. It is built
// with the same compiler, flags and build type as the program, and runs
// until it is ended.
//
//   build/benchmarks/floorwindow

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Floor");
  window.resize(580, 500);
  window.show();
  return application.exec();
}
