#include "ihandler.h"

#include "iwindow.h"

#include <algorithm>

IHandler::~IHandler() {
  for (IWindow *window : std::vector<IWindow *>(m_windows))
    stopHandlingEventsFor(window);
}

IHandler &IHandler::handleEventsFor(IWindow *window) {
  if (window) {
    window->attachHandler(this);
    m_windows.push_back(window);
  }
  return *this;
}

IHandler &IHandler::stopHandlingEventsFor(IWindow *window) {
  auto it = std::find(m_windows.begin(), m_windows.end(), window);
  if (it != m_windows.end()) {
    m_windows.erase(it);
    window->detachHandler(this);
  }
  return *this;
}

bool ICommandHandler::dispatchHandlerEvent(IEvent &event) {
  switch (event.kind()) {
  case IEvent::command:
    return handleCommand(static_cast<ICommandEvent &>(event));
  case IEvent::systemCommand:
    return handleSystemCommand(static_cast<ICommandEvent &>(event));
  default:
    return false;
  }
}

bool ICommandHandler::handleCommand(ICommandEvent &) { return false; }
bool ICommandHandler::handleSystemCommand(ICommandEvent &) { return false; }

bool ISelectHandler::dispatchHandlerEvent(IEvent &event) {
  switch (event.kind()) {
  case IEvent::selection:
    return handleSelection(static_cast<IControlEvent &>(event));
  case IEvent::enter:
    return handleEnter(static_cast<IControlEvent &>(event));
  default:
    return false;
  }
}

bool ISelectHandler::handleSelection(IControlEvent &) { return false; }
bool ISelectHandler::handleEnter(IControlEvent &) { return false; }
