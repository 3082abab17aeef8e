#include "ihelpwindow.h"

#include "iexception.h"
#include "iframewindow.h"
#include "resourcetables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace {

// Frames' widgets and their help windows.
QHash<const QWidget *, IHelpWindow *> &boundHelpWindows() {
  static QHash<const QWidget *, IHelpWindow *> map;
  return map;
}

constexpr qint64 largestLibrary = 1024 * 1024;

IException libraryError(const IString &name) {
  return IException(IString("Die Hilfebibliothek <") + name +
                    IString("> kann nicht geladen werden."));
}

/// Where a library of this name lies: the current folder, then the
/// executable's. Only a plain file name is looked for.
QString findLibrary(const QString &name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
      name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
    return {};
  for (const QString &folder : {QDir::currentPath(), QCoreApplication::applicationDirPath()}) {
    const QString path = QDir(folder).filePath(name);
    if (QFileInfo(path).isFile())
      return path;
  }
  return {};
}

QString panelHtml(const IHelpWindow::Panel &panel) {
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
  if (m_frame && m_frame->widget())
    boundHelpWindows().remove(m_frame->widget());
  if (m_viewer && m_viewer->window)
    delete m_viewer->window.data();
}

IHelpWindow &IHelpWindow::setAssociatedWindow(IFrameWindow *frame) {
  if (!frame || !frame->widget())
    throw IException("Das Hilfefenster kann nicht zugeordnet werden.");
  QObject::disconnect(m_frameGone);
  if (m_frame && m_frame->widget())
    boundHelpWindows().remove(m_frame->widget());
  m_frame = frame;
  QWidget *widget = frame->widget();
  boundHelpWindows().insert(widget, this);
  m_frameGone = QObject::connect(widget, &QObject::destroyed, [this, widget] {
    if (boundHelpWindows().value(widget) == this) {
      boundHelpWindows().remove(widget);
      m_frame = nullptr;
    }
  });
  return *this;
}

IHelpWindow *IHelpWindow::helpWindowFor(const IWindow *frame) {
  if (!frame || !frame->widget())
    return nullptr;
  return boundHelpWindows().value(frame->widget(), nullptr);
}

IHelpWindow::Library IHelpWindow::parseLibrary(const QByteArray &bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString text = decoder(bytes);
  if (decoder.hasError())
    throw IException("Die Hilfebibliothek ist kein UTF-8-Text.");
  static const QRegularExpression header(QStringLiteral("^\\.panel\\s+(\\d{1,5})\\s+(\\S.*)$"));

  Library library;
  Panel *panel = nullptr;
  Block *block = nullptr; // the block that the next line continues
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (qsizetype number = 0; number < lines.size(); ++number) {
    QString line = lines[number];
    if (line.endsWith(QLatin1Char('\r')))
      line.chop(1);
    const auto fail = [&](const char *what) {
      return IException(IString("Hilfebibliothek, Zeile ") +
                        IString(static_cast<int>(number + 1)) + IString(": ") + IString(what));
    };
    if (line.startsWith(QLatin1Char('#')))
      continue;
    if (line.startsWith(QLatin1Char('.'))) {
      const auto match = header.match(line.trimmed());
      if (!match.hasMatch())
        throw fail("ungültige Steuerzeile");
      const unsigned long id = match.captured(1).toULong();
      if (id == 0 || id > 65535)
        throw fail("ungültige Nummer der Hilfeseite");
      if (library.count(id))
        throw fail("doppelte Nummer der Hilfeseite");
      panel = &library[id];
      panel->title = IString(match.captured(2).trimmed());
      block = nullptr;
      continue;
    }
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty()) {
      block = nullptr;
      continue;
    }
    if (!panel)
      throw fail("Text vor der ersten Hilfeseite");
    if (trimmed.startsWith(QLatin1String("- "))) {
      if (!block || !block->isList) {
        panel->blocks.push_back({true, {}});
        block = &panel->blocks.back();
      }
      block->lines.push_back(IString(trimmed.mid(2).trimmed()));
    } else if (block && block->isList && line.startsWith(QLatin1Char(' '))) {
      // an indented line goes on with the list item above
      block->lines.back() += IString(" ") + IString(trimmed);
    } else {
      if (!block || block->isList) {
        panel->blocks.push_back({false, {}});
        block = &panel->blocks.back();
      }
      block->lines.push_back(IString(trimmed));
    }
  }
  if (library.empty())
    throw IException("Die Hilfebibliothek enthält keine Hilfeseite.");
  return library;
}

IHelpWindow &IHelpWindow::addLibraries(const char *libraryNames) {
  const QStringList names =
      QString::fromUtf8(libraryNames ? libraryNames : "").split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (names.isEmpty())
    throw libraryError(IString(""));
  std::vector<Library> loaded;
  for (const QString &name : names) {
    const QString path = findLibrary(name);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > largestLibrary)
      throw libraryError(IString(name));
    try {
      loaded.push_back(parseLibrary(file.readAll()));
    } catch (const IException &error) {
      throw IException(libraryError(IString(name)).text() + IString(" ") + error.text());
    }
  }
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
  window->resize(520, 420);
  if (parent) // beside the frame's upper-left corner, as a help window opens
    window->move(parent->frameGeometry().topLeft() + QPoint(40, 40));
  m_viewer->window = window;
  m_viewer->browser = browser;
}

const IHelpWindow::Panel *IHelpWindow::findPanel(unsigned long id) const {
  for (const Library &library : m_libraries) {
    auto it = library.find(id);
    if (it != library.end())
      return &it->second;
  }
  return nullptr;
}

IHelpWindow &IHelpWindow::show(unsigned long panelId) {
  const Panel *panel = findPanel(panelId);
  if (!panel)
    return *this;
  ensureViewer();
  m_viewer->browser->setHtml(panelHtml(*panel));
  m_shownPanel = panelId;
  m_indexShown = false;
  m_viewer->window->show();
  m_viewer->window->raise();
  m_viewer->window->activateWindow();
  return *this;
}

IHelpWindow &IHelpWindow::showIndex() {
  if (m_libraries.empty())
    return *this;
  std::vector<std::pair<IString, unsigned long>> entries;
  for (const Library &library : m_libraries)
    for (const auto &[id, panel] : library)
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
  m_viewer->window->show();
  m_viewer->window->raise();
  m_viewer->window->activateWindow();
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

IHelpWindow &IHelpWindow::showContextHelp(const QWidget *focus) {
  if (!m_frame)
    return *this;
  for (const auto &entry : resources::helpTable(m_tableId)) {
    if (entry.window != m_frame->id())
      continue;
    const auto subtable = resources::helpSubtable(entry.subtable);
    for (const QWidget *widget = focus; widget; widget = widget->parentWidget()) {
      if (const IWindow *window = IWindow::windowFor(widget)) {
        for (const auto &item : subtable)
          if (item.id == window->id())
            return show(item.panel);
      }
      if (widget->isWindow())
        break;
    }
    return show(entry.extendedHelpPanel);
  }
  return *this;
}

bool IHelpWindow::handleHelpCommand(unsigned long systemCommandId) {
  switch (systemCommandId) {
  case IFrameWindow::extendedHelpCommand:
    showExtendedHelp();
    return true;
  case IFrameWindow::keysHelpCommand:
    showKeysHelp();
    return true;
  case IFrameWindow::helpIndexCommand:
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
