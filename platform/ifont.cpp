#include "ifont.h"

#include "iwindow.h"

#include <QFont>
#include <QWidget>

IFont::IFont(const IString &face, unsigned long points) : m_face(face), m_points(points) {}

QFont IFont::toQFont() const {
  QFont font;
  if (m_face == IString("Helv")) {
    font.setFamily(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
  } else {
    font.setFamily(m_face.toQString());
  }
  font.setPointSize(static_cast<int>(m_points));
  return font;
}

const IFont &IFont::setWindowFont(IWindow *window) const {
  if (window && window->widget())
    window->widget()->setFont(toQFont());
  return *this;
}
