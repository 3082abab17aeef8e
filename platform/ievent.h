#pragma once
// Events that our layer hands to the handlers of a window.

class IWindow;

class IEvent {
public:
  enum Kind { command, systemCommand, selection, enter, keysHelp };

  IEvent(Kind kind, IWindow *window) : m_kind(kind), m_window(window), m_dispatching(window) {}
  virtual ~IEvent() = default;

  Kind kind() const { return m_kind; }
  /// The window the event was sent to first.
  IWindow *window() const { return m_window; }
  /// The window whose handlers are being asked now (a command that a canvas
  /// passes on reaches its owner).
  IWindow *dispatchingWindow() const { return m_dispatching; }
  void setDispatchingWindow(IWindow *window) { m_dispatching = window; }

  IEvent &setResult(unsigned long result) { m_result = result; return *this; }
  unsigned long result() const { return m_result; }

private:
  Kind m_kind;
  IWindow *m_window;
  IWindow *m_dispatching;
  unsigned long m_result = 0;
};

class ICommandEvent : public IEvent {
public:
  ICommandEvent(IWindow *window, unsigned long commandId, bool systemCommand = false)
      : IEvent(systemCommand ? IEvent::systemCommand : IEvent::command, window),
        m_commandId(commandId) {}
  unsigned long commandId() const { return m_commandId; }

private:
  unsigned long m_commandId;
};

/// A notification of a control, sent to the control's owner: a selection, or
/// Enter / a double click.
class IControlEvent : public IEvent {
public:
  IControlEvent(Kind kind, IWindow *owner, IWindow *control, unsigned long controlId)
      : IEvent(kind, owner), m_control(control), m_controlId(controlId) {}
  unsigned long controlId() const { return m_controlId; }
  IWindow *controlWindow() const { return m_control; }

private:
  IWindow *m_control;
  unsigned long m_controlId;
};
