#include "icanvas.h"

bool ICanvas::defaultProcessing(IEvent &event) {
  if (event.kind() != IEvent::command && event.kind() != IEvent::systemCommand)
    return IWindow::defaultProcessing(event);
  IWindow *receiver = owner();
  if (!receiver || receiver == desktopWindow())
    return false;
  return receiver->dispatch(event);
}
