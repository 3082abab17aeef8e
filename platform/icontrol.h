#pragma once
// IControl: a control window (text, entry field, button, list, ...). Its
// notifications (a selection, Enter or a double click) go to the handlers of
// its owner, and the commands of a push button to its owner too.

#include "iwindow.h"

class IFont;

class IControl : public IWindow {
public:
  /// Gives the control this font.
  virtual IControl &setFont(const IFont &font);

protected:
  IControl() = default;
  /// Takes widget as the control's window and places it at rectangle when
  /// the rectangle is not empty; shows it when visible is set.
  void initializeControl(QWidget *widget, unsigned long id, IWindow *parent, IWindow *owner,
                         const IRectangle &rectangle, bool visible);
  /// Sends the notification of this kind to the handlers of the owner; an
  /// exception of a handler leaves this call.
  void notifyOwner(IEvent::Kind kind);
  /// The same from a signal of the window system: an exception of a handler
  /// is kept by the application and the running loops end.
  void notifyOwnerGuarded(IEvent::Kind kind);
};
