#pragma once
// IFrameWindow: a top-level window with a client area. Created hidden; the
// client set with setClient() fills the client area. Closing posts the
// window system's close request, which the message loop handles later; the
// window is then destroyed, while the object lives on.

#include "iwindow.h"

class QVBoxLayout;

class IFrameWindow : public IWindow {
public:
  enum StyleFlag : unsigned {
    titleBar = 1u << 0,
    systemMenu = 1u << 1,
    minimizeButton = 1u << 2,
    maximizeButton = 1u << 3,
    sizingBorder = 1u << 4,
    windowList = 1u << 5,
    icon = 1u << 6,
    border = 1u << 7,
    dialogBorder = 1u << 8,
  };
  using Style = unsigned;
  /// Title bar, system menu, minimize and maximize buttons, sizing border and
  /// an entry in the window list.
  static constexpr Style defaultStyle() {
    return titleBar | systemMenu | minimizeButton | maximizeButton | sizingBorder | windowList;
  }

  /// A frame from a resource id: its title is the string-table entry with
  /// that id; with the icon style its icon is the icon resource with that id.
  explicit IFrameWindow(unsigned long id, const Style &style = defaultStyle(),
                        IWindow *parent = nullptr, IWindow *owner = nullptr);
  ~IFrameWindow() override;

  IFrameWindow &setClient(IWindow *client);
  IWindow *client() const { return m_client; }

  /// Posts the close request; the loop closes and destroys the window later.
  IFrameWindow &close();

  /// The whole window's size, its frame included.
  IWindow &sizeTo(const ISize &size) override;
  ISize size() const override;

  Style style() const { return m_style; }

protected:
  /// For frames built from other resources (dialog templates).
  IFrameWindow();
  void initializeFrame(unsigned long id, const Style &style, IWindow *parent, IWindow *owner);
  QVBoxLayout *frameLayout() const { return m_layout; }

private:
  IWindow *m_client = nullptr;
  QVBoxLayout *m_layout = nullptr;
  Style m_style = 0;
};
