#include "iapplication.h"

#include "messageboxpresenter.h"

#include <QApplication>
#include <QEventLoop>
#include <QWidget>

#include <algorithm>

ICurrentApplication::ICurrentApplication() {
  // Menu bars lie in their frames, never in a global menu of the desktop:
  // said before the application starts, no menu bar asks the session bus
  // for one (a blocking call).
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  if (!QApplication::instance()) {
    // The program takes no arguments; the window system gets only a name.
    static int argc = 1;
    static char name[] = "metrona";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
  QApplication::setQuitOnLastWindowClosed(false);
  installWindowSystemMessageBox();
}

ICurrentApplication &ICurrentApplication::current() {
  static ICurrentApplication application;
  return application;
}

// Our loops are QEventLoops of their own rather than QApplication::exec():
// QCoreApplication::exit() would also make every loop started later return at
// once until exec() runs again, among them the box that main shows for an
// exception caught during start-up.
ICurrentApplication &ICurrentApplication::run() {
  rethrowPendingException();
  QEventLoop loop;
  m_runLoops.push_back(&loop);
  loop.exec();
  m_runLoops.erase(std::find(m_runLoops.begin(), m_runLoops.end(), &loop));
  // Windows closed in the loop wait for their deletion; it happens now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  rethrowPendingException();
  return *this;
}

ICurrentApplication &ICurrentApplication::exit() {
  for (QEventLoop *loop : m_runLoops)
    loop->exit(0);
  return *this;
}

int ICurrentApplication::runNested(QEventLoop &loop) {
  if (m_pending)
    return -1;
  m_nestedLoops.push_back(&loop);
  const int result = loop.exec(QEventLoop::DialogExec);
  m_nestedLoops.erase(std::find(m_nestedLoops.begin(), m_nestedLoops.end(), &loop));
  return result;
}

void ICurrentApplication::captureException(std::exception_ptr exception) {
  if (!m_pending)
    m_pending = std::move(exception);
  // Open menus and modal windows (message boxes) end their loops when they
  // are hidden.
  while (QWidget *popup = QApplication::activePopupWidget()) {
    popup->close();
    if (QApplication::activePopupWidget() == popup)
      break;
  }
  while (QWidget *modal = QApplication::activeModalWidget()) {
    modal->hide();
    if (QApplication::activeModalWidget() == modal)
      break;
  }
  for (QEventLoop *loop : m_nestedLoops)
    loop->exit(-1);
  for (QEventLoop *loop : m_runLoops)
    loop->exit(0);
}

void ICurrentApplication::rethrowPendingException() {
  if (m_pending) {
    std::exception_ptr pending = std::move(m_pending);
    m_pending = nullptr;
    std::rethrow_exception(pending);
  }
}
