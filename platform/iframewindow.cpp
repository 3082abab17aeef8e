#include "iframewindow.h"

#include "iresourcelibrary.h"
#include "resourcetables.h"

#include <QIcon>
#include <QMetaObject>
#include <QVBoxLayout>
#include <QWidget>

IFrameWindow::IFrameWindow() = default;

IFrameWindow::IFrameWindow(unsigned long id, const Style &style, IWindow *parent,
                           IWindow *owner) {
  initializeFrame(id, style, parent, owner);
  if (const char *title = resources::stringEntry(id))
    widget()->setWindowTitle(QString::fromUtf8(title));
  if (style & icon)
    widget()->setWindowIcon(QIcon(IResourceLibrary().loadIcon(id).pixmap()));
}

IFrameWindow::~IFrameWindow() = default;

void IFrameWindow::initializeFrame(unsigned long id, const Style &style, IWindow *parent,
                                   IWindow *owner) {
  auto *frame = new QWidget(widgetForParent(parent), Qt::Window);
  frame->setAttribute(Qt::WA_DeleteOnClose);
  Qt::WindowFlags flags = Qt::Window;
  if (style & titleBar)
    flags |= Qt::WindowTitleHint;
  if (style & systemMenu)
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style & minimizeButton)
    flags |= Qt::WindowMinimizeButtonHint;
  if (style & maximizeButton)
    flags |= Qt::WindowMaximizeButtonHint;
  if (!(style & titleBar))
    flags |= Qt::FramelessWindowHint;
  if (!(style & windowList))
    flags |= Qt::Tool;
  frame->setWindowFlags(flags);
  m_layout = new QVBoxLayout(frame);
  m_layout->setContentsMargins(0, 0, 0, 0);
  m_layout->setSpacing(0);
  m_style = style;
  initialize(frame, id, parent, owner);
}

IFrameWindow &IFrameWindow::setClient(IWindow *client) {
  if (!widget())
    return *this;
  if (m_client && m_client->widget())
    m_layout->removeWidget(m_client->widget());
  m_client = client;
  if (client && client->widget()) {
    if (client->widget()->parentWidget() != widget())
      client->widget()->setParent(widget());
    m_layout->insertWidget(0, client->widget(), 1);
    client->widget()->show();
  }
  return *this;
}

IFrameWindow &IFrameWindow::close() {
  if (QWidget *frame = widget())
    QMetaObject::invokeMethod(frame, &QWidget::close, Qt::QueuedConnection);
  return *this;
}

IWindow &IFrameWindow::sizeTo(const ISize &size) {
  QWidget *frame = widget();
  if (!frame)
    return *this;
  // The window manager's decorations, where there are any, are part of the
  // size.
  const QSize decorations = frame->frameGeometry().size() - frame->size();
  frame->resize(size.width - decorations.width(), size.height - decorations.height());
  return *this;
}

ISize IFrameWindow::size() const {
  if (!widget())
    return {};
  const QSize whole = widget()->frameGeometry().size();
  return {whole.width(), whole.height()};
}
