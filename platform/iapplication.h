#pragma once
// The application: the window system's message loop on the one thread.
//
// Exceptions must not cross the window system's event loop. Every place where
// our layer turns a window-system event into a call of the program's code
// runs that call through dispatchGuarded(): an exception is kept, every
// running loop is ended, and the code that ran the loop throws it again (the
// run operation in main, or a nested modal loop's caller).
//
// The application's loop ends when exit() is called; frame windows call it
// when the last frame with an entry in the window list has been closed.

#include <exception>
#include <utility>
#include <vector>

class QEventLoop;

class ICurrentApplication {
public:
  /// The application of this process; sets up the window system on first use.
  static ICurrentApplication &current();

  /// Runs the message loop until it is ended; throws again an exception that
  /// a handler threw while it ran. Windows closed in the loop are destroyed
  /// before it returns.
  ICurrentApplication &run();
  /// Ends the message loop.
  ICurrentApplication &exit();
  /// True while run() runs.
  bool isRunning() const { return !m_runLoops.empty(); }

  /// Runs loop as a nested loop (for a modal window): a captured exception
  /// ends it as it ends the message loop. Returns the loop's exit code.
  int runNested(QEventLoop &loop);

  /// Keeps the exception (the first one while one is pending) and ends every
  /// running loop.
  void captureException(std::exception_ptr exception);
  bool hasPendingException() const { return static_cast<bool>(m_pending); }
  /// Throws the pending exception, if any, and forgets it.
  void rethrowPendingException();

private:
  ICurrentApplication();
  std::exception_ptr m_pending;
  std::vector<QEventLoop *> m_runLoops;
  std::vector<QEventLoop *> m_nestedLoops;
};

class IApplication {
public:
  static ICurrentApplication &current() { return ICurrentApplication::current(); }
};

/// Runs f; an exception it throws is captured by the application. While an
/// exception is on its way to the code that ran the loop, no further event
/// reaches the program.
template <class F> void dispatchGuarded(F &&f) noexcept {
  if (ICurrentApplication::current().hasPendingException())
    return;
  try {
    std::forward<F>(f)();
  } catch (...) {
    ICurrentApplication::current().captureException(std::current_exception());
  }
}
