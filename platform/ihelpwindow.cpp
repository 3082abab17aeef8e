#include "ihelpwindow.h"

#include "windowmanager.h"
#include "iexception.h"
#include "iframewindow.h"
#include "ids.h"
#include "resourcetables.h"
#include "windowplacement.h"

#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace {

/// The size of the help window's inside, as far as the desktop has room.
constexpr QSize viewerSize(520, 420);

QString panelHtml(const IHelpLibrary::Panel &panel) {
  QString html = QStringLiteral("<h2>%1</h2>").arg(panel.title.toQString().toHtmlEscaped());
  for (const auto &block : panel.blocks) {
    if (block.isList) {
      html += QStringLiteral("<ul>");
      for (const IString &item : block.lines)
        html += QStringLiteral("<li>%1</li>").arg(item.toQString().toHtmlEscaped());
      html += QStringLiteral("</ul>");
    } else {
      QStringList lines;
      for (const IString &line : block.lines)
        lines << line.toQString().toHtmlEscaped();
      html += QStringLiteral("<p>%1</p>").arg(lines.join(QLatin1Char(' ')));
    }
  }
  return html;
}

} // namespace

struct IHelpWindow::Viewer {
  QPointer<QWidget> window;
  QPointer<QTextBrowser> browser;
};

IHelpWindow::IHelpWindow(unsigned long helpTableId, IFrameWindow *associatedWindow,
                         const Style &)
    : m_tableId(helpTableId) {
  if (!resources::hasHelpTable(helpTableId))
    throw IException(IString("Die Hilfetabelle ") + IString(static_cast<int>(helpTableId)) +
                     IString(" wurde nicht gefunden."));
  setAssociatedWindow(associatedWindow);
}

IHelpWindow::~IHelpWindow() {
  QObject::disconnect(m_frameGone);
  unbind(m_frame);
  if (m_viewer && m_viewer->window)
    delete m_viewer->window.data();
}

IHelpWindow &IHelpWindow::setAssociatedWindow(IFrameWindow *frame) {
  if (!frame || !frame->widget())
    throw IException("Das Hilfefenster kann nicht zugeordnet werden.");
  QObject::disconnect(m_frameGone);
  unbind(m_frame);
  m_frame = frame;
  bind(frame);
  m_frameGone = QObject::connect(frame->widget(), &QObject::destroyed, [this] { m_frame = nullptr; });
  return *this;
}

IHelpWindow *IHelpWindow::helpWindowFor(const IWindow *frame) {
  return dynamic_cast<IHelpWindow *>(IFrameHelp::helpFor(frame));
}

IHelpWindow &IHelpWindow::addLibraries(const char *libraryNames) {
  const QStringList names =
      QString::fromUtf8(libraryNames ? libraryNames : "").split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (names.isEmpty())
    throw IException("Die Hilfebibliothek <> kann nicht geladen werden.");
  std::vector<IHelpLibrary> loaded;
  for (const QString &name : names)
    loaded.push_back(IHelpLibrary::load(name));
  for (auto &library : loaded)
    m_libraries.push_back(std::move(library));
  return *this;
}

IHelpWindow &IHelpWindow::setTitle(const IString &title) {
  m_title = title;
  if (m_viewer && m_viewer->window)
    m_viewer->window->setWindowTitle(title.toQString());
  return *this;
}

IString IHelpWindow::title() const { return m_title; }

void IHelpWindow::ensureViewer() {
  if (m_viewer && m_viewer->window)
    return;
  m_viewer = std::make_unique<Viewer>();
  // A window of its own that stays with the frame and goes with it.
  QWidget *parent = (m_frame && m_frame->widget()) ? m_frame->widget() : nullptr;
  auto *window = new QWidget(parent, Qt::Window);
  window->setWindowTitle(m_title.toQString());
  auto *layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto *browser = new QTextBrowser(window);
  browser->setOpenLinks(false);
  layout->addWidget(browser);
  QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [this](const QUrl &url) {
    if (url.scheme() == QLatin1String("panel"))
      show(url.path().toULong());
  });
  window->resize(viewerSize);
  m_viewer->window = window;
  m_viewer->browser = browser;
}

