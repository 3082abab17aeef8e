#include "messageboxpresenter.h"

#include "iapplication.h"
#include "imessagebox.h"
#include "listsupport.h"

#include <QMessageBox>

namespace {

// A box's text names what the user typed or what the units file holds,
// which can be megabytes long; the box shows its beginning.
constexpr int longestBoxText = 1024;

IMessageBox::Response showWindowSystemBox(const IMessageBox::Request &request) {
  QMessageBox box;
  box.setWindowTitle(shownText(request.title.toQString(), longestBoxText));
  box.setTextFormat(Qt::PlainText); // what the user typed shows as typed
  box.setText(shownText(request.text.toQString(), longestBoxText));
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

} // namespace

void installWindowSystemMessageBox() {
  IMessageBox::setDefaultPresenter(showWindowSystemBox);
  // No box while an exception is on its way out of the loops; and one that
  // a handler threw while the box's loop ran goes on from the box.
  IMessageBox::setShowGuard([] { ICurrentApplication::current().rethrowPendingException(); });
}
