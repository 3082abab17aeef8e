#pragma once
// IMultiLineEdit: a text of several lines. Read-only means read-only to the
// user, who can still select the text with the mouse and the keyboard; the
// program can always change it. The program gets the text with CR LF line
// breaks; the clipboard gets it with the desktop's line feeds, so that every
// program of the desktop pastes it as lines.
//
// The text that removeAll() and addLineAsLast() leave is there at once; the
// field lays it out and redraws once for a run of such calls, before its next
// other operation or event.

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

  /// Deletes the whole text (also while the field is read-only). What was
  /// deleted cannot be brought back by undoing.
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
  /// the field is read-only); nothing happens when no text is selected.
  /// timestamp is the time of the user's request, for window systems that
  /// order clipboard requests by time; 0 stands for now. The desktop's
  /// clipboard takes its time itself, so the value is not used.
  IMultiLineEdit &cut(unsigned long timestamp = 0);
  /// Copies the selected text to the clipboard; nothing happens when no text
  /// is selected. timestamp as for cut().
  IMultiLineEdit &copy(unsigned long timestamp = 0);

private:
  QPlainTextEdit *edit() const;
};
