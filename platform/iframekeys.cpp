#include "iframekeys.h"

#include "iapplication.h"
#include "iframehelp.h"
#include "iframewindow.h"
#include "ids.h"
#include "resourcetables.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

/// The window system's keys of frames, seen before the control with the
/// focus gets them: the accelerator table, Alt+F4, F1, and Esc in a dialog.
class FrameKeys : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
      return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
      return false;
    auto *frame = dynamic_cast<IFrameWindow *>(IWindow::windowFor(widget->window()));
    if (!frame)
      return false;
    const auto &key = static_cast<const QKeyEvent &>(*event);
    const Action action = actionFor(*frame, key);
    if (action.kind == Action::none)
      return false;
    if (event->type() == QEvent::ShortcutOverride) {
      // The frame takes the key: no shortcut of a control or of the menu
      // bar acts on it, and the key press comes here next.
      event->accept();
      return true;
    }
    switch (action.kind) {
    case Action::command:
      dispatchGuarded([&] {
        ICommandEvent command(frame, action.commandId);
        frame->dispatch(command);
      });
      break;
    case Action::close:
      frame->close();
      break;
    case Action::help:
      dispatchGuarded([&] {
        if (IFrameHelp *help = IFrameHelp::helpFor(frame))
          help->showContextHelp(widget);
      });
      break;
    case Action::none:
      break;
    }
    return true;
  }

private:
  struct Action {
    enum Kind { none, command, close, help } kind = none;
    unsigned long commandId = 0;
  };

  static Action actionFor(const IFrameWindow &frame, const QKeyEvent &key) {
    const Qt::KeyboardModifiers held =
        key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                           Qt::MetaModifier);
    unsigned modifiers = 0;
    if (held & Qt::ShiftModifier)
      modifiers |= resources::AcceleratorEntry::shift;
    if (held & Qt::ControlModifier)
      modifiers |= resources::AcceleratorEntry::ctrl;
    if (held & Qt::AltModifier)
      modifiers |= resources::AcceleratorEntry::alt;
    if (held & Qt::MetaModifier)
      modifiers |= 0x100; // matches no entry
    if (frame.acceleratorHandle().isValid()) {
      for (const auto &entry : resources::acceleratorTable(frame.acceleratorHandle().tableId())) {
        if (entry.modifiers == modifiers && matches(entry, key))
          return {Action::command, entry.command};
      }
    }
    if (key.key() == Qt::Key_F4 && modifiers == resources::AcceleratorEntry::alt &&
        (frame.style() & IFrameWindow::systemMenu))
      return {Action::close};
    if (key.key() == Qt::Key_F1 && modifiers == 0 && IFrameHelp::helpFor(&frame))
      return {Action::help};
    if (key.key() == Qt::Key_Escape && modifiers == 0 && frame.isDialog())
      return {Action::command, ids::command::cancel};
    return {};
  }

  static bool matches(const resources::AcceleratorEntry &entry, const QKeyEvent &key) {
    using E = resources::AcceleratorEntry;
    if (entry.kind == E::virtualKey) {
      switch (entry.key) {
      case E::deleteKey: return key.key() == Qt::Key_Delete;
      case E::insertKey: return key.key() == Qt::Key_Insert;
      default: return false;
      }
    }
    // A character entry matches the character typed. With Alt held some
    // window systems send no text; then the letter key stands for its
    // lower-case character (Shift is part of the modifiers compared).
    const QChar character(static_cast<char16_t>(entry.key));
    if (!key.text().isEmpty())
      return key.text() == QString(character);
    return character.isLetter() ? key.key() == character.toUpper().unicode()
                                : key.key() == character.unicode();
  }
};

} // namespace

void installFrameKeys() {
  static FrameKeys *keys = [] {
    auto *filter = new FrameKeys(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
    return filter;
  }();
  (void)keys;
}

