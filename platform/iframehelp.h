#pragma once
// IFrameHelp: what a frame asks of the help bound to it. The frame passes
// the window system's help commands to it, and the F1 key asks it for the
// help of the window with the focus. A help window binds itself to its frame
// with bind(); the frame only knows this interface.

class IWindow;
class QWidget;

class IFrameHelp {
public:
  /// The frame's help system commands; false for any other id.
  virtual bool handleHelpCommand(unsigned long systemCommandId) = 0;
  /// The help of the window that has the focus.
  virtual void showContextHelp(const QWidget *focus) = 0;

  /// The help bound to this frame, or null.
  static IFrameHelp *helpFor(const IWindow *frame);

protected:
  IFrameHelp() = default;
  ~IFrameHelp() = default;
  IFrameHelp(const IFrameHelp &) = delete;
  IFrameHelp &operator=(const IFrameHelp &) = delete;

  /// Binds this help to frame's window until the window goes or unbind().
  void bind(const IWindow *frame);
  void unbind(const IWindow *frame);
};
