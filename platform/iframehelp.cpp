#include "iframehelp.h"

#include "iwindow.h"

#include <QHash>
#include <QWidget>

namespace {

// Frames' windows and the help bound to each.
QHash<const QWidget *, IFrameHelp *> &boundHelp() {
  static QHash<const QWidget *, IFrameHelp *> map;
  return map;
}

} // namespace

IFrameHelp *IFrameHelp::helpFor(const IWindow *frame) {
  if (!frame || !frame->widget())
    return nullptr;
  return boundHelp().value(frame->widget(), nullptr);
}

void IFrameHelp::bind(const IWindow *frame) {
  QWidget *widget = frame->widget();
  boundHelp().insert(widget, this);
  QObject::connect(widget, &QObject::destroyed, [this, widget] {
    if (boundHelp().value(widget) == this)
      boundHelp().remove(widget);
  });
}

void IFrameHelp::unbind(const IWindow *frame) {
  if (frame && frame->widget() && boundHelp().value(frame->widget()) == this)
    boundHelp().remove(frame->widget());
}
