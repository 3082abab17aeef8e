#pragma once
// Handlers: objects attached to windows that are asked, newest first, about
// every event the window receives. A hook answers true when it has handled
// the event and false to pass it on (last to the window's own processing).

#include "ievent.h"

#include <vector>

class IWindow;

class IHandler {
public:
  IHandler() = default;
  IHandler(const IHandler &) = delete;
  IHandler &operator=(const IHandler &) = delete;
  virtual ~IHandler();

  virtual IHandler &handleEventsFor(IWindow *window);
  virtual IHandler &stopHandlingEventsFor(IWindow *window);

  /// Picks the hook for the event; false when this handler does not take it.
  virtual bool dispatchHandlerEvent(IEvent &event) = 0;

private:
  friend class IWindow;
  std::vector<IWindow *> m_windows;
};

class ICommandHandler : public IHandler {
public:
  bool dispatchHandlerEvent(IEvent &event) override;

protected:
  virtual bool handleCommand(ICommandEvent &event);
  virtual bool handleSystemCommand(ICommandEvent &event);
};

class ISelectHandler : public IHandler {
public:
  bool dispatchHandlerEvent(IEvent &event) override;

protected:
  /// A combination box's list selection or a list box's selection change.
  virtual bool handleSelection(IControlEvent &event);
  /// Enter or a double click in a combination box or a list box.
  virtual bool handleEnter(IControlEvent &event);
};
