#include "idialogtemplate.h"

#include "ibitmapcontrol.h"
#include "ientryfield.h"
#include "iexception.h"
#include "ifont.h"
#include "iframewindow.h"
#include "igroupbox.h"
#include "inotebook.h"
#include "ipushbutton.h"
#include "istatictext.h"
#include "resourcetables.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <vector>

namespace {

using Item = resources::DialogItem;

IFrameWindow::Style styleOfTemplate(unsigned flags) {
  using F = resources::DialogTemplate::FrameFlag;
  IFrameWindow::Style style = 0;
  const std::pair<unsigned, IFrameWindow::StyleFlag> pairs[] = {
      {F::titleBar, IFrameWindow::titleBar},
      {F::systemMenu, IFrameWindow::systemMenu},
      {F::minimizeButton, IFrameWindow::minimizeButton},
      {F::maximizeButton, IFrameWindow::maximizeButton},
      {F::sizingBorder, IFrameWindow::sizingBorder},
      {F::windowList, IFrameWindow::windowList},
      {F::border, IFrameWindow::border},
      {F::dialogBorder, IFrameWindow::dialogBorder},
  };
  for (const auto &[from, to] : pairs)
    if (flags & from)
      style |= to;
  return style;
}

/// The font of a presentation parameter "points.face" ("8.Helv").
IFont presentationFont(const char *parameter) {
  const QString text = QString::fromUtf8(parameter);
  const qsizetype dot = text.indexOf(QLatin1Char('.'));
  bool isNumber = false;
  const unsigned long points = text.left(dot).toULong(&isNumber);
  if (dot <= 0 || !isNumber || points == 0)
    throw IException(IString("Ungültige Schrift in der Dialogschablone: ") + IString(parameter));
  return IFont(IString(text.mid(dot + 1)), points);
}

/// Keeps the items of a template frame at their distance from its lower-left
/// corner whenever the frame's size changes. A control of a fixed size (a
/// picture) is centred in its item's rectangle.
class ItemPlacer : public QObject {
public:
  struct Placement {
    QPointer<QWidget> widget;
    QRect fromLowerLeft; // x right, y up to the item's lower edge, in pixels
  };

  ItemPlacer(QWidget *frame) : QObject(frame) { frame->installEventFilter(this); }
  void add(QWidget *widget, const QRect &fromLowerLeft) {
    m_items.push_back({widget, fromLowerLeft});
  }
  void place(const QWidget *frame) const {
    const int height = frame->height();
    for (const Placement &item : m_items) {
      if (!item.widget)
        continue;
      QRect area(item.fromLowerLeft.x(),
                 height - item.fromLowerLeft.y() - item.fromLowerLeft.height(),
                 item.fromLowerLeft.width(), item.fromLowerLeft.height());
      const QSize fixed = item.widget->minimumSize();
      if (fixed.isValid() && fixed == item.widget->maximumSize() && !fixed.isEmpty())
        area = QRect(area.center() - QPoint(fixed.width() / 2, fixed.height() / 2), fixed);
      item.widget->setGeometry(area);
    }
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Resize && watched == parent())
      place(static_cast<QWidget *>(watched));
    return false;
  }

private:
  std::vector<Placement> m_items;
};

