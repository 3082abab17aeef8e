#include "iapplication.h"

#include <QApplication>
#include <QWidget>

ICurrentApplication::ICurrentApplication() {
  if (!QApplication::instance()) {
    // The program takes no arguments; the window system gets only a name.
    static int argc = 1;
    static char name[] = "metrona";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
  QApplication::setQuitOnLastWindowClosed(false);
}

ICurrentApplication &ICurrentApplication::current() {
  static ICurrentApplication application;
  return application;
}

ICurrentApplication &ICurrentApplication::run() {
  rethrowPendingException();
  QApplication::exec();
  rethrowPendingException();
  return *this;
}

ICurrentApplication &ICurrentApplication::exit() {
  QCoreApplication::exit(0);
  return *this;
}

void ICurrentApplication::captureException(std::exception_ptr exception) {
  if (!m_pending)
    m_pending = std::move(exception);
  // Modal windows end their loops when they are hidden; exit() ends every
  // loop that runs on the thread.
  while (QWidget *modal = QApplication::activeModalWidget()) {
    modal->hide();
    if (QApplication::activeModalWidget() == modal)
      break;
  }
  QCoreApplication::exit(0);
}

void ICurrentApplication::rethrowPendingException() {
  if (m_pending) {
    std::exception_ptr pending = std::move(m_pending);
    m_pending = nullptr;
    std::rethrow_exception(pending);
  }
}
