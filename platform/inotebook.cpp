#include "inotebook.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace {

QSize toQSize(const ISize &size) { return {size.width, size.height}; }

/// The row of major tabs: each tab as high as a major tab and at least as
/// wide, and never narrower than its text.
class TabRow : public QTabBar {
public:
  explicit TabRow(QWidget *parent) : QTabBar(parent) {
    setObjectName(QStringLiteral("tabs"));
    setShape(QTabBar::RoundedNorth);
    setDrawBase(false);
    setExpanding(false);
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(true);
  }

protected:
  QSize tabSizeHint(int index) const override {
    const QSize text = QTabBar::tabSizeHint(index);
    const ISize tab = INotebook::majorTabSize();
    return {std::max(text.width(), tab.width), tab.height};
  }
  QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};

/// The frame around the page area and the status line, drawn as the
/// style draws the pane below a row of tabs.
class Pane : public QWidget {
public:
  explicit Pane(QWidget *parent) : QWidget(parent) {}

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
  }
};

/// The notebook's window: the tab row on top, below it the pane with the
/// page area and the status line, whose right end holds the page buttons.
class NotebookWidget : public QWidget {
public:
  explicit NotebookWidget(QWidget *parent) : QWidget(parent) {
    m_tabs = new TabRow(this);
    m_pane = new Pane(this);
    m_area = new QWidget(m_pane);
    m_area->setObjectName(QStringLiteral("pageArea"));
    m_area->installEventFilter(&m_areaWatcher);
    m_areaWatcher.notebook = this;
    m_status = new QLabel(m_pane);
    m_status->setObjectName(QStringLiteral("statusText"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_previous = pageButton(QStringLiteral("previousPage"), Qt::LeftArrow);
    m_next = pageButton(QStringLiteral("nextPage"), Qt::RightArrow);

    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + 1;
    auto *statusLine = new QHBoxLayout;
    statusLine->setContentsMargins(4, 0, 0, 0);
    statusLine->setSpacing(0);
    statusLine->addWidget(m_status, 1);
    statusLine->addWidget(m_previous);
    statusLine->addWidget(m_next);
    auto *column = new QVBoxLayout(m_pane);
    column->setContentsMargins(frame, frame, frame, frame);
    column->setSpacing(1);
    column->addWidget(m_area, 1);
    column->addLayout(statusLine);

    setFocusProxy(m_tabs);
    QObject::connect(m_tabs, &QTabBar::currentChanged, this, [this](int tab) {
      if (!m_syncing && tab >= 0)
        turnTo(indexOf(m_tabs->tabData(tab).toULongLong()));
    });
    QObject::connect(m_previous, &QToolButton::clicked, this, [this] { turnTo(m_current - 1); });
    QObject::connect(m_next, &QToolButton::clicked, this, [this] { turnTo(m_current + 1); });
    showState();
  }

  ~NotebookWidget() override {
    // The pages may go after this object's parts, with the page area.
    for (const Page &page : m_pages)
      QObject::disconnect(page.removal);
    m_area->removeEventFilter(&m_areaWatcher);
  }

  struct Page {
    INotebook::PageHandle handle;
    QPointer<QWidget> widget;
    QMetaObject::Connection removal;
    QString tabText;
    QString statusText;
    INotebook::PageSettings::Attributes attributes;
    QSize ownSize;
  };

  INotebook::PageHandle add(const INotebook::PageSettings &settings, QWidget *widget) {
    const INotebook::PageHandle handle = ++m_lastHandle;
    const QSize ownSize = widget->size();
    widget->setParent(m_area, Qt::Widget); // hides it
    const QMetaObject::Connection removal = QObject::connect(
        widget, &QObject::destroyed, this, [this, handle] { remove(indexOf(handle)); });
    m_pages.push_back({handle, widget, removal, settings.tabText().toQString(),
                       settings.statusText().toQString(), settings.attributes(), ownSize});
    if (settings.attributes() & INotebook::PageSettings::majorTab) {
      m_syncing = true;
      const int tab = m_tabs->addTab(settings.tabText().toQString());
      m_tabs->setTabData(tab, QVariant::fromValue<qulonglong>(handle));
      m_syncing = false;
    }
    if (m_current < 0)
      turnTo(0);
    else
      showState();
    return handle;
  }

  const std::vector<Page> &pages() const { return m_pages; }
  int current() const { return m_current; }

  /// Whether Tab reaches the tab row; a click does in any case.
  void setTabStop(bool tabStop) {
    const Qt::FocusPolicy policy = tabStop ? Qt::StrongFocus : Qt::ClickFocus;
    setFocusPolicy(policy);
    m_tabs->setFocusPolicy(policy);
  }

  int indexOf(INotebook::PageHandle handle) const {
    for (std::size_t i = 0; i < m_pages.size(); ++i)
      if (m_pages[i].handle == handle)
        return static_cast<int>(i);
    return -1;
  }

  void turnTo(int index) {
    if (index < 0 || index >= static_cast<int>(m_pages.size()))
      return;
    if (index != m_current) {
      if (m_current >= 0 && m_pages[m_current].widget)
        m_pages[m_current].widget->hide();
      m_current = index;
    }
    placeCurrent();
    if (QWidget *page = m_pages[m_current].widget)
      page->show();
    showState();
  }

protected:
  void resizeEvent(QResizeEvent *) override {
    const int tabHeight = INotebook::majorTabSize().height;
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    m_tabs->setGeometry(0, 0, width(), tabHeight);
    m_pane->setGeometry(0, tabHeight - overlap, width(), height() - tabHeight + overlap);
    m_tabs->raise();
  }

private:
  /// Places the page on top whenever the page area changes its size.
  struct AreaWatcher : QObject {
    NotebookWidget *notebook = nullptr;
    bool eventFilter(QObject *, QEvent *event) override {
      if (event->type() == QEvent::Resize)
        notebook->placeCurrent();
      return false;
    }
  };

  QToolButton *pageButton(const QString &name, Qt::ArrowType arrow) {
    auto *button = new QToolButton(m_pane);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setFixedSize(toQSize(INotebook::pageButtonSize()));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
  }

  void placeCurrent() {
    if (m_current < 0)
      return;
    const Page &page = m_pages[m_current];
    if (!page.widget)
      return;
    QSize size = page.ownSize;
    if (page.attributes & INotebook::PageSettings::autoPageSize)
      size = size.expandedTo(m_area->size());
    page.widget->setGeometry(QRect(QPoint(0, 0), size));
  }

  /// The status line, the page buttons and the selected tab after a turn.
  void showState() {
    const bool any = m_current >= 0;
    const Page *page = any ? &m_pages[m_current] : nullptr;
    m_status->setText(page && (page->attributes & INotebook::PageSettings::statusTextOn)
                          ? page->statusText
                          : QString());
    m_previous->setEnabled(any && m_current > 0);
    m_next->setEnabled(any && m_current + 1 < static_cast<int>(m_pages.size()));
    // The tab of the page on top, or of the nearest page before it that has
    // a tab.
    for (int i = m_current; i >= 0; --i) {
      const int tab = tabOf(m_pages[i].handle);
      if (tab >= 0) {
        m_syncing = true;
        m_tabs->setCurrentIndex(tab);
        m_syncing = false;
        break;
      }
    }
  }

  int tabOf(INotebook::PageHandle handle) const {
    for (int tab = 0; tab < m_tabs->count(); ++tab)
      if (m_tabs->tabData(tab).toULongLong() == handle)
        return tab;
    return -1;
  }

  void remove(int index) {
    if (index < 0)
      return;
    m_syncing = true;
    if (const int tab = tabOf(m_pages[index].handle); tab >= 0)
      m_tabs->removeTab(tab);
    m_syncing = false;
    m_pages.erase(m_pages.begin() + index);
    // The pages after it move up; when it was on top, the page after it
    // (or, for the last page, the one before it) comes up.
    int next = m_current;
    if (index < m_current)
      --next;
    else if (index == m_current)
      next = std::min(index, static_cast<int>(m_pages.size()) - 1);
    m_current = -1;
    if (next >= 0)
      turnTo(next);
    else
      showState();
  }

  TabRow *m_tabs;
  Pane *m_pane;
  QWidget *m_area;
  QLabel *m_status;
  QToolButton *m_previous;
  QToolButton *m_next;
  AreaWatcher m_areaWatcher;
  std::vector<Page> m_pages;
  int m_current = -1;
  INotebook::PageHandle m_lastHandle = 0;
  bool m_syncing = false;
};

NotebookWidget *notebookOf(const INotebook *notebook) {
  return static_cast<NotebookWidget *>(notebook->widget());
}

} // namespace

INotebook::INotebook(unsigned long id, IWindow *parent, IWindow *owner,
                     const IRectangle &rectangle, const Style &style) {
  auto *notebook = new NotebookWidget(widgetForParent(parent));
  notebook->setTabStop(style & tabStop);
  initializeControl(notebook, id, parent, owner, rectangle, style & visible);
}

INotebook::INotebook(unsigned long id, IWindow *parent) {
  wrapChild(id, parent, [](const QWidget *widget) {
    return dynamic_cast<const NotebookWidget *>(widget) != nullptr;
  });
}

INotebook::PageHandle INotebook::addLastPage(const PageSettings &settings, IWindow *window) {
  if (!widget() || !window || !window->widget())
    return 0;
  return notebookOf(this)->add(settings, window->widget());
}

unsigned long INotebook::totalPages() const {
  return widget() ? static_cast<unsigned long>(notebookOf(this)->pages().size()) : 0;
}

std::vector<INotebook::PageHandle> INotebook::pages() const {
  std::vector<PageHandle> handles;
  if (widget())
    for (const auto &page : notebookOf(this)->pages())
      handles.push_back(page.handle);
  return handles;
}

INotebook::PageHandle INotebook::topPage() const {
  if (!widget() || notebookOf(this)->current() < 0)
    return 0;
  return notebookOf(this)->pages()[notebookOf(this)->current()].handle;
}

INotebook &INotebook::turnToPage(PageHandle page) {
  if (widget())
    notebookOf(this)->turnTo(notebookOf(this)->indexOf(page));
  return *this;
}

namespace {

const NotebookWidget::Page *findPage(const INotebook *notebook, INotebook::PageHandle handle) {
  if (!notebook->widget())
    return nullptr;
  const int index = notebookOf(notebook)->indexOf(handle);
  return index < 0 ? nullptr : &notebookOf(notebook)->pages()[index];
}

} // namespace

IWindow *INotebook::pageWindow(PageHandle page) const {
  const NotebookWidget::Page *found = findPage(this, page);
  return found && found->widget ? IWindow::windowFor(found->widget) : nullptr;
}

IString INotebook::tabText(PageHandle page) const {
  const NotebookWidget::Page *found = findPage(this, page);
  return found ? IString(found->tabText) : IString();
}

IString INotebook::statusText(PageHandle page) const {
  const NotebookWidget::Page *found = findPage(this, page);
  return found ? IString(found->statusText) : IString();
}
