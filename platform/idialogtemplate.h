#pragma once
// Frames loaded from the dialog templates of the program's resources (see
// IFrameWindow's dialogResource style). A template gives the frame's style,
// title, font, position and size, and its items; each item becomes a control
// of our library (IStaticText, IGroupBox, IBitmapControl, IEntryField,
// IPushButton) with the item's id, the frame as parent and owner, deleted
// with its window. Code reaches an item through a wrapping constructor such
// as IEntryField(id, dialog).
//
// Positions and sizes in a template are dialog units, measured from the
// lower-left corner with y upward: the frame's from the desktop's (or its
// parent window's), an item's from its frame's. Items keep their distance
// from the frame's lower-left corner when the frame is resized.

class QFont;

/// The size of a dialog unit in a font: a horizontal unit is a quarter of
/// the font's average character width, a vertical one an eighth of its
/// height.
class IDialogUnits {
public:
  explicit IDialogUnits(const QFont &font);
  /// The units of the font that dialog template id gives its frame.
  static IDialogUnits ofTemplate(unsigned long id);

  int toPixelsX(int units) const;
  int toPixelsY(int units) const;
  double unitWidth() const { return m_x; }
  double unitHeight() const { return m_y; }

private:
  double m_x;
  double m_y;
};
