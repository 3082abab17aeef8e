#pragma once
// IMultiLineEdit: a text of several lines. Read-only means read-only to the
// user, who can still select the text with the mouse and the keyboard; the
// program can always change it. The text is handed out with CR LF line
// breaks, also to the clipboard.

#include "icontrol.h"
#include "istring.h"

class QPlainTextEdit;

class IMultiLineEdit : public IControl {
public:
  enum StyleFlag : unsigned {
    visible = 1u << 0,
    wordWrap = 1u << 1,
    border = 1u << 2,
    verticalScroll = 1u << 3,
    horizontalScroll = 1u << 4,
    readOnly = 1u << 5,
  };
  using Style = unsigned;
  static constexpr Style defaultStyle() { return visible | wordWrap | border | verticalScroll; }

  IMultiLineEdit(unsigned long id, IWindow *parent, IWindow *owner,
                 const IRectangle &rectangle = {}, const Style &style = defaultStyle());

  IMultiLineEdit &setFont(const IFont &font) override;

  /// Replaces the text; CR LF and LF both break lines.
  IMultiLineEdit &setText(const IString &text);
  /// The whole text, lines ending in CR LF.
  IString text() const;

  IMultiLineEdit &setReadOnly(bool readOnly = true);
  bool isReadOnly() const;

  /// Deletes the whole text (also while the field is read-only).
  IMultiLineEdit &removeAll();
  /// Appends text as the new last line: a line break first when the text
  /// is not empty, then the text, with no line break after it.
  IMultiLineEdit &addLineAsLast(const IString &text);
  /// Puts the cursor at the end of the text.
  IMultiLineEdit &setCursorAtEnd();

  bool hasSelectedText() const;
  /// The selected text, lines ending in CR LF.
  IString selectedText() const;
  /// Copies the selected text to the clipboard and deletes it (also while
  /// the field is read-only).
  IMultiLineEdit &cut();
  /// Copies the selected text to the clipboard.
  IMultiLineEdit &copy();

private:
  QPlainTextEdit *edit() const;
};
