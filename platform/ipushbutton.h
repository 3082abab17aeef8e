#pragma once
// IPushButton: a button that, when pressed, sends its window id as a command
// to its owner. In its text "~" marks the mnemonic letter. A push button is
// never a default button: Enter elsewhere in its window does not press it.

#include "icontrol.h"
#include "istring.h"

class IPushButton : public IControl {
public:
  enum StyleFlag : unsigned {
    visible = 1u << 0,
    tabStop = 1u << 1, // Tab reaches it
  };
  using Style = unsigned;
  static constexpr Style defaultStyle() { return visible | tabStop; }

  IPushButton(unsigned long id, IWindow *parent, IWindow *owner, const IRectangle &rectangle = {},
              const Style &style = defaultStyle());
  /// Wraps push button id of a window loaded from a dialog template.
  IPushButton(unsigned long id, IWindow *parent);

  IPushButton &setText(const IString &text);
  IString text() const;

private:
  void connectButton();
  void sendCommand();
};
