#include "iwindow.h"

#include "iapplication.h"
#include "iexception.h"
#include "ihandler.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

QHash<const QWidget *, IWindow *> &windowMap() {
  static QHash<const QWidget *, IWindow *> map;
  return map;
}

ISize desktopSizeForTesting;

} // namespace

IWindow::~IWindow() {
  for (IHandler *handler : std::vector<IHandler *>(m_handlers))
    handler->stopHandlingEventsFor(this);
  if (m_widget) {
    QWidget *widget = m_widget;
    releaseWidget();
    delete widget; // its children go with it, and their auto-delete objects
  }
}

void IWindow::initialize(QWidget *widget, unsigned long id, IWindow *parent, IWindow *owner) {
  ICurrentApplication::current(); // the window system must be up before any window
  m_widget = widget;
  m_id = id;
  m_parent = parent;
  m_owner = owner;
  windowMap().insert(widget, this);
  m_binder = new QObject(widget);
  m_destroyedConnection =
      QObject::connect(widget, &QObject::destroyed, [this] { widgetDestroyed(); });
}

void IWindow::releaseWidget() {
  if (!m_widget)
    return;
  QObject::disconnect(m_destroyedConnection);
  windowMap().remove(m_widget);
  delete m_binder; // the connections and filters made for this object
  m_binder = nullptr;
  m_widget = nullptr;
}

void IWindow::wrapChild(unsigned long id, IWindow *parent, bool (*check)(const QWidget *)) {
  IWindow *current = nullptr;
  if (parent && parent->widget()) {
    for (QWidget *child : parent->widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
      IWindow *window = windowFor(child);
      if (window && window != this && window->id() == id) {
        current = window;
        break;
      }
    }
  }
  if (!current || !check(current->widget()))
    throw IException(IString("Das Fenster ") + IString(static_cast<int>(id)) +
                     IString(" wurde nicht gefunden."));
  QWidget *widget = current->widget();
  IWindow *owner = current->owner();
  const bool currentGoes = current->isAutoDeleteObject();
  current->releaseWidget();
  if (currentGoes)
    delete current;
  initialize(widget, id, parent, owner);
}

void IWindow::placeAt(const IRectangle &rectangle) {
  if (m_widget && !rectangle.isEmpty())
    m_widget->setGeometry(rectangle.position.x, rectangle.position.y, rectangle.size.width,
                          rectangle.size.height);
}

QWidget *IWindow::widgetForParent(IWindow *parent) {
  if (!parent || parent == desktopWindow())
    return nullptr;
  return parent->widget();
}

void IWindow::widgetDestroyed() {
  windowMap().remove(m_widget);
  m_widget = nullptr;
  m_binder = nullptr; // a child of the widget, gone with it
  if (m_autoDelete)
    delete this;
}

IWindow &IWindow::setAutoDeleteObject(bool autoDelete) {
  m_autoDelete = autoDelete;
  return *this;
}

IWindow &IWindow::moveTo(const IPoint &position) {
  if (m_widget)
    m_widget->move(position.x, position.y);
  return *this;
}

IPoint IWindow::position() const {
  if (!m_widget)
    return {};
  return {m_widget->x(), m_widget->y()};
}

IWindow &IWindow::sizeTo(const ISize &size) {
  if (m_widget)
    m_widget->resize(size.width, size.height);
  return *this;
}

ISize IWindow::size() const {
  if (!m_widget)
    return {};
  return {m_widget->width(), m_widget->height()};
}

IWindow &IWindow::setBackgroundColor(const IColor &color) {
  paintBackground(color, false);
  return *this;
}

void IWindow::paintBackground(const IColor &color, bool fieldsAndButtons) {
  if (!m_widget)
    return;
  const QColor qcolor(color.redMix(), color.greenMix(), color.blueMix());
  QPalette palette = m_widget->palette();
  palette.setColor(QPalette::Window, qcolor);
  if (fieldsAndButtons) {
    palette.setColor(QPalette::Base, qcolor);
    palette.setColor(QPalette::Button, qcolor);
  }
  m_widget->setPalette(palette);
  m_widget->setAutoFillBackground(true);
}

IWindow &IWindow::setFocus() {
  if (!m_widget)
    return *this;
  if (m_widget->isWindow()) {
    if (m_widget->isVisible())
      m_widget->activateWindow();
    else
      m_activateWhenShown = true;
  }
  if (QWidget *target = focusTarget())
    target->setFocus(Qt::OtherFocusReason);
  return *this;
}

void IWindow::passOnReceivedFocus() {
  class FocusPasser : public QObject {
  public:
    FocusPasser(QObject *parent, IWindow *window) : QObject(parent), m_window(window) {}

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
      if (event->type() == QEvent::FocusIn && watched == m_window->widget()) {
        QWidget *target = m_window->focusTarget();
        if (target && target != watched)
          target->setFocus(static_cast<QFocusEvent *>(event)->reason());
      }
      return false;
    }

  private:
    IWindow *m_window;
  };
  if (m_widget)
    m_widget->installEventFilter(new FocusPasser(m_binder, this));
}

bool IWindow::hasFocus() const { return m_widget && m_widget->hasFocus(); }

IWindow &IWindow::show(bool visible) {
  if (!m_widget)
    return *this;
  m_widget->setVisible(visible);
  if (visible && m_activateWhenShown) {
    m_activateWhenShown = false;
    m_widget->activateWindow();
  }
  return *this;
}

bool IWindow::isVisible() const { return m_widget && m_widget->isVisible(); }

bool IWindow::dispatch(IEvent &event) {
  event.setDispatchingWindow(this);
  const std::vector<IHandler *> handlers = m_handlers;
  for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
    // A hook may detach (or destroy) a handler that has not been asked yet.
    if (std::find(m_handlers.begin(), m_handlers.end(), *it) == m_handlers.end())
      continue;
    if ((*it)->dispatchHandlerEvent(event))
      return true;
  }
  return defaultProcessing(event);
}

bool IWindow::defaultProcessing(IEvent &) { return false; }

void IWindow::attachHandler(IHandler *handler) { m_handlers.push_back(handler); }

void IWindow::detachHandler(IHandler *handler) {
  auto it = std::find(m_handlers.begin(), m_handlers.end(), handler);
  if (it != m_handlers.end())
    m_handlers.erase(it);
}

ITheDesktopWindow *IWindow::desktopWindow() {
  static ITheDesktopWindow desktop;
  return &desktop;
}

IWindow *IWindow::windowFor(const QWidget *widget) { return windowMap().value(widget, nullptr); }

ISize ITheDesktopWindow::size() const {
  if (desktopSizeForTesting.width > 0 && desktopSizeForTesting.height > 0)
    return desktopSizeForTesting;
  ICurrentApplication::current();
  const QScreen *screen = QGuiApplication::primaryScreen();
  if (!screen)
    return {};
  const QRect geometry = screen->geometry();
  return {geometry.width(), geometry.height()};
}

IRectangle ITheDesktopWindow::workArea() const {
  if (desktopSizeForTesting.width > 0 && desktopSizeForTesting.height > 0)
    return {{0, 0}, desktopSizeForTesting};
  ICurrentApplication::current();
  const QScreen *screen = QGuiApplication::primaryScreen();
  if (!screen)
    return {};
  const QRect area = screen->availableGeometry();
  return {{area.x(), area.y()}, {area.width(), area.height()}};
}

void ITheDesktopWindow::setSizeForTesting(const ISize &size) { desktopSizeForTesting = size; }
