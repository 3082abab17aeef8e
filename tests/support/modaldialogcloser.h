#pragma once
// While it lives, every window that is shown modally is closed again with
// Esc as soon as it is shown, as a user would; the titles of the windows are
// kept in order.

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWidget>

class ModalDialogCloser : public QObject {
public:
  ModalDialogCloser() { QApplication::instance()->installEventFilter(this); }
  ~ModalDialogCloser() override { QApplication::instance()->removeEventFilter(this); }

  /// The titles of the modal windows shown so far.
  const QStringList &titles() const { return m_titles; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType())
      return false;
    auto *window = static_cast<QWidget *>(watched);
    if (!window->isWindow() || window->windowModality() == Qt::NonModal)
      return false;
    m_titles << window->windowTitle();
    // Once the modal loop runs.
    QMetaObject::invokeMethod(
        window,
        [window] {
          QWidget *focus = window->focusWidget() ? window->focusWidget() : window;
          QTest::keyClick(focus, Qt::Key_Escape);
        },
        Qt::QueuedConnection);
    return false;
  }

private:
  QStringList m_titles;
};
