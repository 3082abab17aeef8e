#include "imessagebox.h"

namespace {

struct Presenters {
  IMessageBox::Presenter current;
  IMessageBox::Presenter standard;
  std::function<void()> guard;
};

Presenters &presenters() {
  static Presenters all;
  return all;
}

} // namespace

IMessageBox::IMessageBox(IWindow *owner) : m_owner(owner) {}

IMessageBox &IMessageBox::setTitle(const IString &title) {
  m_title = title;
  return *this;
}

IMessageBox::Response IMessageBox::show(const IString &text, const Style &style,
                                        unsigned long helpId) {
  Presenters &all = presenters();
  if (all.guard)
    all.guard();
  const Presenter &presenter = all.current ? all.current : all.standard;
  if (!presenter)
    return unknown;
  const Request request{m_title, text, style.buttons, style.icon, style.moveable, helpId, m_owner};
  const Response response = presenter(request);
  if (all.guard)
    all.guard();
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
  Presenter previous = std::move(presenters().current);
  presenters().current = std::move(replacement);
  return previous;
}

void IMessageBox::setDefaultPresenter(Presenter presenter) {
  presenters().standard = std::move(presenter);
}

void IMessageBox::setShowGuard(std::function<void()> guard) {
  presenters().guard = std::move(guard);
}

void showMessage(const IString &title, const IString &text, IMessageBox::Icon icon) {
  IMessageBox box;
  box.setTitle(title);
  box.show(text, {IMessageBox::okButton, icon, true}, 0);
}
