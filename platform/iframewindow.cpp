#include "iframewindow.h"

#include "iapplication.h"
#include "iframehelp.h"
#include "iframekeys.h"
#include "ids.h"
#include "resourcetables.h"
#include "windowmanager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QMetaObject>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

struct IFrameWindow::Modal {
  QEventLoop loop;
  unsigned long result = 0;
};

/// What the frame's widget tells its object.
struct FrameWidgetAccess {
  static void closed(IFrameWindow *frame) {
    if (frame && frame->m_modal)
      frame->m_modal->loop.exit(0);
  }
};

namespace {

// The frames that have an entry in the window list and have not been closed.
std::vector<QWidget *> &listedFrames() {
  static std::vector<QWidget *> frames;
  return frames;
}

void forgetListedFrame(QWidget *frame) {
  auto &frames = listedFrames();
  frames.erase(std::remove(frames.begin(), frames.end(), frame), frames.end());
}

/// The frame window's widget.
class FrameWidget : public QFrame {
public:
  /// A dialog is a top-level frame from a dialog template; a fixed frame is
  /// a top-level frame without a sizing border.
  FrameWidget(QWidget *parent, Qt::WindowFlags flags, IFrameWindow *frame, bool listed,
              bool dialog, bool fixedSize)
      : QFrame(parent, flags), m_frame(frame), m_dialog(dialog), m_fixedSize(fixedSize) {
    if (listed)
      listedFrames().push_back(this);
    m_withdrawalCheck.setInterval(withdrawalCheckMs);
    QObject::connect(&m_withdrawalCheck, &QTimer::timeout, this, [this] {
      if (windowHandle() && !windowHandle()->isExposed())
        mapAgainIfWithdrawn(this);
    });
  }
  ~FrameWidget() override {
    forgetListedFrame(this);
    FrameWidgetAccess::closed(m_frame);
  }

  /// The object is going; its window may outlive it for a moment.
  void forgetFrame() { m_frame = nullptr; }

  /// A dialog is mapped once, complete, and never withdrawn and mapped again
  /// for its modal run: a window manager can take the withdrawal of a window
  /// for newer than the request to map it again, and then never shows it.
  /// So a dialog shown outside a modal run is shown for the program (its
  /// state, its focus, its show events) but waits to be mapped until the
  /// program next waits for input, or until a modal run or refresh() maps
  /// it. Other frames are mapped when they are shown.
  void setVisible(bool visible) override {
    if (visible && m_dialog && isWindow() && !isVisible()) {
      setAttribute(Qt::WA_DontShowOnScreen);
      QFrame::setVisible(true);
      QMetaObject::invokeMethod(this, &FrameWidget::putOnScreen, Qt::QueuedConnection);
      return;
    }
    QFrame::setVisible(visible);
  }

  /// Whether the window system shows the frame: shown, and not waiting to
  /// be mapped.
  bool isOnScreen() const { return isVisible() && !testAttribute(Qt::WA_DontShowOnScreen); }

  /// Maps a frame that waits to be mapped.
  void putOnScreen() {
    if (!testAttribute(Qt::WA_DontShowOnScreen))
      return;
    const bool shown = isVisible();
    QFrame::setVisible(false); // the window system has not seen it yet
    leaveWaiting();
    if (shown)
      QFrame::setVisible(true);
  }

  /// Shows the frame application-modal. The modality takes effect as the
  /// window is mapped: a frame that waits to be mapped is mapped now; one
  /// on the screen already is withdrawn and mapped again. While it runs
  /// modally, a window that the window system withdrew is mapped again, so
  /// that the frames it blocks never wait behind nothing.
  void showModal() {
    if (isVisible())
      QFrame::setVisible(false);
    leaveWaiting();
    setWindowModality(Qt::ApplicationModal);
    QFrame::setVisible(true);
    m_withdrawalCheck.start();
  }

  void endModal() {
    m_withdrawalCheck.stop();
    hide();
    setWindowModality(Qt::NonModal);
  }

  /// The frame's size without the window manager's decorations; a fixed
  /// frame keeps it as its fixed size, so that the window manager offers no
  /// way to change it.
  void setFrameSize(const QSize &size) {
    if (m_fixedSize)
      setFixedSize(size);
    else
      resize(size);
  }

  /// A whole-window size waiting for the window manager's decorations to be
  /// known (where they cannot be known before the window has been shown).
  void setPendingWholeSize(const QSize &size) { m_pendingWholeSize = size; }