void IHelpWindow::openViewer() {
  QWidget *window = m_viewer->window;
  if (!window->isVisible() && m_frame && m_frame->widget()) {
    // Beside the frame, where it leaves the part of the frame that the user
    // asked about in sight as far as the desktop allows.
    QMargins decorations;
    if (window->frameGeometry() != window->geometry())
      decorations = QMargins(window->geometry().left() - window->frameGeometry().left(),
                             window->geometry().top() - window->frameGeometry().top(),
                             window->frameGeometry().right() - window->geometry().right(),
                             window->frameGeometry().bottom() - window->geometry().bottom());
    else if (const std::optional<QMargins> expected = expectedFrameMargins(window->windowFlags()))
      decorations = *expected;
    const QRect owner = m_frame->widget()->frameGeometry();
    const QSize whole = viewerSize.grownBy(decorations);
    const IRectangle place =
        placeBeside({{owner.x(), owner.y()}, {owner.width(), owner.height()}},
                    {whole.width(), whole.height()}, IWindow::desktopWindow()->workArea());
    window->resize(QSize(place.size.width, place.size.height).shrunkBy(decorations));
    window->move(place.position.x, place.position.y);
  }
  window->show();
  window->raise();
  window->activateWindow();
}

const IHelpLibrary::Panel *IHelpWindow::findPanel(unsigned long id) const {
  for (const IHelpLibrary &library : m_libraries)
    if (const IHelpLibrary::Panel *panel = library.panel(id))
      return panel;
  return nullptr;
}

IHelpWindow &IHelpWindow::show(unsigned long panelId) {
  const IHelpLibrary::Panel *panel = findPanel(panelId);
  if (!panel)
    return *this;
  ensureViewer();
  m_viewer->browser->setHtml(panelHtml(*panel));
  m_shownPanel = panelId;
  m_indexShown = false;
  openViewer();
  return *this;
}

IHelpWindow &IHelpWindow::showIndex() {
  if (m_libraries.empty())
    return *this;
  std::vector<std::pair<IString, unsigned long>> entries;
  for (const IHelpLibrary &library : m_libraries)
    for (const auto &[id, panel] : library.panels())
      if (std::none_of(entries.begin(), entries.end(), [id = id](const auto &e) { return e.second == id; }))
        entries.emplace_back(panel.title, id);
  std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
    return QString::localeAwareCompare(a.first.toQString(), b.first.toQString()) < 0;
  });
  QString html = QStringLiteral("<h2>Index</h2><ul>");
  for (const auto &[title, id] : entries)
    html += QStringLiteral("<li><a href=\"panel:%1\">%2</a></li>")
                .arg(id)
                .arg(title.toQString().toHtmlEscaped());
  html += QStringLiteral("</ul>");
  ensureViewer();
  m_viewer->browser->setHtml(html);
  m_shownPanel = 0;
  m_indexShown = true;
  openViewer();
  return *this;
}

unsigned long IHelpWindow::extendedHelpPanel() const {
  if (!m_frame)
    return 0;
  for (const auto &entry : resources::helpTable(m_tableId))
    if (entry.window == m_frame->id())
      return entry.extendedHelpPanel;
  return 0;
}

IHelpWindow &IHelpWindow::showExtendedHelp() {
  if (const unsigned long panel = extendedHelpPanel())
    show(panel);
  return *this;
}

IHelpWindow &IHelpWindow::showKeysHelp() {
  if (!m_frame)
    return *this;
  IEvent query(IEvent::keysHelp, m_frame);
  if (m_frame->dispatch(query) && query.result() != 0)
    show(query.result());
  return *this;
}

void IHelpWindow::showContextHelp(const QWidget *focus) {
  if (!m_frame)
    return;
  for (const auto &entry : resources::helpTable(m_tableId)) {
    if (entry.window != m_frame->id())
      continue;
    const auto subtable = resources::helpSubtable(entry.subtable);
    for (const QWidget *widget = focus; widget; widget = widget->parentWidget()) {
      if (const IWindow *window = IWindow::windowFor(widget)) {
        for (const auto &item : subtable)
          if (item.id == window->id()) {
            show(item.panel);
            return;
          }
      }
      if (widget->isWindow())
        break;
    }
    show(entry.extendedHelpPanel);
    return;
  }
}

bool IHelpWindow::handleHelpCommand(unsigned long systemCommandId) {
  switch (systemCommandId) {
  case ids::systemCommand::extendedHelp:
    showExtendedHelp();
    return true;
  case ids::systemCommand::keysHelp:
    showKeysHelp();
    return true;
  case ids::systemCommand::helpIndex:
    showIndex();
    return true;
  default:
    return false;
  }
}

bool IHelpWindow::isShowing() const {
  return m_viewer && m_viewer->window && m_viewer->window->isVisible();
}

IString IHelpWindow::shownText() const {
  if (!m_viewer || !m_viewer->browser)
    return {};
  return IString(m_viewer->browser->toPlainText());
}
