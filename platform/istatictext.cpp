#include "istatictext.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

class TextLabel : public QLabel {
public:
  using QLabel::QLabel;
  QSize sizeHint() const override {
    QSize size = QLabel::sizeHint();
    size.setHeight(std::max(size.height(), entryHeight()));
    return size;
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

protected:
  void changeEvent(QEvent *event) override {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
      m_entryHeight = -1;
    QLabel::changeEvent(event);
  }

private:
  // The height of an entry field in this label's font.
  int entryHeight() const {
    if (m_entryHeight < 0) {
      QLineEdit probe;
      probe.setFont(font());
      m_entryHeight = probe.sizeHint().height();
    }
    return m_entryHeight;
  }
  mutable int m_entryHeight = -1;
};

} // namespace

IStaticText::IStaticText(unsigned long id, IWindow *parent, IWindow *owner,
                         const IRectangle &rectangle, const Style &style) {
  auto *label = new TextLabel(widgetForParent(parent));
  Qt::Alignment alignment = (style & center)  ? Qt::AlignHCenter
                            : (style & right) ? Qt::AlignRight
                                              : Qt::AlignLeft;
  alignment |= (style & wordBreak) ? Qt::AlignTop : Qt::AlignVCenter;
  label->setAlignment(alignment);
  label->setWordWrap(style & wordBreak);
  label->setTextFormat(Qt::PlainText);
  label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  initializeControl(label, id, parent, owner, rectangle, style & visible);
}

IStaticText &IStaticText::setText(const IString &text) {
  if (widget())
    static_cast<QLabel *>(widget())->setText(text.toQString());
  return *this;
}

IString IStaticText::text() const {
  return widget() ? IString(static_cast<QLabel *>(widget())->text()) : IString();
}
