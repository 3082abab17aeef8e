#pragma once
// Frames loaded from the dialog templates of the program's resources (see
// IFrameWindow's dialogResource style). A template gives the frame's style,
// title, font, position and size, and its items; each item becomes a control
// of our library (IStaticText, IGroupBox, IBitmapControl, IEntryField,
// IPushButton, INotebook) with the item's id, the frame as parent and owner,
// deleted with its window. Code reaches an item through a wrapping
// constructor such as IEntryField(id, dialog).
//
// Positions and sizes in a template are dialog units, measured from the
// lower-left corner with y upward: the frame's from the desktop's (or its
// parent window's), an item's from its frame's. Items keep their distance
// from the frame's lower-left corner when the frame is resized.
//
// A template that does not exist cannot make a window of its own: loading it
// throws an IException. A frame with a parent window (a notebook's page) is
// then an empty, hidden frame without decorations.

/// The size of a dialog unit, the same for every template whatever font it
/// gives its items: a quarter of the width and an eighth of the height of
/// the window system's character cell, which is taken as 8 × 16 pixels at
/// 96 dots per inch and grows with the screen's logical resolution. So a
/// unit is 2 × 2 pixels at 96 dpi, which gives texts in 8-point type the
/// room that the templates' widths allow for them.
class IDialogUnits {
public:
  /// The units on the primary screen.
  IDialogUnits();
  /// The units of dialog template id (those of every template).
  static IDialogUnits ofTemplate(unsigned long id);

  int toPixelsX(int units) const;
  int toPixelsY(int units) const;
  double unitWidth() const { return m_x; }
  double unitHeight() const { return m_y; }

private:
  double m_x;
  double m_y;
};
