#pragma once
// IMessageBox: a modal message box with a title, a text, buttons and an icon.
//
// Every box goes through one presenter. The window-system layer installs the
// real one (it shows the box and runs its modal loop until it is closed);
// tests put in a recorder with setPresenter(). Without any presenter a box
// is not shown and answers `unknown`, so code that only reads files (the
// units database) can report a failure without a window system.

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
    IWindow *owner = nullptr; // null: the desktop
  };
  using Presenter = std::function<Response(const Request &)>;

  /// A box owned by owner; null stands for the desktop window.
  explicit IMessageBox(IWindow *owner = nullptr);

  IMessageBox &setTitle(const IString &title);
  /// Shows the text and waits until the box is closed.
  Response show(const IString &text, const Style &style, unsigned long helpId = 0);
  /// Shows the exception's text with the buttons and icon of its severity.
  Response show(const IException &exception, unsigned long helpId = 0);

  /// Retry and Cancel with the error icon for a recoverable exception, else
  /// OK with the error icon; not moveable.
  static Style convertSeverity(IException::Severity severity);

  /// Replaces the presenter; returns the one it replaces. An empty presenter
  /// puts back the default one.
  static Presenter setPresenter(Presenter presenter);
  /// The presenter used while no other is set (the window system's box).
  static void setDefaultPresenter(Presenter presenter);
  /// Runs before and after every box, whoever presents it; it may throw to
  /// keep a box from showing (the window system uses it so that no box
  /// appears while an exception is on its way out of the message loops).
  static void setShowGuard(std::function<void()> guard);

private:
  IWindow *m_owner;
  IString m_title;
};

/// The program's own message: a modal box owned by the desktop, with the
/// title, the text, an OK button, the icon and the moveable style, without a
/// help id. Returns when the box is closed; its answer is not needed.
void showMessage(const IString &title, const IString &text, IMessageBox::Icon icon);
