#pragma once
// IMenuBar: a frame's menu bar, built from a menu resource. A command item
// sends its id as a command to the frame; a help item sends a system
// command, which the frame's help window answers. The key text after a tab
// only shows: the keys themselves belong to the accelerator table.

#include "ids.h"
#include "iwindow.h"

class IFrameWindow;

class IMenuBar : public IWindow {
public:
  /// The window id of a frame's menu bar.
  static constexpr unsigned long menuBarId = ids::window::menuBar;

  /// Throws an IException when the menu does not exist.
  IMenuBar(unsigned long menuId, IFrameWindow *frame);
  ~IMenuBar() override;
};
