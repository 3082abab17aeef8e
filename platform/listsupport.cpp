#include "listsupport.h"

#include <QCollator>
#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QWidget>

namespace {

class EnterKeyFilter : public QObject {
public:
  EnterKeyFilter(QObject *parent, std::function<void()> onEnter)
      : QObject(parent), m_onEnter(std::move(onEnter)) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        m_onEnter();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

private:
  std::function<void()> m_onEnter;
};

} // namespace

int ascendingPlace(const QString &text, int count, const std::function<QString(int)> &itemAt) {
  static const QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
  for (int i = 0; i < count; ++i)
    if (collator.compare(text, itemAt(i)) < 0)
      return i;
  return count;
}

IException noSuchItem(unsigned long index) {
  return IException(IString("Es gibt keinen Listeneintrag mit dem Index ") +
                    IString(static_cast<int>(index)) + IString("."));
}

void callOnEnterKey(QWidget *widget, std::function<void()> onEnter) {
  widget->installEventFilter(new EnterKeyFilter(widget, std::move(onEnter)));
}
