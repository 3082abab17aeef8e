#pragma once
// Finds the window of our library with an id among the windows inside a
// window, as the program's code and the help see them.

#include "iwindow.h"

#include <QWidget>

/// The window with this id inside root (at any depth), or null.
inline IWindow *windowWithId(const IWindow &root, unsigned long id) {
  if (!root.widget())
    return nullptr;
  for (QWidget *widget : root.widget()->findChildren<QWidget *>()) {
    IWindow *window = IWindow::windowFor(widget);
    if (window && window->id() == id)
      return window;
  }
  return nullptr;
}

/// The window with this id inside root, as the class T, or null.
template <class T> T *windowWithId(const IWindow &root, unsigned long id) {
  return dynamic_cast<T *>(windowWithId(root, id));
}