/// Creates the control of one item as a child of frame.
IControl *createItem(const Item &item, IFrameWindow *frame) {
  const IString text(item.text ? item.text : "");
  switch (item.kind) {
  case Item::staticText: {
    IStaticText::Style style = 0;
    if (item.style & Item::visible)
      style |= IStaticText::visible;
    if (item.style & Item::center)
      style |= IStaticText::center;
    if (item.style & Item::right)
      style |= IStaticText::right;
    if (item.style & Item::wordBreak)
      style |= IStaticText::wordBreak;
    auto *control = new IStaticText(item.id, frame, frame, {}, style);
    control->setText(text);
    return control;
  }
  case Item::groupBox: {
    auto *control = new IGroupBox(item.id, frame, frame, {},
                                  (item.style & Item::visible) ? IGroupBox::visible : 0u);
    control->setText(text);
    return control;
  }
  case Item::picture:
    return new IBitmapControl(item.id, frame, frame, item.bitmap);
  case Item::entryField: {
    IEntryField::Style style = 0;
    if (item.style & Item::visible)
      style |= IEntryField::visible;
    if (item.style & Item::margin)
      style |= IEntryField::margin;
    if (item.style & Item::autoScroll)
      style |= IEntryField::autoScroll;
    if (item.style & Item::tabStop)
      style |= IEntryField::tabStop;
    auto *control = new IEntryField(item.id, frame, frame, {}, style);
    control->setText(text);
    return control;
  }
  case Item::pushButton: {
    IPushButton::Style style = 0;
    if (item.style & Item::visible)
      style |= IPushButton::visible;
    if (item.style & Item::tabStop)
      style |= IPushButton::tabStop;
    auto *control = new IPushButton(item.id, frame, frame, {}, style);
    control->setText(text);
    return control;
  }
  case Item::notebook: {
    INotebook::Style style = 0;
    if (item.style & Item::visible)
      style |= INotebook::visible;
    if (item.style & Item::tabStop)
      style |= INotebook::tabStop;
    return new INotebook(item.id, frame, frame, {}, style);
  }
  }
  return nullptr;
}

} // namespace

IDialogUnits::IDialogUnits() {
  // The character cell of 8 × 16 pixels at 96 dpi, a quarter of its width
  // and an eighth of its height.
  const QScreen *screen = QGuiApplication::primaryScreen();
  const double dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
  const double dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
  m_x = 8.0 * dpiX / 96.0 / 4.0;
  m_y = 16.0 * dpiY / 96.0 / 8.0;
}

IDialogUnits IDialogUnits::ofTemplate(unsigned long) { return IDialogUnits(); }

int IDialogUnits::toPixelsX(int units) const { return static_cast<int>(std::lround(units * m_x)); }
int IDialogUnits::toPixelsY(int units) const { return static_cast<int>(std::lround(units * m_y)); }

void IFrameWindow::loadDialogTemplate(unsigned long id, IWindow *parent, IWindow *owner) {
  const resources::DialogTemplate *dialog = resources::dialogTemplate(id);
  const bool topLevel = !widgetForParent(parent);
  if (!dialog) {
    if (topLevel)
      throw IException(IString("Die Dialogschablone ") + IString(static_cast<int>(id)) +
                       IString(" wurde nicht gefunden."));
    // A page without its template: an empty page.
    initializeFrame(id, dialogResource, parent, owner);
    widget()->hide();
    return;
  }
  initializeFrame(id, styleOfTemplate(dialog->frameFlags) | dialogResource, parent, owner);
  QWidget *frame = widget();
  frame->setWindowTitle(QString::fromUtf8(dialog->text));
  // A dialog's title bar shows the icon of its owner's window.
  if (topLevel && owner && owner->widget())
    frame->setWindowIcon(owner->widget()->window()->windowIcon());
  if (dialog->font)
    presentationFont(dialog->font).setWindowFont(this);

  const IDialogUnits units;
  const resources::DialogRect &rect = dialog->rect;
  const int parentHeight = topLevel ? desktopWindow()->size().height : parent->size().height;
  sizeWidgetTo({units.toPixelsX(rect.cx), units.toPixelsY(rect.cy)});
  const IPoint upperLeft{units.toPixelsX(rect.x), parentHeight - units.toPixelsY(rect.y + rect.cy)};
  if (topLevel)
    moveTo(upperLeft);
  else
    frame->move(upperLeft.x, upperLeft.y);

  auto *placer = new ItemPlacer(frame);
  QWidget *firstFocus = nullptr;
  for (const Item &item : dialog->items) {
    IControl *control = createItem(item, this);
    control->setAutoDeleteObject();
    QWidget *child = control->widget();
    placer->add(child, QRect(units.toPixelsX(item.rect.x), units.toPixelsY(item.rect.y),
                             units.toPixelsX(item.rect.cx), units.toPixelsY(item.rect.cy)));
    if (!firstFocus && child->focusPolicy() != Qt::NoFocus && (item.style & Item::visible))
      firstFocus = child;
  }
  placer->place(frame);
  // The template names no item for the focus: it goes to the first item
  // that takes it, when the frame is shown.
  if (firstFocus)
    firstFocus->setFocus(Qt::OtherFocusReason);
  // A child frame would otherwise show with its parent.
  frame->setVisible(dialog->visible);
}
