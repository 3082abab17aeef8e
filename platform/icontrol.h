#pragma once
// IControl: a control window (text, entry field, button, list, ...). Its
// notifications (a selection, Enter or a double click) go to the handlers of
// its owner, and the commands of a push button to its owner too.

#include "iwindow.h"

class IFont;

class IControl : public IWindow {
public:
  /// The most characters of one text that a list or a combination box shows
  /// of an item, and the converter panel of a symbol in its results; the end
  /// of a longer text is replaced by "…". No name of a units file written by
  /// hand is as long; measuring and laying out a text of millions of
  /// characters would stop the window for minutes.
  static constexpr int longestShownText = 4096;

  /// Gives the control this font.
  virtual IControl &setFont(const IFont &font);
  /// A control's background is also the colour of its field and of its
  /// button, where it has them.
  IWindow &setBackgroundColor(const IColor &color) override;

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