  /// The decorations that the window will get when it is shown, asked for
  /// once before it is shown; empty when they cannot be known in advance.
  std::optional<QMargins> expectedDecorations() {
    if (!m_askedForDecorations) {
      m_askedForDecorations = true;
      m_expectedDecorations = expectedFrameMargins(windowFlags());
    }
    return m_expectedDecorations;
  }

  /// The whole window's place and size, decorations included. Before the
  /// window is first shown its position is already the whole window's, and
  /// its size takes the decorations that it is expected to get.
  QRect wholeGeometry() const {
    const QRect whole = frameGeometry();
    if (whole != geometry() || isOnScreen() || !m_expectedDecorations)
      return whole;
    return QRect(pos(), size().grownBy(*m_expectedDecorations));
  }

protected:
  void closeEvent(QCloseEvent *event) override {
    event->accept();
    FrameWidgetAccess::closed(m_frame);
    auto &frames = listedFrames();
    if (std::find(frames.begin(), frames.end(), this) != frames.end()) {
      forgetListedFrame(this);
      if (frames.empty())
        ICurrentApplication::current().exit();
    }
  }

  bool event(QEvent *event) override {
    const bool result = QFrame::event(event);
    switch (event->type()) {
    case QEvent::Show:
      // Sent before the window is mapped.
      keepAboveOwner();
      applyPendingWholeSize();
      break;
    case QEvent::Move:
    case QEvent::WindowActivate:
      applyPendingWholeSize();
      break;
    default:
      break;
    }
    return result;
  }

private:
  /// A window that is not on the screen while it runs modally is asked
  /// about this often.
  static constexpr int withdrawalCheckMs = 250;

  /// A frame that waited to be mapped is mapped where the program placed
  /// it: its frame's upper-left corner, decorations included, which the
  /// wait has made the window's own corner.
  void leaveWaiting() {
    if (!testAttribute(Qt::WA_DontShowOnScreen))
      return;
    setAttribute(Qt::WA_DontShowOnScreen, false);
    if (QWindow *window = windowHandle(); window && m_placed) {
      move(*m_placed); // where the window system knows the decorations now
      window->setFramePosition(*m_placed); // where it learns them as it maps
    }
  }

  /// The window manager keeps a top-level frame above its owner's window.
  void keepAboveOwner() {
    IWindow *owner = m_frame ? m_frame->owner() : nullptr;
    if (!isWindow() || !owner || !owner->widget() || !windowHandle())
      return;
    QWidget *ownerWindow = owner->widget()->window();
    ownerWindow->winId();
    windowHandle()->setTransientParent(ownerWindow->windowHandle());
  }

  void applyPendingWholeSize() {
    if (!m_pendingWholeSize.isValid() || !isOnScreen())
      return;
    const QSize decorations = frameGeometry().size() - size();
    if (decorations.isEmpty())
      return;
    const QSize wanted = m_pendingWholeSize;
    m_pendingWholeSize = QSize();
    // Keep the window where it was placed: some window systems move a window
    // that reaches past the screen's edge when only its size changes.
    setFrameSize(wanted - decorations);
    if (QWindow *window = windowHandle(); window && m_placed)
      window->setFramePosition(*m_placed);
  }

  IFrameWindow *m_frame;
  const bool m_dialog;
  const bool m_fixedSize;
  QTimer m_withdrawalCheck;
  QSize m_pendingWholeSize;
  bool m_askedForDecorations = false;
  std::optional<QMargins> m_expectedDecorations;

public:
  /// Where the program placed the window (its frame's upper-left corner).
  std::optional<QPoint> m_placed;
};

FrameWidget *frameWidget(const IWindow *frame) { return static_cast<FrameWidget *>(frame->widget()); }

} // namespace

IFrameWindow::IFrameWindow() = default;

IFrameWindow::IFrameWindow(unsigned long id, const Style &style, IWindow *parent,
                           IWindow *owner) {
  if (style & dialogResource) {
    loadDialogTemplate(id, parent, owner);
    return;
  }
  initializeFrame(id, style, parent, owner);
  if (const char *title = resources::stringEntry(id))
    widget()->setWindowTitle(QString::fromUtf8(title));
  if (style & icon)
    widget()->setWindowIcon(QIcon(IResourceLibrary().loadIcon(id).pixmap()));
}

IFrameWindow::~IFrameWindow() {
  if (FrameWidget *frame = frameWidget(this))
    frame->forgetFrame();
}

