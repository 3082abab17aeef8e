#include "ihelphandler.h"

#include "iframewindow.h"

IHelpHandler &IHelpHandler::handleEventsFor(IFrameWindow *frame) {
  IHandler::handleEventsFor(frame);
  return *this;
}

IHelpHandler &IHelpHandler::stopHandlingEventsFor(IFrameWindow *frame) {
  IHandler::stopHandlingEventsFor(frame);
  return *this;
}

bool IHelpHandler::dispatchHandlerEvent(IEvent &event) {
  if (event.kind() == IEvent::keysHelp)
    return answerKeysHelpQuery(event);
  return false;
}

bool IHelpHandler::answerKeysHelpQuery(IEvent &) { return false; }
