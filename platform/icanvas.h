#pragma once
// ICanvas: a window that holds other windows. A command that none of the
// canvas's handlers takes goes on to the canvas's owner, so a button's
// command rises through nested canvases to the window that handles it.

#include "iwindow.h"

class ICanvas : public IWindow {
protected:
  ICanvas() = default;
  bool defaultProcessing(IEvent &event) override;
};
