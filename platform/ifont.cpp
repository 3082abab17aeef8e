#include "ifont.h"

#include "iwindow.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QWidget>

namespace {

/// Lays the characters out in the font and draws them into a picture that
/// nobody sees. The window system keeps what this makes: the font, its
/// shaping tables and a picture of each character for each quarter pixel at
/// which a character may begin.
void drawOffScreen(const QFont &font, const QString &characters) {
  QTextLayout layout(characters, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QImage picture(8, 8, QImage::Format_RGB32);
  QPainter painter(&picture);
  for (int quarter = 0; quarter < 4; ++quarter)
    layout.draw(&painter, QPointF(quarter / 4.0, 0));
}

} // namespace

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

const IFont &IFont::prepare(const IString &characters) const {
  drawOffScreen(toQFont(), characters.toQString());
  return *this;
}

void IFont::prepareDefault(const IString &characters) {
  drawOffScreen(QApplication::font(), characters.toQString());
}
