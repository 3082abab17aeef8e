#pragma once
// IPushButton: a button that, when pressed, sends its window id as a command
// to its owner.

#include "icontrol.h"
#include "istring.h"

class IPushButton : public IControl {
public:
  enum StyleFlag : unsigned { visible = 1u << 0 };
  using Style = unsigned;
  static constexpr Style defaultStyle() { return visible; }

  IPushButton(unsigned long id, IWindow *parent, IWindow *owner, const IRectangle &rectangle = {},
              const Style &style = defaultStyle());

  IPushButton &setText(const IString &text);
  IString text() const;

private:
  void sendCommand();
};
