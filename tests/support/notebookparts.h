#pragma once
// The parts of a notebook control as the user sees them: the tab row, the
// page area, the status line and the page buttons.

#include "iwindow.h"

#include <QLabel>
#include <QStringList>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

class NotebookParts {
public:
  explicit NotebookParts(const IWindow &notebook) : m_notebook(notebook) {}

  QTabBar *tabs() const { return part<QTabBar>("tabs"); }
  QWidget *pageArea() const { return part<QWidget>("pageArea"); }
  QLabel *statusLine() const { return part<QLabel>("statusText"); }
  QToolButton *previousButton() const { return part<QToolButton>("previousPage"); }
  QToolButton *nextButton() const { return part<QToolButton>("nextPage"); }

  QStringList tabTexts() const {
    QStringList texts;
    for (int tab = 0; tab < tabs()->count(); ++tab)
      texts << tabs()->tabText(tab);
    return texts;
  }

private:
  template <class T> T *part(const char *name) const {
    return m_notebook.widget()->findChild<T *>(QString::fromLatin1(name));
  }
  const IWindow &m_notebook;
};
