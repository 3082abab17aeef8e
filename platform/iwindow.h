#pragma once
// IWindow: a window of the window system. It has an id, a parent (where it is
// drawn) and an owner (who receives its notifications and the commands it
// does not handle itself). Positions and sizes are pixels from the parent's
// upper-left corner, y downward.
//
// An object marked with setAutoDeleteObject() is deleted when its window is
// destroyed, also when the window goes with its parent. Any other object
// destroys its window (and with it the window's children) when it is deleted.

#include "icolor.h"
#include "ievent.h"
#include "igeometry.h"

#include <QMetaObject>
#include <vector>

class IHandler;
class QObject;
class ITheDesktopWindow;
class QWidget;

class IWindow {
public:
  IWindow(const IWindow &) = delete;
  IWindow &operator=(const IWindow &) = delete;
  virtual ~IWindow();

  unsigned long id() const { return m_id; }
  IWindow *parent() const { return m_parent; }
  IWindow *owner() const { return m_owner; }

  IWindow &setAutoDeleteObject(bool autoDelete = true);
  bool isAutoDeleteObject() const { return m_autoDelete; }

  /// True while the window exists.
  bool isValid() const { return m_widget != nullptr; }

  virtual IWindow &moveTo(const IPoint &position);
  virtual IPoint position() const;
  virtual IWindow &sizeTo(const ISize &size);
  virtual ISize size() const;

  /// The colour of the window's background. The windows inside it show it
  /// around them; their own fields and buttons keep their colours.
  virtual IWindow &setBackgroundColor(const IColor &color);
  /// Gives the window the input focus; it goes to focusTarget(). A
  /// top-level window becomes the active window too, at once or, while it is
  /// hidden, when it is shown.
  IWindow &setFocus();
  bool hasFocus() const;
  /// The widget that takes the focus given to this window: the window
  /// itself; a canvas hands it on to its first control that takes it, a
  /// frame to its client.
  virtual QWidget *focusTarget() const { return m_widget; }
  virtual IWindow &show(bool visible = true);
  IWindow &hide() { return show(false); }
  bool isVisible() const;

  /// Asks the window's handlers, newest first, then the window's own
  /// processing. Returns true when the event was handled.
  bool dispatch(IEvent &event);

  /// The desktop window, owner of message boxes and parent of top-level
  /// windows.
  static ITheDesktopWindow *desktopWindow();

  /// The window whose object wraps widget, or null.
  static IWindow *windowFor(const QWidget *widget);
  QWidget *widget() const { return m_widget; }

protected:
  IWindow() = default;
  /// Takes widget as this object's window. A parent of null or the desktop
  /// makes a top-level window.
  void initialize(QWidget *widget, unsigned long id, IWindow *parent, IWindow *owner);
  /// Takes the window of parent's child with this id, which a dialog
  /// template made, from the object that wraps it now; this object wraps it
  /// from then on, with the same parent and owner. Throws an IException when
  /// parent has no such child, or when check refuses the child's widget.
  void wrapChild(unsigned long id, IWindow *parent, bool (*check)(const QWidget *));
  /// The object that the window's connections and filters belong to while
  /// this object wraps the window: they go when the object lets go of it.
  QObject *binder() const { return m_binder; }
  /// Places the window at rectangle, unless the rectangle is empty (then
  /// its parent's layout or its owner sizes it).
  void placeAt(const IRectangle &rectangle);
  /// The widget in which a child of parent is drawn; null for the desktop.
  /// Gives the window a background colour of its own; with
  /// fieldsAndButtons, the fields and buttons that it draws itself take it
  /// too. The windows inside it take the background, not the rest.
  void paintBackground(const IColor &color, bool fieldsAndButtons);
  static QWidget *widgetForParent(IWindow *parent);
  /// From now on the focus that the window receives, in whatever way, goes
  /// on to focusTarget() when that is another widget.
  void passOnReceivedFocus();

  /// What the window does with an event that no handler took; false means
  /// not handled.
  virtual bool defaultProcessing(IEvent &event);

private:
  friend class IHandler;
  void attachHandler(IHandler *handler);
  void detachHandler(IHandler *handler);
  void widgetDestroyed();
  /// Lets go of the window without destroying it.
  void releaseWidget();

  QWidget *m_widget = nullptr;
  QObject *m_binder = nullptr;
  QMetaObject::Connection m_destroyedConnection;
  unsigned long m_id = 0;
  IWindow *m_parent = nullptr;
  IWindow *m_owner = nullptr;
  bool m_autoDelete = false;
  bool m_activateWhenShown = false;
  std::vector<IHandler *> m_handlers; // oldest first
};

/// The desktop: its size is the screen's. Tests can set the size it reports.
class ITheDesktopWindow : public IWindow {
public:
  ISize size() const override;
  /// The part of the desktop that windows may take: the screen without the
  /// window system's own panels; all of it when a size is set for testing.
  IRectangle workArea() const;
  /// A size to report instead of the screen's; 0 × 0 goes back to the screen.
  static void setSizeForTesting(const ISize &size);

private:
  friend class IWindow;
  ITheDesktopWindow() = default;
};
