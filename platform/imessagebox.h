#pragma once
// IMessageBox: a modal message box with a title, a text, buttons and an icon.
// Every box goes through one presenter; the real one shows the window
// system's box and runs its modal loop, tests put in a recorder.

#include "iexception.h"
#include "istring.h"

#include <functional>

class IWindow;

class IMessageBox {
public:
  enum Response { unknown, ok, cancel, retry };
  enum Buttons { okButton, retryCancelButton };
  enum Icon { noIcon, errorIcon, warningIcon, informationIcon };

  struct Style {
    Buttons buttons = okButton;
    Icon icon = noIcon;
    bool moveable = false;
  };

  /// What a presenter is asked to show.
  struct Request {
    IString title;
    IString text;
    Buttons buttons = okButton;
    Icon icon = noIcon;
    bool moveable = false;
    unsigned long helpId = 0;
    IWindow *owner = nullptr;
  };
  using Presenter = std::function<Response(const Request &)>;

  explicit IMessageBox(IWindow *owner);

  IMessageBox &setTitle(const IString &title);
  /// Shows the text and waits until the box is closed.
  Response show(const IString &text, const Style &style, unsigned long helpId = 0);
  /// Shows the exception's text with the buttons and icon of its severity.
  Response show(const IException &exception, unsigned long helpId = 0);

  /// Retry and Cancel with the error icon for a recoverable exception, else
  /// OK with the error icon; not moveable.
  static Style convertSeverity(IException::Severity severity);

  /// Replaces the presenter; returns the one it replaces. An empty presenter
  /// puts back the window system's box.
  static Presenter setPresenter(Presenter presenter);

private:
  IWindow *m_owner;
  IString m_title;
};
