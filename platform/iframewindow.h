#pragma once
// IFrameWindow: a top-level window with a client area. Created hidden; the
// client set with setClient() fills the client area, between the menu bar
// and the frame extensions. Closing posts the window system's close request,
// which the message loop handles later; the window is then destroyed, while
// the object lives on. When the last frame with an entry in the window list
// has been closed, the application's message loop ends.
//
// The keys of the window system work in every frame, before the control
// with the focus sees them: the frame's accelerator table turns its keys into
// commands for the frame, Alt+F4 closes a frame that has a system menu, and
// F1 asks the frame's help window for the help of the focus window.

#include "ids.h"
#include "iresourcelibrary.h"
#include "iwindow.h"

#include <QPointer>

#include <memory>
#include <vector>

class QSpacerItem;
class QVBoxLayout;
class IFrameWindow;
class IMenuBar;

/// A window added along an edge of a frame's client area, with a fixed size
/// in pixels and a separator line between it and the client.
class IFrameExtension {
public:
  enum Location { belowClient };
  enum SeparatorType { none, thinLine };

  IFrameExtension(IWindow *control, Location location, unsigned long size,
                  SeparatorType separator = thinLine)
      : m_control(control), m_location(location), m_size(size), m_separator(separator) {}

  IWindow *control() const { return m_control; }
  Location location() const { return m_location; }
  unsigned long size() const { return m_size; }
  SeparatorType separatorType() const { return m_separator; }
  /// The width of the separator line in pixels.
  int separatorWidth() const { return m_separator == thinLine ? 1 : 0; }

private:
  IWindow *m_control;
  Location m_location;
  unsigned long m_size;
  SeparatorType m_separator;
};

class IFrameWindow : public IWindow {
public:
  enum StyleFlag : unsigned {
    titleBar = 1u << 0,
    systemMenu = 1u << 1,
    minimizeButton = 1u << 2,
    maximizeButton = 1u << 3,
    /// Without it, a top-level frame has a fixed size: the program sizes
    /// it, and the window manager is told that the user cannot.
    sizingBorder = 1u << 4,
    windowList = 1u << 5,
    icon = 1u << 6,
    border = 1u << 7,
    dialogBorder = 1u << 8,
    /// The frame comes from the dialog template with the frame's id: its
    /// style, text, size and controls are the template's.
    dialogResource = 1u << 9,
  };
  using Style = unsigned;
  /// Title bar, system menu, minimize and maximize buttons, sizing border and
  /// an entry in the window list.
  static constexpr Style defaultStyle() {
    return titleBar | systemMenu | minimizeButton | maximizeButton | sizingBorder | windowList;
  }

  /// System command ids that frames understand.
  enum SystemCommand : unsigned long {
    closeCommand = ids::systemCommand::close,
    keysHelpCommand = ids::systemCommand::keysHelp,
    helpIndexCommand = ids::systemCommand::helpIndex,
    extendedHelpCommand = ids::systemCommand::extendedHelp,
  };

  /// A frame from a resource id: its title is the string-table entry with
  /// that id; with the icon style its icon is the icon resource with that id.
  /// With dialogResource it is loaded from the dialog template with that id
  /// (see idialogtemplate.h). A parent other than the desktop makes the
  /// frame a child window of the parent.
  explicit IFrameWindow(unsigned long id, const Style &style = defaultStyle(),
                        IWindow *parent = nullptr, IWindow *owner = nullptr);
  ~IFrameWindow() override;

  /// Makes client the frame's client. When the frame itself has the focus,
  /// it goes on to the client.
  IFrameWindow &setClient(IWindow *client);
  /// The client; null once the client's window is gone.
  IWindow *client() const { return m_clientWidget ? m_client : nullptr; }

  /// The focus given to the frame goes to its client, once it has one.
  QWidget *focusTarget() const override;

  /// Adds a window along the client area; the frame keeps the extension.
  IFrameWindow &addExtension(IFrameExtension *extension);

  /// Posts the close request; the loop closes and destroys the window later.
  IFrameWindow &close();

  /// The position of the frame's upper-left corner, decorations included.
  IWindow &moveTo(const IPoint &position) override;
  /// The whole window's size, its frame included. A window that has not
  /// been shown yet takes the size that it will have on screen.
  IWindow &sizeTo(const ISize &size) override;
  ISize size() const override;

  /// Draws the window at once and waits until it is on screen (for a window
  /// that must be seen before any message loop runs).
  IFrameWindow &refresh();

  /// Shows the frame application-modal and runs a nested message loop until
  /// dismiss() is called or the frame is closed; returns the dismiss result
  /// (0 when closed). A dialog that was shown already is put on the screen
  /// now, with its modality; while it runs, a window that the window system
  /// withdrew is shown again.
  unsigned long showModally();
  IFrameWindow &dismiss(unsigned long result);

  IFrameWindow &setAcceleratorHandle(const IAccelTblHandle &handle);
  IAccelTblHandle acceleratorHandle() const { return m_accelerators; }

  Style style() const { return m_style; }
  /// True for a frame loaded from a dialog template: Esc sends it the
  /// cancel command, and a command that none of its handlers takes
  /// dismisses it with the command's id. The window manager is told that
  /// it is a dialog, and it shows the icon of its owner's window.
  bool isDialog() const { return m_style & dialogResource; }

protected:
  /// A system command that no handler took: the help commands go to the
  /// frame's help window, the close command closes the frame.
  bool defaultProcessing(IEvent &event) override;

  /// For frames built from other resources.
  IFrameWindow();
  void initializeFrame(unsigned long id, const Style &style, IWindow *parent, IWindow *owner);
  QVBoxLayout *frameLayout() const { return m_layout; }

private:
  friend class IMenuBar;
  friend struct FrameWidgetAccess;
  /// Defined with the dialog templates, in idialogtemplate.cpp.
  void loadDialogTemplate(unsigned long id, IWindow *parent, IWindow *owner);
  void setMenuBarWidget(QWidget *menuBar);
  /// Sizes the frame's window without the window manager's decorations.
  void sizeWidgetTo(const ISize &size);

  IWindow *m_client = nullptr;
  QPointer<QObject> m_clientWidget; // tells whether m_client still has its window
  QVBoxLayout *m_layout = nullptr;
  QSpacerItem *m_space = nullptr; // in the client's place while there is no client
  Style m_style = 0;
  IAccelTblHandle m_accelerators;
  std::vector<std::unique_ptr<IFrameExtension>> m_extensions;
  struct Modal;
  Modal *m_modal = nullptr;
};

/// Holds an accelerator table of the program's resources installed on a
/// frame; when the holder goes, the frame gets back the table it had before.
class IAcceleratorTable {
public:
  IAcceleratorTable(unsigned long tableId, IFrameWindow *frame);
  ~IAcceleratorTable();
  IAcceleratorTable(const IAcceleratorTable &) = delete;
  IAcceleratorTable &operator=(const IAcceleratorTable &) = delete;

  IAccelTblHandle handle() const { return m_handle; }

private:
  IFrameWindow *m_frame;
  IAccelTblHandle m_handle;
  IAccelTblHandle m_previous;
};
