#include "ihelplibrary.h"

#include "iexception.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>

namespace {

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

bool isBlank(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

struct Header {
  unsigned long id = 0;
  QString title;
};

/// A panel's header line, its ends trimmed: ".panel", blanks or tabs, a
/// number of one to five digits, blanks or tabs, and the title.
std::optional<Header> readHeader(const QString &line) {
  static const QString keyword = QStringLiteral(".panel");
  if (!line.startsWith(keyword))
    return std::nullopt;
  qsizetype at = keyword.size();
  const auto skipBlanks = [&] {
    const qsizetype start = at;
    while (at < line.size() && isBlank(line[at]))
      ++at;
    return at > start;
  };
  if (!skipBlanks())
    return std::nullopt;
  const qsizetype digitsAt = at;
  while (at < line.size() && line[at] >= u'0' && line[at] <= u'9')
    ++at;
  const qsizetype digits = at - digitsAt;
  if (digits < 1 || digits > 5 || !skipBlanks() || at == line.size())
    return std::nullopt;
  return Header{line.mid(digitsAt, digits).toULong(), line.mid(at).trimmed()};
}

} // namespace

IHelpLibrary IHelpLibrary::parse(const QByteArray &bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString text = decoder(bytes);
  if (decoder.hasError())
    throw IException("Die Hilfebibliothek ist kein UTF-8-Text.");

  IHelpLibrary library;
  Panels &panels = library.m_panels;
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
      const std::optional<Header> header = readHeader(line.trimmed());
      if (!header)
        throw fail("ungültige Steuerzeile");
      const unsigned long id = header->id;
      if (id == 0 || id > 65535)
        throw fail("ungültige Nummer der Hilfeseite");
      if (panels.count(id))
        throw fail("doppelte Nummer der Hilfeseite");
      panel = &panels[id];
      panel->title = IString(header->title);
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
  if (panels.empty())
    throw IException("Die Hilfebibliothek enthält keine Hilfeseite.");
  return library;
}

IHelpLibrary IHelpLibrary::load(const QString &name) {
  const QString path = findLibrary(name);
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > largestLibrary)
    throw libraryError(IString(name));
  try {
    return parse(file.readAll());
  } catch (const IException &error) {
    throw IException(libraryError(IString(name)).text() + IString(" ") + error.text());
  }
}

const IHelpLibrary::Panel *IHelpLibrary::panel(unsigned long id) const {
  auto it = m_panels.find(id);
  return it == m_panels.end() ? nullptr : &it->second;
}
