#include "iviewport.h"

#include <QChildEvent>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Adopts the first child widget created in it as the scrolled widget. The
// widget fills the visible area and is never smaller than its minimum size
// hint; below that the area scrolls.
class ViewPortArea : public QScrollArea {
public:
  explicit ViewPortArea(QWidget *parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  }

protected:
  bool event(QEvent *event) override {
    if (event->type() == QEvent::ChildAdded && !widget()) {
      auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child());
      // The area's own parts (the viewport, the scroll bars and their
      // containers) are made before any view can be.
      if (child && child->parentWidget() == this && child != viewport() && !child->isWindow() &&
          !child->inherits("QScrollBar") && child->objectName().isEmpty()) {
        setWidget(child);
        child->installEventFilter(this);
      }
    }
    return QScrollArea::event(event);
  }

  bool eventFilter(QObject *watched, QEvent *event) override {
    // The view's layout changed, and with it the least size it takes: the
    // view and the scroll bars follow.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
      setWidgetResizable(true);
    return QScrollArea::eventFilter(watched, event);
  }
};

} // namespace

IViewPort::IViewPort(unsigned long id, IWindow *parent, IWindow *owner,
                     const IRectangle &rectangle, const Style &style) {
  auto *area = new ViewPortArea(widgetForParent(parent));
  initializeCanvas(area, id, parent, owner, rectangle, style & visible);
}