void IFrameWindow::initializeFrame(unsigned long id, const Style &style, IWindow *parent,
                                   IWindow *owner) {
  ICurrentApplication::current();
  installFrameKeys();
  // A frame whose parent is a window (a notebook's page) is a child window;
  // any other is a window of its own on the desktop.
  const bool child = widgetForParent(parent) != nullptr;
  const bool dialog = !child && (style & dialogResource);
  Qt::WindowFlags flags = child ? Qt::Widget : Qt::Window;
  if (dialog)
    flags = Qt::Dialog; // told to the window manager as a dialog
  else if (!child && !(style & windowList))
    flags = Qt::Tool;
  if (!child) {
    // Only the decorations of the style: a title bar without a system menu
    // has no buttons.
    if (style & titleBar)
      flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style & systemMenu)
      flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & minimizeButton)
      flags |= Qt::WindowMinimizeButtonHint;
    if (style & maximizeButton)
      flags |= Qt::WindowMaximizeButtonHint;
    if (!(style & titleBar))
      flags |= Qt::FramelessWindowHint;
  }
  auto *frame = new FrameWidget(widgetForParent(parent), flags, this,
                                !child && (style & windowList), dialog,
                                !child && !(style & sizingBorder));
  frame->setAttribute(Qt::WA_DeleteOnClose);
  if (!(style & titleBar)) {
    // Without the window manager's decorations the frame draws its border.
    if (style & dialogBorder) {
      frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
      frame->setLineWidth(2);
    } else if (style & border) {
      frame->setFrameStyle(QFrame::Box | QFrame::Plain);
      frame->setLineWidth(1);
    }
  }
  m_layout = new QVBoxLayout(frame);
  m_layout->setContentsMargins(0, 0, 0, 0);
  m_layout->setSpacing(0);
  // The frame's size is what the program or the user gives it; the client
  // does not make it larger.
  m_layout->setSizeConstraint(QLayout::SetNoConstraint);
  // The client's place: empty space until there is a client, so that the
  // extensions lie at the frame's lower edge from the start.
  m_space = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
  m_layout->addItem(m_space);
  m_style = style;
  initialize(frame, id, parent, owner);
  passOnReceivedFocus();
}

IFrameWindow &IFrameWindow::setClient(IWindow *client) {
  if (!widget())
    return *this;
  // The client's place holds the client or empty space.
  if (m_space) {
    m_layout->removeItem(m_space);
    delete m_space;
    m_space = nullptr;
  }
  if (IWindow *previous = this->client())
    m_layout->removeWidget(previous->widget());
  m_client = client;
  m_clientWidget = client ? client->widget() : nullptr;
  if (!client || !client->widget()) {
    m_space = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_layout->insertItem(0, m_space);
  } else {
    if (client->widget()->parentWidget() != widget())
      client->widget()->setParent(widget());
    m_layout->insertWidget(0, client->widget(), 1);
    client->widget()->raise(); // in front of the controls of a dialog template
    client->widget()->show();
    if (widget()->focusWidget() == widget())
      if (QWidget *target = focusTarget())
        target->setFocus(Qt::OtherFocusReason);
  }
  return *this;
}

QWidget *IFrameWindow::focusTarget() const {
  if (IWindow *current = client())
    return current->focusTarget();
  return widget();
}

IFrameWindow &IFrameWindow::addExtension(IFrameExtension *extension) {
  m_extensions.emplace_back(extension);
  QWidget *frame = widget();
  QWidget *control = extension->control() ? extension->control()->widget() : nullptr;
  if (!frame || !control)
    return *this;
  if (control->parentWidget() != frame)
    control->setParent(frame);
  if (extension->separatorType() == IFrameExtension::thinLine) {
    auto *line = new QFrame(frame);
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    line->setLineWidth(1);
    line->setFixedHeight(extension->separatorWidth());
    m_layout->addWidget(line);
  }
  control->setFixedHeight(static_cast<int>(extension->size()));
  m_layout->addWidget(control);
  control->show();
  return *this;
}

void IFrameWindow::setMenuBarWidget(QWidget *menuBar) {
  if (m_layout)
    m_layout->setMenuBar(menuBar);
}

IFrameWindow &IFrameWindow::close() {
  if (QWidget *frame = widget())
    QMetaObject::invokeMethod(frame, &QWidget::close, Qt::QueuedConnection);
  return *this;
}

IWindow &IFrameWindow::moveTo(const IPoint &position) {
  if (FrameWidget *frame = frameWidget(this)) {
    frame->m_placed = QPoint(position.x, position.y);
    frame->move(position.x, position.y);
  }
  return *this;
}

