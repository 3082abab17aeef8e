#pragma once
// IHelpHandler: answers the help window's queries for a frame. The keys-help
// query asks for the panel that explains the program's keys: a hook that
// answers sets the event's result to the panel's id and returns true.

#include "ihandler.h"

class IFrameWindow;

class IHelpHandler : public IHandler {
public:
  using IHandler::handleEventsFor;
  using IHandler::stopHandlingEventsFor;
  IHelpHandler &handleEventsFor(IFrameWindow *frame);
  IHelpHandler &stopHandlingEventsFor(IFrameWindow *frame);

  bool dispatchHandlerEvent(IEvent &event) override;

protected:
  virtual bool answerKeysHelpQuery(IEvent &event);
};
