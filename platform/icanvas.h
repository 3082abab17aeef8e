#pragma once
// ICanvas: a window that holds other windows. A command that none of the
// canvas's handlers takes goes on to the canvas's owner, so a button's
// command rises through nested canvases to the window that handles it.
// The focus that a canvas receives goes on to its first control, in the
// order of their creation, that takes the focus with Tab (through nested
// canvases); a canvas without such a control keeps it.

#include "iwindow.h"

class ICanvas : public IWindow {
public:
  QWidget *focusTarget() const override;

protected:
  ICanvas() = default;
  /// Takes widget as the canvas's window, places it at rectangle when the
  /// rectangle is not empty, and hides it unless visible is set.
  void initializeCanvas(QWidget *widget, unsigned long id, IWindow *parent, IWindow *owner,
                        const IRectangle &rectangle, bool visible);
  bool defaultProcessing(IEvent &event) override;
};