IWindow &IFrameWindow::sizeTo(const ISize &size) {
  FrameWidget *frame = frameWidget(this);
  if (!frame)
    return *this;
  // The window manager's decorations, where there are any, are part of the
  // size. Before the window is first shown they are asked for in advance,
  // so that it appears once, at its size; where they cannot be known then,
  // the size is applied again when they are.
  QSize decorations = frame->frameGeometry().size() - frame->size();
  bool known = !decorations.isEmpty() || !(m_style & titleBar) || !frame->isWindow();
  if (!known && !frame->isOnScreen()) {
    if (const std::optional<QMargins> expected = frame->expectedDecorations()) {
      decorations = QSize(expected->left() + expected->right(), expected->top() + expected->bottom());
      known = true;
    }
  }
  frame->setFrameSize({size.width - decorations.width(), size.height - decorations.height()});
  frame->setPendingWholeSize(known ? QSize() : QSize(size.width, size.height));
  return *this;
}

ISize IFrameWindow::size() const {
  const FrameWidget *frame = frameWidget(this);
  if (!frame)
    return {};
  const QSize whole = frame->wholeGeometry().size();
  return {whole.width(), whole.height()};
}

void IFrameWindow::sizeWidgetTo(const ISize &size) {
  if (FrameWidget *frame = frameWidget(this))
    frame->setFrameSize({size.width, size.height});
}

IFrameWindow &IFrameWindow::refresh() {
  FrameWidget *frame = frameWidget(this);
  if (!frame || !frame->isVisible())
    return *this;
  frame->putOnScreen();
  // Wait (not for ever) until the window system shows the window, then draw
  // it and hand the picture over.
  QElapsedTimer waited;
  waited.start();
  while (frame->windowHandle() && !frame->windowHandle()->isExposed() && waited.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  frame->repaint();
  QGuiApplication::sync();
  return *this;
}

unsigned long IFrameWindow::showModally() {
  FrameWidget *frame = frameWidget(this);
  if (!frame)
    return 0;
  const bool topLevel = frame->isWindow();
  Modal modal;
  Modal *outer = m_modal;
  m_modal = &modal;
  frame->showModal();
  // The modal window takes the input at once: its focus window (the first
  // item of a dialog that takes the focus) gets the keys.
  frame->activateWindow();
  ICurrentApplication::current().runNested(modal.loop);
  m_modal = outer;
  if (FrameWidget *still = frameWidget(this))
    still->endModal();
  // The owner's window takes input again.
  if (IWindow *ownerWindow = owner(); ownerWindow && ownerWindow->widget() && topLevel) {
    QWidget *ownerFrame = ownerWindow->widget()->window();
    if (ownerFrame->isVisible())
      ownerFrame->activateWindow();
  }
  ICurrentApplication::current().rethrowPendingException();
  return modal.result;
}

IFrameWindow &IFrameWindow::dismiss(unsigned long result) {
  if (m_modal) {
    m_modal->result = result;
    m_modal->loop.exit(0);
  }
  hide();
  return *this;
}

IFrameWindow &IFrameWindow::setAcceleratorHandle(const IAccelTblHandle &handle) {
  m_accelerators = handle;
  return *this;
}

bool IFrameWindow::defaultProcessing(IEvent &event) {
  // A dialog ends with the id of a command that none of its handlers took
  // (Esc sends the cancel command).
  if (event.kind() == IEvent::command && isDialog()) {
    dismiss(static_cast<const ICommandEvent &>(event).commandId());
    return true;
  }
  if (event.kind() != IEvent::systemCommand)
    return false;
  const auto &command = static_cast<const ICommandEvent &>(event);
  switch (command.commandId()) {
  case closeCommand:
    close();
    return true;
  case keysHelpCommand:
  case helpIndexCommand:
  case extendedHelpCommand:
    if (IFrameHelp *help = IFrameHelp::helpFor(this))
      return help->handleHelpCommand(command.commandId());
    return false;
  default:
    return false;
  }
}

IAcceleratorTable::IAcceleratorTable(unsigned long tableId, IFrameWindow *frame)
    : m_frame(frame), m_handle(IResourceLibrary().loadAccelTable(tableId)),
      m_previous(frame->acceleratorHandle()) {
  m_frame->setAcceleratorHandle(m_handle);
}

IAcceleratorTable::~IAcceleratorTable() {
  if (m_frame->isValid())
    m_frame->setAcceleratorHandle(m_previous);
}
