#pragma once
// The action of a frame's menu bar that carries a menu item's id, to
// trigger it as a click on the item would.

#include "iwindow.h"

#include <QAction>
#include <QMenuBar>
#include <QWidget>

/// The item with this id in frame's menu bar, or null (separators aside).
inline QAction *menuAction(const IWindow &frame, unsigned long id) {
  auto *bar = frame.widget() ? frame.widget()->findChild<QMenuBar *>() : nullptr;
  if (!bar)
    return nullptr;
  for (QAction *action : bar->findChildren<QAction *>())
    if (action->data().toULongLong() == id && !action->isSeparator())
      return action;
  return nullptr;
}
