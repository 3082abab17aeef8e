/*
 * Builds the about dialog from its template and handles its own commands; only the OK command ends
 * the modal run, with OK's id.
 */
#include "unitsabout.h"

#include "ids.h"

UnitsAbout::UnitsAbout(IWindow *owner)
    : IFrameWindow(ids::dialog::about, IFrameWindow::dialogResource, IWindow::desktopWindow(),
                   owner),
      ICommandHandler() {
  ICommandHandler::handleEventsFor(this);
}

UnitsAbout::~UnitsAbout() = default;

bool UnitsAbout::handleCommand(ICommandEvent &event) {
  if (event.commandId() != ids::command::ok)
    return false;
  dismiss(ids::command::ok);
  return true;
}
