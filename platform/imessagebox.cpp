#include "imessagebox.h"

#include "iapplication.h"
#include "iwindow.h"

#include <QMessageBox>
#include <QWidget>

namespace {

IMessageBox::Response showWindowSystemBox(const IMessageBox::Request &request) {
  QMessageBox box;
  box.setWindowTitle(request.title.toQString());
  box.setText(request.text.toQString());
  switch (request.icon) {
  case IMessageBox::noIcon: box.setIcon(QMessageBox::NoIcon); break;
  case IMessageBox::errorIcon: box.setIcon(QMessageBox::Critical); break;
  case IMessageBox::warningIcon: box.setIcon(QMessageBox::Warning); break;
  case IMessageBox::informationIcon: box.setIcon(QMessageBox::Information); break;
  }
  if (request.buttons == IMessageBox::retryCancelButton)
    box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
  else
    box.setStandardButtons(QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  switch (box.exec()) {
  case QMessageBox::Ok: return IMessageBox::ok;
  case QMessageBox::Retry: return IMessageBox::retry;
  case QMessageBox::Cancel: return IMessageBox::cancel;
  default: return IMessageBox::unknown;
  }
}

IMessageBox::Presenter &presenter() {
  static IMessageBox::Presenter current;
  return current;
}

} // namespace

IMessageBox::IMessageBox(IWindow *owner) : m_owner(owner) {}

IMessageBox &IMessageBox::setTitle(const IString &title) {
  m_title = title;
  return *this;
}

IMessageBox::Response IMessageBox::show(const IString &text, const Style &style,
                                        unsigned long helpId) {
  // No box while an exception is on its way out of the loops.
  ICurrentApplication::current().rethrowPendingException();
  Request request{m_title, text, style.buttons, style.icon, style.moveable, helpId, m_owner};
  const Response response =
      presenter() ? presenter()(request) : showWindowSystemBox(request);
  // A handler that threw while the box's loop ran: the exception goes on
  // from here.
  ICurrentApplication::current().rethrowPendingException();
  return response;
}

IMessageBox::Response IMessageBox::show(const IException &exception, unsigned long helpId) {
  return show(exception.text(), convertSeverity(exception.severity()), helpId);
}

IMessageBox::Style IMessageBox::convertSeverity(IException::Severity severity) {
  Style style;
  style.buttons = severity == IException::recoverable ? retryCancelButton : okButton;
  style.icon = errorIcon;
  style.moveable = false;
  return style;
}

IMessageBox::Presenter IMessageBox::setPresenter(Presenter replacement) {
  Presenter previous = std::move(presenter());
  presenter() = std::move(replacement);
  return previous;
}
